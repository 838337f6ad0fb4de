#include "platform/FilePanel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {
FilePanel::Responder& responder()
{
    static FilePanel::Responder installed;
    return installed;
}

// The folder a panel without one of its own starts in: where the user last chose something in this run,
// else the home folder; never the folder the process happens to run in.
QString& lastFolder()
{
    static QString folder;
    return folder;
}

FilePanelRequest withStartFolder(FilePanelRequest request)
{
    if (request.directory.isEmpty())
        request.directory = lastFolder().isEmpty() ? QDir::homePath() : lastFolder();
    return request;
}

void rememberFolderOf(const QStringList& chosen)
{
    if (!chosen.isEmpty())
        lastFolder() = QFileInfo(chosen.first()).absolutePath();
}

QString nameFilter(const QStringList& types)
{
    if (types.isEmpty())
        return {};
    QStringList patterns;
    for (const QString& type : types)
        patterns << QStringLiteral("*.") + type;
    return patterns.join(u' ');
}

QStringList runDialog(const FilePanelRequest& request, QWidget* parent)
{
    QFileDialog dialog(parent, request.title.isEmpty() ? request.message : request.title, request.directory,
                       nameFilter(request.allowedFileTypes));
    if (request.kind == FilePanelRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(request.nameFieldValue);
        if (request.allowedFileTypes.size() == 1)
            dialog.setDefaultSuffix(request.allowedFileTypes.first());
    } else if (request.canChooseDirectories && !request.canChooseFiles) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(request.allowsMultipleSelection ? QFileDialog::ExistingFiles
                                                           : QFileDialog::ExistingFile);
    }
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.prompt);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}
} // namespace

void FilePanel::setResponder(Responder newResponder)
{
    responder() = std::move(newResponder);
}

QStringList FilePanel::runOpen(const FilePanelRequest& request, QWidget* parent)
{
    FilePanelRequest open = withStartFolder(request);
    open.kind = FilePanelRequest::Open;
    QStringList chosen = responder() ? responder()(open) : runDialog(open, parent);
    rememberFolderOf(chosen);
    if (!open.allowsMultipleSelection && chosen.size() > 1)
        chosen = chosen.mid(0, 1);
    return chosen;
}

QString FilePanel::runSave(const FilePanelRequest& request, QWidget* parent)
{
    FilePanelRequest save = withStartFolder(request);
    save.kind = FilePanelRequest::Save;
    const QStringList chosen = responder() ? responder()(save) : runDialog(save, parent);
    rememberFolderOf(chosen);
    return chosen.isEmpty() ? QString() : chosen.first();
}
