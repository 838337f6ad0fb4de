#include "platform/PanelDialog.h"

#include "platform/Alert.h"
#include "platform/FileNameLimits.h"
#include "platform/Questions.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kNoFolderMessage = QStringLiteral("The folder \"%1\" does not exist.");
const QString kNoFolderInformative = QStringLiteral("Choose a folder that exists, or make it first.");
// The name is not repeated: it would make the alert as wide as the screen.
const QString kLongNameMessage = QStringLiteral("The name is too long.");
const QString kLongNameInformative = QStringLiteral("Choose a shorter name.");
const QString kReplaceInformative = QStringLiteral("Do you want to replace it?");

QString nameFilter(const QStringList& types)
{
    if (types.isEmpty())
        return {};
    QStringList patterns;
    for (const QString& type : types)
        patterns << QStringLiteral("*.") + type;
    return patterns.join(u' ');
}

} // namespace

PanelDialog::PanelDialog(const FilePanelRequest& request, QWidget* parent)
    : QFileDialog(parent, request.title.isEmpty() ? request.message : request.title, request.directory,
                  nameFilter(request.allowedFileTypes))
{
    setObjectName(QStringLiteral("filePanel"));
    // The platform's own dialog would not pass through accept() below.
    setOption(QFileDialog::DontUseNativeDialog);
    if (request.kind == FilePanelRequest::Save) {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        // The replace question is asked here, through the alerts.
        setOption(QFileDialog::DontConfirmOverwrite);
        selectFile(request.nameFieldValue);
        m_saveTypes = request.allowedFileTypes;
        m_choosableFolder = request.choosableFolder;
    } else if (request.canChooseDirectories && !request.canChooseFiles) {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly);
    } else {
        setFileMode(request.allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (!request.prompt.isEmpty())
        setLabelText(QFileDialog::Accept, request.prompt);
    m_acceptText = labelText(QFileDialog::Accept);
    // Qt greys the button out for a text it reads otherwise (a quoted name of a folder that exists);
    // the button follows the text as typed, after Qt's own update.
    // Return takes the text whatever state Qt left the button in (it may grey it out again when the folder's
    // listing arrives).
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        connect(edit, &QLineEdit::textChanged, this, &PanelDialog::dropControlCharacters);
        connect(edit, &QLineEdit::textChanged, this, &PanelDialog::enableAcceptButton);
        edit->installEventFilter(this);
    }
}

bool PanelDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !typedText().isEmpty()) {
            accept();
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

QStringList PanelDialog::chosenPaths() const
{
    return m_chosen;
}

QString PanelDialog::typedPath(const QString& folder, const QString& typed)
{
    QString path = typed;
    if (path == u'~' || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    if (!QDir::isAbsolutePath(path))
        path = QDir(folder).filePath(path);
    return QDir::cleanPath(path);
}

QString PanelDialog::typedText() const
{
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return edit ? edit->text() : QString();
}

void PanelDialog::dropControlCharacters()
{
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit || !FileNameLimits::holdsControlCharacters(edit->text()))
        return;
    // The cursor stays after what was typed or pasted, less what goes before it.
    const qsizetype cursor =
        FileNameLimits::withoutControlCharacters(edit->text().left(edit->cursorPosition())).size();
    edit->setText(FileNameLimits::withoutControlCharacters(edit->text()));
    edit->setCursorPosition(int(cursor));
}

void PanelDialog::enableAcceptButton()
{
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* accept = buttons ? buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save
                                                                               : QDialogButtonBox::Open)
                                  : nullptr;
    if (accept && fileMode() != ExistingFiles && !typedText().isEmpty())
        accept->setEnabled(true);
    // Qt names the button Open for a folder typed, which it enters; one this panel chooses is saved into.
    if (accept && acceptMode() == AcceptSave && !typedText().isEmpty() &&
        isChoosableFolder(typedPath(directory().absolutePath(), typedText())))
        accept->setText(m_acceptText);
}

bool PanelDialog::isChoosableFolder(const QString& path) const
{
    return m_choosableFolder && QFileInfo(path).isDir() && m_choosableFolder(path);
}

void PanelDialog::accept()
{
    const QString typed = typedText();
    const QString folder = directory().absolutePath();
    const QString path = typedPath(folder, typed);
    bool done = false;
    switch (fileMode()) {
    case AnyFile:
        if (typed.isEmpty())
            return;
        // A folder typed is opened; a file is asked about under the name it will be written as.
        done = acceptSavePath(QFileInfo(path).isDir() ? path
                                                      : FilePanel::withAllowedExtension(path, m_saveTypes));
        break;
    case Directory:
        // An empty text chooses the folder shown, as Qt's own dialog does.
        done = typed.isEmpty() ? acceptFolderPath(folder) : acceptFolderPath(path);
        break;
    default:
        // A file of that very name, else what Qt reads (the selection, or several quoted names).
        if (!typed.isEmpty() && QFileInfo(path).isFile()) {
            m_chosen = {path};
            done = true;
        } else {
            QFileDialog::accept();
            if (result() == Accepted)
                m_chosen = selectedFiles();
            return;
        }
        break;
    }
    if (done)
        QDialog::accept();
}

bool PanelDialog::acceptSavePath(const QString& path)
{
    const QFileInfo info(path);
    if (isChoosableFolder(path)) {
        m_chosen = {path};
        return true;
    }
    if (info.isDir()) {
        setDirectory(path);
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->clear();
        return false;
    }
    if (!QFileInfo(info.absolutePath()).isDir()) {
        Alert(kNoFolderMessage.arg(info.absolutePath()), kNoFolderInformative).runModal(this);
        return false;
    }
    if (FileNameLimits::isTooLong(info.fileName())) {
        Alert(kLongNameMessage, kLongNameInformative).runModal(this);
        return false;
    }
    if (info.exists() &&
        Alert(Question::ReplaceChosenFile, kReplaceInformative, {info.fileName()}).runModal(this) !=
            Alert::FirstButton)
        return false;
    m_chosen = {path};
    return true;
}

bool PanelDialog::acceptFolderPath(const QString& path)
{
    if (!QFileInfo(path).isDir()) {
        Alert(kNoFolderMessage.arg(path), kNoFolderInformative).runModal(this);
        return false;
    }
    m_chosen = {path};
    return true;
}
