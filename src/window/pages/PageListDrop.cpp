/*
 * Turns drags over the page list into one of two callbacks: moving a tile within the list, or
 * copying in a page document from outside. A tile's drag data and a dropped file are both reduced
 * to one string, whose extension decides whether the drop is offered and whose prefix tells a tile
 * from a file. Enter and move events get the same test as the drop itself, but only the drop calls
 * back.
 */
#include "window/pages/PageListDrop.h"

#include "platform/Alert.h"
#include "platform/Questions.h"
#include "profile/DataCentre.h"
#include "window/pages/ProjectFolder.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

const QString kCopyingNewPageText = QStringLiteral(
    "Are you sure you wish to copy over document \"%1\"?\n\nThis file is currently located at\n%2");
} // namespace

namespace PageListDrop {

QMimeData* tileDragData(const QString& pageName)
{
    auto* data = new QMimeData;
    data->setData(kTileMimeType, (kTilePrefix + pageName).toUtf8());
    return data;
}

QString droppedPath(const QMimeData& data)
{
    // The tile type is looked at first, so a tile's data is not read as a file even if it carried
    // URLs too.
    if (data.hasFormat(kTileMimeType))
        return QString::fromUtf8(data.data(kTileMimeType));
    if (!data.hasUrls() || data.urls().isEmpty() || !data.urls().first().isLocalFile())
        return {};
    return data.urls().first().toLocalFile();
}

bool offersCopy(const QString& path, const QString& documentExtension)
{
    const QString extension = QFileInfo(path).suffix();
    return !path.isEmpty() &&
           (extension == documentExtension || extension == ProjectFolder::kFormDocumentExtension);
}

} // namespace PageListDrop

PageListDropTarget::PageListDropTarget(QWidget& listView, Rearrange rearrange, CopyIn copyIn, QObject* parent)
    : QObject(parent)
    , m_listView(&listView)
    , m_rearrange(std::move(rearrange))
    , m_copyIn(std::move(copyIn))
{}

void PageListDropTarget::watch(QWidget& widget)
{
    widget.setAcceptDrops(true);
    widget.installEventFilter(this);
}

bool PageListDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Other events go their usual way; these three end here with true, so the watched widget's own
    // drag handlers do not see them.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = PageListDrop::droppedPath(*drop->mimeData());
    // Moving a page rewrites the folder's page order and a page brought in is copied into the folder: a
    // product that only reads the folder takes neither.
    if (DataCentre::profile().neverEdited ||
        !PageListDrop::offersCopy(path, DataCentre::profile().documentExtension)) {
        drop->ignore();
        return true;
    }
    // A move action could lead the program the file comes from to delete its original.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        concludeDrop(*static_cast<QWidget*>(watched), path, drop->position());
    return true;
}

void PageListDropTarget::concludeDrop(QWidget& dropView, const QString& path, const QPointF& point)
{
    if (!m_listView)
        return;
    // The watched widget may be the viewport, whose origin differs from the list's once it is
    // scrolled, so the point goes through global coordinates.
    const QPointF inList = m_listView->mapFromGlobal(dropView.mapToGlobal(point));
    if (path.startsWith(PageListDrop::kTilePrefix)) {
        m_rearrange(inList, path.mid(PageListDrop::kTilePrefix.size()));
        return;
    }
    const Alert question(Question::CopyDroppedPage,
                         kCopyingNewPageText.arg(QFileInfo(path).fileName(), path));
    if (question.runModal(dropView.window()) == Alert::FirstButton)
        m_copyIn(path);
}
