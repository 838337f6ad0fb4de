/*
 * Opens the gallery grid window and the caption popover, and stores what is typed in the popover.
 * Both start from selectedGalleryGrid in the canvas's working state; the caption methods also find
 * their picture by the last touch point, once on opening and again on Save. Both must therefore
 * still name the same picture when Save is pressed.
 */
#include "canvas/galleries/GalleryGrids.h"

#include "canvas/commands/PropertyUndo.h"
#include "canvas/galleries/GalleryGridCaptionViewController.h"
#include "canvas/galleries/GalleryGridEditor.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGalleryGrid.h"
#include "platform/Popover.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>

// The canvas's gallery grid window and the caption popover of one gallery picture.

namespace {

// The caption view's size.
constexpr int kCaptionWidth = 591;
constexpr int kCaptionHeight = 122;

// Null when the graphic is null, is no gallery, or has no picture at the point. Coordinates are
// cut towards zero, so (12.9, 40.2) asks for (12, 40).
std::shared_ptr<TransformView> pictureAt(const std::shared_ptr<SKTGraphic>& graphic, const QPointF& point)
{
    const auto* gallery = dynamic_cast<const SKTGalleryGrid*>(graphic.get());
    return gallery ? gallery->grabImageSelected(int(std::trunc(point.x())), int(std::trunc(point.y())))
                   : nullptr;
}

} // namespace

GalleryGrids::GalleryGrids(CanvasContext& canvas, CanvasImages& images)
    : m_canvas(canvas)
    , m_images(images)
{}

GalleryGridEditor& GalleryGrids::galleryGridEditor()
{
    // Built on the first call and kept, so later calls give the same editor.
    if (!m_galleryGridEditor)
        m_galleryGridEditor = new GalleryGridEditor(m_canvas);
    return *m_galleryGridEditor;
}

GalleryGridCaptionViewController* GalleryGrids::galleryGridCaptionViewController() const
{
    return m_galleryGridCaptionViewController;
}

void GalleryGrids::configureGalleryGrid()
{
    // The cast gives null when the selected object is no gallery grid, and the editor is called
    // with that null.
    galleryGridEditor().configureGalleryGrid(
        std::dynamic_pointer_cast<SKTGalleryGrid>(m_canvas.workingState().selectedGalleryGrid));
}

void GalleryGrids::configureGalleryImageCaption()
{
    const std::shared_ptr<TransformView> picture =
        pictureAt(m_canvas.workingState().selectedGalleryGrid, m_canvas.lastTouchPoint());
    if (!picture)
        return;
    auto* controller = new GalleryGridCaptionViewController;
    controller->resize(kCaptionWidth, kCaptionHeight);
    // Kept in a QPointer, which turns null once the controller is deleted; saveGalleryCaptions
    // tests it before reading the fields.
    m_galleryGridCaptionViewController = controller;
    // A picture without caption or link gets empty ones, which the page writes as such.
    if (picture->altText().isNull())
        picture->setAltText(QStringLiteral(""));
    if (picture->link().isNull())
        picture->setLink(QStringLiteral(""));
    controller->captionTextField()->setText(picture->altText());
    controller->linkTextField()->setText(picture->link());
    connect(controller->saveButton(), &QPushButton::clicked, this, &GalleryGrids::saveGalleryCaptions);
    m_canvas.showInVelkPopOver(controller);
}

void GalleryGrids::saveGalleryCaptions()
{
    const GalleryGridCaptionViewController* controller = m_galleryGridCaptionViewController;
    const std::shared_ptr<TransformView> picture =
        pictureAt(m_canvas.workingState().selectedGalleryGrid, m_canvas.lastTouchPoint());
    if (controller && picture) {
        const bool changed = PropertyUndo::recordEdit(
            m_canvas.mutableGraphics(), {m_canvas.workingState().selectedGalleryGrid}, "Edit Caption", [&] {
                picture->setLink(controller->linkTextField()->text());
                picture->setAltText(controller->captionTextField()->text());
            });
        // The page is noted as changed only if recordEdit reports that the edit changed something.
        if (changed)
            m_canvas.noteInPlaceChange();
    }
    // Runs whether or not anything was stored, so the popover also closes when the picture is no
    // longer found.
    if (Popover* popover = m_canvas.velkPopOver())
        popover->close();
}
