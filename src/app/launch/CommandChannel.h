#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <functional>

class QMessageBox;
class QSocketNotifier;
class SKTAppDelegate;
class SKTWindowController;

// Lets a test drive the running program from outside, as a user would through menus and clicks: with the
// environment variable VELK_TEST_COMMANDS set, commands are read from standard input, one a line, their
// fields separated by tabs, and reports go to standard output, one a line. No option names it and without
// the variable nothing of it runs.
//
//   action NAME               sends the menu action NAME ("saveDocument") as its menu item would
//   click NAME PROPERTY VALUE clicks the button of object name NAME whose PROPERTY is VALUE, the one on
//                             screen where several are, once it is enabled
//   text TEXT                 adds a text box saying TEXT to the page in front
//   key KEYS                  types the keys ("Ctrl+A", "Space") where the keyboard is
//   answer BUTTON             the next alert is answered by the button of that title
//   escape                    the next alert is shown as its box and Escape is pressed on it; a box that
//   stays
//                             up is reported as "stays <message>" and answered as below, by a click
//   box [N]                   the next alert, or the Nth from now, is shown as its box and its default
//                             button clicked once it is up, reported as "answered <message>" as the click
//                             comes
//   choose PATH               the next open or save panel chooses PATH (panels nothing chose cancel)
//   print PATH                the next print panel prints into the PDF file PATH (panels nothing chose
//                             cancel)
//   where                     reports "working <this copy's working folder>"
//   stop POINT [TIMES]        reports "stopped POINT" and stops the program (SIGSTOP) there, for a test to
//                             kill it: a number is the item a long command reaches after making that many,
//                             anything else a step of writing a file (see WriteProgress), reached TIMES times
//                             (once when not given)
//
// Each command is followed by "done <command>" or "error <reason>"; every alert is answered (by its first
// button unless "answer" said otherwise) and reported as "alert <message> <informative text>". "ready"
// comes first, once the launch has finished and its windows are up; the end of the input ends the program.
class CommandChannel : public QObject {
public:
    static bool requested();

    explicit CommandChannel(SKTAppDelegate& delegate, QObject* parent = nullptr);
    ~CommandChannel() override;

private:
    void readInput();
    void runPending();
    SKTWindowController* frontPageWindow() const;
    bool awaitingActivation();
    QString run(const QStringList& command);
    QString addText(const QString& text);
    static QString typeKeys(const QString& keys);
    static QString click(const QStringList& command);
    static void stopAt(const QString& point, int times);
    static void stopHere(const QString& point);
    void pressEscapeOnBox();
    // Once the box is up, acts on it.
    void onceTheBoxIsUp(std::function<void(QMessageBox&)> act);
    void pressEscape(QMessageBox& box);
    static void report(const QString& line);

    SKTAppDelegate& m_delegate;
    QSocketNotifier* m_input;
    QByteArray m_pending;
    QStringList m_answers;
    QStringList m_choices;
    QStringList m_printFiles;
    int m_escapes = 0;
    // The alerts still to come before the one shown as its box; -1 when none is to be.
    int m_alertsBeforeBox = -1;
    QMetaObject::Connection m_activation;
    bool m_running = false;
    int m_textsAdded = 0;
};
