#include "platform/Alert.h"

#include "platform/AskedAgain.h"
#include "platform/KeysTypedBefore.h"
#include "platform/Questions.h"
#include "platform/QuitKey.h"
#include "platform/RefusedClose.h"
#include "platform/StringsTable.h"
#include "platform/WorkingFolderPaths.h"

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

namespace {

// The least width of an alert's texts, in pixels.
constexpr int kReadingWidth = 420;
// How often an alert waiting for the user to come back looks whether the user has.
constexpr int kLookingForTheUserMs = 100;

Alert::Responder& responder()
{
    static Alert::Responder installed;
    return installed;
}

// An informative text taller than half the screen (a long list of file names) would push the box and its
// buttons past the screen's edge: it scrolls in an area of that height, as wide as its longest line allows,
// which leaves the other half to the message, the buttons and the window's frame.
void scrollLongInformativeText(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    if (!label || !box.layout())
        return;
    const QRect available = box.screen()->availableGeometry();
    int widest = 0;
    for (const QString& line : label->text().split(u'\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    const int width = std::clamp(widest + label->fontMetrics().averageCharWidth(), kReadingWidth,
                                 std::max(kReadingWidth, available.width() / 2));
    const int highest = available.height() / 2;
    if (label->heightForWidth(width) <= highest)
        return;
    auto* area = new QScrollArea(&box);
    area->setObjectName(QStringLiteral("informativeTextArea"));
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    delete box.layout()->replaceWidget(label, area);
    area->setWidget(label);
    area->setFixedSize(width + area->verticalScrollBar()->sizeHint().width() + 2 * area->frameWidth(),
                       highest);
}

// The outermost window the window stands over.
const QWidget* outermost(const QWidget* window)
{
    while (window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

// Where the user may be for an alert over the window to wait: in any other window of the program, or only in
// another main window (another document's, the welcome window), whose keys the alert would take.
enum class Elsewhere { AnyOtherWindow, AnotherMainWindow };

// Whether the user works elsewhere than in the window shown: in another program, or in a window of this one
// that is neither the window nor over it.
bool userIsElsewhere(const QWidget& window, Elsewhere where)
{
    if (!window.isVisible())
        return false;
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        return true;
    const QWidget* active = QApplication::activeWindow();
    if (!active)
        return false;
    for (const QWidget* above = active; above; above = above->parentWidget()) {
        if (above == &window)
            return false;
    }
    if (where == Elsewhere::AnyOtherWindow)
        return true;
    const QWidget* worked = outermost(active);
    return worked != outermost(&window) && qobject_cast<const QMainWindow*>(worked);
}

// While an alert waits, a close of its window or of a main window of the program (the quit closes them all)
// is refused, noted to be asked again once the alert has been answered, and ends the wait: the alert comes up
// at once. The wait may have begun as the program handed the activation from the alert's window to another, a
// handing over that a window going meanwhile would leave in pieces.
class ClosesWhileWaiting : public QObject {
public:
    ClosesWhileWaiting(const QWidget& window, RefusedClose& refused, QEventLoop& waiting)
        : m_window(window)
        , m_refused(refused)
        , m_waiting(waiting)
    {
        qApp->installEventFilter(this);
    }
    ~ClosesWhileWaiting() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return false;
        auto* closing = static_cast<QWidget*>(watched);
        if (!closing->isWindow() || (closing != &m_window && !qobject_cast<const QMainWindow*>(closing)))
            return false;
        event->ignore();
        m_refused.refuse(*closing);
        m_waiting.quit();
        return true;
    }

private:
    const QWidget& m_window;
    RefusedClose& m_refused;
    QEventLoop& m_waiting;
};

// Waits while the user works elsewhere, the window asking for attention; closes meanwhile are refused into
// `refused`, which asks them again as it goes.
void waitForTheUser(QPointer<QWidget> window, Elsewhere where, RefusedClose& refused)
{
    // The account of work that held the quit back is the last the user reads of the program, which goes
    // once it is answered: nobody is to come back first.
    if (QuitKey::heldBack() || !userIsElsewhere(*window, where))
        return;
    QApplication::alert(window);
    QEventLoop waiting;
    const ClosesWhileWaiting closes(*window, refused, waiting);
    const auto lookForTheUser = [&] {
        if (!window || !userIsElsewhere(*window, where))
            waiting.quit();
    };
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, &waiting, lookForTheUser);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &waiting, lookForTheUser);
    looking.start(kLookingForTheUserMs);
    waiting.exec();
}

} // namespace

Alert::Alert(QString message, QString informative, QString button)
    : messageText(std::move(message))
    , informativeText(std::move(informative))
    , m_buttons{button.isEmpty() ? QStringLiteral("OK") : std::move(button)}
{}

Alert::Alert(Question question, QString informative, const QStringList& names)
    : informativeText(std::move(informative))
{
    const QuestionText& asked = Questions::of(question);
    messageText = asked.message;
    for (const QString& name : names)
        messageText = messageText.arg(name);
    // Button titles pass through the application's default strings table, as menu titles do.
    for (const QString& title : asked.buttons)
        m_buttons << StringsTable::localizedString(title, {}, QStringLiteral("Localizable"));
    m_keeping = asked.keeping;
}

void Alert::setResponder(Responder newResponder)
{
    responder() = std::move(newResponder);
}

void Alert::show(const QString& message, const QString& informative, QWidget* parent)
{
    Alert(message, informative).runModal(parent);
}

int Alert::runModalWhenBack(QWidget& window) const
{
    const QPointer<QWidget> over = window.window();
    RefusedClose closedMeanwhile;
    waitForTheUser(over, Elsewhere::AnyOtherWindow, closedMeanwhile);
    return over ? runModal(over) : answeredByNoButton();
}

int Alert::answeredByNoButton() const
{
    // As Escape would have, or as the default.
    return std::max(m_keeping, int(FirstButton));
}

int Alert::runModal(QWidget* parent) const
{
    const QStringList& titles = m_buttons;
    // What the user reads, and what a responder is asked in the user's place.
    Alert shown = *this;
    shown.messageText = WorkingFolderPaths::hidden(messageText);
    shown.informativeText = WorkingFolderPaths::hidden(informativeText);
    if (titles.size() > 1) {
        if (const QString why = AskedAgain::take(); !why.isEmpty())
            shown.informativeText =
                shown.informativeText.isEmpty() ? why : why + QStringLiteral("\n\n") + shown.informativeText;
    } else {
        // An alert of one answer while work holds the quit back is that work's account, the last thing the
        // user reads before the program goes: whichever command it was, it says so.
        shown.informativeText = QuitKey::toldWhileQuitting(shown.informativeText);
    }
    if (responder()) {
        const int answer = responder()(shown);
        if (answer != kShowTheBox)
            return std::clamp(answer, 0, int(titles.size()) - 1);
    }
    // An alert over a window the user has left, for another document's window or another program, waits until
    // the user is back there: come up over where the user works, it would take the keys typed there.
    const QPointer<QWidget> asking = parent;
    RefusedClose closedMeanwhile;
    if (parent)
        waitForTheUser(parent->window(), Elsewhere::AnotherMainWindow, closedMeanwhile);
    if (parent && !asking)
        return answeredByNoButton();

    QMessageBox box(parent);
    box.setIcon(style == Critical        ? QMessageBox::Critical
                : style == Informational ? QMessageBox::Information
                                         : QMessageBox::Warning);
    if (!icon.isNull())
        box.setIconPixmap(
            QPixmap::fromImage(icon.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Alert texts carry file names, font names and server answers: shown as they stand, never as markup
    // (a name holding a link would otherwise show a live link).
    box.setTextFormat(Qt::PlainText);
    box.setText(shown.messageText);
    box.setInformativeText(shown.informativeText);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // A box as wide as its short message would wrap the informative text into a narrow column of lines, the
    // window's title cut to a few letters: alerts keep a reading width, as the platform's own do.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(kReadingWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    QList<QPushButton*> pushButtons;
    for (const QString& title : titles)
        pushButtons.append(box.addButton(title, QMessageBox::ActionRole));
    box.setDefaultButton(pushButtons.first());
    scrollLongInformativeText(box);
    // Escape and the close box give the answer that keeps everything as it is. Without one, the box has no
    // escape button: Escape does nothing and a close is refused, so only a button the user pressed answers.
    if (m_keeping >= 0)
        box.setEscapeButton(pushButtons.at(m_keeping));
    const KeysTypedBefore typedBefore(box);
    // Ctrl+Q quits from the box as from every window: the quit closes it as its close box does.
    QuitKey::addTo(box);
    box.exec();
    const auto chosen = pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    if (chosen >= 0)
        return int(chosen);
    // Ended by no button: the program itself closed it.
    return answeredByNoButton();
}
