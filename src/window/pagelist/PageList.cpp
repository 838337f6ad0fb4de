#include "window/pagelist/PageList.h"

#include "document/core/DocumentAlerts.h"
#include "document/facade/SKTDocument.h"
#include "document/files/PagePackaging.h"
#include "document/files/WorkingCopyRepair.h"
#include "document/format/PageText.h"
#include "document/reading/ProfileDataMigration.h"
#include "document/writing/PageSaving.h"
#include "platform/Bundle.h"
#include "platform/FillingKeys.h"
#include "platform/QuitKey.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/services/ImageGeometry.h"
#include "window/pagelist/PageListFilling.h"
#include "window/pagelist/TilePictures.h"
#include "window/pagelist/WebsiteFolderWatch.h"
#include "window/pages/CardSides.h"
#include "window/pages/ListingIconView.h"
#include "window/pages/ProjectFolder.h"
#include "window/pages/VelkNSButton.h"
#include "window/views/FlippedNSView.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

// The page list: the tiles of the website folder's pages, rebuilt from a full rescan of the folder after
// every change of the website.

namespace {

const QString kColumnsKey = QStringLiteral("numOfColumnListings");
// How often a rescan put off by a quit looks whether the program stayed.
constexpr int kQuitOutcomeLookMs = 100;
const QString kSortByFileName = QStringLiteral("fileName");
const QString kSortByDate = QStringLiteral("modDate");
const QString kLabelFont = QStringLiteral("Heiti TC");
const QString kGreetingCardProduct = QStringLiteral("Tazmir Greeting Card Designer");
const QString kBaseTemplateSource = QStringLiteral("basetemplate.html");
const QString kHeaderAndFooter = QStringLiteral("Header and Footer");
const QString kCouldNotOpenPage = QStringLiteral("could not open page");
const QString kStoredVersionNotRead =
    QStringLiteral("The page was stored again by another program, and could not be read from its document.");
const QString kTwoTimesSuffix = QStringLiteral("@2x");
constexpr int kLabelHeight = 18;
constexpr int kFirstCellY = 10;
constexpr int kCellGap = 5;
constexpr int kTileTop = 5;
constexpr double kTileInset = 0.1;
constexpr double kTileShare = 0.8;
// Cells are made for the tiles this far above and below the part of the list in sight, at the least.
constexpr int kCellsMadeBeyondSight = 1500;
constexpr int kSearchFieldY = 3;
const QRect kSettingsButtonFrame(10, 3, 30, 30);
constexpr int kSummaryY = 40;
// The room left between the summary and the tiles below it.
constexpr int kSummaryGap = 4;
constexpr int kSummaryPointSize = 11;
// The point sizes of a tile's title, name and time.
constexpr int kTileLabelPointSizes[] = {12, 10, 10};

// The height a label of the list's font needs for that many lines. The family is drawn in whatever font the
// machine falls back to for it, whose lines may be taller than the list was drawn for: a fixed height cut the
// descenders of a tile's title and the summary's second line.
int textHeight(int pointSize, int lines)
{
    const QString sample = QStringList(lines, QStringLiteral("Xg")).join(u'\n');
    return QFontMetrics(QFont(kLabelFont, pointSize)).boundingRect(QRect(), Qt::AlignCenter, sample).height();
}

int summaryHeight()
{
    return textHeight(kSummaryPointSize, 2);
}

// The colours of a label's text and of its background; none for a label that lets the list show through.
struct LabelColors {
    QColor text;
    QColor background;
};
const LabelColors kPlainLabel{QColor(0x55, 0x55, 0x55), QColor()};
const LabelColors kBaseTemplateLabel{Qt::white, Qt::blue};

void styleLabel(QLabel& label, int pointSize, const LabelColors& colors = kPlainLabel)
{
    // The list's labels show what the user named and typed, as typed.
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignCenter);
    label.setFont(QFont(kLabelFont, pointSize));
    // Coloured by their palette: a widget with a style sheet of its own is given a style of its own with its
    // rules, tens of kilobytes for each of the thousands of labels of a large project.
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colors.text);
    if (colors.background.isValid())
        palette.setColor(QPalette::Window, colors.background);
    label.setPalette(palette);
    label.setAutoFillBackground(colors.background.isValid());
}

// Whether the tile's cell shows a name: a product with a base template tile names only the header and footer
// and, with page frames, each page by its place.
bool tileNameShown(const VelkNSButton& tile)
{
    const ProductProfile& profile = DataCentre::profile();
    return !profile.baseTemplateTileOption || profile.pageTileFrameOption ||
           (tile.pageLocalFileName() == kBaseTemplateSource && profile.headerFooterTileLabel);
}

// What the title and the name of a tile show in place of the page's own, where the product names them
// otherwise.
struct TileLabelTexts {
    std::optional<QString> title;
    std::optional<QString> name;
};

TileLabelTexts tileLabelTexts(const VelkNSButton& tile, int position)
{
    const ProductProfile& profile = DataCentre::profile();
    TileLabelTexts texts;
    // A card's side is named by its page, as the card printing takes it, not by where the tile lies.
    if (profile.productDisplayName == kGreetingCardProduct) {
        if (const std::optional<CardSides::Side> side = CardSides::sideOfPage(tile.pageName()))
            texts.title = CardSides::label(*side);
    }
    if (profile.baseTemplateTileOption) {
        if (tile.pageLocalFileName() == kBaseTemplateSource && profile.headerFooterTileLabel)
            texts.name = kHeaderAndFooter;
        else if (profile.pageTileFrameOption)
            texts.name = QStringLiteral("Page %1").arg(position);
    }
    return texts;
}

QList<VelkNSButton*> present(const QList<QPointer<VelkNSButton>>& tiles)
{
    QList<VelkNSButton*> list;
    for (const QPointer<VelkNSButton>& tile : tiles) {
        if (tile)
            list.append(tile);
    }
    return list;
}

} // namespace

PageList::PageList(SKTDocument* const& document, const PageListPanes& panes, PageListWindow window)
    : m_document(document)
    , m_panes(panes)
    , m_window(std::move(window))
    , m_folderWatch(new WebsiteFolderWatch(
          {[this] { return m_pageNameArray; },
           // A modal window or menu may hold tiles the rebuild would take away; the page loop opens them.
           [this] {
               return m_refreshing || m_readingPages || m_loopThroughFlag ||
                      QApplication::activeModalWidget() || QApplication::activePopupWidget();
           },
           [this] { refreshWebsite(OpenPage::Keep); }},
          this))
{
    buildTopBar();
    connect(m_panes.pageListingView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { placeCellsInSight(); });
}

// ---- Tiles

QList<VelkNSButton*> PageList::siteIconArray() const
{
    return present(m_siteIconArray);
}

void PageList::setSiteIconArray(const QList<VelkNSButton*>& tiles)
{
    m_siteIconArray.clear();
    for (VelkNSButton* tile : tiles)
        m_siteIconArray.append(tile);
}

QList<VelkNSButton*> PageList::siteIconArrayLocal() const
{
    return present(m_siteIconArrayLocal);
}

QList<ListingIconView*> PageList::pageListingIconViews() const
{
    QList<ListingIconView*> cells;
    for (const QPointer<ListingIconView>& cell : m_pageListingIconViews) {
        if (cell)
            cells.append(cell);
    }
    return cells;
}

VelkNSButton* PageList::selectedVelkPageButton() const
{
    return m_selectedVelkPageButton;
}

VelkNSButton* PageList::findCurrentlySelectedVelkButton(const QString& pageFileName) const
{
    const QList<VelkNSButton*> tiles = siteIconArray();
    for (VelkNSButton* tile : tiles) {
        if (tile->pageName() == pageFileName)
            return tile;
    }
    return tiles.isEmpty() ? nullptr : tiles.first();
}

QImage PageList::findCurrentlySelectedVelkButtonImage(const QString& pageFileName) const
{
    // The tile keeps a small picture; the page's screenshot is read at its own size.
    const VelkNSButton* tile = findCurrentlySelectedVelkButton(pageFileName);
    if (!tile)
        return {};
    return tile->imagePath().isEmpty() ? tile->image() : TilePictures::screenshotOf(*tile);
}

int PageList::currentlySelectedVelkButtonIndex(const QString& pageFileName) const
{
    const VelkNSButton* tile = findCurrentlySelectedVelkButton(pageFileName);
    return tile ? std::max(0, int(siteIconArray().indexOf(tile))) : 0;
}

VelkNSButton* PageList::grabVelkButtonWithPageName(const QString& documentName) const
{
    VelkNSButton* found = nullptr;
    for (VelkNSButton* tile : siteIconArray()) {
        if (tile->documentName() == documentName)
            found = tile;
    }
    return found;
}

bool PageList::existInSiteIconArray(const QString& pageName) const
{
    const QList<VelkNSButton*> tiles = siteIconArray();
    return std::any_of(tiles.begin(), tiles.end(),
                       [&](VelkNSButton* tile) { return tile->pageName() == pageName; });
}

bool PageList::baseTemplateExists() const
{
    return existInSiteIconArray(DataCentre::profile().baseTemplateFile);
}

QString PageList::websitePageFileName(const QString& documentFileName) const
{
    const VelkNSButton* tile = grabVelkButtonWithPageName(documentFileName);
    return tile ? tile->pageLocalFileName() : QString();
}

SitePageList PageList::sitePages() const
{
    SitePageList pages;
    for (const VelkNSButton* tile : siteIconArray())
        pages.append({tile->pageTitle(), tile->pagePublishFileName()});
    return pages;
}

void PageList::updateCurrentPageTitle(const QString& documentFileName, const QString& title)
{
    VelkNSButton* tile = grabVelkButtonWithPageName(documentFileName);
    if (!tile)
        return;
    tile->setPageTitle(title);
    if (QLabel* label = tile->pageTitleLabel())
        label->setText(title);
}

void PageList::pageDocumentRenamed(const QString& oldDocumentName, const QString& newDocumentName)
{
    if (!DataCentre::profile().usePageOrderIndex || m_openWebsiteFolderPath.isEmpty())
        return;
    // The tiles stand in page order; the renamed page keeps its place under its new name.
    QStringList names;
    for (const VelkNSButton* tile : siteIconArray())
        names.append(tile->documentName());
    const qsizetype place = names.indexOf(oldDocumentName);
    if (place < 0)
        return;
    names[place] = newDocumentName;
    ProjectFolder::writeOrderIndex(m_openWebsiteFolderPath, names);
}

QString PageList::generateDefaultPageName() const
{
    const ProductProfile& profile = DataCentre::profile();
    return ProjectFolder::generateDefaultPageName(
        m_openWebsiteFolderPath, int(siteIconArray().size()),
        UserDefaults::standard().stringForKey(QStringLiteral("devicePrefix")), profile.pageNoun,
        profile.documentExtension);
}

// ---- Scan

void PageList::setOpenWebsiteFolderPath(const QString& path)
{
    m_openWebsiteFolderPath = path;
    m_folderWatch->watch(path);
    m_openWebsiteMark =
        path.isEmpty() ? nullptr : std::make_unique<RunningCopies::OpenFolderMark>(QDir::cleanPath(path));
    m_openWebsiteFolder = ProjectFolder::folderNameWithoutBlanks(path);
    m_openWebsiteFolderTempPath = ProjectFolder::workingFolderFor(path);
    m_window.resetZoomScrollViewSize();
}

void PageList::followWebsiteOf(const PageList& other)
{
    if (other.m_openWebsiteFolderPath.isEmpty())
        return;
    m_sortListingBy = other.m_sortListingBy;
    setOpenWebsiteFolderPath(other.m_openWebsiteFolderPath);
    refreshWebsite(OpenPage::Keep);
}

QString PageList::resetAndGrabCurrentWebsiteFolderPath(const QString& keptPageFileName)
{
    m_openWebsiteFolder = ProjectFolder::folderNameWithoutBlanks(m_openWebsiteFolderPath);
    m_openWebsiteFolderTempPath = ProjectFolder::workingFolderFor(m_openWebsiteFolderPath);
    if (!m_openWebsiteFolder.isEmpty() && !m_openWebsiteFolderTempPath.isEmpty())
        ProjectFolder::resetFolder(m_openWebsiteFolderTempPath, keptPageFileName);
    return m_openWebsiteFolderPath;
}

QString PageList::migratePage(const QString& documentPath) const
{
    return ProjectFolder::migratePage(documentPath, m_openWebsiteFolderTempPath);
}

QString PageList::unpackPage(const VelkNSButton& tile) const
{
    return ProjectFolder::unpackPage(m_openWebsiteFolderPath, m_openWebsiteFolderTempPath,
                                     tile.documentName(), tile.pageLocalFileName());
}

bool PageList::takeStoredVersion(VelkNSButton& tile)
{
    if (m_openWebsiteFolderPath.isEmpty())
        return true;
    const WorkingCopyRepair::StoredVersion version =
        WorkingCopyRepair::takeStoredVersion(QDir(m_openWebsiteFolderPath).filePath(tile.documentName()),
                                             m_openWebsiteFolderTempPath, tile.pageLocalFileName());
    if (version == WorkingCopyRepair::StoredVersion::Taken)
        pageReadAgain(tile);
    return version != WorkingCopyRepair::StoredVersion::NotRead;
}

QString PageList::grabPageWidth(const QString& text)
{
    return ProjectFolder::grabPageWidth(text);
}

void PageList::pickUpFileList(const QString& projectPath, const ProjectFolder::KeptPage& kept)
{
    // The old tiles may be the sender of what led here: they go once the event is handled. Their pictures go
    // now, or a large project's pictures would be held twice while the new ones are read.
    for (VelkNSButton* tile : siteIconArray()) {
        tile->hide();
        tile->setImage(QImage());
        tile->deleteLater();
    }
    m_pageNameArray.clear();
    m_siteIconArray.clear();
    m_siteIconArrayLocal.clear();
    QStringList names = ProjectFolder::listPageDocuments(projectPath, m_sortListingBy);
    // Unless the user sorts the list, a card shows its sides in the order the card opens.
    if (m_sortListingBy.isEmpty() && DataCentre::profile().productDisplayName == kGreetingCardProduct)
        std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return CardSides::listPosition(a) < CardSides::listPosition(b);
        });
    if (names.isEmpty())
        return;
    // A large project takes a while to read: the window shows itself and the count meanwhile.
    showListPanes(true);
    m_websiteSummaryLabel->setText(ProjectFolder::readingSummaryText(0, int(names.size()), projectPath));
    PageListFilling filling(*m_panes.splitView->window(), *m_websiteSummaryLabel, int(names.size()),
                            projectPath, m_fillingKeys);
    // A tile's screenshot is read when the tile is first shown: the list is usable before any is read.
    const QScopedValueRollback reading(m_readingPages, true);
    ProjectFolder::PageScan pages(projectPath, m_openWebsiteFolderTempPath, kept);
    for (const QString& name : std::as_const(names)) {
        PageTileRecord record = pages.readPage(name);
        record.pageNumber = int(m_siteIconArray.size());
        m_pageNameArray.append(record.documentName);
        VelkNSButton* tile = makeTile(record);
        m_siteIconArray.append(tile);
        TilePictures::measure(*tile);
        filling.pagesRead(int(m_siteIconArray.size()));
    }
    if (DataCentre::profile().usePageOrderIndex)
        grabPageOrderIndexFile();
}

VelkNSButton* PageList::makeTile(const PageTileRecord& record)
{
    auto* tile = new VelkNSButton(m_panes.pageListingClipView);
    tile->hide();
    tile->setObjectName(QStringLiteral("velkButton"));
    tile->setPageName(record.documentName);
    tile->setDocumentName(record.documentName);
    tile->setFileModified(record.modified);
    tile->setImagePath(record.imagePath);
    tile->setWebsiteFolderPath(m_openWebsiteFolderPath);
    tile->setScreenshotEntry(record.screenshotEntry);
    tile->setPageTitle(record.pageTitle);
    tile->setPageWidth(record.pageWidth);
    tile->setUseBaseTemplateFlag(record.useBaseTemplateFlag);
    tile->setInheritMetadataFlag(record.inheritMetadataFlag);
    tile->setInheritCustomHeaderCodeFlag(record.inheritCustomHeaderCodeFlag);
    tile->setOldDovrinprofileFlag(record.oldDovrinprofileFlag);
    tile->setPagePublishFileName(record.pagePublishFileName);
    tile->setPageLocalFileName(record.pageLocalFileName);
    tile->setPageNumber(record.pageNumber);
    return tile;
}

void PageList::grabPageOrderIndexFile()
{
    const QList<VelkNSButton*> tiles = siteIconArray();
    QStringList names;
    for (const VelkNSButton* tile : tiles)
        names.append(tile->documentName());
    const ProjectFolder::PageOrder order =
        ProjectFolder::pageOrder(names, ProjectFolder::readOrderIndex(m_openWebsiteFolderPath),
                                 DataCentre::profile().baseTemplateFile);
    m_siteIconArray.clear();
    for (qsizetype position : order.positions) {
        tiles[position]->setPageNumber(order.pageNumbers[position]);
        m_siteIconArray.append(tiles[position]);
    }
}

void PageList::writePageOrderIndexFile() const
{
    if (m_openWebsiteFolderPath.isEmpty())
        return;
    QStringList names;
    for (const VelkNSButton* tile : siteIconArray())
        names.append(tile->documentName());
    ProjectFolder::writeOrderIndex(m_openWebsiteFolderPath, names);
}

// ---- Rescan

bool PageList::followFolder()
{
    if (m_openWebsiteFolderPath.isEmpty() || !m_folderWatch->folderDiffers())
        return false;
    refreshWebsite(OpenPage::Keep);
    return true;
}

std::shared_ptr<void> PageList::holdFolderFollowing()
{
    return m_folderWatch->hold();
}

void PageList::refreshWebsite(OpenPage openPage)
{
    // Work that held the quit back tells its end first, and the program goes once that is answered: the pages
    // are read again only should the program stay, the window still shown once the quit has gone its way.
    if (QuitKey::quitting()) {
        QTimer::singleShot(kQuitOutcomeLookMs, this, [this, openPage] {
            if (m_panes.splitView->window()->isVisible())
                refreshWebsite(openPage);
        });
        return;
    }
    // What the window system was let in for while the pages are read may ask for a rescan: it follows this
    // one, reloading the page if any of them asked to.
    if (m_refreshing) {
        m_rescanAfterwards = m_rescanAfterwards == OpenPage::Reload ? OpenPage::Reload : openPage;
        return;
    }
    // What is typed at the window while the pages are read acts on the list once it is laid out again.
    FillingKeys keys(*m_panes.splitView->window());
    const QScopedValueRollback filling(m_fillingKeys, &keys);
    m_refreshing = true;
    refreshWebsiteNow(openPage);
    m_refreshing = false;
    if (const std::optional<OpenPage> again = std::exchange(m_rescanAfterwards, std::nullopt))
        refreshWebsite(*again);
    keys.filled();
}

void PageList::dropTiles()
{
    // A tile takes its labels with it; the cells go empty.
    qDeleteAll(siteIconArray());
    qDeleteAll(pageListingIconViews());
    m_cellPlaces.clear();
    m_siteIconArray.clear();
    m_siteIconArrayLocal.clear();
    m_pageListingIconViews.clear();
}

void PageList::refreshWebsiteNow(OpenPage openPage)
{
    // The page kept open goes on decoding its pictures from its working copy, which the rescan leaves as it
    // is; the scan reads the page's tile from it.
    // So does a kept page whose document another program renamed or removed: it stays open with its edits,
    // and its next save asks where it goes.
    // Whatever the rescan was asked, a page the window holds an edit of is kept, never read again nor left for
    // another: the edit stays, unsaved, and its next save asks where another program stored, renamed or
    // removed the page's document meanwhile.
    ProjectFolder::KeptPage kept;
    const bool holdsEdit = m_document && m_document->isDocumentEdited();
    const bool reload = openPage == OpenPage::Reload && !holdsEdit;
    const bool keepOpenPage =
        m_document && (holdsEdit || (openPage == OpenPage::Keep && !m_document->fileLocation().isEmpty()));
    if (keepOpenPage) {
        kept.documentName = QFileInfo(m_document->fileLocation()).fileName();
        kept.pageFileName = websitePageFileName(kept.documentName);
    }
    const QString projectPath = resetAndGrabCurrentWebsiteFolderPath(kept.pageFileName);
    ProjectFolder::removeAbandonedDrafts(projectPath);
    pickUpFileList(projectPath, kept);
    refreshPageListingDisplay();
    if (m_document && !projectPath.isEmpty()) {
        const QString current = QFileInfo(m_document->fileLocation()).fileName();
        if (!m_document->fileLocation().isEmpty() && existInSiteIconArray(current)) {
            // A kept page is saved from memory into the working copy the scan has just made again.
            if (reload)
                openWebsitePage(QDir(projectPath).filePath(current));
            else
                updateCurrentButtonColor();
        } else if (keepOpenPage) {
            resetAllButtons();
        } else {
            const QString first = ProjectFolder::grabPathOfFirstFile(projectPath);
            if (!first.isEmpty())
                openWebsitePage(first);
        }
    }
    m_window.setFormButtons();
    m_baseTemplateExistFlag = baseTemplateExists();
    m_window.websiteRefreshed();
}

DocumentResult PageList::openWebsitePage(const QString& documentPath)
{
    m_document->setOpeningFromWebsiteFlag(true);
    m_document->setOpeningWebsiteFolderPath(m_openWebsiteFolderTempPath);
    m_document->setFileLocation(documentPath);
    const DocumentResult result = m_document->opening().refreshDocument();
    DocumentAlerts::drawMissingFonts(result);
    updateCurrentButtonColor();
    return result;
}

bool PageList::saveOpenPage()
{
    return saveOpenPageBy(&PageSaving::askPageToSaveItself);
}

bool PageList::leaveOpenPage()
{
    return saveOpenPageBy(&PageSaving::leavePage);
}

bool PageList::saveOpenPageBy(DocumentResult (PageSaving::*save)())
{
    // A page that was never saved has no file to save into.
    if (!m_document || m_document->fileLocation().isEmpty())
        return true;
    const DocumentResult result = (m_document->saving().*save)();
    DocumentAlerts::showSaveResult(*m_document, result);
    // A page that is not saved over (it was not read whole) may be left as it was read, but not with edits,
    // which leaving would drop; one whose save failed may not be left either.
    if (result.outcome == DocumentResult::Refused)
        return !m_document->isDocumentEdited();
    return result.outcome != DocumentResult::NotSaved;
}

void PageList::sortByDate()
{
    m_sortListingBy = kSortByDate;
    refreshWebsite();
}

void PageList::sortByFileName()
{
    m_sortListingBy = kSortByFileName;
    refreshWebsite();
}

void PageList::packageAllWebsiteDocuments()
{
    for (const VelkNSButton* tile : siteIconArray()) {
        // A page never unpacked is its document as it stands.
        if (!QFileInfo(QDir(m_openWebsiteFolderTempPath).filePath(tile->pageLocalFileName())).isFile())
            continue;
        const QString pageFolder = QDir(m_openWebsiteFolderTempPath)
                                       .filePath(QFileInfo(tile->pageLocalFileName()).completeBaseName());
        DataCentre::packageDocument(pageFolder, QDir(m_openWebsiteFolderPath).filePath(tile->documentName()));
    }
}

// ---- Layout

void PageList::buildTopBar()
{
    m_websiteSummaryLabel = new QLabel(m_panes.topSidebarView);
    m_websiteSummaryLabel->setObjectName(QStringLiteral("websiteSummaryLabel"));
    styleLabel(*m_websiteSummaryLabel, kSummaryPointSize);
    m_websiteSummaryLabel->hide();
    m_panes.searchField->setParent(m_panes.topSidebarView);
    m_settingsButton = new QToolButton(m_panes.topSidebarView);
    m_settingsButton->setObjectName(QStringLiteral("pageListingMenuButton"));
    m_settingsButton->setGeometry(kSettingsButtonFrame);
    m_settingsButton->setAutoRaise(true);
    m_settingsButton->setToolTip(tr("Website Settings"));
    const QString menuBars =
        Bundle::main().pathForResource(QStringLiteral("menu_bars"), QStringLiteral("png"));
    if (menuBars.isEmpty())
        m_settingsButton->setText(QStringLiteral("\u2630"));
    else
        m_settingsButton->setIcon(QIcon(menuBars));
    m_settingsButton->hide();
    // The search is reached by a key from anywhere in the window while the list shows it.
    QWidget* window = m_panes.splitView->window();
    auto* findKey = new QAction(window);
    findKey->setObjectName(QStringLiteral("pageSearchKey"));
    findKey->setShortcut(QKeySequence::Find);
    findKey->setShortcutContext(Qt::WindowShortcut);
    window->addAction(findKey);
    connect(findKey, &QAction::triggered, this, [field = m_panes.searchField] {
        if (!field->isVisible())
            return;
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    });
}

void PageList::showListPanes(bool listed)
{
    const ProductProfile& profile = DataCentre::profile();
    // The search field is hidden only when it goes: hiding it for a moment would take the keyboard from it
    // while the user types into it as the list is rebuilt.
    const bool searchShown = listed && !profile.hidePageSearchField;
    m_panes.searchField->setVisible(searchShown);
    m_websiteSummaryLabel->setVisible(searchShown);
    m_panes.refreshButton->hide();

    m_panes.sidebarSplitView->setVisible(listed);
    // A window that showed a single page had its list pane closed: a website opens it again.
    QList<int> sizes = m_panes.splitView->sizes();
    if (listed && sizes[0] < profile.pageListMinWidth) {
        sizes[1] = std::max(sizes[1] - (profile.pageListMinWidth - sizes[0]), 1);
        sizes[0] = profile.pageListMinWidth;
        m_panes.splitView->setSizes(sizes);
    }
    m_panes.pageListingView->setVisible(listed);
    m_panes.pageListingView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_panes.pageListingView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_panes.pageListingView->verticalScrollBar()->setValue(0);
    if (!listed)
        return;
    // The website settings are one click away, but for products that keep them out of the list, and for
    // those that only read the folder the settings are saved into.
    m_settingsButton->setVisible(!profile.hideRemoveTablePattern && !profile.neverEdited);
    m_panes.topSidebarView->setFixedHeight(
        profile.hidePageSearchField ? 0
                                    : std::max(topSidebarHeight, kSummaryY + summaryHeight() + kSummaryGap));
    placeTopBar();
}

void PageList::placeTopBar()
{
    const int searchX = DataCentre::profile().hideRemoveTablePattern ? 0 : kSettingsButtonFrame.right() + 1;
    m_panes.searchField->setGeometry(searchX, kSearchFieldY, m_panes.pageListingView->width() - searchX,
                                     m_panes.searchField->height());
    m_websiteSummaryLabel->setGeometry(0, kSummaryY, m_panes.pageListingView->width(), summaryHeight());
}

void PageList::refreshPageListingDisplay()
{
    const QList<VelkNSButton*> tiles = siteIconArray();
    showListPanes(!tiles.isEmpty());

    m_websiteSummaryLabel->setText(ProjectFolder::summaryText(int(tiles.size()), m_openWebsiteFolderPath));
    m_window.resetZoomScrollViewSize();
    refreshPageIcons(m_panes.searchField->text());
}

void PageList::refreshPageIcons(const QString& searchText)
{
    // The tiles are placed once the pages are read, not half-made in a turn the reading gives the window.
    if (m_readingPages)
        return;
    const ProductProfile& profile = DataCentre::profile();
    // A click on a tile may be what placed the tiles again: its old cell goes once the click is handled.
    for (CellPlace& place : m_cellPlaces)
        takeCellAway(place);
    m_cellPlaces.clear();
    m_pageListingIconViews.clear();

    m_siteIconArrayLocal.clear();
    for (VelkNSButton* tile : siteIconArray()) {
        tile->hide();
        tile->setParent(m_panes.pageListingClipView);
        if (ProjectFolder::passesFilter(tile->pageTitle(), tile->pageName(), searchText))
            m_siteIconArrayLocal.append(tile);
    }
    const QList<VelkNSButton*> shown = siteIconArrayLocal();
    m_cellPlaces.reserve(shown.size());
    const int columns = ProjectFolder::columnCount(int(UserDefaults::standard().integerForKey(kColumnsKey)),
                                                   profile.pageIconColumns);
    const int listWidth = m_panes.pageListingView->viewport()->width();
    int listHeight = 0;
    int column = -1;
    int y = kFirstCellY;
    // A label keeps the least height the list was drawn with, and takes more where its font needs it.
    int labelHeights[kTileLabels];
    for (int label = 0; label < kTileLabels; ++label)
        labelHeights[label] = std::max(kLabelHeight, textHeight(kTileLabelPointSizes[label], 1));
    for (const TileSlot& slot : ProjectFolder::layoutTiles(int(shown.size()), columns, listWidth)) {
        if (slot.column != column) {
            column = slot.column;
            y = kFirstCellY;
        }
        VelkNSButton* tile = shown[slot.position];
        const int side = int(slot.width * kTileShare);
        const QSize picture =
            tile->pictureSize().isEmpty()
                ? QSize(side, side)
                : DataCentre::returnNewSizeWithWidth(
                      DataCentre::returnNewSizeWithWidth(tile->pictureSize(), TilePictures::kThumbnailSide),
                      side)
                      .toSize();
        CellPlace place;
        place.tile = tile;
        place.position = slot.position;
        place.picture = QRect(int(slot.width * kTileInset), kTileTop, picture.width(), picture.height());
        int bottom = place.picture.bottom() + 1;
        const bool labelShown[] = {!profile.plainPageTileLabels, tileNameShown(*tile), !profile.pageTileExtraView};
        for (int label = 0; label < kTileLabels; ++label) {
            place.labelTops[label] = labelShown[label] ? bottom : -1;
            place.labelHeights[label] = labelHeights[label];
            bottom += labelShown[label] ? labelHeights[label] : 0;
        }
        place.cell = QRect(slot.x, y, slot.width, bottom);
        m_cellPlaces.append(place);
        y += bottom + kCellGap;
        listHeight = std::max(listHeight, y);
    }
    m_panes.pageListingClipView->setMinimumHeight(listHeight);
    m_panes.pageListingClipView->setMaximumHeight(std::max(listHeight, 1));
    placeCellsInSight();
    placeTopBar();
    m_window.pageIconsPlaced(searchText);
}

void PageList::placeCellsInSight()
{
    // The part of the list in sight, and as much again above and below it, at least a screen's height: a
    // scroll shows made cells while the next ones are made.
    const QWidget* viewport = m_panes.pageListingView->viewport();
    const int margin = std::max(viewport->height(), kCellsMadeBeyondSight);
    const QRect near = QRect(QPoint(0, -m_panes.pageListingClipView->y()), viewport->size())
                           .adjusted(-viewport->width(), -margin, viewport->width(), margin);
    bool changed = false;
    for (CellPlace& place : m_cellPlaces) {
        const bool wanted = place.tile && place.cell.intersects(near);
        if (wanted == bool(place.widget))
            continue;
        changed = true;
        if (wanted)
            makeCell(place);
        else
            takeCellAway(place);
    }
    if (!changed)
        return;
    m_pageListingIconViews.clear();
    for (const CellPlace& place : std::as_const(m_cellPlaces)) {
        if (place.widget)
            m_pageListingIconViews.append(place.widget);
    }
}

void PageList::makeCell(CellPlace& place)
{
    VelkNSButton* tile = place.tile;
    if (tile->image().isNull() && !tile->imagePath().isEmpty())
        TilePictures::readWhenShown(*tile);
    auto* cell = new ListingIconView(tile, m_panes.pageListingClipView);
    tile->setParent(cell);
    // Only a tile in a cell can be pointed at and clicked: a thousand tiles out of sight hold no cursor and
    // no connection.
    tile->setCursor(Qt::PointingHandCursor);
    connect(tile, &QAbstractButton::clicked, this, &PageList::tileClicked, Qt::UniqueConnection);
    tile->setGeometry(place.picture);
    tile->show();
    tile->makeLabels();
    const ProductProfile& profile = DataCentre::profile();
    const QString publishName = profile.showPageExtensionInList
                                    ? tile->pagePublishFileName()
                                    : QFileInfo(tile->pagePublishFileName()).completeBaseName();
    const TileLabelTexts texts = tileLabelTexts(*tile, place.position);
    const struct {
        QLabel* label;
        QString text;
        const LabelColors& colors;
    } labels[kTileLabels] = {
        {tile->pageTitleLabel(), texts.title.value_or(tile->pageTitle()), kPlainLabel},
        {tile->pageNameLabel(), texts.name.value_or(publishName),
         tile->pageName() == profile.baseTemplateFile ? kBaseTemplateLabel : kPlainLabel},
        {tile->fileTimeLabel(), tile->fileTime(), kPlainLabel},
    };
    for (int i = 0; i < kTileLabels; ++i) {
        QLabel& label = *labels[i].label;
        label.setText(labels[i].text);
        styleLabel(label, kTileLabelPointSizes[i], labels[i].colors);
        if (place.labelTops[i] < 0)
            continue;
        label.setParent(cell);
        label.setGeometry(0, place.labelTops[i], place.cell.width(), place.labelHeights[i]);
        label.show();
    }
    cell->setGeometry(place.cell);
    cell->show();
    place.widget = cell;
}

void PageList::tileClicked()
{
    if (auto* tile = qobject_cast<VelkNSButton*>(sender()))
        launchSelected(tile);
}

void PageList::takeCellAway(CellPlace& place)
{
    // Tiles leave their cells before the cells go; their labels go with the cells.
    if (VelkNSButton* tile = place.tile) {
        tile->hide();
        tile->setParent(m_panes.pageListingClipView);
        tile->dropLabels();
    }
    if (place.widget) {
        place.widget->hide();
        place.widget->deleteLater();
    }
    place.widget = nullptr;
}

void PageList::adjustViewColumn(int columns)
{
    UserDefaults::standard().setInteger(columns, kColumnsKey);
    refreshPageIcons(QString());
}

// ---- Opening a page from its tile

void PageList::resetAllButtons()
{
    for (VelkNSButton* tile : siteIconArray())
        tile->setBorderFlag(false);
}

void PageList::updateCurrentButtonColor()
{
    resetAllButtons();
    if (!m_document)
        return;
    if (VelkNSButton* tile =
            findCurrentlySelectedVelkButton(QFileInfo(m_document->fileLocation()).fileName()))
        tile->setBorderFlag(true);
}

void PageList::updateCurrentlySelectedVelkButton()
{
    if (!m_document)
        return;
    VelkNSButton* tile = findCurrentlySelectedVelkButton(QFileInfo(m_document->fileLocation()).fileName());
    if (!tile)
        return;
    const QString title = m_document->pageOfficialName();
    tile->setPageTitle(title);
    if (QLabel* label = tile->pageTitleLabel())
        label->setText(title);
    tile->setFileModified(QDateTime::currentDateTime());
    if (QLabel* label = tile->fileTimeLabel())
        label->setText(tile->fileTime());
    // A tile out of sight reads its new picture when it is next shown: the saves of many pages in a row keep
    // no pictures of pages out of sight in memory.
    if (!TilePictures::inSight(*tile)) {
        TilePictures::readAgainWhenShown(*tile);
        return;
    }
    // The single-resolution page image; one that cannot be read leaves the tile blank.
    QString path = tile->imagePath();
    tile->setImage(TilePictures::read(path.remove(kTwoTimesSuffix)));
}

void PageList::pageReadAgain(VelkNSButton& tile)
{
    const QString text = PageText::read(QDir(m_openWebsiteFolderTempPath).filePath(tile.pageLocalFileName()));
    if (!text.isNull())
        updateCurrentPageTitle(tile.documentName(), DataCentre::migrationOf(text).pageTitle);
    tile.setFileModified(
        QFileInfo(QDir(m_openWebsiteFolderPath).filePath(tile.documentName())).lastModified());
    if (QLabel* label = tile.fileTimeLabel())
        label->setText(tile.fileTime());
    TilePictures::readAgainWhenShown(tile);
}

void PageList::launchSelected(VelkNSButton* tile)
{
    if (!tile || !m_document)
        return;
    m_panes.searchField->clearFocus();
    m_panes.canvas->setFocus();
    resetAllButtons();
    tile->setBorderFlag(true);
    m_document->setOpeningFromWebsiteFlag(true);
    m_document->setLoopThroughFlag(m_loopThroughFlag);
    writePublishVersion();
    if (!leaveOpenPage()) {
        updateCurrentButtonColor();
        return;
    }
    const QString remembered = m_document->fileLocation();
    if (QFileInfo(remembered).fileName() != tile->pageName()) {
        m_window.willTurnToAnotherPage();
        // The window may go on with a document of its own.
        m_document->setLoopThroughFlag(m_loopThroughFlag);
    }
    const QString pageName = tile->pageName();
    // The page is shown as stored: another program may have stored it since this window last read it. The
    // page left holds no edit any more.
    if (!takeStoredVersion(*tile)) {
        DocumentResult unread = DocumentResult::failed(DocumentResult::NotOpened, kStoredVersionNotRead);
        unread.fileName = pageName;
        DocumentAlerts::showOpenResult(unread);
        updateCurrentButtonColor();
        return;
    }
    const DocumentResult opened = openWebsitePage(QDir(m_openWebsiteFolderPath).filePath(pageName));
    if (opened.ok()) {
        m_window.refreshLayerListing();
        refreshPageIcons(m_panes.searchField->text());
        m_window.setFormButtons();
        return;
    }
    qWarning("%s", qPrintable(kCouldNotOpenPage));
    // The user learns which page could not be opened and why; the page shown before comes back.
    DocumentAlerts::showOpenResult(opened);
    if (!remembered.isEmpty())
        openWebsitePage(remembered);
}

void PageList::writePublishVersion()
{
    if (m_document && DataCentre::profile().responsiveDesign)
        m_document->saving().generatePublishVersion(m_publishVersionFolder);
}

bool PageList::determinePageClicked()
{
    ListingIconView* cell = grabPageClicked(m_panes.pageListingClipView->lastTouchPoint());
    if (!cell || !cell->velkButton())
        return false;
    m_selectedVelkPageButton = cell->velkButton();
    m_selectedPageName = cell->velkButton()->documentName();
    return true;
}

ListingIconView* PageList::grabPageClicked(const QPointF& point) const
{
    ListingIconView* found = nullptr;
    for (ListingIconView* cell : pageListingIconViews()) {
        if (QRectF(cell->geometry()).contains(point))
            found = cell;
    }
    return found;
}
