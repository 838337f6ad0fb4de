/*
 * Passes the work on gallery grids, and on the pictures of galleries, tables and slideshows, to
 * the one GalleryGrids object the view holds. The view adds no checks of its own: a command goes
 * straight through, and the questions whether a picture can move are separate calls that the menu
 * makes beforehand. Adding a gallery without a point is the one case with extra work, as it runs
 * inside a placement scope.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/factories/NewObjectPlacement.h"
#include "canvas/galleries/GalleryGrids.h"

// ---- Gallery grids, and the pictures of galleries, tables and slideshows

GalleryGrids& SKTGraphicView::galleryGrids()
{
    return *m_galleryGrids;
}

GalleryGridEditor& SKTGraphicView::galleryGridEditor()
{
    // The editor is reached through m_galleryGrids and not held by the view, so the reference is
    // good only as long as that object keeps its editor.
    return m_galleryGrids->galleryGridEditor();
}

GalleryGridCaptionViewController* SKTGraphicView::galleryGridCaptionViewController() const
{
    // The pointer is passed on as it comes, with no test for null at this level.
    return m_galleryGrids->galleryGridCaptionViewController();
}

void SKTGraphicView::proceedsToAddGalleryImages(const QStringList& paths)
{
    m_galleryGrids->proceedsToAddGalleryImages(paths);
}

void SKTGraphicView::proceedsToAddGalleryImagesToTable(const QStringList& paths)
{
    m_galleryGrids->proceedsToAddGalleryImagesToTable(paths);
}

bool SKTGraphicView::moveImageUpShown() const
{
    // menuState() calls this wrapper and its three neighbours and files each answer under the
    // method's own name. The menu rules look it up by that text, so a renamed method needs its
    // entry there kept in step.
    return m_galleryGrids->moveImageUpShown();
}

bool SKTGraphicView::moveImageDownShown() const
{
    return m_galleryGrids->moveImageDownShown();
}

bool SKTGraphicView::moveImageLeftShown() const
{
    return m_galleryGrids->moveImageLeftShown();
}

bool SKTGraphicView::moveImageRightShown() const
{
    return m_galleryGrids->moveImageRightShown();
}

void SKTGraphicView::addImageGallery_drag(const QPointF& point)
{
    m_galleryGrids->addImageGallery_drag(point);
}

void SKTGraphicView::addEnlargeablePhoto_drag(const QPointF& point)
{
    m_galleryGrids->addEnlargeablePhoto_drag(point);
}

void SKTGraphicView::configureGalleryGrid()
{
    m_galleryGrids->configureGalleryGrid();
}

void SKTGraphicView::configureGalleryImageCaption()
{
    m_galleryGrids->configureGalleryImageCaption();
}

void SKTGraphicView::saveGalleryCaptions()
{
    m_galleryGrids->saveGalleryCaptions();
}

void SKTGraphicView::moveImageUp()
{
    // moveImageUpShown() is not asked here, so a caller other than the menu has to ask it first if
    // the answer matters. The other three directions work alike.
    m_galleryGrids->moveImageUp();
}

void SKTGraphicView::moveImageDown()
{
    m_galleryGrids->moveImageDown();
}

void SKTGraphicView::moveImageLeft()
{
    m_galleryGrids->moveImageLeft();
}

void SKTGraphicView::moveImageRight()
{
    m_galleryGrids->moveImageRight();
}

void SKTGraphicView::addGalleryImage()
{
    m_galleryGrids->addGalleryImage();
}

void SKTGraphicView::addGalleryImageToTable()
{
    m_galleryGrids->addGalleryImageToTable();
}

void SKTGraphicView::replaceGalleryImage()
{
    m_galleryGrids->replaceGalleryImage();
}

void SKTGraphicView::deleteGalleryImage()
{
    m_galleryGrids->deleteGalleryImage();
}

void SKTGraphicView::deleteTableImage()
{
    m_galleryGrids->deleteTableImage();
}

void SKTGraphicView::addSectionBackgroundImage()
{
    m_galleryGrids->addSectionBackgroundImage();
}

void SKTGraphicView::removeTableBackgroundImage()
{
    m_galleryGrids->removeTableBackgroundImage();
}

void SKTGraphicView::addBackgroundImageToSelectedTable()
{
    m_galleryGrids->addBackgroundImageToSelectedTable();
}

void SKTGraphicView::removeBackgroundImageFromSelectedTable()
{
    m_galleryGrids->removeBackgroundImageFromSelectedTable();
}

void SKTGraphicView::addSlideshowImage()
{
    m_galleryGrids->addSlideshowImage();
}

void SKTGraphicView::addImageGallery()
{
    // Opened before the gallery is made and closed when the method returns. The _drag variants
    // above have a point from the caller and do without it.
    const NewObjectPlacement::Scope placing(*m_placement);
    m_galleryGrids->addImageGallery();
}
