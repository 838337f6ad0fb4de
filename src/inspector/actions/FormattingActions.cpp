/*
 * Turns what the user does on the formatting controls into changes of the canvas selection.
 * connectActions() wires the control signals to the update methods and may run again, since it
 * first drops the connections it made. Updates that set values mostly hand a lambda to
 * editSelection(), which reads the selection once, runs the lambda inside one undo group and marks
 * the document edited if the lambda answers true. Inside such a lambda, refreshStyles() or
 * redraw() comes after the setters, because it makes the values just set take effect. Section
 * alignment is split between alignedX(), which only computes a position, and align(), which finds
 * the cell and moves the graphic.
 */
#include "inspector/actions/FormattingActions.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "inspector/controls/ValueSlider.h"
#include "inspector/panel/InspectorControls.h"
#include "model/SKTImage.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "platform/SegmentedControl.h"
#include "window/SKTWindowController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// An index into the segments of both the border and the line control, since both are connected to
// updateBorder(). If the order of their segments changes, this number has to follow.
constexpr int kNoBorderSegment = 3;
constexpr int kDefaultBorderWidth = 2;
// The stepper value that stands for "take the first selected font size".
constexpr int kFirstSelectedFontSizeMarker = 31;

bool isText(const SKTGraphic& graphic)
{
    // The cast works on the address, so another kind of graphic gives null; a cast on the
    // reference would throw instead. Classes derived from SKTText count as text too.
    return dynamic_cast<const SKTText*>(&graphic);
}

bool isImageOrText(const SKTGraphic& graphic)
{
    return isText(graphic) || dynamic_cast<const SKTImage*>(&graphic);
}

bool isFormField(const SKTGraphic& graphic)
{
    // One of the two tags is enough to make a graphic a form field; kNoNumber stands for a tag
    // that is not set.
    return graphic.formTag() != kNoNumber || graphic.formOptionTag() != kNoNumber;
}

// Text boxes re-apply their style; tables run the operation that copies the value into their cells.
void refreshStyles(const GraphicList& graphics, void (SKTTable::*tableOperation)())
{
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        // A graphic that is neither text nor table is passed over, so callers can hand in a mixed
        // selection unfiltered. The table operation is a member pointer because each formatting
        // property has its own copying method in SKTTable.
        if (auto* text = dynamic_cast<SKTText*>(graphic.get()))
            text->refreshStyle();
        else if (auto* table = dynamic_cast<SKTTable*>(graphic.get()))
            (table->*tableOperation)();
    }
}

} // namespace

// The window becomes the QObject parent and so deletes this object. Both arguments are kept as
// references: the controls structure has to outlive this object, and the pointers in it are read
// afresh by each action.
FormattingActions::FormattingActions(SKTWindowController& window, const InspectorControls& controls)
    : QObject(&window)
    , m_window(window)
    , m_controls(controls)
{
    setObjectName(QStringLiteral("formattingActions"));
    connectActions();
}

void FormattingActions::connectActions()
{
    // Old connections go first; otherwise a second call would leave each surviving control
    // connected twice and run its action twice per edit. Only the connections recorded here are
    // cut, so those made by others on the same controls stay.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    const InspectorControls& c = m_controls;
    // Qt lets a slot take fewer arguments than its signal, so the same helper serves
    // updateBorder(int), which needs the segment, and the methods without parameters.
    const auto onSegment = [this](SegmentedControl* control, auto action) {
        m_connections.append(connect(control, &SegmentedControl::activated, this, action));
    };
    // Sliders act once their bound value is stored, that is when they settle.
    const auto onSlider = [this](ValueSlider* slider, auto action) {
        m_connections.append(connect(slider, &ValueSlider::valueSettled, this, action));
    };
    // A field left empty (a mixed selection shows nothing) has nothing to apply.
    const auto onField = [this](QLineEdit* field, auto action) {
        // std::invoke accepts a member function as well as a lambda that takes the object, which
        // is how the font size field can pass its own text along.
        m_connections.append(connect(field, &QLineEdit::editingFinished, this, [this, field, action] {
            if (!field->text().trimmed().isEmpty())
                std::invoke(action, this);
        }));
    };

    onSegment(c.shadowSegmentedControl, &FormattingActions::updateShadow);
    onSlider(c.opacitySlider, &FormattingActions::updateOpacity);
    onField(c.opacityTextField, &FormattingActions::updateOpacity);
    onSegment(c.textAlignmentSegmentedControl, &FormattingActions::updateTextAlignment);
    onSegment(c.verticalAlignmentSegmentedControl, &FormattingActions::updateTextAlignment);
    onSlider(c.lineSpacingSlider, &FormattingActions::updateLineSpacing);
    m_connections.append(
        connect(c.fontPopupButton, &QComboBox::activated, this, &FormattingActions::updateFontFamily));
    onField(c.fontSizeTextbox,
            [](FormattingActions* self) { self->updateTextViewFontSize(self->m_controls.fontSizeTextbox->text()); });
    m_connections.append(
        connect(c.fontSizeStepper, &QSpinBox::valueChanged, this, &FormattingActions::updateFontSize));
    onSegment(c.borderSegmentedControl, &FormattingActions::updateBorder);
    onSegment(c.lineSegmentedControl, &FormattingActions::updateBorder);
    onSlider(c.reflectionSizeSlider, &FormattingActions::updateReflection);
    for (ValueSlider* slider : {c.shadowBlurSlider, c.shadowHorizontalOffsetSlider, c.shadowVerticalOffsetSlider})
        onSlider(slider, &FormattingActions::updateDetailedShadow);
    // The angle shows while the knob moves; the selection turns when it rests.
    m_connections.append(
        connect(c.rotationSlider, &ValueSlider::valueMoved, this, &FormattingActions::updateRotation));
    onSlider(c.rotationSlider, &FormattingActions::proceedToUpdateRotation);
    m_connections.append(
        connect(c.rotationApplyCheckmark, &QCheckBox::clicked, this, &FormattingActions::resetRotation));
    onSegment(c.responsiveAlignmentControl, &FormattingActions::updateResponsiveAlignment);
    onField(c.topPaddingTextField, &FormattingActions::updateSectionPadding);
    onField(c.topMarginTextField, &FormattingActions::updateSectionPadding);
    for (QComboBox* unit : {c.topMarginPopupButton, c.bottomMarginPopupButton, c.leftMarginPopupButton,
                            c.rightMarginPopupButton})
        m_connections.append(connect(unit, &QComboBox::activated, this, &FormattingActions::updatedMarginType));
    // The level pop-ups are made anew by every showing of the Format tab: they are found by name.
    for (const char* kind : {"Padding", "Margin"}) {
        for (const char* side : {"top", "bottom", "left", "right"}) {
            // Builds eight names, from "topPaddingLevelPopupButton" to
            // "rightMarginLevelPopupButton". A pop-up that is not found is skipped, so after the
            // pop-ups are rebuilt this method has to run again to reach the new ones.
            const QString name = QStringLiteral("%1%2LevelPopupButton").arg(QLatin1String(side), QLatin1String(kind));
            if (auto* level = m_window.findChild<QComboBox*>(name))
                m_connections.append(
                    connect(level, &QComboBox::activated, this, &FormattingActions::updateMarginAndPadding));
        }
    }
}

GraphicList FormattingActions::selectedGraphics() const
{
    return m_window.graphicView()->selectedGraphics();
}

// The change runs before this method returns, so callers' lambdas may capture locals by reference.
// It is not called at all without a document or with an empty selection.
void FormattingActions::editSelection(const std::function<bool(const GraphicList&)>& change)
{
    SKTDocument* document = m_window.document();
    // The local list holds shared pointers, so the graphics stay alive, and the loop stays valid,
    // even if the change alters the canvas's selection.
    const GraphicList graphics = selectedGraphics();
    if (!document || graphics.isEmpty())
        return;
    DocumentUndoManager& undo = document->undoManager();
    undo.beginUndoGrouping();
    // The answer is kept until the group is closed and the checkpoint made; both happen even when
    // the change answers false, which only leaves the edited mark alone.
    const bool changed = change(graphics);
    undo.endUndoGrouping();
    undo.checkpoint();
    if (changed)
        document->setDocumentEdited(true);
}

void FormattingActions::redraw(SKTGraphic& graphic)
{
    graphic.setBounds(graphic.bounds());
}

// ---- Refresh-only

void FormattingActions::updateShadow()
{
    refreshStyles(selectedGraphics(), &SKTTable::updateShadow);
}

void FormattingActions::updateOpacity()
{
    refreshStyles(selectedGraphics(), &SKTTable::updateOpacity);
}

void FormattingActions::updateTextAlignment()
{
    refreshStyles(selectedGraphics(), &SKTTable::updateTextAlignment);
}

void FormattingActions::updateLineSpacing()
{
    // The text is set even when nothing is selected, as it follows the slider and not the
    // graphics.
    m_controls.lineSpacingTextField->setText(lineSpacingText(m_controls.lineSpacingSlider->doubleValue()));
    refreshStyles(selectedGraphics(), &SKTTable::updateLineSpacing);
}

QString FormattingActions::lineSpacingText(double spacing)
{
    // The value is rounded for display only: 1.256 reads "1.26".
    return spacing > 0 ? QString::asprintf("%0.2f", spacing) : tr("Default");
}

// ---- Fonts

void FormattingActions::updateFontFamily()
{
    const QString family = m_controls.fontPopupButton->currentText();
    editSelection([&](const GraphicList& graphics) {
        bool changed = false;
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
            auto* table = dynamic_cast<SKTTable*>(graphic.get());
            // Only texts and tables take a family. A selection of nothing but other graphics
            // leaves changed false, so the document is not marked as edited.
            if (!isText(*graphic) && !table)
                continue;
            graphic->setFontFamily(family);
            changed = true;
        }
        // Has to follow the loop, since tables copy their own family into the cells and would
        // otherwise spread the old one. It stays inside the lambda so that the cell changes belong
        // to the same undo group.
        refreshStyles(graphics, &SKTTable::updateFontFamily);
        return changed;
    });
}

void FormattingActions::updateTextViewFontSize(const QString& text)
{
    const int size = text.trimmed().toInt();
    editSelection([&](const GraphicList& graphics) {
        bool changed = false;
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
            if (!isText(*graphic) && !dynamic_cast<SKTTable*>(graphic.get()))
                continue;
            graphic->setFontSize(size);
            changed = true;
        }
        refreshStyles(graphics, &SKTTable::updateFontSize);
        return changed;
    });
}

void FormattingActions::updateFontSize()
{
    QSpinBox& stepper = *m_controls.fontSizeStepper;
    // The marker is replaced by a real size before anything else happens; with a first selected
    // text of size 18, the stepper goes from 31 to 18.
    if (stepper.value() == kFirstSelectedFontSizeMarker) {
        // setValue() would emit valueChanged, which is connected to this very method, and so run
        // it a second time from within itself.
        const QSignalBlocker quiet(&stepper);
        stepper.setValue(grabFirstSelectedFontSize());
    }
    const QString family = m_controls.fontPopupButton->currentText();
    editSelection([&](const GraphicList& graphics) {
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
            if (auto* table = dynamic_cast<SKTTable*>(graphic.get()))
                table->setFontFamily(family);
        }
        refreshStyles(graphics, &SKTTable::updateFontSize);
        return false;
    });
}

int FormattingActions::grabFirstSelectedFontSize() const
{
    const GraphicList graphics = selectedGraphics();
    if (graphics.isEmpty())
        return 0;
    const SKTGraphic& first = *graphics.first();
    // The conditional binds more loosely than ||, so this reads as (text or table) ? size : 0. A
    // result of 0 therefore means that nothing is selected or that the first graphic is of another
    // kind.
    return isText(first) || dynamic_cast<const SKTTable*>(&first) ? first.fontSize() : 0;
}

bool FormattingActions::differentFontSizeSelected() const
{
    const GraphicList graphics = selectedGraphics();
    // One graphic cannot differ from itself, and an empty list has no first size to compare with.
    if (graphics.size() <= 1)
        return false;
    const int first = grabFirstSelectedFontSize();
    // With a text of 12, an image and a table of 14 selected, the image is ignored and 14 against
    // 12 answers true.
    return std::any_of(graphics.begin(), graphics.end(), [first](const std::shared_ptr<SKTGraphic>& graphic) {
        return (isText(*graphic) || dynamic_cast<const SKTTable*>(graphic.get())) && graphic->fontSize() != first;
    });
}

// ---- Border, reflection, shadow, rotation

void FormattingActions::updateBorder(int segment)
{
    editSelection([segment](const GraphicList& graphics) {
        bool changed = false;
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
            // Segment 3 gives 0; any other segment turns a width of 0 into 2 and leaves a width of
            // 5 at 5, so choosing another line style keeps a width set earlier.
            const int width = segment == kNoBorderSegment ? 0
                              : graphic->borderWidth() == 0 ? kDefaultBorderWidth
                                                            : graphic->borderWidth();
            // The comparison must come before the setter, or the two widths would be equal. A
            // click that alters no width does not mark the document as edited.
            changed |= width != graphic->borderWidth();
            graphic->setBorderWidth(width);
        }
        return changed;
    });
}

void FormattingActions::updateReflection()
{
    for (const std::shared_ptr<SKTGraphic>& graphic : selectedGraphics()) {
        if (auto* image = dynamic_cast<SKTImage*>(graphic.get()))
            image->applyReflection();
    }
}

void FormattingActions::updateDetailedShadow()
{
    const InspectorControls& c = m_controls;
    // The fields show the value cut to a whole number, while the graphics below take the fraction
    // as well: a blur of 3.7 reads "3" but is stored as 3.7.
    const auto whole = [](const ValueSlider* slider) { return QString::number(int(slider->doubleValue())); };
    c.shadowBlurTextField->setText(whole(c.shadowBlurSlider));
    c.shadowHorizontalOffsetTextField->setText(whole(c.shadowHorizontalOffsetSlider));
    c.shadowVerticalOffsetTextField->setText(whole(c.shadowVerticalOffsetSlider));
    // All three sliders lead here and each run writes all three values, so settling one slider
    // also evens out the other two across the selected images and texts.
    editSelection([&](const GraphicList& graphics) {
        bool changed = false;
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
            if (!isImageOrText(*graphic))
                continue;
            graphic->setShadowFlag(0);
            graphic->setShadowRadius(float(c.shadowBlurSlider->doubleValue()));
            graphic->setShadowHorizontalOffset(float(c.shadowHorizontalOffsetSlider->doubleValue()));
            graphic->setShadowVerticalOffset(float(c.shadowVerticalOffsetSlider->doubleValue()));
            redraw(*graphic);
            changed = true;
        }
        return changed;
    });
}

void FormattingActions::updateRotation()
{
    m_controls.rotationAngleTextField->setText(QString::number(int(m_controls.rotationSlider->doubleValue())));
}

void FormattingActions::proceedToUpdateRotation()
{
    // Cut to a whole number in the same way as in updateRotation(), so the stored angle equals the
    // one shown: 44.9 gives 44 in both places.
    const float angle = float(int(m_controls.rotationSlider->doubleValue()));
    editSelection([&](const GraphicList& graphics) {
        bool changed = false;
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
            if (!isImageOrText(*graphic))
                continue;
            graphic->setRotationAngle(angle);
            // Taken after the angle is set, so the rectangle is the one the turned graphic needs.
            m_window.graphicView()->setNeedsDisplayInRect(graphic->drawingBounds());
            redraw(*graphic);
            changed = true;
        }
        return changed;
    });
}

void FormattingActions::resetRotation()
{
    // clicked arrives after the box has changed state, so a checked box here means it was just
    // ticked, and ticking turns nothing.
    if (m_controls.rotationApplyCheckmark->isChecked())
        return;
    editSelection([this](const GraphicList& graphics) {
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
            // Read before the angle is cleared: a turned graphic can cover places the straight one
            // does not, and these need repainting as well. The union of both rectangles covers the
            // old and the new outline.
            const QRectF before = graphic->drawingBounds();
            graphic->setRotationAngle(0);
            m_window.graphicView()->setNeedsDisplayInRect(before.united(graphic->drawingBounds()));
            redraw(*graphic);
        }
        return true;
    });
}

// ---- Alignment inside section cells

std::optional<double> FormattingActions::alignedX(const QRectF& bounds, const QRect& cell, int alignment)
{
    const double cx = cell.x();
    const double cw = cell.width();
    switch (alignment) {
    case 0:
        return cx;
    case 2:
        // Uses x plus width because QRect::right() lies one lower. A cell at 100 with width 200
        // ends at 300, so a graphic 40 wide goes to 260.
        return std::trunc(cx + cw) - bounds.width();
    case 1: {
        // Centres by a whole-number shift, so the fraction of the old x survives. For a cell at
        // 100 with width 200 and bounds at 110.5 with width 40, the edges become 100, 300, 110 and
        // 150; the shift is 100 - 110 + 100 - 20 = 70 and the new x is 180.5.
        const int right = int(cx + cw);
        const int left = int(cx);
        const int boundsLeft = int(bounds.x());
        const int boundsRight = int(bounds.x() + bounds.width());
        return bounds.x() + (left - boundsLeft + (right - left) / 2 - (boundsRight - boundsLeft) / 2);
    }
    // Any other number, such as -1, gives no position, and align() then leaves the graphic where
    // it is.
    default:
        return std::nullopt;
    }
}

void FormattingActions::align(SKTGraphic& graphic, int alignment)
{
    const QRectF b = graphic.bounds();
    // The cell is looked up by the graphic's top left corner alone. A null rectangle ends the
    // method, so a graphic for which no cell is found keeps its place; otherwise only x changes.
    const QRect cell = SKTTable::grabOverLappingSectionCell(m_window.graphicView()->graphics(), b.topLeft());
    if (cell.isNull())
        return;
    if (const std::optional<double> x = alignedX(b, cell, alignment))
        graphic.setBounds(QRectF(*x, b.y(), b.width(), b.height()));
}

void FormattingActions::updateResponsiveAlignment()
{
    // Read once, so the whole selection takes the same alignment. The padding fields reach this
    // too through updateSectionPadding() and realign with the segment selected at that time.
    const int alignment = m_controls.responsiveAlignmentControl->selectedSegment();
    editSelection([&](const GraphicList& graphics) {
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
            if (isImageOrText(*graphic) || dynamic_cast<SKTTable*>(graphic.get()))
                align(*graphic, alignment);
        }
        return true;
    });
}

void FormattingActions::refocusResponsiveAlignment(const SKTGraphic& section)
{
    // Unlike updateResponsiveAlignment(), this takes the members of the section instead of the
    // selection, and each one's stored alignment instead of the control's. The form field test
    // applies to texts only; images and tables are aligned in any case.
    for (const std::shared_ptr<SKTGraphic>& graphic : m_window.graphicView()->findObjectsInSection(section)) {
        if ((isText(*graphic) && !isFormField(*graphic)) || dynamic_cast<SKTImage*>(graphic.get()) ||
            dynamic_cast<SKTTable*>(graphic.get()))
            align(*graphic, graphic->responsiveAlignment());
    }
}

// ---- Padding and margin levels

void FormattingActions::updateMarginAndPadding()
{
    editSelection([](const GraphicList& graphics) {
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
            // Comes before the realignment, so that the objects in a section are placed after the
            // new levels were applied. Graphics outside a grid of type "section", or without a
            // context, get the first step only.
            graphic->applyPaddingAndMargin();
            GraphicContext* context = graphic->graphicContext();
            if (context && graphic->gridType() == QLatin1String("section"))
                context->reAlignSectionObjects(*graphic);
        }
        return true;
    });
}

void FormattingActions::updatedMarginType()
{
    for (const std::shared_ptr<SKTGraphic>& graphic : selectedGraphics())
        graphic->autoConvertLeftMargins();
}
