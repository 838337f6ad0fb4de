#include "model/text/LaidOutText.h"

#include "model/drawing/ShadowPainter.h"
#include "model/text/TextStorage.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

std::atomic<quint64> g_layoutsMade{0};

} // namespace

quint64 LaidOutText::layoutsMade()
{
    return g_layoutsMade.load(std::memory_order_relaxed);
}

LaidOutText::LaidOutText(const QTextDocument& text, const QSizeF& container)
    : LaidOutText(std::unique_ptr<QTextDocument>(text.clone()), container)
{}

LaidOutText::LaidOutText(std::unique_ptr<QTextDocument> text, const QSizeF& container)
    : m_containerSize(container)
    , m_document(std::move(text))
{
    TextStorage::applyLayoutRules(*m_document);
    // The glyphs shaped to break the lines are kept for drawing them, which would shape them again.
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    m_document->setTextWidth(container.width());
    placeLines();
}

QList<LaidOutText::LineRange> LaidOutText::lineRangesOf(std::unique_ptr<QTextDocument> text, double width)
{
    g_layoutsMade.fetch_add(1, std::memory_order_relaxed);
    TextStorage::applyLayoutRules(*text);
    text->setTextWidth(width);
    return linesOf(*text);
}

QList<LaidOutText::LineRange> LaidOutText::linesOf(QTextDocument& text)
{
    QList<LineRange> lines;
    if (text.isEmpty())
        return lines;
    text.documentLayout(); // lays the text out
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.append({block.position() + line.textStart(), line.textLength()});
        }
    }
    return lines;
}

LaidOutText::~LaidOutText() = default;

void LaidOutText::setContainerSize(const QSizeF& size)
{
    m_containerSize = size;
    m_document->setTextWidth(size.width());
    placeLines();
}

void LaidOutText::placeLines()
{
    g_layoutsMade.fetch_add(1, std::memory_order_relaxed);
    m_placedLines = 0;
    m_cutOff = false;
    m_usedRect = QRectF();
    // The whole text is laid out at the container's width whatever its height: its lines are noted before
    // those that do not fit leave the copy.
    m_lineRanges = linesOf(*m_document);
    if (m_document->isEmpty())
        return;
    double widest = 0;
    double bottom = 0;
    // Where the text that does not fit begins; -1 when all of it fits.
    int overflow = -1;
    for (QTextBlock block = m_document->begin(); block.isValid() && overflow < 0; block = block.next()) {
        const QTextLayout* lines = block.layout();
        const QTextBlockFormat format = block.blockFormat();
        const bool fixedHeight = format.lineHeightType() == QTextBlockFormat::FixedHeight;
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double lineBottom = lines->position().y() + (fixedHeight ? (i + 1) * format.lineHeight()
                                                                           : line.y() + line.height());
            // A line that does not fit whole ends the text in this container.
            if (lineBottom > m_containerSize.height()) {
                overflow = block.position() + line.textStart();
                break;
            }
            bottom = lineBottom;
            widest = std::max(widest, line.naturalTextWidth());
            ++m_placedLines;
        }
    }
    m_cutOff = overflow >= 0;
    if (m_placedLines == 0)
        return;
    const double width = widest + 2 * TextStorage::kLineFragmentPadding;
    m_usedRect = QRectF(0, 0, std::min(width, m_containerSize.width()), bottom);
    // Only the placed lines are drawn: the rest leaves the copy, which changes none of the lines before it.
    if (overflow > 0) {
        QTextCursor rest(m_document.get());
        rest.setPosition(overflow);
        rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        rest.removeSelectedText();
    }
}

bool LaidOutText::holdsWholeText() const
{
    if (m_cutOff)
        return false;
    const double lineWidth = m_containerSize.width() - 2 * TextStorage::kLineFragmentPadding;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        // A word wider than the line runs past it.
        for (int i = 0; i < lines->lineCount(); ++i) {
            if (lines->lineAt(i).naturalTextWidth() > lineWidth)
                return false;
        }
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, block.text());
        // A block's last line ends with its text.
        for (int i = 0; i + 1 < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            breaks.setPosition(line.textStart() + line.textLength());
            if (!breaks.isAtBoundary())
                return false;
        }
    }
    return true;
}

QStringList LaidOutText::lineTexts() const
{
    QStringList lines;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

QList<QRectF> LaidOutText::lineBoxes() const
{
    QList<QRectF> boxes;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QTextBlockFormat format = block.blockFormat();
        const bool fixedHeight = format.lineHeightType() == QTextBlockFormat::FixedHeight;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = fixedHeight ? i * format.lineHeight() : line.y();
            const double height = fixedHeight ? format.lineHeight() : line.height();
            boxes << QRectF(line.naturalTextRect().x(), top, line.naturalTextWidth(), height)
                         .translated(layout->position());
        }
    }
    return boxes;
}

namespace {

// The origin moved onto whole device pixels where the painter neither turns nor shears: the glyphs are
// rasterised and cached per fraction of a pixel they start at, so texts placed at any fraction would each
// rasterise their own copies of every glyph. Half a pixel at most is not seen.
QPointF onWholePixels(const QPainter& painter, const QPointF& origin)
{
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale)
        return origin;
    const QPointF device = toDevice.map(origin);
    return toDevice.inverted().map(QPointF(std::round(device.x()), std::round(device.y())));
}

} // namespace

void LaidOutText::draw(ShadowPainter& painter, const QPointF& origin) const
{
    if (!hasGlyphs())
        return;
    // Glyphs may reach past the lines they stand on, by less than a line; nothing is clipped, as only the
    // placed lines are left.
    const QRectF lines = QRectF(QPointF(), m_document->documentLayout()->documentSize()).united(m_usedRect);
    const double reach = lines.height() / m_placedLines;
    painter.draw(lines.translated(origin).adjusted(-reach, -reach, reach, reach), [&](QPainter& p) {
        p.save();
        p.translate(onWholePixels(p, origin));
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        m_document->documentLayout()->draw(&p, context);
        p.restore();
    });
}
