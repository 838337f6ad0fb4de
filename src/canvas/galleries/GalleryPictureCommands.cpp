/*
 * Carries out the commands on pictures in galleries, tables and slideshows, and inserts the two
 * library galleries. A picture command runs as a lambda inside PropertyUndo::recordEdit, which is
 * given the object from the working state that the lambda looks up again and changes. For a
 * picture in a cell, the last touch point names the cell. After a change the object's own setter
 * is called with its present value and the canvas is told through noteInPlaceChange; a command
 * without a target or a file stops before that. The background commands for the selection first
 * make the selected table the working state's selectedTable.
 */
#include "canvas/galleries/GalleryGrids.h"

#include "canvas/commands/PropertyUndo.h"
#include "canvas/galleries/PictureRecord.h"
#include "canvas/media/CanvasImages.h"
#include "canvas/media/PictureFile.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "document/facade/SKTDocument.h"
#include "model/GraphicPropertyDictionary.h"
#include "model/NoNumber.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/sections/SectionLayout.h"
#include "platform/FilePanel.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/services/ImageDrawing.h"
#include "profile/services/ImageGeometry.h"

#include <QCoreApplication>
#include <QWidget>

#include <cmath>

// The context menu's commands on the pictures of gallery grids, tables and slideshows, and the two gallery
// objects of the object library.

namespace {

// A null title leaves the request's own default. Other titles are translated in the context
// "SKTGraphicView", so the literals have to be listed there to be translated. Callers read an
// empty list as nothing chosen.
QStringList choosePictures(QWidget* parent, const char* title, bool several)
{
    FilePanelRequest request;
    request.prompt = QStringLiteral("Select");
    if (title)
        request.title = QCoreApplication::translate("SKTGraphicView", title);
    request.allowedFileTypes = {"jpg", "JPG", "png", "PNG", "jpeg", "JPEG"};
    request.allowsMultipleSelection = several;
    return FilePanel::runOpen(request, parent);
}

// Cuts both coordinates towards zero instead of rounding: (120.9, 80.2) becomes (120, 80), and
// -0.5 becomes 0.
QPoint whole(const QPointF& point)
{
    return {int(std::trunc(point.x())), int(std::trunc(point.y()))};
}

// The gallery picture under the point, with its gallery; both null when there is none.
struct GalleryPicture {
    // A borrowed pointer: the shared pointer it was taken from keeps the gallery alive, while
    // picture shares ownership of its record.
    SKTGalleryGrid* gallery = nullptr;
    std::shared_ptr<TransformView> picture;
};

// A graphic that is null or no gallery gives the same empty result as a point without a picture,
// so a caller that has tested picture may use gallery too.
GalleryPicture galleryPictureAt(const std::shared_ptr<SKTGraphic>& graphic, const QPointF& point)
{
    auto* gallery = dynamic_cast<SKTGalleryGrid*>(graphic.get());
    if (!gallery)
        return {};
    const QPoint at = whole(point);
    std::shared_ptr<TransformView> picture = gallery->grabImageSelected(at.x(), at.y());
    return picture ? GalleryPicture{gallery, std::move(picture)} : GalleryPicture{};
}

// The two library galleries.
struct NewGallery {
    QSizeF size;
    const char* numOfColumns;
    const char* shadowFlag;
    const char* backdropLightingFlag;
};

// With the one row set in addGallery, the first makes 4 cells side by side and the second a single
// cell.
constexpr NewGallery kImageGallery{{500, 200}, "4", "0", "1"};
constexpr NewGallery kEnlargeablePhoto{{100, 150}, "1", "1", "2"};

// Describes the new gallery as a property dictionary and lets initWithProperties build it. In a
// responsive design the section layout acts twice: on the frame, before it is written as bounds,
// and then on the finished gallery.
void addGallery(CanvasContext& canvas, const QPointF& point, const NewGallery& kind)
{
    const QPointF at = whole(point);
    // The point is the top left corner: (120.6, 80.2) with the 500 by 200 gallery gives a frame
    // from (120, 80) to (620, 280).
    QRectF frame(at, kind.size);
    const bool responsive = DataCentre::profile().responsiveDesign;
    if (responsive)
        frame = canvas.sectionLayout().grabSectionRect(at, frame);
    GraphicPropertyDictionary properties;
    properties.insert(QStringLiteral("bounds"), Format::rect(frame));
    properties.insert(QStringLiteral("numOfColumns"), QString::fromLatin1(kind.numOfColumns));
    properties.insert(QStringLiteral("numOfRows"), QStringLiteral("1"));
    properties.insert(QStringLiteral("padding"), QStringLiteral("5"));
    properties.insert(QStringLiteral("shadowFlag"), QString::fromLatin1(kind.shadowFlag));
    properties.insert(QStringLiteral("imageArray"), QVariant::fromValue(TransformViewList()));
    properties.insert(QStringLiteral("backdropLightingFlag"), QString::fromLatin1(kind.backdropLightingFlag));
    std::shared_ptr<SKTGraphic> gallery = std::make_shared<SKTGalleryGrid>();
    gallery->initWithProperties(properties);
    if (responsive) {
        // applySection may hand back an object, which is then the one inserted; null keeps the
        // gallery as built.
        if (std::shared_ptr<SKTGraphic> placed =
                canvas.sectionLayout().applySection(gallery, frame.topLeft()))
            gallery = std::move(placed);
    }
    canvas.mutableGraphics().insertGraphics({gallery}, {0});
}

} // namespace

// ---- Moving a gallery picture to the neighbouring cell

bool GalleryGrids::moveImageUpShown() const
{
    const GalleryPicture p =
        galleryPictureAt(m_canvas.workingState().selectedGalleryGrid, m_canvas.lastTouchPoint());
    // Rows count from 0, so row 0 has nothing above it. The picture is tested first because it may
    // be null.
    return p.picture && p.picture->rowSpot() > 0;
}

bool GalleryGrids::moveImageDownShown() const
{
    const GalleryPicture p =
        galleryPictureAt(m_canvas.workingState().selectedGalleryGrid, m_canvas.lastTouchPoint());
    // With 3 rows, a picture in row 1 can go down (3 > 2) and one in row 2 can't (3 > 3 fails).
    return p.picture && p.gallery->numOfRows() > p.picture->rowSpot() + 1;
}

bool GalleryGrids::moveImageLeftShown() const
{
    const GalleryPicture p =
        galleryPictureAt(m_canvas.workingState().selectedGalleryGrid, m_canvas.lastTouchPoint());
    return p.picture && p.picture->columnSpot() > 0;
}

bool GalleryGrids::moveImageRightShown() const
{
    const GalleryPicture p =
        galleryPictureAt(m_canvas.workingState().selectedGalleryGrid, m_canvas.lastTouchPoint());
    // With 4 columns, a picture in column 2 can go right (4 > 3) and one in column 3 can't (4 > 4
    // fails).
    return p.picture && p.gallery->numOfColumns() > p.picture->columnSpot() + 1;
}

// Swaps two pictures by rewriting the spots in their records; their order in the gallery's list
// isn't touched. It makes no undo step itself, so it has to be called inside recordEdit. The step
// must stay inside the grid, which the matching moveImage...Shown method tells beforehand.
void GalleryGrids::moveGalleryImage(int rowStep, int columnStep)
{
    const GalleryPicture p =
        galleryPictureAt(m_canvas.workingState().selectedGalleryGrid, m_canvas.lastTouchPoint());
    if (!p.picture)
        return;
    const int row = p.picture->rowSpot();
    const int column = p.picture->columnSpot();
    // The neighbour is found before the picture moves into its cell; an empty cell takes the picture alone.
    const std::shared_ptr<TransformView> neighbour =
        p.gallery->grabSelectedImageAtSpot(row + rowStep, column + columnStep);
    // A picture in row 1, column 2 moved by (0, 1) goes to column 3, and the neighbour from there
    // gets row 1, column 2. The old spot was saved above because these setters overwrite it.
    p.picture->setRowSpot(row + rowStep);
    p.picture->setColumnSpot(column + columnStep);
    if (neighbour) {
        neighbour->setRowSpot(row);
        neighbour->setColumnSpot(column);
    }
    // The bounds keep their value. The spots were changed on the records directly, so this is the
    // one call that reaches the gallery itself after the move.
    p.gallery->setBounds(p.gallery->bounds());
    m_canvas.noteInPlaceChange();
}

void GalleryGrids::moveImageUp()
{
    // recordEdit must be given the same object the lambda changes; here both come from
    // selectedGalleryGrid. Up is a row step of -1, since row 0 is the top.
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), {m_canvas.workingState().selectedGalleryGrid},
                             "Move Up", [this] { moveGalleryImage(-1, 0); });
}

void GalleryGrids::moveImageDown()
{
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), {m_canvas.workingState().selectedGalleryGrid},
                             "Move Down", [this] { moveGalleryImage(1, 0); });
}

void GalleryGrids::moveImageLeft()
{
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), {m_canvas.workingState().selectedGalleryGrid},
                             "Move Left", [this] { moveGalleryImage(0, -1); });
}

void GalleryGrids::moveImageRight()
{
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), {m_canvas.workingState().selectedGalleryGrid},
                             "Move Right", [this] { moveGalleryImage(0, 1); });
}

// ---- Adding, replacing and deleting cell pictures

void GalleryGrids::addGalleryImage()
{
    // The panel opens inside the recorded edit, so all the chosen files belong to one undo step,
    // and a cancelled panel leaves the gallery as it was.
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), {m_canvas.workingState().selectedGalleryGrid},
                             "Add Images To Gallery", [this] {
                                 const QStringList paths =
                                     choosePictures(m_canvas.canvasWidget().window(),
                                                    "Add one or more images to gallery", true);
                                 if (!paths.isEmpty())
                                     proceedsToAddGalleryImages(paths);
                             });
}

void GalleryGrids::addGalleryImageToTable()
{
    PropertyUndo::recordEdit(
        m_canvas.mutableGraphics(), {m_canvas.workingState().selectedTable}, "Add Images To Table", [this] {
            const QStringList paths =
                choosePictures(m_canvas.canvasWidget().window(), "Add one or more images", true);
            if (!paths.isEmpty())
                proceedsToAddGalleryImagesToTable(paths);
        });
}

void GalleryGrids::replaceGalleryImage()
{
    PropertyUndo::recordEdit(
        m_canvas.mutableGraphics(), {m_canvas.workingState().selectedGalleryGrid}, "Replace Image", [this] {
            // The picture goes into the clicked cell, in place of the one there.
            const QStringList paths = choosePictures(m_canvas.canvasWidget().window(), nullptr, false);
            // proceedsToAddGalleryImages finds the cell again from the last touch point; with a
            // single file it doesn't go on to the next cell.
            if (!paths.isEmpty())
                proceedsToAddGalleryImages(paths);
        });
}

void GalleryGrids::deleteGalleryImage()
{
    PropertyUndo::recordEdit(
        m_canvas.mutableGraphics(), {m_canvas.workingState().selectedGalleryGrid}, "Delete Image", [this] {
            const GalleryPicture p =
                galleryPictureAt(m_canvas.workingState().selectedGalleryGrid, m_canvas.lastTouchPoint());
            if (!p.picture)
                return;
            // The list is changed as a copy and set back. removeOne compares the shared pointers,
            // so it takes out this very record and not another with the same content.
            TransformViewList pictures = p.gallery->imageArray();
            pictures.removeOne(p.picture);
            p.gallery->setImageArray(pictures);
            p.gallery->setNumOfColumns(p.gallery->numOfColumns());
            m_canvas.noteInPlaceChange();
        });
}

void GalleryGrids::deleteTableImage()
{
    PropertyUndo::recordEdit(
        m_canvas.mutableGraphics(), {m_canvas.workingState().selectedTable}, "Delete Table Image", [this] {
            auto* table = dynamic_cast<SKTTable*>(m_canvas.workingState().selectedTable.get());
            if (!table)
                return;
            const QPoint at = whole(m_canvas.lastTouchPoint());
            // Goes from the point to a row and column, then to the picture in that cell; without
            // one the table stays untouched.
            const std::shared_ptr<TransformView> picture = table->grabSelectedImageAtSpot(
                table->grabRowSpot(at.x(), at.y()), table->grabColumnSpot(at.x(), at.y()));
            if (!picture)
                return;
            TransformViewList pictures = table->imageArray();
            pictures.removeOne(picture);
            table->setImageArray(pictures);
            table->setNumOfColumns(table->numOfColumns());
            m_canvas.noteInPlaceChange();
        });
}

// ---- Backgrounds of tables and sections

void GalleryGrids::addSectionBackgroundImage()
{
    PropertyUndo::recordEdit(
        m_canvas.mutableGraphics(), {m_canvas.workingState().selectedTable}, "Add Background Image", [this] {
            // The table is checked before the panel opens, so nobody is asked for a file that has
            // nowhere to go.
            auto* table = dynamic_cast<SKTTable*>(m_canvas.workingState().selectedTable.get());
            if (!table)
                return;
            const QStringList paths = choosePictures(m_canvas.canvasWidget().window(), "Select image", false);
            if (paths.isEmpty())
                return;
            const QImage picture = PictureFile::readOrRefuse(paths.first(), m_canvas.canvasWidget().window());
            if (picture.isNull())
                return;
            // The size is worked out for the table's width cut to a whole number: a table 640.8
            // wide asks for 640.
            const QSizeF size = DataCentre::returnNewSizeMatchWidthRegardlessOfHeight(
                picture.size(), int(table->bounds().width()));
            // The page stores the picture at the size and place it is drawn, in whole pixels, and fully
            // opaque: the section's own opacity is what shows it see-through.
            const QRect placed(table->noMarginRect().topLeft().toPoint(), size.toSize());
            // The frame is rounded, not cut: toPoint takes (10.6, 20.4) to (11, 20), and toSize
            // takes a height of 426.7 to 427.
            auto record = TransformView::initWithFrame(placed);
            // The original size is the drawn size here, unlike in a record from newPictureRecord,
            // which keeps the file's pixel size.
            record->setOriginalWidth(placed.width());
            record->setOriginalHeight(placed.height());
            record->setAlpha(1.0f);
            // Named while the old background is still on the page, so the new files never take its name.
            record->setImageName(m_images.getNextImageName());
            record->setImage(DataCentre::imageWithImage(picture, size));
            record->setImageEnlargeFlag(kNoNumber);
            record->setSlideShowNumber(kNoNumber);
            // In no gallery and no group: the page reads a table's picture of a gallery as the gallery's.
            record->setGalleryNumber(kNoNumber);
            record->setGroupNumber(kNoNumber);
            record->setImageType(PictureFile::typeOfPath(paths.first()));
            record->setForceNonRetinaFlag(1);
            record->setRowSpot(kNoNumber);
            record->setColumnSpot(kNoNumber);
            table->setTableBackgroundImage(record);
            table->setNumOfColumns(table->numOfColumns());
            m_canvas.noteInPlaceChange();
        });
}

void GalleryGrids::removeTableBackgroundImage()
{
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), {m_canvas.workingState().selectedTable},
                             "Remove Background Image", [this] {
                                 auto* table =
                                     dynamic_cast<SKTTable*>(m_canvas.workingState().selectedTable.get());
                                 // A table without a background stops here, before the page is
                                 // noted as changed.
                                 if (!table || !table->tableBackgroundImage())
                                     return;
                                 table->setTableBackgroundImage(nullptr);
                                 table->setBounds(table->bounds());
                                 m_canvas.noteInPlaceChange();
                             });
}

// selectedTable is written only once the check has passed; with two tables selected, or one object
// of another kind, it keeps its earlier value.
bool GalleryGrids::pickSelectedTable()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    if (selection.size() != 1 || !dynamic_cast<SKTTable*>(selection.first().get()))
        return false;
    m_canvas.workingState().selectedTable = selection.first();
    return true;
}

void GalleryGrids::addBackgroundImageToSelectedTable()
{
    // The pick comes first because addSectionBackgroundImage hands selectedTable to recordEdit and
    // reads it again in the lambda.
    if (pickSelectedTable())
        addSectionBackgroundImage();
}

void GalleryGrids::removeBackgroundImageFromSelectedTable()
{
    if (pickSelectedTable())
        removeTableBackgroundImage();
}

// ---- Slides

void GalleryGrids::addSlideshowImage()
{
    PropertyUndo::recordEdit(
        m_canvas.mutableGraphics(), {m_canvas.workingState().selectedSlideshow}, "Add Images To Slideshow",
        [this] {
            auto* slideshow = dynamic_cast<SKTSlideshow*>(m_canvas.workingState().selectedSlideshow.get());
            // Checked first, so no kept original is written for a slide that has nowhere to go.
            if (!slideshow) {
                qWarning("selected slideshow is nil");
                return;
            }
            const QStringList paths =
                choosePictures(m_canvas.canvasWidget().window(), "Add one or more images to slideshow", true);
            // Stays false when the panel is cancelled or no file yields a record, and the page is
            // then not noted as changed.
            bool added = false;
            for (const QString& path : paths) {
                const std::shared_ptr<TransformView> record = newPictureRecord(m_canvas, path);
                if (!record)
                    continue;
                record->setImageEnlargeFlag(0);
                record->setGalleryNumber(kNoNumber);
                record->setTableNumber(kNoNumber);
                record->setSlideNumber(slideshow->slideNumber());
                m_images.saveOriginalImage(record->image(), record->imageName(), record->imageType(), false,
                                           QSizeF(record->originalWidth(), record->originalHeight()));
                // Added inside the loop, so this picture is in the slideshow before the next pass
                // asks newPictureRecord for a free name.
                slideshow->addIntoImageArray(record);
                slideshow->setBounds(slideshow->bounds());
                added = true;
            }
            if (added)
                m_canvas.noteInPlaceChange();
        });
}

// ---- New galleries

void GalleryGrids::addImageGallery()
{
    addImageGallery_drag(whole(m_canvas.calculateOriginPoint()));
}

void GalleryGrids::addImageGallery_drag(const QPointF& point)
{
    addGallery(m_canvas, point, kImageGallery);
}

void GalleryGrids::addEnlargeablePhoto_drag(const QPointF& point)
{
    addGallery(m_canvas, point, kEnlargeablePhoto);
}
