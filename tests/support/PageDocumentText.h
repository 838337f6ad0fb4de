#pragma once

#include "document/format/PageText.h"
#include "platform/transfer/UploadFTPS.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// The page file inside a page document ("php" in a form page document, else "html"); null when there is
// none.
inline QString pageFileOf(const QString& document)
{
    QTemporaryDir unpacked;
    UploadFTPS().unzipDocument(document, unpacked.path());
    const QString extension = QFileInfo(document).suffix() == QLatin1String("quarnel")
                                  ? QStringLiteral("php")
                                  : QStringLiteral("html");
    const QStringList files =
        QDir(unpacked.path()).entryList({QStringLiteral("*.") + extension}, QDir::Files);
    return files.isEmpty() ? QString() : PageText::read(QDir(unpacked.path()).filePath(files.first()));
}
