/*
 * Copies the listed keys' values from the standard defaults on construction; restore() writes that
 * copy back.
 */
#include "platform/DefaultsSnapshot.h"

#include "platform/UserDefaults.h"

DefaultsSnapshot::DefaultsSnapshot(const QStringList& keys)
{
    const UserDefaults& defaults = UserDefaults::standard();
    // Keys holding nothing are recorded too, else restore() would leave values stored under them
    // later.
    for (const QString& key : keys)
        m_values.append({key, defaults.objectForKey(key)});
}

void DefaultsSnapshot::restore() const
{
    UserDefaults& defaults = UserDefaults::standard();
    // An invalid value removes the key.
    for (const auto& [key, value] : m_values)
        defaults.setObject(value, key);
}
