#include "app/websites/WebsiteLauncher.h"

#include "app/catalogues/CatalogueRoad.h"
#include "app/catalogues/EarlierCatalogue.h"
#include "app/catalogues/PhotoPages.h"
#include "app/documents/DocumentController.h"
#include "app/launch/SKTAppDelegate.h"
#include "app/templates/ArrowChoice.h"
#include "app/templates/PageListing.h"
#include "app/templates/TemplateChooser.h"
#include "app/templates/TemplateIconButton.h"
#include "app/templates/TemplateLibrary.h"
#include "app/templates/TemplateWindowController.h"
#include "document/facade/SKTDocument.h"
#include "document/files/PagePackaging.h"
#include "document/format/SiteSettings.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/FilePanel.h"
#include "platform/NotificationCenter.h"
#include "platform/Questions.h"
#include "platform/RunningCopies.h"
#include "platform/WindowFront.h"
#include "profile/DataCentre.h"
#include "window/SKTWindowController.h"
#include "window/pages/ProjectFolder.h"
#include "window/pages/VelkNSButton.h"
#include "window/views/FlippedNSView.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace {

const QString kPreviewFolder = QStringLiteral("tempTemplates");
const QString kFileTimeFormat = QStringLiteral("MMM dd yyyy h:mm AP");
const QString kGettingStartedName = QStringLiteral("GettingStarted.");
const QString kStarterFolder = QStringLiteral("starter");
const QString kMakeAgainText =
    QStringLiteral("The folder holds a catalogue made before: %1 page(s) and %2 copied file(s). The new "
                   "catalogue takes their place as it is written, and what an unfinished run left goes with "
                   "them; the folder's other files stay.");
const QString kThemeFont = QStringLiteral("Heiti TC");
// The chosen website is framed as the chosen template is; the keys stop at the chosen one only.
const QString kSiteButtonStyle = QStringLiteral("QPushButton { background: transparent; border: none; } "
                                                "QPushButton:checked { border: 5px solid #33A1C9; }");
constexpr int kTileSize = 190;
constexpr int kSiteRowHeight = 300;
constexpr int kSitePreviewSize = 200;
const QSize kSiteListSize(1000, 1850);
// The texts keep this much room at each side of the list.
constexpr int kThemeTextMargin = 100;
// The frame a row or text of the list was laid out in, for a list of the designed width.
const char* const kDesignedFrame = "velkDesignedFrame";
const QString kOpenInAnotherCopy = QStringLiteral("This website is open in another copy");
const QString kOpenInAnotherCopyText = QStringLiteral(
    "\"%1\" is open in another running copy of %2 as well. Each copy asks before it saves over a "
    "page that the other stored since; edit each page in one copy only.");

// Places a row or text of the list across its width, keeping its designed margin at each side and growing
// it down as far as its text needs at that width.
void followListWidth(QWidget& child, int listWidth)
{
    const QRect designed = child.property(kDesignedFrame).toRect();
    const int width = std::max(0, listWidth - 2 * designed.x());
    child.setGeometry(designed.x(), designed.y(), width,
                      std::max(designed.height(), child.heightForWidth(width)));
}

// The list is as wide as the scroll view shows it, which has no sideways scroller: a wider list would hide
// the ends of its texts, or, scrolled sideways to show a row that takes the focus, its first previews, with
// no way back.
class ListWidthFollower : public QObject {
public:
    explicit ListWidthFollower(QWidget& list)
        : QObject(&list)
    {
        list.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == parent()) {
            const int width = static_cast<QWidget*>(watched)->width();
            for (QWidget* child : watched->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->property(kDesignedFrame).isValid())
                    followListWidth(*child, width);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

QLabel* themeText(QWidget* parent, const QString& text, const QRect& frame, int size)
{
    auto* label = new QLabel(text, parent);
    // A site's title and description are the text of its settings file, shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QFont font(kThemeFont);
    font.setPointSize(size);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setProperty(kDesignedFrame, frame);
    followListWidth(*label, kSiteListSize.width());
    return label;
}

} // namespace

WebsiteLauncher::WebsiteLauncher(SKTAppDelegate& delegate, TemplateChooser& chooser)
    : m_delegate(delegate)
    , m_chooser(chooser)
{}

QString WebsiteLauncher::websiteLevelFolder()
{
    return QDir(Bundle::main().resourcesPath()).filePath(QStringLiteral("templates/websiteLevel"));
}

bool WebsiteLauncher::websiteLevelCollectionFitsProduct()
{
    // A product that works on single documents keeps no website folder to copy a site into.
    if (DataCentre::profile().singleDocumentMode)
        return false;
    // Compared by suffix: a name filter compiles a regular expression, the launch's first, which cost the
    // menus' setup a millisecond.
    const QString suffix = u'.' + DataCentre::profile().documentExtension;
    const QDir collection(websiteLevelFolder());
    for (const QString& site : collection.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDirIterator files(collection.filePath(site), QDir::Files);
        while (files.hasNext()) {
            if (files.next().endsWith(suffix, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

// ---- Ready-made websites

WebsiteObject WebsiteLauncher::openTemplateSite(const QString& sitePath)
{
    WebsiteObject site;
    site.websiteFolder = QFileInfo(sitePath).fileName();
    const QString previews = QDir(TemplateLibrary::receivedPagesFolder()).filePath(kPreviewFolder);
    QDir(previews).removeRecursively();
    const QString previewFolder = QDir(previews).filePath(site.websiteFolder);
    QDir().mkpath(previewFolder);

    const SiteSettings settings = SiteSettings::read(sitePath);
    site.websiteTitle = settings.websiteTitle;
    site.websiteDescription = settings.websiteDescription;

    PageListing& listing = m_delegate.pageListing();
    listing.clear(m_chooser.selectedTemplateButton());
    for (const QString& name : QDir(sitePath).entryList(QDir::Files, QDir::Name)) {
        if (ProjectFolder::isPageDocumentName(name))
            listing.pageNameArray << name;
    }
    for (const QString& name : listing.pageNameArray) {
        const QString preview = DataCentre::migrateWebsitePage(
            QDir(sitePath).filePath(name), QDir(previewFolder).filePath(QFileInfo(name).completeBaseName()));
        const QImage image(preview);
        // A page without a preview shows none.
        if (!image.isNull())
            site.pageIconArray << image;
    }
    return site;
}

void WebsiteLauncher::showSiteLevelTemplate()
{
    m_templateSiteArray.clear();
    TemplateWindowController& window = m_chooser.sharedTemplateWindowController();
    for (const QString& entry :
         QDir(websiteLevelFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        m_templateSiteArray << openTemplateSite(QDir(websiteLevelFolder()).filePath(entry));
    const int count = int(m_templateSiteArray.size());
    window.setWindowTitle(QStringLiteral("Please Choose Template (%1 Themes in Collection)").arg(count));

    QScrollArea* scroll = window.scrollView();
    scroll->setFrameShape(QFrame::Box);
    auto* list = new FlippedNSView;
    list->setObjectName(QStringLiteral("websiteLevelList"));
    list->resize(kSiteListSize);
    list->setFixedHeight(kSiteListSize.height());
    new ListWidthFollower(*list);
    list->setAutoFillBackground(true);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Window, Qt::black);
    list->setPalette(palette);
    scroll->viewport()->setPalette(palette);
    const int textWidth = kSiteListSize.width() - 2 * kThemeTextMargin;
    themeText(list, QStringLiteral("%1 Themes in Collection").arg(count),
              QRect(kThemeTextMargin, 0, textWidth, 40), 30);
    // One website is chosen at a time, the first as the list opens: Choose and Return make the one chosen, a
    // click makes the one clicked, the arrow keys choose another.
    auto* chosen = new QButtonGroup(list);
    QList<QAbstractButton*> sites;
    for (int i = 0; i < count; ++i) {
        const WebsiteObject& site = m_templateSiteArray.at(i);
        const int top = kSiteRowHeight * i + 50;
        auto* button = new QPushButton(list);
        button->setObjectName(QStringLiteral("websiteLevelButton"));
        button->setFlat(true);
        button->setCheckable(true);
        chosen->addButton(button, i);
        sites << button;
        button->setStyleSheet(kSiteButtonStyle);
        button->setProperty(kDesignedFrame, QRect(0, top, kSiteListSize.width(), kSiteRowHeight));
        followListWidth(*button, kSiteListSize.width());
        button->setProperty("tag", i);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, i] { launchSelectedTemplateWebsite(i); });
        for (qsizetype j = 0; j < site.pageIconArray.size(); ++j) {
            auto* preview = new QLabel(list);
            preview->setGeometry(kSitePreviewSize * int(j), top, kSitePreviewSize, kSitePreviewSize);
            preview->setAlignment(Qt::AlignCenter);
            preview->setPixmap(QPixmap::fromImage(site.pageIconArray.at(j).scaled(
                preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            preview->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        themeText(list, site.websiteTitle, QRect(kThemeTextMargin, top + 210, textWidth, 30), 20)
            ->setAttribute(Qt::WA_TransparentForMouseEvents);
        themeText(list, site.websiteDescription, QRect(kThemeTextMargin, top + 250, textWidth, 50), 12)
            ->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The button lies over its row and takes its clicks.
        button->raise();
    }
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    ArrowChoice::install(sites, [](QAbstractButton& site) { site.setChecked(true); });
    const QPointer<QButtonGroup> choice = chosen;
    m_chooser.setWebsiteChoice([this, choice] {
        if (choice && choice->checkedId() >= 0)
            launchSelectedTemplateWebsite(choice->checkedId());
    });
    WindowFront::bringToFront(window);
    if (!sites.isEmpty()) {
        sites.first()->setChecked(true);
        sites.first()->setFocus(Qt::OtherFocusReason);
    }
}

void WebsiteLauncher::launchSelectedTemplateWebsite(int tag)
{
    const QString path = chooseNewWebsiteFolder();
    if (!path.isNull())
        proceedToLaunchSelectedTemplateWebsite(tag, path);
}

void WebsiteLauncher::proceedToLaunchSelectedTemplateWebsite(int tag, const QString& path)
{
    if (tag < 0 || tag >= m_templateSiteArray.size())
        return;
    TemplateLibrary::copyEntry(QDir(websiteLevelFolder()).filePath(m_templateSiteArray.at(tag).websiteFolder),
                               path);
    // The website made comes in place of the windows it was chosen in, as a new website does.
    if (launchSelectedWebsite(path, false)) {
        hideChooser();
        m_delegate.hideWelcomeWindow();
    }
}

// ---- New websites

QString WebsiteLauncher::chooseNewWebsiteFolder()
{
    const ProductProfile& profile = DataCentre::profile();
    FilePanelRequest request;
    request.kind = FilePanelRequest::Save;
    request.nameFieldValue = profile.newDocumentName;
    // A catalogue is made again where it is: its folder is chosen in the panel, not entered.
    if (profile.simplifiedWindow)
        request.choosableFolder = [noun = profile.pageNoun](const QString& folder) {
            return !EarlierCatalogue(folder, noun).isEmpty();
        };
    const QString path = FilePanel::runSave(request);
    if (path.isNull())
        return {};
    if (profile.simplifiedWindow && QFileInfo(path).isDir()) {
        // The new catalogue takes the place of the earlier one as it is written; the folder's other files,
        // among them perhaps the photos themselves, stay.
        const EarlierCatalogue earlier(path, profile.pageNoun);
        if (!earlier.isEmpty()) {
            const Alert again(Question::MakeCatalogueAgain,
                              kMakeAgainText.arg(earlier.pageCount()).arg(earlier.copyCount()),
                              {QFileInfo(path).fileName()});
            return again.runModal() == Alert::FirstButton ? path : QString();
        }
    }
    if (QFileInfo(path).isDir()) {
        Alert alert(Question::ReplaceWebsiteFolder,
                    QStringLiteral("A folder with the same name exists already. Choosing to proceed will "
                                   "override its current contents.  Are you sure you wish to proceed?"),
                    {QFileInfo(path).fileName()});
        if (alert.runModal() != Alert::FirstButton)
            return {};
        QDir(path).removeRecursively();
    }
    return path;
}

void WebsiteLauncher::addNewWebsite()
{
    if (DataCentre::profile().singleDocumentMode) {
        m_chooser.launchSingleDocTemplate();
        return;
    }
    const QString path = chooseNewWebsiteFolder();
    if (path.isNull())
        return;
    QDir().mkdir(path);
    if (DataCentre::profile().simplifiedWindow) {
        // A catalogue's window is its settings window.
        hideChooser();
        m_delegate.launchSimplifiedWindowController(path);
    } else
        launchSelectedWebsite(path, true);
    m_delegate.hideWelcomeWindow();
}

QString WebsiteLauncher::addStarterBlankPage(const QString& folder)
{
    const ProductProfile& profile = DataCentre::profile();
    const QDir templates(TemplateLibrary::bundleTemplateFolder());
    const QDir target(folder);
    const auto copyStarterPages = [&] {
        for (const QString& starter : profile.starterPages)
            QFile::copy(templates.filePath(starter), target.filePath(QFileInfo(starter).fileName()));
    };
    QString templatePage;
    if (TemplateIconButton* selected = m_chooser.selectedTemplateButton()) {
        // A product that names no page noun keeps the template's name: an empty one would make a hidden
        // ".ext" file that no page list shows.
        const QFileInfo chosen(selected->fileName());
        const QString name = profile.pageNoun.isEmpty() ? chosen.completeBaseName() : profile.pageNoun;
        templatePage = target.filePath(name + u'.' + chosen.suffix());
        if (!DataCentre::copyPageDocument(
                TemplateLibrary::bundleTemplatePath(selected->categoryFolder(), selected->fileName()),
                templatePage))
            templatePage.clear();
        m_chooser.setSelectedTemplateButton(nullptr);
    } else {
        copyStarterPages();
    }
    if (!profile.samplePage.isEmpty())
        QFile::copy(templates.filePath(profile.samplePage), target.filePath(profile.samplePage));
    // Folded cards and business cards need every side of the card, whatever the first page came from.
    if (profile.productDisplayName == QLatin1String("Tazmir Greeting Card Designer") ||
        profile.productDisplayName == QLatin1String("Blue Skellow Business Card Designer"))
        copyStarterPages();
    return templatePage;
}

QString WebsiteLauncher::addGettingStartedPage(const QString& folder)
{
    const ProductProfile& profile = DataCentre::profile();
    const QDir templates(TemplateLibrary::bundleTemplateFolder());
    QString source = templates.filePath(kGettingStartedName + profile.documentExtension);
    // A product whose bundle holds no getting-started page starts from its own starter page.
    if (!QFileInfo::exists(source))
        source = templates.filePath(profile.gettingStartedFile);
    if (TemplateIconButton* selected = m_chooser.selectedTemplateButton())
        source = TemplateLibrary::bundleTemplatePath(selected->categoryFolder(), selected->fileName());
    m_chooser.setSelectedTemplateButton(nullptr);
    // The copy keeps the kind of document it was made from: a form stays a form.
    const QString page = QDir(folder).filePath(kGettingStartedName + QFileInfo(source).suffix());
    DataCentre::copyPageDocument(source, page);
    return page;
}

void WebsiteLauncher::launchGettingStartedGuide()
{
    const QString folder = QDir(DataCentre::profile().workingFolderPath).filePath(kStarterFolder);
    ProjectFolder::resetFolder(folder);
    // A copy that failed is told of by the opening.
    SKTDocument* document =
        m_delegate.documentController().openDocumentWithContentsOfURL(addGettingStartedPage(folder));
    if (document) {
        document->setFileLocation({});
        // The title the starter page carries is the name of the bundle's file it was made from ("2",
        // "basetemplate"): the new page has none until the user gives it one.
        document->settings().setPageOfficialName({});
        document->updateWindowTitle();
    }
}

void WebsiteLauncher::presentAddStarterPageAlert()
{
    Alert(QStringLiteral("No documents found in folder"),
          QStringLiteral(
              "No compatible documents were found in this folder.  A new document has been added to get "
              "you started."),
          {QStringLiteral("OK")})
        .runModal();
}

// ---- Opening

void WebsiteLauncher::openNewDoc()
{
    FilePanelRequest request;
    request.canChooseFiles = true;
    request.canChooseDirectories = false;
    request.allowedFileTypes = {DataCentre::profile().documentExtension,
                                ProjectFolder::kFormDocumentExtension};
    const QStringList chosen = FilePanel::runOpen(request);
    if (!chosen.isEmpty())
        openPageDocument(chosen.first());
}

bool WebsiteLauncher::isWebsiteFolder(const QString& folder)
{
    const ProductProfile& profile = DataCentre::profile();
    if (profile.singleDocumentMode || profile.simplifiedWindow)
        return false;
    // The program's working folders and bundled templates hold copies opened on their own.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + u'/';
    for (const QString& own : {profile.workingFolderPath, Bundle::main().resourcesPath()}) {
        if (!own.isEmpty() && path.startsWith(QDir::cleanPath(QFileInfo(own).absoluteFilePath()) + u'/'))
            return false;
    }
    return QFileInfo(folder).isDir();
}

void WebsiteLauncher::hideChooser()
{
    if (TemplateWindowController* chooser = m_chooser.window())
        chooser->hide();
}

SKTWindowController* WebsiteLauncher::windowShowingWebsite(const QString& websitePath) const
{
    const DocumentController& documents = m_delegate.documentController();
    const QString wanted = QFileInfo(websitePath).canonicalFilePath();
    for (SKTDocument* document : documents.documents()) {
        SKTWindowController* window = documents.windowForDocument(document);
        const QString shown = window ? window->pageList().openWebsiteFolderPath() : QString();
        if (!shown.isEmpty() && QFileInfo(shown).canonicalFilePath() == wanted)
            return window;
    }
    return nullptr;
}

SKTDocument* WebsiteLauncher::openPageDocument(const QString& path)
{
    DocumentController& documents = m_delegate.documentController();
    const QFileInfo page(path);
    if (!page.isFile() || !ProjectFolder::isPageDocumentName(page.fileName()) ||
        !isWebsiteFolder(page.absolutePath()))
        return documents.openDocumentWithContentsOfURL(path);
    if (SKTWindowController* window = windowShowingWebsite(page.absolutePath())) {
        // The window turns to the page as a click on its tile does, saving the page it showed.
        SKTDocument* document = window->document();
        if (document && QFileInfo(document->fileLocation()).canonicalFilePath() != page.canonicalFilePath()) {
            if (VelkNSButton* tile = window->pageList().grabVelkButtonWithPageName(page.fileName()))
                window->pageList().launchSelected(tile);
        }
        WindowFront::bringToFront(*window);
        return document;
    }
    return launchSelectedWebsite(page.absolutePath(), false, page.absoluteFilePath());
}

void WebsiteLauncher::openWebsite()
{
    FilePanelRequest request;
    request.canChooseFiles = false;
    request.canChooseDirectories = true;
    request.message = QStringLiteral("Please select directory folder containing saved files");
    const QStringList chosen = FilePanel::runOpen(request);
    if (!chosen.isEmpty())
        launchSelectedWebsite(chosen.first(), false);
}

SKTDocument* WebsiteLauncher::launchSelectedWebsite(const QString& websitePath, bool addStarterPages,
                                                    const QString& pagePath)
{
    // A project made from a template opens on the template's page, whatever pages were added beside it:
    // the folded cards take its sheet for their other sides from the page shown.
    const QString templatePage = addStarterPages ? addStarterBlankPage(websitePath) : QString();
    pickUpFileList(websitePath);
    if (m_delegate.pageListing().pageNameArray.isEmpty()) {
        const Alert alert(Question::OpenAnotherFolder,
                          QStringLiteral("Sorry this folder does not contain any compatible files:\n\n%1")
                              .arg(websitePath));
        if (alert.runModal() == Alert::FirstButton)
            openWebsite();
        return nullptr;
    }
    DocumentController& documents = m_delegate.documentController();
    QString shown = pagePath.isEmpty() ? templatePage : pagePath;
    if (shown.isEmpty())
        shown = ProjectFolder::grabPathOfFirstFile(websitePath);
    SKTDocument* document = documents.openDocumentWithContentsOfURL(shown);
    SKTWindowController* window = document ? documents.windowForDocument(document) : nullptr;
    // The other windows rescan their websites; this one reads its website once, below.
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.post(QStringLiteral("websiteUpdated"), &m_delegate);
    if (window) {
        // The window keeps the website's pages in a working folder of its own and reads the page from there.
        window->pageList().setOpenWebsiteFolderPath(websitePath);
        window->pageList().refreshWebsite();
        m_delegate.catalogueRoad().photoPages().writeSummaryLeftDue(*window);
    }
    // The card's sides take the sheet of the card just opened; the cards of the other windows, and their
    // pages in hand, stay as they are.
    if (document &&
        DataCentre::profile().productDisplayName == QLatin1String("Tazmir Greeting Card Designer"))
        center.post(QStringLiteral("callRefreshTabs"), document);
    if (window)
        window->addPlaceHolder();
    hideChooser();
    if (window && RunningCopies::isOpenInAnotherCopy(websitePath)) {
        Alert alert(kOpenInAnotherCopy, kOpenInAnotherCopyText.arg(QDir::toNativeSeparators(websitePath),
                                                                   DataCentre::profile().productDisplayName));
        alert.style = Alert::Informational;
        alert.runModal(window);
    }
    return document;
}

void WebsiteLauncher::pickUpFileList(const QString& websitePath)
{
    PageListing& listing = m_delegate.pageListing();
    listing.clear(m_chooser.selectedTemplateButton());
    struct Record {
        QString path;
        QDateTime lastModDate;
    };
    QList<Record> records;
    for (const QFileInfo& entry : QDir(websitePath).entryInfoList(QDir::Files, QDir::Name)) {
        if (ProjectFolder::isPageDocumentName(entry.fileName()))
            records.append({entry.fileName(), entry.lastModified()});
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.lastModDate > b.lastModDate; });
    for (const Record& record : records) {
        listing.pageNameArray << record.path;
        listing.pageTitleArray << QFileInfo(record.path).completeBaseName();
    }
    // The pages' own pictures are read once, by the page list of the window that opens: the listing, never
    // shown, neither unpacks every page nor decodes its screenshot a second time. Its tiles show the product.
    const QImage productIcon = DataCentre::profile().productIcon.image();
    const QIcon icon =
        productIcon.isNull() ? QIcon() : QIcon(QPixmap::fromImage(productIcon.scaled(kTileSize, kTileSize)));
    for (const Record& record : records) {
        listing.fileTimeArray << QLocale::c().toString(record.lastModDate, kFileTimeFormat);
        auto* tile = new QPushButton;
        tile->setObjectName(QStringLiteral("websitePageTile"));
        tile->setFlat(true);
        tile->setStyleSheet(QStringLiteral("QPushButton { background-color: white; border: none; }"));
        tile->setGeometry(0, 0, kTileSize, kTileSize);
        tile->setIconSize(QSize(kTileSize, kTileSize));
        tile->setIcon(icon);
        listing.siteIconArray << tile;
    }
}

void WebsiteLauncher::launchUsingBaseTemplate()
{
    m_delegate.hideWelcomeWindow();
    const ProductProfile& profile = DataCentre::profile();
    const QString name = QStringLiteral("Blank.") + profile.documentExtension;
    // The first category "all" has no folder of its own: the blank page then comes from "blank".
    QString category = m_chooser.categoryFolder();
    if (category.isEmpty() || category == TemplateCategories::kAllFolder)
        category = QStringLiteral("blank");
    const QString copy = QDir(TemplateLibrary::receivedPagesFolder()).filePath(name);
    QFile::remove(copy);
    if (!QFile::copy(TemplateLibrary::bundleTemplatePath(category, name), copy))
        return;
    SKTDocument* document = m_delegate.documentController().openDocumentWithContentsOfURL(copy);
    if (!document)
        return;
    document->setOpeningFromWebsiteFlag(false);
    document->setFileLocation({});
    document->updateWindowTitle();
    document->setMainTemplateName(m_chooser.mainTemplateName());
}
