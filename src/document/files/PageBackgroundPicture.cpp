#include "document/files/PageBackgroundPicture.h"

#include "document/core/DocumentWindow.h"
#include "document/core/PageContent.h"
#include "document/core/PageSettingsPanel.h"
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

PageBackgroundPicture::PageBackgroundPicture(PageContent& content, SettingsPanel settingsPanel)
    : m_content(content)
    , m_settings(content.settings())
    , m_settingsPanel(std::move(settingsPanel))
{}

void PageBackgroundPicture::newBackground()
{
    // The settings window steps aside while the open panel runs, and comes back whatever the answer.
    if (PageSettingsPanel* panel = m_settingsPanel())
        panel->hidePanel();
    FilePanelRequest request;
    request.prompt = QStringLiteral("Select");
    request.allowedFileTypes = {"jpg", "JPG", "png", "PNG", "jpeg", "JPEG"};
    const QStringList paths = FilePanel::runOpen(request);
    if (!paths.isEmpty())
        takeBackgroundFrom(paths.first());
    if (PageSettingsPanel* panel = m_settingsPanel())
        panel->showPanel();
}

void PageBackgroundPicture::takeBackgroundFrom(const QString& path)
{
    // Read before anything goes: a file without pixels must not cost the page its current background.
    QImage picture = QImageReader(path).read();
    if (picture.isNull()) {
        Alert::show(kNotReadable, kNotReadableText.arg(QFileInfo(path).fileName()));
        return;
    }
    m_settings.setDocumentChangedCounter(m_settings.documentChangedCounter() + 1);
    removeBackground();
    m_settings.setBackgroundImageType(isPNGFile(path) ? QStringLiteral("PNG") : QStringLiteral("JPG"));
    // The picture's size is its size in pixels, whatever resolution the file names.
    picture.setDevicePixelRatio(1);
    m_settings.setBackgroundImage(picture);
    if (DocumentWindow* window = m_content.windowController())
        window->updateDocumentColor(QBrush(picture), QString());
    m_settings.setBackgroundImageFlag(2);
    refreshBackgroundPattern();
}

void PageBackgroundPicture::removeBackground()
{
    m_settings.setPageColor(Qt::white);
    m_settings.setPageColorHexString(kWhite);
    m_settings.setBackgroundImageFlag(0);
    if (DocumentWindow* window = m_content.windowController())
        window->updateDocumentColor(QBrush(Qt::white), kWhite);
    if (PageSettingsPanel* panel = m_settingsPanel())
        panel->showBackgroundImage(QImage());
    // A page not yet saved has no folder to clean.
    if (m_content.pageFolderPath().isEmpty())
        return;
    const QString type = m_settings.backgroundImageType() == QLatin1String("JPG") ? QStringLiteral("JPG")
                                                                                  : QStringLiteral("PNG");
    const QDir folder(m_content.pageFolderPath());
    for (const QString& name : {QStringLiteral("background."), QStringLiteral("backgroundo.")})
        QFile::remove(folder.filePath(name + type));
}

void PageBackgroundPicture::refreshBackgroundPattern()
{
    const bool pattern =
        m_content.windowController()
            ? m_content.windowController()->getDocumentColor().style() == Qt::TexturePattern
            : m_settings.backgroundImageFlag() != 0 && !m_settings.backgroundImage().isNull();
    if (!pattern) {
        m_settings.setBackgroundImageFlag(0);
        return;
    }
    if (PageSettingsPanel* panel = m_settingsPanel())
        panel->showBackgroundImage(m_settings.backgroundImage());
}
