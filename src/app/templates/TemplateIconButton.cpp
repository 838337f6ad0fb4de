#include "app/templates/TemplateIconButton.h"

#include "profile/services/HexColor.h"

#include <QPainter>

namespace {
const QString kSelectionColor = QStringLiteral("33A1C9");
constexpr int kSelectionLineWidth = 10;
// Half the selection's frame lies inside the button; the focus frame goes just inside that.
constexpr int kFocusInset = kSelectionLineWidth / 2 + 2;
constexpr int kFocusLineWidth = 2;
} // namespace

TemplateIconButton::TemplateIconButton(QWidget* parent)
    : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { background-color: white; border: none; padding: 0; }"));
}

void TemplateIconButton::setBorderFlag(bool flag)
{
    if (m_borderFlag == flag)
        return;
    m_borderFlag = flag;
    update();
}

QColor TemplateIconButton::colorWithHexString(const QString& text)
{
    return DataCentre::colorWithHexString(text);
}

void TemplateIconButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    if (m_borderFlag) {
        painter.setPen(QPen(colorWithHexString(kSelectionColor), kSelectionLineWidth));
        painter.drawRect(rect());
    }
    // The picture covers the button: the thumbnail with the keyboard is framed inside the selection's
    // frame, light on dark, so it shows on any picture.
    if (hasFocus()) {
        const QRect inside = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1);
        painter.setPen(QPen(Qt::black, kFocusLineWidth));
        painter.drawRect(inside);
        painter.setPen(QPen(Qt::white, kFocusLineWidth, Qt::DashLine));
        painter.drawRect(inside);
    }
}

void TemplateIconButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPushButton::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}
