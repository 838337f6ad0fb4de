#pragma once

#include "platform/UserDefaults.h"
#include "platform/transfer/UploadFTPS.h"
#include "platform/transfer/UploadFTPSViewDelegate.h"
#include "support/VelkTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

// A delegate that keeps every report, and an account stored as the settings sheet stores it.
struct RecordingDelegate : UploadFTPSViewDelegate {
    struct Report {
        bool result;
        QString details;
        int counter;
    };
    void UploadUpdate(UploadFTPS*, bool result, const QString& details, int counter) override
    {
        reports.append({result, details, counter});
    }
    void sendMailUpdate(UploadFTPS*, bool result, const QString& details) override
    {
        mailReports.append({result, details, 0});
    }
    void sendMailProgress(UploadFTPS*, int accepted, int total) override
    {
        mailProgress.append({accepted, total});
    }
    QList<Report> reports;
    QList<Report> mailReports;
    QList<std::pair<int, int>> mailProgress;
};

struct StoredAccount {
    QString type;
    quint16 port = 0;
    QString user;
    QString password;
    QString remotePath;
    QString mode = QStringLiteral("Passive");
};

class TransferTest : public VelkTest {
protected:
    // The limits the tests run under; the rules are those of the application, only shorter.
    static TransferTimeouts shortTimeouts()
    {
        return {std::chrono::milliseconds(5000), std::chrono::milliseconds(2000)};
    }
    // For exchanges with servers that never fall silent on purpose: on a busy machine (a sanitized build, a
    // loaded runner) a local server may take seconds to answer without anything being wrong.
    static TransferTimeouts patientTimeouts()
    {
        return {std::chrono::milliseconds(15000), std::chrono::milliseconds(15000)};
    }

    void store(const StoredAccount& account)
    {
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setObject(QStringLiteral("127.0.0.1"), QStringLiteral("server"));
        defaults.setObject(account.user, QStringLiteral("username"));
        defaults.setObject(account.password, QStringLiteral("password"));
        defaults.setObject(account.remotePath, QStringLiteral("remotepath"));
        defaults.setObject(QString::number(account.port), QStringLiteral("portnumber"));
        defaults.setObject(account.mode, QStringLiteral("connectionmode"));
        defaults.setObject(account.type, QStringLiteral("connectiontype"));
        m_password = account.password;
    }

    // An engine set up as the callers do, reporting to `delegate`.
    std::unique_ptr<UploadFTPS> engine(const QList<UploadItem>& items = {})
    {
        auto made = std::make_unique<UploadFTPS>();
        made->setDelegate(&delegate);
        made->grabCurrentSettings();
        made->setTransferTimeouts(shortTimeouts());
        made->setUploadItemArray(items);
        return made;
    }

    // A local file of `size` bytes in the test's home.
    QString localFile(const QString& name, qint64 size = 64)
    {
        const QString path = pathInHome(QStringLiteral("files/") + name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(size, 'v'));
        return path;
    }

    static UploadItem item(const QString& localPath, const QString& remoteFolder,
                           const QString& remoteFileName)
    {
        UploadItem made;
        made.localPath = localPath;
        made.remoteFolder = remoteFolder;
        made.remoteFileName = remoteFileName;
        return made;
    }

    static QByteArray content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // No report carries the password.
    void expectNoPassword() const
    {
        for (const auto& report : delegate.reports)
            EXPECT_FALSE(report.details.contains(m_password)) << report.details.toStdString();
    }

    // Exactly one report, NO, within 35 seconds of `started`.
    void expectOneFailure(const QElapsedTimer& started, int counter = 0) const
    {
        EXPECT_LT(started.elapsed(), 35000);
        ASSERT_EQ(delegate.reports.size(), 1);
        EXPECT_FALSE(delegate.reports[0].result);
        EXPECT_EQ(delegate.reports[0].counter, counter);
        expectNoPassword();
    }

    RecordingDelegate delegate;

private:
    QString m_password;
};
