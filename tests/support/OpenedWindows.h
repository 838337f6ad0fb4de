#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QWidget>

// Closes the windows, dialogs and popups opened since `before` was taken, as their Cancel or close box would:
// a dialog is rejected, any other window closed. A few rounds, for a window that opens another as it closes.
inline void closeWindowsSince(const QList<QWidget*>& before)
{
    for (int round = 0; round < 3; ++round) {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (!shown->isVisible() || before.contains(shown) || shown->windowType() == Qt::Popup)
                continue;
            if (auto* dialog = qobject_cast<QDialog*>(shown))
                dialog->reject();
            else
                shown->close();
        }
        QCoreApplication::processEvents();
    }
}
