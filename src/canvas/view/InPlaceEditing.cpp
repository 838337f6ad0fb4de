#include "canvas/view/InPlaceEditing.h"

#include "canvas/InternalInconsistencyError.h"
#include "canvas/TextEditingView.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/GroupBackdrops.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTGraphic.h"
#include "model/text/SharedTextLayout.h"

#include <QEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <utility>

InPlaceEditing::InPlaceEditing(CanvasContext& canvas)
    : m_canvas(canvas)
{}

void InPlaceEditing::startEditingGraphic(const std::shared_ptr<SKTGraphic>& graphic)
{
    if (m_editingGraphic || m_editingView)
        throw InternalInconsistencyError("-[SKTGraphicView startEditingGraphic:] is being mis-invoked.");
    // The canvas grows below the page to hold what runs past it (a text longer than the page is high): the
    // editor has no bottom to stop at, so no line of what it holds scrolls out of sight.
    const QRectF superview(0, 0, m_canvas.canvasSize().width(), SharedTextLayout::kUnlimitedExtent);
    QWidget* view = graphic->newEditingViewWithSuperviewBounds(superview);
    if (!view)
        return;
    m_editingView = view;
    m_editingGraphic = graphic;
    m_boundsBeforeEditing = graphic->bounds();
    view->setParent(&m_canvas.canvasWidget());
    followCanvasScale();
    view->show();
    view->setFocus();
    view->installEventFilter(this);
    m_editingViewFrame = view->geometry();
    // Whatever the editor changes in the text (typing, pasting, its own undo) is an edit of the page, which
    // quitting, closing and saving then know of.
    if (auto* textEdit = qobject_cast<QTextEdit*>(view); textEdit && textEdit->document())
        m_textChanges = connect(textEdit->document(), &QTextDocument::contentsChanged, this, [this] {
            if (m_canvas.boundDocument())
                m_canvas.noteInPlaceChange();
        });
    // The graphic is drawn as being edited from now on, without handles.
    m_canvas.setNeedsDisplayInRect(graphic->drawingBounds());
}

void InPlaceEditing::stopEditing()
{
    disconnect(m_textChanges);
    if (!m_editingView) {
        // An editor destroyed from elsewhere leaves only the graphic's side of the editing to end.
        if (const std::shared_ptr<SKTGraphic> graphic = std::exchange(m_editingGraphic, nullptr))
            graphic->finalizeEditingView(nullptr);
        return;
    }
    QWidget* view = m_editingView;
    const std::shared_ptr<SKTGraphic> graphic = std::exchange(m_editingGraphic, nullptr);
    m_editingView = nullptr;
    view->removeEventFilter(this);
    const QWidget* focus = m_canvas.canvasWidget().window()->focusWidget();
    const bool hadFocus = focus && (focus == view || view->isAncestorOf(focus));
    view->hide();
    if (hadFocus)
        m_canvas.canvasWidget().setFocus();
    graphic->finalizeEditingView(view);
    if (SKTDocument* document = m_canvas.boundDocument()) {
        // The card the text lies on grows with it, in the same undo step.
        GroupBackdrops::followGrownText(document->graphics(), *graphic, m_boundsBeforeEditing);
        // What the editing changed is one undo step of its own, apart from what the event that ended it
        // goes on to do.
        document->undoManager().checkpoint();
        // An option's label was retitled: the option the page posts takes the label's words.
        document->updateFormOption(*graphic);
    }
    // The editor may be in the middle of handling the event that ended the editing.
    view->deleteLater();
    m_canvas.setNeedsDisplayInRect(graphic->drawingBounds());
}

void InPlaceEditing::followCanvasScale()
{
    if (auto* view = qobject_cast<TextEditingView*>(m_editingView.data()))
        view->setCanvasScale(m_canvas.canvasScale());
}

bool InPlaceEditing::eventFilter(QObject* watched, QEvent* event)
{
    const bool frameChanged = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == m_editingView && frameChanged) {
        const QRect frame = m_editingView->geometry();
        m_canvas.canvasWidget().update(m_editingViewFrame.united(frame));
        m_editingViewFrame = frame;
    }
    return QObject::eventFilter(watched, event);
}
