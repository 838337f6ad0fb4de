/*
 * Turns the open page into source text on demand and hands it to a viewer that is created once and
 * then reused. Generating and presenting are separate steps, so other code can be shown through
 * the same viewer. Copying reads back what that viewer holds, so it does nothing before a viewer
 * exists.
 */
#include "document/writing/SourceCodeViewing.h"

#include "document/core/PageContent.h"
#include "document/core/SourceCodeViewer.h"
#include "document/writing/PageGeneration.h"
#include "platform/Alert.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// The flag under which the page is written as for publishing.
constexpr int kPublishingUpload = 999;

} // namespace

SourceCodeViewing::SourceCodeViewing(PageContent& content, PageGeneration& generation, ViewerMaker makeViewer)
    : m_content(content)
    , m_generation(generation)
    , m_makeViewer(std::move(makeViewer))
{}

SourceCodeViewing::~SourceCodeViewing() = default;

QString SourceCodeViewing::showSourceCode(bool responsiveOutput)
{
    PageSettings& settings = m_content.settings();
    settings.setFTPUploadFlag(kPublishingUpload);
    if (settings.pageName().isEmpty())
        settings.setPageName(m_content.createFileName());
    const QString source = m_generation.generateSourceCode(settings.pageName(), responsiveOutput ? 1 : 0);
    // Goes back to 0, not to an earlier value, before the viewer opens, so nothing run from there
    // still sees the publishing flag.
    settings.setFTPUploadFlag(0);
    presentCode(QStringLiteral("Source Code"), source);
    return source;
}

void SourceCodeViewing::presentCode(const QString& title, const QString& code)
{
    if (!m_sourceCodeController)
        m_sourceCodeController = m_makeViewer();
    // The maker may answer null; the next call then asks it again.
    if (m_sourceCodeController)
        m_sourceCodeController->showCode(title, code);
}

void SourceCodeViewing::grabSourceCode()
{
    if (!m_sourceCodeController)
        return;
    QGuiApplication::clipboard()->setText(m_sourceCodeController->code());
    Alert::show(QStringLiteral("Copied to Clipboard"));
}
