/*
 * Holds the slides of a slideshow and the index of the one shown, and turns clicks on the arrow
 * areas into steps through them. Loading from a dictionary lets the base read all properties
 * first, then starts at index 0 and makes the caption. The stepping methods keep the index in
 * range, while setCurrentImageIndex stores whatever it is given. After a step or an added slide
 * the bounds are set to themselves to get the slideshow drawn again.
 */
#include "model/SKTSlideshow.h"

#include "model/GraphicPropertyTable.h"
#include "model/drawing/CaptionLabel.h"
#include "model/geometry/Rects.h"
#include "model/records/MTextView.h"
#include "platform/Format.h"

#include <algorithm>

namespace {

const QString kImageArrayKey = QStringLiteral("imageArray");
// The caption's frame is 40 high until the first drawing makes it a bar of 15.
constexpr double kCaptionTop = 5;
constexpr double kInitialCaptionHeight = 40;

} // namespace

QString SKTSlideshow::className() const
{
    return QStringLiteral("SKTSlideshow");
}

std::shared_ptr<SKTGraphic> SKTSlideshow::newGraphicOfSameKind() const
{
    return std::make_shared<SKTSlideshow>();
}

QString SKTSlideshow::captionText(int shownNumber, int total)
{
    if (total == 0)
        return QStringLiteral("Right click to edit slideshow");
    return Format::printf("Right click to edit slideshow (%d/%d)", shownNumber, total);
}

// The slides are read, never written: the slideshow's own dictionary is the base one.
const GraphicPropertyTable& SKTSlideshow::propertyTable() const
{
    using S = SKTSlideshow;
    static const GraphicPropertyTable table = [] {
        GraphicPropertyTable t = basePropertyTable();
        t << PropertyRows::custom<S>("imageArray",
                                     [](S& s, const QVariant* v) {
                                         // A missing value, or one that holds no slide list, gives
                                         // an empty slideshow.
                                         s.setImageArray(v ? v->value<TransformViewList>()
                                                           : TransformViewList());
                                     },
                                     {})
                 // Read by the canvas's undo, which keeps the slides of a step.
                 .accessedBy(&S::imageArray, &S::setImageArray);
        // The slideshow offers no scriptable text of its own; its text key keeps only its undo name.
        GraphicProperty contents;
        contents.key = QStringLiteral("undoContents2");
        t << contents.namedForUndo("Text");
        return t;
    }();
    return table;
}

bool SKTSlideshow::initWithProperties(const GraphicPropertyDictionary& properties)
{
    // This reads the slides through the property table, so the bounds and the number of slides
    // used for the caption are known afterwards.
    if (!SKTGraphic::initWithProperties(properties))
        return false;
    m_currentImageIndex = 0;
    const QRectF b = bounds();
    // The first caption counts from 0; the drawing counts from 1.
    m_textView = CaptionLabel::make(
        QRectF(b.x(), b.y() + kCaptionTop, b.width(), kInitialCaptionHeight),
        Format::printf("Right click to edit slideshow (%d/%d)", m_currentImageIndex, totalNumofSlides()));
    return true;
}

void SKTSlideshow::setImageArray(const TransformViewList& images)
{
    storeValue(m_imageArray, images, kImageArrayKey);
}

void SKTSlideshow::addIntoImageArray(const std::shared_ptr<TransformView>& image)
{
    m_imageArray.append(image);
    // The slide is already in the list, so the count less one is its own index.
    setCurrentImageIndex(totalNumofSlides() - 1);
    setBounds(bounds());
}

void SKTSlideshow::setCurrentImageIndex(int index)
{
    storeValue(m_currentImageIndex, index, QStringLiteral("currentImageIndex"));
}

void SKTSlideshow::moveSlideForward()
{
    // The lower limit is applied last: without slides the upper limit is -1, and the outer max
    // brings it back to 0. On the last of three slides, min(3, 2) keeps the index at 2.
    setCurrentImageIndex(std::max(0, std::min(m_currentImageIndex + 1, totalNumofSlides() - 1)));
}

void SKTSlideshow::moveSlideBackward()
{
    setCurrentImageIndex(std::max(m_currentImageIndex - 1, 0));
}

bool SKTSlideshow::nextButtonClicked(const QPointF& point) const
{
    const QRectF b = bounds();
    // For bounds (0, 0, 300 x 200) this is x 260 to 300 and y 100 to 150, the same place where
    // drawArrows paints the arrow.
    return Rects::pointIn(point, QRectF(b.x() + b.width() - 40, b.y() + b.height() * 0.5, 40, 50));
}

bool SKTSlideshow::previousButtonClicked(const QPointF& point) const
{
    const QRectF b = bounds();
    return Rects::pointIn(point, QRectF(b.x(), b.y() + b.height() * 0.5, 40, 50));
}

void SKTSlideshow::contentsClickedAtPoint(const QPointF& point)
{
    // The areas count even where no arrow is drawn; the step then leaves the index at its limit.
    // In a frame narrower than 80 they overlap and the next arrow wins.
    if (nextButtonClicked(point)) {
        moveSlideForward();
        setBounds(bounds());
    } else if (previousButtonClicked(point)) {
        moveSlideBackward();
        setBounds(bounds());
    }
}
