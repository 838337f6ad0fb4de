#pragma once

#include "platform/transfer/TransferTimeouts.h"
#include "publish/mail/RecipientLists.h"

#include <QObject>
#include <QVariantMap>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

class UploadFTPS;

// One HTML e-mail sent by the transfer engine on a worker of its own, so the windows keep repainting; the
// result comes back on the GUI thread. Going away stops a running send and waits for it.
class MailSendJob : public QObject {
    Q_OBJECT

public:
    explicit MailSendJob(QObject* parent = nullptr);
    ~MailSendJob() override;

    bool running() const { return m_worker.joinable(); }
    // Tests shorten the engine's limits; the application keeps the defaults.
    void setTransferTimeouts(const TransferTimeouts& timeouts) { m_timeouts = timeouts; }

    // Sends the page at the path to the lists with the stored account, or with the given one (a settings
    // window's values, not stored); false, with nothing started, while a send runs.
    bool start(const QString& pagePath, const QString& subject, const RecipientLists& lists,
               const std::optional<QVariantMap>& account = std::nullopt);
    // Asks the running send to stop; it ends within a second, its log saying how far it came.
    void stop();
    // The running or last send was asked to stop.
    bool stopRequested() const { return m_stopRequested; }

Q_SIGNALS:
    // How many of the envelope's recipients the server has accepted.
    void progress(int recipientsAccepted, int recipientsTotal);
    // The engine's result and its log (the error texts of a failure).
    void finished(bool sent, const QString& details);

private:
    void end(bool sent, const QString& details);

    TransferTimeouts m_timeouts;
    bool m_stopRequested = false;
    std::shared_ptr<UploadFTPS> m_engine;
    std::thread m_worker;
};
