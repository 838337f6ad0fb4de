#pragma once

#include <QString>
#include <QStringList>

// A page's working copy (page file, screenshots and page folder in the working folder) may be removed
// while the page is open: by hand, by a cleaner of the temporary directory, by another copy of the program.
// Saving and publishing write it again from the page in memory; what memory does not hold comes from the
// stored page document.
namespace WorkingCopyRepair {

// The folder, with every missing folder above it; false when it cannot be made.
bool makeFolder(const QString& folder);

// Copies into the page folder the named files it lacks that the stored page document holds, in either
// package layout (at the archive's root, or in the folder named after the page). Files the folder has
// are left alone. Answers the names it restored.
QStringList restoreFiles(const QString& documentPath, const QString& pageName, const QString& pageFolder,
                         const QStringList& fileNames);

// Unpacks a website page document again into the website's working folder, its page file under the name
// the website listed it by (`pageFileName`), beside its screenshots and page folder of the same base name.
// False when the document cannot be unpacked or holds no page file.
bool restoreWebsitePage(const QString& documentPath, const QString& websiteFolder,
                        const QString& pageFileName);

// The page file of a website page's working copy: unpacked from its document, as restoreWebsitePage does, the
// first time the window or a command asks for the page's files, and found where it lies afterwards. Signed
// as it is unpacked, so the page is saved over its document only while that is still the one unpacked. Empty
// when the document cannot be unpacked.
QString unpackWebsitePage(const QString& documentPath, const QString& websiteFolder,
                          const QString& pageFileName);

// Unpacks a website page again, as restoreWebsitePage does, when another program stored its document since
// the working copy was unpacked from it or packed into it, so that what is read from the working copy is
// what is stored. Answers whether the working copy held the stored version already (or nothing is known of
// where it came from), was unpacked again, or could not be unpacked from the changed document.
enum class StoredVersion { Held, Taken, NotRead };
StoredVersion takeStoredVersion(const QString& documentPath, const QString& websiteFolder,
                                const QString& pageFileName);

} // namespace WorkingCopyRepair
