/*
 * Compares what a dropped library code puts on a page with what a direct call on the canvas puts
 * on another. The function cases() pairs the codes with such calls, and the main test runs both on
 * fresh pages at the same zoom and compares the graphics' property dictionaries. The remaining
 * tests pin positions, groups, undo steps and clock text with literal numbers, which a comparison
 * of two pages cannot do. The product profile is shared state: a test launches as a product, then
 * adjusts the canvas size, and only then makes a page.
 */
#include "window/WindowTestSupport.h"

#include "canvas/drop/LibraryDropCodes.h"
#include "canvas/factories/HtmlSnippets.h"
#include "canvas/factories/TextBoxArguments.h"
#include "inspector/library/ObjectCatalogue.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTTable.h"
#include "model/records/TransformView.h"
#include "platform/Bundle.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "profile/print/PrintSheetCatalogue.h"
#include "window/pages/VelkNSButton.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QRegularExpression>

#include <functional>

// Every code of the object library dropped on a fresh page of a product that offers it: the page holds
// what the factory the code names makes from the code's own values.

namespace {

// The codes in the order a dropped name is compared with them.
// clang-format off
const QStringList kLibraryCodes = {
    "velk_section1", "velk_section2", "velk_section3", "velk_section4", "velk_section6", "velk_section12",
    "velk_section4_8", "velk_section8_4", "velk_section10_2", "velk_section2_10", "velk_webstore_section",
    "velk_dropdownmenu", "velk_navbar_centered", "velk_navbar", "velk_navbar_fixed",
    "velk_navbar_fixed_centered", "velk_collapsible_text_panel", "velk_collapsible_image_panel",
    "velk_text_carousel", "velk_photo_hover_caption", "velk_link", "velk_photo", "velk_pdf",
    "velk_backgroundpattern", "velk_backgroundpattern_video", "velk_textfield", "velk_paragraph", "velk_multiplechoice", "velk_checkboxes",
    "velk_submitbutton", "velk_botchecker", "velk_emailtextfield", "velk_textbox", "velk_textbox_red",
    "velk_textbox_yellow", "velk_textbox_blue", "velk_textbox_green", "velk_textbox_black",
    "velk_bulletedlist", "velk_numberedlist", "velk_bulletedlist_html", "velk_numberedlist_html",
    "velk_textbox_title", "velk_textbox_subtitle", "velk_textbox_section_title",
    "velk_textbox_section_subtitle", "velk_textbox_body", "velk_textbox_footnote",
    "velk_textbox_title_tazmir", "velk_textbox_subtitle_tazmir", "velk_textbox_body_tazmir",
    "velk_textbox_body_tazmir_rich", "velk_textbox_footnote_tazmir", "velk_textbox_label",
    "velk_markup_watermark", "velk_zoom_bubble", "velk_zoom_bubble_circle", "velk_zoom_bubble_star",
    "velk_shape_star", "velk_shape_star2", "velk_shape_star4", "velk_shape_star4b", "velk_shape_star10",
    "velk_shape_star25", "velk_shape_octagon", "velk_shape_triangle", "velk_shape_triangle2",
    "velk_shape_pyramid", "velk_shape_polygon5", "velk_shape_polygon6", "velk_shape_polygon7",
    "velk_shape_polygon10", "velk_shape_polygon12", "velk_zoom_bubble_star2", "velk_zoom_bubble_star4",
    "velk_zoom_bubble_star4b", "velk_zoom_bubble_star10", "velk_zoom_bubble_star25",
    "velk_zoom_bubble_octagon", "velk_zoom_bubble_triangle", "velk_zoom_bubble_triangle2",
    "velk_zoom_bubble_pyramid", "velk_zoom_bubble_polygon5", "velk_zoom_bubble_polygon6",
    "velk_zoom_bubble_polygon7", "velk_zoom_bubble_polygon10", "velk_zoom_bubble_polygon12",
    "velk_square_markup_red_dashed", "velk_circle_markup_red_dashed", "velk_circle_markup_red_bubble",
    "velk_circle_markup_blue_bubble", "velk_circle_markup_yellow_bubble", "velk_circle_markup_green_bubble",
    "velk_circle_markup_black_bubble", "velk_square_markup_yellow_dashed", "velk_circle_markup_yellow_dashed",
    "velk_square_markup_blue_dashed", "velk_circle_markup_blue_dashed", "velk_square_markup_green_dashed",
    "velk_circle_markup_green_dashed", "velk_square_markup_black_dashed", "velk_circle_markup_black_dashed",
    "velk_numbertag_1", "velk_numbertag_2", "velk_numbertag_3", "velk_numbertag_4", "velk_numbertag_5",
    "velk_numbertag_6", "velk_numbertag_7", "velk_numbertag_8", "velk_numbertag_9", "velk_markup_datestamp",
    "velk_markup_timestamp", "velk_responsive_button", "velk_markup_approved", "velk_markup_error",
    "velk_markup_info", "velk_markup_warning", "velk_markup_blackout", "velk_markup_blackout_circle",
    "velk_markup_dim", "velk_markup_dim_circle", "velk_markup_whiten", "velk_markup_whiten_circle",
    "velk_square", "velk_square_rounded", "velk_rectangle", "velk_rectangle_rounded", "velk_circle",
    "velk_htmlsnippet", "velk_line_solid_section", "velk_line_solid", "velk_line_dotted", "velk_line_dashed",
    "velk_line_solid_start_arrow", "velk_line_solid_red_start_arrow", "velk_line_dashed_start_arrow",
    "velk_line_dashed_red_start_arrow", "velk_line_solid_end_arrow", "velk_line_solid_both_arrows",
    "velk_table", "velk_table1x2", "velk_table1x3", "velk_table1x4", "velk_table1x5", "velk_table1x6", "velk_table1_2",
    "velk_table1_3", "velk_table1_5", "velk_table5_1", "velk_table2_3", "velk_table3_2", "velk_table3_1",
    "velk_table2_1", "velk_table_of_contents", "velk_table_multiColumnWidth", "velk_tear_off_tab_1",
    "velk_tear_off_tab_2", "velk_slideshow", "velk_gallery", "velk_enlargeable_photo", "velk_pagenumber",
    "velk_personaltag_firstname", "velk_personaltag_lastname", "velk_individual", "velk_mother",
    "velk_father", "velk_brother", "velk_sister", "velk_sibling", "velk_personaltag_fulladdress", "velk_video", "velk_buynowbutton"};
// clang-format on

constexpr double kZoom = 2;
// Whole coordinates, so that codes which cut the drop point to whole points and codes which keep
// it give the same place here. Drops at fractional points have a test of their own.
const QPointF kDrop(400, 300);

// The size on the page of an object meant to look n wide at kZoom. The division is done in double
// and then cut: zs(100) is 50, zs(325) is 162 and zs(25) is 12. It matches the dropped objects
// only on pages opened at kZoom.
int zs(int n)
{
    return int(n / kZoom);
}

// The size is used as given. Rows whose object shrinks with the zoom pass zs() values; rows with
// plain numbers expect the same size at any zoom.
QRectF at(double width, double height)
{
    return QRectF(kDrop, QSizeF(width, height));
}

// The size is whole points, so a scaled font loses its fraction before it gets here: zs(25) asks
// for 12 points, not 12.5.
QFont font(const char* family, int size)
{
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(size);
    return f;
}

// The canvas takes column spans as strings, one for each column: {4, 8} becomes "4" and "8". The
// length of the list is also the column count that section() and table() pass on.
QStringList spans(std::initializer_list<int> list)
{
    QStringList all;
    for (int span : list)
        all.append(QString::number(span));
    return all;
}

// Reads the clock and the default locale when called. Rows have to call it inside a textBoxNow()
// function; called while the table is being built, it would give the time of building instead of
// the time of the drop.
QString now(const char* format)
{
    return QLocale().toString(QDateTime::currentDateTime(), QString::fromLatin1(format));
}

using Call = std::function<void(SKTGraphicView&)>;

// A code, the factory call it stands for, the kinds of object the page then holds, and whether a drop
// goes on to its next name.
struct Case {
    // Also the trace label of a failing case, and the key by which productOffering() finds a
    // product to launch as.
    QString code;
    // Runs on a second page, after the drop, under the same product profile.
    Call expected;
    // Must be written the way kindsOn() reports a page: class names sorted, each once, with one
    // space between, as in "SKTImage SKTText" for a card of one picture and several texts.
    QString kinds = QStringLiteral("SKTText");
    // A row that sets this has to spell out the kinds too, even the default one, because the
    // fields are filled by position.
    DropFlow flow = DropFlow::Ends;
};

// The arguments are copied into the call, since it runs long after the temporary it was built from
// is gone. Everything in them is therefore fixed when the table is built; values that depend on
// the clock or the product need textBoxNow().
Call textBox(const TextBoxArguments& arguments)
{
    return [arguments](SKTGraphicView& view) { view.addTextBox(arguments); };
}
// A text box whose values are read at the moment of the drop.
Call textBoxNow(std::function<TextBoxArguments()> make)
{
    return [make](SKTGraphicView& view) { view.addTextBox(make()); };
}
// Serves the canvas methods that need nothing but the drop point. The member pointer is kept in
// the call and applied to whichever canvas the test passes in.
Call factory(void (SKTGraphicView::*make)(const QPointF&))
{
    return [make](SKTGraphicView& view) { (view.*make)(kDrop); };
}
// The snippet function is asked when the call runs, once for the text and once for the size. The
// frame has the snippet's own size, unscaled, with its corner at the drop point.
Call snippet(const HtmlSnippets::Snippet& (*made)())
{
    return [made](SKTGraphicView& view) { view.addSnippet_drag(made().html, QRectF(kDrop, made().size)); };
}
// A new individual's card at the drop point headed by the relation's title, in the card's group.
Call relative(const char* title)
{
    // The card has to be added first: the title takes its group number from the front graphic,
    // which at that moment is part of the new card. The title is 30 high and starts 30 above the
    // drop, so for a drop at y 300 it covers 270 to 300 and ends where the card begins.
    return [title](SKTGraphicView& view) {
        view.addIndividual_drag(kDrop);
        view.addTextBox({.text = title,
                         .frame = QRectF(kDrop.x(), kDrop.y() - 30, 300, 30),
                         .groupNumber = view.graphics().front()->groupNumber(),
                         .font = font("Helvetica Neue", 20)});
    };
}
// The canvas wants the column count beside the spans. It is taken from the list, so the two cannot
// disagree: {3, 3, 3, 3} passes 4.
Call section(const QStringList& columns)
{
    return [columns](SKTGraphicView& view) { view.addSection(columns, int(columns.size()), kDrop); };
}
// Same arguments as section(), but through the factory for responsive tables. Both leave an
// SKTTable, so the kinds alone would not tell them apart; the comparison of properties has to.
Call table(const QStringList& columns)
{
    return [columns](SKTGraphicView& view) { view.addTable_Responsive(columns, int(columns.size()), kDrop); };
}
// One factory makes both families of outline: the velk_zoom_bubble codes pass a zoom flag of 1 and
// the velk_shape codes pass 0. The values are captured by copy because the loops that supply them
// end before the call runs.
Call bubble(int cornerRadius, const QString& shape, int zoomFlag)
{
    return
        [=](SKTGraphicView& view) { view.addZoomBubbleTextbox_drag(kDrop, cornerRadius, shape, zoomFlag); };
}
// The start defaults to the drop point; the section rule is the row that passes its own. The
// arrows are given as "0" or "1" strings. The colour, style and arrow pointers are captured as
// pointers, so callers must pass string literals, which outlive the local tables they are listed
// in. The last argument is in the place of the group number, where the pointer circles below pass
// a real one.
Call line(const QPointF& end, const char* colour, const char* style, int width, const char* beginArrow,
          const char* endArrow, const QPointF& begin = kDrop)
{
    return [=](SKTGraphicView& view) {
        view.addTrueLine(begin, end, QString::fromLatin1(colour), QString::fromLatin1(style), width,
                         QString::fromLatin1(beginArrow), QString::fromLatin1(endArrow), -99);
    };
}

// An outline to draw round something: no fill is set, and the text is a single space. The corner
// radius is taken as given, so callers scale it themselves; a radius equal to the side, as with
// zs(100) on a box zs(100) wide, is used for the circles.
TextBoxArguments markup(double width, double height, const char* colour, int cornerRadius)
{
    return {.text = " ",
            .frame = at(width, height),
            .font = font("Helvetica Neue", zs(20)),
            .cornerRadius = cornerRadius,
            .borderStyle = "dashed",
            .borderWidth = 1,
            .borderColor = colour};
}

// The parameter named text is the text colour; the content is always one space. No border is set.
// Radius and size are independent: the blackout circle is 50 by 50 with radius 50, while the dim
// and whiten circles are 100 by 100 with the same radius, which is exactly half their side.
TextBoxArguments cover(double width, double height, const char* fill, const char* text, float opacity,
                       int cornerRadius)
{
    return {.text = " ",
            .frame = at(width, height),
            .fillColor = fill,
            .textColor = text,
            .font = font("Helvetica Neue", zs(40)),
            .cornerRadius = cornerRadius,
            .opacity = opacity};
}

// Unlike markup(), this sets no border width and so relies on the default of TextBoxArguments. A
// changed default shows up in these rows only if the drop does not use it too.
TextBoxArguments shape(double width, double height, int cornerRadius)
{
    return {.text = " ",
            .frame = at(width, height),
            .font = font("Helvetica Neue", zs(20)),
            .cornerRadius = cornerRadius,
            .borderStyle = "solid",
            .borderColor = "555555"};
}

// Size, font and radius are plain numbers, so a button is 240 by 50 at any zoom. It is marked both
// as an HTML snippet and as a button; rows that use it differ in caption and fill only.
TextBoxArguments button(const char* text, const char* fill)
{
    return {.text = text,
            .frame = at(240, 50),
            .fillColor = fill,
            .textColor = "FFFFFF",
            .font = font("Helvetica Neue", 25),
            .cornerRadius = 10,
            .alignment = "center",
            .textType = "HTMLSnippet",
            .button = true};
}

// The rows must stand in the order of kLibraryCodes, because a test compares the two lists entry
// by entry. That is why the list is put together from alternating blocks and loops instead of
// being grouped by kind. The list is built anew on each call, and nothing touches a canvas until a
// row's call is run.
QList<Case> cases()
{
    QList<Case> all = {
        {"velk_section1", section(spans({12})), "SKTTable"},
        {"velk_section2", section(spans({6, 6})), "SKTTable"},
        {"velk_section3", section(spans({4, 4, 4})), "SKTTable"},
        {"velk_section4", section(spans({3, 3, 3, 3})), "SKTTable"},
        {"velk_section6", section(spans({2, 2, 2, 2, 2, 2})), "SKTTable"},
        {"velk_section12", section(spans({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})), "SKTTable"},
        {"velk_section4_8", section(spans({4, 8})), "SKTTable"},
        {"velk_section8_4", section(spans({8, 4})), "SKTTable"},
        {"velk_section10_2", section(spans({10, 2})), "SKTTable"},
        {"velk_section2_10", section(spans({2, 10})), "SKTTable"},
        {"velk_webstore_section", [](SKTGraphicView& view) { view.addSectionTemplate(4, kDrop); },
         "SKTTable"},
        {"velk_dropdownmenu", factory(&SKTGraphicView::addDropdownmenu), "SKTTable"},
        {"velk_navbar_centered", factory(&SKTGraphicView::addNavbar_centered), "SKTTable"},
        {"velk_navbar", factory(&SKTGraphicView::addNavbar), "SKTTable"},
        {"velk_navbar_fixed", factory(&SKTGraphicView::addNavbar_Fixed), "SKTTable"},
        {"velk_navbar_fixed_centered", factory(&SKTGraphicView::addNavbar_Fixed_Centered), "SKTTable"},
        {"velk_collapsible_text_panel", factory(&SKTGraphicView::addCollapsibleTextPanel), "SKTTable"},
        {"velk_collapsible_image_panel", factory(&SKTGraphicView::addCollapsibleImagePanel), "SKTTable"},
        {"velk_text_carousel", factory(&SKTGraphicView::addTextCarousel), "SKTTable"},
        {"velk_photo_hover_caption", factory(&SKTGraphicView::addPhoto_Hover_Caption), "SKTTable"},
        {"velk_link", factory(&SKTGraphicView::addVelkLink_drag), "SKTImage SKTText"},
        {"velk_photo", factory(&SKTGraphicView::addNewImage_drag), "SKTImage"},
        {"velk_pdf", factory(&SKTGraphicView::addNewPDF_drag), "SKTImage"},
        {"velk_backgroundpattern", [](SKTGraphicView& view) { view.mutableGraphics().newBackground(); },
         "background picture"},
        {"velk_backgroundpattern_video",
         [](SKTGraphicView& view) {
             // Does the work of snippet() by hand. The row keeps the default flow, so this snippet
             // ends the drop, whereas velk_video and velk_buynowbutton let it go on.
             view.addSnippet_drag(HtmlSnippets::backgroundVideo().html,
                                  QRectF(kDrop, HtmlSnippets::backgroundVideo().size));
         }},
        {"velk_textfield", factory(&SKTGraphicView::addTextField_drag)},
        {"velk_paragraph", factory(&SKTGraphicView::addParagraph_drag)},
        {"velk_multiplechoice", factory(&SKTGraphicView::addMultipleChoice_drag)},
        {"velk_checkboxes", factory(&SKTGraphicView::addCheckboxes_drag)},
        {"velk_submitbutton", factory(&SKTGraphicView::addSubmitButton_drag)},
        {"velk_botchecker", factory(&SKTGraphicView::addBotCheckerTextField_drag)},
        {"velk_emailtextfield", factory(&SKTGraphicView::addEmailTextField_drag)},
    };
    // These six differ in text colour alone. Their size of 300 by 150 is not scaled by the zoom,
    // unlike the plain lists that follow.
    const struct {
        const char* code;
        const char* colour;
    } plain[] = {{"velk_textbox", "555555"},        {"velk_textbox_red", "EE0000"},
                 {"velk_textbox_yellow", "FFC125"}, {"velk_textbox_blue", "00B2EE"},
                 {"velk_textbox_green", "00CD00"},  {"velk_textbox_black", "000000"}};
    for (const auto& p : plain) {
        all.append({p.code, textBox({.text = "New text box",
                                     .frame = at(300, 150),
                                     .textColor = p.colour,
                                     .font = font("Helvetica Neue", 20)})});
    }
    // The marker stands in the opening and the closing tag, and a single arg() fills both: "ul"
    // gives <ul> at the start and </ul> at the end.
    const QString html = QStringLiteral(
        "<%1>\n<li>First item\n<li>Second item\n<li>Third item\n<li>Fourth item\n<li>More...\n</%1>");
    // Kept apart from its row because the text is used twice there, with and without a date line
    // before it.
    const QString placeholderBody = QStringLiteral("Placeholder paragraph body text\n\nLorem ipsum dolor sit "
                                                   "amet, consectetur adipiscing elit. Phasellus at "
                                                   "tincidunt dolor.\n\nDouble click me to edit.");
    // Scaled and fixed sizes are mixed here, so copy a row with care: the plain bulleted list is
    // zs(300) by zs(150), which is 150 by 75 with 12 point text, while its HTML twin is 350 by 150
    // with 15 point text at any zoom. The HTML rows of this block also let the drop go on, and the
    // plain ones end it.
    all += QList<Case>{
        {"velk_bulletedlist",
         textBox({.text = "\u2022 Item number 1\n\u2022 Item number 2\n\u2022 Item number 3",
                  .frame = at(zs(300), zs(150)),
                  .font = font("Helvetica Neue", zs(25))})},
        {"velk_numberedlist", textBox({.text = "1. First item\n2. Second item\n3. Third item",
                                       .frame = at(zs(300), zs(150)),
                                       .font = font("Helvetica Neue", zs(25))})},
        {"velk_bulletedlist_html",
         textBox({.text = html.arg(QStringLiteral("ul")),
                  .frame = at(350, 150),
                  .font = font("Lato", 15),
                  .textType = "HTMLSnippet"}),
         "SKTText", DropFlow::GoesOn},
        {"velk_numberedlist_html",
         textBox({.text = html.arg(QStringLiteral("ol")),
                  .frame = at(350, 150),
                  .font = font("Lato", 15),
                  .textType = "HTMLSnippet"}),
         "SKTText", DropFlow::GoesOn},
        {"velk_textbox_title", textBox({.text = "Placeholder text for title.  Double click me to edit.",
                                        .frame = at(1000, 200),
                                        .font = font("Helvetica Neue", 80)})},
        {"velk_textbox_subtitle", textBox({.text = "Placeholder text for subtitle.  Double click me to edit.",
                                           .frame = at(800, 150),
                                           .font = font("Helvetica Neue", 50)})},
        // The dividers are as wide as the canvas of the product: each row reads it when it runs.
        {"velk_textbox_section_title", textBoxNow([] {
             // The frame takes only the height of the drop: x is 0 whatever the pointer's x. On
             // the enlarged canvas of the main test it runs from (0, 300) and is 5000 wide. A
             // width read while the table is built would belong to whichever product was set up
             // before.
             return TextBoxArguments{.text = "Placeholder text for title.  Double click me to edit.",
                                     .frame = QRectF(0, kDrop.y(), DataCentre::profile().canvasWidth, 80),
                                     .fillColor = "555555",
                                     .textColor = "FFFFFF",
                                     .font = font("Helvetica Neue", 60)};
         })},
        {"velk_textbox_section_subtitle", textBoxNow([] {
             // The same band as the section title, 50 high instead of 80 and with 30 point text
             // instead of 60.
             return TextBoxArguments{.text = "Placeholder text for subtitle.  Double click me to edit.",
                                     .frame = QRectF(0, kDrop.y(), DataCentre::profile().canvasWidth, 50),
                                     .fillColor = "555555",
                                     .textColor = "FFFFFF",
                                     .font = font("Helvetica Neue", 30)};
         })},
        {"velk_textbox_body", textBoxNow([placeholderBody] {
             // Whether a stamp is put before the text depends on the product, so the profile is
             // read when the row runs, after the case has launched its product. The stamp holds
             // the minute, so this is one of the rows the second attempt of the main test exists
             // for.
             const QString text = DataCentre::profile().dateStampNewText
                                      ? now("MMM dd yyyy,  dddd h:mm AP") + "\n" + placeholderBody
                                      : placeholderBody;
             // The frame and font are the same with and without the stamp; the box does not grow
             // for the extra line.
             return TextBoxArguments{.text = text, .frame = at(500, 350), .font = font("Helvetica Neue", 18)};
         })},
        {"velk_textbox_footnote",
         textBox({.text = "Placeholder text for footnote.\n\nDouble click me to edit.",
                  .frame = at(400, 75),
                  .font = font("Helvetica Neue", 10)})},
        {"velk_textbox_title_tazmir", textBox({.text = "Placeholder text for title. Double click me to edit.",
                                               .frame = at(1000, 200),
                                               .font = font("Actor", 80)})},
        {"velk_textbox_subtitle_tazmir",
         textBox({.text = "Placeholder text for subtitle. Double click me to edit.",
                  .frame = at(800, 150),
                  .font = font("Actor", 50)})},
        {"velk_textbox_body_tazmir",
         textBox({.text = "Double click me to edit.", .frame = at(350, 50), .font = font("Actor", 15)})},
        {"velk_textbox_body_tazmir_rich",
         textBox({.text =
                      "This text box supports simple HTML markups such as <i>italics</i>, <b>bold</b> and "
                      "<u>underline</u>. Links work too, for example "
                      "<a href=\"https://www.example.com\">a link to example.com</a>.",
                  .frame = at(350, 100),
                  .font = font("Lato", 15),
                  .textType = "HTMLSnippet"}),
         "SKTText", DropFlow::GoesOn},
        {"velk_textbox_footnote_tazmir",
         textBox({.text = "Placeholder text for footnote. Double click me to edit.",
                  .frame = at(400, 75),
                  .font = font("Actor", 10)})},
        {"velk_textbox_label", textBoxNow([] {
             // Three quarters of the canvas each way, cut to whole points, with 30 point text for
             // each 500 of canvas width. On a canvas of 5000 by 5000 that is a box of 3750 by 3750
             // with text of 300 points.
             const ProductProfile& profile = DataCentre::profile();
             return TextBoxArguments{
                 .text = "New text box.  Double click me to edit.",
                 .frame = at(int(profile.canvasWidth * 0.75), int(profile.canvasHeight * 0.75)),
                 .font = font("Helvetica Neue", 30 * (profile.canvasWidth / 500))};
         })},
        {"velk_markup_watermark", textBox({.text = "Watermark",
                                           .frame = at(zs(325), zs(70)),
                                           .font = font("Helvetica Neue", zs(40)),
                                           .opacity = 0.4f})},
        {"velk_zoom_bubble", bubble(0, "rectangle", 1)},
        {"velk_zoom_bubble_circle", bubble(1000, "circle", 1)},
        {"velk_zoom_bubble_star", bubble(1000, "star", 1)},
    };
    // The order here is the order of the codes in both loops below, and each name is used twice:
    // as the end of the code and as the outline passed to the canvas. A new outline therefore adds
    // two codes and must be put at the matching place in both runs of kLibraryCodes.
    const QStringList outlines = {"star",     "star2",    "star4",    "star4b",    "star10",
                                  "star25",   "octagon",  "triangle", "triangle2", "pyramid",
                                  "polygon5", "polygon6", "polygon7", "polygon10", "polygon12"};
    // All outlines take the same corner radius of 1000; the shape name makes the difference.
    for (const QString& outline : outlines)
        all.append({"velk_shape_" + outline, bubble(1000, outline, 0)});
    // The first outline is left out because velk_zoom_bubble_star already has its row before the
    // shapes. Adding it again would put one code too many in the list and break the order.
    for (const QString& outline : outlines.mid(1))
        all.append({"velk_zoom_bubble_" + outline, bubble(1000, outline, 1)});

    // Blue comes before yellow here, but after it in the dashed codes further down. The two loops
    // follow the order of the codes, so they cannot share one colour list as it stands.
    const struct {
        const char* word;
        const char* colour;
    } colours[] = {{"red", "EE0000"},
                   {"blue", "00B2EE"},
                   {"yellow", "FFC125"},
                   {"green", "00CD00"},
                   {"black", "000000"}};
    // The red square is the odd one out: zs(200) by zs(100), or 100 by 50, where the squares of
    // the other colours are 50 by 50. It cannot move into the loop below, which uses one size.
    all.append({"velk_square_markup_red_dashed", textBox(markup(zs(200), zs(100), "EE0000", 0))});
    // The red circle has the same size and radius as those of the other colours, but its code
    // comes before the pointer circles, so it has a row of its own.
    all.append({"velk_circle_markup_red_dashed", textBox(markup(zs(100), zs(100), "EE0000", zs(100)))});
    for (const auto& c : colours) {
        all.append({QStringLiteral("velk_circle_markup_%1_bubble").arg(QLatin1String(c.word)),
                    [colour = c.colour](SKTGraphicView& view) {
                        // The number is fetched once, before anything is added, and given to both
                        // parts. Asking again after the circle is on the page could give the line
                        // a different group.
                        const int group = view.mutableGraphics().findNextGroupNumber();
                        TextBoxArguments circle = markup(zs(100), zs(100), colour, zs(100));
                        circle.groupNumber = group;
                        view.addTextBox(circle);
                        // The points are worked out for kDrop and kZoom: the circle is 50 wide
                        // from x 400, so 425 is the middle of its top edge at y 300. The arrow
                        // head is at the far end, (550, 200). If either constant changes, these
                        // numbers have to change with it. The line is added last and so ends up in
                        // front of the circle.
                        view.addTrueLine(QPointF(425, 300), QPointF(550, 200), colour, "dashed", 1, "0", "1",
                                         group);
                    },
                    "SKTLine SKTText"});
    }
    // Red is missing because its two rows stand before the pointer circles. Square and circle
    // alternate within each colour, as the codes do.
    for (const auto& c : std::initializer_list<std::pair<const char*, const char*>>{
             {"yellow", "FFC125"}, {"blue", "00B2EE"}, {"green", "00CD00"}, {"black", "000000"}}) {
        all.append({QStringLiteral("velk_square_markup_%1_dashed").arg(QLatin1String(c.first)),
                    textBox(markup(zs(100), zs(100), c.second, 0))});
        all.append({QStringLiteral("velk_circle_markup_%1_dashed").arg(QLatin1String(c.first)),
                    textBox(markup(zs(100), zs(100), c.second, zs(100)))});
    }
    // The digit is both the end of the code and the text shown. Tags go from 1 to 9, with no 0,
    // and their 40 by 50 frame is not scaled by the zoom.
    for (int digit = 1; digit <= 9; ++digit) {
        all.append({QStringLiteral("velk_numbertag_%1").arg(digit), textBox({.text = QString::number(digit),
                                                                             .frame = at(40, 50),
                                                                             .fillColor = "4F94CD",
                                                                             .textColor = "FFFFFF",
                                                                             .font = font("Arial Black", 30),
                                                                             .cornerRadius = 5})});
    }
    // The two stamps let the drop go on to its next name, while the buttons, covers and shapes
    // after them end it. Near the end, the section rule passes its own start, (0, 300), so it
    // takes nothing from the drop but the height.
    all += QList<Case>{
        {"velk_markup_datestamp", textBoxNow([] {
             // Only the date is shown, so a drop and a call differ here just when midnight falls
             // between them.
             return TextBoxArguments{.text = now("MMM dd yyyy"),
                                     .frame = at(270, 50),
                                     .font = font("Helvetica Neue", 30),
                                     .cornerRadius = 15};
         }),
         "SKTText", DropFlow::GoesOn},
        {"velk_markup_timestamp", textBoxNow([] {
             // With AP in the format, hh counts in twelve hours and keeps a leading zero: seven
             // minutes past three in the afternoon reads 03:07 PM.
             return TextBoxArguments{.text = now("MMM dd yyyy hh:mm AP"),
                                     .frame = at(300, 50),
                                     .font = font("Helvetica Neue", 20),
                                     .cornerRadius = 15};
         }),
         "SKTText", DropFlow::GoesOn},
        {"velk_responsive_button", textBox(button("Click Here", "33A1C9"))},
        {"velk_markup_approved", textBox(button("Like It", "00CD00"))},
        {"velk_markup_error", textBox(button("Special", "B0171F"))},
        {"velk_markup_info", textBox(button("Next", "00B2EE"))},
        {"velk_markup_warning", textBox(button("Important", "FFC125"))},
        {"velk_markup_blackout", textBox(cover(zs(200), zs(70), "000000", "FFFFFF", 1.0f, 0))},
        {"velk_markup_blackout_circle", textBox(cover(zs(100), zs(100), "000000", "FFFFFF", 1.0f, zs(100)))},
        {"velk_markup_dim", textBox(cover(zs(200), zs(100), "000000", "FFFFFF", 0.5f, 0))},
        {"velk_markup_dim_circle", textBox(cover(zs(200), zs(200), "000000", "FFFFFF", 0.5f, zs(100)))},
        {"velk_markup_whiten", textBox(cover(zs(200), zs(100), "FFFFFF", "000000", 0.5f, 0))},
        {"velk_markup_whiten_circle", textBox(cover(zs(200), zs(200), "FFFFFF", "000000", 0.5f, zs(100)))},
        {"velk_square", textBox(shape(zs(100), zs(100), 0))},
        {"velk_square_rounded", textBox(shape(zs(100), zs(100), 10))},
        {"velk_rectangle", textBox(shape(zs(100), zs(80), 0))},
        {"velk_rectangle_rounded", textBox(shape(zs(100), zs(80), 10))},
        {"velk_circle", textBox(shape(zs(100), zs(100), zs(100)))},
        {"velk_htmlsnippet", snippet(&HtmlSnippets::freeSnippet)},
        {"velk_line_solid_section", line(QPointF(3000, 300), "555555", "solid", 2, "0", "0", QPointF(0, 300)),
         "SKTLine"},
    };
    // The lines are level and zs(200) long: from (400, 300) to (500, 300) at kZoom.
    const QPointF lineEnd(kDrop.x() + zs(200), kDrop.y());
    // The rows differ in colour, style and arrow ends; length and width are shared by the loop
    // that follows. The arrow fields are strings because addTrueLine takes them that way.
    const struct {
        const char* code;
        const char* colour;
        const char* style;
        const char* beginArrow;
        const char* endArrow;
    } lines[] = {{"velk_line_solid", "555555", "solid", "0", "0"},
                 {"velk_line_dotted", "555555", "dotted", "0", "0"},
                 {"velk_line_dashed", "555555", "dashed", "0", "0"},
                 {"velk_line_solid_start_arrow", "555555", "solid", "1", "0"},
                 {"velk_line_solid_red_start_arrow", "9E0018", "solid", "1", "0"},
                 {"velk_line_dashed_start_arrow", "555555", "dashed", "1", "0"},
                 {"velk_line_dashed_red_start_arrow", "9E0018", "dashed", "1", "0"},
                 {"velk_line_solid_end_arrow", "555555", "solid", "0", "1"},
                 {"velk_line_solid_both_arrows", "555555", "solid", "1", "1"}};
    // The width shrinks with the zoom, zs(10) being 5, while the section rule above has a fixed
    // width of 2.
    for (const auto& l : lines)
        all.append({l.code, line(lineEnd, l.colour, l.style, zs(10), l.beginArrow, l.endArrow), "SKTLine"});
    // The spans do not have to add up to 12: the row of five columns is five times 2, and
    // velk_table2_3 is 4 and 6, both 10 in total. In the last rows the two tags are scaled to the
    // zoom, but the page number box is not.
    all += QList<Case>{
        {"velk_table", factory(&SKTGraphicView::addTable_drag), "SKTTable"},
        {"velk_table1x2", table(spans({6, 6})), "SKTTable"},
        {"velk_table1x3", table(spans({4, 4, 4})), "SKTTable"},
        {"velk_table1x4", table(spans({3, 3, 3, 3})), "SKTTable"},
        {"velk_table1x5", table(spans({2, 2, 2, 2, 2})), "SKTTable"},
        {"velk_table1x6", table(spans({2, 2, 2, 2, 2, 2})), "SKTTable"},
        {"velk_table1_2", table(spans({4, 8})), "SKTTable"},
        {"velk_table1_3", table(spans({3, 9})), "SKTTable"},
        {"velk_table1_5", table(spans({2, 10})), "SKTTable"},
        {"velk_table5_1", table(spans({10, 2})), "SKTTable"},
        {"velk_table2_3", table(spans({4, 6})), "SKTTable"},
        {"velk_table3_2", table(spans({6, 4})), "SKTTable"},
        {"velk_table3_1", table(spans({9, 3})), "SKTTable"},
        {"velk_table2_1", table(spans({8, 4})), "SKTTable"},
        {"velk_table_of_contents", factory(&SKTGraphicView::addTableOfContents), "SKTTable"},
        {"velk_table_multiColumnWidth", factory(&SKTGraphicView::addTable_multiColumnWidth_drag), "SKTTable"},
        {"velk_tear_off_tab_1", factory(&SKTGraphicView::addTable_Strip), "SKTTable"},
        {"velk_tear_off_tab_2", factory(&SKTGraphicView::addTable_Strip2), "SKTTable"},
        {"velk_slideshow", factory(&SKTGraphicView::addSlideshow_drag), "SKTSlideshow"},
        {"velk_gallery", factory(&SKTGraphicView::addImageGallery_drag), "SKTGalleryGrid"},
        {"velk_enlargeable_photo", factory(&SKTGraphicView::addEnlargeablePhoto_drag), "SKTGalleryGrid"},
        {"velk_pagenumber",
         textBox({.text = "Page [PAGE_NUMBER]", .frame = at(250, 30), .font = font("Helvetica Neue", 25)})},
        {"velk_personaltag_firstname",
         textBox(
             {.text = "[FIRST_NAME]", .frame = at(zs(300), zs(50)), .font = font("Helvetica Neue", zs(40))})},
        {"velk_personaltag_lastname",
         textBox(
             {.text = "[LAST_NAME]", .frame = at(zs(300), zs(50)), .font = font("Helvetica Neue", zs(40))})},
        {"velk_individual", factory(&SKTGraphicView::addIndividual_drag), "SKTImage SKTText"},
        {"velk_mother", relative("Mother"), "SKTImage SKTText"},
        {"velk_father", relative("Father"), "SKTImage SKTText"},
        {"velk_brother", relative("Brother"), "SKTImage SKTText"},
        {"velk_sister", relative("Sister"), "SKTImage SKTText"},
        {"velk_sibling", relative("Sibling"), "SKTImage SKTText"},
        {"velk_personaltag_fulladdress", factory(&SKTGraphicView::addFullAddress_drag)},
        {"velk_video", snippet(&HtmlSnippets::video), "SKTText", DropFlow::GoesOn},
        {"velk_buynowbutton", snippet(&HtmlSnippets::buyButton), "SKTText", DropFlow::GoesOn},
    };
    return all;
}

// The first product, in the order of the configuration tables, whose library shows the item.
QString productOffering(const QString& code)
{
    // The search goes from the code to its catalogue item, from the item to the catalogue keys in
    // its typeArray, and from a key to the product column that names it. An item without a
    // typeArray is passed over before the pointer is used.
    for (const ObjectCatalogueItem& item : objectCatalogueItems()) {
        if (item.dragAndDropCodeName != code || !item.typeArray)
            continue;
        for (const Configurations::ConfigurationTable* configurations :
             Configurations::allConfigurationTables()) {
            // Only the row that names a product's catalogue matters; the other configuration
            // fields are skipped.
            for (const Configurations::ConfigurationRow& row : configurations->rows) {
                if (row.field != QLatin1String("objectCatalogName"))
                    continue;
                // Cells and display names run in parallel, so the column of a matching cell is
                // also the index of the product's name.
                for (size_t column = 0; column < row.cells.size(); ++column) {
                    // A cell without text is skipped, so an empty column cannot match a typeArray
                    // that happens to hold an empty string.
                    const char* key = row.cells[column].text;
                    if (key && item.typeArray->contains(QString::fromLatin1(key)))
                        return configurations->displayNames.at(int(column));
                }
            }
        }
    }
    // An empty result means that no product shows the code in its library. The main test then
    // launches as a responsive product instead of giving up on the code.
    return {};
}

// The graphics of a page, each as its property dictionary without the moment a picture was made.
QVariantList pageOf(const SKTDocument& document)
{
    // Holds the graphics alone. A page background belongs to the document and does not appear
    // here, so for velk_backgroundpattern this list is empty on both pages and kindsOn() has to
    // show the difference.
    QVariantList page = SKTGraphic::propertiesWithGraphics(document.graphics());
    for (QVariant& graphic : page) {
        // The map taken out of the variant is a copy, so it is changed and then put back. The date
        // has to go because the two pages compared get their pictures at different moments.
        QVariantMap properties = graphic.toMap();
        properties.remove(QStringLiteral("imageLastModDate"));
        graphic = properties;
    }
    return page;
}

// The kinds of object on the page, each once, by name; a page background picture counts as one.
QString kindsOn(SKTWindowController& window)
{
    // Repeats are dropped, so a page with one picture and two texts gives "SKTImage SKTText". How
    // many objects there are is checked by comparing the pages, not here.
    QStringList kinds;
    for (const std::shared_ptr<SKTGraphic>& graphic : window.document()->graphics()) {
        if (!kinds.contains(graphic->className()))
            kinds.append(graphic->className());
    }
    // Both have to hold: a flag without a picture, or a picture with the flag at 0, does not count
    // as a background.
    if (window.document()->backgroundImageFlag() != 0 && !window.document()->backgroundImage().isNull())
        kinds.append(QStringLiteral("background picture"));
    // Sorting makes the answer independent of which object lies in front, so the table can give
    // its kinds in a fixed order.
    kinds.sort();
    return kinds.join(u' ');
}

// Adds to the window tests what a drop needs: launching as a named product, pages with titled
// tiles, and files for the open panels. launchAs() changes the bundle and the profile, which
// outlive a test, so TearDown has to put the bundle's values back.
class LibraryDropCodesTest : public WindowTest {
protected:
    void TearDown() override
    {
        // Windows and tiles go before the bundle is loaded again and before the base class cleans
        // up, so no open window sees its resources change. A test that has already closed them
        // loses nothing, as a second call finds both lists empty.
        closeWindows();
        // Loading the default resources replaces the display name set by launchAs(), which the
        // next test would otherwise start with. The print labels are then loaded again from the
        // restored bundle.
        Bundle::main().load(Bundle::defaultResourcesPath());
        DataCentre::loadPrintLabels();
        WindowTest::TearDown();
    }

    void launchAs(const QString& displayName)
    {
        // A copy and not a reference: the setups below work on this same profile, and the folders
        // have to be known as they were before.
        const ProductProfile before = DataCentre::profile();
        // The name must be set before the setups run, because they choose the product by it.
        Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), displayName);
        DataCentre::runAppSpecificSetups();
        ProductProfile& profile = DataCentre::mutableProfile();
        // The folders prepared for the test are put back over whatever the product's setup chose,
        // so files are still written where the test expects them.
        profile.workingFolderPath = before.workingFolderPath;
        profile.tempSaveFolder = before.tempSaveFolder;
        profile.receivedPagesFolderName = before.receivedPagesFolderName;
        profile.zoomFactors = zoomTitles();
    }

    // A fresh page of a website of two titled pages, in a window at the zoom. A window that lays the page
    // tiles out takes them; the others go with closeWindows.
    // Pages made from here on are larger than any library object: each keeps the place and size its code
    // gives it.
    static void makeRoomForEveryObject()
    {
        // Call this after launchAs(), which sets the profile up again, and before freshPage(),
        // since it affects pages made from then on. With 5000 each way, even the 3000 long section
        // rule fits.
        DataCentre::mutableProfile().canvasWidth = 5000;
        DataCentre::mutableProfile().canvasHeight = 5000;
    }

    SKTWindowController& freshPage(double zoom)
    {
        SKTWindowController& window = openWindow(true);
        // The two titles give the pages the file names home.html and contact.html. Code that
        // builds a menu or a list of the site's pages thus has the same two entries on the dropped
        // page and on the called one.
        QList<VelkNSButton*> list;
        for (const char* title : {"Home", "Contact"}) {
            auto* tile = new VelkNSButton;
            tile->setPageTitle(QString::fromLatin1(title));
            tile->setPagePublishFileName(QString::fromLatin1(title).toLower() + ".html");
            // Remembered in the fixture as well as handed to the window, because a window that
            // does not lay the tiles out does not delete them.
            tiles.append(tile);
            list << tile;
        }
        window.setSiteIconArray(list);
        window.setZoomFactor(zoom);
        return window;
    }

    // A picture file and a PDF file of one page for the open panels.
    QString pictureFile()
    {
        // Other tests rely on the 60 by 40 size: the image dropped after the buy button and the
        // background patterns are checked against it. Repeated calls write the same picture to the
        // same path.
        const QString path = pathInHome(QStringLiteral("pictures/pattern.png"));
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(path);
        return path;
    }
    QString pdfFile()
    {
        // The painter is declared after the writer, so it is destroyed first and finishes the page
        // while the writer still exists. The file is complete once the function has returned,
        // which is when the path reaches the panel.
        const QString path = pathInHome(QStringLiteral("pictures/page.pdf"));
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QSizeF(200, 100), QPageSize::Point));
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 100, 50), Qt::red);
        return path;
    }

    void closeWindows()
    {
        // Windows first: one that has taken its tiles deletes them with itself, and the guarded
        // pointers to those become null. Deleting a null pointer does nothing, so the loop removes
        // just the tiles that are left. The other way round, a window would be closed after its
        // tiles had gone.
        windows.clear();
        for (const QPointer<VelkNSButton>& tile : std::as_const(tiles))
            delete tile.data();
        tiles.clear();
    }

    // Guarded pointers, because a tile may be deleted by its window before closeWindows() reaches
    // it.
    QList<QPointer<VelkNSButton>> tiles;
};

TEST_F(LibraryDropCodesTest, TheTableHoldsEveryCodeInDispatchOrder)
{
    // The fixed count catches a code that is lost or doubled by accident in both lists at once. A
    // new code means changing this number, kLibraryCodes and cases() together.
    ASSERT_EQ(kLibraryCodes.size(), 173);
    // The program's own table is compared in order as well as content, since a dropped name is
    // tried against the codes in that order.
    EXPECT_EQ(libraryDropCodes(), kLibraryCodes);
    QStringList tested;
    for (const Case& c : cases())
        tested.append(c.code);
    // Shows that cases() has a row for every code, with none repeated or out of place; without
    // this, the next test could leave a code out and still pass.
    EXPECT_EQ(tested, kLibraryCodes);
}

TEST_F(LibraryDropCodesTest, EveryCodeBuildsItsObjectOnAFreshPageOfAProductThatOffersIt)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(qPrintable(c.code));
        // The launch matters to the result: canvas size, date stamp and responsive layout come
        // from the profile, and rows such as the body text box read it when they run.
        const QString product = productOffering(c.code);
        // The responsive products' own text boxes show in no library.
        launchAs(product.isEmpty() ? QStringLiteral("Brevold Responsive Website Designer") : product);
        // Needed for each case again, because the launch just before has set up the profile anew.
        makeRoomForEveryObject();
        // Stamps read the clock: a drop and a call a minute apart are made again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The items that ask for a file get one, for the drop and for the call.
            for (int panel = 0; panel < 2; ++panel) {
                // The answers are queued before either page is made, one for each of the two
                // requests. They are queued again on a second attempt, as the first one has used
                // its pair.
                if (c.code == u"velk_pdf")
                    panels.choose({pdfFile()});
                else if (c.code == u"velk_photo" || c.code == u"velk_backgroundpattern")
                    panels.choose({pictureFile()});
            }
            SKTWindowController& dropped = freshPage(kZoom);
            // The result is optional, and an empty one is unequal to any flow. A code that is not
            // recognised therefore fails the comparison below instead of passing as one that ends
            // the drop.
            const std::optional<DropFlow> flow = runLibraryDropCode(*dropped.graphicView(), c.code, kDrop);
            // Pages and kinds are read into plain values here, because both windows are closed
            // before the values are compared.
            const QVariantList droppedPage = pageOf(*dropped.document());
            const QString kinds = kindsOn(dropped);
            SKTWindowController& called = freshPage(kZoom);
            // Runs at the same zoom and under the same profile as the drop, so a difference
            // between the pages comes from the code's own values or from the clock.
            c.expected(*called.graphicView());
            const QVariantList calledPage = pageOf(*called.document());
            const QString calledKinds = kindsOn(called);
            closeWindows();
            // A first mismatch is not reported, since the minute may have changed between the drop
            // and the call. The second attempt is always judged, so a real difference still fails;
            // a match leaves the loop at once through the break.
            if (attempt == 0 && droppedPage != calledPage)
                continue;
            EXPECT_EQ(flow, c.flow);
            EXPECT_EQ(kinds, c.kinds);
            // Checked for the call too, so that a wrong row is told apart from a wrong drop.
            EXPECT_EQ(calledKinds, c.kinds);
            EXPECT_EQ(droppedPage, calledPage);
            break;
        }
    }
}

TEST_F(LibraryDropCodesTest, AtZoomTwoThePointerCircleIsHalfSizeAndItsArrowJoinsItInANewGroup)
{
    SKTWindowController& window = freshPage(2);
    SKTDocument& page = *window.document();
    // Asked before the drop, so it is the number the drop itself should get from the same page.
    const int group = page.findNextGroupNumber();
    ASSERT_EQ(runLibraryDropCode(*window.graphicView(), "velk_circle_markup_red_bubble", QPointF(400, 300)),
              DropFlow::Ends);
    ASSERT_EQ(page.graphics().size(), 2);
    // The newest object comes first in the list: the arrow is added after the circle and so has
    // index 0.
    const auto arrow = std::dynamic_pointer_cast<SKTLine>(page.graphics().at(0));
    const std::shared_ptr<SKTGraphic> circle = page.graphics().at(1);
    ASSERT_TRUE(arrow);
    // The circle is 100 across on screen, which at zoom 2 is 50 on the page. Its corner stays at
    // the drop point, and the arrow starts at 400 + 50 / 2 = 425 on its top edge.
    EXPECT_EQ(circle->bounds(), QRectF(400, 300, 50, 50));
    EXPECT_EQ(circle->cornerRadius(), 50);
    EXPECT_EQ(circle->borderStyle(), QStringLiteral("dashed"));
    EXPECT_EQ(circle->borderHexColorString(), QStringLiteral("EE0000"));
    EXPECT_EQ(arrow->beginPoint(), QPointF(425, 300));
    EXPECT_EQ(arrow->endPoint(), QPointF(550, 200));
    EXPECT_EQ(arrow->borderStyle(), QStringLiteral("dashed"));
    EXPECT_EQ(arrow->borderHexColorString(), QStringLiteral("EE0000"));
    EXPECT_FALSE(arrow->drawBeginArrow());
    EXPECT_TRUE(arrow->drawEndArrow());
    // Plain lines are given -99 in the place of the group number; a group equal to it would let
    // the two checks below pass without a real group.
    EXPECT_NE(group, -99);
    EXPECT_EQ(circle->groupNumber(), group);
    EXPECT_EQ(arrow->groupNumber(), group);
}

TEST_F(LibraryDropCodesTest, ARelationDroppedWhileAnIndividualIsSelectedBranchesFromItAsOneUndoStep)
{
    SKTWindowController& window = freshPage(1);
    SKTDocument& page = *window.document();
    window.graphicView()->addIndividual_drag(QPointF(100, 100));
    // The card consists of three graphics, and all of them are selected, which makes the drop
    // branch from it.
    window.graphicsController()->changeSelectionIndexes({0, 1, 2});
    // Counted after the first card is in place, so that the difference below belongs to the drop
    // alone.
    const int undoSteps = page.undoManager().stack()->count();
    ASSERT_EQ(runLibraryDropCode(*window.graphicView(), "velk_sister", QPointF(600.5, 500.25)), DropFlow::Ends);
    // Three graphics of the old card, three of the new one, the title and the branch line make
    // eight.
    ASSERT_EQ(page.graphics().size(), 8);
    const auto branch = std::dynamic_pointer_cast<SKTLine>(page.graphics().at(0));
    ASSERT_TRUE(branch);
    // From the centre of the selected card (100, 100, 300, 200) to the centre of the new one at the drop.
    EXPECT_EQ(branch->beginPoint(), QPointF(250, 200));
    EXPECT_EQ(branch->endPoint(), QPointF(750, 600));
    EXPECT_TRUE(branch->drawEndArrow());
    // From front to back the page holds the branch at 0, the title at 1, the new card at 2 to 4
    // and the old card at 5 to 7. The drop at (600.5, 500.25) is cut to (600, 500), and the title
    // sits 30 above that, at 470.
    const std::shared_ptr<SKTGraphic> title = page.graphics().at(1);
    EXPECT_EQ(title->bounds(), QRectF(600, 470, 300, 30));
    EXPECT_EQ(title->groupNumber(), page.graphics().at(2)->groupNumber());
    // The title is grouped with the new card and not with the one it branches from.
    EXPECT_NE(title->groupNumber(), page.graphics().at(7)->groupNumber());
    EXPECT_EQ(window.graphicView()->selectionIndexes().size(), 3);
    EXPECT_EQ(page.undoManager().stack()->count(), undoSteps + 1);
    // A single undo takes away the card, the title and the branch together and leaves the three
    // graphics that were there before.
    page.undoManager().undo();
    EXPECT_EQ(page.graphics().size(), 3);
}

TEST_F(LibraryDropCodesTest, TextBoxesAndTagsTakeTheDropPointAsDroppedAndSnippetsItsWholePoints)
{
    // The fractions tell the two behaviours apart: text boxes and tags keep (120.5, 75.25), while
    // the snippet starts at (120, 75).
    const struct {
        const char* code;
        QPointF origin;
    } cases[] = {{"velk_textbox", {120.5, 75.25}},
                 {"velk_numbertag_3", {120.5, 75.25}},
                 {"velk_pagenumber", {120.5, 75.25}},
                 {"velk_htmlsnippet", {120, 75}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SKTWindowController& window = freshPage(1);
        // Goes through the whole drop with a list of names, not straight to the code, so a change
        // to the point on the way there would show as well.
        window.graphicView()->concludeDragOperation({QString::fromLatin1(c.code)}, QPointF(120.5, 75.25));
        const GraphicList page = window.document()->graphics();
        ASSERT_EQ(page.size(), 1);
        EXPECT_EQ(page.first()->bounds().topLeft(), c.origin);
    }
}

TEST_F(LibraryDropCodesTest, TheSectionRuleSpansThePageAtTheDropHeightAtAnyZoom)
{
    // The rule is 3000 long, so the canvas is made larger than that before the pages are created.
    makeRoomForEveryObject();
    // The same numbers are expected at each zoom: neither the length nor the width of 2 is scaled,
    // and the drop's x of 120 is ignored in favour of 0.
    for (double zoom : {0.5, 1.0, 4.0}) {
        SKTWindowController& window = freshPage(zoom);
        runLibraryDropCode(*window.graphicView(), "velk_line_solid_section", QPointF(120, 75));
        // Taking the first graphic with value() gives a null pointer on an empty page, so a failed
        // drop ends in the assertion below and not in an access out of range.
        const auto rule = std::dynamic_pointer_cast<SKTLine>(window.document()->graphics().value(0));
        ASSERT_TRUE(rule) << zoom;
        EXPECT_EQ(rule->beginPoint(), QPointF(0, 75)) << zoom;
        EXPECT_EQ(rule->endPoint(), QPointF(3000, 75)) << zoom;
        EXPECT_EQ(rule->borderWidth(), 2) << zoom;
    }
}

TEST_F(LibraryDropCodesTest, TheBuyButtonLetsTheDropGoOnToTheImageFileAfterIt)
{
    launchAs(productOffering(QStringLiteral("velk_buynowbutton")));
    SKTWindowController& window = freshPage(1);
    // Two names in one drop. The file is reached only because the button's code lets the drop go
    // on; a code that ends it would leave one graphic on the page.
    window.graphicView()->concludeDragOperation({QStringLiteral("velk_buynowbutton"), pictureFile()},
                                                QPointF(200, 100));
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Looking for more Buy Button styles?")});
    const GraphicList page = window.document()->graphics();
    ASSERT_EQ(page.size(), 2);
    const auto image = std::dynamic_pointer_cast<SKTImage>(page.at(0));
    ASSERT_TRUE(image) << "the image comes after the form";
    // The second item is placed 50 to the right of the drop point, 200 + 50 = 250, at the same
    // height, and keeps the picture's own size.
    EXPECT_EQ(image->bounds(), QRectF(250, 100, 60, 40));
    EXPECT_EQ(page.at(1)->bounds(), QRectF(200, 100, 700, 200));
}

TEST_F(LibraryDropCodesTest, TheLabelTextAndTheAddressBlockGrowWithTheCanvas)
{
    launchAs(productOffering(QStringLiteral("velk_textbox_label")));
    // Set after the launch, which would otherwise choose the canvas, and before the pages are
    // made. Width and height differ so that mixing them up shows.
    DataCentre::mutableProfile().canvasWidth = 1000;
    DataCentre::mutableProfile().canvasHeight = 800;
    // For the label, 0.75 of 1000 by 800 is 750 by 600, and 30 points for each 500 of width gives
    // 60. The address block is as wide, but its height of 480 is 0.6 of the canvas.
    const struct {
        const char* code;
        QSizeF size;
        int fontSize;
    } cases[] = {{"velk_textbox_label", {750, 600}, 60}, {"velk_personaltag_fulladdress", {750, 480}, 36}};
    for (const auto& c : cases) {
        SKTWindowController& window = freshPage(1);
        runLibraryDropCode(*window.graphicView(), QString::fromLatin1(c.code), QPointF(20, 30));
        const std::shared_ptr<SKTGraphic> box = window.document()->graphics().value(0);
        ASSERT_TRUE(box) << c.code;
        EXPECT_EQ(box->bounds(), QRectF(QPointF(20, 30), c.size)) << c.code;
        EXPECT_EQ(box->fontSize(), c.fontSize) << c.code;
    }
}

TEST_F(LibraryDropCodesTest, OnAResponsivePageSomeTextBoxesTakeTheCellWidthAndMakeRoomBelowThem)
{
    launchAs(QStringLiteral("Brevold Responsive Website Designer"));
    makeRoomForEveryObject();
    SKTWindowController& window = freshPage(1);
    SKTGraphicView& canvas = *window.graphicView();
    canvas.addSection(spans({6, 6}), 2, QPointF(0, 100));
    const QPointF inRightCell(900, 200);
    // Read before anything is dropped, so that the width expected below comes from the section
    // itself and not from a box that has already been fitted to it.
    const QRect cell = canvas.grabOverLappingSectionCell(inRightCell);
    ASSERT_FALSE(cell.isEmpty());

    runLibraryDropCode(canvas, "velk_textbox_title_tazmir", inRightCell);
    const std::shared_ptr<SKTGraphic> title = window.document()->graphics().value(0);
    // The box takes x and width from the cell, but keeps the height of the drop and its own height
    // of 200. The drop's x of 900 only chooses the cell.
    EXPECT_EQ(title->bounds(), QRectF(cell.x(), 200, cell.width(), 200));

    // A button 50 high dropped 30 above the title ends 20 into it: the title moves down by those 20.
    const double titleTop = title->bounds().y();
    EXPECT_EQ(runLibraryDropCode(canvas, "velk_responsive_button", QPointF(900, titleTop - 30)),
              DropFlow::Ends);
    // The newest object is at index 0, so this is now the button; the title is still reached
    // through its own pointer.
    EXPECT_EQ(window.document()->graphics().value(0)->bounds().width(), cell.width());
    EXPECT_EQ(title->bounds().y(), titleTop + 20);

    // Without the responsive layout the title keeps its own size at the drop point.
    windows.clear();
    // Launching again resets the profile, so room has to be made again before the new page. The
    // same code and the same point are used as in the cell, which leaves the layout as the
    // difference.
    launchAs(productOffering(QStringLiteral("velk_textbox_title")));
    makeRoomForEveryObject();
    SKTWindowController& plain = freshPage(1);
    runLibraryDropCode(*plain.graphicView(), "velk_textbox_title_tazmir", inRightCell);
    EXPECT_EQ(plain.document()->graphics().value(0)->bounds(), QRectF(900, 200, 1000, 200));
}

TEST_F(LibraryDropCodesTest, TheBackgroundPatternGoesToTheSectionCellUnderTheDropElseToThePage)
{
    launchAs(QStringLiteral("Brevold Responsive Website Designer"));
    // The page's window, as the application makes it: the document gives it its background.
    SKTWindowController::installAsWindowMaker();
    SKTDocument& document = newDocument();
    document.makeWindowControllers();
    auto& window = *static_cast<SKTWindowController*>(document.windowController());
    window.show();
    SKTGraphicView& canvas = *window.graphicView();

    // There is no section on the page yet, so the picture goes to the page itself.
    panels.choose({pictureFile()});
    runLibraryDropCode(canvas, "velk_backgroundpattern", QPointF(50, 50));
    EXPECT_EQ(panels.lastRequest().prompt, QStringLiteral("Select"));
    EXPECT_EQ(canvas.pageColor().textureImage().size(), QSize(60, 40));
    EXPECT_EQ(window.document()->backgroundImageFlag(), 2);
    EXPECT_EQ(window.document()->backgroundImageType(), QStringLiteral("PNG"));

    // One column across the section from y 100, so the next drop at (300, 200) lands in its cell.
    canvas.addSection(spans({12}), 1, QPointF(0, 100));
    const auto section = std::dynamic_pointer_cast<SKTTable>(window.document()->graphics().last());
    ASSERT_TRUE(section);
    panels.choose({pictureFile()});
    runLibraryDropCode(canvas, "velk_backgroundpattern", QPointF(300, 200));
    // The title shows that the section's own request for a picture was made, and not the page's
    // again.
    EXPECT_EQ(panels.lastRequest().title, QStringLiteral("Select image"));
    const std::shared_ptr<TransformView> background = section->tableBackgroundImage();
    ASSERT_TRUE(background);
    const double width = section->bounds().width();
    // The picture is scaled to the section's width and keeps its 60 by 40 proportions, with
    // fractions cut: a section 900 wide would get a picture of 900 by 600.
    EXPECT_EQ(background->image().size(), QSize(int(width), int(width * 40 / 60)));
    EXPECT_EQ(background->imageType(), QStringLiteral("PNG"));
    EXPECT_EQ(background->rowSpot(), -99);
    // The page keeps the texture it got from the first drop; the second goes to the section.
    EXPECT_EQ(canvas.pageColor().textureImage().size(), QSize(60, 40));
}

TEST_F(LibraryDropCodesTest, StampsShowTheCalendarYearAndATwelveHourClock)
{
    // The patterns below expect English month names and AM or PM, which the machine's own locale
    // need not give. The stamps use the default locale, so it is set before the drop.
    QLocale::setDefault(QLocale::c());
    SKTWindowController& window = freshPage(1);
    // Both stamps come from one drop, which works because the date stamp lets the drop go on to
    // the next name.
    window.graphicView()->concludeDragOperation({"velk_markup_datestamp", "velk_markup_timestamp"}, kDrop);
    const GraphicList stamps = window.document()->graphics();
    // Put back before the first assertion, since a failing ASSERT leaves the test at once and the
    // C locale would stay in force for the tests after it.
    QLocale::setDefault(QLocale::system());
    ASSERT_EQ(stamps.size(), 2);
    const QString year = QString::number(QDate::currentDate().year());
    // The date was dropped first and so lies behind, at index 1. The year is compared with the
    // calendar year of today, in four digits.
    EXPECT_TRUE(QRegularExpression("^[A-Z][a-z]{2} \\d\\d " + year + "$")
                    .match(stamps.at(1)->textString())
                    .hasMatch())
        << qPrintable(stamps.at(1)->textString());
    // The hour must lie between 01 and 12, so 00 or 15 fails, and the AM or PM has to follow the
    // minutes.
    EXPECT_TRUE(QRegularExpression("^[A-Z][a-z]{2} \\d\\d " + year + " (0[1-9]|1[0-2]):[0-5]\\d (AM|PM)$")
                    .match(stamps.at(0)->textString())
                    .hasMatch())
        << qPrintable(stamps.at(0)->textString());
}

} // namespace
