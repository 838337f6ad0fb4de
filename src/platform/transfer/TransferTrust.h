#pragma once

#include <QString>

typedef void CURL;

// Whom the transfers trust. Certificates (FTPS, and SMTP and HTTP over TLS) are checked against the
// system's authorities plus those of the file stored under "trustedCAFile", if any. SFTP host keys are
// kept in a known-hosts file of our own: a host's key is stored the first time, and a host that later
// shows another key is refused.
namespace TransferTrust {

// The stored file of extra certificate authorities; empty when none is set.
QString trustedCAFile();
// Makes the handle check certificates against the system's authorities and those of `trustedCAFile`.
void applyCertificateTrust(CURL* curl, const QString& trustedCAFile);

// The known-hosts file, beside the user's preferences.
QString knownHostsFile();
// The host-key check of one connection.
struct HostKeyCheck {
    QString knownHostsFile;
    QString host;
    int port = 22;
    bool changedKey = false; // the host showed a key other than the one stored for it
};
// Makes the handle check SSH host keys by `check`, which must outlive the handle's requests.
void applyHostKeyTrust(CURL* curl, HostKeyCheck* check);

} // namespace TransferTrust
