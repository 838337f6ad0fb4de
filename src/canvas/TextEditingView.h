#pragma once

#include "model/text/TextEditorFactory.h"

#include <QTextEdit>
#include <QTimer>

// The in-place editor of a text on the canvas: it edits the text's own document as plain text (typed and
// pasted text take the text's style, and the paragraphs they replace keep theirs; only an alignment that
// pasted rich text sets for itself comes with it), with undo back to the text as the editing found it, over a
// transparent background. Its width stays; its height follows the text between the geometry's limits. It
// shows the text at the canvas's zoom: its frame is the geometry's at that scale, and it draws and takes the
// mouse at that scale, while the text's layout stays in canvas points.
class TextEditingView : public QTextEdit {
    Q_OBJECT

public:
    TextEditingView(QTextDocument& document, const TextEditorGeometry& geometry, QWidget* parent = nullptr);

    const TextEditorGeometry& editorGeometry() const { return m_geometry; }
    // Lets go of the text's document; the view then edits nothing.
    void detachDocument();

    // The zoom of the canvas the editor stands on, 1 for 100 %.
    double canvasScale() const { return m_scale; }
    void setCanvasScale(double scale);

    // The insertion point's rectangle at the zoom, for input methods.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    using QTextEdit::inputMethodQuery;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool isZoomed() const { return m_scale != 1.0; }
    void placeAtScale();
    void fitHeightToText();
    // The scroll ranges in text points: the text scrolls only when it is larger than what the editor shows.
    void keepScrollRangesInTextPoints();
    void paintZoomed(QPaintEvent* event);
    void restartCursorBlink();

    TextEditorGeometry m_geometry;
    double m_scale = 1.0;
    // The zoomed editor draws its own insertion point, blinking on this timer.
    QTimer m_cursorBlink;
    bool m_cursorShown = true;
};

// The canvas's maker of in-place editors; install() makes it the one the text graphics use.
class TextEditingViewFactory : public TextEditorFactory {
public:
    QWidget* newEditor(QTextDocument& document, const TextEditorGeometry& geometry) override;
    void finalizeEditor(QWidget* editor) override;

    static void install();
};
