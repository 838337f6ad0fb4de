#include "publish/ZipExport.h"

#include "document/facade/SKTDocument.h"
#include "platform/FilePanel.h"
#include "platform/FolderCopy.h"
#include "platform/transfer/UploadFTPS.h"
#include "profile/DataCentre.h"
#include "publish/ExportAlerts.h"
#include "publish/ExportFiles.h"
#include "publish/PagePreparation.h"
#include "publish/mail/MailPictureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kSuggestedName = QStringLiteral("%1_MailChimpExport");
// The files the archive takes from beside the page folder.
const QString kCompanions[] = {QStringLiteral(".html"), QStringLiteral(".php"), QStringLiteral(".png"),
                               QStringLiteral("@2x.png")};

// A copy of the page folder and the files beside it, in `into`, whose page files carry their pictures as
// files, as a mail service takes them; answers the copy's page folder, or null after noting why not.
QString mailCopy(SKTDocument& document, const QString& into, QString& error)
{
    const QString folder = document.pageFolderPath();
    const QString copy = QDir(into).filePath(QFileInfo(folder).fileName());
    QStringList problems = FolderCopy::copy(folder, copy);
    for (const QString& companion : kCompanions) {
        const QString file = folder + companion;
        if (!QFileInfo(file).isFile())
            continue;
        if (!QFile::copy(file, copy + companion))
            problems << QStringLiteral("%1 could not be copied").arg(file);
        else if (companion == u".html" || companion == u".php")
            problems << MailPictureFiles::carryAsFiles(copy + companion, copy);
    }
    problems.removeAll(QString());
    error = problems.join(u'\n');
    return problems.isEmpty() ? copy : QString();
}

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
    if (!packing.isValid())
        return QStringLiteral("%1 could not be written: %2").arg(path, packing.errorString());
    const QString page = mailCopy(document, QDir(packing.path()).filePath(QStringLiteral("page")), error);
    if (page.isNull())
        return error;
    const QString archive = QDir(packing.path()).filePath(QFileInfo(path).fileName());
    UploadFTPS engine;
    if (!engine.zipDocument_mailchimp(page, archive)) {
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
