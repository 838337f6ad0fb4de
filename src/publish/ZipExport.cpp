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
#include "window/pagelist/PageAsStored.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kSuggestedName = QStringLiteral("%1_MailChimpExport");
// The screenshots the archive takes from beside the page folder.
const QString kScreenshots[] = {QStringLiteral(".png"), QStringLiteral("@2x.png")};

// A copy of the page folder, the page file as the export wrote it (`written`) under the page's name and the
// screenshots beside them, in `into`, whose page file carries its pictures as files, as a mail service takes
// them; answers the copy's page folder, or null after noting why not.
QString mailCopy(SKTDocument& document, const QString& written, const QString& into, QString& error)
{
    const QString folder = document.pageFolderPath();
    const QString copy = QDir(into).filePath(QFileInfo(folder).fileName());
    QStringList problems = FolderCopy::copy(folder, copy);
    const QString page = copy + u'.' + QFileInfo(written).suffix();
    if (!QFile::copy(written, page))
        problems << QStringLiteral("%1 could not be copied").arg(written);
    else
        problems << MailPictureFiles::carryAsFiles(page, copy);
    for (const QString& screenshot : kScreenshots) {
        const QString file = folder + screenshot;
        if (QFileInfo(file).isFile() && !QFile::copy(file, copy + screenshot))
            problems << QStringLiteral("%1 could not be copied").arg(file);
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
    const QString page =
        mailCopy(document, written, QDir(packing.path()).filePath(QStringLiteral("page")), error);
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
    QWidget* window = ExportAlerts::documentWindow(document);
    QString path;
    const auto choosePath = [&] {
        if (document.pageName().isEmpty())
            document.setPageName(document.createFileName());
        FilePanelRequest request;
        request.kind = FilePanelRequest::Save;
        request.allowedFileTypes = {QStringLiteral("zip"), QStringLiteral("ZIP")};
        request.nameFieldValue = kSuggestedName.arg(document.pageName());
        path = FilePanel::runSave(request, window);
        return !path.isNull();
    };
    if (!PageAsStored::page(document, PageAsStored::Output::Export,
                            {[&] { return ExportAlerts::ensureSaved(document); }, choosePath}))
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".zip");
    const QString error = packPage(document, path);
    if (!error.isEmpty())
        ExportAlerts::showFailure({error}, window);
}

} // namespace ZipExport
