#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <sys/types.h>

// Headless Chromium (Debian's), driven over its DevTools socket. A test run's tests share one browser that
// CTest starts before them (in TestPaths::sharedBrowser()); a test program run without it starts a browser
// of its own with its first page and ends it when it exits. Each page gets a tab and
// a profile of its own, so pages never see each other's state.
namespace HeadlessChromium {

inline const QString kPath = QStringLiteral("/usr/bin/chromium");
// The file in a browser's profile folder that gives its DevTools port and path once it listens.
inline const QString kActivePortFile = QStringLiteral("DevToolsActivePort");

// The switches of every headless run: a file of this machine only, no network, no sandbox, no GPU, no
// background work, and a fresh profile in `profileFolder`.
QStringList switches(const QString& profileFolder);

// Starts a browser listening on a free loopback port, its profile and its messages ("chromium.log") in
// `profileFolder`; a `detached` one runs in a session of its own and outlives the caller, any other ends with
// it. Waits until it listens; answers its process id, or 0 with the reason in `problem`.
pid_t start(const QString& profileFolder, bool detached, QString* problem);

struct Evaluation {
    bool ok = false;
    QString value;     // what the expression's promise resolved to
    QString problem;   // why there is no value
    QImage screenshot; // the viewport as the browser showed it then, when asked for
};

// Loads `url` in a tab of `viewport` size, waits until the page has loaded, then until the promise of the
// JavaScript `expression` resolves, and answers its value as text; with `screenshot`, also the pixels of
// the viewport at one pixel to the page pixel. Waits at most `seconds` in all.
Evaluation evaluateAfterLoad(const QUrl& url, const QSize& viewport, const QString& expression, int seconds,
                             bool screenshot = false);

} // namespace HeadlessChromium
