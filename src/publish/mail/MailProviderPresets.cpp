/*
 * Keeps one table of provider settings for outgoing mail and finds a row in it by its title. The
 * table is built on the first call and stays unchanged to the program's end, so the references and
 * pointers handed out remain valid and belong to the table, not to the caller.
 */
#include "publish/mail/MailProviderPresets.h"

namespace MailProviderPresets {

const QList<Preset>& presets()
{
    // A local static is built once, even when two threads make the first call together. Each row
    // gives title, host, port and ssl in the order Preset declares them.
    static const QList<Preset> table = {
        {QStringLiteral("GMX"), QStringLiteral("mail.gmx.net"), QStringLiteral("465"), false},
        {QStringLiteral("Office365.com"), QStringLiteral("smtp.office365.com"), QStringLiteral("587"), false},
        {QStringLiteral("AT&T"), QStringLiteral("smtp.mail.att.net"), QStringLiteral("465"), false},
        {QStringLiteral("BT Internet"), QStringLiteral("mail.btinternet.com"), QStringLiteral("25"), false},
        {QStringLiteral("Orange"), QStringLiteral("smtp.orange.fr"), QStringLiteral("25"), false},
        {QStringLiteral("Orange.co.uk"), QStringLiteral("smtp.orange.co.uk"), QStringLiteral("25"), false},
        {QStringLiteral("Wanadoo UK"), QStringLiteral("smtp.wanadoo.co.uk"), QStringLiteral("25"), false},
        {QStringLiteral("Comcast"), QStringLiteral("smtp.comcast.net"), QStringLiteral("587"), false},
        {QStringLiteral("Verizon"), QStringLiteral("smtp.verizon.net"), QStringLiteral("465"), false},
        {QStringLiteral("zoho Mail"), QStringLiteral("smtp.zoho.com"), QStringLiteral("465"), false},
        {QStringLiteral("AOL.com"), QStringLiteral("smtp.aol.com"), QStringLiteral("587"), false},
        {QStringLiteral("Apple iCloud"), QStringLiteral("smtp.mail.me.com"), QStringLiteral("587"), false},
        {QStringLiteral("Hotmail"), QStringLiteral("smtp-mail.outlook.com"), QStringLiteral("587"), true},
        {QStringLiteral("Yahoo"), QStringLiteral("smtp.mail.yahoo.com"), QStringLiteral("465"), true},
        {QStringLiteral("Mail.com"), QStringLiteral("smtp.mail.com"), QStringLiteral("587"), false},
    };
    return table;
}

const Preset* presetTitled(const QString& title)
{
    // presets() answers a reference to the static list, not a copy, so the address of a row
    // outlives this loop.
    for (const Preset& preset : presets()) {
        // The whole title must match: "Orange.co.uk" passes over the "Orange" row before it, and
        // "gmx" finds nothing.
        if (preset.title == title)
            return &preset;
    }
    return nullptr;
}

} // namespace MailProviderPresets
