/*
 * Edits a gallery's grid, spacing, shadow and backdrop live from one reusable window. Opening it
 * stores the gallery and the current undo position, then loads the controls; from then on each
 * control signal runs a small edit through one recording helper. Cancel rolls back to the stored
 * position, while Save applies the typed spacing, prunes pictures outside the grid and hides the
 * window. The stored gallery is shared by all the actions, so a gallery must be configured before
 * any control fires.
 */
#include "canvas/galleries/GalleryGridEditor.h"

#include "canvas/commands/PropertyUndo.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGalleryGrid.h"
#include "platform/SegmentedControl.h"
#include "platform/WindowFront.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

namespace {

constexpr int kMaxSpacing = 20;
constexpr int kSpacingTicks = 10;

QString decimal(int value)
{
    return QString::number(value);
}

// Text that is no whole number gives 0, which the count fields reject but the spacing field on
// Save accepts as no spacing.
int integerOf(const QLineEdit& field)
{
    return field.text().trimmed().toInt();
}

} // namespace

GalleryGridEditor::GalleryGridEditor(CanvasContext& canvas)
    : QObject(&canvas.canvasWidget())
    , m_canvas(canvas)
{}

GalleryGridEditor::~GalleryGridEditor()
{
    // The window's parent is the canvas's top-level window, which may have deleted it already; the
    // QPointer is then null and the delete does nothing.
    delete m_window;
}

// Runs once per window, because connecting again at each opening would make every control act
// twice.
void GalleryGridEditor::makeWindow()
{
    m_window = new GalleryGridEditorWindowController(m_canvas.canvasWidget().window());
    m_window->setWindowTitle(tr("Configure Gallery Grid"));
    GalleryGridEditorWindowController& w = *m_window;
    connect(w.saveButton(), &QPushButton::clicked, this, &GalleryGridEditor::saveGallerySettings);
    // Cancelled, the window takes back what it changed.
    connect(&w, &QDialog::rejected, this, [this] {
        // The position is read when the signal arrives, so a reused window rolls back to its
        // latest opening, not its first.
        PropertyUndo::takeBack(m_canvas.mutableGraphics(), "Configure Gallery Grid", m_openedAt);
    });
    connect(w.spacingSlider(), &QSlider::valueChanged, this, &GalleryGridEditor::adjustGallerySpacing);
    connect(w.shadowSegmentedControl(), &SegmentedControl::activated, this,
            &GalleryGridEditor::adjustGalleryShadow);
    connect(w.backdropSegmentedControl(), &SegmentedControl::activated, this,
            &GalleryGridEditor::adjustGalleryBackdrop);
    connect(w.columnStepper(), &QSpinBox::valueChanged, this, &GalleryGridEditor::updateGalleryNumOfColumns);
    connect(w.rowStepper(), &QSpinBox::valueChanged, this, &GalleryGridEditor::updateGalleryNumOfRows);
    // textEdited fires for typing only, so the setText calls elsewhere in this class do not come
    // back as edits.
    for (QLineEdit* field : {w.numOfColumnsTextField(), w.numOfRowsTextField()})
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
}

void GalleryGridEditor::configureGalleryGrid(const std::shared_ptr<SKTGalleryGrid>& gallery)
{
    if (!gallery)
        return;
    m_gallery = gallery;
    // Taken before any control can change the gallery, so that Cancel covers every step of this
    // session.
    m_openedAt = PropertyUndo::undoPlace(m_canvas.mutableGraphics());
    if (!m_window)
        makeWindow();
    GalleryGridEditorWindowController& w = *m_window;
    const SKTGalleryGrid& g = *gallery;

    w.numOfColumnsTextField()->setText(decimal(g.numOfColumns()));
    w.numOfRowsTextField()->setText(decimal(g.numOfRows()));
    w.spacingTextField()->setText(decimal(g.padding()));
    {
        // Filling the controls is no action of the user's.
        const QSignalBlocker slider(w.spacingSlider());
        const QSignalBlocker columns(w.columnStepper());
        const QSignalBlocker rows(w.rowStepper());
        // The range comes before the value because a slider clamps its value to the range it has
        // at that moment. Ticks stand 20 / 10 = 2 apart.
        w.spacingSlider()->setRange(0, kMaxSpacing);
        w.spacingSlider()->setTickInterval(kMaxSpacing / kSpacingTicks);
        w.spacingSlider()->setTickPosition(QSlider::TicksBelow);
        w.spacingSlider()->setValue(g.padding());
        w.columnStepper()->setValue(g.numOfColumns());
        w.rowStepper()->setValue(g.numOfRows());
    }
    w.shadowSegmentedControl()->setSelectedSegment(g.shadowFlag() != 0 ? 1 : 0);
    w.backdropSegmentedControl()->setSelectedSegment(g.backdropLightingFlag());
    w.adjustSize();
    WindowFront::bringToFront(w);
}

// The canvas is told of a change only when the recording call returns true.
void GalleryGridEditor::recordGridEdit(const std::function<void()>& edit)
{
    // Each change of the window is a step named after the menu item that opened it.
    if (PropertyUndo::recordEdit(m_canvas.mutableGraphics(), {m_gallery}, "Configure Gallery Grid", edit))
        m_canvas.noteInPlaceChange();
}

void GalleryGridEditor::updateGalleryNumOfColumns()
{
    recordGridEdit([this] {
        const int count = m_window->columnStepper()->value();
        m_window->numOfColumnsTextField()->setText(decimal(count));
        m_gallery->setNumOfColumns(count);
    });
}

void GalleryGridEditor::updateGalleryNumOfRows()
{
    recordGridEdit([this] {
        const int count = m_window->rowStepper()->value();
        m_window->numOfRowsTextField()->setText(decimal(count));
        m_gallery->setNumOfRows(count);
    });
}

void GalleryGridEditor::controlTextDidChange(QLineEdit* field)
{
    if (!m_gallery || !field || field->text().isEmpty())
        return;
    GalleryGridEditorWindowController& w = *m_window;
    const int count = integerOf(*field);
    // A count below 1 would leave the gallery without cells: the stepper's floor holds for typing too.
    if (count < 1)
        return;
    const bool columns = field == w.numOfColumnsTextField();
    QSpinBox* stepper = columns ? w.columnStepper() : w.rowStepper();
    recordGridEdit([&] {
        if (columns)
            m_gallery->setNumOfColumns(count);
        else
            m_gallery->setNumOfRows(count);
    });
    // Unblocked, the stepper's valueChanged would run the matching update method, recording a
    // second edit and rewriting the field while the user types.
    const QSignalBlocker blocker(stepper);
    stepper->setValue(count);
}

void GalleryGridEditor::adjustGallerySpacing()
{
    recordGridEdit([this] {
        m_gallery->setPadding(m_window->spacingSlider()->value());
        // The text is read back from the gallery, so it shows the padding the gallery holds.
        m_window->spacingTextField()->setText(decimal(m_gallery->padding()));
    });
}

void GalleryGridEditor::adjustGalleryShadow()
{
    recordGridEdit([this] {
        m_gallery->setShadowFlag(m_window->shadowSegmentedControl()->selectedSegment() != 0 ? 1 : 0);
    });
}

void GalleryGridEditor::adjustGalleryBackdrop()
{
    recordGridEdit([this] {
        m_gallery->setBackdropLightingFlag(m_window->backdropSegmentedControl()->selectedSegment());
    });
}

void GalleryGridEditor::saveGallerySettings()
{
    if (!m_gallery)
        return;
    // Typing in the spacing field triggers nothing by itself, so its value is applied here, in the
    // same recorded edit as the pruning.
    recordGridEdit([this] {
        if (!m_window->spacingTextField()->text().isEmpty())
            m_gallery->setPadding(integerOf(*m_window->spacingTextField()));
        refreshGalleryImage(*m_gallery);
    });
    // Hiding a QDialog emits no rejected signal, so the rollback connected to Cancel does not run.
    m_window->hide();
}

// Spots count from 0: with 3 columns, spots 0 to 2 stay and a picture at spot 3 goes. Null entries
// are kept, and a picture already flagged for removal goes even if it lies inside the grid.
void GalleryGridEditor::refreshGalleryImage(SKTGalleryGrid& gallery)
{
    TransformViewList pictures = gallery.imageArray();
    for (const std::shared_ptr<TransformView>& picture : pictures) {
        if (picture &&
            (picture->rowSpot() >= gallery.numOfRows() || picture->columnSpot() >= gallery.numOfColumns()))
            picture->setToRemoveFlag(1);
    }
    pictures.removeIf(
        [](const std::shared_ptr<TransformView>& picture) { return picture && picture->toRemoveFlag(); });
    gallery.setImageArray(pictures);
}
