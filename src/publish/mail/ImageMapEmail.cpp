/*
 * Builds an HTML page that shows a design as one picture with clickable rectangles over it.
 * emailCode() takes the picture's size, the page colour and the localised template, turns the
 * template's printf placeholders into numbered ones and fills them in one step. The rectangles
 * come from imageMapAreas(), which joins those of images, texts and table cells.
 * encodeGeneratedHtml() is a separate last step that turns a finished page into bytes.
 */
#include "publish/mail/ImageMapEmail.h"

#include "codegen/ImageCounterHelp.h"
#include "document/core/DocumentWindow.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTImage.h"
#include "model/SKTTable.h"
#include "model/records/myTextView.h"
#include "platform/StringsTable.h"
#include "profile/services/HexColor.h"

#include <QStringEncoder>

#include <algorithm>

namespace ImageMapEmail {

namespace {

// The page in the printf form of the strings tables, which is also its key there: a localisation may
// replace it, its placeholders taken in order.
const QString kTemplate = QStringLiteral(
    "<html>\n<head>\n<meta name=\"viewport\" content=\"width=device-width,minimum-scale=1, maximum-scale=1\" />\n"
    "</head>\n<body bgcolor=\"#%@\" align=center>\n<center><table bgcolor=\"#%@\" align=center><tr><td>%@<p>\n"
    "<div id=\"imgmapdiv\">\n<map name=\"map1\">\n%@</map>\n</div>\n"
    "<img src=%@ width=%d height=%d border=0 usemap=\"#map1\" alt=\"%@\">\n<p>%@<p>\n"
    "</td></tr></table></body></html>");
const QString kStringsTable = QStringLiteral("Localizable");
const QString kArea = QStringLiteral("<area shape=\"RECT\" coords=\"%1,%2,%3,%4\" href=\"%5\">\n");
const QString kEmptyLinkPrefix = QStringLiteral("http://");
const QString kWhite = QStringLiteral("FFFFFF");
// An image whose slideShowNumber() is any other value gets no link area.
constexpr int kNotInSlideshow = -99;
// Image names are "image" and a number from the sixth character on.
constexpr int kImageNumberStart = 5;

bool isLinked(const QString& link)
{
    return !link.isEmpty() && link != kEmptyLinkPrefix;
}

QString area(int x, int y, int width, int height, const QString& link)
{
    // RECT takes two corners, so width and height become right and bottom. These are counted from
    // the unclamped position: x = -10 with width 100 gives 0 to 90. The link goes in with the last
    // arg() call, so a "%20" inside it is not taken for a placeholder.
    return kArea.arg(std::max(x, 0)).arg(std::max(y, 0)).arg(x + width).arg(y + height).arg(link.toHtmlEscaped());
}

// The line breaks the user typed stay line breaks in the mail.
QString mailText(const QString& text)
{
    // Escaping comes first; done afterwards it would turn the inserted <br> into visible text.
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

QString imageAreas(SKTDocument& document)
{
    QList<ImageCounterHelp> ordered;
    for (const auto& graphic : document.images()) {
        auto image = std::dynamic_pointer_cast<SKTImage>(graphic);
        if (!image)
            continue;
        ImageCounterHelp help;
        help.setImageName(image->imageName());
        // "image12" gives 12. If the rest of the name is not a plain number, toInt() gives 0 and
        // the image sorts before "image1".
        help.setImageNameIndex(image->imageName().mid(kImageNumberStart).toInt());
        help.setSktImage(image);
        ordered.append(help);
    }
    // Sorting by number puts image2 before image10, which sorting by name would not. The sort is
    // stable, so images with equal numbers keep the document's order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const ImageCounterHelp& a, const ImageCounterHelp& b) {
        return a.imageNameIndex() < b.imageNameIndex();
    });
    QString areas;
    for (const ImageCounterHelp& help : ordered) {
        const SKTImage& image = *help.sktImage();
        const QRectF bounds = image.bounds();
        // With a reflection of 1, bounds 200 high give a link 100 high: 200 / (1 + 1). Without a
        // reflection the whole height is linked.
        const int height = int(bounds.height());
        // A reflection is drawn below the image; only the image itself is the link.
        const int linkedHeight = image.reflection() > 0 ? int(float(height) / float(image.reflection() + 1))
                                                        : height;
        if (image.slideShowNumber() == kNotInSlideshow && isLinked(image.link()))
            areas += area(int(bounds.x()), int(bounds.y()), int(bounds.width()), linkedHeight, image.link());
    }
    return areas;
}

QString textAreas(SKTDocument& document)
{
    QString areas;
    for (const auto& text : document.textAreas()) {
        const QRectF bounds = text->bounds();
        if (text->textType() == QLatin1String("Text") && isLinked(text->link()))
            areas += area(int(bounds.x()), int(bounds.y()), int(bounds.width()), int(bounds.height()), text->link());
    }
    for (const auto& graphic : document.tables()) {
        auto table = std::dynamic_pointer_cast<SKTTable>(graphic);
        if (!table)
            continue;
        const myTextViewList cells = table->cellHelperArray();
        // In an image map the first area covering a point wins, so going backwards lets a later
        // cell win over an earlier one where they overlap.
        for (auto cell = cells.crbegin(); cell != cells.crend(); ++cell) {
            if (isLinked((*cell)->link()))
                areas += area((*cell)->originX(), (*cell)->originY(), (*cell)->width(), (*cell)->height(),
                              (*cell)->link());
        }
    }
    return areas;
}

// "%@" and "%d" become "%1", "%2"... in their order, and a literal "%" is kept as it is.
QString positionalTemplate(const QString& format)
{
    QString result;
    int number = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const bool placeholder = format[i] == u'%' && i + 1 < format.size()
                                 && (format[i + 1] == u'@' || format[i + 1] == u'd');
        if (placeholder) {
            result += u'%' + QString::number(++number);
            ++i;
        } else if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u'%') {
            // Both signs are consumed here, so "50%%" becomes "50%" and "%%d" becomes a plain "%d"
            // instead of a placeholder.
            result += u'%';
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

QString pageColor(SKTDocument& document)
{
    const DocumentWindow* window = document.windowController();
    // No window, or a colour without a hex string, falls back to white. The value carries no "#",
    // because the template already has it.
    const QString hex = window ? DataCentre::asHexString(window->getDocumentColor().color()) : QString();
    return hex.isEmpty() ? kWhite : hex;
}

} // namespace

QString imageMapAreas(SKTDocument& document)
{
    // Asking for the areas can change the document: a page without a name is given a created one
    // first.
    if (document.pageName().isEmpty())
        document.setPageName(document.createFileName());
    // The order decides overlaps: an image's link wins over a text's, and a text's over a table
    // cell's.
    return imageAreas(document) + textAreas(document);
}

QString emailCode(SKTDocument& document, const QString& pictureSource)
{
    // The page image already holds its margin, so the picture is declared at its true size.
    const QImage picture = document.mailImage();
    const QString color = pageColor(document);
    const QString format = StringsTable::localizedString(kTemplate, QString(), kStringsTable);
    // The values go in with a single arg() call, so a "%1" typed in the header or held in a link
    // stays as it is. They are matched by position, nine values to nine placeholders, with the
    // colour given twice; a localised template has to keep that order.
    return positionalTemplate(format).arg(color, color,
                         mailText(document.mailHeader()),
                         imageMapAreas(document),
                         pictureSource.toHtmlEscaped(),
                         QString::number(picture.width()),
                         QString::number(picture.height()),
                         document.mailTooltipText().toHtmlEscaped(),
                         mailText(document.mailFooter()));
}

QByteArray encodeGeneratedHtml(const QString& html)
{
    // One character such as "é" is enough to switch the whole page to UTF-16. Empty text counts as
    // ASCII and gives no bytes.
    const bool ascii = std::all_of(html.cbegin(), html.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return html.toLatin1();
    // The built-in template names no charset, so the byte-order mark is what tells a reader the
    // encoding.
    QStringEncoder utf16(QStringEncoder::Utf16, QStringEncoder::Flag::WriteBom);
    return utf16.encode(html);
}

} // namespace ImageMapEmail
