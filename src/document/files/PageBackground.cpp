#include "document/core/DocumentWindow.h"
#include "document/core/PageSettingsPanel.h"
#include "document/core/SKTDocument.h"
#include "platform/Alert.h"
#include "platform/FilePanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

// The picture the page shows behind everything, tiled. The canvas's texture brush is the picture the page
// saver writes; the document keeps it too for pages without a window.

namespace {

const QString kWhite = QStringLiteral("FFFFFF");
const QString kNotReadable = QStringLiteral("Background Image Not Loaded");
const QString kNotReadableText =
    QStringLiteral("The file \"%1\" could not be read as a picture. The page keeps its current background.");

bool isPNGFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix == QLatin1String("png") || suffix == QLatin1String("PNG");
}

} // namespace

void SKTDocument::newBackground()
{
    // The settings window steps aside while the open panel runs, and comes back whatever the answer.
    if (m_pageSettingsWindowController)
        m_pageSettingsWindowController->hidePanel();
    FilePanelRequest request;
    request.prompt = QStringLiteral("Select");
    request.allowedFileTypes = {"jpg", "JPG", "png", "PNG", "jpeg", "JPEG"};
    const QStringList paths = FilePanel::runOpen(request);
    if (!paths.isEmpty())
        takeBackgroundFrom(paths.first());
    if (m_pageSettingsWindowController)
        m_pageSettingsWindowController->showPanel();
}

void SKTDocument::takeBackgroundFrom(const QString& path)
{
    // Read before anything goes: a file without pixels must not cost the page its current background.
    QImage picture = QImageReader(path).read();
    if (picture.isNull()) {
        Alert::show(kNotReadable, kNotReadableText.arg(QFileInfo(path).fileName()));
        return;
    }
    setDocumentChangedCounter(documentChangedCounter() + 1);
    removeBackground();
    setBackgroundImageType(isPNGFile(path) ? QStringLiteral("PNG") : QStringLiteral("JPG"));
    // The picture's size is its size in pixels, whatever resolution the file names.
    picture.setDevicePixelRatio(1);
    setBackgroundImage(picture);
    if (DocumentWindow* window = windowController())
        window->updateDocumentColor(QBrush(picture), QString());
    setBackgroundImageFlag(2);
    refreshBackgroundPattern();
}

void SKTDocument::removeBackground()
{
    setPageColor(Qt::white);
    setPageColorHexString(kWhite);
    setBackgroundImageFlag(0);
    if (DocumentWindow* window = windowController())
        window->updateDocumentColor(QBrush(Qt::white), kWhite);
    if (m_pageSettingsWindowController)
        m_pageSettingsWindowController->showBackgroundImage(QImage());
    // A page not yet saved has no folder to clean.
    if (pageFolderPath().isEmpty())
        return;
    const QString type =
        backgroundImageType() == QLatin1String("JPG") ? QStringLiteral("JPG") : QStringLiteral("PNG");
    const QDir folder(pageFolderPath());
    for (const QString& name : {QStringLiteral("background."), QStringLiteral("backgroundo.")})
        QFile::remove(folder.filePath(name + type));
}

void SKTDocument::refreshBackgroundPattern()
{
    const bool pattern = m_windowController
                             ? m_windowController->getDocumentColor().style() == Qt::TexturePattern
                             : m_backgroundImageFlag != 0 && !m_backgroundImage.isNull();
    if (!pattern) {
        m_backgroundImageFlag = 0;
        return;
    }
    if (m_pageSettingsWindowController)
        m_pageSettingsWindowController->showBackgroundImage(m_backgroundImage);
}
