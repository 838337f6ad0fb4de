#pragma once

#include <QString>

// Several copies of one product may run at once. Each works in a folder of its own inside the product's
// working folder, held by a lock for the process's life, so a launch tells the folders of running copies
// from those of copies that ended, crashed ones included.
namespace RunningCopies {

// Makes the folder (never its parents) private to the user, mode 0700. False, logged, when it could not be
// made, or when what stands there is a link, no folder, or someone else's.
bool makePrivateFolder(const QString& path);

// The folder of this copy inside the product's folder: made at the first call and locked until the process
// ends. Later calls for the same product folder answer the same folder; a call for another product folder
// gives the earlier one up. Empty, logged, when it could not be made.
QString claimCopyFolder(const QString& productFolder);

// The product folder this copy last claimed its folder in; empty before the first claim.
QString claimedProductFolder();

// Whether the path lies inside the folder this copy claimed, which goes with it.
bool inCopyFolder(const QString& path);

// Removes the folder this copy claimed, with all it holds, and gives it up: a copy that quits leaves no
// working files behind. The folder goes at once; the disk's work is left to a process of its own (see
// FolderEmptying::removeDetached), so that the program ends without waiting for it.
void removeCopyFolder();

// Removes, from the folder of the product this copy claimed in, the folders of copies that no longer run:
// each is moved aside at once and removed on a worker. A folder a running copy holds is never touched. What
// the files such a copy was writing left beside their names (see noteOutput) goes first.
void removeEndedCopies();

// Notes in this copy's folder that a file is being written beside the target, under the hidden names of a
// HiddenDraft: should the copy end on the way, killed or crashed, the next launch takes away what it left
// there, wherever the user chose to put the file. Safe on any thread; nothing is noted before the copy has
// its folder.
void noteOutput(const QString& targetPath);

// Whether a running copy, this one included, holds the folder.
bool isHeld(const QString& copyFolder);

// A folder (a website) that this copy has open, marked in this copy's own folder for as long as a mark of it
// lives, so that another copy opening it learns it. Marks of one folder are counted: the last to go takes
// the mark away; a copy that ends, however it ends, holds none.
class OpenFolderMark {
public:
    explicit OpenFolderMark(const QString& folder);
    ~OpenFolderMark();
    OpenFolderMark(const OpenFolderMark&) = delete;
    OpenFolderMark& operator=(const OpenFolderMark&) = delete;

private:
    QString m_markFile;
};

// Whether another running copy of this product has the folder open.
bool isOpenInAnotherCopy(const QString& folder);

// Work on a folder that another running copy must not read half done: a merge writing the copies of a design
// into a project, or an output taking the project's pages. Marked in the working copy's own folder while the
// mark lives, with how far the work came, so that another copy about to read the folder learns it and can
// wait; a copy that ends, however it ends, does none.
enum class Work { Merge, Output };

class WorkMark {
public:
    // `copyFolder` is the folder of the running copy doing the work: this copy's when empty.
    WorkMark(const QString& folder, Work work, int total = 0, const QString& copyFolder = {});
    ~WorkMark();
    WorkMark(const WorkMark&) = delete;
    WorkMark& operator=(const WorkMark&) = delete;

    // How many of the total are done.
    void progress(int done);

private:
    QString m_markFile;
    int m_total;
};

// The work of the kind that other running copies of this product do on the folder, added up; `copies` is 0
// when none does any.
struct WorkInOtherCopies {
    int copies = 0;
    int done = 0;
    int total = 0;
};
WorkInOtherCopies workInOtherCopies(const QString& folder, Work work);

} // namespace RunningCopies
