/*
 * Builds the grid of colour swatches and reports which one was clicked. The constructor fixes the
 * panel's size from the palette's length, then creates the swatches as children in palette order,
 * each carrying its colour string. A click is passed on as colorPicked with the swatch itself, and
 * the panel changes no marks on its own: the receiver calls resetAllColorButtons and marks the new
 * choice.
 */
#include "inspector/color/ColorSwatchPanel.h"

#include "platform/Bundle.h"
#include "profile/services/HexColor.h"
#include "window/pages/VelkNSButton.h"

#include <QPainter>

QImage clearGridImage(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage grid(Bundle::main().pathForResource(QStringLiteral("clearGrid"), QStringLiteral("png")));
    // If the grid picture cannot be loaded, the image stays plain white.
    if (!grid.isNull()) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QBrush(grid));
    }
    return image;
}

int ColorSwatchPanel::rowCount(qsizetype entries)
{
    // Rounds up in integers: 40 entries give 59 / 20 = 2 rows, 41 give 60 / 20 = 3, and none give
    // 0.
    return int((entries + kSwatchesPerRow - 1) / kSwatchesPerRow);
}

ColorSwatchPanel::ColorSwatchPanel(const QStringList& palette, bool disableClear,
                                   const QString& currentColorString, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("colorPanelSelectorView"));
    setFixedSize(kSwatchSide * kSwatchesPerRow, kSwatchSide * rowCount(palette.size()));
    const QSize side(kSwatchSide, kSwatchSide);
    for (qsizetype i = 0; i < palette.size(); ++i) {
        auto* swatch = new VelkNSButton(this);
        swatch->setObjectName(QStringLiteral("colorSwatch%1").arg(i));
        // The remainder is the column and the quotient the row: entry 23 sits at column 3, row 1,
        // that is at (60, 20).
        swatch->setGeometry(QRect(QPoint(int(i % kSwatchesPerRow) * kSwatchSide,
                                         int(i / kSwatchesPerRow) * kSwatchSide),
                                  side));
        swatch->setButtonColorString(palette.at(i));
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setToolTip(palette.at(i));
        if (i == 0) {
            swatch->setImage(clearGridImage(side));
            swatch->setEnabled(!disableClear);
        } else {
            QImage filled(side, QImage::Format_ARGB32_Premultiplied);
            filled.fill(DataCentre::colorWithHexString(palette.at(i)));
            swatch->setImage(filled);
            // An exact string comparison, so a differently written form of the same colour is not
            // marked.
            swatch->setBorderFlag(palette.at(i) == currentColorString);
        }
        connect(swatch, &QAbstractButton::clicked, this, [this, swatch] { Q_EMIT colorPicked(swatch); });
        m_swatches.append(swatch);
    }
}

void ColorSwatchPanel::resetAllColorButtons()
{
    for (VelkNSButton* swatch : std::as_const(m_swatches))
        swatch->setBorderFlag(false);
}
