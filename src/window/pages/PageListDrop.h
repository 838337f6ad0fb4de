#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// Drops on the page list. A tile dragged within the list carries "DragAndDrop/" and its page name under a
// type of our own and moves that page; a page document dragged in from outside (a file of the product's
// document type or a form page) is copied into the project once the user agrees. Anything else is refused
// while it is dragged.
namespace PageListDrop {

inline const QString kTileMimeType = QStringLiteral("application/x-velk-page-tile");
inline const QString kTilePrefix = QStringLiteral("DragAndDrop/");

// The drag data of a tile.
QMimeData* tileDragData(const QString& pageName);
// What the data holds: "DragAndDrop/<name>" for a tile, else the local path of its first file; empty when
// neither.
QString droppedPath(const QMimeData& data);
// Whether a drop of that path is offered: a tile, or a file whose extension is the document type or
// "quarnel".
bool offersCopy(const QString& path, const QString& documentExtension);

} // namespace PageListDrop

// Handles drops on the widgets it watches (the list's document view and its scroll area's viewport) in
// the coordinates of the list's document view.
class PageListDropTarget : public QObject {
    Q_OBJECT

public:
    using Rearrange = std::function<void(const QPointF& dropPoint, const QString& pageName)>;
    using CopyIn = std::function<void(const QString& path)>;

    PageListDropTarget(QWidget& listView, Rearrange rearrange, CopyIn copyIn, QObject* parent = nullptr);
    void watch(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void concludeDrop(QWidget& dropView, const QString& path, const QPointF& point);

    QPointer<QWidget> m_listView;
    Rearrange m_rearrange;
    CopyIn m_copyIn;
};
