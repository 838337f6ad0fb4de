/*
 * Lets the canvas view open the gallery grid window and edit one picture's caption and link in a
 * popover. The caption work runs in two halves: configureGalleryImageCaption fills the fields and
 * connects Save, and saveGalleryCaptions later reads them back. The picture isn't kept in between,
 * so both halves look it up from selectedGalleryGrid and m_lastTouchPoint, which must not have
 * moved to another picture by then.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/PropertyUndo.h"
#include "canvas/galleries/GalleryGridCaptionViewController.h"
#include "canvas/galleries/GalleryGridEditor.h"
#include "model/SKTGalleryGrid.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>

// The canvas's gallery grid window and the caption popover of one gallery picture.

namespace {

// The caption view's size.
constexpr int kCaptionWidth = 591;
constexpr int kCaptionHeight = 122;

// A null graphic and one of another type both end in null, since dynamic_cast gives null for
// either. The point is truncated: 7.8 becomes 7 and -0.5 becomes 0.
std::shared_ptr<TransformView> pictureAt(const std::shared_ptr<SKTGraphic>& graphic, const QPointF& point)
{
    const auto* gallery = dynamic_cast<const SKTGalleryGrid*>(graphic.get());
    return gallery ? gallery->grabImageSelected(int(std::trunc(point.x())), int(std::trunc(point.y())))
                   : nullptr;
}

} // namespace

GalleryGridEditor& SKTGraphicView::galleryGridEditor()
{
    // The editor is made when first asked for and then reused.
    if (!m_galleryGridEditor)
        m_galleryGridEditor = new GalleryGridEditor(*this);
    return *m_galleryGridEditor;
}

GalleryGridCaptionViewController* SKTGraphicView::galleryGridCaptionViewController() const
{
    return m_galleryGridCaptionViewController;
}

void SKTGraphicView::configureGalleryGrid()
{
    galleryGridEditor().configureGalleryGrid(
        std::dynamic_pointer_cast<SKTGalleryGrid>(m_workingState.selectedGalleryGrid));
}

// Marks the page as edited after a change made inside one of its objects; a page already marked
// isn't marked again.
void SKTGraphicView::noteInPlaceChange()
{
    SKTDocument& page = mutableGraphics();
    if (!page.isDocumentEdited())
        page.setDocumentEdited(true);
}

void SKTGraphicView::configureGalleryImageCaption()
{
    const std::shared_ptr<TransformView> picture =
        pictureAt(m_workingState.selectedGalleryGrid, m_lastTouchPoint);
    if (!picture)
        return;
    auto* controller = new GalleryGridCaptionViewController;
    controller->resize(kCaptionWidth, kCaptionHeight);
    m_galleryGridCaptionViewController = controller;
    // A picture without caption or link gets empty ones, which the page writes as such.
    if (picture->altText().isNull())
        picture->setAltText(QStringLiteral(""));
    if (picture->link().isNull())
        picture->setLink(QStringLiteral(""));
    controller->captionTextField()->setText(picture->altText());
    controller->linkTextField()->setText(picture->link());
    connect(controller->saveButton(), &QPushButton::clicked, this, &SKTGraphicView::saveGalleryCaptions);
    // Shown last, when the fields are filled and Save is connected.
    showInVelkPopOver(controller);
}

void SKTGraphicView::saveGalleryCaptions()
{
    const GalleryGridCaptionViewController* controller = m_galleryGridCaptionViewController;
    const std::shared_ptr<TransformView> picture =
        pictureAt(m_workingState.selectedGalleryGrid, m_lastTouchPoint);
    if (controller && picture) {
        const bool changed =
            PropertyUndo::recordEdit(*this, {m_workingState.selectedGalleryGrid}, "Edit Caption", [&] {
                picture->setLink(controller->linkTextField()->text());
                picture->setAltText(controller->captionTextField()->text());
            });
        // A Save that changes nothing, as recordEdit reports it, doesn't mark the page.
        if (changed)
            noteInPlaceChange();
    }
    // Closing doesn't depend on the save, so a missing picture still ends the popover.
    if (m_velkPopOver)
        m_velkPopOver->close();
}
