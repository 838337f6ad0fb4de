#pragma once

#include <QString>
#include <QStringList>

namespace FolderCopy {

// Copies the folder with everything below it, hidden entries too; links are copied as the files they name.
// Answers what could not be copied, one line each: empty when all of it was.
QStringList copy(const QString& from, const QString& to);

} // namespace FolderCopy
