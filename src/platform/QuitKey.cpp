#include "platform/QuitKey.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace {

const QString kQuitKeyName = QStringLiteral("quitKey");

std::function<void()>& quitter()
{
    static std::function<void()> quit;
    return quit;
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
    // Once the key has been handled: quitting may close the window the key came to.
    QObject::connect(quitting, &QAction::triggered, quitting, [] {
        QTimer::singleShot(0, [] {
            if (quitter())
                quitter()();
        });
    });
    window.addAction(quitting);
}

} // namespace QuitKey
