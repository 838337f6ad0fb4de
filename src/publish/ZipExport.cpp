#include "publish/ZipExport.h"

#include "document/facade/SKTDocument.h"
#include "platform/FilePanel.h"
#include "platform/transfer/UploadFTPS.h"
#include "profile/DataCentre.h"
#include "publish/ExportAlerts.h"
#include "publish/ExportFiles.h"
#include "publish/PagePreparation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kSuggestedName = QStringLiteral("%1_MailChimpExport");

// Packs the page folder and writes the archive whole to the path; answers why not, empty on success.
QString packPage(SKTDocument& document, const QString& path)
{
    QString error;
    QString written = PagePreparation::prepForPresentation(document, false, error);
    if (!written.isNull() && DataCentre::profile().responsiveDesign)
        written = PagePreparation::prepForPresentation(document, true, error);
    if (written.isNull())
        return error;
    QTemporaryDir packing;
    const QString archive = QDir(packing.path()).filePath(QFileInfo(path).fileName());
    UploadFTPS engine;
    if (!packing.isValid() || !engine.zipDocument_mailchimp(document.pageFolderPath(), archive)) {
        qWarning("zip failed");
        return QStringLiteral("%1 could not be written: %2").arg(path, engine.textLog().join(u' '));
    }
    QFile packed(archive);
    if (!packed.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 could not be written: %2").arg(path, packed.errorString());
    ExportFiles::writeWhole(path, packed.readAll(), error);
    return error;
}

} // namespace

namespace ZipExport {

void exportZip(SKTDocument& document)
{
    if (!ExportAlerts::ensureSaved(document))
        return;
    if (document.pageName().isEmpty())
        document.setPageName(document.createFileName());
    FilePanelRequest request;
    request.kind = FilePanelRequest::Save;
    request.allowedFileTypes = {QStringLiteral("zip"), QStringLiteral("ZIP")};
    request.nameFieldValue = kSuggestedName.arg(document.pageName());
    QWidget* window = ExportAlerts::documentWindow(document);
    QString path = FilePanel::runSave(request, window);
    if (path.isNull())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".zip");
    const QString error = packPage(document, path);
    if (!error.isEmpty())
        ExportAlerts::showFailure({error}, window);
}

} // namespace ZipExport
