/*
 * Takes a picture from a drop, the clipboard or a caller and shows it scaled to fit a small square
 * label. Drops and pastes meet in takeImageFrom, which hands a readable picture to setImage or
 * else shows an alert and leaves the present picture alone.
 */
#include "window/sheets/FavIconView.h"

#include "platform/Alert.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

const QString kUnreadable = QStringLiteral("Unreadable Image");
const QString kUnreadableText = QStringLiteral("No picture could be read from \"%1\".");
const QString kNothingToPaste = QStringLiteral("The clipboard holds no picture.");
constexpr int kSide = 64;

} // namespace

FavIconView::FavIconView(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("favIconImageView"));
    setAcceptDrops(true);
    // A label takes no keyboard focus by default; without this keyPressEvent would not get the
    // paste key.
    setFocusPolicy(Qt::ClickFocus);
    setFixedSize(kSide, kSide);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
}

void FavIconView::setImage(const QImage& image)
{
    // The picture is kept at its full size and only the pixmap is scaled: 200 x 100 is shown as 64
    // x 32.
    m_image = image;
    setPixmap(image.isNull()
                  ? QPixmap()
                  : QPixmap::fromImage(image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool FavIconView::takeImageFrom(const QMimeData& data)
{
    QImage picture;
    // This becomes the alert's text: the clipboard message, unless a local file was tried and its
    // path is put in. Image data wins over a file when both are offered.
    QString source = kNothingToPaste;
    if (data.hasImage()) {
        picture = qvariant_cast<QImage>(data.imageData());
    } else if (data.hasUrls() && data.urls().first().isLocalFile()) {
        source = data.urls().first().toLocalFile();
        picture = QImage(source);
        source = kUnreadableText.arg(source);
    }
    if (picture.isNull()) {
        Alert(kUnreadable, source).runModal(window());
        return false;
    }
    setImage(picture);
    return true;
}

bool FavIconView::pasteImage()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data)
        return takeImageFrom(*data);
    Alert(kUnreadable, kNothingToPaste).runModal(window());
    return false;
}

void FavIconView::dragEnterEvent(QDragEnterEvent* event)
{
    // A file is judged here only by being local; whether it holds a picture shows at the drop.
    const QMimeData* data = event->mimeData();
    if (data->hasImage() || (data->hasUrls() && data->urls().first().isLocalFile()))
        event->acceptProposedAction();
}

void FavIconView::dropEvent(QDropEvent* event)
{
    if (takeImageFrom(*event->mimeData()))
        event->acceptProposedAction();
}

void FavIconView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteImage();
        return;
    }
    QLabel::keyPressEvent(event);
}

void FavIconView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* paste = menu.addAction(tr("Paste"));
    paste->setObjectName(QStringLiteral("paste"));
    connect(paste, &QAction::triggered, this, &FavIconView::pasteImage);
    menu.exec(event->globalPos());
}
