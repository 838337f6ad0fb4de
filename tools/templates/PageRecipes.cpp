/*
 * Turns a design in JSON and a palette into a page of positioned pieces: texts, boxes, ovals,
 * lines, pictures, sections and form fields. make() reads the words and colours once, settles the
 * size and hands them to the one layout function its recipe names. That function appends pieces
 * from back to front, so the order of the appends decides what covers what. Words reach a layout
 * by their index in one flat list of items, and each layout gives the indices its own meaning.
 * FieldLayout holds the geometry of form fields, and the form layout takes its heights from there.
 */
#include "PageRecipes.h"

#include <QJsonArray>
#include <QLineF>
#include <algorithm>
#include <cmath>

namespace PageRecipes {

namespace {

// The palette's roles: primary, accent, secondary, light ground and text.
struct Colours {
    QColor primary, accent, secondary, light, text;
};

// Takes the roles from the first five palette entries by position. A role the palette is too short
// for becomes dark grey, so a palette of two colours still gives a page, with secondary, light and
// text all grey.
Colours coloursOf(const QList<QColor>& p)
{
    const auto at = [&](int i) { return p.size() > i ? p.at(i) : QColor(Qt::darkGray); };
    return {at(0), at(1), at(2), at(3), at(4)};
}

// The words of a design, read once so that the layouts need not touch the JSON. What an entry of
// items means depends on its index and on the layout.
struct Texts {
    QString title, subtitle, body, button;
    QStringList items;
    QString picture;
    QString layout;
};

// A missing key gives an empty string, so no key is required here.
Texts textsOf(const QJsonObject& d)
{
    Texts t{d.value(QStringLiteral("title")).toString(),
            d.value(QStringLiteral("subtitle")).toString(),
            d.value(QStringLiteral("body")).toString(),
            d.value(QStringLiteral("button")).toString(),
            {},
            d.value(QStringLiteral("picture")).toString(),
            d.value(QStringLiteral("layout")).toString()};
    // An entry that is not a string is kept as an empty text instead of being dropped, because the
    // layouts address items by index and a dropped entry would shift all those after it.
    for (const QJsonValue& item : d.value(QStringLiteral("items")).toArray())
        t.items << item.toString();
    return t;
}

// Sets no fill or radius. A caller that wants a text on its own coloured ground sets them on the
// returned piece, as responsiveMail does for its button.
Piece text(const QString& words, const QRectF& frame, int size, const QColor& colour,
           const QString& align = QStringLiteral("left"), const QString& font = QStringLiteral("Lato"))
{
    Piece p;
    p.kind = Piece::Text;
    p.text = words;
    p.frame = frame;
    p.size = size;
    p.color = colour;
    p.align = align;
    p.font = font;
    return p;
}

Piece box(const QRectF& frame, const QColor& fill, int radius = 0, const QColor& border = Qt::transparent)
{
    Piece p;
    p.kind = Piece::Box;
    p.frame = frame;
    p.fill = fill;
    p.radius = radius;
    p.border = border;
    return p;
}

Piece oval(const QRectF& frame, const QColor& fill)
{
    Piece p;
    p.kind = Piece::Oval;
    p.frame = frame;
    p.fill = fill;
    return p;
}

Piece line(const QPointF& from, const QPointF& to, const QColor& colour)
{
    Piece p;
    p.kind = Piece::Line;
    // The frame carries the line's direction: its top left is the start and its bottom right the
    // end. A line running left or up therefore has a negative width or height, and normalizing the
    // frame would turn the line into the other diagonal.
    p.frame = QRectF(from, to);
    p.color = colour;
    return p;
}

// Takes the whole palette, not the five roles, beside the kind of picture to draw.
Piece picture(const QRectF& frame, const QString& kind, const QList<QColor>& palette)
{
    Piece p;
    p.kind = Piece::Picture;
    p.frame = frame;
    p.picture = kind;
    p.palette = palette;
    return p;
}

// QStringList::value gives an empty string for an index past the end, so a design with too few
// items gets empty text pieces where at() would assert.
QString item(const Texts& t, int i)
{
    return t.items.value(i);
}

void webHeader(PageDesign& page, const Texts& t, const Colours& c, double w)
{
    page.pieces << box(QRectF(0, 0, w, 80), c.primary);
    page.pieces << text(t.title, QRectF(40, 20, 400, 44), 26, Qt::white, QStringLiteral("left"),
                        QStringLiteral("Cabin"));
    // Items 0 to 2 are the navigation entries. On the page of 1000 they start at 570, 710 and 850,
    // and the last ends at 980.
    for (int i = 0; i < 3; ++i)
        page.pieces << text(item(t, i), QRectF(w - 430 + 140 * i, 26, 130, 30), 15, Qt::white,
                            QStringLiteral("center"));
}

void webFooter(PageDesign& page, const Texts& t, const Colours& c, double w, double top)
{
    page.pieces << box(QRectF(0, top, w, 80), c.primary);
    // The two-argument arg() replaces both places in one pass, so a title that itself contains %2
    // is left as it is. Item 2, the last navigation entry, is used again here.
    page.pieces << text(QStringLiteral("© %1 · %2").arg(t.title, item(t, 2)),
                        QRectF(40, top + 25, w - 80, 30), 13, Qt::white, QStringLiteral("center"));
}

// The width is fixed at 1000 and each layout sets its own height. Items 0 to 2 belong to the
// header in all of them; from item 3 on, the meaning depends on the layout.
PageDesign web(const Texts& t, const Colours& c, const QList<QColor>& palette)
{
    const double w = 1000;
    PageDesign page;
    webHeader(page, t, c, w);
    if (t.layout == QLatin1String("contact")) {
        page.size = QSizeF(w, 900);
        page.pieces << picture(QRectF(0, 80, w, 180), t.picture, palette);
        // Has to follow the picture, since the white words lie on it.
        page.pieces << text(t.subtitle, QRectF(60, 140, w - 120, 60), 34, Qt::white,
                            QStringLiteral("center"));
        page.pieces << text(t.body, QRectF(60, 290, 380, 200), 16, c.text);
        // Items 3 to 5 are the labels of three input rows 80 apart. The last row's label starts at
        // 450 and its box spans 476 to 516, which leaves 24 above the button at 540.
        for (int i = 0; i < 3; ++i) {
            page.pieces << text(item(t, 3 + i), QRectF(500, 290 + 80 * i, 440, 24), 14, c.text);
            page.pieces << box(QRectF(500, 316 + 80 * i, 440, 40), Qt::white, 4, c.secondary);
        }
        page.pieces << box(QRectF(500, 540, 180, 48), c.accent, 8);
        page.pieces << text(t.button, QRectF(500, 551, 180, 30), 16, Qt::white, QStringLiteral("center"));
        // Two circles round the same centre, 220 by 620. The larger comes first, or it would hide
        // the smaller.
        page.pieces << oval(QRectF(120, 520, 200, 200), c.light);
        page.pieces << oval(QRectF(170, 570, 100, 100), c.accent);
        webFooter(page, t, c, w, 800);
        return page;
    }
    if (t.layout == QLatin1String("about")) {
        page.size = QSizeF(w, 1000);
        page.pieces << picture(QRectF(520, 120, 420, 320), t.picture, palette);
        page.pieces << text(t.subtitle, QRectF(60, 120, 420, 50), 32, c.primary, QStringLiteral("left"),
                            QStringLiteral("Cabin"));
        page.pieces << text(t.body, QRectF(60, 190, 420, 250), 16, c.text);
        page.pieces << line(QPointF(60, 480), QPointF(w - 60, 480), c.secondary);
        // Items 3 to 5 are captions under three circles; the middle circle takes the accent colour
        // to set it off from its neighbours.
        for (int i = 0; i < 3; ++i) {
            page.pieces << oval(QRectF(90 + 300 * i, 520, 90, 90), i == 1 ? c.accent : c.secondary);
            page.pieces << text(item(t, 3 + i), QRectF(60 + 300 * i, 630, 260, 120), 15, c.text);
        }
        webFooter(page, t, c, w, 900);
        return page;
    }
    // Any layout other than "contact" and "about", an empty one included, gets this page.
    page.size = QSizeF(w, 1100);
    page.pieces << picture(QRectF(0, 80, w, 380), t.picture, palette);
    page.pieces << text(t.subtitle, QRectF(60, 190, w - 120, 60), 40, Qt::white, QStringLiteral("center"),
                        QStringLiteral("Cabin"));
    // The radius is half the height of 50, which makes the ends of the button fully round.
    page.pieces << box(QRectF(w / 2 - 100, 290, 200, 50), c.accent, 25);
    page.pieces << text(t.button, QRectF(w / 2 - 100, 302, 200, 30), 17, Qt::white, QStringLiteral("center"));
    // Three cards start at 60, 360 and 660. Card i takes its heading from item 3 + i and its text
    // from item 6 + i, so the middle card shows items 4 and 7.
    for (int i = 0; i < 3; ++i) {
        const double x = 60 + 300 * i;
        page.pieces << box(QRectF(x, 500, 270, 260), c.light, 12);
        // An offset of 105 centres the circle of 60 on the card of 270: 105 + 30 is 135, half the
        // card.
        page.pieces << oval(QRectF(x + 105, 520, 60, 60), i == 1 ? c.accent : c.secondary);
        page.pieces << text(item(t, 3 + i), QRectF(x + 15, 595, 240, 30), 20, c.primary,
                            QStringLiteral("center"));
        page.pieces << text(item(t, 6 + i), QRectF(x + 15, 635, 240, 110), 14, c.text,
                            QStringLiteral("center"));
    }
    // Item 9 heads the closing paragraph, so this layout uses ten items in all.
    page.pieces << text(item(t, 9), QRectF(60, 800, w - 120, 40), 26, c.primary);
    page.pieces << text(t.body, QRectF(60, 850, w - 120, 140), 15, c.text);
    webFooter(page, t, c, w, 1020);
    return page;
}

// A mail of fixed size, 600 by 1000, which ignores the size given to make(). Item 0 goes in the
// head band and items 1 and 2 are the two notes.
PageDesign mail(const Texts& t, const Colours& c, const QList<QColor>& palette)
{
    const double w = 600;
    PageDesign page;
    page.size = QSizeF(w, 1000);
    page.background = c.light;
    page.pieces << box(QRectF(0, 0, w, 60), c.primary);
    page.pieces << text(item(t, 0), QRectF(20, 14, w - 40, 32), 22, Qt::white, QStringLiteral("center"),
                        QStringLiteral("Cabin"));
    page.pieces << picture(QRectF(0, 60, w, 260), t.picture, palette);
    // The white sheet runs from 320, where the picture ends, to 880. The subtitle at 900 lies
    // below it on the page's light background.
    page.pieces << box(QRectF(0, 320, w, 560), Qt::white);
    page.pieces << text(t.title, QRectF(30, 345, w - 60, 50), 30, c.primary, QStringLiteral("center"),
                        QStringLiteral("Cabin"));
    page.pieces << text(t.body, QRectF(40, 405, w - 80, 140), 15, c.text, QStringLiteral("center"));
    page.pieces << box(QRectF(w / 2 - 110, 560, 220, 50), c.accent, 25);
    page.pieces << text(t.button, QRectF(w / 2 - 110, 572, 220, 30), 16, Qt::white, QStringLiteral("center"));
    page.pieces << line(QPointF(40, 650), QPointF(w - 40, 650), c.secondary);
    // The circles start at 60 and 320 and their notes at 115 and 375, so the second note ends at
    // 575, inside the width of 600.
    for (int i = 0; i < 2; ++i) {
        page.pieces << oval(QRectF(60 + 260 * i, 680, 44, 44), c.secondary);
        page.pieces << text(item(t, 1 + i), QRectF(115 + 260 * i, 680, 200, 120), 14, c.text);
    }
    page.pieces << text(t.subtitle, QRectF(30, 900, w - 60, 60), 12, c.text, QStringLiteral("center"));
    return page;
}

// A section spans the full width from the left edge. The layouts here put a piece into a section
// by its coordinates alone, so moving a section means moving the pieces over it by the same
// amount.
Piece section(double top, const QSizeF& size, int columns, const QColor& fill)
{
    Piece p;
    p.kind = Piece::Section;
    p.frame = QRectF(QPointF(0, top), size);
    p.columns = columns;
    p.fill = fill;
    return p;
}

// The mail of the responsive e-mail designer: sections of the product's section size one under the other,
// every object in a column of one, as the product mails only what lies in its sections. A coloured head
// with the title and the sender, the picture, the letter with its button, two notes side by side and the
// footer. The button is a text box of its own colour, since objects in a column stand one under the other.
PageDesign responsiveMail(const Texts& t, const Colours& c, const QList<QColor>& palette,
                          const QSizeF& sectionSize)
{
    // All positions below are multiples of the section height plus fixed offsets. The deepest one
    // is the button, which ends 40 + 130 + 50 = 220 below the top of its section, so a section has
    // to be at least 220 high to hold it.
    const double w = sectionSize.width();
    const double h = sectionSize.height();
    // Inside the sections' paddings: 30 points at the top, 5% at the sides.
    const double top = 40;
    // The extra 10, here and in top, keeps objects clear of the padding's edge. A width of 600
    // gives a left of 40 and an inner width of 520.
    const double left = w * 0.05 + 10;
    const double inner = w - 2 * left;
    PageDesign page;
    // Five sections are appended below, at 0, h, 2h, 3h and 4h. Adding or removing one means
    // changing this factor too.
    page.size = QSizeF(w, 5 * h);
    page.background = c.light;
    page.pieces << section(0, sectionSize, 1, c.primary);
    page.pieces << text(t.title, QRectF(left, top, inner, 60), 36, Qt::white, QStringLiteral("center"),
                        QStringLiteral("Cabin"));
    page.pieces << text(item(t, 0), QRectF(left, top + 80, inner, 40), 22, Qt::white,
                        QStringLiteral("center"), QStringLiteral("Cabin"));
    page.pieces << section(h, sectionSize, 1, Qt::white);
    page.pieces << picture(QRectF(left, h + top, inner, h - 2 * top), t.picture, palette);
    page.pieces << section(2 * h, sectionSize, 1, Qt::white);
    page.pieces << text(t.body, QRectF(left, 2 * h + top, inner, 100), 18, c.text, QStringLiteral("center"));
    Piece button =
        text(t.button, QRectF(left, 2 * h + top + 130, inner, 50), 20, Qt::white, QStringLiteral("center"));
    // Set on the piece itself, as a separate box behind the words would be a second object in the
    // column and would be stacked above or below them.
    button.fill = c.accent;
    button.radius = 25;
    page.pieces << button;
    page.pieces << section(3 * h, sectionSize, 2, c.light);
    // Each note keeps the margin left on both sides of its half. With a width of 600 the notes
    // start at 40 and 340 and are 220 wide, ending at 260 and 560.
    for (int i = 0; i < 2; ++i)
        page.pieces << text(item(t, 1 + i), QRectF(left + w / 2 * i, 3 * h + top, w / 2 - 2 * left, 120), 16,
                            c.text);
    page.pieces << section(4 * h, sectionSize, 1, c.light);
    page.pieces << text(t.subtitle, QRectF(left, 4 * h + top, inner, 60), 14, c.text,
                        QStringLiteral("center"));
    return page;
}

// A form field of the design's "fields": {"kind": ..., "label": ..., "options": [...]}.
Piece field(const QJsonObject& given, double x, double y, double width, const Colours& c)
{
    Piece p;
    p.kind = Piece::Field;
    p.field = given.value(QStringLiteral("kind")).toString();
    p.text = given.value(QStringLiteral("label")).toString();
    for (const QJsonValue& option : given.value(QStringLiteral("options")).toArray())
        p.options << option.toString();
    // The height follows from the kind and the number of options, so both have to be read before
    // the frame is set. The callers rely on this height to place what comes next.
    p.frame = QRectF(x, y, width, FieldLayout::height(p.field, int(p.options.size())));
    p.color = c.primary;
    p.border = c.secondary;
    return p;
}

// A form page: a coloured head, a line of introduction, the form fields one under the other beside the
// picture, and the submit button.
PageDesign form(const Texts& t, const Colours& c, const QList<QColor>& palette, const QJsonArray& fields)
{
    const double w = 800;
    const double column = 460;
    const double gap = 22;
    PageDesign page;
    page.pieces << box(QRectF(0, 0, w, 120), c.primary);
    // The circle hangs over the top and right edges of the page and starts at 630. The title and
    // subtitle end at 620, just short of it.
    page.pieces << oval(QRectF(w - 170, -50, 200, 200), c.accent);
    page.pieces << text(t.title, QRectF(40, 25, w - 220, 44), 30, Qt::white, QStringLiteral("left"),
                        QStringLiteral("Cabin"));
    page.pieces << text(t.subtitle, QRectF(40, 72, w - 220, 30), 15, Qt::white);
    page.pieces << text(t.body, QRectF(60, 145, w - 120, 60), 15, c.text);
    // Starts at 560, beside the column of fields, which ends at 60 + 460 = 520.
    page.pieces << picture(QRectF(w - 240, 230, 180, 180), t.picture, palette);
    double y = 230;
    for (const QJsonValue& given : fields) {
        page.pieces << field(given.toObject(), 60, y, column, c);
        // Reads the height from the field just appended, so nothing else may be appended between
        // these two lines. Fields of different kinds stack with an equal gap because of this.
        y += page.pieces.last().frame.height() + gap;
    }
    // The submit button goes through field() as well, so that it gets its height from FieldLayout,
    // and its label comes from the design's button text.
    Piece submit = field(
        QJsonObject{{QStringLiteral("kind"), QStringLiteral("submit")}, {QStringLiteral("label"), t.button}},
        60, y + 10, 220, c);
    // field() gives every field primary ink and a secondary border; the button needs white ink on
    // an accent fill instead. The border stays as field() set it.
    submit.fill = c.accent;
    submit.color = Qt::white;
    submit.radius = 8;
    submit.size = 17;
    page.pieces << submit;
    // The page's height is known only now, since it depends on the fields: a button ending at 900
    // makes a page 960 high.
    page.size = QSizeF(w, submit.frame.bottom() + 60);
    return page;
}

// Frames are almost wholly fractions of the card's size, so one layout serves cards of many sizes.
// Font sizes follow the height with a lower limit: at a height of 30 the simple title would come
// to 4 and is raised to 6.
PageDesign label(const Texts& t, const Colours& c, const QList<QColor>& palette, const QSizeF& size)
{
    PageDesign page;
    page.size = size;
    const double w = size.width();
    const double h = size.height();
    // The simple layout: the name and the lines under it centred on the card, without a picture.
    if (t.layout == QLatin1String("simple")) {
        page.pieces << text(t.title, QRectF(w * 0.08, h * 0.14, w * 0.84, h * 0.3),
                            std::max(6, int(h * 0.15)), c.primary, QStringLiteral("center"),
                            QStringLiteral("Cabin"));
        page.pieces << line(QPointF(w * 0.35, h * 0.48), QPointF(w * 0.65, h * 0.48), c.accent);
        // Up to three lines, and only those the design has. The third runs from 0.80 to 0.93 of
        // the height, which still lies on the card.
        for (int i = 0; i < t.items.size() && i < 3; ++i)
            page.pieces << text(t.items.at(i), QRectF(w * 0.08, h * (0.54 + 0.13 * i), w * 0.84, h * 0.13),
                                std::max(5, int(h * 0.07)), c.text, QStringLiteral("center"));
        return page;
    }
    page.pieces << box(QRectF(0, 0, w * 0.05, h), c.primary);
    page.pieces << picture(QRectF(w * 0.08, h * 0.14, h * 0.72, h * 0.72), t.picture, palette);
    // The picture is a square of 0.72 of the height, so the words start 0.08 of the height to its
    // right. A card of 250 by 100 has its picture from 20 to 92 and its words from 100, 146 wide.
    // The card must be wide enough for w - x - 4 to stay positive.
    const double x = w * 0.08 + h * 0.8;
    const int big = std::max(6, int(h * 0.2));
    page.pieces << text(t.title, QRectF(x, h * 0.08, w - x - 4, h * 0.32), big, c.primary,
                        QStringLiteral("left"), QStringLiteral("Cabin"));
    for (int i = 0; i < t.items.size() && i < 3; ++i)
        page.pieces << text(t.items.at(i), QRectF(x, h * (0.4 + 0.18 * i), w - x - 4, h * 0.2),
                            std::max(5, int(h * 0.11)), c.text);
    return page;
}

// The front is laid out from x0 over the width fw, so the same code fills a whole sheet or its
// right half. The body text is used only on a folded flyer, on the left half.
PageDesign flyer(const Texts& t, const Colours& c, const QList<QColor>& palette, const QSizeF& size)
{
    PageDesign page;
    page.size = size;
    const double w = size.width();
    const double h = size.height();
    const bool folded = t.layout == QLatin1String("folded");
    // A folded flyer keeps its front on the right half of the sheet.
    const double x0 = folded ? w / 2 : 0;
    const double fw = folded ? w / 2 : w;
    if (folded) {
        // The left half: its ground first, then the subtitle and body on it, and a line down the
        // fold.
        page.pieces << box(QRectF(0, 0, w / 2, h), c.light);
        page.pieces << text(t.subtitle, QRectF(30, 40, w / 2 - 60, 40), 20, c.primary,
                            QStringLiteral("center"), QStringLiteral("Cabin"));
        page.pieces << text(t.body, QRectF(30, 100, w / 2 - 60, h * 0.5), 13, c.text);
        page.pieces << line(QPointF(w / 2, 0), QPointF(w / 2, h), c.secondary);
    }
    page.pieces << picture(QRectF(x0, 0, fw, h * 0.45), t.picture, palette);
    page.pieces << box(QRectF(x0, h * 0.45, fw, h * 0.12), c.primary);
    // The smaller of the two limits wins, so the title suits both a narrow front and a low band. A
    // folded sheet of 800 by 600 has a front of 400, giving 28 from the width and 30 from the
    // height, so 28 is used.
    page.pieces << text(t.title, QRectF(x0 + 20, h * 0.465, fw - 40, h * 0.09),
                        int(std::min(fw * 0.07, h * 0.05)), Qt::white, QStringLiteral("center"),
                        QStringLiteral("Cabin"));
    // A folded flyer already shows the subtitle on its left half. Without it on the front, the
    // items below can start higher, at 0.62 of the height instead of 0.68.
    if (!folded)
        page.pieces << text(t.subtitle, QRectF(x0 + 30, h * 0.6, fw - 60, h * 0.06), int(h * 0.028),
                            c.primary, QStringLiteral("center"));
    // The rows are 0.07 of the height apart. The third row of an unfolded flyer starts at about
    // 0.82 and ends before 0.87, above the band at 0.9, so a fourth row would run into that band.
    for (int i = 0; i < t.items.size() && i < 3; ++i) {
        const double y = h * (folded ? 0.62 : 0.68) + i * h * 0.07;
        page.pieces << oval(QRectF(x0 + fw * 0.1, y, h * 0.035, h * 0.035), c.accent);
        page.pieces << text(t.items.at(i), QRectF(x0 + fw * 0.1 + h * 0.05, y - 4, fw * 0.75, h * 0.05),
                            int(h * 0.022), c.text);
    }
    page.pieces << box(QRectF(x0, h * 0.9, fw, h * 0.1), c.secondary);
    page.pieces << text(t.button, QRectF(x0 + 20, h * 0.925, fw - 40, h * 0.05), int(h * 0.022), Qt::white,
                        QStringLiteral("center"));
    return page;
}

// An e-card or post card: its picture on the left, the greeting, a message and a signature on the right.
PageDesign card(const Texts& t, const Colours& c, const QList<QColor>& palette, const QSizeF& size)
{
    PageDesign page;
    page.size = size;
    page.background = c.light;
    const double w = size.width();
    const double h = size.height();
    const double x = w * 0.5;
    const double tw = w * 0.46;
    page.pieces << picture(QRectF(0, 0, w * 0.45, h), t.picture, palette);
    // The circle reaches past the top and the right edge by 0.06 of the height each, so only a
    // part of it lies on the card.
    page.pieces << oval(QRectF(w - h * 0.16, -h * 0.06, h * 0.22, h * 0.22), c.secondary);
    page.pieces << text(t.title, QRectF(x, h * 0.1, tw, h * 0.3), int(h * 0.08), c.primary,
                        QStringLiteral("center"), QStringLiteral("Cabin"));
    // The line covers the middle half of the text column: on a card 1000 wide the column runs from
    // 500 to 960 and the line from 615 to 845.
    page.pieces << line(QPointF(x + tw * 0.25, h * 0.44), QPointF(x + tw * 0.75, h * 0.44), c.accent);
    page.pieces << text(t.body, QRectF(x, h * 0.48, tw, h * 0.3), int(h * 0.034), c.text,
                        QStringLiteral("center"));
    // The design's button text serves as the signature here.
    page.pieces << text(t.button, QRectF(x, h * 0.8, tw, h * 0.12), int(h * 0.05), c.primary,
                        QStringLiteral("center"), QStringLiteral("Dancing Script"));
    return page;
}

// A chart's node: its shape and the labels on it, the pieces from `first` on, are one group that moves as
// one.
void groupFrom(PageDesign& page, qsizetype first, int group)
{
    // Runs to the end of the list, so it has to be called as soon as a node is complete and before
    // any other piece is appended. The caller notes pieces.size() in `first` before the node's
    // shape.
    for (qsizetype i = first; i < page.pieces.size(); ++i)
        page.pieces[i].group = group;
}

// The lines joining nodes end a little inside the nodes' shapes, which lie in front of them: on the shape and
// clear of its labels, so that a line keeps joining the nodes wherever either is moved.
constexpr double kLineEndInset = 2;

// Rounds both coordinates to whole numbers, which moves a point by at most half a unit each way.
QPointF wholePoint(const QPointF& point)
{
    return QPointF(std::round(point.x()), std::round(point.y()));
}

// The end, on a round node of the radius, of a line towards `other`.
QPointF rimEnd(const QPointF& centre, double radius, const QPointF& other)
{
    QLineF ray(centre, other);
    // For a radius of 70 the line ends 68 from the centre. Rounding shifts that end by about 0.7
    // at most, less than the inset of 2, so it stays within the circle. The radius has to be
    // larger than the inset, and the two points must differ for the ray to have a direction.
    ray.setLength(radius - kLineEndInset);
    return wholePoint(ray.p2());
}

// A person's box of an organisation chart: the name over the role.
void personBox(PageDesign& page, const QRectF& frame, const QString& name, const QString& role,
               const QColor& fill, const QColor& ink, int group)
{
    const qsizetype first = page.pieces.size();
    page.pieces << box(frame, fill, 10);
    // Boxes wider than 200, the lead's and the team leads', get the larger name; the members'
    // boxes of 145 get 15.
    page.pieces << text(name, QRectF(frame.x() + 6, frame.y() + 8, frame.width() - 12, frame.height() * 0.45),
                        frame.width() > 200 ? 18 : 15, ink, QStringLiteral("center"),
                        QStringLiteral("Cabin"));
    page.pieces << text(
        role,
        QRectF(frame.x() + 6, frame.y() + frame.height() * 0.52, frame.width() - 12, frame.height() * 0.42),
        12, ink, QStringLiteral("center"));
    groupFrom(page, first, group);
}

// A line from the bottom of a box to the top of each box under it, ending on the boxes below and above
// their labels.
void connect(PageDesign& page, const QRectF& parent, const QList<QRectF>& children, const QColor& colour)
{
    // The inset fits between the edge and the labels that personBox places. In a box 84 high the
    // role ends at about 79 and the line starts at 82; at the child's top the line ends 2 down and
    // the name starts 8 down.
    const QPointF from(parent.center().x(), parent.bottom() - kLineEndInset);
    for (const QRectF& child : children)
        page.pieces << line(from, QPointF(child.center().x(), child.top() + kLineEndInset), colour);
}

// A chart's page: its size, and its title and subtitle centred at the top.
PageDesign chartPage(const Texts& t, const Colours& c, const QSizeF& size)
{
    PageDesign page;
    page.size = size;
    const double w = size.width();
    // The title and subtitle end at 125, so a chart has to start below that.
    page.pieces << text(t.title, QRectF(50, 40, w - 100, 50), 30, c.primary, QStringLiteral("center"),
                        QStringLiteral("Cabin"));
    page.pieces << text(t.subtitle, QRectF(50, 95, w - 100, 30), 15, c.text, QStringLiteral("center"));
    return page;
}

// A team of ten as an organisation chart: one lead, three team leads and two people under each. The items
// are names and roles in turn, from the top down and left to right.
PageDesign team(const Texts& t, const Colours& c, const QSizeF& size)
{
    PageDesign page = chartPage(t, c, size);
    const double w = size.width();
    const QRectF lead(w / 2 - 130, 180, 260, 90);
    QList<QRectF> leads;
    QList<QList<QRectF>> members;
    for (int i = 0; i < 3; ++i) {
        // Splits the width into three equal columns and takes the middle of each: 167, 500 and 833
        // for a width of 1000. A pair of members reaches 155 to either side of it, so the page
        // must be at least 930 wide for the pairs to lie on it without overlapping.
        const double centre = std::round(w * (1 + 2 * i) / 6);
        leads << QRectF(centre - 120, 350, 240, 84);
        members << QList<QRectF>{QRectF(centre - 155, 540, 145, 84), QRectF(centre + 10, 540, 145, 84)};
    }
    // The lines are appended before the boxes so that they lie behind them, and they stay outside
    // the boxes' groups.
    connect(page, lead, leads, c.secondary);
    for (int i = 0; i < 3; ++i)
        connect(page, leads.at(i), members.at(i), c.secondary);
    // Each box gets a number of its own, counted from 1 in the order drawn: the lead is 1, the
    // team leads are 2, 5 and 8, and the members have the numbers between and after.
    int group = 0;
    personBox(page, lead, item(t, 0), item(t, 1), c.primary, Qt::white, ++group);
    for (int i = 0; i < 3; ++i) {
        // Items 0 and 1 are the lead, 2 to 7 the three team leads and 8 to 19 the six members, two
        // items each. The second member of the third team has i = 2 and j = 1, so items 18 and 19.
        personBox(page, leads.at(i), item(t, 2 + 2 * i), item(t, 3 + 2 * i), c.accent, Qt::white, ++group);
        for (int j = 0; j < 2; ++j)
            personBox(page, members.at(i).at(j), item(t, 8 + 4 * i + 2 * j), item(t, 9 + 4 * i + 2 * j),
                      c.light, c.text, ++group);
    }
    page.pieces << text(t.body, QRectF(50, 700, w - 100, 60), 13, c.text, QStringLiteral("center"));
    return page;
}

// A network diagram: a hub joined to six nodes around it, each node to its neighbours. The items are the
// hub's name and then each node's name and note in turn.
PageDesign network(const Texts& t, const Colours& c, const QSizeF& size)
{
    constexpr double kHubRadius = 95;
    constexpr double kNodeRadius = 70;
    // The node's labels are narrower than its circle, so the lines' ends beside them stay clear of them.
    constexpr double kLabelWidth = 110;
    PageDesign page = chartPage(t, c, size);
    const double w = size.width();
    const QPointF hub(w / 2, 505);
    const double radius = 290;
    QList<QPointF> nodes;
    for (int i = 0; i < 6; ++i) {
        // Starts at the top and goes clockwise, as y grows downwards.
        const double angle = (-90 + 60 * i) * M_PI / 180;
        // The ring is flattened to 0.88 vertically. The highest node is centred at 250 and the
        // lowest at 760, so the circles span 180 to 830, between the subtitle ending at 125 and
        // the closing text at 850.
        nodes << wholePoint(hub + QPointF(std::cos(angle) * radius, std::sin(angle) * radius * 0.88));
    }
    for (int i = 0; i < 6; ++i) {
        const QPointF from = nodes.at(i);
        // The remainder closes the ring by joining node 5 to node 0.
        const QPointF to = nodes.at((i + 1) % 6);
        page.pieces << line(rimEnd(from, kNodeRadius, to), rimEnd(to, kNodeRadius, from),
                            c.light.darker(115));
    }
    // The spokes, like the ring, come before every circle, so that the circles cover the lines'
    // ends.
    for (const QPointF& node : nodes)
        page.pieces << line(rimEnd(hub, kHubRadius, node), rimEnd(node, kNodeRadius, hub), c.secondary);
    int group = 0;
    // The hub's first index is taken after the lines, which keeps them out of its group. The hub
    // is group 1 and the nodes are groups 2 to 7.
    const qsizetype hubFirst = page.pieces.size();
    page.pieces << oval(QRectF(hub - QPointF(kHubRadius, kHubRadius), QSizeF(2 * kHubRadius, 2 * kHubRadius)),
                        c.primary);
    page.pieces << text(item(t, 0), QRectF(hub.x() - 85, hub.y() - 18, 170, 40), 20, Qt::white,
                        QStringLiteral("center"), QStringLiteral("Cabin"));
    groupFrom(page, hubFirst, ++group);
    for (int i = 0; i < 6; ++i) {
        const QPointF node = nodes.at(i);
        const qsizetype first = page.pieces.size();
        const double left = node.x() - kLabelWidth / 2;
        page.pieces << oval(
            QRectF(node - QPointF(kNodeRadius, kNodeRadius), QSizeF(2 * kNodeRadius, 2 * kNodeRadius)),
            i % 2 ? c.accent : c.secondary);
        // Node i has its name in item 1 + 2i and its note in the next one, so the last node uses
        // items 11 and 12.
        page.pieces << text(item(t, 1 + 2 * i), QRectF(left, node.y() - 30, kLabelWidth, 28), 15, Qt::white,
                            QStringLiteral("center"), QStringLiteral("Cabin"));
        page.pieces << text(item(t, 2 + 2 * i), QRectF(left, node.y(), kLabelWidth, 40), 11, Qt::white,
                            QStringLiteral("center"));
        groupFrom(page, first, ++group);
    }
    page.pieces << text(t.body, QRectF(50, 850, w - 100, 60), 13, c.text, QStringLiteral("center"));
    return page;
}

// A recipe card: the dish and what it serves on a band, the ingredients beside a picture, then the method
// and a tip.
PageDesign recipeCard(const Texts& t, const Colours& c, const QList<QColor>& palette, const QSizeF& size)
{
    PageDesign page;
    const double w = size.width();
    // Only the width of the given size is used; the height is fixed, as are all vertical positions
    // below.
    page.size = QSizeF(w, 1000);
    page.pieces << box(QRectF(0, 0, w, 120), c.primary);
    page.pieces << text(t.title, QRectF(50, 20, w - 100, 52), 34, Qt::white, QStringLiteral("left"),
                        QStringLiteral("Cabin"));
    page.pieces << text(t.subtitle, QRectF(50, 76, w - 100, 30), 15, Qt::white);
    page.pieces << picture(QRectF(w - 400, 150, 350, 260), t.picture, palette);
    // The ingredients' column ends at w - 450, which leaves 50 before the picture at w - 400. The
    // width has to be above 500 for the column to have any.
    page.pieces << text(QStringLiteral("Ingredients"), QRectF(50, 150, w - 500, 36), 22, c.primary,
                        QStringLiteral("left"), QStringLiteral("Cabin"));
    // All items go into a single text, one to a line, so their number is free as far as they fit
    // the height of 240.
    page.pieces << text(t.items.join(u'\n'), QRectF(50, 195, w - 500, 240), 15, c.text);
    page.pieces << line(QPointF(50, 455), QPointF(w - 50, 455), c.secondary);
    page.pieces << text(QStringLiteral("Method"), QRectF(50, 475, w - 100, 36), 22, c.primary,
                        QStringLiteral("left"), QStringLiteral("Cabin"));
    page.pieces << text(t.body, QRectF(50, 520, w - 100, 330), 15, c.text);
    page.pieces << box(QRectF(0, 880, w, 120), c.light);
    page.pieces << text(t.button, QRectF(50, 910, w - 100, 60), 14, c.text);
    return page;
}

// A page to start from: only a title to type over, in a light grey.
PageDesign blank(const QSizeF& size)
{
    PageDesign page;
    page.size = size;
    // Caps the height the title is scaled from, so that it stays at the top of a tall page. A page
    // 1000 high counts as 120 and gets a title of size 30, while a label 40 high gets one of size
    // 10.
    const double h = std::min(size.height(), 120.0);
    page.pieces << text(QStringLiteral("Title"),
                        QRectF(size.width() * 0.05, h * 0.1, size.width() * 0.9, h * 0.5),
                        std::max(6, int(h * 0.25)), QColor(QStringLiteral("#B0B0B0")));
    return page;
}

// The blank page of a responsive product: its title placeholder in a section of its own at the top, as the
// product shows only what lies in sections.
PageDesign responsiveBlank(const QSizeF& sectionSize)
{
    PageDesign page;
    // The page is four sections high, but only the first is filled; the rest is left empty for the
    // user.
    page.size = QSizeF(sectionSize.width(), 4 * sectionSize.height());
    const double left = sectionSize.width() * 0.05 + 10;
    page.pieces << section(0, sectionSize, 1, Qt::white);
    page.pieces << text(QStringLiteral("Title"), QRectF(left, 40, sectionSize.width() - 2 * left, 60), 30,
                        QColor(QStringLiteral("#B0B0B0")));
    return page;
}

} // namespace

namespace FieldLayout {

QRectF labelFrame(const QRectF& field)
{
    return QRectF(field.x(), field.y(), field.width(), kLabelHeight);
}

// Moves only the top edge, so the input takes whatever the field's frame has below kInputTop. The
// frame's height therefore has to come from height() for the same kind.
QRectF inputFrame(const QRectF& field)
{
    return field.adjusted(0, kInputTop, 0, 0);
}

// The number counts from 1, so option 1 sits directly at kInputTop. Each row is 4 less than the
// step, which leaves a gap between the options.
QRectF optionFrame(const QRectF& field, int number)
{
    return QRectF(field.x() + kOptionIndent, field.y() + kInputTop + (number - 1) * kOptionStep,
                  field.width() - kOptionIndent, kOptionStep - 4);
}

// Has to agree with the frames above: n options end at kInputTop + n * kOptionStep - 4, within the
// height given here. The count matters only for "choice" and "checkboxes".
double height(const QString& kind, int options)
{
    if (kind == QLatin1String("paragraph"))
        return kInputTop + 120;
    if (kind == QLatin1String("choice") || kind == QLatin1String("checkboxes"))
        return kInputTop + options * kOptionStep;
    if (kind == QLatin1String("submit"))
        return 48;
    // Any other kind, an unknown one too, gets the height of a single input line.
    return kInputTop + 40;
}

} // namespace FieldLayout

// The one entry to the layouts. The meaning of the size depends on the recipe: it is a single
// section for the responsive ones and the page for most others, while "web", "mail" and "form" do
// not take it.
PageDesign make(const QJsonObject& design, const QList<QColor>& palette, const QSizeF& pageSize)
{
    const Texts t = textsOf(design);
    const Colours c = coloursOf(palette);
    QSizeF size = pageSize;
    const QJsonArray given = design.value(QStringLiteral("size")).toArray();
    // The design's own size wins over pageSize, but only when it has exactly two entries;
    // otherwise it is ignored. An entry that is not a number counts as 0.
    if (given.size() == 2)
        size = QSizeF(given.at(0).toDouble(), given.at(1).toDouble());
    const QString recipe = design.value(QStringLiteral("recipe")).toString();
    if (recipe == QLatin1String("web"))
        return web(t, c, palette);
    if (recipe == QLatin1String("mail"))
        return mail(t, c, palette);
    if (recipe == QLatin1String("responsiveMail"))
        return responsiveMail(t, c, palette, size);
    if (recipe == QLatin1String("responsiveBlank"))
        return responsiveBlank(size);
    if (recipe == QLatin1String("form"))
        return form(t, c, palette, design.value(QStringLiteral("fields")).toArray());
    if (recipe == QLatin1String("label"))
        return label(t, c, palette, size);
    if (recipe == QLatin1String("flyer"))
        return flyer(t, c, palette, size);
    if (recipe == QLatin1String("card"))
        return card(t, c, palette, size);
    // Every chart layout other than "network" is drawn as the team chart.
    if (recipe == QLatin1String("chart"))
        return t.layout == QLatin1String("network") ? network(t, c, size) : team(t, c, size);
    if (recipe == QLatin1String("recipe"))
        return recipeCard(t, c, palette, size);
    // An unknown or missing recipe ends here and gives the blank page, not an error.
    return blank(size);
}

} // namespace PageRecipes
