#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

enum class Question;
class QWidget;

// A modal alert: message, informative text and up to three buttons, the first being the default.
// runModal() answers the index of the button chosen. An alert of more than one answer is one of the
// program's questions (Questions.h), which names the answer Escape and the close box give, if any; an alert
// of one answer gives that one. Tests install a responder that answers instead of a dialog, so alerts are
// scripted and their texts can be asserted.
class Alert {
public:
    enum Style { Warning, Informational, Critical };
    enum Answer { FirstButton = 0, SecondButton = 1, ThirdButton = 2 };
    // A responder's answer that leaves the alert to the user: the box is shown as without a responder.
    static constexpr int kShowTheBox = std::numeric_limits<int>::min();

    // An alert of one answer, the button named ("OK" when none is).
    Alert(QString message, QString informative = {}, QString button = {});
    // The question asked, its message naming what the names given stand for ("%1" in the table's message).
    explicit Alert(Question question, QString informative = {}, const QStringList& names = {});

    QString messageText;
    QString informativeText;
    Style style = Warning;
    QImage icon; // shown in place of the style's icon when set

    QStringList effectiveButtons() const { return m_buttons; }
    // The index of the answer Escape and the close box give; -1 where they give none and the box stays.
    int keepingButton() const { return m_keeping; }
    // Shows the alert over the parent's window, taking only the keys typed once it is up. An alert over a
    // window the user has left for another document's window or another program waits, the window asking for
    // attention, until the user is back at it: it comes up in front of the window it is about, never over the
    // one the user moved to. Closing that window or a main window, or quitting, meanwhile brings it up at once,
    // and the close is asked again once it has been answered. An alert over a window that goes meanwhile
    // answers as Escape would, or as the default.
    int runModal(QWidget* parent = nullptr) const;
    // The alert of work that ends on its own, over the window the work was for: it waits also while the user
    // is in another window of the program that is not over that one.
    int runModalWhenBack(QWidget& window) const;

    // Shows a one-button alert and waits for it.
    static void show(const QString& message, const QString& informative = {}, QWidget* parent = nullptr);

    using Responder = std::function<int(const Alert&)>;
    // Replaces the dialog by the responder; an empty responder restores the dialog.
    static void setResponder(Responder responder);

private:
    int answeredByNoButton() const;

    QStringList m_buttons;
    int m_keeping = 0;
};
