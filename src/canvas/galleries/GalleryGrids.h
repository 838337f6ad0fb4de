#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>

class CanvasContext;
class CanvasImages;
class GalleryGridCaptionViewController;
class GalleryGridEditor;

// Gallery grids, and the pictures of galleries, tables and slideshows. Pictures are records held by their
// object, in cells counted from 0; the commands act on the gallery, table or slideshow the menu validation
// picked and on the cell under the last touch point. They change the objects in place, each as one undo
// step; the page notes the change. It keeps the gallery grid window and the caption popover's content.
class GalleryGrids : public QObject {
public:
    GalleryGrids(CanvasContext& canvas, CanvasImages& images);

    GalleryGridEditor& galleryGridEditor();
    GalleryGridCaptionViewController* galleryGridCaptionViewController() const;
    void configureGalleryGrid();
    // The caption popover of the gallery picture under the last touch point; its Save stores caption and
    // link as typed.
    void configureGalleryImageCaption();
    void saveGalleryCaptions();

    // The files, in order, go into consecutive cells of selectedGalleryGrid (selectedTable) from the cell
    // under the last touch point, or from the first cell when no cell is under it.
    void proceedsToAddGalleryImages(const QStringList& paths);
    void proceedsToAddGalleryImagesToTable(const QStringList& paths);

    // The picture under the last touch point trades cells with its neighbour on that side.
    bool moveImageUpShown() const;
    bool moveImageDownShown() const;
    bool moveImageLeftShown() const;
    bool moveImageRightShown() const;
    void moveImageUp();
    void moveImageDown();
    void moveImageLeft();
    void moveImageRight();

    // Open panels for the pictures of cells, backgrounds and slides.
    void addGalleryImage();
    void addGalleryImageToTable();
    void replaceGalleryImage();
    void deleteGalleryImage();
    void deleteTableImage();
    void addSectionBackgroundImage();
    void removeTableBackgroundImage();
    void addBackgroundImageToSelectedTable();
    void removeBackgroundImageFromSelectedTable();
    void addSlideshowImage();

    // New galleries, at the insertion point or at the point.
    void addImageGallery();
    void addImageGallery_drag(const QPointF& point);
    void addEnlargeablePhoto_drag(const QPointF& point);

private:
    void moveGalleryImage(int rowStep, int columnStep);
    // Whether the selection is one table; it becomes selectedTable.
    bool pickSelectedTable();

    CanvasContext& m_canvas;
    CanvasImages& m_images;
    GalleryGridEditor* m_galleryGridEditor = nullptr;
    QPointer<GalleryGridCaptionViewController> m_galleryGridCaptionViewController;
};
