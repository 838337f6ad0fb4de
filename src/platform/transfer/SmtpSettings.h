#pragma once

#include <QString>

// The outgoing-mail account a send uses, read from the user defaults when the send starts.
struct SmtpSettings {
    QString smtpFromAddress;
    QString smtpFromName;
    QString smtpServer;
    QString smtpUsername; // the sender address when none is stored
    int smtpPort = 0;
    QString smtpPassword;
};
