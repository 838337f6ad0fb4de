#pragma once

#include <QString>
#include <QStringList>

// The To, Cc and Bcc addresses of one send, as the recipients sheet's texts give them ("," between
// addresses), and the summary the review window shows before the send.
struct RecipientLists {
    QStringList to;
    QStringList cc;
    QStringList bcc;

    // Each text split at ",", every entry trimmed and empty ones dropped: a blank after a comma or a
    // trailing comma would otherwise reach the server as an address, and it refuses the whole message.
    static RecipientLists fromTexts(const QString& to, const QString& cc, const QString& bcc);
    static QStringList split(const QString& text);

    // The addresses of the three lists together.
    int count() const { return int(to.size() + cc.size() + bcc.size()); }
    // The first entry that is not one bare address (no "@", a blank, a line break...); empty when all are.
    QString firstInvalidAddress() const;

    // The review window's text: the note, sender, subject, count, who gets the To field and every address.
    QString summary(const QString& senderAddress, const QString& senderName, const QString& subject) const;
};
