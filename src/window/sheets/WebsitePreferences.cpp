#include "window/sheets/WebsitePreferences.h"

#include "document/facade/SKTDocument.h"
#include "document/files/PagePackaging.h"
#include "document/format/PageMarkers.h"
#include "document/format/SiteSettings.h"
#include "platform/Alert.h"
#include "platform/FillingKeys.h"
#include "platform/RefusedField.h"
#include "profile/DataCentre.h"
#include "profile/services/StepRun.h"
#include "window/pagelist/PageFiles.h"
#include "window/pagelist/PageList.h"
#include "window/pages/NewPages.h"
#include "window/pages/PageNames.h"
#include "window/pages/ProjectFolder.h"
#include "window/pages/VelkNSButton.h"
#include "window/sheets/AddNewPageSheet.h"
#include "window/sheets/FavIconView.h"
#include "window/sheets/WebsiteSettingsWindowController.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <functional>

// The website settings sheet: the site's title, description and favicon, and one row per page whose
// changes a save writes into the pages.

namespace {

constexpr int kSheetReturnCode = 1;
const QString kNotWritten = QStringLiteral("Website Settings Not Saved");
const QString kNotWrittenText = QStringLiteral("The website settings could not be written to\n%1");
const QString kFaviconNotRead = QStringLiteral("Unreadable Image");
const QString kFaviconNotReadText = QStringLiteral("No picture could be read from \"%1\".");
const QString kPageNotWritten = QStringLiteral("Page Not Updated");
const QString kPageNotWrittenText = QStringLiteral("The changes of \"%1\" could not be written.");
const QString kSaveStopped = QStringLiteral("Saving Stopped");
const QString kSaveStoppedText =
    QStringLiteral("%1 of %2 copies were saved before you stopped, each a whole page. The other changes of "
                   "the index were not saved.");

// What writing a row into a page source came to.
struct RowWrite {
    bool changed = false;
    bool failed = false;
};

// Writes the row's switches, title and publishing extension into the page source where they differ from
// what the page holds (all of them for a new page); `changed` tells whether any differed.
// The page file is asked for only when the row has something to write into it.
RowWrite applyRowToPageSource(const WebsiteSettingsRow& row, const std::function<QString()>& pageSource,
                              bool everything)
{
    QString source;
    const auto flag = [](bool on) { return on ? 1 : 0; };
    const struct {
        bool differs;
        std::function<bool()> write;
    } changes[] = {
        {row.inheritBaseTemplate != row.useBaseTemplateFlag,
         [&] { return DataCentre::applyBaseTemplate(source, flag(row.inheritBaseTemplate)); }},
        {row.inheritMetadata != row.inheritMetadataFlag,
         [&] { return DataCentre::applyInheritMetadata(source, flag(row.inheritMetadata)); }},
        {row.inheritCustomHeaderCode != row.inheritCustomHeaderCodeFlag,
         [&] { return DataCentre::applyInheritCustomHeaderCode(source, flag(row.inheritCustomHeaderCode)); }},
        {row.title != row.pageTitle, [&] { return DataCentre::applyPageTitle(source, row.title); }},
        {row.publishExt != row.storedPublishExt(),
         [&] { return DataCentre::applyPublishingExt(source, row.publishExt); }},
    };
    RowWrite result;
    for (const auto& change : changes) {
        if (!everything && !change.differs)
            continue;
        result.changed = result.changed || change.differs;
        if (source.isNull())
            source = pageSource();
        result.failed = source.isEmpty() || !change.write() || result.failed;
    }
    return result;
}

QString withoutExtension(const QString& path)
{
    const QFileInfo info(path);
    return QDir(info.path()).filePath(info.completeBaseName());
}

} // namespace

// What a save takes from the sheet, and the copies it has made so far.
struct WebsitePreferences::RowsSave {
    QList<WebsiteSettingsWindowController::Row> rows;
    QList<WebsiteSettingsWindowController::Row> copies;
    QSet<const WebsiteSettingsRow*> copied;
    QSet<const WebsiteSettingsRow*> copiedChanged;
};

WebsitePreferences::WebsitePreferences(QWidget& window, SKTDocument* const& document, PageList& pages,
                                       PageFiles& pageFiles, NewPages& newPages, AddNewPageSheet& addNewPage)
    : m_window(window)
    , m_document(document)
    , m_pageList(pages)
    , m_pageFiles(pageFiles)
    , m_newPages(newPages)
    , m_addNewPageSheet(addNewPage)
{}

WebsiteSettingsWindowController* WebsitePreferences::websiteSettingsWindowController() const
{
    return m_websiteSettingsSheet;
}

bool WebsitePreferences::isSaving() const
{
    return !m_saving.isNull();
}

void WebsitePreferences::showWebsitePreferences()
{
    if (!m_document || m_pageList.openWebsiteFolderPath().isEmpty() || m_saving ||
        !m_pageList.leaveOpenPage())
        return;
    if (!m_websiteSettingsSheet) {
        m_websiteSettingsSheet = new WebsiteSettingsWindowController(&m_window);
        connect(m_websiteSettingsSheet->cancelButton(), &QPushButton::clicked, this,
                &WebsitePreferences::cancelWebsiteSettingsWindowControllerSheet);
        connect(m_websiteSettingsSheet->saveButton(), &QPushButton::clicked, this,
                &WebsitePreferences::saveWebsitePreferences);
        m_websiteSettingsSheet->setNameTaken([this](const QString& name) {
            const QString extension = DataCentre::profile().documentExtension;
            return PageNames::newFileCreationRefusal(m_pageList.openWebsiteFolderPath(),
                                                     name + u'.' + extension, extension)
                .has_value();
        });
    }
    WebsiteSettingsWindowController& sheet = *m_websiteSettingsSheet;
    const SiteSettings settings = SiteSettings::read(m_pageList.openWebsiteFolderPath());
    sheet.websiteTitleTextField()->setText(settings.websiteTitle);
    sheet.websiteDescriptionTextField()->setText(settings.websiteDescription);
    sheet.setWindowTitle(QStringLiteral("Website Preferences"));
    // The sheet is in front while the pages are read again, and what is typed meanwhile acts on its rows
    // once they are there.
    sheet.open();
    FillingKeys keys(sheet, {&m_window});
    m_pageList.refreshWebsite();
    // Escape may have closed it meanwhile.
    if (!sheet.isVisible())
        return;
    sheet.setSiteIconArray(m_pageList.siteIconArray());
    // A missing favicon leaves the view as it was; one that cannot be read is told.
    const QString favicon =
        QDir(m_pageList.openWebsiteFolderPath()).filePath(SiteSettings::kOriginalFaviconName);
    if (QFileInfo::exists(favicon)) {
        const QImage image = SiteSettings::readFavicon(m_pageList.openWebsiteFolderPath());
        if (image.isNull())
            Alert(kFaviconNotRead, kFaviconNotReadText.arg(favicon)).runModal(&sheet);
        else
            sheet.favIconImageView()->setImage(image);
    }
    keys.filled();
}

void WebsitePreferences::cancelWebsiteSettingsWindowControllerSheet()
{
    if (m_websiteSettingsSheet)
        m_websiteSettingsSheet->done(kSheetReturnCode);
}

bool WebsitePreferences::rowNamesAccepted(WebsiteSettingsWindowController& sheet) const
{
    const QString extension = DataCentre::profile().documentExtension;
    const QList<WebsiteSettingsWindowController::Row> rows = sheet.rows();
    // Two rows never ask for one name: the second would find the first's page where it means to write.
    QSet<QString> asked;
    for (int index = 0; index < rows.size(); ++index) {
        const WebsiteSettingsRow& row = *rows[index];
        const QString name = row.requestedPageName();
        if (!row.duplicate && name == row.pageName)
            continue;
        const QString stem = PageNames::stem(name);
        const std::optional<PageNames::Refusal> refusal =
            asked.contains(stem)
                ? PageNames::conflictRefusal(stem)
                : PageNames::newFileCreationRefusal(m_pageList.openWebsiteFolderPath(), name, extension);
        asked.insert(stem);
        if (!refusal)
            continue;
        if (QLineEdit* field = sheet.fileNameField(index))
            RefusedField::refuse(*field, refusal->message, refusal->informative);
        else
            Alert(refusal->message, refusal->informative).runModal(&sheet);
        return false;
    }
    return true;
}

void WebsitePreferences::saveWebsitePreferences()
{
    WebsiteSettingsWindowController* sheet = m_websiteSettingsSheet;
    if (!sheet || !m_document || m_pageList.openWebsiteFolderPath().isEmpty() || m_saving)
        return;
    if (!rowNamesAccepted(*sheet))
        return;
    // What the sheet holds is taken before it closes: a closed sheet lets go of its rows.
    const SiteSettings settings{sheet->websiteTitleTextField()->text(),
                                sheet->websiteDescriptionTextField()->text()};
    const QImage favicon = sheet->favIconImageView()->image();
    // The rows are a snapshot of the pages: the tiles are remade by every rescan below.
    const QList<WebsiteSettingsWindowController::Row> rows = sheet->rows();
    cancelWebsiteSettingsWindowControllerSheet();
    const QString folder = m_pageList.openWebsiteFolderPath();

    // The site file is written only for a change a reader would see: a save of pages alone leaves it as it
    // is, or missing.
    if (settings != SiteSettings::read(folder) && !settings.write(folder))
        Alert(kNotWritten, kNotWrittenText.arg(QDir(folder).filePath(SiteSettings::kFileName)))
            .runModal(&m_window);
    if (!favicon.isNull() && !SiteSettings::writeFavicon(folder, favicon))
        Alert(kNotWritten, kNotWrittenText.arg(QDir(folder).filePath(SiteSettings::kFaviconName)))
            .runModal(&m_window);

    // Copies come first, so a duplicated row keeps its page even when the row it was made from is deleted.
    auto save = std::make_shared<RowsSave>();
    save->rows = rows;
    for (const auto& row : rows) {
        if (row->duplicate)
            save->copies.append(row);
    }
    if (save->copies.isEmpty()) {
        applyRows(*save);
        return;
    }
    m_saving =
        StepRun::start(m_window, {int(save->copies.size()),
                                  [save](int index) { return save->copies.at(index)->requestedPageName(); },
                                  [this, save](int index) { makeCopy(*save, *save->copies.at(index)); },
                                  [this, save](int, bool stopped) {
                                      if (stopped)
                                          keepCopiesMade(*save);
                                      else
                                          applyRows(*save);
                                  }});
}

void WebsitePreferences::makeCopy(RowsSave& save, const WebsiteSettingsRow& row)
{
    // Each is checked like any new page's name and takes its row's values; each is a whole page document
    // once written, and only one whose row changed a value is read and saved again below.
    const QString name = row.requestedPageName();
    if (!m_addNewPageSheet.runNewFileCreationChecks(name) ||
        !m_pageFiles.copyPageDocument(row.pageName, name))
        return;
    const QString target = QDir(m_pageList.openWebsiteFolderPath()).filePath(name);
    const QString page = m_newPages.prepTempDocPath(target, QFileInfo(row.pageLocalFileName).suffix());
    const RowWrite written = page.isEmpty() ? RowWrite{false, true}
                                            : applyRowToPageSource(
                                                  row, [&] { return page; }, true);
    if (written.failed || !m_newPages.zipDoc(target, page))
        Alert(kPageNotWritten, kPageNotWrittenText.arg(name)).runModal(&m_window);
    else if (written.changed)
        save.copiedChanged.insert(&row);
    save.copied.insert(&row);
}

void WebsitePreferences::keepCopiesMade(const RowsSave& save)
{
    const ProductProfile& profile = DataCentre::profile();
    if (profile.usePageOrderIndex && !save.copied.isEmpty()) {
        QStringList order;
        for (const VelkNSButton* tile : m_pageList.siteIconArray()) {
            order.append(tile->pageName());
            for (const auto& copy : save.copies) {
                if (copy->pageName == tile->pageName() && save.copied.contains(copy.get()))
                    order.append(copy->requestedPageName());
            }
        }
        ProjectFolder::writeOrderIndex(m_pageList.openWebsiteFolderPath(), order);
    }
    m_pageList.refreshWebsite();
    Alert(kSaveStopped, kSaveStoppedText.arg(save.copied.size()).arg(save.copies.size())).runModal(&m_window);
}

void WebsitePreferences::applyRows(const RowsSave& save)
{
    if (!m_document)
        return;
    const QString folder = m_pageList.openWebsiteFolderPath();
    const ProductProfile& profile = DataCentre::profile();
    const QList<WebsiteSettingsWindowController::Row>& rows = save.rows;
    const QSet<const WebsiteSettingsRow*>& copied = save.copied;
    const QSet<const WebsiteSettingsRow*>& copiedChanged = save.copiedChanged;
    if (!copied.isEmpty())
        m_pageList.refreshWebsite();

    QSet<QString> keptPages;
    for (const auto& row : rows)
        keptPages.insert(row->duplicate ? row->requestedPageName() : row->pageName);
    QList<VelkNSButton*> removed;
    for (VelkNSButton* tile : m_pageList.siteIconArray()) {
        if (!keptPages.contains(tile->pageName()))
            removed.append(tile);
    }
    m_pageFiles.deletePageArray(removed);

    const QString openPage = QFileInfo(m_document->fileLocation()).fileName();
    QHash<QString, QString> renamed;
    QStringList order;
    QStringList resave;
    for (const auto& row : rows) {
        if (row->duplicate) {
            if (copied.contains(row.get()))
                order.append(row->requestedPageName());
            if (copiedChanged.contains(row.get()))
                resave.append(row->requestedPageName());
            continue;
        }
        const QString name = row->pageName;
        const VelkNSButton* tile = m_pageList.grabVelkButtonWithPageName(name);
        if (!tile)
            continue;
        const QString source =
            QDir(m_pageList.openWebsiteFolderTempPath()).filePath(tile->pageLocalFileName());
        const RowWrite written = applyRowToPageSource(
            *row, [&] { return m_pageList.unpackPage(*tile); }, false);
        bool changed = written.changed;
        if (changed && (written.failed || !DataCentre::packageDocument(withoutExtension(source),
                                                                       QDir(folder).filePath(name)))) {
            Alert(kPageNotWritten, kPageNotWrittenText.arg(name)).runModal(&m_window);
            changed = false;
        }
        QString finalName = name;
        const QString requested = row->requestedPageName();
        // The page's own rename packs the new document before the old one goes, and keeps the base
        // template's objects its own; a refused name leaves the page as it is.
        if (requested != name && m_addNewPageSheet.runNewFileCreationChecks(requested) &&
            m_pageList.openWebsitePage(QDir(folder).filePath(name))) {
            if (m_document->saving().renameFileName(PageNames::stem(requested))) {
                finalName = requested;
                renamed.insert(name, requested);
            }
        }
        order.append(finalName);
        if (changed || finalName != name)
            resave.append(finalName);
    }

    if (profile.usePageOrderIndex) {
        if (order.isEmpty())
            m_pageList.writePageOrderIndexFile();
        else
            ProjectFolder::writeOrderIndex(folder, order);
    }
    m_pageList.refreshWebsite();
    // Each changed page is read and saved again, so its page is generated with what it now holds. The
    // open page is not saved first: it was saved when the sheet opened and its source holds the changes.
    for (const QString& name : std::as_const(resave)) {
        // A page that cannot be read is never saved over with what the window held before.
        if (!m_pageList.openWebsitePage(QDir(folder).filePath(name)))
            continue;
        m_document->setDocumentChangedCounter(m_document->documentChangedCounter() + 1);
        m_pageList.saveOpenPage();
        m_pageList.updateCurrentlySelectedVelkButton();
    }
    const QString reopened = QDir(folder).filePath(renamed.value(openPage, openPage));
    if (!resave.isEmpty() && QFileInfo::exists(reopened))
        m_pageList.openWebsitePage(reopened);
    m_pageList.refreshWebsite();
}
