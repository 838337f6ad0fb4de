#include "platform/QuitKey.h"

#include "platform/Bundle.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QWidget>

namespace {

const QString kQuitKeyName = QStringLiteral("quitKey");

std::function<void()>& quitter()
{
    static std::function<void()> quit;
    return quit;
}

bool& quitUnderway()
{
    static bool underway = false;
    return underway;
}

// GUI thread only.
bool& quitHeldBack()
{
    static bool held = false;
    return held;
}

} // namespace

namespace QuitKey {

void setQuitter(std::function<void()> quit)
{
    quitter() = std::move(quit);
}

void addTo(QWidget& window)
{
    if (window.findChild<QMenuBar*>() || window.findChild<QAction*>(kQuitKeyName, Qt::FindDirectChildrenOnly))
        return;
    auto* quitting = new QAction(&window);
    quitting->setObjectName(kQuitKeyName);
    quitting->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    QObject::connect(quitting, &QAction::triggered, quitting, [] { quit(); });
    window.addAction(quitting);
}

void quit()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application,
        [] {
            quitHeldBack() = false;
            if (quitter())
                quitter()();
        },
        Qt::QueuedConnection);
}

void holdBack()
{
    quitHeldBack() = true;
}

bool heldBack()
{
    return quitHeldBack();
}

QString quittingSentence()
{
    return QStringLiteral("%1 is quitting now.")
        .arg(Bundle::main().infoValue(QStringLiteral("CFBundleDisplayName")));
}

bool quitting()
{
    return heldBack() || underway();
}

QString toldWhileQuitting(const QString& account)
{
    // Work the quit's close of a window stops tells its end as the window closes, before any hold.
    if (!quitting())
        return account;
    const QString sentence = quittingSentence();
    if (account.contains(sentence))
        return account;
    if (account.isEmpty())
        return sentence;
    // A sentence follows a sentence; after a list (of files, of pages) it stands apart.
    return account + (account.contains(u'\n') ? QStringLiteral("\n\n") : QStringLiteral(" ")) + sentence;
}

bool underway()
{
    return quitUnderway();
}

Underway::Underway()
{
    quitUnderway() = true;
}

Underway::~Underway()
{
    quitUnderway() = false;
}

} // namespace QuitKey
