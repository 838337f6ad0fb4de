/*
 * Keeps a photo as it was given and shows a scaled copy of it in a fixed square label. A drop and
 * a paste both end in takePicture, which touches the photo only once it holds a readable image.
 * The delete keys clear the photo through setImage, so the kept image and the shown pixmap change
 * together.
 */
#include "print/ProfilePhotoView.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

namespace {

constexpr QSize kPhotoSize(160, 160);

} // namespace

ProfilePhotoView::ProfilePhotoView(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("photoImageView"));
    setFixedSize(kPhotoSize);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setAcceptDrops(true);
    // Reached with Tab too: a picture is pasted into it with the keys.
    setFocusPolicy(Qt::StrongFocus);
}

void ProfilePhotoView::setImage(const QImage& image)
{
    // The unscaled image is kept for image(); only the label's copy is fitted. A picture of 800 by
    // 400 is shown at 160 by 80.
    m_image = image;
    setPixmap(image.isNull() ? QPixmap()
                             : QPixmap::fromImage(
                                   image.scaled(kPhotoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool ProfilePhotoView::takePicture(const QMimeData& data)
{
    const auto picture = [&data] {
        if (data.hasImage()) {
            const QImage image = qvariant_cast<QImage>(data.imageData());
            if (!image.isNull())
                return image;
        }
        // Files are tried when the data has no usable image of its own; remote addresses are
        // skipped, not fetched.
        for (const QUrl& url : data.urls()) {
            if (!url.isLocalFile())
                continue;
            QImageReader reader(url.toLocalFile());
            // Turns the picture as the orientation stored in the file asks.
            reader.setAutoTransform(true);
            const QImage image = reader.read();
            if (!image.isNull())
                return image;
        }
        return QImage();
    }();
    if (picture.isNull())
        return false;
    setImage(picture);
    return true;
}

bool ProfilePhotoView::paste()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && takePicture(*data);
}

void ProfilePhotoView::dragEnterEvent(QDragEnterEvent* event)
{
    // Only the kind of data is tested here; a file that is no picture is found out at the drop.
    if (event->mimeData()->hasImage() || event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ProfilePhotoView::dropEvent(QDropEvent* event)
{
    if (takePicture(*event->mimeData()))
        event->acceptProposedAction();
}

void ProfilePhotoView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && paste())
        return;
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        setImage({});
        return;
    }
    QLabel::keyPressEvent(event);
}
