#include "publish/PagePreparation.h"

#include "document/facade/SKTDocument.h"

#include <QFileInfo>

namespace PagePreparation {

QString prepForPresentation(SKTDocument& document, bool flag, QString& error)
{
    // A page without a name takes the file's base name, and its folder is made beside the page file.
    document.preparePageFolder();
    document.setFTPUploadFlag(kPublishWrite);
    const QString path = document.saving().publishPageFilePath();
    if (path.isEmpty()) {
        error = QStringLiteral("The page has no working folder to be written into.");
        document.setFTPUploadFlag(0);
        return {};
    }
    document.setStoreImageNowFlag(true);
    const bool written = document.saving().savePageFile(flag ? 1 : 0);
    if (!written || !QFileInfo(path).isFile()) {
        error = document.saving().lastSaveError().isEmpty()
                    ? QStringLiteral("%1 could not be written.").arg(path)
                    : document.saving().lastSaveError();
        return {};
    }
    return path;
}

} // namespace PagePreparation
