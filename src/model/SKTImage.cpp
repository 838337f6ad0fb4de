/*
 * Keeps a source picture and the drawn picture derived from it, and defines the property rows
 * through which an image is read and written. A source may arrive still undecoded; the accessors
 * of both pictures then settle it first, which decodes it and builds the drawn picture. The
 * reflection ties picture to geometry: the bounds include the mirrored band, while the original
 * rectangle leaves it out. Changing the source or the reflection does not rebuild the drawn
 * picture by itself; `applyReflection` does that and adjusts the height.
 */
#include "model/SKTImage.h"

#include "model/ArchivedImage.h"
#include "model/GraphicPropertyTable.h"
#include "model/drawing/Reflection.h"
#include "platform/Format.h"

#include <QDir>

#include <cmath>

using namespace GraphicProperties;

namespace {

// The setters pass these names to `storeValue`, so they must stay equal to the row names in
// `propertyTable`.
const QString kFlippedHorizontallyKey = QStringLiteral("flippedHorizontally");
const QString kFlippedVerticallyKey = QStringLiteral("flippedVertically");

using I = SKTImage;
using PropertyRows::custom;

QString textOrNone(const QVariant* value)
{
    // A missing value or one that is not text gives a null string, which the "bubbleShape" row
    // tells apart from an empty one.
    return value && isText(*value) ? value->toString() : QString();
}

void readFlip(const QVariant* value, I& image, void (I::*set)(bool))
{
    // A missing or non-numeric value leaves the flag as it was, whereas the name and type rows
    // reset theirs.
    if (value && isNumber(*value))
        (image.*set)(value->toDouble() != 0.0);
}

} // namespace

// The base keys, then the image keys in the order they are read.
const GraphicPropertyTable& SKTImage::propertyTable() const
{
    // Built once, on the first call, and shared by all images. The rows are changed in a copy of
    // the base table, so other graphics keep theirs.
    static const GraphicPropertyTable table = [] {
        GraphicPropertyTable t = basePropertyTable();
        t.redraw(Redraw::Contents,
                 {"opacity", "shadowFlag", "borderWidth", "borderHexColorString", "borderStyle"});
        // An image neither fills nor strokes, whatever it stores: the undo names those keys like any other
        // graphic's, but what it restores is what the image answers, which changes nothing.
        for (const char* key : {"drawingFill", "drawingStroke"}) {
            GraphicProperty& row = t.row(QString::fromLatin1(key));
            row.redraw = Redraw::None;
            row.set = [](SKTGraphic&, const QVariant&) {};
        }
        t.readAs<I>("retinaFlag",
                    [](I& i, const QVariant* v) { i.setRetinaFlag(v && integerValue(*v) == 1); });
        t.writeAs<I>("slideShowNumber", [](I& i) { return QVariant(integerText(i.slideShowNumber())); });
        // The pictures and flags an image adds.
        const GraphicProperty own[] = {
            custom<I>(
                "contents",
                [](I& i, const QVariant* v) {
                    // A pending picture uses the same key as an archived one and has to be
                    // recognised before unarchiving. It is handed over undecoded.
                    if (v && v->metaType() == QMetaType::fromType<PendingImage>()) {
                        i.setPendingInputImage(v->value<PendingImage>());
                        return;
                    }
                    const QImage picture = v ? unarchivedImage(*v) : QImage();
                    // Missing or unreadable data keeps the present source picture.
                    if (!picture.isNull())
                        i.setInputImage(picture);
                },
                [](I& i) { return archivedImage(i.inputImage()); }),
            custom<I>(
                "maskImage",
                [](I& i, const QVariant* v) {
                    // The flag drops to 0 first and returns to 1 only when the value unarchives to
                    // a real picture.
                    i.setMaskFlag(0);
                    const QImage mask = v ? unarchivedImage(*v) : QImage();
                    if (!mask.isNull()) {
                        i.setMaskImage(mask);
                        i.setMaskFlag(1);
                    }
                },
                [](I& i) { return archivedImage(i.maskImage()); }),
            custom<I>(
                "flippedHorizontally",
                [](I& i, const QVariant* v) { readFlip(v, i, &I::setFlippedHorizontally); },
                [](I& i) { return QVariant(i.isFlippedHorizontally()); })
                .accessedBy(&I::isFlippedHorizontally, &I::setFlippedHorizontally)
                .undoable("Horizontal Flipping")
                .redrawing(Redraw::Contents),
            custom<I>(
                "flippedVertically",
                [](I& i, const QVariant* v) { readFlip(v, i, &I::setFlippedVertically); },
                [](I& i) { return QVariant(i.isFlippedVertically()); })
                .accessedBy(&I::isFlippedVertically, &I::setFlippedVertically)
                .undoable("Vertical Flipping")
                .redrawing(Redraw::Contents),
            custom<I>(
                "imageName", [](I& i, const QVariant* v) { i.setImageName(textOrNone(v)); },
                [](I& i) { return text(i.imageName()); }),
            custom<I>(
                "imageType", [](I& i, const QVariant* v) { i.setImageType(textOrNone(v)); },
                [](I& i) { return text(i.imageType()); }),
            custom<I>(
                "imageLastModDate",
                [](I& i, const QVariant* v) {
                    i.setImageLastModDate(v && v->metaType().id() == QMetaType::QDateTime ? v->toDateTime()
                                                                                          : QDateTime());
                },
                [](I& i) {
                    // An invalid date is written as empty text, which the reader above turns back
                    // into an invalid date.
                    return i.imageLastModDate().isValid() ? QVariant(i.imageLastModDate())
                                                          : QVariant(QStringLiteral(""));
                }),
            custom<I>(
                "reflection", [](I& i, const QVariant* v) { i.setReflection(v ? floatValue(*v) : 0.0f); },
                [](I& i) { return realText(i.reflection()); })
                .accessedBy(&I::reflection, &I::setReflection)
                .redrawing(Redraw::Contents),
            custom<I>("focusRect",
                      [](I& i, const QVariant* v) {
                          const QString rect = textOrNone(v);
                          // Missing or empty text keeps the current rectangle.
                          if (!rect.isEmpty())
                              i.setFocusRect(Format::rectFromString(rect));
                      },
                      {}),
            custom<I>(
                "bubbleFlag", [](I& i, const QVariant* v) { i.setBubbleFlag(v ? integerValue(*v) : 0); },
                [](I& i) { return integerText(i.bubbleFlag()); }),
            custom<I>(
                "bubbleShape",
                [](I& i, const QVariant* v) {
                    const QString shape = textOrNone(v);
                    // Turns a null string into an empty one, so the stored shape is not null when
                    // the key is missing.
                    i.setBubbleShape(shape.isNull() ? QStringLiteral("") : shape);
                },
                [](I& i) { return text(i.bubbleShape()); })
                .accessedBy(&I::bubbleShape, &I::setBubbleShape),
        };
        for (const GraphicProperty& row : own)
            t << row;
        return t;
    }();
    return table;
}

QString SKTImage::className() const
{
    return QStringLiteral("SKTImage");
}

std::shared_ptr<SKTGraphic> SKTImage::newGraphicOfSameKind() const
{
    return std::make_shared<SKTImage>();
}

std::shared_ptr<SKTGraphic> SKTImage::copy() const
{
    std::shared_ptr<SKTGraphic> graphic = SKTGraphic::copy();
    // Reading `_contents()` settles a pending picture, so copying an image decodes it. The pixels
    // are duplicated, and the member is assigned directly, without going through `storeValue`. The
    // cast needs the base copy to be an `SKTImage`.
    static_cast<SKTImage*>(graphic.get())->m_contents = _contents().copy();
    return graphic;
}

bool SKTImage::initWithProperties(const GraphicPropertyDictionary& properties)
{
    if (!SKTGraphic::initWithProperties(properties))
        return false;
    // Building the drawn picture would force a pending source to decode now;
    // `settlePendingPicture` builds it later instead.
    if (!m_pendingInputImage.isPending())
        set_contents(reflectedInput());
    QRectF original = bounds();
    // The bounds read include the reflection band, so it is divided out: height 150 with
    // reflection 0.5 gives an original height of 100.
    if (reflection() != 0.0)
        original.setHeight(std::round(original.height() / (reflection() + 1.0)));
    setOriginalImageRect(original);
    return true;
}

void SKTImage::initWithPosition(const QPointF& position, const QImage& picture)
{
    set_contents(picture);
    // The size is in points, with the picture's device pixel ratio divided out. A 200 by 100
    // picture placed at (300, 200) gets bounds starting at (200, 150).
    const QSizeF size = picture.deviceIndependentSize();
    setBounds(QRectF(position.x() - size.width() / 2, position.y() - size.height() / 2, size.width(),
                     size.height()));
}

void SKTImage::setFilePath(const QString& path)
{
    set_contents(QImage(QDir::cleanPath(path)));
}

QImage SKTImage::_contents() const
{
    settlePendingPicture();
    return m_contents;
}

void SKTImage::set_contents(const QImage& picture)
{
    // Settling must come before storing; otherwise the next read would settle the pending picture
    // and overwrite the one just set.
    settlePendingPicture();
    storeValue(m_contents, picture, QStringLiteral("_contents"));
}

QImage SKTImage::inputImage() const
{
    settlePendingPicture();
    return m_inputImage;
}

void SKTImage::setInputImage(const QImage& picture)
{
    // Settled first for the same reason as in `set_contents`. The drawn picture is left as it is.
    settlePendingPicture();
    storeValue(m_inputImage, picture, QStringLiteral("inputImage"));
}

void SKTImage::setPendingInputImage(const PendingImage& picture)
{
    m_pendingInputImage = picture;
    // Both pictures are emptied because they belong to the previous source; settling fills them
    // again. No `storeValue` call is made here.
    m_inputImage = QImage();
    m_contents = QImage();
}

void SKTImage::settlePendingPicture() const
{
    if (!m_pendingInputImage.isPending())
        return;
    m_inputImage = m_pendingInputImage.image();
    // Must be cleared before `reflectedInput()`, which calls `inputImage()` and so enters this
    // method again; the test at the top then returns instead of recursing without end.
    m_pendingInputImage = {};
    m_contents = reflectedInput();
}

void SKTImage::setFlippedHorizontally(bool flipped)
{
    storeValue(m_flippedHorizontally, flipped, kFlippedHorizontallyKey);
}

void SKTImage::setFlippedVertically(bool flipped)
{
    storeValue(m_flippedVertically, flipped, kFlippedVerticallyKey);
}

QImage SKTImage::reflectedInput() const
{
    // With a reflection of zero or less, the drawn picture is simply the source picture.
    return reflection() > 0.0 ? Drawing::addReflection(inputImage(), reflection()) : inputImage();
}

void SKTImage::applyReflection()
{
    set_contents(reflectedInput());
    if (reflection() > 0.0) {
        // The height is worked out from the original rectangle, not from the current bounds, so
        // repeated calls do not make it grow: original height 100 with reflection 0.5 gives 150
        // each time. Without a reflection the bounds stay as they are.
        const QRectF original = originalImageRect();
        const QRectF b = bounds();
        setBounds(QRectF(b.x(), b.y(), b.width(),
                         std::round(original.height() * reflection() + original.height())));
    }
}

void SKTImage::setBounds(const QRectF& bounds)
{
    SKTGraphic::setBounds(bounds);
    // With a reflection, the new bounds include the band, so the original rectangle is left for
    // `updateOriginalRect` to work out.
    if (reflection() == 0.0)
        setOriginalImageRect(bounds);
}

void SKTImage::updateOriginalRect()
{
    if (reflection() <= 0.0)
        return;
    QRectF original = bounds();
    // Divides in single precision and does not round, unlike `initWithProperties`: height 151 with
    // reflection 0.5 gives about 100.67 here and 101 there.
    original.setHeight(double(float(original.height()) / float(reflection() + 1.0)));
    setOriginalImageRect(original);
}

QSizeF SKTImage::inputImageSize() const
{
    // Known from the file without decoding it.
    if (const QSize whole = m_pendingInputImage.wholeSize(); whole.isValid())
        return QSizeF(whole);
    // This path decodes a picture that is still pending.
    return inputImage().deviceIndependentSize();
}

QImage SKTImage::pictureToDraw(double devicePixelsPerPoint) const
{
    // The screen decoding holds the source alone, without a mirrored band, so it can stand for the
    // drawn picture only when there is no reflection. Bounds of 200 by 100 at 2 pixels per point
    // ask for 400 by 200. A null result falls through to the whole picture, and that settles the
    // pending one.
    if (m_pendingInputImage.isPending() && reflection() == 0.0) {
        const QImage screen = m_pendingInputImage.screenImage(bounds().size() * devicePixelsPerPoint);
        if (!screen.isNull())
            return screen;
    }
    return _contents();
}

void SKTImage::makeNaturalSize()
{
    const QRectF b = bounds();
    // The drawn picture's size includes any reflection band. The top left corner stays in place.
    setBounds(QRectF(b.topLeft(), _contents().deviceIndependentSize()));
    setFlippedHorizontally(false);
    setFlippedVertically(false);
}

void SKTImage::flipHorizontally()
{
    // Goes through the setter, so the change reaches `storeValue` under its key.
    setFlippedHorizontally(!isFlippedHorizontally());
}

void SKTImage::flipVertically()
{
    setFlippedVertically(!isFlippedVertically());
}
