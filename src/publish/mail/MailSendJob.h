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

Q_SIGNALS:
    // The engine's result and its log (the error texts of a failure).
    void finished(bool sent, const QString& details);

private:
    void end(bool sent, const QString& details);

    TransferTimeouts m_timeouts;
    std::shared_ptr<UploadFTPS> m_engine;
    std::thread m_worker;
};
