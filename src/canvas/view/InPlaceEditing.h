#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>

#include <memory>

class CanvasContext;
class QWidget;
class SKTGraphic;

// In-place editing of one graphic on the canvas: the graphic's own editor sits over it as a child of the
// canvas widget until editing stops. A graphic without an editor is not edited; starting while one is
// edited throws InternalInconsistencyError.
class InPlaceEditing : public QObject {
public:
    explicit InPlaceEditing(CanvasContext& canvas);

    void startEditingGraphic(const std::shared_ptr<SKTGraphic>& graphic);
    void stopEditing();
    std::shared_ptr<SKTGraphic> editingGraphic() const { return m_editingGraphic; }
    QWidget* editingView() const { return m_editingView; }
    // The editor shows its text at the canvas's zoom; the canvas calls this when its zoom changes.
    void followCanvasScale();

protected:
    // Repaints the area the editor left and the one it took when it moves or resizes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CanvasContext& m_canvas;
    std::shared_ptr<SKTGraphic> m_editingGraphic;
    QPointer<QWidget> m_editingView;
    // In the canvas widget's pixels.
    QRect m_editingViewFrame;
    // The edited graphic's box when the editing started, in canvas points.
    QRectF m_boundsBeforeEditing;
    QMetaObject::Connection m_textChanges;
};
