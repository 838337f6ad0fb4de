#pragma once

#include <QList>
#include <QString>

// The outgoing-mail settings of well-known providers, offered as presets in the SMTP account sheet.
namespace MailProviderPresets {

struct Preset {
    QString title; // the cell's title
    QString host;  // the provider's public outgoing-mail server
    QString port;
    bool ssl; // the preset also chooses SSL security
};

// In the order the titles are compared.
const QList<Preset>& presets();
// The first preset with exactly this title (case counts); null when none has it.
const Preset* presetTitled(const QString& title);

} // namespace MailProviderPresets
