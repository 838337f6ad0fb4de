#pragma once

#include "platform/transfer/TransferTimeouts.h"
#include "profile/services/NetworkJobProgress.h"
#include "publish/log/LogShower.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <thread>

class QWidget;

// The test of a publishing account: a small file goes up with the transfer engine on a worker
// thread, then the same file is fetched from the web through the account's base URL, and one alert tells
// both results. A failed upload offers its connection log, in the window `showLog` shows. The worker hands
// every result to the GUI thread as a queued copy; nothing it holds is shared. The progress window counts
// the two steps while the worker waits on the servers; its Cancel (Escape, its close box) or stop() ends the
// test, and nothing is told of it after, except to a quit, which hears how far it came.
class FTPConnectionTest : public QObject {
    Q_OBJECT

public:
    static inline const QString kTestFileName = QStringLiteral("app_ftp_test.html");
    static inline const QByteArray kTestFileContent = QByteArrayLiteral("Test file");
    static constexpr int kWebCheckTimeoutMs = 60000;

    explicit FTPConnectionTest(LogShower showLog, QObject* parent = nullptr);
    // Stops a running test and waits for its worker.
    ~FTPConnectionTest() override;

    // Alerts are shown over this window (the settings sheet).
    void setAlertParent(QWidget* window) { m_alertParent = window; }
    // Tests shorten the limits; the application keeps the defaults.
    void setWebCheckTimeoutMs(int milliseconds) { m_webCheckTimeoutMs = milliseconds; }
    int webCheckTimeoutMs() const { return m_webCheckTimeoutMs; }
    void setTransferTimeouts(const TransferTimeouts& timeouts) { m_transferTimeouts = timeouts; }

    // Opens the progress window and starts the test of the account (under the eight account keys, as texts,
    // already checked) on a worker thread; nothing is stored. Does nothing while a test runs.
    void testFTPServer(const QVariantMap& account);
    // Stops a running test as the progress window's Cancel does (the window it was started from goes).
    void stop() { m_progress.stop(); }
    // Set from the start of a test until its result is shown.
    bool testFTPFlag() const { return m_testFTPFlag; }
    // The log of the last upload job; empty before any.
    QString connectionLog() const { return m_connectionLog; }

    // Shows the log of the last upload job as the connection log.
    void showConnectionLog();

Q_SIGNALS:
    void testFTPFlagChanged(bool running);

private:
    void setTestFTPFlag(bool running);
    // GUI thread: the upload's one report; once the file went up, the window tells the check on the web.
    void uploadReported(bool uploaded, const QString& log, const QString& address);
    // GUI thread: the test's end, after the upload and, when it went up, the web check.
    void testEnded(bool uploaded, bool reachable, const QString& server, const QString& address);
    void showFTPConnectionAlerts(bool reachable, const QString& address);
    void showFailedUploadAlert();
    // The test stopped by a quit: how far it came.
    void testStopped(bool uploaded, const QString& server, const QString& address);

    LogShower m_showLog;
    QPointer<QWidget> m_alertParent;
    int m_webCheckTimeoutMs = kWebCheckTimeoutMs;
    TransferTimeouts m_transferTimeouts;
    bool m_testFTPFlag = false;
    QString m_connectionLog;
    NetworkJobProgress m_progress;
    // Last, so that it is stopped and joined before anything the worker's queued calls reach goes.
    std::jthread m_job;
};
