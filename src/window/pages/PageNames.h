#pragma once

#include "document/writing/FileNameRules.h"

#include <QString>

#include <functional>
#include <optional>

// The rules for the file names of a website's pages: which names a new page may take, and the web address
// and export folder a page or project gets from its name.
namespace PageNames {

using Refusal = FileNameRules::Refusal;

// The name without its last extension ("a.b.velkpage" gives "a.b"); a name without a dot is its own stem.
QString stem(const QString& fileName);

// FileNameRules::isSafeStem, for the page list's callers.
bool isSafeStem(const QString& stem);

// "File Name Conflict": a file of the name is in the project folder already.
Refusal conflictRefusal(const QString& name);

// The checks of a new page's file name (with extension) in the project folder, in order: empty, the exact
// name taken, the stem taken by a page document, the stem taken by a form page, then the stem's form
// (FileNameRules::formRefusal: characters, then length). None when the name may be used.
std::optional<Refusal> newFileCreationRefusal(const QString& projectPath, const QString& fileName,
                                              const QString& documentExtension);

// The name of a copy of the page named `name` (without extension): the name as the product cleans new
// names (the page noun when nothing of it is left) followed by "Copy" (number 1), then "Copy2", "Copy3" and
// so on until `taken` answers no. The numbers tried start at `next`, which is left at the one after the
// name given: copies made one after the other do not try again the names handed out before.
QString copyName(const QString& name, const std::function<bool(const QString& candidate)>& taken, int& next);

// The web address of a page document: base, "/", the page's name and its published extension ("php" for a
// form page, else "html").
QString pageLink(const QString& baseUrl, const QString& pageDocumentName);

// The folder an export of the project's sources goes into: the blank-less project folder name with
// "_SourceFiles".
QString exportFolderName(const QString& openWebsiteFolder);

} // namespace PageNames
