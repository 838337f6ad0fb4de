/*
 * Puts a mask picture on the selected images, taken from a chooser tile, a PNG the user picks, or
 * the default mask behind the checkbox. Every file goes through readMask before it is stored,
 * which enforces the pixel limit and tints the picture white, and setMaskOnSelection then writes
 * it to the images. Tiles and picked files leave the mask flag as it is, while the checkbox sets
 * it to 1 or 0 together with the mask.
 */
#include "inspector/masks/ImageMasks.h"

#include "canvas/view/SKTGraphicView.h"
#include "inspector/actions/FormattingActions.h"
#include "inspector/format/FormatIconView.h"
#include "inspector/format/FormatTabView.h"
#include "inspector/panel/InspectorPanel.h"
#include "model/SKTImage.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/FilePanel.h"
#include "profile/services/ImageDrawing.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"
#include "window/views/FlippedNSView.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QImageReader>
#include <QPushButton>

namespace {

const QString kMaskFolderName = QStringLiteral("image_masks");
const QString kDefaultMaskName = QStringLiteral("circle4.png");
constexpr QRect kUseMyOwnFrame(100, 360, 100, 30);
const QColor kTileTint(0x55, 0x55, 0x55);

// The tile picture is for display only: it is tinted grey and stretched to a square whatever its
// proportions. Applying a tile reads the file again through readMask, so neither the grey nor the
// small size reaches an image.
QImage tileImage(const QString& path)
{
    QImage image = QImageReader(path).read();
    return DataCentre::imageTintedWithColor(image, kTileTint)
        .scaled(ImageMasks::kTileSide, ImageMasks::kTileSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

ImageMasks::ImageMasks(SKTWindowController& window, InspectorPanel& inspector)
    : QObject(&window)
    , m_window(window)
    , m_inspector(inspector)
{
    setObjectName(QStringLiteral("imageMasks"));
    connect(inspector.controls().imageMaskButton, &QPushButton::clicked, this, &ImageMasks::selectMaskImage);
}

QString ImageMasks::maskFolder()
{
    return QDir(Bundle::main().resourcesPath()).filePath(kMaskFolderName);
}

QString ImageMasks::defaultMaskPath()
{
    return QDir(maskFolder()).filePath(kDefaultMaskName);
}

// Builds a new chooser without a parent at each call, so the caller has to hand it to an owner, as
// selectMaskImage does with the popover. Files are taken in name order, and a folder without PNG
// files gives just the button.
FlippedNSView* ImageMasks::setup_image_masks(const QString& folder)
{
    auto* chooser = new FlippedNSView;
    chooser->setObjectName(QStringLiteral("imageMaskChooser"));
    chooser->setFixedSize(kChooserSize);
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (int i = 0; i < files.size(); ++i) {
        auto* tile = new VelkNSButton(chooser);
        tile->setObjectName(QStringLiteral("maskTile%1").arg(i));
        tile->setBorderFlag(false);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setProperty("tag", i);
        tile->setImagePath(files.at(i).absoluteFilePath());
        tile->setImage(tileImage(tile->imagePath()));
        tile->setToolTip(files.at(i).completeBaseName());
        // The remainder picks the column and the quotient the row: tile 7 lands at x = 5 + 50 * 2
        // = 105 and y = 50 * 1 = 50. Seven rows, or 35 tiles, end at y = 350, just above the "Use
        // My Own" button at 360.
        tile->setGeometry(kFirstTileX + kTileSide * (i % kTilesPerRow), kTileSide * (i / kTilesPerRow), kTileSide,
                          kTileSide);
        // The lambda passes the tile itself, because applyMaskFilter takes the file from the
        // tile's image path.
        connect(tile, &QAbstractButton::clicked, this, [this, tile] { applyMaskFilter(*tile); });
    }
    auto* useMyOwn = new QPushButton(tr("Use My Own"), chooser);
    useMyOwn->setObjectName(QStringLiteral("useMyOwnMaskButton"));
    useMyOwn->setGeometry(kUseMyOwnFrame);
    connect(useMyOwn, &QPushButton::clicked, this, &ImageMasks::selectCustomImageAsMask);
    return chooser;
}

void ImageMasks::selectMaskImage()
{
    QPushButton* button = m_inspector.controls().imageMaskButton;
    // The popover stands beside the mask row of the Format tab; the button's own parent serves elsewhere.
    QWidget* anchor = button->parentWidget();
    if (FormatTabView* format = m_inspector.formatTab()) {
        if (FormatIconView* row = format->usedRowWithCode(QStringLiteral("ImageMask")))
            anchor = row;
    }
    if (!anchor)
        return;
    // mapTo expects the anchor to be an ancestor of the button, so a mask row chosen above has to
    // contain it. The result is the button's rectangle in the anchor's coordinates.
    const QRect rect(button->mapTo(anchor, QPoint(0, 0)), button->size());
    m_inspector.showPopover(setup_image_masks(), *anchor, rect);
}

std::optional<QImage> ImageMasks::readMask(const QString& path, QString* error)
{
    QImageReader reader(path);
    // The size comes from the file's header where the format allows it, so an oversized picture is
    // turned away before its pixels are decoded. If the size is unknown, the check is passed over
    // and the read below decides.
    const QSize size = reader.size();
    // Widening to 64 bits before multiplying keeps the product from overflowing: 50000 x 50000 is
    // 2.5 billion, more than a 32-bit int holds. A mask of 5000 x 5000 is exactly at the limit and
    // still passes.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxMaskPixels) {
        if (error) {
            *error = tr("%1 is %2 x %3 pixels; a mask may have at most %4 million pixels.")
                         .arg(QFileInfo(path).fileName())
                         .arg(size.width())
                         .arg(size.height())
                         .arg(kMaxMaskPixels / 1'000'000);
        }
        return std::nullopt;
    }
    QImage mask = reader.read();
    if (mask.isNull()) {
        if (error)
            *error = tr("%1 could not be read as a picture: %2").arg(QFileInfo(path).fileName(), reader.errorString());
        return std::nullopt;
    }
    return DataCentre::imageTintedWithColor(mask, Qt::white);
}

void ImageMasks::applyMaskFilter(const VelkNSButton& tile)
{
    QString error;
    const std::optional<QImage> mask = readMask(tile.imagePath(), &error);
    if (!mask) {
        // The images keep the mask they have.
        qWarning().noquote() << "Mask not applied:" << error;
        return;
    }
    // No flag is passed, so each image keeps the mask flag it had.
    setMaskOnSelection(*mask, std::nullopt);
}

void ImageMasks::selectCustomImageAsMask()
{
    FilePanelRequest request;
    request.title = tr("Select image");
    request.prompt = tr("Select");
    request.allowedFileTypes = {QStringLiteral("png"), QStringLiteral("PNG")};
    request.allowsMultipleSelection = true;
    for (const QString& path : FilePanel::runOpen(request, &m_window)) {
        QString error;
        // This first read serves to show the user the reason for a failure, since applyMaskFilter
        // only logs it. A file that fails does not stop the ones after it.
        if (readMask(path, &error)) {
            // A temporary tile without a parent carries the path, so a picked file takes the same
            // route as a chooser tile. It is never shown.
            VelkNSButton tile;
            tile.setImagePath(path);
            applyMaskFilter(tile);
        } else {
            Alert::show(tr("Mask Not Used"), error, &m_window);
        }
    }
}

void ImageMasks::adjustMaskFilter()
{
    if (!m_inspector.controls().imageMaskApplyCheckmark->isChecked()) {
        // A null image stands for no mask, and the flag goes to 0 in the same edit.
        setMaskOnSelection(QImage(), 0);
        return;
    }
    QString error;
    const std::optional<QImage> mask = readMask(defaultMaskPath(), &error);
    if (!mask) {
        qWarning().noquote() << "Mask not applied:" << error;
        return;
    }
    setMaskOnSelection(*mask, 1);
}

// Runs as one edit over the whole selection. An empty `maskFlag` leaves the flag alone, which
// differs from passing 0.
void ImageMasks::setMaskOnSelection(const QImage& mask, std::optional<int> maskFlag)
{
    m_inspector.actions().editSelection([&](const GraphicList& graphics) {
        bool changed = false;
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
            // The cast gives null for graphics that are not images, and these are skipped.
            auto* image = dynamic_cast<SKTImage*>(graphic.get());
            if (!image)
                continue;
            image->setMaskImage(mask);
            if (maskFlag)
                image->setMaskFlag(*maskFlag);
            image->setBounds(image->bounds());
            changed = true;
        }
        // Reports false when the selection held no image, so the caller of this lambda can tell
        // that nothing was edited.
        return changed;
    });
}

void ImageMasks::connectActions()
{
    // Removes the connection of an earlier call, so one click never runs the action twice; on the
    // first call the handle is empty and this does nothing. The clicked signal is used because it
    // does not fire when code sets the checkbox with setChecked.
    disconnect(m_checkboxConnection);
    m_checkboxConnection = connect(m_inspector.controls().imageMaskApplyCheckmark, &QCheckBox::clicked, this,
                                   &ImageMasks::adjustMaskFilter);
}
