#include "platform/FilePanel.h"

#include "platform/PanelDialog.h"

#include <QDir>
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
    // A remembered folder that has gone since is not offered.
    if (request.directory.isEmpty())
        request.directory = QFileInfo(lastFolder()).isDir() ? lastFolder() : QDir::homePath();
    return request;
}

void rememberFolderOf(const QStringList& chosen)
{
    if (!chosen.isEmpty())
        lastFolder() = QFileInfo(chosen.first()).absolutePath();
}

QStringList runDialog(const FilePanelRequest& request, QWidget* parent)
{
    PanelDialog dialog(request, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.chosenPaths() : QStringList();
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
    return chosen.isEmpty() ? QString() : withAllowedExtension(chosen.first(), request.allowedFileTypes);
}

QString FilePanel::withAllowedExtension(const QString& path, const QStringList& allowedFileTypes)
{
    if (allowedFileTypes.isEmpty() || path.isEmpty())
        return path;
    const QString suffix = QFileInfo(path).suffix();
    if (!suffix.isEmpty() && allowedFileTypes.contains(suffix, Qt::CaseInsensitive))
        return path;
    return path + u'.' + allowedFileTypes.first();
}
