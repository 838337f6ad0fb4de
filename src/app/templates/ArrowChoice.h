#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;

// The arrow keys in a column of buttons of which one is chosen (the chooser's categories, its ready-made
// websites): Up and Down choose the button above or below, as `choose` does, and give it the keyboard; Left
// and Right stay in the column. Tab leaves the column, which the window walks as one stop.
class ArrowChoice : public QObject {
public:
    using Choose = std::function<void(QAbstractButton&)>;

    // Lives as long as the first button of the column.
    static void install(const QList<QAbstractButton*>& column, Choose choose);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ArrowChoice(const QList<QAbstractButton*>& column, Choose choose);

    QList<QPointer<QAbstractButton>> m_column;
    Choose m_choose;
};
