#pragma once

#include <QString>

// A page that goes to a mail service carries every picture as a file beside it, as it carries its photos:
// mail readers and mail services drop pictures written into the page as data: addresses and drawings written
// as inline SVG (the lines of a page), so each becomes a PNG file in the page folder that the page names.
namespace MailPictureFiles {

// Rewrites the page file at `pagePath`, whose page folder is `pageFolder` beside it: each data: picture is
// written out as it is, each inline SVG drawing drawn into a PNG at two pixels to the point, and the page
// names the files instead. Answers what could not be written; empty when all of it was.
QString carryAsFiles(const QString& pagePath, const QString& pageFolder);

} // namespace MailPictureFiles
