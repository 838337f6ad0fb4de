#pragma once

// What the user chose when a save found its stored page document changed, or gone, by another program.
enum class StoredPageAnswer {
    Unanswered,  // nobody could be asked: nothing is written
    SaveAs,      // this version goes into another file; the stored one stays
    Reopen,      // the stored version is kept and shown; this version's edits go
    SaveOver,    // this version replaces the stored one, or, where it is gone, is stored under its old name
    KeepUnsaved, // nothing is written; this version stays in the window, unsaved
};
