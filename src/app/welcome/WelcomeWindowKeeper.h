#pragma once

#include <QPointer>

#include <functional>

class QWidget;
class SKTAppDelegate;

// The welcome window of the application: set up afresh by the installed maker at each showing and owned until
// the next showing replaces it.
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

private:
    SKTAppDelegate& m_delegate;
    Maker m_maker;
    QPointer<QWidget> m_window;
};
