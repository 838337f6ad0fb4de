#include "canvas/TextEditingView.h"

#include "model/text/TextStorage.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <optional>

TextEditingView::TextEditingView(QTextDocument& document, const TextEditorGeometry& geometry, QWidget* parent)
    : QTextEdit(parent)
    , m_geometry(geometry)
{
    // The editor lays out the text's own document, by the rules of every layout of a text, so that its lines
    // are the lines the text is measured and drawn in.
    TextStorage::applyLayoutRules(document);
    setDocument(&document);
    // A text edit gives its document its own wrapping: the same breaks between words only.
    setWordWrapMode(QTextOption::WordWrap);
    // The editor's Undo goes back to the text as the editing found it, with all its formats, and no
    // further: how the text came to be so (its style given, earlier editing) is no typing of this editor's.
    document.clearUndoRedoStacks();
    setAcceptRichText(false);
    setUndoRedoEnabled(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text graphic paints the background itself.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(int(geometry.containerWidth));
    selectAll();
    connect(document.documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &TextEditingView::fitHeightToText);
    // What the text edit repaints after a change is measured in text points: the zoomed editor repaints
    // itself whole (it is one text box), and shows the insertion point again at once.
    const auto changed = [this] {
        if (!isZoomed())
            return;
        restartCursorBlink();
        viewport()->update();
    };
    connect(this, &QTextEdit::textChanged, this, changed);
    connect(this, &QTextEdit::cursorPositionChanged, this, changed);
    connect(this, &QTextEdit::selectionChanged, this, changed);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &TextEditingView::keepScrollRangesInTextPoints);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &TextEditingView::keepScrollRangesInTextPoints);
    connect(&m_cursorBlink, &QTimer::timeout, this, [this] {
        m_cursorShown = !m_cursorShown;
        viewport()->update();
    });
    placeAtScale();
}

void TextEditingView::setCanvasScale(double scale)
{
    if (scale <= 0 || scale == m_scale)
        return;
    m_scale = scale;
    placeAtScale();
    keepScrollRangesInTextPoints();
    restartCursorBlink();
    viewport()->update();
}

void TextEditingView::placeAtScale()
{
    setGeometry(QTransform::fromScale(m_scale, m_scale).mapRect(m_geometry.frame).toAlignedRect());
    fitHeightToText();
}

void TextEditingView::fitHeightToText()
{
    if (!document() || !document()->documentLayout())
        return;
    const double textHeight = std::ceil(document()->documentLayout()->documentSize().height());
    const double height = std::clamp(textHeight, m_geometry.minSize.height(),
                                     std::max(m_geometry.minSize.height(), m_geometry.maxSize.height()));
    resize(width(), int(std::ceil(height * m_scale)));
}

void TextEditingView::keepScrollRangesInTextPoints()
{
    if (!isZoomed() || !document() || !document()->documentLayout())
        return;
    // The text edit measures what it shows in the editor's pixels; at the zoom those are not text points.
    const QSizeF shown = QSizeF(viewport()->size()) / m_scale;
    const QSizeF text = document()->documentLayout()->documentSize();
    const auto range = [](double text, double shown) { return std::max(0, int(std::ceil(text - shown))); };
    const int horizontal = range(text.width(), shown.width());
    const int vertical = range(text.height(), shown.height());
    if (horizontalScrollBar()->maximum() != horizontal || horizontalScrollBar()->minimum() != 0)
        horizontalScrollBar()->setRange(0, horizontal);
    if (verticalScrollBar()->maximum() != vertical || verticalScrollBar()->minimum() != 0)
        verticalScrollBar()->setRange(0, vertical);
}

void TextEditingView::detachDocument()
{
    if (QTextDocument* edited = document(); edited && edited->documentLayout())
        disconnect(edited->documentLayout(), nullptr, this, nullptr);
    // An empty document of the view's own takes the text's place.
    setDocument(nullptr);
}

// ---- The text at the canvas's zoom

void TextEditingView::paintEvent(QPaintEvent* event)
{
    if (isZoomed())
        paintZoomed(event);
    else
        QTextEdit::paintEvent(event);
}

void TextEditingView::paintZoomed(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.scale(m_scale, m_scale);
    painter.translate(-scrolled);

    // As the text edit paints itself, in text points.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    const QRectF dirty = event->rect();
    context.clip =
        QRectF(dirty.topLeft() / m_scale + scrolled, dirty.size() / m_scale).adjusted(-1, -1, 1, 1);
    const QTextCursor cursor = textCursor();
    if (hasFocus() && m_cursorShown && isEnabled() && !isReadOnly())
        context.cursorPosition = cursor.position();
    for (const ExtraSelection& extra : extraSelections())
        context.selections.append({extra.cursor, extra.format});
    if (cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = cursor;
        const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
        selection.format.setBackground(context.palette.brush(group, QPalette::Highlight));
        selection.format.setForeground(context.palette.brush(group, QPalette::HighlightedText));
        QStyleOption option;
        option.initFrom(this);
        if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, this))
            selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        context.selections.append(selection);
    }
    document()->documentLayout()->draw(&painter, context);
}

void TextEditingView::restartCursorBlink()
{
    m_cursorShown = true;
    const int flash = QApplication::cursorFlashTime();
    if (isZoomed() && hasFocus() && flash > 0)
        m_cursorBlink.start(flash / 2);
    else
        m_cursorBlink.stop();
}

namespace {

// Hands a mouse event of the zoomed editor to the text edit at its position in text points.
template <typename Handler> void inTextPoints(QMouseEvent* event, double scale, Handler handle)
{
    QMouseEvent mapped(event->type(), event->position() / scale, event->scenePosition(),
                       event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                       event->pointingDevice());
    mapped.setTimestamp(event->timestamp());
    handle(&mapped);
    event->setAccepted(mapped.isAccepted());
}

} // namespace

void TextEditingView::mousePressEvent(QMouseEvent* event)
{
    if (!isZoomed())
        return QTextEdit::mousePressEvent(event);
    inTextPoints(event, m_scale, [this](QMouseEvent* mapped) { QTextEdit::mousePressEvent(mapped); });
}

void TextEditingView::mouseMoveEvent(QMouseEvent* event)
{
    if (!isZoomed())
        return QTextEdit::mouseMoveEvent(event);
    inTextPoints(event, m_scale, [this](QMouseEvent* mapped) { QTextEdit::mouseMoveEvent(mapped); });
}

void TextEditingView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isZoomed())
        return QTextEdit::mouseReleaseEvent(event);
    inTextPoints(event, m_scale, [this](QMouseEvent* mapped) { QTextEdit::mouseReleaseEvent(mapped); });
}

void TextEditingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!isZoomed())
        return QTextEdit::mouseDoubleClickEvent(event);
    inTextPoints(event, m_scale, [this](QMouseEvent* mapped) { QTextEdit::mouseDoubleClickEvent(mapped); });
}

void TextEditingView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!isZoomed())
        return QTextEdit::contextMenuEvent(event);
    QContextMenuEvent mapped(event->reason(), (QPointF(event->pos()) / m_scale).toPoint(), event->globalPos(),
                             event->modifiers());
    QTextEdit::contextMenuEvent(&mapped);
    event->setAccepted(mapped.isAccepted());
}

void TextEditingView::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    restartCursorBlink();
    if (isZoomed())
        viewport()->update();
}

void TextEditingView::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    restartCursorBlink();
    if (isZoomed())
        viewport()->update();
}

QVariant TextEditingView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    QVariant value = QTextEdit::inputMethodQuery(query);
    if (!isZoomed() || (query != Qt::ImCursorRectangle && query != Qt::ImAnchorRectangle))
        return value;
    // The rectangle in the editor's pixels: about the viewport's corner, at the zoom.
    const QPointF corner = viewport()->pos();
    const QRectF inText = value.toRectF().translated(-corner);
    return QRectF(inText.topLeft() * m_scale + corner, inText.size() * m_scale).toAlignedRect();
}

// ---- Pasting and dropping text

namespace {

// The alignment the first paragraph of pasted rich text sets for itself, if it sets one.
std::optional<Qt::Alignment> ownAlignmentOf(const QMimeData& source)
{
    if (!source.hasHtml())
        return std::nullopt;
    QTextDocument pasted;
    pasted.setHtml(source.html());
    const QTextBlockFormat paragraph = pasted.begin().blockFormat();
    if (!paragraph.hasProperty(QTextFormat::BlockAlignment))
        return std::nullopt;
    return paragraph.alignment() & Qt::AlignHorizontal_Mask;
}

} // namespace

// The text arrives as if typed: the text edit's own insertion of a plain fragment gives the paragraph it
// replaces whole the fragment's plain paragraph format, which loses the text's alignment and spacing.
void TextEditingView::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    const int start = cursor.selectionStart();
    cursor.insertText(source->text());
    if (const std::optional<Qt::Alignment> alignment = ownAlignmentOf(*source)) {
        QTextCursor pasted(document());
        pasted.setPosition(start);
        pasted.setPosition(cursor.position(), QTextCursor::KeepAnchor);
        QTextBlockFormat paragraph;
        paragraph.setAlignment(*alignment);
        pasted.mergeBlockFormat(paragraph);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

// ---- Maker

QWidget* TextEditingViewFactory::newEditor(QTextDocument& document, const TextEditorGeometry& geometry)
{
    return new TextEditingView(document, geometry);
}

void TextEditingViewFactory::finalizeEditor(QWidget* editor)
{
    if (auto* view = qobject_cast<TextEditingView*>(editor))
        view->detachDocument();
}

void TextEditingViewFactory::install()
{
    static TextEditingViewFactory factory;
    TextEditorFactory::setCurrent(&factory);
}
