/*
 * Turns the name of a dropped library item into objects on the canvas. buildRows fills a Table,
 * whose appenders wrap factory calls in closures, and rows() keeps the resulting list for the rest
 * of the run. runLibraryDropCode looks a name up there, opens a placement scope, hands the row's
 * action a DropSpot made from the drop point, the canvas's current scale and size and the item
 * title, and returns the row's flow. Whatever depends on the drop or the product therefore has to
 * be read inside an action, because the closures are made once and used for later drops too.
 */
#include "canvas/drop/LibraryDropCodes.h"

#include "canvas/commands/CanvasSections.h"
#include "canvas/drop/LibraryRelatives.h"
#include "canvas/drop/LibraryTextBoxes.h"
#include "canvas/factories/CanvasLines.h"
#include "canvas/factories/FormFieldFactory.h"
#include "canvas/factories/HtmlSnippets.h"
#include "canvas/factories/NewObjectPlacement.h"
#include "canvas/factories/ObjectFactory.h"
#include "canvas/factories/PersonalizationTags.h"
#include "canvas/factories/WebComponentFactory.h"
#include "canvas/galleries/GalleryGrids.h"
#include "canvas/media/CanvasImages.h"
#include "canvas/tables/CanvasTables.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"
#include "profile/DataCentre.h"

#include <QHash>
#include <QWidget>

#include <algorithm>
#include <functional>

// The codes of the object library with the action of each, in the order a dropped name is compared with
// them. Each action builds its object through one factory of the canvas, with the item's own values.

namespace {

using namespace LibraryTextBoxes;

using Action = std::function<void(CanvasContext&, const DropSpot&)>;

// One code with what it does. The action returns nothing, so a row can't report that its object
// was not made; the flow is fixed when the table is built, whatever happens in the action.
struct Row {
    QString code;
    Action action;
    DropFlow flow = DropFlow::Ends;
};

// The part of the canvas whose factory builds an object at a point.
template <class Part> Part& partOf(CanvasContext& canvas);
// Part appears only in the return type, and the specialisation is matched by it. The primary
// template has no body, so a factory row for a class without a specialisation here compiles its
// call but fails to link.
template <> WebComponentFactory& partOf(CanvasContext& canvas)
{
    return canvas.webComponentFactory();
}
template <> PersonalizationTags& partOf(CanvasContext& canvas)
{
    return canvas.personalizationTags();
}
template <> CanvasImages& partOf(CanvasContext& canvas)
{
    return canvas.canvasImages();
}
template <> FormFieldFactory& partOf(CanvasContext& canvas)
{
    return canvas.formFieldFactory();
}
template <> CanvasTables& partOf(CanvasContext& canvas)
{
    return canvas.canvasTables();
}
template <> GalleryGrids& partOf(CanvasContext& canvas)
{
    return canvas.galleryGrids();
}

using MakeTextBox = std::function<TextBoxArguments(const DropSpot&)>;

// On a responsive page some text boxes take the width of the section cell under the drop point; some also
// push the cell's lower objects down to make room for themselves.
enum class Fitting { None, Section, SectionWithRoom };

// The outlines the shape and zoom-bubble items are drawn in, in the order their codes are compared.
const QStringList kShapeOutlines = {"star",     "star2",    "star4",    "star4b",    "star10",
                                    "star25",   "octagon",  "triangle", "triangle2", "pyramid",
                                    "polygon5", "polygon6", "polygon7", "polygon10", "polygon12"};

const QString kGrey = QStringLiteral("555555");
// Shared by the title and section title rows, as the next text is by the two subtitle rows. The
// tazmir rows spell out their own wording with a single space between the sentences, so an edit
// here doesn't reach them.
const QString kTitleText = QStringLiteral("Placeholder text for title.  Double click me to edit.");
const QString kSubtitleText = QStringLiteral("Placeholder text for subtitle.  Double click me to edit.");

// Gives the hex colour of a word used in the codes. It is called while the table is built, and the
// closures keep the resulting string.
QString colourOf(const char* word)
{
    static const QHash<QString, QString> colours = {{"red", "EE0000"},
                                                    {"yellow", "FFC125"},
                                                    {"blue", "00B2EE"},
                                                    {"green", "00CD00"},
                                                    {"black", "000000"}};
    // A word missing from the hash yields an empty string without any warning, so a word added to
    // one of the colour loops in buildRows needs an entry here as well.
    return colours.value(QString::fromLatin1(word));
}

// Writes column spans as the decimal strings that the section and table factories take: {4, 8}
// becomes "4", "8". The length of the list is also the number of cells, as section and
// responsiveTable pass spans.size() along with it.
QStringList spansOf(std::initializer_list<int> spans)
{
    QStringList list;
    for (int span : spans)
        list.append(QString::number(span));
    return list;
}

// A table of rows in dispatch order, with one appender per kind of action.
class Table {
public:
    QList<Row> rows;

    // For factory methods that take the drop point and nothing else. Part is deduced from the
    // member pointer, so a row names just the method, and partOf finds the object to call it on at
    // drop time. The point is passed with its fractions; any rounding is up to the method.
    template <class Part> void factory(const char* code, void (Part::*make)(const QPointF&))
    {
        add(code,
            [make](CanvasContext& canvas, const DropSpot& at) { (partOf<Part>(canvas).*make)(at.point); });
    }
    void section(const char* code, const QStringList& spans)
    {
        add(code, [spans](CanvasContext& canvas, const DropSpot& at) {
            canvas.objectFactory().addSection(spans, int(spans.size()), at.point);
        });
    }
    void responsiveTable(const char* code, const QStringList& spans)
    {
        add(code, [spans](CanvasContext& canvas, const DropSpot& at) {
            canvas.canvasTables().addTable_Responsive(spans, int(spans.size()), at.point);
        });
    }
    // Appends a row that adds a text box. The make function runs at each drop, not while the table
    // is built, so it sees that drop's point and zoom. Fitting matters only on a responsive page;
    // elsewhere the frame from make is used as it is.
    void textBox(const QString& code, MakeTextBox make, Fitting fitting = Fitting::None,
                 DropFlow flow = DropFlow::Ends)
    {
        // Appended directly and not through add, which would set the flow to Ends and lose the one
        // given.
        rows.append({code,
                     [make = std::move(make), fitting](CanvasContext& canvas, const DropSpot& at) {
                         TextBoxArguments arguments = make(at);
                         // The profile is read at drop time, so the table holds no product's
                         // settings.
                         if (fitting != Fitting::None && DataCentre::profile().responsiveDesign) {
                             // The fitted frame has to replace the old one before the shift below,
                             // which makes room for the frame it is given. Both come before
                             // addTextBox, so the new box is not yet on the page while the others
                             // are moved.
                             arguments.frame = canvas.sections().grabSectionRect(at.point, arguments.frame);
                             if (fitting == Fitting::SectionWithRoom)
                                 canvas.shiftObjectsInSection(at.point, arguments.frame);
                         }
                         canvas.objectFactory().addTextBox(arguments);
                     },
                     flow});
    }
    // The closure copies its captures, the outline string included, so callers may pass a loop
    // variable or a temporary.
    void bubble(const QString& code, int cornerRadius, const QString& outline, int zoomFlag)
    {
        add(code, [=](CanvasContext& canvas, const DropSpot& at) {
            canvas.objectFactory().addZoomBubbleTextbox_drag(at.point, cornerRadius, outline, zoomFlag);
        });
    }
    // Adds one row for each outline, the code being the prefix followed by the outline:
    // "velk_shape_" and "star2" give "velk_shape_star2". A new entry in kShapeOutlines thus adds a
    // shape code here and a zoom-bubble code through the loop in buildRows.
    void shapes(const char* prefix, int zoomFlag)
    {
        for (const QString& outline : kShapeOutlines)
            bubble(QString::fromLatin1(prefix) + outline, 1000, outline, zoomFlag);
    }
    // The word serves twice, as part of the code and as the key of the colour: "red" gives
    // velk_square_markup_red_dashed drawn in EE0000. Only the width varies between rows; the
    // height is 100 for them all.
    void dashedSquare(const char* word, int width)
    {
        textBox(QStringLiteral("velk_square_markup_%1_dashed").arg(QLatin1String(word)),
                [colour = colourOf(word), width](const DropSpot& at) {
                    return dashedOutline(at, width, 100, colour, false);
                });
    }
    void dashedCircle(const char* word)
    {
        textBox(QStringLiteral("velk_circle_markup_%1_dashed").arg(QLatin1String(word)),
                [colour = colourOf(word)](const DropSpot& at) {
                    return dashedOutline(at, 100, 100, colour, true);
                });
    }
    // A dashed circle with a dashed arrow pointing up and right from its top, the two in a new group.
    void pointerCircle(const char* word)
    {
        add(QStringLiteral("velk_circle_markup_%1_bubble").arg(QLatin1String(word)),
            [colour = colourOf(word)](CanvasContext& canvas, const DropSpot& at) {
                // The number is taken once, before either piece is added, and given to both.
                // Asking again for the arrow could return another number once the circle is on the
                // page, and the two would no longer share a group.
                const int group = canvas.mutableGraphics().findNextGroupNumber();
                TextBoxArguments circle = dashedOutline(at, 100, 100, colour, true);
                circle.groupNumber = group;
                canvas.objectFactory().addTextBox(circle);
                const QPointF& p = at.point;
                // The arrow starts at the middle of the circle's top edge. Where at.zs leaves its
                // argument unchanged, a drop at (50, 200) draws it from (100, 200) to (350, 100),
                // with the arrowhead at the far end. The rise of 100 does not pass through at.zs.
                canvas.canvasLines().addTrueLine(
                    QPointF(p.x() + at.zs(100) / 2, p.y()), QPointF(p.x() + at.zs(300), p.y() - 100), colour,
                    QStringLiteral("dashed"), at.zoomStep(), QStringLiteral("0"), QStringLiteral("1"), group);
            });
    }
    // A horizontal line running right from the drop point, its length and width both passed
    // through at.zs. The closure captures the bare char pointers and converts them at drop time,
    // so the arguments must be string literals or otherwise outlive the table.
    void line(const char* code, const char* colour, const char* style, const char* beginArrow,
              const char* endArrow)
    {
        add(code, [=](CanvasContext& canvas, const DropSpot& at) {
            const QPointF& p = at.point;
            canvas.canvasLines().addTrueLine(p, QPointF(p.x() + at.zs(200), p.y()),
                                             QString::fromLatin1(colour), QString::fromLatin1(style),
                                             at.zs(10), QString::fromLatin1(beginArrow),
                                             QString::fromLatin1(endArrow), -99);
        });
    }
    // A snippet box at the drop point in whole points; the buy button's notice follows it.
    void snippet(const char* code, const HtmlSnippets::Snippet& (*made)(), DropFlow flow)
    {
        // Appended directly to keep the flow given, as in textBox. The snippet is fetched by
        // calling made at the drop, so building the table creates no snippets.
        rows.append({code,
                     [made](CanvasContext& canvas, const DropSpot& at) {
                         const HtmlSnippets::Snippet& snippet = made();
                         canvas.webComponentFactory().addSnippet_drag(
                             snippet.html, QRectF(DropDispatch::wholePoint(at.point), snippet.size));
                         // Comes after the snippet has been added, and is given the top-level
                         // window that holds the canvas, not the canvas widget itself.
                         if (snippet.buyButtonNotice)
                             HtmlSnippets::showBuyButtonNotice(canvas.canvasWidget().window());
                     },
                     flow});
    }
    // Rows added this way end the drop. An action that should let the next dropped name be handled
    // has to go through textBox or snippet, which take a flow.
    void add(const QString& code, Action action) { rows.append({code, std::move(action), DropFlow::Ends}); }
};

// The page background picture, or that of the section cell under the drop point.
void addBackgroundPattern(CanvasContext& canvas, const DropSpot& at)
{
    // A default QRect is how the lookup says that no section cell lies under the point, so the
    // picture then goes to the page.
    if (canvas.sections().grabOverLappingSectionCell(at.point) != QRect())
        canvas.galleryGrids().addSectionBackgroundImage();
    else
        canvas.mutableGraphics().newBackground();
}

// The video background fills the section cell under the drop point; elsewhere it keeps its own size.
void addBackgroundVideo(CanvasContext& canvas, const DropSpot& at)
{
    const HtmlSnippets::Snippet& video = HtmlSnippets::backgroundVideo();
    QRectF frame(DropDispatch::wholePoint(at.point), video.size);
    // The lookup gets the point with its fractions, while the frame above starts at whole points.
    // When a cell is found, its position and size replace both the drop position and the video's
    // own size.
    const QRect cell = canvas.sections().grabOverLappingSectionCell(at.point);
    if (cell != QRect())
        frame = cell;
    canvas.webComponentFactory().addSnippet_drag(video.html, frame);
}

// Lists the rows in the order libraryDropCodes reports them. Codes are matched whole, so
// velk_section1 and velk_section12 can stand in either order, but the first match wins: a second
// row with the same code would never run and would still be listed.
QList<Row> buildRows()
{
    Table t;
    // The spans of each section row add up to 12. A single number in the code is the count of
    // equal cells, as in velk_section3 with 4 + 4 + 4; two numbers are the spans themselves, as in
    // velk_section4_8.
    t.section("velk_section1", spansOf({12}));
    t.section("velk_section2", spansOf({6, 6}));
    t.section("velk_section3", spansOf({4, 4, 4}));
    t.section("velk_section4", spansOf({3, 3, 3, 3}));
    t.section("velk_section6", spansOf({2, 2, 2, 2, 2, 2}));
    t.section("velk_section12", spansOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    t.section("velk_section4_8", spansOf({4, 8}));
    t.section("velk_section8_4", spansOf({8, 4}));
    t.section("velk_section10_2", spansOf({10, 2}));
    t.section("velk_section2_10", spansOf({2, 10}));
    // Written out because addSectionTemplate takes a number besides the point, which factory has
    // no place for.
    t.add("velk_webstore_section", [](CanvasContext& canvas, const DropSpot& at) {
        canvas.objectFactory().addSectionTemplate(4, at.point);
    });
    t.factory("velk_dropdownmenu", &WebComponentFactory::addDropdownmenu);
    t.factory("velk_navbar_centered", &WebComponentFactory::addNavbar_centered);
    t.factory("velk_navbar", &WebComponentFactory::addNavbar);
    t.factory("velk_navbar_fixed", &WebComponentFactory::addNavbar_Fixed);
    t.factory("velk_navbar_fixed_centered", &WebComponentFactory::addNavbar_Fixed_Centered);
    t.factory("velk_collapsible_text_panel", &WebComponentFactory::addCollapsibleTextPanel);
    t.factory("velk_collapsible_image_panel", &WebComponentFactory::addCollapsibleImagePanel);
    t.factory("velk_text_carousel", &WebComponentFactory::addTextCarousel);
    t.factory("velk_photo_hover_caption", &WebComponentFactory::addPhoto_Hover_Caption);

    t.factory("velk_link", &PersonalizationTags::addVelkLink_drag);
    t.factory("velk_photo", &CanvasImages::addNewImage_drag);
    t.factory("velk_pdf", &CanvasImages::addNewPDF_drag);
    t.add("velk_backgroundpattern", addBackgroundPattern);
    t.add("velk_backgroundpattern_video", addBackgroundVideo);
    t.factory("velk_textfield", &FormFieldFactory::addTextField_drag);
    t.factory("velk_paragraph", &FormFieldFactory::addParagraph_drag);
    t.factory("velk_multiplechoice", &FormFieldFactory::addMultipleChoice_drag);
    t.factory("velk_checkboxes", &FormFieldFactory::addCheckboxes_drag);
    t.factory("velk_submitbutton", &FormFieldFactory::addSubmitButton_drag);
    t.factory("velk_botchecker", &FormFieldFactory::addBotCheckerTextField_drag);
    t.factory("velk_emailtextfield", &FormFieldFactory::addEmailTextField_drag);

    t.textBox("velk_textbox", [](const DropSpot& at) { return plainTextBox(at, kGrey); });
    for (const char* word : {"red", "yellow", "blue", "green", "black"}) {
        // The colour is looked up now and held by the closure, so each of the five rows keeps its
        // own string after the loop has moved on.
        t.textBox(QStringLiteral("velk_textbox_") + QLatin1String(word),
                  [colour = colourOf(word)](const DropSpot& at) { return plainTextBox(at, colour); });
    }
    t.textBox("velk_bulletedlist", [](const DropSpot& at) {
        return list(at, QStringLiteral("\u2022 Item number 1\n\u2022 Item number 2\n\u2022 Item number 3"));
    });
    t.textBox("velk_numberedlist", [](const DropSpot& at) {
        return list(at, QStringLiteral("1. First item\n2. Second item\n3. Third item"));
    });
    // The HTML lists go on with the next dropped name and push lower objects in the section down,
    // while the plain-text lists above end the drop and are not fitted.
    t.textBox(
        "velk_bulletedlist_html", [](const DropSpot& at) { return htmlList(at, QStringLiteral("ul")); },
        Fitting::SectionWithRoom, DropFlow::GoesOn);
    t.textBox(
        "velk_numberedlist_html", [](const DropSpot& at) { return htmlList(at, QStringLiteral("ol")); },
        Fitting::SectionWithRoom, DropFlow::GoesOn);
    t.textBox("velk_textbox_title",
              [](const DropSpot& at) { return box(at, kTitleText, 1000, 200, "Helvetica Neue", 80); });
    t.textBox("velk_textbox_subtitle",
              [](const DropSpot& at) { return box(at, kSubtitleText, 800, 150, "Helvetica Neue", 50); });
    t.textBox("velk_textbox_section_title",
              [](const DropSpot& at) { return divider(at, kTitleText, 80, 60); });
    t.textBox("velk_textbox_section_subtitle",
              [](const DropSpot& at) { return divider(at, kSubtitleText, 50, 30); });
    t.textBox("velk_textbox_body", body);
    t.textBox("velk_textbox_footnote", [](const DropSpot& at) {
        return box(at, QStringLiteral("Placeholder text for footnote.\n\nDouble click me to edit."), 400, 75,
                   "Helvetica Neue", 10);
    });
    // The tazmir boxes below take their width from the section cell on a responsive page but leave
    // the other objects where they are; the rich one alone also makes room and lets the drop go
    // on.
    t.textBox(
        "velk_textbox_title_tazmir",
        [](const DropSpot& at) {
            return box(at, QStringLiteral("Placeholder text for title. Double click me to edit."), 1000, 200,
                       "Actor", 80);
        },
        Fitting::Section);
    t.textBox(
        "velk_textbox_subtitle_tazmir",
        [](const DropSpot& at) {
            return box(at, QStringLiteral("Placeholder text for subtitle. Double click me to edit."), 800,
                       150, "Actor", 50);
        },
        Fitting::Section);
    t.textBox(
        "velk_textbox_body_tazmir",
        [](const DropSpot& at) {
            return box(at, QStringLiteral("Double click me to edit."), 350, 50, "Actor", 15);
        },
        Fitting::Section);
    t.textBox("velk_textbox_body_tazmir_rich", richSample, Fitting::SectionWithRoom, DropFlow::GoesOn);
    t.textBox(
        "velk_textbox_footnote_tazmir",
        [](const DropSpot& at) {
            return box(at, QStringLiteral("Placeholder text for footnote. Double click me to edit."), 400, 75,
                       "Actor", 10);
        },
        Fitting::Section);
    t.textBox("velk_textbox_label", label);
    // Width, height and the last value pass through at.zs, unlike the fixed numbers of the title
    // boxes. The opacity is set afterwards because box has no argument for it.
    t.textBox("velk_markup_watermark", [](const DropSpot& at) {
        TextBoxArguments a =
            box(at, QStringLiteral("Watermark"), at.zs(325), at.zs(70), "Helvetica Neue", at.zs(40));
        a.opacity = 0.4f;
        return a;
    });

    t.bubble("velk_zoom_bubble", 0, QStringLiteral("rectangle"), 1);
    t.bubble("velk_zoom_bubble_circle", 1000, QStringLiteral("circle"), 1);
    t.bubble("velk_zoom_bubble_star", 1000, QStringLiteral("star"), 1);
    // The same outlines as the zoom bubbles, told apart by the flag of 0 in place of 1.
    t.shapes("velk_shape_", 0);
    // Skips the first outline, "star", whose zoom bubble has its own row above. Without mid(1)
    // velk_zoom_bubble_star would be listed twice. Reordering kShapeOutlines so that another
    // outline comes first would drop that one's bubble and repeat the star's.
    for (const QString& outline : kShapeOutlines.mid(1))
        t.bubble(QStringLiteral("velk_zoom_bubble_") + outline, 1000, outline, 1);

    // Red stands outside the loop below because its square is 200 wide, where the other colours
    // get 100.
    t.dashedSquare("red", 200);
    t.dashedCircle("red");
    for (const char* word : {"red", "blue", "yellow", "green", "black"})
        t.pointerCircle(word);
    for (const char* word : {"yellow", "blue", "green", "black"}) {
        t.dashedSquare(word, 100);
        t.dashedCircle(word);
    }

    for (int digit = 1; digit <= 9; ++digit) {
        // The digit is captured by value, so velk_numbertag_3 still makes tag 3 after the loop has
        // ended.
        t.textBox(QStringLiteral("velk_numbertag_%1").arg(digit),
                  [digit](const DropSpot& at) { return numberTag(at, digit); });
    }
    // The functions themselves are passed, not their results, so each drop calls them afresh and
    // the stamp is made then, not when the table is built.
    t.textBox("velk_markup_datestamp", dateStamp, Fitting::None, DropFlow::GoesOn);
    t.textBox("velk_markup_timestamp", timeStamp, Fitting::None, DropFlow::GoesOn);
    const struct {
        const char* code;
        const char* text;
        const char* fill;
    } buttons[] = {{"velk_responsive_button", "Click Here", "33A1C9"},
                   {"velk_markup_approved", "Like It", "00CD00"},
                   {"velk_markup_error", "Special", "B0171F"},
                   {"velk_markup_info", "Next", "00B2EE"},
                   {"velk_markup_warning", "Important", "FFC125"}};
    // Text and fill are copied into strings owned by the closure. Capturing b by reference would
    // leave it pointing into the local array, which is gone once buildRows returns.
    for (const auto& b : buttons) {
        t.textBox(
            b.code,
            [text = QString::fromLatin1(b.text), fill = QString::fromLatin1(b.fill)](const DropSpot& at) {
                return button(at, text, fill);
            },
            Fitting::SectionWithRoom);
    }
    t.textBox("velk_markup_blackout",
              [](const DropSpot& at) { return cover(at, 200, 70, "000000", "FFFFFF", 1.0f, false); });
    t.textBox("velk_markup_blackout_circle",
              [](const DropSpot& at) { return cover(at, 100, 100, "000000", "FFFFFF", 1.0f, true); });
    t.textBox("velk_markup_dim",
              [](const DropSpot& at) { return cover(at, 200, 100, "000000", "FFFFFF", 0.5f, false); });
    t.textBox("velk_markup_dim_circle",
              [](const DropSpot& at) { return cover(at, 200, 200, "000000", "FFFFFF", 0.5f, true); });
    // The whiten rows match the dim rows in size and opacity, with the two colours swapped.
    t.textBox("velk_markup_whiten",
              [](const DropSpot& at) { return cover(at, 200, 100, "FFFFFF", "000000", 0.5f, false); });
    t.textBox("velk_markup_whiten_circle",
              [](const DropSpot& at) { return cover(at, 200, 200, "FFFFFF", "000000", 0.5f, true); });
    t.textBox("velk_square", [](const DropSpot& at) { return shape(at, 100, 100, 0); });
    t.textBox("velk_square_rounded", [](const DropSpot& at) { return shape(at, 100, 100, 10); });
    t.textBox("velk_rectangle", [](const DropSpot& at) { return shape(at, 100, 80, 0); });
    t.textBox("velk_rectangle_rounded", [](const DropSpot& at) { return shape(at, 100, 80, 10); });
    // The last value is 0 for the plain shapes and 10 for the rounded ones; here it is at.zs(100),
    // so it is worked out at each drop.
    t.textBox("velk_circle", [](const DropSpot& at) { return shape(at, 100, 100, at.zs(100)); });

    // The section rule spans every page width at the drop's height, unscaled.
    t.snippet("velk_htmlsnippet", &HtmlSnippets::freeSnippet, DropFlow::Ends);
    // Does not go through line, which would start at the drop point and pass length and width
    // through at.zs. Only the height of the drop counts: dropping at (420, 250) draws from (0,
    // 250) to (3000, 250), 2 wide.
    t.add("velk_line_solid_section", [](CanvasContext& canvas, const DropSpot& at) {
        canvas.canvasLines().addTrueLine(QPointF(0, at.point.y()), QPointF(3000, at.point.y()), kGrey,
                                         QStringLiteral("solid"), 2, QStringLiteral("0"), QStringLiteral("0"),
                                         -99);
    });
    // The last two arguments are the arrows at the start and the end of the line, "1" for an arrow
    // and "0" for none. The two red rows use 9E0018, not the red that colourOf gives.
    t.line("velk_line_solid", "555555", "solid", "0", "0");
    t.line("velk_line_dotted", "555555", "dotted", "0", "0");
    t.line("velk_line_dashed", "555555", "dashed", "0", "0");
    t.line("velk_line_solid_start_arrow", "555555", "solid", "1", "0");
    t.line("velk_line_solid_red_start_arrow", "9E0018", "solid", "1", "0");
    t.line("velk_line_dashed_start_arrow", "555555", "dashed", "1", "0");
    t.line("velk_line_dashed_red_start_arrow", "9E0018", "dashed", "1", "0");
    t.line("velk_line_solid_end_arrow", "555555", "solid", "0", "1");
    t.line("velk_line_solid_both_arrows", "555555", "solid", "1", "1");

    t.factory("velk_table", &CanvasTables::addTable_drag);
    // In the 1xN codes N is the number of equal columns. Five columns can't split 12 evenly in
    // whole numbers, so velk_table1x5 takes five spans of 2, and each column gets 2/10, a fifth of
    // the width.
    t.responsiveTable("velk_table1x2", spansOf({6, 6}));
    t.responsiveTable("velk_table1x3", spansOf({4, 4, 4}));
    t.responsiveTable("velk_table1x4", spansOf({3, 3, 3, 3}));
    t.responsiveTable("velk_table1x5", spansOf({2, 2, 2, 2, 2}));
    t.responsiveTable("velk_table1x6", spansOf({2, 2, 2, 2, 2, 2}));
    // Some spans add up to 10; the table shares its width by their sum, so they still fill it.
    t.responsiveTable("velk_table1_2", spansOf({4, 8}));
    // The digits in these codes are the ratio of the two columns: 3 and 9 are 1 to 3, and 4 and 6
    // for velk_table2_3 are 2 to 3, or 40% and 60% of the width. In the 1_5 and 5_1 rows, 2 and 10
    // are likewise 1 to 5.
    t.responsiveTable("velk_table1_3", spansOf({3, 9}));
    t.responsiveTable("velk_table1_5", spansOf({2, 10}));
    t.responsiveTable("velk_table5_1", spansOf({10, 2}));
    t.responsiveTable("velk_table2_3", spansOf({4, 6}));
    t.responsiveTable("velk_table3_2", spansOf({6, 4}));
    t.responsiveTable("velk_table3_1", spansOf({9, 3}));
    t.responsiveTable("velk_table2_1", spansOf({8, 4}));
    t.factory("velk_table_of_contents", &CanvasTables::addTableOfContents);
    t.factory("velk_table_multiColumnWidth", &CanvasTables::addTable_multiColumnWidth_drag);
    t.factory("velk_tear_off_tab_1", &CanvasTables::addTable_Strip);
    t.factory("velk_tear_off_tab_2", &CanvasTables::addTable_Strip2);
    t.factory("velk_slideshow", &WebComponentFactory::addSlideshow_drag);
    t.factory("velk_gallery", &GalleryGrids::addImageGallery_drag);
    t.factory("velk_enlargeable_photo", &GalleryGrids::addEnlargeablePhoto_drag);

    // The bracketed tag goes into the box as literal text; nothing here replaces it with a number.
    // The same holds for the name tags below, whose sizes, unlike this one's, pass through at.zs.
    t.textBox("velk_pagenumber", [](const DropSpot& at) {
        return box(at, QStringLiteral("Page [PAGE_NUMBER]"), 250, 30, "Helvetica Neue", 25);
    });
    for (const auto& [code, tag] : {std::pair{"velk_personaltag_firstname", "[FIRST_NAME]"},
                                    std::pair{"velk_personaltag_lastname", "[LAST_NAME]"}}) {
        t.textBox(code, [tag = QString::fromLatin1(tag)](const DropSpot& at) {
            return box(at, tag, at.zs(300), at.zs(50), "Helvetica Neue", at.zs(40));
        });
    }
    t.factory("velk_individual", &PersonalizationTags::addIndividual_drag);
    // The relation codes. The more specific relations of the library share the sibling's code: their card
    // is headed by the relation of the item dropped, the code's own only when the drop names no item.
    for (const auto& [code, title] :
         {std::pair{"velk_mother", "Mother"}, std::pair{"velk_father", "Father"},
          std::pair{"velk_brother", "Brother"}, std::pair{"velk_sister", "Sister"},
          std::pair{"velk_sibling", "Sibling"}}) {
        // The title is chosen at drop time: velk_sibling dropped from an item titled "Cousin" is
        // headed "Cousin", and without an item title "Sibling". addRelative reads the selection
        // before adding anything. With objects selected it also draws a dashed branch from their
        // centre to the new card; with none, just the card and its title are added.
        t.add(code, [title = QString::fromLatin1(title)](CanvasContext& canvas, const DropSpot& at) {
            LibraryRelatives::addRelative(canvas, at, at.itemTitle.isEmpty() ? title : at.itemTitle);
        });
    }
    t.factory("velk_personaltag_fulladdress", &PersonalizationTags::addFullAddress_drag);
    // Unlike velk_htmlsnippet, the video and the buy button let the drop go on with the next name.
    t.snippet("velk_video", &HtmlSnippets::video, DropFlow::GoesOn);
    t.snippet("velk_buynowbutton", &HtmlSnippets::buyButton, DropFlow::GoesOn);
    return t.rows;
}

// Hands out the one shared table. The function-local static is built on the first call, not during
// static initialisation, so buildRows normally runs after the constants it uses, such as
// kShapeOutlines, have been constructed. The list is const and lives until the program ends, so
// iterators and references into it stay valid.
const QList<Row>& rows()
{
    static const QList<Row> table = buildRows();
    return table;
}

} // namespace

// Read from the same table that runLibraryDropCode searches, so the codes listed and the codes
// that work can't drift apart.
QStringList libraryDropCodes()
{
    QStringList codes;
    for (const Row& row : rows())
        codes.append(row.code);
    return codes;
}

// An answer other than nullopt means that the code has a row and its action was called, not that
// an object came of it, as actions report no result.
std::optional<DropFlow> runLibraryDropCode(CanvasContext& canvas, const QString& code, const QPointF& point,
                                           const QString& itemTitle)
{
    // Compares whole names, case included, one row after another; a name with extra characters or
    // other capitals is no match.
    const auto row = std::find_if(rows().cbegin(), rows().cend(),
                                  [&](const Row& candidate) { return candidate.code == code; });
    // Returns before the placement scope is opened, so a name that is no code, such as a file
    // path, leaves the canvas untouched and the caller can try it as something else.
    if (row == rows().cend())
        return std::nullopt;
    // Must be a named variable: it has to last until the function returns to cover the action,
    // while an unnamed temporary would be destroyed at the end of its own statement.
    const NewObjectPlacement::Scope placing(canvas.newObjectPlacement());
    // Scale and size are read now, so the action works with the zoom and page as they are at this
    // drop.
    row->action(canvas, DropSpot{point, canvas.canvasScale(), canvas.canvasSize(), itemTitle});
    return row->flow;
}
