#include "document/writing/PageSaving.h"

#include "document/core/DocumentWindow.h"
#include "document/core/PublishVersionFile.h"
#include "document/files/PageImageAssets.h"
#include "document/files/PageScreenshots.h"
#include "document/format/PageCharset.h"
#include "document/format/PageText.h"
#include "document/reading/PageOpening.h"
#include "document/writing/PackingLine.h"
#include "document/writing/PageGeneration.h"
#include "platform/FilePanel.h"
#include "platform/NotificationCenter.h"
#include "platform/WriteProgress.h"
#include "profile/DataCentre.h"
#include "profile/services/FileServices.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

#include <optional>

namespace {

// FTPUploadFlag while the page is written for publishing, preview or the source view.
constexpr int kPublishWrite = 999;
const QString kNoPageFolder = QStringLiteral("The page has no folder to save into.");
const QString kNoPageFolderMade = QStringLiteral("The page's folder could not be made: ");
const QString kNotWritten = QStringLiteral("The page could not be written into ");
const QString kTempFilesFolder = QStringLiteral("tempFiles");
const QString kReadOnlyDocument = QStringLiteral(
    "The page document \"%1\" is read-only, so it is not saved over. Make it writable to save the "
    "changes there, or save the page under another name.");
const QString kStoredElsewhere = QStringLiteral(
    "The page document \"%1\" was changed by another program since this page was read, so it is "
    "not saved over.");
const QString kStoredGone = QStringLiteral(
    "The page document \"%1\" was renamed or removed by another program since this page was read, so the "
    "page is not stored under its old name again.");
const QString kNotReopened = QStringLiteral("The stored page could not be read again: ");

// The page text in the charset its head declares, or, where it declares none, the one its encoding setting
// chooses; none when the text has characters that charset lacks, so nothing is written in place of them.
std::optional<QByteArray> publishBytes(const QString& text, const PageSettings& settings)
{
    const PageCharset::Charset charset =
        PageCharset::declaredIn(QStringView(text))
            .value_or(PageCharset::ofEncodingType(settings.encodingType(), settings.isFormPage()));
    return PageCharset::encoded(text, charset);
}

// Writes the page text in the encoding chosen for publishing, replacing the file. On failure `error` tells
// why; `unwritten` leads the text of a file that could not be written.
bool writePublished(const QString& path, const QString& text, const PageSettings& settings,
                    const QString& unwritten, QString& error)
{
    const std::optional<QByteArray> bytes = publishBytes(text, settings);
    if (!bytes) {
        error =
            QStringLiteral("The page holds characters that %1 cannot write.").arg(settings.encodingType());
        return false;
    }
    QString reason;
    if (!DataCentre::replaceFile(path, *bytes, &reason)) {
        error = unwritten + path + QStringLiteral(": ") + reason;
        return false;
    }
    return true;
}

// The name a Save As offers beside the stored document: its own followed by the first free number from 2
// ("Prices 2.velkpage"), so that accepting the panel as it opens replaces nothing.
QString freeNameBeside(const QString& stored, const QString& extension)
{
    const QFileInfo document(stored);
    const QDir folder = document.absoluteDir();
    const QString suffix = extension.isEmpty() ? QString() : u'.' + extension;
    QString name;
    for (int number = 2; name.isEmpty() || folder.exists(name); ++number)
        name = document.completeBaseName() + u' ' + QString::number(number) + suffix;
    return name;
}

QString absolutePath(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

// A page document its owner made read-only is not saved over, whoever runs the program: the file system would
// let a rename replace it, and the user's lock would be gone without a word.
bool isLockedDocument(const QString& location)
{
    const QFileInfo document(location);
    return document.isFile() && !(document.permissions() & QFileDevice::WriteOwner);
}

} // namespace

PageSaving::PageSaving(PageContent& content, PageGeneration& generation, PageImageAssets& imageAssets,
                       PageOpening& opening, QObject& poster, Hooks hooks)
    : m_content(content)
    , m_generation(generation)
    , m_imageAssets(imageAssets)
    , m_opening(opening)
    , m_poster(poster)
    , m_hooks(std::move(hooks))
{}

QString PageSaving::storedPageFilePath() const
{
    if (settings().tempSavePathLocal().isEmpty())
        return {};
    return QDir(settings().tempSavePathLocal())
        .filePath(settings().pageName() + u'.' + settings().pageFileExtension());
}

QString PageSaving::publishPageFilePath() const
{
    if (settings().tempSavePathLocal().isEmpty())
        return {};
    return QDir(settings().tempSavePathLocal())
        .filePath(PublishVersionFile::fileName(settings().pageName(), settings().pageFileExtension()));
}

DocumentResult PageSaving::askPageToSaveItself()
{
    return saveThisPage(m_content.fileLocation(), 0);
}

DocumentResult PageSaving::pageAsStored(bool saveEdit)
{
    // A page never saved has no document to go out as, nor to be saved into.
    if (m_content.fileLocation().isEmpty())
        return {};
    const std::optional<StoredPageChange> change = storedChangeAt(m_content.fileLocation());
    if (!hasEdit()) {
        if (change && change->stored)
            return m_opening.reopenStoredPage();
        return {};
    }
    if (change || saveEdit)
        return askPageToSaveItself();
    return {};
}

DocumentResult PageSaving::leavePage()
{
    if (!hasEdit())
        return {};
    return askPageToSaveItself();
}

bool PageSaving::hasEdit() const
{
    return m_content.isDocumentEdited() || settings().documentChangedCounter() >= 1;
}

DocumentResult PageSaving::saveToURL(const QString& location)
{
    return saveThisPage(location, 0);
}

DocumentResult PageSaving::saveThisPage(const QString& location, int mode)
{
    const QString refusal = m_opening.savingRefusal();
    if (!refusal.isEmpty())
        return DocumentResult::failed(DocumentResult::Refused, refusal);
    const QString previousLocation = m_content.fileLocation();
    DocumentResult result;
    try {
        result = writePageDocument(location, mode);
    } catch (const std::exception& error) {
        // A save that breaks off is a failed one: callers are slots, which no exception may leave.
        m_content.setFileLocation(previousLocation);
        settings().setDocumentChangedCounter(std::max(settings().documentChangedCounter(), 1));
        result = DocumentResult::failed(DocumentResult::NotSaved, QString::fromUtf8(error.what()));
    }
    if (const std::optional<StoredPageChange> change = std::exchange(m_storedPageChange, std::nullopt))
        return answerStoredPageChange(*change, location, mode);
    m_content.setDocumentEdited(!result.ok());
    m_hooks.updateWindowTitle();
    return result;
}

DocumentResult PageSaving::answerStoredPageChange(const StoredPageChange& change, const QString& location,
                                                  int mode)
{
    switch (m_hooks.storedPageChanged ? m_hooks.storedPageChanged(change.stored)
                                      : StoredPageAnswer::Unanswered) {
    case StoredPageAnswer::SaveOver:
        // Over the document as the user was shown it: one stored again meanwhile is asked about again. One
        // that was gone is stored anew under its old name.
        StoredPageSignatures::remember(workingCopyPageFile(), change.stored);
        m_opening.setStoredPage(StoredPageRecord{absolutePath(location), change.stored});
        return saveThisPage(location, mode);
    case StoredPageAnswer::Reopen: {
        const DocumentResult reopened = m_opening.reopenStoredPage();
        if (!reopened.ok())
            return DocumentResult::failed(DocumentResult::NotSaved, kNotReopened + reopened.error);
        return reopened;
    }
    case StoredPageAnswer::SaveAs: {
        const DocumentResult saved = saveToChosenFile();
        if (saved.outcome != DocumentResult::Cancelled)
            return saved;
        // No file chosen: the page stays as it is, unsaved, and the stored one too.
        m_content.setDocumentEdited(true);
        return saved;
    }
    case StoredPageAnswer::KeepUnsaved:
        // The user's own choice: nothing further to tell, and the page stays where it is, unsaved.
        m_content.setDocumentEdited(true);
        m_hooks.updateWindowTitle();
        return DocumentResult::failed(DocumentResult::NotSaved, {});
    case StoredPageAnswer::Unanswered:
        break;
    }
    m_content.setDocumentEdited(true);
    m_hooks.updateWindowTitle();
    const QString& why = change.stored ? kStoredElsewhere : kStoredGone;
    return DocumentResult::failed(DocumentResult::NotSaved, why.arg(QFileInfo(location).fileName()));
}

std::optional<PageSaving::StoredPageChange> PageSaving::storedChangeAt(const QString& location) const
{
    if (location.isEmpty())
        return std::nullopt;
    const std::optional<StoredPageRecord> known = knownStoredPage(location);
    if (!known)
        return std::nullopt;
    const bool there = QFileInfo::exists(location);
    // The user chose to store the page where no document was: one another program put there since is its.
    if (!known->signature)
        return there ? std::optional(StoredPageChange{StoredPageSignature::of(location)}) : std::nullopt;
    // A document read or written here that is no longer there was renamed or removed since: saving would
    // bring it back under its old name, beside whatever it became.
    if (!there)
        return StoredPageChange{};
    if (std::optional<StoredPageSignature> now = known->signature->changedIn(location))
        return StoredPageChange{std::move(now)};
    return std::nullopt;
}

std::optional<StoredPageRecord> PageSaving::knownStoredPage(const QString& location) const
{
    const QString place = absolutePath(location);
    const std::optional<StoredPageRecord>& own = m_opening.storedPage();
    if (own && own->location == place)
        return own;
    // A page that knows nothing of the document there goes by what its working copy was made from.
    if (std::optional<StoredPageSignature> made = StoredPageSignatures::remembered(workingCopyPageFile()))
        return StoredPageRecord{place, std::move(made)};
    return std::nullopt;
}

QString PageSaving::workingCopyPageFile() const
{
    return settings().pagePath().isEmpty() ? storedPageFilePath() : settings().pagePath();
}

DocumentResult PageSaving::writePageDocument(const QString& location, int mode)
{
    const ProductProfile& profile = DataCentre::profile();
    m_lastSaveError.clear();
    m_storedPageChange.reset();
    // An unnamed page takes the name the save gives it before the page is generated, so its images land
    // in the page folder that is packed.
    if (settings().pageName().isEmpty() && !location.isEmpty())
        settings().setPageName(QFileInfo(location).completeBaseName());
    const bool sameLocation = absolutePath(location) == absolutePath(m_content.fileLocation());
    if (!sameLocation)
        takeNameOfNewPlace(location);
    const QString source = m_generation.generateSourceCode(settings().pageName(), mode);
    const bool unchanged = compareSource(source);
    DocumentResult result;
    const bool current = unchanged && sameLocation && settings().documentChangedCounter() < 1 &&
                         !PageScreenshots::missing(m_content);
    if (!profile.neverEdited && !current && isLockedDocument(location)) {
        m_lastSaveError = kReadOnlyDocument.arg(QFileInfo(location).fileName());
        settings().setDocumentChangedCounter(std::max(settings().documentChangedCounter(), 1));
        return DocumentResult::failed(DocumentResult::NotSaved, m_lastSaveError);
    }
    if (!profile.neverEdited && !current && sameLocation) {
        if (std::optional<StoredPageChange> change = storedChangeAt(location)) {
            m_storedPageChange = std::move(change);
            return DocumentResult::failed(DocumentResult::NotSaved, {});
        }
    }
    if (!profile.neverEdited && !current) {
        const QString previousLocation = m_content.fileLocation();
        m_content.setFileLocation(location);
        if (settings().pageName().isEmpty())
            settings().setPageName(m_content.createFileName());
        // The page folder, and the working folder above it when it was removed while the page was open: the
        // page is written into it from memory.
        const QString pageFolder = m_content.preparePageFolder();
        WriteProgress::reached("page folder ready");
        // The screenshots are encoded and written while the page and its pictures are; the archive waits
        // for them, and so does a save that ends any other way.
        PackingLine* const line = PackingLine::openFor(m_content.windowController());
        QFuture<void> screenshots = PageScreenshots::start(m_content, m_imageAssets.writtenImageFiles(),
                                                           line ? &line->pictureBands() : nullptr);
        bool handed = false;
        const auto screenshotsWritten = qScopeGuard([&screenshots] { screenshots.waitForFinished(); });

        if (pageFolder.isEmpty() || !QFileInfo(pageFolder).isDir()) {
            m_lastSaveError = pageFolder.isEmpty() ? kNoPageFolder : kNoPageFolderMade + pageFolder;
        } else {
            // The page the comparison generated is the one written: a save generates it once.
            m_generatedForSave = GeneratedPage{settings().pageName(), mode, source};
            const bool prepared = savePagePreparation();
            m_generatedForSave.reset();
            WriteProgress::reached("working copy written");
            if (!prepared && m_lastSaveError.isEmpty())
                m_lastSaveError = kNotWritten + pageFolder;
            if (prepared && !location.isEmpty()) {
                if (line) {
                    line->hand(std::exchange(screenshots, QFuture<void>()), pageFolder, location,
                               profile.responsiveDesign, workingCopyPageFile());
                    handed = true;
                } else {
                    screenshots.waitForFinished();
                    m_lastSaveError =
                        PackingLine::packDocument(pageFolder, location, profile.responsiveDesign);
                }
            }
        }
        // Without a file there is nothing to pack into: the working folder is written, the page stays
        // unsaved.
        const bool saved = m_lastSaveError.isEmpty() && !location.isEmpty();
        if (saved) {
            // What this save wrote is what the next one may write over without asking; a document handed to
            // a packing line is signed once it is written.
            std::optional<StoredPageSignature> written;
            if (!handed) {
                written = StoredPageSignature::of(location);
                StoredPageSignatures::remember(workingCopyPageFile(), written);
            }
            m_opening.setStoredPage(written ? std::optional(StoredPageRecord{absolutePath(location), written})
                                            : std::nullopt);
            m_hooks.updateWindowTitle();
            settings().setDocumentChangedCounter(0);
            // Saved before the windows hear of it: a page list read again finds no edit of the page to keep,
            // and shows a page of its website in place of one saved outside it.
            m_content.setDocumentEdited(false);
            if (!sameLocation)
                NotificationCenter::defaultCenter().post(QStringLiteral("websiteUpdated"), &m_poster);
            if (profile.refreshIconOnSave)
                NotificationCenter::defaultCenter().post(QStringLiteral("refreshDocIcon"), &m_poster);
        } else {
            // The page was not stored: it stays changed, and the next save writes everything again.
            m_content.setFileLocation(previousLocation);
            settings().setDocumentChangedCounter(std::max(settings().documentChangedCounter(), 1));
            result = DocumentResult::failed(DocumentResult::NotSaved, m_lastSaveError);
        }
        result.imagesMayBeUnsaved = !settings().ignoreImageSaveErrorFlag() &&
                                    m_imageAssets.checkToMakeSureOriginalImagesAreSavedProperly();
    }
    return result;
}

bool PageSaving::compareSource(const QString& source) const
{
    if (settings().FTPUploadFlag() == kPublishWrite) {
        const QString stored = PageText::read(publishPageFilePath());
        return !stored.isNull() && stored == source;
    }
    // Compared as the bytes the page would be written as: a page of thousands of boxes runs to megabytes,
    // cheaper to encode than its file is to decode.
    const std::optional<QByteArray> stored =
        PageText::readBytes(settings().pagePath().isEmpty() ? storedPageFilePath() : settings().pagePath());
    return stored && *stored == PageText::encoded(source);
}

bool PageSaving::savePagePreparation()
{
    clearTempFolder();
    settings().setStoreImageNowFlag(true);
    if (settings().pageName().isEmpty())
        settings().setPageName(m_content.createFileName());
    return savePageFile(0);
}

bool PageSaving::savePageFile(int mode)
{
    const bool generated = m_generatedForSave && m_generatedForSave->pageName == settings().pageName() &&
                           m_generatedForSave->mode == mode;
    const QString source =
        generated ? m_generatedForSave->source : m_generation.generateSourceCode(settings().pageName(), mode);
    const bool unchanged = compareSource(source);
    // Images are written when the page changed or was changed since its last save.
    bool written =
        writePageFiles(settings().pageName(), !unchanged || settings().documentChangedCounter() >= 1);
    if (!unchanged)
        written = directlySavePageFile(source) && written;
    settings().setFTPUploadFlag(0);
    return written;
}

bool PageSaving::directlySavePageFile(const QString& source)
{
    if (m_content.preparePageFolder().isEmpty()) {
        m_lastSaveError = kNoPageFolder;
        return false;
    }
    const QString unwritten = QStringLiteral("The page file could not be written: ");
    if (settings().FTPUploadFlag() == kPublishWrite)
        return writePublished(publishPageFilePath(), source, settings(), unwritten, m_lastSaveError);
    const QString path = storedPageFilePath();
    QString reason;
    if (!PageText::write(path, source, &reason)) {
        m_lastSaveError = unwritten + path + QStringLiteral(": ") + reason;
        return false;
    }
    settings().setDocumentChangedCounter(settings().documentChangedCounter() + 1);
    return true;
}

bool PageSaving::saveCSSFile()
{
    if (!DataCentre::profile().separateStyleSheet)
        return true;
    const QString pageFolder = m_content.preparePageFolder();
    if (pageFolder.isEmpty()) {
        m_lastSaveError = kNoPageFolder;
        return false;
    }
    const QString path = QDir(pageFolder)
                             .filePath(settings().mobileVersionFlag() ? QStringLiteral("mobile.css")
                                                                      : QStringLiteral("full.css"));
    QString reason;
    if (!PageText::write(path, settings().fullCSSString(), &reason)) {
        m_lastSaveError =
            QStringLiteral("The style sheet could not be written: ") + path + QStringLiteral(": ") + reason;
        return false;
    }
    return true;
}

void PageSaving::clearTempFolder()
{
    const QString folder = DataCentre::profile().tempSaveFolder;
    // Never a folder the profile did not name; one that is empty already is left, as removing and making
    // it again costs a save more than all its other files.
    if (folder.isEmpty() ||
        (QFileInfo(folder).isDir() &&
         QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)))
        return;
    QDir(folder).removeRecursively();
    QDir().mkdir(folder);
}

bool PageSaving::generatePublishVersion(const QString& into)
{
    if (settings().pageName().isEmpty())
        settings().setPageName(m_content.createFileName());
    const QString folder =
        into.isEmpty() ? QDir(DataCentre::profile().workingFolderPath).filePath(kTempFilesFolder) : into;
    QDir().mkpath(folder);
    return exportPublishVersion(
        QDir(folder).filePath(settings().pageName() + u'.' + settings().pageFileExtension()));
}

bool PageSaving::exportPublishVersion(const QString& path)
{
    const QString source = m_generation.generateSourceCode(settings().pageName(), 1);
    const bool filesWritten = writePageFiles(settings().pageName(), false);
    return writePublished(path, source, settings(), QStringLiteral("The page could not be written: "),
                          m_lastSaveError) &&
           filesWritten;
}

DocumentResult PageSaving::savePageDocument()
{
    const DocumentResult result =
        m_content.fileLocation().isEmpty() ? saveToChosenFile() : saveToURL(m_content.fileLocation());
    m_hooks.updateWindowTitle();
    return result;
}

DocumentResult PageSaving::saveToChosenFile()
{
    const QString extension = settings().documentExtension();
    FilePanelRequest request;
    request.kind = FilePanelRequest::Save;
    // A page stored before is saved beside its document, where its website lists it, under a free name.
    const QString stored = m_content.fileLocation();
    if (stored.isEmpty()) {
        request.nameFieldValue = m_content.createFileName() + u'.' + extension;
    } else {
        request.directory = QFileInfo(stored).absolutePath();
        request.nameFieldValue = freeNameBeside(stored, extension);
    }
    if (!extension.isEmpty())
        request.allowedFileTypes = {extension};
    const QString path = FilePanel::runSave(request);
    if (path.isNull())
        return DocumentResult::failed(DocumentResult::Cancelled, {});
    return saveToURL(path);
}

DocumentResult PageSaving::saveDocument()
{
    const QString refusal = m_opening.savingRefusal();
    if (!refusal.isEmpty())
        return DocumentResult::failed(DocumentResult::Refused, refusal);
    if (m_saveStep) {
        DocumentResult result;
        result.outcome = m_saveStep() ? DocumentResult::Done : DocumentResult::NotSaved;
        return result;
    }
    return savePageDocument();
}
