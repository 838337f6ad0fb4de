#pragma once

#include <QString>

// The web address of a page to import, as the user typed it, and the addresses derived from it.
namespace ImportAddress {

// With 5 or more characters and not beginning with "http" (exact case), "http://" is put in front; a
// shorter address is used as typed.
QString completed(const QString& typed);
// The extension of the address's last path component ("html" for ".../about.html"); empty without one.
QString pathExtension(const QString& address);
// The last path component without its extension ("about" for ".../about.html").
QString lastComponentStem(const QString& address);
// Where a published page keeps its pictures: the page's address without its extension, query and
// fragment (".../about" for ".../about.html"), so a picture is that followed by "/" and its file name.
QString imageFolderAddress(const QString& address);

} // namespace ImportAddress
