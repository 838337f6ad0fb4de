#pragma once

#include "profile/services/NetworkJobProgress.h"
#include "publish/log/LogShower.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class MailSendJob;
class MailSettingWindowController;
class QWidget;

// The application delegate's outgoing-mail account: the SMTP account sheet, its provider presets, the test
// e-mail and the error log of the last send. The delegate keeps it for the application's life and forwards
// the sheet's action to it.
class MailSettings : public QObject {
    Q_OBJECT

public:
    // The log of the last send shows in the window `showLog` shows.
    explicit MailSettings(LogShower showLog, QObject* parent = nullptr);
    ~MailSettings() override;

    // Made on first use and kept; null before.
    MailSettingWindowController* mailSettingsWindowController() const;
    // The details of the last send; empty before the first.
    QString sendMailResults() const { return m_sendMailResults; }
    // A test e-mail is on its way.
    bool sending() const;

    // Opens the sheet on `mainWindow` (on its own without one), its fields showing the stored account.
    void showMailSettings(QWidget* mainWindow);
    // Closes the sheet. Nothing is stored before Save and Close: a security choice, a preset or a test
    // e-mail tried in it is not kept.
    void cancelMailSettingSheet();
    // Closes the sheet, then stores its fields; a port that is no port keeps the sheet open, saying so.
    void hideMailSettingsPanel();
    // Stores the six text fields and the security choice; an empty port becomes "25".
    void saveMailSettings();
    // Applies the preset of the chosen cell.
    void autoconfigureMyMailServers();
    // Asks before sending a test e-mail to the sender's address (none with a port that is no port).
    void testEmail();
    // Sends the test e-mail with the account the sheet shows, on a worker, storing nothing; the sheet stays
    // responsive meanwhile. The progress window's Cancel (Escape, its close box) or closing the sheet stops
    // it, and nothing is told of it after; a quit stops it too, says so and then quits.
    void sendEmailNow();
    void mailSentSuccessfully();
    void mailSentFailed();
    // Shows the text as the error log.
    void showConnectionLog(const QString& text);

Q_SIGNALS:
    // The test send has ended and its alert was answered.
    void testEmailFinished();

private:
    void closeSheet();
    // The six text fields and the security choice, as the sheet shows them; an empty port is "25".
    QVariantMap accountShown() const;
    // The job's end, on the GUI thread: keeps the details for the error log, then the alert.
    void finishSend(bool sent, const QString& details);
    // The test stopped by a quit: whether the message can have reached the address, from the engine's log.
    void testStopped(const QString& details);

    LogShower m_showLog;
    QPointer<MailSettingWindowController> m_mailSettingsWindowController;
    std::unique_ptr<MailSendJob> m_job;
    NetworkJobProgress m_progress;
    QString m_sendMailResults;
};
