#pragma once

#include <QColor>
#include <QHash>
#include <QString>

class QBrush;
class SKTGraphicView;

// The page's colour as the window's canvas shows it, its clear background, and the colours the selection
// last pushed for each colour target.
class CanvasColours {
public:
    explicit CanvasColours(SKTGraphicView& canvas);

    void updateDocumentColor(const QBrush& color, const QString& hexString);
    QString getDocumentColorHexString() const { return m_pageColorHexString; }
    QBrush getDocumentColor() const;
    void setClearFlag(bool flag);
    bool clearFlag() const;
    // The colour of the selection under a colour target (ColorTarget), as the graphic last clicked or
    // recoloured pushed it; the canvas target's colour follows the page colour string instead.
    QColor selectedColor(int target) const;
    void setSelectedColor(int target, const QColor& color);

private:
    SKTGraphicView& m_graphicView;
    QString m_pageColorHexString;
    QHash<int, QColor> m_selectedColors;
};
