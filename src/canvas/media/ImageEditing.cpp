/*
 * Changes images that are already on the page. Replacing and cropping work on the graphic that
 * cropShown stored in the working state, so cropShown has to succeed first; both then meet in
 * replaceImage, which swaps the picture, fits the bounds and writes the file. They call it inside
 * PropertyUndo::recordEdit, which makes the change an undo step. The click-to-enlarge commands use
 * the current selection instead and may cover several images.
 */
#include "canvas/media/CanvasImages.h"

#include "canvas/commands/PropertyUndo.h"
#include "canvas/dialogs/CropImageWindowController.h"
#include "canvas/factories/ImageFactory.h"
#include "canvas/media/PictureFile.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "document/facade/SKTDocument.h"
#include "document/files/PageFolderFiles.h"
#include "model/SKTImage.h"
#include "platform/FilePanel.h"
#include "profile/DataCentre.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

// Commands on selected images: a new picture from a file or cropped from the old one, and click-to-enlarge.

namespace {

const QString kInformationalText = QStringLiteral("Drop an Image Here");

// Only plain pictures here: a GIF cannot replace one.
QString replacementType(const QString& path)
{
    // The suffix is compared in lower case, so "a.PNG" gives PNG, while "a.jpeg" gives JPG like
    // everything else that is not a png.
    return QFileInfo(path).suffix().toLower() == QLatin1String("png") ? QStringLiteral("PNG")
                                                                      : QStringLiteral("JPG");
}

// Graphics of other kinds are skipped, so a mixed selection is fine.
template <class Change> void forSelectedImages(const GraphicList& selection, Change change)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : selection) {
        if (dynamic_cast<SKTImage*>(graphic.get()))
            change(*graphic);
    }
}

} // namespace

// This is a test with a side effect: on success it stores the graphic that the replace and crop
// commands use later. On failure the stored graphic stays as it was.
bool CanvasImages::cropShown()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    if (selection.size() != 1 || !dynamic_cast<SKTImage*>(selection.first().get()))
        return false;
    m_canvas.workingState().selectedImage = selection.first();
    return true;
}

void CanvasImages::launchReplaceImage()
{
    auto* image = dynamic_cast<SKTImage*>(m_canvas.workingState().selectedImage.get());
    if (!image)
        return;
    FilePanelRequest request;
    request.prompt = QStringLiteral("Select");
    request.allowedFileTypes = {"jpg", "JPG", "png", "PNG", "jpeg", "JPEG"};
    const QStringList paths = FilePanel::runOpen(request, m_canvas.canvasWidget().window());
    if (paths.isEmpty())
        return;
    const QImage picture = PictureFile::readOrRefuse(paths.first(), m_canvas.canvasWidget().window());
    if (picture.isNull())
        return;
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), {m_canvas.workingState().selectedImage},
                             "Replace Image", [&] {
                                 // The type is set first because replaceImage builds the file name
                                 // and picks the format from it.
                                 image->setImageType(replacementType(paths.first()));
                                 replaceImage(picture);
                             });
}

void CanvasImages::replaceImage(const QImage& picture)
{
    auto* image = dynamic_cast<SKTImage*>(m_canvas.workingState().selectedImage.get());
    // A crop may deliver a null picture; nothing has been changed at this point.
    if (!image || picture.isNull())
        return;
    SKTDocument& document = m_canvas.mutableGraphics();
    document.setDocumentChangedCounter(document.documentChangedCounter() + 1);
    image->set_contents(picture);
    image->setInputImage(picture);
    // The image keeps its place and width and takes the picture's proportion.
    const QRectF old = image->bounds();
    const QSizeF size = picture.deviceIndependentSize();
    // An image 200 wide that gets a picture of 800 by 600 has scale 4 and becomes 200 by 150. With
    // a width of zero the bounds stay, which avoids dividing by zero.
    if (old.width() > 0) {
        const float scale = float(size.width()) / float(old.width());
        image->setBounds(
            QRectF(old.topLeft(), QSizeF(float(size.width()) / scale, float(size.height()) / scale)));
    }
    ImageFactory factory(m_canvas);
    // An image named "pic" of type PNG is stored as "pico.PNG" in the page folder.
    const QString path = PageFolderFiles::fileInside(
        factory.pageFolder(), image->imageName() + QStringLiteral("o.") + image->imageType());
    // Without a usable path no file is written, but the image on the canvas already shows the new
    // picture.
    if (path.isEmpty())
        return;
    QFile::remove(path);
    ImageFactory::writePicture(path, picture, image->imageType());
}

void CanvasImages::launchCropImagePanel()
{
    auto* image = dynamic_cast<SKTImage*>(m_canvas.workingState().selectedImage.get());
    if (!image)
        return;
    // The window belongs to the canvas's top window and is held by a QPointer, so if it is deleted
    // with its parent it is made again here. Connecting inside this block gives one connection per
    // window; outside it, a repeated launch would handle one crop several times.
    if (!m_cropImageWindowController) {
        m_cropImageWindowController = new CropImageWindowController(m_canvas.canvasWidget().window());
        connect(m_cropImageWindowController, &QDialog::finished, this,
                [this](int code) { pictureTakerValidated(m_cropImageWindowController, code); });
    }
    m_cropImageWindowController->setInputImage(image->_contents());
    m_cropImageWindowController->setInformationalText(kInformationalText);
    // open returns at once; the result arrives through the finished signal.
    m_cropImageWindowController->open();
}

void CanvasImages::pictureTakerValidated(CropImageWindowController* pictureTaker, int returnCode)
{
    // Cancelling records no undo step. The image type is left alone, unlike in launchReplaceImage,
    // so replaceImage writes to the same file name as before. The stored graphic is read when the
    // window closes.
    if (returnCode == QDialog::Accepted && pictureTaker)
        PropertyUndo::recordEdit(m_canvas.mutableGraphics(), {m_canvas.workingState().selectedImage},
                                 "Crop Image", [&] { replaceImage(pictureTaker->outputImage()); });
}

CropImageWindowController* CanvasImages::cropImageWindowController() const
{
    return m_cropImageWindowController;
}

void CanvasImages::setClickToEnlarge(int lighting)
{
    // By lighting: light, dark, clear.
    static const char* const kUndoNames[] = {"Light Backdrop", "Dark Backdrop", "Clear Backdrop"};
    const GraphicList selection = m_canvas.selectedGraphics();
    // The clamp keeps the lookup inside the three names: -1 takes the first and 7 the last.
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), selection, kUndoNames[std::clamp(lighting, 0, 2)],
                             [&] {
                                 forSelectedImages(selection, [lighting](SKTGraphic& image) {
                                     image.setImageEnlargeFlag(1);
                                     image.setBackdropLightingFlag(lighting);
                                 });
                             });
}

void CanvasImages::disableClickToEnlarge()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    // The backdrop lighting is left as it is; setClickToEnlarge sets it again when the image is
    // next made enlargeable.
    PropertyUndo::recordEdit(m_canvas.mutableGraphics(), selection, "Remove Click to Enlarge", [&] {
        forSelectedImages(selection, [](SKTGraphic& image) { image.setImageEnlargeFlag(0); });
    });
}
