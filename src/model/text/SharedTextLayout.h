#pragma once

#include "model/text/LaidOutText.h"

#include <memory>

// The one layout that measures and draws every text graphic, one text at a time: set the container size,
// attach a text, read its used rectangle or draw it, detach. It lays out a copy of the text, so a document
// that an editor shows keeps its own layout. Main thread only.
class SharedTextLayout {
public:
    // The container of a text laid out without a height limit, and its starting size.
    static constexpr double kUnlimitedExtent = 10000000.0;

    SharedTextLayout();
    ~SharedTextLayout();

    QSizeF containerSize() const { return m_containerSize; }
    void setContainerSize(const QSizeF& size);

    // Lays the text out in the container (see LaidOutText).
    void attach(const QTextDocument& text);
    void detach();
    bool isAttached() const { return bool(m_text); }

    // Whether any line of the attached text fits the container.
    bool hasGlyphs() const { return m_text && m_text->hasGlyphs(); }
    // The area the placed lines take, in container coordinates.
    QRectF usedRect() const { return m_text ? m_text->usedRect() : QRectF(); }
    // Draws the placed lines with the container's origin at `origin`.
    void draw(ShadowPainter& painter, const QPointF& origin) const;

private:
    QSizeF m_containerSize{kUnlimitedExtent, kUnlimitedExtent};
    std::unique_ptr<LaidOutText> m_text;
};
