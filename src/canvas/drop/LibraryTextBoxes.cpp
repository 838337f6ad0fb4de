/*
 * Builds the argument records for text boxes dropped from the object library; it only fills in
 * values and adds nothing to a canvas itself. Each builder starts from the shared preset in box,
 * which sets text, font and a frame at the drop point, and then overrides the fields its item
 * needs. Sizes passed through zs shrink as the zoom grows, while plain numbers stay the same
 * canvas points at any zoom. No state is kept between calls, but body reads the current profile,
 * and the dated texts read the clock and the default locale.
 */
#include "canvas/drop/LibraryTextBoxes.h"

#include "profile/DataCentre.h"

#include <QDateTime>
#include <QLocale>

namespace {

const QString kHelveticaNeue = QStringLiteral("Helvetica Neue");
const QString kLato = QStringLiteral("Lato");
const QString kSnippet = QStringLiteral("HTMLSnippet");

QFont fontOf(const QString& family, int size)
{
    QFont font(family);
    font.setPointSizeF(size);
    return font;
}

// The moment of the drop in the user's language. The year is the calendar year (the week-based year
// would date the last days of December into the next year) and the clock shows 12 hours beside AM/PM.
QString now(const QString& format)
{
    return QLocale().toString(QDateTime::currentDateTime(), format);
}

} // namespace

namespace LibraryTextBoxes {

TextBoxArguments box(const DropSpot& at, const QString& text, int width, int height, const QString& family,
                     int fontSize)
{
    TextBoxArguments a;
    a.text = text;
    // The drop point becomes the top left corner, not the centre, of the frame.
    a.frame = QRectF(at.point, QSizeF(width, height));
    a.font = fontOf(family, fontSize);
    return a;
}

TextBoxArguments plainTextBox(const DropSpot& at, const QString& textColor)
{
    TextBoxArguments a = box(at, QStringLiteral("New text box"), 300, 150, kHelveticaNeue, 20);
    a.textColor = textColor;
    return a;
}

TextBoxArguments list(const DropSpot& at, const QString& text)
{
    return box(at, text, at.zs(300), at.zs(150), kHelveticaNeue, at.zs(25));
}

TextBoxArguments htmlList(const DropSpot& at, const QString& tag)
{
    // Both marks take the same tag, so the opening and closing tags cannot differ. The items have
    // no end tags, which HTML allows.
    const QString markup = QStringLiteral("<%1>\n<li>First item\n<li>Second item\n<li>Third item\n"
                                          "<li>Fourth item\n<li>More...\n</%1>")
                               .arg(tag);
    TextBoxArguments a = box(at, markup, 350, 150, kLato, 15);
    a.textType = kSnippet;
    return a;
}

TextBoxArguments divider(const DropSpot& at, const QString& text, int height, int fontSize)
{
    TextBoxArguments a = box(at, text, 0, height, kHelveticaNeue, fontSize);
    // Replaces the whole frame from box, whose width of 0 is only a filler. Of the drop point only
    // y counts: a drop at (120, 340) on a canvas 960 wide gives a band from x 0 to 960 at y 340.
    a.frame = QRectF(0, at.point.y(), at.canvas.width(), height);
    a.fillColor = QStringLiteral("555555");
    a.textColor = QStringLiteral("FFFFFF");
    return a;
}

TextBoxArguments body(const DropSpot& at)
{
    QString text =
        QStringLiteral("Placeholder paragraph body text\n\nLorem ipsum dolor sit amet, consectetur "
                       "adipiscing elit. Phasellus at tincidunt dolor.\n\nDouble click me to edit.");
    // The profile is read at each call, so a changed setting takes effect with the next drop.
    if (DataCentre::profile().dateStampNewText)
        text = now(QStringLiteral("MMM dd yyyy,  dddd h:mm AP")) + u'\n' + text;
    return box(at, text, 500, 350, kHelveticaNeue, 18);
}

TextBoxArguments label(const DropSpot& at)
{
    const int width = int(at.canvas.width());
    return box(at, QStringLiteral("New text box.  Double click me to edit."), int(width * 0.75),
               int(at.canvas.height() * 0.75), kHelveticaNeue, 30 * (width / 500));
}

TextBoxArguments richSample(const DropSpot& at)
{
    TextBoxArguments a = box(
        at,
        QStringLiteral("This text box supports simple HTML markups such as <i>italics</i>, <b>bold</b> and "
                       "<u>underline</u>. Links work too, for example "
                       "<a href=\"https://www.example.com\">a link to example.com</a>."),
        350, 100, kLato, 15);
    a.textType = kSnippet;
    return a;
}

TextBoxArguments dashedOutline(const DropSpot& at, int width, int height, const QString& colour, bool round)
{
    // Width, height and radius are all divided by the zoom: at zoom 2 a round outline of 200 by
    // 100 becomes 100 by 50 with a radius of 50.
    TextBoxArguments a = box(at, QStringLiteral(" "), at.zs(width), at.zs(height), kHelveticaNeue, at.zs(20));
    a.borderStyle = QStringLiteral("dashed");
    a.borderWidth = at.zoomStep();
    a.borderColor = colour;
    if (round)
        a.cornerRadius = at.zs(100);
    return a;
}

TextBoxArguments cover(const DropSpot& at, int width, int height, const char* fill, const char* text,
                       float opacity, bool round)
{
    TextBoxArguments a = box(at, QStringLiteral(" "), at.zs(width), at.zs(height), kHelveticaNeue, at.zs(40));
    a.fillColor = QString::fromLatin1(fill);
    // The text parameter is the colour of the text, not its content, which is the single blank
    // above.
    a.textColor = QString::fromLatin1(text);
    a.opacity = opacity;
    if (round)
        a.cornerRadius = at.zs(100);
    return a;
}

TextBoxArguments shape(const DropSpot& at, int width, int height, int cornerRadius)
{
    TextBoxArguments a = box(at, QStringLiteral(" "), at.zs(width), at.zs(height), kHelveticaNeue, at.zs(20));
    a.borderStyle = QStringLiteral("solid");
    a.borderColor = QStringLiteral("555555");
    // The radius is used as given while the sides are scaled: at zoom 2 a shape of 100 by 100 with
    // radius 10 becomes 50 by 50, still with radius 10.
    a.cornerRadius = cornerRadius;
    return a;
}

TextBoxArguments numberTag(const DropSpot& at, int digit)
{
    TextBoxArguments a = box(at, QString::number(digit), 40, 50, QStringLiteral("Arial Black"), 30);
    a.fillColor = QStringLiteral("4F94CD");
    a.textColor = QStringLiteral("FFFFFF");
    a.cornerRadius = 5;
    return a;
}

TextBoxArguments dateStamp(const DropSpot& at)
{
    TextBoxArguments a = box(at, now(QStringLiteral("MMM dd yyyy")), 270, 50, kHelveticaNeue, 30);
    a.cornerRadius = 15;
    return a;
}

TextBoxArguments timeStamp(const DropSpot& at)
{
    // The doubled h pads the hour, so five past three in the afternoon starts with 03:05 here and
    // with 3:05 in body.
    TextBoxArguments a = box(at, now(QStringLiteral("MMM dd yyyy hh:mm AP")), 300, 50, kHelveticaNeue, 20);
    a.cornerRadius = 15;
    return a;
}

TextBoxArguments button(const DropSpot& at, const QString& text, const QString& fill)
{
    TextBoxArguments a = box(at, text, 240, 50, kHelveticaNeue, 25);
    a.fillColor = fill;
    a.textColor = QStringLiteral("FFFFFF");
    a.cornerRadius = 10;
    a.alignment = QStringLiteral("center");
    a.textType = kSnippet;
    a.button = true;
    return a;
}

} // namespace LibraryTextBoxes
