#pragma once

#include <QString>

// What a sheet says beside a record's title, which it shows without taking a typed one: the title is written
// from the names in the record's profile at every save.
inline const QString kRecordTitleNote =
    QStringLiteral("This record is titled by the names in its profile. To change its title, change the names "
                   "with Profile > Update Profile.");
