/*
 * Places a picture on the page and keeps its original as a file in the page's folder.
 * addImageIntoArray collects what is known about the picture in a TransformView record, turns the
 * record into a property dictionary, makes an SKTImage from it and inserts that into the document.
 * On responsive pages the frame and side paddings are first worked out from the section cell under
 * the point. The folder to copy originals from is kept in one static string, so it must be set
 * before makeCopyOfOriginalImage is called.
 */
#include "canvas/factories/ImageFactory.h"

#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "document/facade/SKTDocument.h"
#include "document/files/ImageAssets.h"
#include "document/files/PageFolderFiles.h"
#include "model/GraphicPropertyDictionary.h"
#include "model/NoNumber.h"
#include "model/SKTImage.h"
#include "model/records/TransformView.h"
#include "model/sections/SectionLayout.h"
#include "platform/Format.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"
#include "profile/services/ImageDrawing.h"
#include "profile/services/ImageGeometry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

const QString kMaxImageSizeKey = QStringLiteral("SorrelMaxImageSize");
const QString kRetinaFlagKey = QStringLiteral("SorrelRetinaFlag");
const QString kPercent = QStringLiteral("%");
// The clear backdrop behind an image enlarged on a click.
const QString kClearBackdrop = QStringLiteral("2");
// A picture fitted into a section cell is at most this high.
constexpr int kSectionImageMaxHeight = 300;

// One string for the whole process, shared by all ImageFactory objects and empty until it is set.
QString& copySourcePage()
{
    static QString path;
    return path;
}

// The widest kept original: the product's limit, else the user's; 0 for none.
int originalWidthLimit()
{
    // A product limit below 1 counts as not set and lets the user's value decide.
    const int product = DataCentre::profile().originalImageMaxSize;
    if (product >= 1)
        return product;
    const long long user = UserDefaults::standard().integerForKey(kMaxImageSizeKey);
    // The stored number is wider than an int; one that does not fit counts as no limit instead of
    // being cut to a wrong value.
    return user >= 1 && user <= std::numeric_limits<int>::max() ? int(user) : 0;
}

// Typed on the box model that declares them: typed on the record, whose box model is its second base, the
// pointers would need an adjustment that the undefined-behaviour checks take for a wrong object.
struct BoxSide {
    // The dictionary key of the amount; with "Type" appended it is the key of the unit.
    const char* key;
    int (RecordBoxModel::*value)() const;
    QString (RecordBoxModel::*unit)() const;
    void (RecordBoxModel::*setUnit)(QString);
};

// Drives both the dictionary in imageProperties and the default units in addImageIntoArray, so a
// side added here is covered in both.
const BoxSide kBoxSides[] = {
    {"topPadding", &RecordBoxModel::topPadding, &RecordBoxModel::topPaddingType,
     &RecordBoxModel::setTopPaddingType},
    {"bottomPadding", &RecordBoxModel::bottomPadding, &RecordBoxModel::bottomPaddingType,
     &RecordBoxModel::setBottomPaddingType},
    {"rightPadding", &RecordBoxModel::rightPadding, &RecordBoxModel::rightPaddingType,
     &RecordBoxModel::setRightPaddingType},
    {"leftPadding", &RecordBoxModel::leftPadding, &RecordBoxModel::leftPaddingType,
     &RecordBoxModel::setLeftPaddingType},
    {"topMargin", &RecordBoxModel::topMargin, &RecordBoxModel::topMarginType,
     &RecordBoxModel::setTopMarginType},
    {"bottomMargin", &RecordBoxModel::bottomMargin, &RecordBoxModel::bottomMarginType,
     &RecordBoxModel::setBottomMarginType},
    {"leftMargin", &RecordBoxModel::leftMargin, &RecordBoxModel::leftMarginType,
     &RecordBoxModel::setLeftMarginType},
    {"rightMargin", &RecordBoxModel::rightMargin, &RecordBoxModel::rightMarginType,
     &RecordBoxModel::setRightMarginType},
};

// The dictionary a new image graphic is made from: the same shape as that of an image read back from a
// page file.
GraphicPropertyDictionary imageProperties(const TransformView& r, int shadowRadius, int bubbleFlag)
{
    using namespace GraphicProperties;
    // Copies the record as it stands, so frame, paddings and units must be final before the call.
    // Shadow and bubble flag come in as parameters instead of through the record.
    GraphicPropertyDictionary p;
    for (const BoxSide& side : kBoxSides) {
        const QString key = QString::fromLatin1(side.key);
        p.insert(key, integerText((r.*side.value)()));
        p.insert(key + QStringLiteral("Type"), (r.*side.unit)());
    }
    p.insert(QStringLiteral("bounds"), Format::rect(r.frame()));
    p.insert(QStringLiteral("opacity"), realText(double(r.alpha())));
    // Despite its key this entry carries the shadow's radius, not a yes or no.
    p.insert(QStringLiteral("shadowFlag"), integerText(shadowRadius));
    p.insert(QStringLiteral("link"), text(r.link()));
    p.insert(QStringLiteral("imageName"), r.imageName());
    p.insert(QStringLiteral("imageType"), r.imageType());
    p.insert(QStringLiteral("imageLastModDate"), r.imageLastModDate());
    p.insert(QStringLiteral("textType"), QStringLiteral(""));
    p.insert(QStringLiteral("textHexColorString"), QStringLiteral("000000"));
    p.insert(QStringLiteral("backgroundHexColorString"), QStringLiteral("000000"));
    p.insert(QStringLiteral("imageEnlargeFlag"), integerText(r.imageEnlargeFlag()));
    p.insert(QStringLiteral("backdropLightingFlag"), kClearBackdrop);
    p.insert(QStringLiteral("retinaFlag"), flagText(r.retinaFlag() != 0));
    p.insert(QStringLiteral("slideShowNumber"), integerText(r.slideShowNumber()));
    // The picture itself: it never leaves the process on this way, so it is not encoded.
    p.insert(QStringLiteral("contents"), r.image());
    p.insert(QStringLiteral("groupNumber"), integerText(r.groupNumber()));
    p.insert(QStringLiteral("borderStyle"), text(r.borderStyle()));
    p.insert(QStringLiteral("borderWidth"), integerText(r.borderWidth()));
    p.insert(QStringLiteral("borderHexColorString"), text(r.borderHexColorString()));
    // The border colour is stored twice, as hex text and as an archived colour, both derived from
    // the same string so that they agree.
    p.insert(QStringLiteral("borderColor"),
             archivedColor(DataCentre::colorWithHexString(r.borderHexColorString())));
    p.insert(QStringLiteral("bubbleShape"), text(r.bubbleShape()));
    // Only 1 counts as on; any other number is written as off.
    p.insert(QStringLiteral("bubbleFlag"), flagText(bubbleFlag == 1));
    return p;
}

} // namespace

QString ImageFactory::copySourcePagePath()
{
    return copySourcePage();
}

void ImageFactory::setCopySourcePagePath(const QString& path)
{
    copySourcePage() = path;
}

// Asks the document for its current path on each call and, although const, also stores it in the
// canvas's working state.
QString ImageFactory::pageFolder() const
{
    // The page folder is the page file's path with its one extension removed: a page named "a.b" keeps
    // its folder "a.b".
    m_canvas.workingState().tempPagePath = m_canvas.mutableGraphics().grabCurrentDocPath();
    return m_canvas.workingState().tempPagePath;
}

// A failure is logged with its reason and reported as false; no message is shown to the user here.
bool ImageFactory::writePicture(const QString& path, const QImage& picture, const QString& type)
{
    QString reason;
    if (!ImageFiles::write(path, ImageFiles::encodedAtOwnSize(picture, type), &reason)) {
        qWarning("The picture %s could not be written: %s", qPrintable(path), qPrintable(reason));
        return false;
    }
    return true;
}

QString ImageFactory::getNextImageName() const
{
    return m_canvas.mutableGraphics().getNextImageName({});
}

// The file is named after the graphic with an "o" added: "pic7" of type "png" is kept as
// "pic7o.png". An empty path means there is no page folder, and nothing is written.
void ImageFactory::saveOriginalImage(const QImage& image, const QString& imageName, const QString& imageType,
                                     bool copySourceFile, const QSizeF& pixelSize)
{
    const QString path =
        PageFolderFiles::fileInside(pageFolder(), imageName + QStringLiteral("o.") + imageType);
    if (path.isEmpty()) {
        qWarning("The page has no folder yet: the original of %s is kept when the page is saved",
                 qPrintable(imageName));
        return;
    }
    QDir().mkpath(QFileInfo(path).path());
    // QFile::copy refuses to replace an existing file, so an earlier one of this name has to go
    // first.
    QFile::remove(path);
    QImage kept = image;
    const int limit = originalWidthLimit();
    // Only pictures wider than the limit are scaled, and the height shrinks by the same factor:
    // 4000 x 3000 with a limit of 2000 becomes 2000 x 1500. The size comes from pixelSize, not
    // from the image itself.
    if (limit >= 1 && float(pixelSize.width()) > float(limit)) {
        const float height = float(pixelSize.height()) / (float(pixelSize.width()) / float(limit));
        kept = DataCentre::imageWithImage(image, QSizeF(limit, height), 1);
    }
    const QString source = m_canvas.workingState().tempImagePath;
    if (copySourceFile && !QFile::copy(source, path))
        qWarning("The dropped file %s could not be copied beside the page", qPrintable(source));
    writePicture(path, kept, imageType);
}

// Copies from the folder set by setCopySourcePagePath into the current page's folder. If either
// path comes back empty, nothing is touched; a failed copy is only logged.
void ImageFactory::makeCopyOfOriginalImage(const QString& newFileName, const QString& oldFileName)
{
    const QString source = PageFolderFiles::fileInside(copySourcePage(), oldFileName);
    const QString target = PageFolderFiles::fileInside(pageFolder(), newFileName);
    if (source.isEmpty() || target.isEmpty())
        return;
    QFile::remove(target);
    if (!QFile::copy(source, target))
        qWarning("The original %s could not be copied to %s", qPrintable(source), qPrintable(target));
}

void ImageFactory::addImageIntoArray(const QImage& image, const QString& type, const QPointF& point,
                                     bool copySourceFile, const QString& link, const QSizeF& pixelSize,
                                     int groupNumber, const QSizeF& sectionFitSize, int imageEnlargeFlag,
                                     const QString& borderStyle, const QString& borderHexColorString,
                                     int borderWidth, int shadowRadius, int bubbleFlag,
                                     const QString& bubbleShape, const QRectF& frame)
{
    SKTDocument& document = m_canvas.mutableGraphics();
    document.setDocumentChangedCounter(document.documentChangedCounter() + 1);

    TransformView record;
    record.setImage(image);
    record.setImageLastModDate(QDateTime::currentDateTime());
    // The name has to be set before the original is saved, because the file name is built from it.
    record.setImageName(getNextImageName());
    record.setGroupNumber(groupNumber);
    saveOriginalImage(image, record.imageName(), type, copySourceFile, pixelSize);
    // Holds on pages that are not responsive; the section branch below replaces it.
    record.setFrame(frame);

    ProductProfile& settings = DataCentre::mutableProfile();
    // Type and retina flag are also written to the shared profile, so the call changes settings
    // beyond this picture.
    settings.imageTypeSetting = type;
    record.setImageType(type);
    record.setBorderWidth(borderWidth);
    record.setBorderStyle(borderStyle);
    record.setBorderHexColorString(borderHexColorString);
    settings.retinaFlagSetting = int(UserDefaults::standard().integerForKey(kRetinaFlagKey));
    // The profile keeps the number as the user's defaults hold it, while the record gets only 0 or
    // 1.
    record.setRetinaFlag(settings.retinaFlagSetting != 0 ? 1 : 0);
    record.setAlpha(1.0f);
    record.setSlideShowNumber(kNoNumber);
    record.setLink(link);
    record.setImageEnlargeFlag(imageEnlargeFlag);
    record.setBubbleShape(bubbleShape);

    if (settings.responsiveDesign) {
        // The picture takes the whole cell under the point, at most 300 high, and is centred in it at its
        // own proportion by side paddings in percent.
        const QRectF cell = m_canvas.sectionLayout().grabSectionRect(point, QRectF(point, pixelSize));
        // The smallest of 300, the cell's height and the picture's own height, so the width
        // derived from it never exceeds the picture's own. A picture of 800 x 600 in a cell of 600
        // x 400 gives 300.
        const int height = int(std::min(double(int(std::min(double(kSectionImageMaxHeight), cell.height()))),
                                        pixelSize.height()));
        // Guards the division for a picture without width; the resulting 0 makes the next step use
        // the cell's width. In the example the value is 0.75 and the width 300 / 0.75 = 400.
        const float aspect =
            pixelSize.width() > 0 ? float(pixelSize.height()) / float(pixelSize.width()) : 0.0f;
        const int width = aspect > 0 ? int(float(height) / aspect) : int(cell.width());
        const int target = cell.width() > width ? width : int(cell.width());
        // The final size comes from sectionFitSize brought to the target width, so that size, not
        // pixelSize, decides the height of the frame.
        const QSizeF fitted = DataCentre::returnNewSizeMatchWidthRegardlessOfHeight(sectionFitSize, target);
        record.setFrame(QRectF(cell.x(), cell.y(), cell.width(), fitted.height()));
        // Needs the frame just set, and runs before the new graphic is in the document, so the
        // picture cannot be among the objects moved.
        m_canvas.shiftObjectsInSection(point, record.frame());
        if (cell.width() > 0) {
            // A picture wider than the cell gets no padding instead of a negative one. For a
            // fitted width of 400 in a cell of 600, half the rest is 100, which is 16.67 percent
            // and is cut to 16 on each side.
            const float half = std::max(0.0f, float(cell.width() - fitted.width()) * 0.5f);
            const int padding = int(double(half) / cell.width() * 100);
            record.setLeftPadding(padding);
            record.setRightPadding(padding);
            record.setLeftPaddingType(kPercent);
            record.setRightPaddingType(kPercent);
        }
    }
    // Gives each side that has no unit yet the percent sign, so no unit is empty when
    // imageProperties reads the record.
    for (const BoxSide& side : kBoxSides) {
        if ((record.*side.unit)().isEmpty())
            (record.*side.setUnit)(kPercent);
    }

    std::shared_ptr<SKTGraphic> graphic = std::make_shared<SKTImage>();
    graphic->initWithProperties(imageProperties(record, shadowRadius, bubbleFlag));
    // Under no section cell the image goes in as it is, outside every section.
    if (settings.responsiveDesign) {
        // The graphic returned by applySection takes the place of the one built above, so only
        // that one may be used from here on.
        if (std::shared_ptr<SKTGraphic> placed = m_canvas.sectionLayout().applySection(graphic, point))
            graphic = std::move(placed);
    }
    // Goes in at index 0 of the document's graphics, and only once it is complete.
    document.insertGraphics({graphic}, {0});
}
