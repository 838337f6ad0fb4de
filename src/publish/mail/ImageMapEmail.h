#pragma once

#include <QByteArray>
#include <QString>

class SKTDocument;

// The HTML e-mail of a design: one picture of the whole page in a centred table in the page colour, between
// the header and the footer text, with an image map whose rectangles carry the links of the page's images,
// texts and table cells.
namespace ImageMapEmail {

// The picture's file in the working folder and the e-mail page beside it.
inline constexpr QLatin1StringView kPictureFileName{"plimsymails.png"};
inline constexpr QLatin1StringView kPageFileName{"imagemap.html"};

// The map's area lines: image links first (images by the number of their file name), then text links, then
// every table's cells in reverse order. Unlinked objects, the empty link prefix and slideshow images get
// none; an area's left and top stop at the page's edge.
QString imageMapAreas(SKTDocument& document);

// The e-mail page around the picture at pictureSource, declared at the document's mailImage size. Texts and
// links are escaped on copies, so the document's fields stay as the user typed them.
QString emailCode(SKTDocument& document, const QString& pictureSource);

// ASCII when every character converts, otherwise UTF-16 with a byte-order mark.
QByteArray encodeGeneratedHtml(const QString& html);

} // namespace ImageMapEmail
