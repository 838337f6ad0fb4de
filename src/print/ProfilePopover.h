#pragma once

#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QRect>

class QAction;
class ProfileViewController;
class SKTWindowController;

// The summary popover of a profile product's document window: a small see-through panel at the right edge
// of the canvas that names the person or animal of the page shown. It is a child of the canvas scroll area,
// not a window of its own, so it stays while the user works on the canvas. The window library cannot see this
// one: the application attaches it to each document window and puts it into the window's responder chain.
class ProfilePopover : public QObject {
    Q_OBJECT

public:
    // The window's popover, made on first use and owned by the window.
    static ProfilePopover& of(SKTWindowController& window);

    ProfileViewController* profileViewController() const { return m_profileViewController; }
    // The popover shown last; null once it is closed.
    QFrame* profilePopover() const { return m_profilePopover; }
    // Where the popover points, in the canvas scroll area's coordinates.
    QRect anchorRect() const;

    void displayProfilePopover();
    void hideProfilePopover();
    void resetProfilePopoverPosition();

public Q_SLOTS:
    // The View menu's profile badge: the popover anew beside the canvas.
    void showProfilePopOver();
    Q_INVOKABLE bool validateMenuItem(QAction* item);

private:
    explicit ProfilePopover(SKTWindowController& window);
    void place();

    SKTWindowController& m_window;
    ProfileViewController* m_profileViewController;
    QPointer<QFrame> m_profilePopover;
};
