/*
 * Puts a proxy over the application's style that answers requests for the two tool bar extension
 * icons itself and passes other icons on to the style beneath. Each answer is a QIcon around an
 * engine that holds only the bar's orientation and paints two chevrons from a path. Painting into
 * a pixmap goes through the same paint(), so both ways give the same arrows.
 */
#include "platform/ApplicationStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>

#include <algorithm>

namespace {

// Two chevrons pointing right (a horizontal bar's overflow) or down (a vertical one's), drawn at any size.
class OverflowArrows : public QIconEngine {
public:
    explicit OverflowArrows(Qt::Orientation bar)
        : m_bar(bar)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QApplication::palette();
        const QColor colour = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                            QPalette::ButtonText);
        const qreal side = std::min(rect.width(), rect.height());
        const QRectF square(rect.center().x() - side / 2 + 0.5, rect.center().y() - side / 2 + 0.5, side, side);
        QPainterPath chevrons;
        // The chevrons lie in a unit square: at side 20 the first runs from x 5 to its tip at 9,
        // the second from 10 to 14.
        for (const qreal start : {0.25, 0.5}) {
            chevrons.moveTo(start, 0.25);
            chevrons.lineTo(start + 0.2, 0.5);
            chevrons.lineTo(start, 0.75);
        }
        QTransform place = QTransform::fromTranslate(square.left(), square.top()).scale(side, side);
        // Swaps x and y, turning right into down. Qt applies the left factor first, so the swap
        // happens in the unit square, before scaling and moving.
        if (m_bar == Qt::Vertical)
            place = QTransform(0, 1, 1, 0, 0, 0) * place;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The path is mapped rather than the painter scaled, so the pen's width stays in the
        // painter's own units: 2 at side 20, and never under 1.
        painter->setPen(QPen(colour, std::max(1.0, side / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(place.map(chevrons));
        painter->restore();
    }

    // The base engine leaves the pixmap's pixels as they come.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, drawn.rect(), mode, state);
        return drawn;
    }

    QIconEngine* clone() const override { return new OverflowArrows(m_bar); }

private:
    Qt::Orientation m_bar;
};

class Style : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return QIcon(new OverflowArrows(Qt::Horizontal));
        if (icon == SP_ToolBarVerticalExtensionButton)
            return QIcon(new OverflowArrows(Qt::Vertical));
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

namespace ApplicationStyle {

void install()
{
    // A second call finds the style in place and changes nothing. The application takes ownership
    // of the new style.
    if (!dynamic_cast<Style*>(QApplication::style()))
        QApplication::setStyle(new Style);
}

} // namespace ApplicationStyle
