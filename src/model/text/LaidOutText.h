#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class QTextDocument;
class ShadowPainter;

// A copy of a text laid out in a container as a text container takes it: lines wrap at its width, and only
// the lines that fit its height whole are placed. The glyphs shaped for breaking the lines are kept for
// drawing them, with the font engines they were shaped with, which belong to the font cache of the thread
// that laid them out and go with that thread: made, drawn and let go on one thread, the GUI thread for what
// the canvas draws. The document given is read on the calling thread and must belong to it.
class LaidOutText {
public:
    LaidOutText(const QTextDocument& text, const QSizeF& container);
    // Lays out a document of its own, which it keeps.
    LaidOutText(std::unique_ptr<QTextDocument> text, const QSizeF& container);
    ~LaidOutText();
    LaidOutText(const LaidOutText&) = delete;
    LaidOutText& operator=(const LaidOutText&) = delete;

    // How many texts the process has laid out so far, a copy made or laid out again in another container
    // each: what a text kept laid out saves its writer and its painter is seen in it.
    static quint64 layoutsMade();

    QSizeF containerSize() const { return m_containerSize; }
    // Lays the copy out again in a container of another size.
    void setContainerSize(const QSizeF& size);

    // Whether any line of the text fits the container.
    bool hasGlyphs() const { return m_placedLines > 0; }
    // Whether the container shows the whole text as it reads: no line is cut off at its bottom, no word
    // runs past the line it stands on, and no line ends inside a word.
    bool holdsWholeText() const;
    // The area the placed lines take, in container coordinates: from the top to the bottom of the last line
    // placed, and as wide as the widest line with the padding on both sides.
    QRectF usedRect() const { return m_usedRect; }
    // The characters of each placed line, in order, with the spaces it ends with.
    QStringList lineTexts() const;
    struct LineRange {
        int start;  // the position of its first character in the text
        int length; // its characters, with the spaces it ends with
    };
    // Where each line of the whole text stands in it, in order, as the container's width breaks it: the
    // lines below its height too, which are laid out with the rest but not placed. A page marks its lines
    // from these, so a text kept laid out is not laid out again to be written.
    const QList<LineRange>& lineRanges() const { return m_lineRanges; }
    // The same lines of a text in a container of the width, laid out as here and let go at once: no glyph
    // is kept for drawing, nor is the text past a height cut off.
    static QList<LineRange> lineRangesOf(std::unique_ptr<QTextDocument> text, double width);
    // The box of each placed line, in order, in container coordinates: as high as the line is placed (its
    // fixed height, or its own) and as wide as its characters, where its alignment puts them.
    QList<QRectF> lineBoxes() const;

    // Draws the placed lines with the container's origin at `origin`, moved onto whole device pixels unless
    // the painter turns: backgrounds of the characters first, then the glyphs, casting the painter's current
    // shadow.
    void draw(ShadowPainter& painter, const QPointF& origin) const;

private:
    void placeLines();
    // Lays the text out, if it is not yet, and notes where each of its lines stands in it.
    static QList<LineRange> linesOf(QTextDocument& text);

    QSizeF m_containerSize;
    std::unique_ptr<QTextDocument> m_document;
    int m_placedLines = 0;
    bool m_cutOff = false;
    QRectF m_usedRect;
    QList<LineRange> m_lineRanges;
};
