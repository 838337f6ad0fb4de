#pragma once

#include <QPointer>

#include <functional>

class QEvent;
class QObject;
class QWidget;
class SKTAppDelegate;

// The welcome window of the application: set up afresh by the installed maker at each showing and owned until
// the next showing replaces it. It also sees to it that the application never runs on with no window on
// screen, which here no dock would bring back and the user could neither see nor quit.
class WelcomeWindowKeeper {
public:
    using Maker = std::function<QWidget*(SKTAppDelegate&)>;
    // The maker is handed the delegate the window belongs to.
    explicit WelcomeWindowKeeper(SKTAppDelegate& delegate);
    ~WelcomeWindowKeeper();

    void setMaker(Maker maker) { m_maker = std::move(maker); }
    QWidget* window() const;
    void show();
    void hide();

    // The windows the user sees as windows: open menus and tool tips do not count.
    static int visibleWindowCount();
    // Shows the welcome window when no window is on screen.
    void showWhenNoWindowIsVisible();
    // A window that goes off screen brings the welcome window back once the events in hand are through (a
    // window that replaces another shows among them), if no other window is left by then.
    void noticeEvent(const QObject& watched, const QEvent& event);
    // While the application quits, the windows it closes bring nothing back; a window that refuses to close
    // keeps it running, and the keeper watching again.
    void setComesBack(bool comesBack) { m_comesBack = comesBack; }

private:
    SKTAppDelegate& m_delegate;
    Maker m_maker;
    QPointer<QWidget> m_window;
    bool m_comesBack = true;
};
