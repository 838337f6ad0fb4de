#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>

namespace FolderCopy {

// Copies the folder with everything below it, hidden entries too, but for the files `leftOut` answers true
// for; links are copied as the files they name. Each file is written beside its name and put there whole
// (see OutputFile), replacing a file of that name. Answers what could not be copied, one line each: empty
// when all of it was.
QStringList copy(const QString& from, const QString& to,
                 const std::function<bool(const QFileInfo&)>& leftOut = {});

} // namespace FolderCopy
