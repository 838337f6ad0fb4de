#include "publish/PagePreparation.h"

#include "document/core/SKTDocument.h"

#include <QDir>
#include <QFileInfo>

namespace {

// FTPUploadFlag while the page is written as for publishing.
constexpr int kPublishWrite = 999;

} // namespace

namespace PagePreparation {

void prepareForShowing(SKTDocument& document)
{
    if (document.pageName().isEmpty())
        document.setPageName(document.createFileName());
    const QString folder = document.pageFolderPath();
    if (!folder.isEmpty() && !QFileInfo::exists(folder))
        QDir().mkdir(folder);
}

QString prepForPresentation(SKTDocument& document, bool flag, QString& error)
{
    prepareForShowing(document);
    const bool published = document.FTPUploadFlag() == kPublishWrite;
    const QString path = published ? document.publishPageFilePath() : document.storedPageFilePath();
    if (path.isEmpty()) {
        error = QStringLiteral("The page has no working folder to be written into.");
        document.setFTPUploadFlag(0);
        return {};
    }
    document.setStoreImageNowFlag(true);
    const bool written = document.savePageFile(flag ? 1 : 0);
    if (!written || !QFileInfo(path).isFile()) {
        error = document.lastSaveError().isEmpty() ? QStringLiteral("%1 could not be written.").arg(path)
                                                   : document.lastSaveError();
        return {};
    }
    return path;
}

} // namespace PagePreparation
