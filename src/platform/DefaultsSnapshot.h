#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

// What some keys of the user defaults hold at one moment, to be put back later: a settings window that is
// cancelled leaves its keys as they were when it opened, whatever it stored or tried meanwhile.
class DefaultsSnapshot {
public:
    DefaultsSnapshot() = default;
    explicit DefaultsSnapshot(const QStringList& keys);

    // Every key holds again what it held; one that held nothing holds nothing again.
    void restore() const;

private:
    QList<std::pair<QString, QVariant>> m_values;
};
