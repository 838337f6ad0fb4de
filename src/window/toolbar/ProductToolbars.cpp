/*
 * Maps product display names to toolbars and builds each toolbar's list of items from constant
 * tables. A caller first finds the product's row with rowFor, then gives its toolbar name to
 * itemsOf and its extras bits to controlsHiddenBy. The toolbar name is the key that joins kRows,
 * toolbarExtras and isViewerToolbar, so a renamed toolbar must be renamed wherever it appears in
 * them. The converted tables are built on first use and not changed afterwards. A name that
 * matches nothing is no error: rowFor gives no row, and itemsOf gives the plain design items.
 */
#include "window/toolbar/ProductToolbars.h"

namespace ProductToolbars {

namespace {

// The flags are separate bits, so a row joins them with | and each can still be tested alone: L |
// F | S is 1 + 2 + 4 = 7.
constexpr int L = HidePageLinkItem;
constexpr int F = HideLinkFields;
constexpr int S = HideScrollControls;
constexpr int A = HideAltText;

struct RawRow {
    const char* displayName;
    const char* toolbarName;
    int extras;
};

// clang-format off
constexpr RawRow kRows[] = {
    {"Blue Skellow Envelope Designer",      "blueSkellowEnvelopeDesignerToolbar", L | F | S},
    {"Blue Skellow Business Card Designer", "quorvikBusinessCardDesignerToolbar", L | F | S},
    {"Blue Skellow eCard Designer",         "quorvikEcardDesignerToolbar",        L},
    {"Lummet Image Notes",                  "lummetImageNotesToolbar",            L},
    {"HTML Velk Pro",                       "velkToolbar",                        0},
    {"Brevold Responsive Website Designer", "tazmirToolbar",                      0},
    {"Plimsy Mails Pro 2",                  "plimsyMailsToolbar",                 L},
    {"Plimsy Mails Express",                "plimsyMailsExpressToolbar",          L},
    {"Crundle Rice Recipe Manager",         "crundleRiceToolbar",                 L | F | S},
    {"Kestrand Photo Grid",                 "photoCatalogToolbar",                0},
    {"VirAvivu Gondrel",                    "businessCardBlorvinToolbar",         L | F | S},
    {"Tazmir Label Maker",                  "labelGondrelToolbar",                L | F | S},
    {"Tazmir Flyer Maker Pro",              "tazmirFlyerToolbar",                 L | F | S},
    {"Tazmir Greeting Card Designer",       "tazmirFoldingCardToolbar",           L | F | S},
    {"Tazmir Markup",                       "tazmirMarkupToolbar",                L | F | S},
    {"Tazmir Markup Express",               "tazmirMarkup2Toolbar",               L | F | S},
    {"Tazmir PDF Author",                   "tazmirManualToolbar",                L | F | S},
    {"Tazmir Family Tree Maker",            "tazmirFamilyTreeToolbar",            L | F | S},
    {"Brevold Responsive Email Designer",   "tazmirEmailDesignerToolbar",         S},
    {"Tazmir Responsive Form Designer",     "tazmirFormDesignerToolbar",          L | F | S},
    {"My Photos Drimble",                   "myPhotosDrimbleToolbar",             0},
    {"Quarnel Pro",                         "quarnelToolbar",                     0},
    {"Quarnel Pro 2",                       "quarnelPro2Toolbar",                 0},
    {"Fennick Label Designer Pro",          "labelDesignerToolbar",               L | F | S},
    {"All My Wendrils Vet Edition",         "allmywendrilsvetToolbar",            A},
    {"All My Wendrils",                     "allMyWendrilsToolbar",               A},
    {"All My Wendrils 2",                   "allMyWendrils2Toolbar",              A},
    {"Student Varrows",                     "studentVarrowsToolbar",              A},
    {"All My Wendrils Viewer",              "allmywendrilsViewerToolbar",         A},
    {"Velkpage Web Design Document Viewer", "velkpageViewerToolbar",              A},
    {"Tamble Chart Designer Pro",           "tambleChartMakerToolbar",            L | F | S},
    {"Tamble Chart Designer Pro 2",         "tambleChartMakerToolbar2",           L | F | S},
};
// clang-format on

const Item kTextBox{QStringLiteral("addNewTextboxToolbarItem"),
                    QStringLiteral("Text Box"),
                    QStringLiteral("showTextViewPopOver"),
                    {}};
// The empty last field makes this a button: WindowToolbar looks for a control name first and uses
// label and action only when there is none.
const Item kImage{
    QStringLiteral("addNewImageToolbarItem"), QStringLiteral("Image"), QStringLiteral("addNewImage"), {}};
const Item kShape{QStringLiteral("addNewShapeToolbarItem"),
                  QStringLiteral("Shape"),
                  QStringLiteral("showShapePopOver"),
                  {}};
const Item kStyleEditor{QStringLiteral("styleEditorToolbarItem"),
                        QStringLiteral("Style Editor"),
                        QStringLiteral("toggleInspector"),
                        {}};
const Item kWebPreview{QStringLiteral("webPreviewToolbarItem"),
                       QStringLiteral("Web Preview"),
                       QStringLiteral("showWebPreview"),
                       {}};
const Item kPrintLayout{QStringLiteral("printLayoutToolbarItem"),
                        QStringLiteral("Print Layout"),
                        QStringLiteral("setupPrintLayoutView"),
                        {}};
const Item kPrintBusinessCard{QStringLiteral("printBusinessCardToolbarItem"),
                              QStringLiteral("Print"),
                              QStringLiteral("printBusinessCard"),
                              {}};

const Item kPhotoCatalogSettings{QStringLiteral("photoCatalogSettingsToolbarItem"),
                                 QStringLiteral("Catalogue Settings"),
                                 QStringLiteral("showPhotoCatalogSettings"),
                                 {}};

// The one string is both the item's name and the object name by which the window's control is
// found, so it must match that widget's object name exactly. Label and action stay unused.
Item controlItem(const char* control)
{
    return {QString::fromLatin1(control), {}, {}, QString::fromLatin1(control)};
}

// What a toolbar adds to the design items (text box, image, shape), before the style editor.
struct ToolbarExtras {
    const char* toolbarName;
    QList<Item> items;
};

const QList<ToolbarExtras>& toolbarExtras()
{
    // A list's order is the order on the toolbar, so the business card designer shows Print Layout
    // before Print. The entries copy the item constants above, so the first call must come after
    // those are initialized.
    static const QList<ToolbarExtras> extras = {
        {"velkToolbar", {controlItem("canvasSizeToolbarItem")}},
        {"tazmirToolbar", {controlItem("canvasSizeToolbarItem")}},
        {"blueSkellowEnvelopeDesignerToolbar", {kPrintLayout}},
        {"quorvikBusinessCardDesignerToolbar", {kPrintLayout, kPrintBusinessCard}},
        {"businessCardBlorvinToolbar", {kPrintBusinessCard}},
        {"quorvikEcardDesignerToolbar", {kPrintLayout}},
        {"labelGondrelToolbar", {controlItem("templateSelectionPopupButton")}},
        {"labelDesignerToolbar", {controlItem("templateSelectionPopupButton")}},
        {"tazmirFlyerToolbar", {controlItem("flyerTemplateSelectionPopupButton")}},
        {"tazmirManualToolbar", {controlItem("manualTemplateSelectionPopupButton")}},
        {"tazmirFoldingCardToolbar", {controlItem("foldingCardTemplateSelectionPopupButton")}},
        {"photoCatalogToolbar", {kPhotoCatalogSettings}},
    };
    return extras;
}

// The viewers open pages to read them: they add nothing.
bool isViewerToolbar(const QString& toolbarName)
{
    // The comparison is case-sensitive and the spelling follows kRows: written as
    // allMyWendrilsViewerToolbar, the name would fail here and the viewer would get the editing
    // items.
    return toolbarName == u"allmywendrilsViewerToolbar" || toolbarName == u"velkpageViewerToolbar";
}

} // namespace

const QList<Row>& table()
{
    static const QList<Row> rows = [] {
        QList<Row> list;
        for (const RawRow& raw : kRows)
            list.append(
                {QString::fromUtf8(raw.displayName), QString::fromLatin1(raw.toolbarName), raw.extras});
        return list;
    }();
    return rows;
}

// Only a full, case-sensitive match counts, which keeps Quarnel Pro and Quarnel Pro 2 apart where
// a prefix test would confuse them. The row is returned as a copy.
std::optional<Row> rowFor(const QString& displayName)
{
    for (const Row& row : table()) {
        if (row.displayName == displayName)
            return row;
    }
    return std::nullopt;
}

// Link names come before scroll names, and HidePageLinkItem adds none. So 7 gives five link names
// followed by two scroll names, 4 gives the two scroll names alone, and 1 or 0 gives an empty
// list.
QStringList controlsHiddenBy(int extras)
{
    QStringList names;
    // HideLinkFields already covers altTextField, so the else keeps that name from being listed
    // twice when both bits are set: 2 | 8 = 10 gives five names, not six.
    if (extras & HideLinkFields) {
        names << QStringLiteral("altTextField") << QStringLiteral("linkTextFieldLabel")
              << QStringLiteral("hyperLinkTextField") << QStringLiteral("linkOptionSegmentedControl")
              << QStringLiteral("saveLinkButton");
    } else if (extras & HideAltText) {
        names << QStringLiteral("altTextField");
    }
    if (extras & HideScrollControls)
        names << QStringLiteral("scrollSegmentedControl") << QStringLiteral("scrollTextFieldLabel");
    return names;
}

// For quorvikBusinessCardDesignerToolbar the result is Text Box, Image, Shape, Print Layout,
// Print, Web Preview, Style Editor. A name without an entry, such as windowToolbar, gets the same
// list without Print Layout and Print.
QList<Item> itemsOf(const QString& toolbarName)
{
    if (isViewerToolbar(toolbarName))
        return {kStyleEditor};
    QList<Item> items = {kTextBox, kImage, kShape};
    for (const ToolbarExtras& extras : toolbarExtras()) {
        if (toolbarName == QLatin1String(extras.toolbarName))
            items += extras.items;
    }
    items << kWebPreview << kStyleEditor;
    return items;
}

} // namespace ProductToolbars
