#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

class CanvasContext;
class CropImageWindowController;

// The canvas's images: new images through the one image factory (see ImageFactory) from pictures, files
// and PDF pages, and the commands on selected images (replace, crop, click-to-enlarge). It keeps the crop
// window, made on first use.
class CanvasImages : public QObject {
public:
    explicit CanvasImages(CanvasContext& canvas);

    // Called from another thread, the factory adds the image on the canvas's thread once its loop gets to it.
    void addImageIntoArray(const QImage& image, const QString& type, const QPointF& point,
                           bool copySourceFile, const QString& link, const QSizeF& pixelSize, int groupNumber,
                           const QSizeF& sectionFitSize, int imageEnlargeFlag, const QString& borderStyle,
                           const QString& borderHexColorString, int borderWidth, int shadowRadius,
                           int bubbleFlag, const QString& bubbleShape, const QRectF& frame);
    QString getNextImageName() const;
    void saveOriginalImage(const QImage& image, const QString& imageName, const QString& imageType,
                           bool copySourceFile, const QSizeF& pixelSize);
    void makeCopyOfOriginalImage(const QString& newFileName, const QString& oldFileName);

    // Open panels for pictures: at the insertion point, asked anew for each file, or at a drop point; the
    // pages of one PDF file at a drop point.
    void addNewImage();
    void addNewImage_drag(const QPointF& point);
    void addNewPDF_drag(const QPointF& point);

    // ---- Commands on the selected image (selectedImage, picked by cropShown)
    bool cropShown();
    void launchReplaceImage();
    void replaceImage(const QImage& picture);
    void launchCropImagePanel();
    void pictureTakerValidated(CropImageWindowController* pictureTaker, int returnCode);
    CropImageWindowController* cropImageWindowController() const;
    void setClickToEnlarge(int lighting);
    void disableClickToEnlarge();

private:
    CanvasContext& m_canvas;
    QPointer<CropImageWindowController> m_cropImageWindowController;
};
