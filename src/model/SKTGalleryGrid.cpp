/*
 * Arranges a gallery's pictures in a grid of equal cells inside its bounds and finds the cell or
 * picture under a point. Each picture carries its own row and column, so a cell's picture is found
 * by searching the list. The pictures are shared objects, and placing them writes frames and image
 * sizes straight into them. Settings flow both ways: reading a gallery takes its section from the
 * first picture, while layOutPictures hands the gallery's settings to its pictures.
 */
#include "model/SKTGalleryGrid.h"

#include "model/GraphicPropertyTable.h"
#include "model/NoNumber.h"
#include "model/drawing/CaptionLabel.h"
#include "model/drawing/PictureDrawing.h"
#include "model/geometry/Rects.h"
#include "model/records/MTextView.h"

#include <cmath>

using namespace GraphicProperties;

namespace {

// Spelled like the "imageArray" row of the property table; both setImageArray and
// addIntoImageArray report their changes under it.
const QString kImageArrayKey = QStringLiteral("imageArray");
const QString kHint = QStringLiteral("Right click to edit gallery");
constexpr double kHintTop = 5;
constexpr double kInitialHintHeight = 40;

// Integer division truncating toward zero, a negative result counting as 0.
int centringOffset(int free)
{
    // With 7 units to spare the offset is 3, so the odd unit ends up on the right or at the
    // bottom.
    const int offset = free / 2;
    return offset < 0 ? 0 : offset;
}

} // namespace

QString SKTGalleryGrid::className() const
{
    return QStringLiteral("SKTGalleryGrid");
}

std::shared_ptr<SKTGraphic> SKTGalleryGrid::newGraphicOfSameKind() const
{
    return std::make_shared<SKTGalleryGrid>();
}

// The grid and its pictures are read, never written: the gallery's own dictionary is the base one.
const GraphicPropertyTable& SKTGalleryGrid::propertyTable() const
{
    using G = SKTGalleryGrid;
    using namespace PropertyRows;
    static const GraphicPropertyTable table = [] {
        // Starts from a copy of the base rows, so the changes below apply to galleries only.
        GraphicPropertyTable t = basePropertyTable();
        t.redraw(Redraw::Contents, {"shadowFlag"});
        t << integer<G>("numOfColumns", &G::numOfColumns, &G::setNumOfColumns, 0, Write::Never)
                 .redrawing(Redraw::Contents)
          << integer<G>("numOfRows", &G::numOfRows, &G::setNumOfRows, 0, Write::Never)
                 .redrawing(Redraw::Contents)
          << integer<G>("padding", &G::padding, &G::setPadding, 0, Write::Never).redrawing(Redraw::Contents)
          << custom<G>("imageArray",
                       [](G& g, const QVariant* v) {
                           // No value, or one that does not hold a picture list, gives an empty
                           // list.
                           g.setImageArray(v ? v->value<TransformViewList>() : TransformViewList());
                       },
                       {})
                 .accessedBy(&G::imageArray, &G::setImageArray)
                 .redrawing(Redraw::Contents);
        return t;
    }();
    return table;
}

bool SKTGalleryGrid::initWithProperties(const GraphicPropertyDictionary& properties)
{
    // This has to come first: the bounds and the picture list used below are filled in while the
    // base class reads the properties.
    if (!SKTGraphic::initWithProperties(properties))
        return false;

    const QRectF b = bounds();
    m_textView = CaptionLabel::make(QRectF(b.x(), b.y() + kHintTop, b.width(), kInitialHintHeight), kHint);

    // The gallery sits where its pictures were placed on a responsive page.
    if (!m_imageArray.isEmpty() && m_imageArray.first()) {
        // Only the first picture is asked. With an empty list or a null first entry the gallery
        // keeps the values it already has.
        const TransformView& first = *m_imageArray.first();
        setResponsiveResizeFlag(first.responsiveResizeFlag());
        setResponsiveAlignment(first.responsiveAlignment());
        setSectionNumber(first.sectionNumber());
        setSectionRowSpot(first.sectionRowSpot());
        setSectionColumnSpot(first.sectionColumnSpot());
    }
    return true;
}

void SKTGalleryGrid::setImageArray(const TransformViewList& images)
{
    storeValue(m_imageArray, images, kImageArrayKey);
}

// Cells have whole-number sizes: a width of 100 with 3 columns gives cells 33 wide, and the last
// unit on the right belongs to no cell. The row and column counts are divisors, so callers check
// hasCells() first.
QRectF SKTGalleryGrid::cellRect(int row, int column) const
{
    const QRectF b = bounds();
    const double cellWidth = std::trunc(b.width() / m_numOfColumns);
    const double cellHeight = std::trunc(b.height() / m_numOfRows);
    return {std::trunc(b.x() + column * cellWidth), std::trunc(b.y() + row * cellHeight), cellWidth,
            cellHeight};
}

// Gives nothing for a point outside the grid, including one in the strip that rounding leaves at
// the right or bottom edge.
std::optional<SKTGalleryGrid::CellSpot> SKTGalleryGrid::spotAt(int x, int y) const
{
    if (!hasCells())
        return std::nullopt;
    const QPointF point(x, y);
    for (int column = 0; column < m_numOfColumns; ++column) {
        for (int row = 0; row < m_numOfRows; ++row) {
            if (Rects::pointIn(point, cellRect(row, column)))
                return CellSpot{row, column};
        }
    }
    return std::nullopt;
}

int SKTGalleryGrid::grabRowSpot(int x, int y) const
{
    const std::optional<CellSpot> spot = spotAt(x, y);
    return spot ? spot->row : kNoNumber;
}

int SKTGalleryGrid::grabColumnSpot(int x, int y) const
{
    const std::optional<CellSpot> spot = spotAt(x, y);
    return spot ? spot->column : kNoNumber;
}

// Null means either that the point is in no cell or that the cell is empty; grabRowSpot tells the
// two apart.
std::shared_ptr<TransformView> SKTGalleryGrid::grabImageSelected(int x, int y) const
{
    const std::optional<CellSpot> spot = spotAt(x, y);
    return spot ? grabSelectedImageAtSpot(spot->row, spot->column) : nullptr;
}

// Null entries are skipped, and if two pictures claim the same cell, the earlier one in the list
// is returned.
std::shared_ptr<TransformView> SKTGalleryGrid::grabSelectedImageAtSpot(int row, int column) const
{
    for (const std::shared_ptr<TransformView>& picture : m_imageArray) {
        if (picture && picture->rowSpot() == row && picture->columnSpot() == column)
            return picture;
    }
    return nullptr;
}

bool SKTGalleryGrid::isSpotAlreadyPopulated(int row, int column) const
{
    return grabSelectedImageAtSpot(row, column) != nullptr;
}

// Moves in reading order: with 3 columns, row 0 column 2 is followed by row 1 column 0. The row is
// not limited, so after the last cell it equals the number of rows, a spot that placeOf refuses.
SKTGalleryGrid::CellSpot SKTGalleryGrid::grabNextSpot(int row, int column) const
{
    if (column < m_numOfColumns - 1)
        return {row, column + 1};
    return {row + 1, 0};
}

int SKTGalleryGrid::grabMaxNumToAdd(const QPointF& point) const
{
    const std::optional<CellSpot> spot = spotAt(int(point.x()), int(point.y()));
    if (!spot)
        return 0;
    // Counts the cells from this one to the end in reading order, filled ones included. In a grid
    // of 2 rows and 3 columns, row 1 column 0 gives 6 - 3 = 3.
    return m_numOfRows * m_numOfColumns - (spot->row * m_numOfColumns + spot->column);
}

void SKTGalleryGrid::addIntoImageArray(const std::shared_ptr<TransformView>& picture)
{
    if (!picture)
        return;
    // The cell's previous picture goes first; left in the list, it would still be the one that
    // searches find. Adding the same picture again moves it to the end instead of listing it
    // twice.
    if (const std::shared_ptr<TransformView> old =
            grabSelectedImageAtSpot(picture->rowSpot(), picture->columnSpot()))
        m_imageArray.removeOne(old);
    // A picture missing its row or column has no cell, so it is not added.
    if (picture->rowSpot() != kNoNumber && picture->columnSpot() != kNoNumber)
        m_imageArray.append(picture);
    // The list was edited in place, bypassing setImageArray, so the change has to be reported
    // here.
    didChangeValueForKey(kImageArrayKey);
}

std::optional<QRectF> SKTGalleryGrid::placeOf(const TransformView& picture) const
{
    const int row = picture.rowSpot();
    const int column = picture.columnSpot();
    // Besides refusing spots outside the grid, this keeps zero out of the divisions by the
    // original size below.
    if (!hasCells() || row < 0 || row >= m_numOfRows || column < 0 || column >= m_numOfColumns ||
        picture.originalWidth() <= 0 || picture.originalHeight() <= 0)
        return std::nullopt;
    const QRectF cell = cellRect(row, column);
    const int cellWidth = int(cell.width());
    const int cellHeight = int(cell.height());
    const int pad = m_padding;
    const QRectF b = bounds();
    const int innerX = int(b.x() + column * cell.width() + pad);
    const int innerY = int(b.y() + row * cell.height() + pad);

    // Fitted to the width, or to the height when that is too tall. Whole-number arithmetic: a picture whose
    // size is the one it was placed at (as a reopened page reads it) fits at that same size again.
    const qint64 originalWidth = picture.originalWidth();
    // Held in 64 bits so that the products below cannot overflow an int.
    const qint64 originalHeight = picture.originalHeight();
    const int availableWidth = cellWidth - 2 * pad;
    const int availableHeight = cellHeight - 2 * pad;
    int w = availableWidth;
    // For a cell of 200 by 100 with padding 10, 180 by 80 is available. A 400 by 300 picture would
    // be 135 high at full width, which is too tall, so it becomes 80 high and 80 * 400 / 300 = 106
    // wide.
    int h = int(availableWidth * originalHeight / originalWidth);
    if (h > availableHeight) {
        w = int(availableHeight * originalWidth / originalHeight);
        h = availableHeight;
    }
    // Padding that uses up the cell, or a picture so narrow that a side rounds down to 0, leaves
    // nothing to show.
    if (w <= 0 || h <= 0)
        return std::nullopt;
    // The inner corner already includes the padding on one side; both sides are taken off so that
    // only the spare room is halved. In the example above, 200 - 106 - 20 = 74 moves the picture
    // 37 to the right.
    return QRectF(innerX + centringOffset(cellWidth - w - 2 * pad),
                  innerY + centringOffset(cellHeight - h - 2 * pad), w, h);
}

// The responsive resize flag and alignment are not passed on, although initWithProperties takes
// them from the first picture.
void SKTGalleryGrid::shareSettingsWith(TransformView& picture) const
{
    picture.setSelectable(selectable());
    picture.setSectionNumber(sectionNumber());
    picture.setSectionRowSpot(sectionRowSpot());
    picture.setSectionColumnSpot(sectionColumnSpot());
    picture.setManualLayerIndex(manualLayerIndex());
    picture.setTemplateName(templateName());
}

void SKTGalleryGrid::placePictures()
{
    for (const std::shared_ptr<TransformView>& picture : m_imageArray) {
        const std::optional<QRectF> placed = picture ? placeOf(*picture) : std::nullopt;
        // A picture without a place keeps the frame and size it had.
        if (!placed)
            continue;
        picture->setGalleryDimension(*placed);
        picture->setFrame(*placed);
        picture->setBounds(*placed);
        // The picture takes the size it is shown at, which is also the size the page writes it at.
        QImage image = picture->image();
        // Skips images that already have the right size, so repeated layouts do not set them
        // again. The resizing is done on a local image, which is why it must be handed back with
        // setImage.
        if (Drawing::isDrawable(image) && image.deviceIndependentSize() != placed->size()) {
            Drawing::setPictureSize(image, placed->size());
            picture->setImage(image);
        }
    }
}

// The settings go to every picture in the list, even one that has no place in the grid.
void SKTGalleryGrid::layOutPictures()
{
    for (const std::shared_ptr<TransformView>& picture : m_imageArray) {
        if (picture)
            shareSettingsWith(*picture);
    }
    placePictures();
}

void SKTGalleryGrid::valueDidChange(const QString& key)
{
    // Only the places: a gallery being read takes its section from its first picture, not the reverse.
    Q_UNUSED(key)
    placePictures();
}

// Returns the rectangle stored by the last placement instead of working it out again, and an empty
// one where there is no picture.
QRectF SKTGalleryGrid::grabTransformViewBounds(int x, int y) const
{
    const std::shared_ptr<TransformView> picture = grabImageSelected(x, y);
    return picture ? picture->galleryDimension() : QRectF();
}
