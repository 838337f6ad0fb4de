/*
 * Keeps the six colour buttons in step with the selection and the page, and carries a picked
 * swatch back to them. A click on a button sets the shared target and opens a new swatch panel;
 * the panel's signal leads to pickedAColor, which reads that target again to decide between page
 * and graphics. Colours are then read back through currentColor to restyle the buttons, and
 * colorPicked is emitted last. The button list runs parallel to the target table, so the index of
 * a row is also the index of its button.
 */
#include "inspector/color/ColorModel.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/facade/GraphicSelection.h"
#include "document/facade/SKTDocument.h"
#include "inspector/color/ColorApplication.h"
#include "inspector/color/ColorSwatchPanel.h"
#include "model/ColorTarget.h"
#include "platform/Bundle.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QPushButton>

namespace {

// Not a plain rectangle: x, y and height are used as they stand, but the width of 40 is subtracted
// from the panel's width. A panel 240 wide gives a button 200 wide.
constexpr QRect kButtonFrameInset{20, 55, 40, 30};
constexpr QLatin1StringView kClearTitle{"Clear"};

QString cssColor(const QColor& color)
{
    return QStringLiteral("#") + DataCentre::asHexString(color);
}

bool isClearColor(const QColor& color)
{
    // An invalid QColor counts as clear as well, so a target without a colour shows the grid
    // instead of black.
    return !color.isValid() || color.alpha() == 0;
}

} // namespace

const QList<ColorTargetRow>& colorTargetTable()
{
    // The constructor appends one button per row in this order, and both lookups pair them by
    // index. Rows may be reordered here, but the button list must never be filled in another
    // order.
    static const QList<ColorTargetRow> table = {
        {ColorTarget::ShapeFill, "Shape", "selectedShapeColorButton", "Shape"},
        {ColorTarget::Text, "Text", "selectedTextColorButton", "Text"},
        {ColorTarget::HoverBackground, "Hover Background", "selectedHoverColorButton", "Hover Shape"},
        {ColorTarget::HoverText, "Hover Text", "selectedHoverTextColorButton", "Hover Text"},
        {ColorTarget::Canvas, "Canvas", "canvasColorButton", "Background"},
        {ColorTarget::Border, "Border", "selectedBorderColorButton", "Border"},
    };
    return table;
}

ColorModel::ColorModel(SKTWindowController& window, PopoverHost popover)
    : QObject(&window)
    , m_window(window)
    , m_popover(std::move(popover))
{
    setObjectName(QStringLiteral("colorModel"));
    for (const ColorTargetRow& row : colorTargetTable()) {
        auto* button = new QPushButton(window.inspectorView());
        button->setObjectName(QString::fromLatin1(row.buttonName));
        button->setFlat(true);
        button->hide();
        // The button is captured by pointer, and its target is looked up at the click.
        connect(button, &QPushButton::clicked, this, [this, button] { showColorSelectorPopOver(button); });
        m_buttons.append(button);
    }
    connect(&window, &SKTWindowController::colorButtonsRefreshed, this, &ColorModel::refreshColorButtons);
    // The buttons show the colours of what is selected now, not of what was selected before.
    if (GraphicSelection* selection = window.graphicsController())
        connect(selection, &GraphicSelection::selectionChanged, this, [this] {
            const GraphicList selected =
                m_window.graphicView() ? m_window.graphicView()->selectedGraphics() : GraphicList();
            // With several graphics selected, the first one alone decides which colours are shown.
            if (!selected.isEmpty())
                selected.first()->refreshSelectedColors();
        });
    // The buttons are still hidden at this point, so this first pass also gives them their default
    // frame.
    refreshColorButtons();
}

int ColorModel::selectedColorType()
{
    return ColorTarget::selectedColorType();
}

void ColorModel::setSelectedColorType(int target)
{
    ColorTarget::setSelectedColorType(target);
}

void ColorModel::setTypeOfColorFlag(const QString& popupTitle)
{
    for (const ColorTargetRow& row : colorTargetTable()) {
        if (popupTitle == QLatin1String(row.popupTitle))
            setSelectedColorType(row.target);
    }
}

bool ColorModel::clearSwatchDisabled(int target)
{
    return target == ColorTarget::Text || target == ColorTarget::Border;
}

QPushButton* ColorModel::colorButton(int target) const
{
    // The search goes by the target's value, not by its position, and a value outside the table
    // gives null.
    for (qsizetype i = 0; i < colorTargetTable().size(); ++i) {
        if (colorTargetTable().at(i).target == target)
            return m_buttons.at(i);
    }
    return nullptr;
}

std::optional<int> ColorModel::targetOfButton(const QAbstractButton* button) const
{
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i) == button)
            return colorTargetTable().at(i).target;
    }
    return std::nullopt;
}

QColor ColorModel::currentColor(int target) const
{
    if (target != ColorTarget::Canvas)
        return m_window.selectedColor(target);
    const QString page = m_window.getDocumentColorHexString();
    if (page.isEmpty() || page == DataCentre::kClearColorString)
        return QColor(Qt::transparent);
    return DataCentre::colorWithHexString(page);
}

QColor ColorModel::returnInvertedColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // Works on fractions from 0 to 1: pure red (1, 0, 0) becomes cyan (0, 1, 1). Converting to RGB
    // first lets colours given in another model be inverted too.
    return QColor::fromRgbF(1 - rgb.redF(), 1 - rgb.greenF(), 1 - rgb.blueF(), rgb.alphaF());
}

void ColorModel::createColorButton(const QColor& color, QPushButton& button, int panelWidth)
{
    const bool clear = isClearColor(color);
    // The title is more than a label: showColorSelectorPopOver hands it to the swatch panel as the
    // current colour string, so its format has to match that of the palette's entries.
    button.setText(clear ? QString(kClearTitle) : DataCentre::asHexString(color));
    QString background;
    if (clear) {
        const QString grid =
            Bundle::main().pathForResource(QStringLiteral("clearGrid"), QStringLiteral("png"));
        background = QStringLiteral("background-color: white; background-image: url(%1);").arg(grid);
    } else {
        background = QStringLiteral("background-color: %1;").arg(cssColor(color));
    }
    const QColor title = clear ? QColor(Qt::black) : returnInvertedColor(color);
    const QString style = QStringLiteral("QPushButton { %1 color: %2; border: 2px solid #000000; }")
                              .arg(background, cssColor(title));
    // A new style sheet styles the button anew, which costs more than all else an undo does to the inspector;
    // a button showing the colour already keeps its own.
    if (button.styleSheet() != style)
        button.setStyleSheet(style);
    // The frame is set on each call, even when the style was kept. Callers that want the button to
    // stay where it is must restore its geometry afterwards.
    button.setGeometry(kButtonFrameInset.x(), kButtonFrameInset.y(), panelWidth - kButtonFrameInset.width(),
                       kButtonFrameInset.height());
}

void ColorModel::refreshColorButtons()
{
    const int width = m_window.inspectorView()->width();
    for (const ColorTargetRow& row : colorTargetTable()) {
        QPushButton* button = colorButton(row.target);
        // Has to be read before createColorButton, which overwrites the geometry with the default
        // frame.
        const QRect placed = button->geometry();
        createColorButton(currentColor(row.target), *button, width);
        // A button already placed keeps the place its row or page gave it, also on a page not in view.
        if (!button->isHidden())
            button->setGeometry(placed);
    }
}

void ColorModel::showColorSelectorPopOver(QAbstractButton* sender)
{
    if (!sender)
        return;
    if (const std::optional<int> target = targetOfButton(sender)) {
        // The target is set before the panel opens because pickedAColor receives just the swatch
        // and takes the target from this shared value.
        setSelectedColorType(*target);
        auto* panel = new ColorSwatchPanel(DataCentre::profile().colorPalette, clearSwatchDisabled(*target),
                                           sender->text());
        connect(panel, &ColorSwatchPanel::colorPicked, this,
                [this](VelkNSButton* swatch) { pickedAColor(*swatch); });
        m_colorPanelSelectorView = panel;
    }
    // A button outside the six skips the block above and reuses the last panel, provided it still
    // exists; the QPointer turns null once the panel is destroyed. The button's geometry is
    // relative to its parent, so the parent serves as the anchor.
    if (m_colorPanelSelectorView && sender->parentWidget())
        m_popover(m_colorPanelSelectorView, *sender->parentWidget(), sender->geometry());
}

void ColorModel::pickedAColor(VelkNSButton& swatch)
{
    // Clearing all marks first leaves the picked swatch as the only marked one.
    if (m_colorPanelSelectorView)
        m_colorPanelSelectorView->resetAllColorButtons();
    swatch.setBorderFlag(true);
    const QString colorString = swatch.buttonColorString();
    const QColor color = ColorApplication::colorOfSwatch(colorString);
    const int target = selectedColorType();
    SKTDocument* document = m_window.document();
    if (target == ColorTarget::Canvas) {
        m_window.updateDocumentColor(color, colorString);
        // The page colour is saved from the canvas: the page counts as changed, or closing would lose it.
        if (document)
            document->setDocumentEdited(true);
    } else if (document) {
        DocumentUndoManager& undo = document->undoManager();
        // All graphics are changed and refreshed inside one group, so a pick over several of them
        // is kept together for undo; the checkpoint follows once the group is closed.
        undo.beginUndoGrouping();
        const GraphicList changed =
            ColorApplication::applyPickedColor(target, colorString, m_window.graphicView()->selectedGraphics());
        for (const std::shared_ptr<SKTGraphic>& graphic : changed)
            graphic->refreshSelectedColors();
        undo.endUndoGrouping();
        undo.checkpoint();
        // A pick that no selected graphic accepts, such as a fill colour on a line, does not mark
        // the document as edited.
        if (!changed.isEmpty())
            document->setDocumentEdited(true);
    }
    // Comes after the graphics or the page took the colour, since currentColor would otherwise
    // still return the old one.
    refreshColorButtons();
    // Emitted even when no graphic changed, so listeners cannot take it as proof of an edit.
    Q_EMIT colorPicked(target, colorString);
}
