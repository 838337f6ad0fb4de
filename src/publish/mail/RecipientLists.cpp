/*
 * Turns the comma-separated texts of a send into three address lists, looks for an entry that is
 * not a single address, and writes the summary. The check and the summary walk the lists through
 * one shared table, so both go in the order To, Cc, Bcc.
 */
#include "publish/mail/RecipientLists.h"

#include "platform/transfer/MailHeaders.h"

namespace {

const QString kNote = QStringLiteral(
    "Note compatibility of HTML emails vary by mail client, always send a copy to yourself first to test out "
    "the look and feel.");
const QString kWithTo = QStringLiteral(
    "%1\n\nFrom: %2\n\nSubject: %3\n\nTotal Number of Recipients: %4\n\nThe sender, %5 (%6), will also "
    "receive a copy of this email\n\n%7");
const QString kWithoutTo = QStringLiteral(
    "%1\n\nFrom: %2\n\nSubject: %3\n\nTotal Number of Recipients: %4\n\nThere are NO RECIPIENTS specified in "
    "the To: field, %5 will be populated in the To: field for this email.\n\nThe sender, %6 (%7), will also "
    "receive a copy of this email\n\n%8");

struct Field {
    QStringList RecipientLists::*list;
    const char* label;
};
// The order decides which invalid address is reported first. The labels are padded to five
// characters each, so the addresses start in the same column in a fixed-width font.
const Field kFields[] = {
    {&RecipientLists::to, "To:  "}, {&RecipientLists::cc, "CC:  "}, {&RecipientLists::bcc, "BCC: "}};

} // namespace

// "a, ,b," gives a and b. Duplicates stay, so count() counts them each time.
QStringList RecipientLists::split(const QString& text)
{
    QStringList addresses;
    for (const QString& entry : text.split(u',')) {
        const QString address = entry.trimmed();
        if (!address.isEmpty())
            addresses.append(address);
    }
    return addresses;
}

RecipientLists RecipientLists::fromTexts(const QString& to, const QString& cc, const QString& bcc)
{
    return {split(to), split(cc), split(bcc)};
}

QString RecipientLists::firstInvalidAddress() const
{
    for (const Field& field : kFields) {
        for (const QString& address : this->*field.list) {
            if (!MailHeaders::isOneAddress(address))
                return address;
        }
    }
    return {};
}

QString RecipientLists::summary(const QString& senderAddress, const QString& senderName,
                                const QString& subject) const
{
    QString listing;
    for (const Field& field : kFields) {
        for (const QString& address : this->*field.list)
            listing += QLatin1String(field.label) + address + u'\n';
    }
    // Only the To list decides: with Cc filled and To empty, the text still says that the sender's
    // address will stand in To. A single arg() call fills all places at once, so a "%1" in the
    // subject stays as typed. The count covers the three lists and does not add the sender's copy.
    if (!to.isEmpty())
        return kWithTo.arg(kNote, senderAddress, subject, QString::number(count()), senderName, senderAddress,
                           listing);
    return kWithoutTo.arg(kNote, senderAddress, subject, QString::number(count()), senderAddress, senderName,
                          senderAddress, listing);
}
