#pragma once

#include "window/pages/VelkNSButton.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

// The cell of one page in the page list: the tile and its labels, stacked. With the product's
// `dragInspector` the tile can be dragged onto another tile to move its page.
class ListingIconView : public QWidget {
    Q_OBJECT

public:
    explicit ListingIconView(VelkNSButton* tile, QWidget* parent = nullptr);

    VelkNSButton* velkButton() const { return m_velkButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Drags the tile's image with the tile's page name; the image slides back when nothing takes it.
    void mouseDragged();

    QPointer<VelkNSButton> m_velkButton;
    QPoint m_pressPosition;
};
