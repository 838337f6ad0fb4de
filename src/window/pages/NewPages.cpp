#include "window/pages/NewPages.h"

#include "document/facade/SKTDocument.h"
#include "document/files/PagePackaging.h"
#include "document/format/PageMarkers.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/transfer/UploadFTPS.h"
#include "profile/DataCentre.h"
#include "profile/LabelTemplateHelper.h"
#include "profile/print/PrintCanvas.h"
#include "profile/services/ProgressWindow.h"
#include "window/canvas/CanvasSizing.h"
#include "window/pagelist/PageList.h"
#include "window/pages/NewPageChoice.h"
#include "window/pages/PageMakingWindow.h"
#include "window/pages/ProjectFolder.h"
#include "window/pages/VelkNSButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>

// New pages of a website from the pages shipped with the product, and the loop that reopens the pages that
// must follow a changed base template.

namespace {

const QString kTemporaryFolder = QStringLiteral("baseTemplateTemp");
const QString kResponsiveVersionFolder = QStringLiteral("responsiveVersion");
const QString kBlankFolder = QStringLiteral("blank");
const QString kBlankName = QStringLiteral("Blank");
const QString kNameRefused = QStringLiteral("Invalid Page Name");
const QString kNameRefusedText = QStringLiteral(
    "The name \"%1\" cannot name a page: a page name may not begin with a dot nor hold a comma, "
    "\"/\" or \"\\\". Please choose another name.");
const QString kPageNotAdded = QStringLiteral("Could Not Add Page");
const QString kPageNotAddedText = QStringLiteral("The new page could not be written to\n%1");

NewPages::DocumentOpener& documentOpener()
{
    static NewPages::DocumentOpener opener;
    return opener;
}

QString templatePath(const QString& category, const QString& name)
{
    return QDir(QDir(Bundle::main().resourcesPath()).filePath(DataCentre::profile().templateFolder))
        .filePath(category + u'/' + name);
}

// Sets the three inheritance markers of a new page and its title.
void stampNewPage(const QString& sourcePath, int baseTemplate, int inherit, const QString& title)
{
    DataCentre::applyBaseTemplate(sourcePath, baseTemplate);
    DataCentre::applyInheritCustomHeaderCode(sourcePath, inherit);
    DataCentre::applyInheritMetadata(sourcePath, inherit);
    DataCentre::applyPageTitle(sourcePath, title);
}

} // namespace

void NewPages::setDocumentOpener(DocumentOpener opener)
{
    documentOpener() = std::move(opener);
}

void NewPages::alertNewPageFailure(const QString& message, const QString& informative)
{
    Alert alert(message, informative);
    alert.runModal(&m_window);
}

NewPages::NewPages(QWidget& window, SKTDocument* const& document, PageList& pages, CanvasSizing& sizing,
                   NewPagesWindow asks)
    : m_window(window)
    , m_document(document)
    , m_pageList(pages)
    , m_canvasSizing(sizing)
    , m_asks(std::move(asks))
{}

// ---- Temporary pages

QString NewPages::prepTempDocPath(const QString& documentPath, const QString& sourceExtension) const
{
    const QString folder = QDir(DataCentre::profile().workingFolderPath).filePath(kTemporaryFolder);
    QDir(folder).removeRecursively();
    const QString target = QDir(folder).filePath(QFileInfo(documentPath).fileName());
    if (!DataCentre::profile().responsiveDesign)
        QDir().mkpath(target);
    else
        QDir().mkpath(folder);
    if (DataCentre::migrateWebsitePage(documentPath, target).isEmpty())
        return {};
    const QFileInfo page(target);
    return QDir(page.path()).filePath(page.completeBaseName() + u'.' + sourceExtension);
}

bool NewPages::zipDoc(const QString& documentPath, const QString& sourcePath) const
{
    const QFileInfo source(sourcePath);
    const QString stem = QDir(source.path()).filePath(source.completeBaseName());
    // Packed beside the target and moved onto it: the old document stays whole when packing fails. The
    // packed name keeps the target's extension, which tells a form page's package.
    const QFileInfo target(documentPath);
    const QString packed = QDir(target.path()).filePath(QStringLiteral(".packing-") + target.fileName());
    UploadFTPS transfer;
    const bool written = DataCentre::profile().responsiveDesign ? transfer.zipDocument_mailchimp(stem, packed)
                                                                : transfer.zipDocument(stem, packed);
    if (!written) {
        QFile::remove(packed);
        return false;
    }
    return DataCentre::moveReplacing(packed, documentPath);
}

QString NewPages::prepAndRenameDoc(const QString& sourcePath, const QString& newFileName) const
{
    return DataCentre::renameUnpackedPage(sourcePath, QFileInfo(newFileName).completeBaseName());
}

// ---- Adding pages

bool NewPages::finishNewPage(const QString& sourcePath, const QString& target)
{
    if (sourcePath.isEmpty() || !QFileInfo::exists(sourcePath) || !zipDoc(target, sourcePath)) {
        alertNewPageFailure(kPageNotAdded, kPageNotAddedText.arg(target));
        return false;
    }
    const ProductProfile& profile = DataCentre::profile();
    m_document->setOpeningFromWebsiteFlag(true);
    m_pageList.refreshWebsite();
    const std::shared_ptr<LabelTemplateHelper> labelSheet = m_document->labelTemplateHelper();
    m_pageList.openWebsitePage(target);
    if (profile.printSheetDesign) {
        if (labelSheet) {
            m_document->setLabelTemplateHelper(labelSheet);
            m_canvasSizing.applyPrintSheet(
                m_document->canvasState().grabLabelHelper(labelSheet->templateDescription()));
        }
        m_asks.addPlaceHolder();
    }
    m_pageList.saveOpenPage();
    m_pageList.refreshWebsite();
    m_pageList.saveOpenPage();
    return true;
}

bool NewPages::addBlankPage(const QString& fileName)
{
    if (!m_document || m_pageList.openWebsiteFolderPath().isEmpty())
        return false;
    if (!ProjectFolder::isAcceptablePageName(fileName)) {
        alertNewPageFailure(kNameRefused, kNameRefusedText.arg(fileName));
        return false;
    }
    if (!m_pageList.leaveOpenPage())
        return false;
    const ProductProfile& profile = DataCentre::profile();
    const QString target = QDir(m_pageList.openWebsiteFolderPath()).filePath(fileName);
    const QString starter = templatePath(kBlankFolder, kBlankName + u'.' + profile.documentExtension);
    const QString source = prepTempDocPath(starter, QStringLiteral("html"));
    if (!source.isEmpty())
        stampNewPage(source, 1, 0, QStringLiteral(""));
    return finishNewPage(source, target);
}

void NewPages::moveTile(const QString& documentName, qsizetype position)
{
    VelkNSButton* tile = m_pageList.grabVelkButtonWithPageName(documentName);
    if (!tile)
        return;
    QList<VelkNSButton*> tiles = m_pageList.siteIconArray();
    tiles.removeOne(tile);
    tiles.insert(std::clamp<qsizetype>(position, 0, tiles.size()), tile);
    m_pageList.setSiteIconArray(tiles);
    if (DataCentre::profile().usePageOrderIndex)
        m_pageList.writePageOrderIndexFile();
    m_pageList.refreshWebsite();
}

bool NewPages::appendBlankPage()
{
    const QString name =
        m_pageList.generateDefaultPageName() + u'.' + DataCentre::profile().documentExtension;
    if (!addBlankPage(name))
        return false;
    moveTile(name, m_pageList.siteIconArray().size());
    return true;
}

void NewPages::directlyAddBlankPage()
{
    if (appendBlankPage())
        PageMakingWindow(&m_window).finish();
}

void NewPages::insertBlankPage()
{
    // With no page under the click the new page goes to the end, leaving the order as it is.
    if (!m_pageList.determinePageClicked() || !m_pageList.selectedVelkPageButton()) {
        directlyAddBlankPage();
        return;
    }
    if (!m_pageList.leaveOpenPage())
        return;
    const qsizetype position = m_pageList.siteIconArray().indexOf(m_pageList.selectedVelkPageButton());
    const QString name =
        m_pageList.generateDefaultPageName() + u'.' + DataCentre::profile().documentExtension;
    if (!addBlankPage(name))
        return;
    moveTile(name, position < 0 ? m_pageList.siteIconArray().size() : position);
    PageMakingWindow(&m_window).finish();
}

void NewPages::launchUsingBaseTemplate(const NewPageChoice& choice)
{
    const ProductProfile& profile = DataCentre::profile();
    m_asks.searchField->clearFocus();
    m_asks.canvas->setFocus();
    const QString source = templatePath(choice.selectedTemplateCategoryFolder, choice.selectedTemplateName);
    // A responsive product's pages are of its own document type, whatever the template's: another type
    // would not be one of its website's pages.
    const QString fileType = profile.responsiveDesign ? profile.documentExtension : choice.pageFileType;
    const QString fileName = choice.pageFileName.isNull()
                                 ? choice.directlySelectFileName + u'.' + choice.pageFileType
                                 : choice.pageFileName + u'.' + fileType;
    if (!ProjectFolder::isAcceptablePageName(fileName)) {
        alertNewPageFailure(kNameRefused, kNameRefusedText.arg(fileName));
        return;
    }
    const QString sourceExtension = choice.pageFileType == ProjectFolder::kFormDocumentExtension
                                        ? QStringLiteral("php")
                                        : QStringLiteral("html");
    const int flag = choice.applyBaseTemplate ? 1 : 0;

    if (!m_pageList.openWebsiteFolderPath().isEmpty() && m_document) {
        if (!m_pageList.leaveOpenPage())
            return;
        // The page document holds its page under its own name: a form page is found by it.
        QString page = prepTempDocPath(source, sourceExtension);
        if (!page.isEmpty())
            page = prepAndRenameDoc(page, fileName);
        if (!page.isEmpty())
            stampNewPage(page, flag, flag, choice.pageTitle);
        if (finishNewPage(page, QDir(m_pageList.openWebsiteFolderPath()).filePath(fileName)))
            PageMakingWindow(&m_window).finish();
        return;
    }

    // Without a project the template opens as an untitled document of its own.
    const QString received = QDir(profile.workingFolderPath).filePath(profile.receivedPagesFolderName);
    QDir().mkpath(received);
    const QString copy = QDir(received).filePath(ProjectFolder::freeFileName(received, fileName));
    if (!QFile::copy(source, copy) || !documentOpener()) {
        alertNewPageFailure(kPageNotAdded, kPageNotAddedText.arg(copy));
        return;
    }
    SKTDocument* opened = documentOpener()(copy);
    if (!opened)
        return;
    opened->setOpeningFromWebsiteFlag(false);
    opened->setUseBaseTemplateFlag(flag);
    opened->setFileLocation({});
}

// ---- The page loop

bool NewPages::isFirstFileNewer(const QString& a, const QString& b)
{
    return ProjectFolder::isFirstFileNewer(a, b);
}

void NewPages::loopThroughPages(bool force, const PublishVersionWritten& written)
{
    const ProductProfile& profile = DataCentre::profile();
    DataCentre::showProgressIndicator();
    m_window.setWindowOpacity(0);
    m_pageList.setLoopThroughFlag(!force);
    // Opening the pages may rebuild the tiles: those that go are passed over.
    QList<QPointer<VelkNSButton>> tiles;
    for (VelkNSButton* tile : m_pageList.siteIconArray())
        tiles.append(tile);
    const QString editedPage = m_document ? QFileInfo(m_document->fileLocation()).fileName() : QString();
    const QString baseTemplate = QDir(m_pageList.openWebsiteFolderPath()).filePath(profile.baseTemplateFile);
    const int count = int(tiles.size());
    for (int i = 0; i < count; ++i) {
        VelkNSButton* tile = tiles[i];
        if (!tile)
            continue;
        const QString pageName = tile->pageName();
        const bool followsBaseTemplate =
            tile->useBaseTemplateFlag() == 1 && pageName != profile.baseTemplateFile &&
            isFirstFileNewer(baseTemplate, QDir(m_pageList.openWebsiteFolderPath()).filePath(pageName));
        const bool rebuilt = followsBaseTemplate || force || profile.refreshAllPagesInLoop;
        if (rebuilt || profile.responsiveDesign) {
            m_pageList.launchSelected(tile);
            // A page is rebuilt by writing it as read now, its base template's objects with it; leaving it
            // writes only an edit.
            if (rebuilt)
                m_pageList.saveOpenPage();
            if (profile.responsiveDesign && m_document) {
                const QString folder = QDir(profile.workingFolderPath).filePath(kResponsiveVersionFolder);
                QDir().mkpath(folder);
                const QString exported = QDir(folder).filePath(QFileInfo(pageName).completeBaseName() + u'.' +
                                                               m_document->pageFileExtension());
                QFile::remove(exported);
                m_document->saving().exportPublishVersion(exported);
                if (written)
                    written(*m_document, pageName);
            }
        }
        DataCentre::updateProgressBar(i, count, pageName);
    }
    // The user goes on with the page that was being edited, not the last one the loop visited. One that
    // another program renamed or removed meanwhile has no tile to go back to: the last page visited stays,
    // its publish version written as leaving it would have written it.
    if (m_document && QFileInfo(m_document->fileLocation()).fileName() != editedPage) {
        if (VelkNSButton* edited = m_pageList.grabVelkButtonWithPageName(editedPage))
            m_pageList.launchSelected(edited);
        else
            m_pageList.writePublishVersion();
    }
    if (m_document)
        m_document->setLoopThroughFlag(m_pageList.loopThroughFlag());
    // A rebuild of every page writes the open one too; otherwise it is written only with an edit.
    if (force)
        m_pageList.saveOpenPage();
    else
        m_pageList.leaveOpenPage();
    m_pageList.setLoopThroughFlag(false);
    // The loop ends with its last save: the open page is edited on, and its next saves write its pictures.
    if (m_document)
        m_document->setLoopThroughFlag(false);
    DataCentre::updateProgressBar(count, count, QString());
    m_window.setWindowOpacity(1);
}

void NewPages::totalRefreshWebsite()
{
    rebuildWebsite(false);
}

void NewPages::forceRefreshWebsite()
{
    rebuildWebsite(true);
}

void NewPages::rebuildWebsite(bool force)
{
    m_pageList.saveOpenPage();
    if (m_asks.isInspectorShown())
        m_asks.toggleSidebarDrawer();
    m_pageList.refreshWebsite();
    loopThroughPages(force);
    m_pageList.refreshPageListingDisplay();
}

bool NewPages::needToForceRefresh() const
{
    const QList<VelkNSButton*> tiles = m_pageList.siteIconArray();
    return std::any_of(tiles.begin(), tiles.end(), [&](const VelkNSButton* tile) {
        return !DataCentre::isBootStrapBeingUsed(m_pageList.unpackPage(*tile));
    });
}
