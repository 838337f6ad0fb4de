/*
 * Builds the scrolling list of option rows for the current selection. showFormattingOptions works
 * out the row numbers from the selected kinds and the product, keeps the present list if it still
 * fits, and otherwise clears it and makes every row anew, hiding those not chosen. The input
 * controls are shared and only lent to the rows: placeControls moves them into a row, and
 * clearDragAndDropScrollView must move them back to a hidden store before it deletes the list, or
 * they would be deleted with their rows.
 */
#include "inspector/format/FormatTabView.h"

#include "inspector/color/ColorModel.h"
#include "inspector/controls/RowListScrollView.h"
#include "inspector/controls/ValueSlider.h"
#include "inspector/format/FormatIconView.h"
#include "inspector/panel/InspectorControls.h"
#include "model/ColorTarget.h"
#include "platform/SegmentedControl.h"
#include "platform/StringsTable.h"
#include "profile/DataCentre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

namespace {

constexpr int kHeaderHeight = 20;
constexpr int kEmptyHeaderHeight = 40;
constexpr QLatin1StringView kTitleTable{"Localizable"};
constexpr QLatin1StringView kDescriptionColour{"555555"};

QStringList levelNames()
{
    return {"None", "Tiny", "Small", "Medium", "Large", "XL", "XXL"};
}

QString localized(const QString& text)
{
    return StringsTable::localizedString(text, {}, QString(kTitleTable));
}

} // namespace

// One row being built: the record and the vertical room its label took beyond its first line.
struct FormatTabView::RowBuilder {
    // A reference, so a builder must not outlive its row; showFormattingOptions makes one for each
    // turn of its loop.
    FormatIconView& view;
    int number;
    int width;
    int dy;

    // Positions are written for a label that fits its normal room, and dy adds the excess. With dy
    // = 13 a control meant for y = 60 is placed at 73.
    QRect frame(int x, int y, int w, int h) const { return QRect(x, y + dy, w, h); }
};

// The control store is made a child of the tab's parent rather than of the tab, so controls parked
// in it are not deleted along with the tab.
FormatTabView::FormatTabView(const InspectorControls& controls, ColorModel& colors, QWidget* parent)
    : QWidget(parent)
    , m_controls(controls)
    , m_colors(colors)
    , m_controlStore(new QWidget(parent))
{
    setObjectName(QStringLiteral("formatTab"));
    m_controlStore->setObjectName(QStringLiteral("formatControlStore"));
    m_controlStore->hide();
    m_dragObjectsScrollView = makeRowListScrollView(*this, QStringLiteral("formatScrollView"));
}

// Runs while the scroll view still exists. Left to QWidget's destructor, the list would be deleted
// with the lent controls still inside its rows.
FormatTabView::~FormatTabView()
{
    clearDragAndDropScrollView();
}

void FormatTabView::clearDragAndDropScrollView()
{
    for (QWidget* control : std::as_const(m_borrowedControls)) {
        if (!control)
            continue;
        // A Qt parent deletes its children, so each control has to leave its row before the list
        // goes. Changing the parent also hides the widget, which is why placeControls shows it
        // again.
        control->setParent(m_controlStore);
    }
    // What follows refers to widgets about to be deleted, so it is dropped first. With m_shown
    // empty, the next showFormattingOptions cannot take the short way out and builds a new list.
    m_borrowedControls.clear();
    m_formatIconViews.clear();
    m_shown.reset();
    m_formatPanelLabelTextField = nullptr;
    m_dragObjectsClipView = nullptr;
    // Deletes the list with its rows and the controls they made.
    delete m_dragObjectsScrollView->takeWidget();
}

// Searches from the last row back and passes over rows that are not in use. Colour rows and the
// mask row have a code of their own, while the others share "velk_textbox", for which this gives
// the last one in use.
FormatIconView* FormatTabView::usedRowWithCode(const QString& code) const
{
    for (auto it = m_formatIconViews.crbegin(); it != m_formatIconViews.crend(); ++it) {
        if ((*it)->dragAndDropCodeName() == code && (*it)->isUsed())
            return *it;
    }
    return nullptr;
}

// Changes only the strings the row holds, so it has to run after the rows are made and before
// their label strings are put together from title and description. The search can stop at the
// first hit because one table row carries this code.
void FormatTabView::updateIconViewDescriptionForLine()
{
    for (auto it = m_formatIconViews.crbegin(); it != m_formatIconViews.crend(); ++it) {
        if ((*it)->dragAndDropCodeName() == QLatin1String("selectedBorderColorButton")) {
            (*it)->setObjectTitle(localized(QString(kLineColorTitle)));
            (*it)->setObjectDescription(QString(kLineColorDescription));
            return;
        }
    }
}

// The shown graphics are held weakly: one deleted since then locks to null and matches nothing,
// even if a new graphic has taken its address. The sizes are compared before std::equal, which
// would otherwise read past the end of a shorter selection. The same graphics in another order
// count as a change.
bool FormatTabView::Shown::isFor(const GraphicList& selected, const QList<int>& chosen, int shownWidth) const
{
    return width == shownWidth && rows == chosen && graphics.size() == selected.size() &&
           std::equal(graphics.cbegin(), graphics.cend(), selected.cbegin(),
                      [](const auto& shown, const auto& graphic) { return shown.lock() == graphic; });
}

// Returns true after building a new list and false when the shown one still fits, in which case
// only the colour buttons are refreshed. The tab must have a parent, since the row width is taken
// from it.
bool FormatTabView::showFormattingOptions(const GraphicList& selected)
{
    // Rows take the panel's width beside the scroll bar, also while the tab is not yet laid out.
    const int width =
        parentWidget()->width() - m_dragObjectsScrollView->verticalScrollBar()->sizeHint().width();
    const QStringList kinds = formatKinds(selected);
    const ProductProfile& profile = DataCentre::profile();
    const QList<int> chosen = chooseFormatRows(
        kinds, {profile.objectCatalogName, profile.responsiveDesign, profile.productDisplayName});
    if (m_shown && m_shown->isFor(selected, chosen, width)) {
        m_colors.refreshColorButtons();
        return false;
    }

    clearDragAndDropScrollView();
    // Has no parent until setWidget hands it to the scroll area at the end, which then owns it.
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("dragObjectsClipView"));
    m_dragObjectsClipView = list;
    m_colors.refreshColorButtons();

    // Every table entry gets a view, chosen or not, so that a view's index stays one less than its
    // row number.
    for (const FormatRowEntry& entry : formatRowTable()) {
        auto* row = new FormatIconView(list);
        row->setObjectName(QStringLiteral("formatRow%1").arg(entry.number));
        row->setObjectTitle(localized(entry.title));
        row->setObjectDescription(entry.description);
        row->setImageName(entry.imageName);
        row->setDragAndDropCodeName(entry.dragAndDropCodeName);
        row->setTypeArray(entry.typeArray);
        row->setSupportedAppArray(entry.supportedAppArray);
        row->setIconViewHeight(entry.iconViewHeight);
        // A child hidden explicitly stays hidden when its parent is shown, so only the rows shown
        // in the loop below become visible.
        row->hide();
        m_formatIconViews.append(row);
    }

    if (kinds.contains(QStringLiteral("Line")))
        updateIconViewDescriptionForLine();
    const int headerHeight = selected.isEmpty() ? kEmptyHeaderHeight : kHeaderHeight;
    m_formatPanelLabelTextField = new QLabel(formatHeaderText(selected.size()), list);
    m_formatPanelLabelTextField->setObjectName(QStringLiteral("formatPanelLabelTextField"));
    m_formatPanelLabelTextField->setGeometry(0, 0, width, headerHeight);
    m_formatPanelLabelTextField->setAlignment(Qt::AlignCenter);
    m_formatPanelLabelTextField->setWordWrap(true);
    m_formatPanelLabelTextField->setStyleSheet(QStringLiteral("color: #555555"));
    m_formatPanelLabelTextField->setTextInteractionFlags(Qt::NoTextInteraction);

    int y = headerHeight;
    for (FormatIconView* row : std::as_const(m_formatIconViews)) {
        const int number = int(m_formatIconViews.indexOf(row)) + 1;
        row->setIsUsed(chosen.contains(number));
        row->setIconLabelString(FormatIconView::labelString(row->objectTitle(), row->objectDescription(),
                                                            QString(kDescriptionColour)));
        // The order matters from here on: the label wraps to the row's width, its overflow is
        // known only after that, and both the controls' places and the final height depend on the
        // overflow. A row of 100 whose text runs 13 over ends up 113 high.
        row->setGeometry(0, y, width, row->rowHeight());
        row->setupSubViews();
        RowBuilder builder{*row, number, width, row->labelOverflow()};
        placeControls(builder);
        row->resize(width, row->rowHeight() + builder.dy);
        // An unused row has its controls placed too, but it stays hidden and adds nothing to y, so
        // the next used row takes its place.
        if (!row->isUsed())
            continue;
        row->show();
        y += row->height();
    }
    // Leaves two header heights free below the last row: 40 with a selection, 80 without.
    list->resize(width, y + 2 * headerHeight);
    m_dragObjectsScrollView->setWidget(list);
    // Recorded last, because the clearing above resets it; the next call compares against these
    // values.
    m_shown = Shown{{selected.cbegin(), selected.cend()}, chosen, width};
    return true;
}

// Fills one row according to its number, with frames given in the row's own coordinates and
// shifted through row.frame. put lends a shared control and notes it for the way back, while
// caption and levelPopup make widgets that belong to the row and are deleted with it.
void FormatTabView::placeControls(RowBuilder& row)
{
    const InspectorControls& c = m_controls;
    const int w = row.width;
    const auto put = [&](QWidget* control, const QRect& frame) {
        control->setParent(&row.view);
        control->setGeometry(row.frame(frame.x(), frame.y(), frame.width(), frame.height()));
        control->show();
        m_borrowedControls.append(control);
    };
    const auto caption = [&](const QString& text, const QRect& frame, Qt::Alignment alignment) {
        auto* label = new QLabel(text, &row.view);
        label->setGeometry(row.frame(frame.x(), frame.y(), frame.width(), frame.height()));
        label->setAlignment(alignment | Qt::AlignTop);
        label->setStyleSheet(QStringLiteral("color: grey; font-size: 12px"));
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    };
    const auto levelPopup = [&](const QString& name, const QRect& frame) {
        auto* popup = new QComboBox(&row.view);
        popup->setObjectName(name);
        popup->addItems(levelNames());
        popup->setGeometry(row.frame(frame.x(), frame.y(), frame.width(), frame.height()));
        return popup;
    };
    // The kind goes into the object names, as in "topPaddingLevelPopupButton", which keeps the
    // padding and margin pop-ups apart.
    const auto boxModelRow = [&](const QString& kind) {
        caption(QObject::tr("Top"), {10, 50, 50, 20}, Qt::AlignLeft);
        caption(QObject::tr("Bottom"), {140, 50, 50, 20}, Qt::AlignLeft);
        caption(localized(QStringLiteral("Left")), {10, 100, 50, 20}, Qt::AlignLeft);
        caption(localized(QStringLiteral("Right")), {140, 100, 50, 20}, Qt::AlignLeft);
        levelPopup(QStringLiteral("top%1LevelPopupButton").arg(kind), {20, 70, 110, 30});
        levelPopup(QStringLiteral("bottom%1LevelPopupButton").arg(kind), {150, 70, 110, 30});
        levelPopup(QStringLiteral("left%1LevelPopupButton").arg(kind), {20, 120, 110, 30});
        levelPopup(QStringLiteral("right%1LevelPopupButton").arg(kind), {150, 120, 110, 30});
    };
    // By default the slider spans x = 5 to 190 and the field 200 to 265. The line thickness row
    // passes a longer slider and a narrower field, which still ends at 265.
    const auto sliderRow = [&](QWidget* slider, QWidget* field, int sliderWidth = 185, int fieldX = 200,
                               int fieldWidth = 65) {
        put(slider, {5, 60, sliderWidth, 20});
        put(field, {fieldX, 60, fieldWidth, 25});
    };
    const auto colorButton = [&](int target) {
        QPushButton* button = m_colors.colorButton(target);
        put(button, QRect(20, 55, w - 40, 30));
    };

    // The cases are the table's row numbers, so a row added or moved there needs the matching
    // change here. A number without a case gets its icon and label but no controls.
    switch (row.number) {
    case 1: {
        const char* captions[] = {"X", "Y", "Width", "Height"};
        QLineEdit* fields[] = {c.originXTextField, c.originYTextField, c.widthTextField, c.heightTextField};
        for (int i = 0; i < 4; ++i) {
            // Gives 20, 80, 140 and 200: four fields 50 wide with gaps of 10.
            const int x = 20 + 60 * i;
            caption(i < 2 ? QString::fromLatin1(captions[i]) : localized(QString::fromLatin1(captions[i])),
                    {x, 45, 50, 20}, Qt::AlignHCenter);
            put(fields[i], {x, 60, 50, 25});
        }
        break;
    }
    case 2:
        boxModelRow(QStringLiteral("Padding"));
        break;
    case 3:
        boxModelRow(QStringLiteral("Margin"));
        break;
    case 4: {
        // No page property holds a column buffer yet: the choice is shown but offered to nobody.
        QComboBox* popup = levelPopup(QStringLiteral("columnGapLevelPopupButton"), {50, 50, 200, 30});
        popup->setEnabled(false);
        break;
    }
    case 5:
        put(c.sectionIDTextField, {5, 60, 255, 25});
        // The field is shared, so this alignment stays with it after it goes back to the store.
        c.sectionIDTextField->setAlignment(Qt::AlignCenter);
        break;
    case 6:
        put(c.initialStateSegmentedControl, {5, 60, 255, 25});
        break;
    case 7:
        c.imageMaskButton->setText(QObject::tr("Mask Shape"));
        c.imageMaskApplyCheckmark->setText(QObject::tr("Apply Mask"));
        put(c.imageMaskApplyCheckmark, {20, 55, 100, 25});
        put(c.imageMaskButton, {150, 55, 100, 25});
        break;
    case 8:
        put(c.lockSegmentedControl, {5, 60, 255, 25});
        break;
    case 9:
        put(c.fontPopupButton, {10, 50, 160, 30});
        put(c.fontSizeTextbox, {180, 50, 50, 30});
        put(c.fontSizeStepper, {230, 50, 20, 25});
        break;
    case 10:
        put(c.textAlignmentSegmentedControl, {20, 50, w - 20, 40});
        break;
    case 11:
        put(c.verticalAlignmentSegmentedControl, {20, 50, w - 20, 40});
        break;
    case 12:
        colorButton(ColorTarget::Text);
        break;
    case 13:
        colorButton(ColorTarget::ShapeFill);
        break;
    case 14:
        colorButton(ColorTarget::HoverText);
        break;
    case 15:
        colorButton(ColorTarget::HoverBackground);
        break;
    case 16:
        colorButton(ColorTarget::Border);
        break;
    case 17:
        put(c.borderSegmentedControl, {10, 60, w - 20, 25});
        break;
    case 18:
        sliderRow(c.borderWidthSlider, c.borderWidthTextField);
        break;
    case 19:
        sliderRow(c.lineWidthSlider, c.lineWidthTextField, 205, 220, 45);
        break;
    case 20:
        put(c.lineSegmentedControl, {10, 60, w - 20, 25});
        break;
    case 21:
        sliderRow(c.lineSpacingSlider, c.lineSpacingTextField);
        // A disabled field still shows its text but takes no typing, which leaves the slider as
        // this row's only input.
        c.lineSpacingTextField->setEnabled(false);
        break;
    case 22:
        colorButton(ColorTarget::Canvas);
        break;
    case 23:
        sliderRow(c.cornerRadiusSlider, c.cornerRadiusTextField);
        break;
    case 24:
        sliderRow(c.opacitySlider, c.opacityTextField);
        break;
    case 25:
        sliderRow(c.reflectionSizeSlider, c.reflectionSizeTextField);
        c.reflectionSizeTextField->setEnabled(false);
        break;
    case 26:
        put(c.shadowSegmentedControl, {5, 55, 255, 25});
        break;
    case 27:
        sliderRow(c.shadowBlurSlider, c.shadowBlurTextField);
        break;
    case 28:
        sliderRow(c.shadowHorizontalOffsetSlider, c.shadowHorizontalOffsetTextField);
        break;
    case 29:
        sliderRow(c.shadowVerticalOffsetSlider, c.shadowVerticalOffsetTextField);
        break;
    case 30:
        put(c.hyperLinkTextField, {5, 55, 255, 30});
        break;
    case 31:
        put(c.linkOptionSegmentedControl, {0, 55, 255, 40});
        break;
    case 32:
        put(c.altTextField, {5, 55, 255, 30});
        break;
    case 33:
        put(c.scrollSegmentedControl, {5, 60, 255, 25});
        break;
    case 34:
        put(c.rotationApplyCheckmark, {20, 55, 110, 25});
        // A knob needs more room than a dial would: the slider spans to the angle's field.
        put(c.rotationSlider, {135, 58, 60, 25});
        put(c.rotationAngleTextField, {200, 60, 65, 25});
        c.rotationAngleTextField->setEnabled(false);
        break;
    default:
        break;
    }
}
