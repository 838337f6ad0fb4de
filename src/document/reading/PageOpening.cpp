#include "document/reading/PageOpening.h"

#include "document/core/DocumentPageName.h"
#include "document/core/DocumentUndoManager.h"
#include "document/core/DocumentWindow.h"
#include "document/core/PageCanvasState.h"
#include "document/files/PackageLayout.h"
#include "document/files/PagePackaging.h"
#include "document/files/ReceivedPages.h"
#include "document/files/StoredPageSignature.h"
#include "document/files/WorkingCopyRepair.h"
#include "document/format/PageFileFormat.h"
#include "document/format/PageMarkers.h"
#include "document/format/PageObjectRules.h"
#include "document/format/PageRecords.h"
#include "document/format/PageText.h"
#include "document/format/SiteSettings.h"
#include "document/reading/PageNumbers.h"
#include "document/reading/PageReading.h"
#include "document/reading/ProfileDataMigration.h"
#include "document/reading/WebsitePage.h"
#include "model/GraphicKinds.h"
#include "model/SKTGraphic.h"
#include "platform/HiddenDraft.h"
#include "platform/NotificationCenter.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kBaseTemplateFile = DataCentre::kBaseTemplateName + QStringLiteral(".html");
const QString kUnpackingFolder = QStringLiteral("tempFiles");
const QString kReceivedPagesSite = QStringLiteral("Received Pages");

// Where the page of one open comes from.
struct OpenedPage {
    QString baseName;       // the document file's name without extension
    QString pageFileName;   // F: the page file's name
    QString graphicsSource; // the file name the graphics are told they come from
};

QString workingFolder()
{
    return DataCentre::profile().workingFolderPath;
}

// A fresh, empty folder for one unpacking; every open has its own, so no open ever finds the files of
// another in it.
std::unique_ptr<QTemporaryDir> freshUnpackingFolder(const QString& baseName)
{
    const QString area = QDir(workingFolder()).filePath(kUnpackingFolder);
    QDir().mkpath(area);
    auto folder = std::make_unique<QTemporaryDir>(QDir(area).filePath(baseName + QStringLiteral("-XXXXXX")));
    if (!folder->isValid())
        return nullptr;
    return folder;
}

std::unique_ptr<QTemporaryDir> unpacked(const QString& archive, const QString& baseName)
{
    std::unique_ptr<QTemporaryDir> folder = freshUnpackingFolder(baseName);
    if (!folder || !PackageLayout::unpack(archive, folder->path()))
        return nullptr;
    return folder;
}

void postNotification(QObject& poster, const char* name)
{
    NotificationCenter::defaultCenter().post(QString::fromLatin1(name), &poster);
}

// Changes made while it lives record no undo.
class UndoRegistrationOff {
public:
    explicit UndoRegistrationOff(DocumentUndoManager& manager)
        : m_manager(manager)
    {
        m_manager.disableUndoRegistration();
    }
    ~UndoRegistrationOff() { m_manager.enableUndoRegistration(); }
    Q_DISABLE_COPY(UndoRegistrationOff)

private:
    DocumentUndoManager& m_manager;
};

void removeAllGraphicsQuietly(PageContent& d, DocumentUndoManager& undoManager)
{
    UndoRegistrationOff quiet(undoManager);
    d.removeGraphicsAtIndexes(firstIndexes(d.graphics().size()));
}

} // namespace

namespace {

// The nested layout: the page folder and the page file unpack straight into the stamp folder. The
// package's unpacking in the unpacking area shows first whether it holds its page at all: one that does
// not is never unpacked among the received pages.
bool openNestedPackage(PageContent& d, const QString& baseName, const QTemporaryDir* probe)
{
    const QStringList pageTypes = {QStringLiteral("html"), QStringLiteral("php")};
    if (!probe || DataCentre::pageFileIn(probe->path(), baseName, pageTypes).isEmpty())
        return false;
    const QString stamp = ReceivedPages::nestedStampFolderPath(QDateTime::currentDateTime(), baseName);
    const bool newStamp = !QFileInfo::exists(stamp);
    QDir().mkpath(stamp);
    if (!PackageLayout::unpack(d.fileLocation(), stamp)) {
        // The unpacking took back what it wrote; a stamp folder made only for it goes too.
        if (newStamp)
            QDir().rmdir(stamp);
        return false;
    }
    const QString file = DataCentre::pageFileIn(stamp, baseName, pageTypes);
    if (file.isEmpty())
        return false;
    // A document copied and named anew holds its page under the name it was stored with. The user knows the
    // page by its document: its page file, its folder and the references to it take that name, so every
    // publish and export sends it under that name, and its next save packs it so.
    const QFileInfo info(DataCentre::renameUnpackedPage(QDir(stamp).filePath(file), baseName));
    if (info.fileName().isEmpty())
        return false;
    d.settings().setPageName(info.completeBaseName());
    d.settings().setPageFileExtension(info.suffix());
    d.settings().setPagePath(info.filePath());
    d.settings().setTempSavePathLocal(stamp);
    return true;
}

// The flat layout: the page's files lie at the package's root; they move into a folder named after the
// page inside the stamp folder, under a name no earlier open into the same stamp folder took. The page
// keeps its own name: saved again, the package holds the page it was opened with.
bool openFlatPackage(PageContent& d, const QString& baseName)
{
    const std::unique_ptr<QTemporaryDir> unpacking = unpacked(d.fileLocation(), baseName);
    if (!unpacking)
        return false;
    const QDir from(unpacking->path());
    const QString extension = d.settings().pageFileExtension();
    const QString file = DataCentre::pageFileIn(from.path(), baseName, {extension});
    if (file.isEmpty())
        return false;

    const QString stamp = ReceivedPages::stampFolderPath(QDateTime::currentDateTime());
    if (!QFileInfo::exists(stamp)) {
        QDir().mkpath(stamp);
        SiteSettings{kReceivedPagesSite, {}}.write(stamp);
    }
    const QDir page(QDir(stamp).filePath(ReceivedPages::uniquePageFolderName(stamp, baseName, extension)));
    QDir().mkpath(page.path());

    const QString savedName = QFileInfo(file).completeBaseName();
    QFile::rename(from.filePath(file), page.filePath(baseName + u'.' + extension));
    for (const QString& screenshot :
         {savedName + QStringLiteral(".png"), savedName + QStringLiteral("@2x.png")})
        QFile::rename(from.filePath(screenshot), page.filePath(screenshot));
    // What is left is the page folder.
    QDir().rename(from.path(), page.filePath(baseName));

    d.settings().setPageName(baseName);
    d.settings().setPagePath(page.filePath(baseName + u'.' + extension));
    d.settings().setTempSavePathLocal(page.path());
    return true;
}

} // namespace

PageOpening::PageOpening(PageContent& content, DocumentUndoManager& undoManager, PageReading& reading,
                         PageRecords& records, QObject& poster, Hooks hooks)
    : m_content(content)
    , m_undoManager(undoManager)
    , m_reading(reading)
    , m_records(records)
    , m_poster(poster)
    , m_hooks(std::move(hooks))
{}

DocumentResult PageOpening::refreshDocument()
{
    const ProductProfile& profile = DataCentre::profile();
    // Every product opens its pages here, a single document as a website's page: what a save of the
    // document killed on the way left beside it goes, unless a save still writes it, here or in another copy.
    HiddenDraft::removeAbandonedOf(m_content.fileLocation());
    // Signed before anything of it is read: a document stored again while it is read is taken for changed
    // by the next save, never the other way round.
    const std::optional<StoredPageSignature> stored = StoredPageSignature::of(m_content.fileLocation());
    // The flag says where this one open comes from; it is spent here, so that nothing after the open (the
    // page settings' file name above all) reads it as a lasting state of the page.
    const bool fromWebsite = settings().openingFromWebsiteFlag();
    settings().setOpeningFromWebsiteFlag(false);
    postNotification(m_poster, "updateCurrentButtonColor");
    m_hooks.hideAllDocPanels();
    // A reload of the page in hand that finds no page to read keeps the page it has: nothing of it changes
    // before its page file is found and read.
    const bool reload =
        !m_readLocation.isEmpty() && m_readLocation == QFileInfo(m_content.fileLocation()).absoluteFilePath();
    bool pageTouched = false;
    // Any other page that cannot be read leaves the document empty, and marked so that it is not saved over
    // its file.
    const auto failToOpen = [this, reload, &pageTouched](const QString& why) {
        qWarning("The page could not be opened: %s", qPrintable(why));
        DocumentResult result = DocumentResult::failed(DocumentResult::NotOpened, why);
        result.fileName = QFileInfo(m_content.fileLocation()).fileName();
        if (reload && !pageTouched)
            return result;
        removeAllGraphicsQuietly(m_content, m_undoManager);
        m_undoManager.removeAllActions();
        m_pageLoadFailed = true;
        m_readLocation.clear();
        return result;
    };

    // Page file name and type from the document file.
    const QFileInfo location(m_content.fileLocation());
    OpenedPage page;
    page.baseName = location.completeBaseName();
    const QString extension = location.suffix();
    page.pageFileName = page.baseName;
    if (extension == PageSettings::kFormPageType) {
        page.pageFileName = page.baseName + QStringLiteral(".php");
        settings().setPageFileType(PageSettings::kFormPageType);
        settings().setPageFileExtension(QStringLiteral("php"));
    } else if (extension == profile.documentExtension) {
        page.pageFileName = page.baseName + QStringLiteral(".html");
        settings().setPageFileType(profile.documentExtension);
        settings().setPageFileExtension(QStringLiteral("html"));
    }
    const QString trimmedBase = documentPageName(m_content.fileLocation());
    std::unique_ptr<QTemporaryDir> probe;
    if (profile.responsiveDesign) {
        probe = unpacked(m_content.fileLocation(), trimmedBase);
        // The package's page, under the document's name or, in a copy named anew, under the one it was
        // stored with, tells an HTML page from a PHP one.
        const QString stored = probe ? DataCentre::pageFileIn(probe->path(), trimmedBase,
                                                              {QStringLiteral("html"), QStringLiteral("php")})
                                     : QString();
        if (probe && QFileInfo(stored).suffix() != QLatin1String("html")) {
            settings().setPageFileExtension(QStringLiteral("php"));
            page.pageFileName = page.baseName + QStringLiteral(".php");
        }
    }

    // A page of a website is read where it lies; a single page is unpacked into a folder of its own.
    QString website =
        m_content.windowController() ? m_content.windowController()->openWebsiteFolderTempPath() : QString();
    if (!m_content.windowController()) {
        website = settings().openingWebsiteFolderPath();
        settings().setOpeningWebsiteFolderPath(QString());
    }
    settings().setOpenWebsiteFolderTempPath(website);
    // A page of the website stays read where it lies on every reload, however the reload was asked for.
    const bool inPlace = !website.isEmpty() && (fromWebsite || WebsitePage::isReadInPlace(m_content));
    bool located = false;
    // Whether the page read is unpacked from its document by this open, or read from a working copy made
    // before.
    bool unpackedNow = !inPlace;
    if (inPlace) {
        // The working copy may carry another name than the document when two documents share one.
        const QString listed = m_content.windowController()
                                   ? m_content.windowController()->websitePageFileName(location.fileName())
                                   : QString();
        if (!listed.isEmpty())
            page.pageFileName = listed;
        settings().setPagePath(QDir(website).filePath(page.pageFileName));
        // The website's working copy may have been removed while its window was open: the page is unpacked
        // into it again from its document.
        if (!QFileInfo(settings().pagePath()).isFile())
            unpackedNow =
                WorkingCopyRepair::restoreWebsitePage(m_content.fileLocation(), website, page.pageFileName);
        settings().setTempSavePathLocal(website);
        settings().setPageName(QFileInfo(page.pageFileName).completeBaseName());
        page.graphicsSource = page.pageFileName;
        located = true;
    } else if (profile.responsiveDesign) {
        located = openNestedPackage(m_content, trimmedBase, probe.get());
        probe.reset();
        page.graphicsSource = page.baseName;
    } else {
        located = openFlatPackage(m_content, trimmedBase);
        page.graphicsSource = page.baseName + u'.' + settings().pageFileExtension();
    }
    if (!located || !QFileInfo(settings().pagePath()).isFile())
        return failToOpen(QStringLiteral("The page document could not be unpacked or holds no page file."));

    // The text, read once; page settings from its markers.
    QString text = PageText::read(settings().pagePath());
    if (text.isNull())
        return failToOpen(QStringLiteral("The page file could not be read."));
    pageTouched = true;
    removeAllGraphicsQuietly(m_content, m_undoManager);
    const DataCentre::PageMarkerFlags markers = DataCentre::grabMarkerFlags(text);
    settings().setInheritCustomHeaderCodeFlag(markers.inheritCustomHeaderCode ? 1 : 0);
    settings().setInheritMetadataFlag(markers.inheritMetadata ? 1 : 0);
    settings().setUseBaseTemplateFlag(markers.useBaseTemplate ? 1 : 0);
    m_content.canvasState().canvasRotation = markers.rotateCanvas90 ? 90 : 0;
    settings().setPublishExt(markers.publishExt);
    const bool baseTemplatePage = page.pageFileName == kBaseTemplateFile;
    if (baseTemplatePage) {
        settings().setInheritCustomHeaderCodeFlag(0);
        settings().setInheritMetadataFlag(0);
        settings().setUseBaseTemplateFlag(0);
    }
    settings().setInheritMetaDescriptionFlag(settings().inheritMetadataFlag() == 1 ? 1 : 0);
    settings().setInheritMetaKeywordsFlag(settings().inheritMetadataFlag() == 1 ? 1 : 0);
    DocumentResult result;
    if (!baseTemplatePage && settings().useBaseTemplateFlag() == 1) {
        applyAutoBaseTemplate();
        result.missingFonts = m_reading.replacedFontFamilies();
    }

    // Old profile data is moved into keyed blocks first; the text is read again afterwards, so what was
    // moved is what the page holds from now on.
    if (DataCentre::oldDovrinprofileFlag(text)) {
        settings().setPageOfficialName(DataCentre::migrateOldProfileData(settings().pagePath()).pageTitle);
        const QString migrated = PageText::read(settings().pagePath());
        if (!migrated.isNull())
            text = migrated;
    } else {
        // A product without page-title columns still names its page through the page title sheet, and the
        // page writes that title into its marker: it is read back, or the next save would write it away.
        settings().setPageOfficialName(profile.pageTitlesEnabled ? DataCentre::grabPageTitle(text)
                                                                 : DataCentre::grabPageTitleMarker(text));
    }
    ProfileDictionary profileValues;
    for (const QString& key : profile.profileFieldKeys) {
        profileValues.insert(key, DataCentre::grabKeyedValue(key, text));
    }
    settings().setProfileDictionary(profileValues);

    GraphicList loaded;
    try {
        const ElementRecordList records = m_reading.presentObjects(
            text, settings().pageName(), website, settings().pageName(), settings().pagePath());
        m_records.elementRecords = records;
        QVariantList dictionaries;
        m_pageHoldsUneditableElements = false;
        for (const GraphicPropertyDictionary& d :
             SKTGraphic::convertArrayToProperties(records, page.graphicsSource)) {
            // Elements of kinds this version cannot edit would be lost by the next save.
            if (!GraphicKinds::isKind(d.value(QStringLiteral("className")).toString()))
                m_pageHoldsUneditableElements = true;
            dictionaries.append(d);
        }
        loaded = SKTGraphic::graphicsWithPropertiesPasted(dictionaries);
    } catch (const std::exception& error) {
        return failToOpen(QString::fromUtf8(error.what()));
    }
    result.missingFonts += m_reading.replacedFontFamilies();
    {
        UndoRegistrationOff quiet(m_undoManager);
        m_content.insertGraphics(loaded, firstIndexes(loaded.size()));
        m_hooks.forgetPrintInfo();
    }

    m_hooks.updateWindowTitle();
    if (m_content.windowController())
        m_content.windowController()->refreshPageBackgroundColor();
    m_undoManager.removeAllActions();
    m_content.setDocumentEdited(false);
    m_pageLoadFailed = false;
    m_readLocation = QFileInfo(m_content.fileLocation()).absoluteFilePath();
    // A working copy of a website's page was unpacked with the others and signed then.
    if (unpackedNow || !StoredPageSignatures::remembered(settings().pagePath()))
        StoredPageSignatures::remember(settings().pagePath(), stored);
    const std::optional<StoredPageSignature> readFrom = StoredPageSignatures::remembered(settings().pagePath());
    m_storedPage = readFrom ? std::optional(StoredPageRecord{m_readLocation, readFrom}) : std::nullopt;

    if (profile.showProfilePopoverOnOpen)
        postNotification(m_poster, settings().pageName() == DataCentre::kBaseTemplateName
                                       ? "hideProfilePopover"
                                       : "displayProfilePopover");
    if (profile.dragInspector)
        postNotification(m_poster, "refreshInspectorPanel");
    return result;
}

DocumentResult PageOpening::reopenStoredPage()
{
    // A website's page is read from its working copy, which is unpacked again from the document first.
    if (WebsitePage::isReadInPlace(m_content)) {
        const std::optional<StoredPageSignature> stored = StoredPageSignature::of(m_content.fileLocation());
        if (!WorkingCopyRepair::restoreWebsitePage(m_content.fileLocation(), settings().tempSavePathLocal(),
                                                   QFileInfo(settings().pagePath()).fileName())) {
            DocumentResult result = DocumentResult::failed(
                DocumentResult::NotOpened, QStringLiteral("The stored page document could not be unpacked."));
            result.fileName = QFileInfo(m_content.fileLocation()).fileName();
            return result;
        }
        StoredPageSignatures::remember(settings().pagePath(), stored);
    }
    const DocumentResult reopened = refreshDocument();
    // The page's tile shows the version read, as after a save.
    if (reopened.ok())
        postNotification(m_poster, "refreshDocIcon");
    return reopened;
}

DocumentResult PageOpening::updateMobileView(int selectedSegment)
{
    settings().setMobileVersionFlag(selectedSegment != 0);
    return refreshDocument();
}

void PageOpening::applyAutoBaseTemplate()
{
    const QString path = QDir(settings().openWebsiteFolderTempPath()).filePath(kBaseTemplateFile);
    if (settings().openWebsiteFolderTempPath().isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        // Its working copy went with the website's: it comes again from its document beside this page's.
        const QString document =
            QFileInfo(m_content.fileLocation()).dir().filePath(DataCentre::profile().baseTemplateFile);
        if (WorkingCopyRepair::unpackWebsitePage(document, settings().openWebsiteFolderTempPath(),
                                                 kBaseTemplateFile)
                .isEmpty())
            return;
    }
    // A base template that cannot be read leaves the page as it is, and says so in the log.
    QString text = PageText::read(path);
    if (text.isNull()) {
        qWarning("The base template %s could not be read", qPrintable(path));
        return;
    }
    // A page-number text box of the base template shows each page's own number on printed sheets.
    if (DataCentre::profile().printSheetDesign)
        text = PageNumbers::replacePageNumbers(m_content, text);
    settings().setBaseTemplateCustomHeaderCode(QStringLiteral(""));
    try {
        const ElementRecordList records = m_reading.presentObjects(text, DataCentre::kBaseTemplateName,
                                                                   settings().openWebsiteFolderTempPath(),
                                                                   DataCentre::kBaseTemplateName, path);
        m_records.elementRecords = records;
        const GraphicList base = SKTGraphic::graphicsWithProperties(records, DataCentre::kBaseTemplateName);
        {
            UndoRegistrationOff quiet(m_undoManager);
            m_content.removeGraphicsAtIndexes(firstIndexes(m_content.graphics().size()));
            m_content.insertGraphics(base, firstIndexes(base.size()));
        }
        if (m_content.windowController())
            m_content.windowController()->refreshPageBackgroundColor();
    } catch (const std::exception& error) {
        qWarning("The base template %s could not be read: %s", qPrintable(path), error.what());
    }
}

QString PageOpening::savingRefusal() const
{
    if (m_pageLoadFailed)
        return QStringLiteral("This file could not be opened, so it is not saved over.");
    if (m_pageHoldsUneditableElements)
        return QStringLiteral("This page holds elements (such as tables, web components or form fields) that "
                              "this version cannot edit yet, so it is not saved over.");
    return {};
}

bool WebsitePage::isReadInPlace(const PageContent& document)
{
    const QString website = document.settings().openWebsiteFolderTempPath();
    return !website.isEmpty() && !document.settings().pagePath().isEmpty() &&
           QFileInfo(document.settings().pagePath()).absolutePath() == QDir(website).absolutePath();
}
