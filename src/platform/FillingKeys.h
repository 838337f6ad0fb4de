#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QKeyEvent;
class QWidget;

// Keys typed while a list or sheet fills wait for it. From the start of the filling, the keys typed at the
// view's window, or at the windows in front until it shows (the one the user asked for the view from, a
// progress window), are held; once the view is filled they reach the control that has its window's keyboard,
// in the order typed. None acts on a half-filled view or on the window behind it, and none is dropped.
// The ways out are never held: Escape leaves the view at once, Ctrl+Q the program. A view closed before it is
// filled takes the keys held for it along, and holds no more.
class FillingKeys : public QObject {
public:
    // `before`: the windows in front until the view shows, which the user may be typing at meanwhile. Each is
    // watched: one that goes meanwhile, or had gone already, is passed over.
    explicit FillingKeys(QWidget& view, const QList<QPointer<QWidget>>& before = {});
    ~FillingKeys() override;
    FillingKeys(const FillingKeys&) = delete;
    FillingKeys& operator=(const FillingKeys&) = delete;

    // A step of the filling: a file, a page read.
    void stepped();
    // The view is filled and shown: it takes the keys held for it, and those typed from now on.
    void filled();

    // Tests: called at the start of every filling (step 0) and at each of its steps, on the GUI thread, so
    // that a test types at a point of the filling it chooses.
    using Observer = std::function<void(QWidget& view, int step)>;
    static void setObserver(Observer observer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool aimsAtView(QObject* receiver) const;

    QPointer<QWidget> m_view;
    QList<QPointer<QWidget>> m_before;
    QList<std::shared_ptr<QKeyEvent>> m_held;
    int m_step = 0;
    bool m_holding = true;
};
