/*
 * Acts on the page documents in the project folder and then has the page list scan the folder
 * again, so the tiles follow the files. Commands that replace or reorder what is open, namely
 * deletePage(), duplicatePage() and movePage(), first ask the list to leave the open page and end
 * when it does not. Where the profile keeps a page order file, it is brought up to date as part of
 * deletePage(), duplicatePage() and grabDraggedInPage(). Making and repacking page documents is
 * left to NewPages.
 */
#include "window/pagelist/PageFiles.h"

#include "document/facade/SKTDocument.h"
#include "document/format/PageMarkers.h"
#include "platform/Alert.h"
#include "platform/Questions.h"
#include "platform/StringsTable.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "window/pagelist/PageList.h"
#include "window/pages/ListingIconView.h"
#include "window/pages/NewPages.h"
#include "window/pages/PageMakingWindow.h"
#include "window/pages/PageNames.h"
#include "window/pages/ProjectFolder.h"
#include "window/pages/VelkNSButton.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

// The website's page files as the page list offers them: deleting, duplicating, moving and linking pages.

namespace {

const QString kLocalizable = QStringLiteral("Localizable");
const QString kOK = QStringLiteral("OK");

const QString kDeletionQuestion = QStringLiteral("Are you sure you want to delete selected?");
const QString kBaseTemplateWarning =
    QStringLiteral("This is the base template, deleting this file will also impact any documents that are "
                   "inheriting content from the base template.");
const QString kNeedsOneFile = QStringLiteral("Active project needs at least one file");
const QString kNeedsOneFileText = QStringLiteral(
    "You have deleted all the files in this folder.\n\nAn active project needs to have at least "
    "one file, a default starter document has been added.");

const QString kDuplicationText =
    QStringLiteral("Are you sure you wish to duplicate \"%1\"?\n\nThis file is located at\n%2");
const QString kPageNotAdded = QStringLiteral("Could Not Add Page");
const QString kPageNotCopiedText = QStringLiteral("The copy of the page could not be written to\n%1");

const QString kCopiedToClipboard = QStringLiteral("Copied to Clipboard");
const QString kBaseUrlKey = QStringLiteral("baseurl");

QString localized(const QString& text)
{
    return StringsTable::localizedString(text, text, kLocalizable);
}

// The page source's extension of a page document.
QString sourceExtensionOf(const VelkNSButton* tile, const QString& documentName)
{
    // The tile knows its working copy's real extension. Without a tile, or with a working copy
    // that has no extension, the kind of document decides: a form document gives "php", any other
    // "html".
    const QString local = tile ? QFileInfo(tile->pageLocalFileName()).suffix() : QString();
    if (!local.isEmpty())
        return local;
    return QFileInfo(documentName).suffix() == ProjectFolder::kFormDocumentExtension ? QStringLiteral("php")
                                                                                     : QStringLiteral("html");
}

} // namespace

PageFiles::PageFiles(QWidget& window, SKTDocument* const& document, PageList& pages, NewPages& newPages)
    : m_window(window)
    , m_document(document)
    , m_pageList(pages)
    , m_newPages(newPages)
{}

// ---- Deleting

std::optional<bool> PageFiles::removePages(const QStringList& documentNames, bool keepOne)
{
    // A project never stays without a page: the starter page comes first, or nothing goes.
    if (keepOne && !m_newPages.appendBlankPage())
        return std::nullopt;
    const QDir folder(m_pageList.openWebsiteFolderPath());
    // A name with a folder part, such as "../a.html", differs from its own fileName() and is
    // passed over, as is the name of a folder; the remaining names are still handled.
    for (const QString& name : documentNames) {
        // Only a file right in the project folder goes.
        if (QFileInfo(name).fileName() == name && QFileInfo(folder.filePath(name)).isFile())
            QFile::remove(folder.filePath(name));
    }
    m_pageList.refreshWebsite();
    // True here means a starter page was added, since a failure to add it returned above with no
    // value and no file removed. The callers read it as the sign to tell the user about the new
    // page.
    return keepOne;
}

void PageFiles::deletePage()
{
    // Leaving the open page is asked last, so the page is not left when there is no document,
    // project folder or selection to work on.
    if (!m_document || m_pageList.openWebsiteFolderPath().isEmpty() ||
        m_pageList.selectedPageName().isEmpty() || !m_pageList.leaveOpenPage())
        return;
    const ProductProfile& profile = DataCentre::profile();
    const QString name = m_pageList.selectedPageName();
    const QString path = QDir(m_pageList.openWebsiteFolderPath()).filePath(name);
    const QString warning = name == profile.baseTemplateFile ? kBaseTemplateWarning : QString();
    // The three parts are filled in at once, so a "%3" within the path is not taken for a place to
    // fill. For any page but the base template the warning is empty.
    const Alert confirmation(Question::DeletePage,
                             QStringLiteral("%1\n%2\n\n%3").arg(localized(kDeletionQuestion), path, warning));
    if (confirmation.runModal(&m_window) != Alert::FirstButton)
        return;
    // The tiles are counted before anything goes: with 1 tile the deletion would empty the
    // project, so a starter page is asked for; with 2 it is not.
    const std::optional<bool> added = removePages({name}, m_pageList.siteIconArray().size() == 1);
    if (!added)
        return;
    // Comes after removePages(), whose rescan has already dropped the deleted page from the list.
    if (profile.usePageOrderIndex)
        m_pageList.writePageOrderIndexFile();
    if (*added)
        Alert(kNeedsOneFile, kNeedsOneFileText, {kOK}).runModal(&m_window);
}

void PageFiles::deletePageArray(const QList<VelkNSButton*>& tiles)
{
    if (!m_document || m_pageList.openWebsiteFolderPath().isEmpty() || tiles.isEmpty())
        return;
    // The tiles go with the first rescan; their names are taken before.
    QStringList names;
    for (const VelkNSButton* tile : tiles)
        names.append(tile->documentName());
    // Selecting 3 of 3 pages asks for a starter page, 2 of 3 does not. The count is taken before
    // the call, while the list still holds the old tiles.
    const std::optional<bool> added = removePages(names, tiles.size() >= m_pageList.siteIconArray().size());
    if (added && *added)
        Alert(kNeedsOneFile, kNeedsOneFileText, {kOK}).runModal(&m_window);
}

// ---- Duplicating

void PageFiles::duplicatePage()
{
    if (!m_document || m_pageList.openWebsiteFolderPath().isEmpty() ||
        m_pageList.selectedPageName().isEmpty() || !m_pageList.leaveOpenPage())
        return;
    const ProductProfile& profile = DataCentre::profile();
    const QString name = m_pageList.selectedPageName();
    const QString source = QDir(m_pageList.openWebsiteFolderPath()).filePath(name);
    const Alert confirmation(Question::DuplicatePage, kDuplicationText.arg(name, source));
    if (confirmation.runModal(&m_window) != Alert::FirstButton)
        return;

    // The copy keeps the extension of its original, so a form document is duplicated as a form
    // document. Only what follows the last dot is taken.
    const QString copyName = m_pageList.generateDefaultPageName() + u'.' + QFileInfo(name).suffix();
    if (!copyPageDocument(name, copyName))
        return;
    // The rescan comes first, so that the list knows the copy by the time it is opened and the
    // order file is written.
    m_pageList.refreshWebsite();
    m_pageList.openWebsitePage(QDir(m_pageList.openWebsiteFolderPath()).filePath(copyName));
    if (profile.usePageOrderIndex)
        m_pageList.writePageOrderIndexFile();
    PageMakingWindow(&m_window).finish();
}

bool PageFiles::copyPageDocument(const QString& documentName, const QString& copyName)
{
    // Copies a document in one of two ways. With a responsive profile, or for a base template, the
    // page is unpacked, renamed after the copy and packed again, so that its contents can change;
    // otherwise the file is copied as it is. Returns whether the copy was written, and has told
    // the user when it was not, so callers simply stop.
    const QString source = QDir(m_pageList.openWebsiteFolderPath()).filePath(documentName);
    const QString target = QDir(m_pageList.openWebsiteFolderPath()).filePath(copyName);
    // Only the copy of a base template is marked as such: its objects then become its own when it is read.
    const bool baseTemplate = PageNames::stem(documentName) == DataCentre::kBaseTemplateName;
    bool written = false;
    if (DataCentre::profile().responsiveDesign || baseTemplate) {
        // An empty path stands for a failed step. It skips the steps that follow and ends as
        // `written` being false, so one alert below serves them all.
        QString page = m_newPages.prepTempDocPath(
            source, sourceExtensionOf(m_pageList.grabVelkButtonWithPageName(documentName), documentName));
        if (!page.isEmpty())
            page = m_newPages.prepAndRenameDoc(page, copyName);
        if (!page.isEmpty() && baseTemplate)
            DataCentre::applyDuplicateBaseTemplateFlag(page, 1);
        written = !page.isEmpty() && m_newPages.zipDoc(target, page);
    } else {
        // An existing file of that name is not written over; it counts as a failure.
        written = !QFileInfo::exists(target) && QFile::copy(source, target);
    }
    if (!written)
        m_newPages.alertNewPageFailure(kPageNotAdded, kPageNotCopiedText.arg(target));
    return written;
}

// ---- Moving

void PageFiles::rearrangePageOrder(const QPointF& dropPoint, const QString& draggedPageName)
{
    // A drop beside every tile has no target page: the order stays as it is.
    const ListingIconView* cell = m_pageList.grabPageClicked(dropPoint);
    if (!cell || !cell->velkButton())
        return;
    // The page under the drop is the target. movePage() does the remaining checks, among them that
    // the dragged name has a tile.
    movePage({draggedPageName}, cell->velkButton()->documentName());
}

void PageFiles::grabDraggedInPage(bool, const QString& path)
{
    if (m_pageList.openWebsiteFolderPath().isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    // exists() follows a link and is false when what it points to is gone, so a link is tested for
    // separately: its name is taken all the same.
    const QString target = QDir(m_pageList.openWebsiteFolderPath()).filePath(name);
    // A page of that name stays as it is.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        const PageNames::Refusal conflict = PageNames::conflictRefusal(name);
        Alert(conflict.message, conflict.informative, {kOK}).runModal(&m_window);
        return;
    }
    if (!QFile::copy(path, target)) {
        m_newPages.alertNewPageFailure(kPageNotAdded, kPageNotCopiedText.arg(target));
        return;
    }
    // A page brought in takes page number 0: it stands after the first page, or after the base template,
    // which stays first. The order file names it there, or the folder's watch would take it for a page
    // another program added and list it after all the others.
    if (DataCentre::profile().usePageOrderIndex) {
        // Gathered before the rescan, so these are the pages in their present order, without the
        // new one.
        QStringList names;
        for (const VelkNSButton* tile : m_pageList.siteIconArray())
            names.append(tile->documentName());
        // Pages a, b, c become a, new, b, c. In an empty list the position falls to 0, as 1 would
        // lie past its end.
        names.insert(std::min<qsizetype>(1, names.size()), name);
        ProjectFolder::writeOrderIndex(m_pageList.openWebsiteFolderPath(), names);
    }
    m_pageList.refreshWebsite();
    PageMakingWindow(&m_window).finish();
}

void PageFiles::movePage(const QStringList& pageNames, const QString& targetPageName)
{
    if (pageNames.isEmpty() || !m_pageList.leaveOpenPage())
        return;
    // Tiles are looked up by name only after the open page was left, so no tile pointer is held
    // across that call. A name without a tile ends the move with nothing changed.
    VelkNSButton* target = m_pageList.grabVelkButtonWithPageName(targetPageName);
    if (!target || !m_pageList.grabVelkButtonWithPageName(pageNames.last()))
        return;
    // The position handed on is the target's before the move: with a, b, c, dropping c on a gives
    // 0.
    m_newPages.moveTile(pageNames.last(), m_pageList.siteIconArray().indexOf(target));
}

// ---- Linking

void PageFiles::grabPageLink()
{
    if (m_pageList.selectedPageName().isEmpty())
        return;
    // The base address is read from the settings at each call, so a change to it shows in the next
    // link copied. No document is needed, only a selected page.
    const QString link = PageNames::pageLink(UserDefaults::standard().stringForKey(kBaseUrlKey),
                                             m_pageList.selectedPageName());
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(link);
    Alert(kCopiedToClipboard, link, {kOK}).runModal(&m_window);
}
