#include "app/launch/CommandChannel.h"

#include "app/documents/DocumentController.h"
#include "app/launch/SKTAppDelegate.h"
#include "document/facade/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/FilePanel.h"
#include "platform/WriteProgress.h"
#include "print/PrintPanel.h"
#include "profile/DataCentre.h"
#include "profile/services/JobProgress.h"
#include "window/SKTWindowController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
const char* const kVariable = "VELK_TEST_COMMANDS";
constexpr int kLongestWaitForButtonMs = 120000;
constexpr int kButtonLookMs = 50;
} // namespace

bool CommandChannel::requested()
{
    return qEnvironmentVariableIsSet(kVariable);
}

CommandChannel::CommandChannel(SKTAppDelegate& delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_input(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(m_input, &QSocketNotifier::activated, this, [this] { readInput(); });
    Alert::setResponder([this](const Alert& alert) {
        report(QStringLiteral("alert\t%1\t%2").arg(alert.messageText, alert.informativeText));
        if (m_escapes > 0) {
            --m_escapes;
            pressEscapeOnBox();
            return Alert::kShowTheBox;
        }
        if (m_alertsBeforeBox > 0) {
            --m_alertsBeforeBox;
        } else if (m_alertsBeforeBox == 0) {
            m_alertsBeforeBox = -1;
            onceTheBoxIsUp([](QMessageBox& box) {
                report(QStringLiteral("answered\t") + box.text());
                QAbstractButton* chosen = box.defaultButton();
                (chosen ? chosen : box.buttons().value(0))->click();
            });
            return Alert::kShowTheBox;
        }
        const int chosen =
            m_answers.isEmpty() ? -1 : int(alert.effectiveButtons().indexOf(m_answers.takeFirst()));
        return std::max(chosen, int(Alert::FirstButton));
    });
    FilePanel::setResponder([this](const FilePanelRequest&) {
        return m_choices.isEmpty() ? QStringList() : QStringList{m_choices.takeFirst()};
    });
    PrintPanel::setResponder([this](QPrinter& printer) {
        if (m_printFiles.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_printFiles.takeFirst());
        return true;
    });
    // Behind the events that show and activate the windows the launch opened.
    QTimer::singleShot(0, this, [] { report(QStringLiteral("ready")); });
}

CommandChannel::~CommandChannel()
{
    Alert::setResponder({});
    FilePanel::setResponder({});
    PrintPanel::setResponder({});
}

void CommandChannel::readInput()
{
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
        m_input->setEnabled(false);
        QApplication::quit();
        return;
    }
    m_pending.append(buffer, count);
    runPending();
}

// A command that waits in an event loop of its own lets the input be read meanwhile; its successors wait
// for it to end.
void CommandChannel::runPending()
{
    if (m_running)
        return;
    m_running = true;
    qsizetype end = 0;
    while ((end = m_pending.indexOf('\n')) >= 0 && !awaitingActivation()) {
        const QStringList command = QString::fromUtf8(m_pending.left(end)).split(u'\t');
        m_pending.remove(0, end + 1);
        const QString failure = run(command);
        report(failure.isNull() ? QStringLiteral("done\t") + command.first()
                                : QStringLiteral("error\t") + failure);
    }
    m_running = false;
}

// The window of the page opened last, which commands act on as the user acts on the window in front.
SKTWindowController* CommandChannel::frontPageWindow() const
{
    const DocumentController& controller = m_delegate.documentController();
    const QList<SKTDocument*> documents = controller.documents();
    for (auto document = documents.crbegin(); document != documents.crend(); ++document) {
        SKTWindowController* window = controller.windowForDocument(*document);
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The menus act on the active window: a page window that is not, having just opened or having had another
// window opened over it, is made active first, as the user's click on it would.
bool CommandChannel::awaitingActivation()
{
    QWidget* front = frontPageWindow();
    if (!front || QApplication::activeWindow() == front)
        return false;
    if (!m_activation) {
        m_activation = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
            disconnect(m_activation);
            QTimer::singleShot(0, this, [this] { runPending(); });
        });
        front->activateWindow();
    }
    return true;
}

QString CommandChannel::run(const QStringList& command)
{
    const QString& name = command.first();
    if (name == QLatin1String("action") && command.size() == 2) {
        m_delegate.sendActionNamed(command.at(1));
        return {};
    }
    if (name == QLatin1String("click") && command.size() == 4)
        return click(command);
    if (name == QLatin1String("text") && command.size() == 2)
        return addText(command.at(1));
    if (name == QLatin1String("key") && command.size() == 2)
        return typeKeys(command.at(1));
    if (name == QLatin1String("answer") && command.size() == 2) {
        m_answers.append(command.at(1));
        return {};
    }
    if (name == QLatin1String("escape") && command.size() == 1) {
        ++m_escapes;
        return {};
    }
    if (name == QLatin1String("box") && command.size() <= 2) {
        m_alertsBeforeBox = command.size() == 2 ? std::max(command.at(1).toInt(), 1) - 1 : 0;
        return {};
    }
    if (name == QLatin1String("choose") && command.size() == 2) {
        m_choices.append(command.at(1));
        return {};
    }
    if (name == QLatin1String("print") && command.size() == 2) {
        m_printFiles.append(command.at(1));
        return {};
    }
    if (name == QLatin1String("stop") && (command.size() == 2 || command.size() == 3)) {
        stopAt(command.at(1), command.size() == 3 ? command.at(2).toInt() : 1);
        return {};
    }
    if (name == QLatin1String("where")) {
        report(QStringLiteral("working\t") + DataCentre::profile().workingFolderPath);
        return {};
    }
    return QStringLiteral("unknown command ") + command.join(u' ');
}

namespace {

// The step of writing a file to stop at, and how many times more it is to be reached before.
QByteArray& stopStep()
{
    static QByteArray step;
    return step;
}

std::atomic_int& stepsBeforeStop()
{
    static std::atomic_int steps;
    return steps;
}

} // namespace

void CommandChannel::stopHere(const QString& point)
{
    report(QStringLiteral("stopped\t") + point);
    ::raise(SIGSTOP);
}

void CommandChannel::stopAt(const QString& point, int times)
{
    bool isCount = false;
    const int count = point.toInt(&isCount);
    if (isCount) {
        JobProgress::setObserver([count, point](JobProgress&, int done, int total, const QString&) {
            if (total >= 0 && done == count)
                stopHere(point);
        });
        return;
    }
    stopStep() = point.toUtf8();
    stepsBeforeStop() = times;
    WriteProgress::setObserver([](const char* step) {
        if (stopStep() == step && --stepsBeforeStop() == 0)
            stopHere(QString::fromUtf8(step));
    });
}

// The button on screen, as the user clicks it; one of a window not shown only where none is. A button not
// enabled yet (a sheet still filling) is waited for, as the user waits to click it.
QString CommandChannel::click(const QStringList& command)
{
    QAbstractButton* found = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && button->objectName() == command.at(1) &&
            button->property(command.at(2).toUtf8().constData()).toString() == command.at(3) &&
            (!found || (button->isVisible() && !found->isVisible())))
            found = button;
    }
    if (!found)
        return QStringLiteral("no button %1 of %2 %3").arg(command.at(1), command.at(2), command.at(3));
    const QPointer<QAbstractButton> button = found;
    QDeadlineTimer waiting(kLongestWaitForButtonMs);
    while (button && !button->isEnabled() && !waiting.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, kButtonLookMs);
    if (!button || !button->isEnabled())
        return QStringLiteral("button %1 not enabled").arg(command.at(1));
    button->click();
    return {};
}

// The keys go where the user's keys go: to the sheet or window in front, at its focused control. A sheet just
// opened has the keyboard before the window system has told so.
QString CommandChannel::typeKeys(const QString& keys)
{
    QWidget* front =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QWidget* keyboard = front && front->focusWidget() ? front->focusWidget() : front;
    if (!keyboard)
        keyboard = QApplication::focusWidget();
    if (!keyboard)
        return QStringLiteral("no window has the keyboard");
    const QKeySequence sequence(keys);
    if (sequence.isEmpty())
        return QStringLiteral("no keys ") + keys;
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(),
                        combination.key() == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QApplication::sendEvent(keyboard, &press);
        QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers());
        QApplication::sendEvent(keyboard, &release);
    }
    return {};
}

// Once the box is up: the key goes where a key typed then goes, to the box's focused button, which leaves
// Escape to the box.
void CommandChannel::pressEscapeOnBox()
{
    onceTheBoxIsUp([this](QMessageBox& box) { pressEscape(box); });
}

void CommandChannel::onceTheBoxIsUp(std::function<void(QMessageBox&)> act)
{
    auto* waiting = new QTimer(this);
    connect(waiting, &QTimer::timeout, this, [waiting, act = std::move(act)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        waiting->deleteLater();
        waiting->stop();
        act(*box);
    });
    waiting->start(10);
}

void CommandChannel::pressEscape(QMessageBox& box)
{
    QWidget* focused = box.focusWidget() ? box.focusWidget() : &box;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(focused, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(focused, &release);
    if (!box.isVisible())
        return;
    report(QStringLiteral("stays\t") + box.text());
    const QString title = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    QAbstractButton* chosen = box.defaultButton();
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == title)
            chosen = button;
    }
    chosen->click();
}

QString CommandChannel::addText(const QString& text)
{
    SKTWindowController* window = frontPageWindow();
    if (!window)
        return QStringLiteral("no page is open");
    // One under the other, so each stays a box of its own.
    window->addGraphicViewTextBox(text, {}, -99, QRectF(40, 40 + 60 * m_textsAdded++, 400, 40));
    return {};
}

void CommandChannel::report(const QString& line)
{
    QString single = line;
    single.replace(u'\n', u' ');
    std::fputs((single + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}
