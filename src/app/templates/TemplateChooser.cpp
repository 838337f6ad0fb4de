#include "app/templates/TemplateChooser.h"

#include "app/documents/DocumentController.h"
#include "app/launch/DefaultStrings.h"
#include "app/launch/SKTAppDelegate.h"
#include "app/templates/ArrowChoice.h"
#include "app/templates/PageListing.h"
#include "app/templates/TemplateIconButton.h"
#include "app/templates/TemplateWindowController.h"
#include "document/facade/SKTDocument.h"
#include "platform/FillingKeys.h"
#include "platform/WindowFront.h"
#include "profile/DataCentre.h"
#include "profile/services/ProgressWindow.h"
#include "window/SKTWindowController.h"
#include "window/views/FlippedNSView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>

namespace {

const QString kGridName = QStringLiteral("templateGrid");
const QString kBaseTemplateName = QStringLiteral("basetemplate");
const QString kCategoryFont = QStringLiteral("Heiti TC");
constexpr int kCategoryFontSize = 13;
constexpr int kCategoryHeight = 50;
const QSize kCategoryColumn(230, 600);
// The category with the keyboard is framed, so the user sees where the arrow keys start from.
const QString kCategoryStyle =
    QStringLiteral("QPushButton { text-align: left; border: none; background-color: #%1; color: black; } "
                   "QPushButton:focus { border: 2px solid #33A1C9; }");
const QString kPlainCategoryColor = QStringLiteral("F5F5F5");
const QString kChosenCategoryColor = QStringLiteral("B0C4DE");

// The preview drawn at the thumbnail's size in the screen's pixels, so a double-density screen shows it
// sharp.
QIcon thumbnailPicture(const QImage& preview, const QSize& size, qreal ratio)
{
    QPixmap picture =
        QPixmap::fromImage(preview.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture.setDevicePixelRatio(ratio);
    return QIcon(picture);
}

void setBackground(QWidget* widget, const QString& color)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(u'#' + color));
    widget->setPalette(palette);
}

} // namespace

TemplateChooser::TemplateChooser(SKTAppDelegate& delegate)
    : m_delegate(delegate)
{}

TemplateChooser::~TemplateChooser()
{
    // The preparation writes into the working folder; it finishes before the chooser goes.
    if (m_preparation)
        m_preparation->wait();
    delete m_window.data();
}

TemplateWindowController& TemplateChooser::sharedTemplateWindowController()
{
    if (m_window)
        return *m_window;
    m_window = new TemplateWindowController;
    connect(m_window->cancelButton(), &QPushButton::clicked, this, &TemplateChooser::cancelTemplateView);
    connect(m_window->selectButton(), &QPushButton::clicked, this, [this] {
        if (m_websiteChoice)
            m_websiteChoice();
        else if (m_templateLaunchNewDirectoryFlag)
            m_delegate.addNewWebsite();
        else
            selectedATemplate();
    });
    connect(m_window->openButton(), &QPushButton::clicked, this, [this] {
        if (DataCentre::profile().singleDocumentMode)
            m_delegate.sendActionNamed(QStringLiteral("openDocument"));
        else
            m_delegate.openWebsite();
    });
    return *m_window;
}

QList<TemplateIconButton*> TemplateChooser::thumbnails() const
{
    QList<TemplateIconButton*> made;
    for (const QPointer<QAbstractButton>& button : m_delegate.pageListing().siteIconArray) {
        if (auto* thumbnail = qobject_cast<TemplateIconButton*>(button.data()))
            made << thumbnail;
    }
    return made;
}

// ---- Opening the chooser

void TemplateChooser::showTemplateWebsite()
{
    sharedTemplateWindowController();
    m_templateLaunchNewDirectoryFlag = true;
    launchTemplatePreparation();
}

void TemplateChooser::showTemplate()
{
    // A page chosen here is for the window that asked, whichever window is in front when it is chosen.
    m_newPageWindow = PageMakingWindow(m_delegate.keyWindow());
    sharedTemplateWindowController();
    m_templateLaunchNewDirectoryFlag = false;
    launchTemplatePreparation();
}

void TemplateChooser::startNewPage()
{
    m_mainTemplateName.clear();
    showTemplate();
}

void TemplateChooser::startNewTemplate()
{
    m_mainTemplateName = kBaseTemplateName;
    showTemplate();
}

void TemplateChooser::launchTemplatePreparation()
{
    // One preparation at a time: a second request while one runs is answered by the first.
    if (m_preparation)
        return;
    // Watched, as opening the progress window closes the one open before, which the user may have been in.
    const QPointer<QWidget> askedFrom = QApplication::activeWindow();
    DataCentre::showProgressIndicator();
    m_fillingKeys = std::make_unique<FillingKeys>(
        sharedTemplateWindowController(),
        QList<QPointer<QWidget>>{askedFrom, DataCentre::sharedProgressWindow()});
    prepTemplatesInBackground();
}

void TemplateChooser::prepTemplateCategories()
{
    const TemplateCategoryList list =
        TemplateCategories::forProduct(DataCentre::profile().productDisplayName);
    m_categories = list.categories;
    m_categoryFolder = list.categoryFolder;
}

void TemplateChooser::prepTemplatesInBackground()
{
    prepTemplateCategories();
    const QList<TemplateCategory> categories = m_categories;
    // The working copy is made once per run: later preparations only read it again.
    const bool copyFirst = thumbnails().isEmpty();
    QThread* preparation = QThread::create([this, categories, copyFirst] {
        const QList<TemplateThumbnail> prepared = TemplateLibrary::prepareTemplates(categories, copyFirst);
        QMetaObject::invokeMethod(
            this, [this, prepared] { dismissProgressIndicatorOnMainThread(prepared); }, Qt::QueuedConnection);
    });
    m_preparation = preparation;
    connect(preparation, &QThread::finished, preparation, &QObject::deleteLater);
    connect(preparation, &QThread::finished, this, [this, preparation] {
        if (m_preparation == preparation)
            m_preparation = nullptr;
    });
    preparation->start();
}

void TemplateChooser::dismissProgressIndicatorOnMainThread(const QList<TemplateThumbnail>& prepared)
{
    // The preparation's work is done once its results are here: a refresh asked for from now on (even before
    // the thread has quite ended) must start a new one, or the chooser it hides would never come back.
    m_preparation = nullptr;
    makeThumbnails(prepared);
    DataCentre::dismissProgressIndicator();
    displayTemplate();
}

void TemplateChooser::makeThumbnails(const QList<TemplateThumbnail>& prepared)
{
    PageListing& listing = m_delegate.pageListing();
    listing.clear(m_selectedTemplateButton);
    QWidget* grid = templateGrid();
    for (const TemplateThumbnail& item : prepared) {
        auto* thumbnail = new TemplateIconButton(grid);
        thumbnail->hide();
        thumbnail->setObjectName(QStringLiteral("templateIconButton"));
        thumbnail->setFileName(item.fileName);
        thumbnail->setCategoryFolder(item.categoryFolder);
        thumbnail->setToolTip(QFileInfo(item.fileName).completeBaseName());
        const QSize size = TemplateLibrary::thumbnailSize(item.image.size());
        thumbnail->resize(size);
        thumbnail->setIconSize(size);
        if (!item.image.isNull())
            thumbnail->setIcon(thumbnailPicture(item.image, size, grid->devicePixelRatioF()));
        connect(thumbnail, &QPushButton::clicked, this, [this, thumbnail] { templateSelected(thumbnail); });
        connect(thumbnail, &TemplateIconButton::doubleClicked, this, [this, thumbnail] {
            templateSelected(thumbnail);
            m_window->selectButton()->click();
        });
        listing.siteIconArray.append(thumbnail);
        listing.pageNameArray.append(item.fileName);
    }
}

QWidget* TemplateChooser::templateGrid()
{
    QScrollArea* scroll = sharedTemplateWindowController().scrollView();
    if (scroll->widget() && scroll->widget()->objectName() == kGridName)
        return scroll->widget();
    // The website-level list may have taken the scroll view: the grid comes back in its place.
    auto* grid = new FlippedNSView;
    grid->setObjectName(kGridName);
    setBackground(grid, QStringLiteral("000000"));
    setBackground(scroll->viewport(), QStringLiteral("000000"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The list follows the scroll view's width; the grid keeps its own size.
    scroll->setWidgetResizable(false);
    scroll->setWidget(grid);
    return grid;
}

void TemplateChooser::displayTemplate()
{
    TemplateWindowController& window = sharedTemplateWindowController();
    m_websiteChoice = {};
    window.setWindowTitle(QStringLiteral("%1 (%2)")
                              .arg(localizedDefaultString(QStringLiteral("Choose a Template")))
                              .arg(thumbnails().size()));
    buildCategoryColumn();
    refreshTemplate();
    window.baseTemplateCheckbox()->setChecked(m_templateLaunchNewDirectoryFlag);
    WindowFront::bringToFront(window);
    if (m_fillingKeys)
        std::exchange(m_fillingKeys, nullptr)->filled();
    Q_EMIT templatesDisplayed();
}

void TemplateChooser::buildCategoryColumn()
{
    auto* column = new FlippedNSView;
    column->setObjectName(QStringLiteral("categoryColumn"));
    column->resize(kCategoryColumn);
    setBackground(column, kPlainCategoryColor);
    m_categoryButtons.clear();
    QFont font(kCategoryFont);
    font.setPointSize(kCategoryFontSize);
    // One category is chosen at a time: Tab passes the list in one step and the arrow keys choose in it.
    auto* group = new QButtonGroup(column);
    QList<QAbstractButton*> arrowed;
    for (qsizetype i = 0; i < m_categories.size(); ++i) {
        auto* button = new QPushButton(m_categories.at(i).categoryDescription, column);
        button->setObjectName(QStringLiteral("categoryButton"));
        button->setFlat(true);
        button->setCheckable(true);
        group->addButton(button);
        arrowed << button;
        button->setFont(font);
        button->setStyleSheet(kCategoryStyle.arg(kPlainCategoryColor));
        button->setGeometry(0, int(i) * kCategoryHeight, kCategoryColumn.width(), kCategoryHeight);
        connect(button, &QPushButton::clicked, this, [this, button] { categoryButtonTapped(button); });
        m_categoryButtons.append(button);
    }
    ArrowChoice::install(arrowed, [](QAbstractButton& button) { button.click(); });
    // Replacing the column drops the buttons of the one before.
    m_window->categoryScrollView()->setWidget(column);
    setBackground(m_window->categoryScrollView()->viewport(), kPlainCategoryColor);
}

void TemplateChooser::categoryButtonTapped(QPushButton* button)
{
    for (QPushButton* each : m_categoryButtons)
        each->setStyleSheet(kCategoryStyle.arg(each == button ? kChosenCategoryColor : kPlainCategoryColor));
    const qsizetype index = m_categoryButtons.indexOf(button);
    if (index < 0 || index >= m_categories.size())
        return;
    m_categoryFolder = m_categories.at(index).categoryFolderName;
    refreshTemplate();
    m_window->scrollView()->viewport()->update();
}

void TemplateChooser::refreshTemplate()
{
    QList<TemplateIconButton*> shown;
    const QList<TemplateIconButton*> all = thumbnails();
    for (TemplateIconButton* thumbnail : all) {
        thumbnail->hide();
        if (m_categoryFolder == TemplateCategories::kAllFolder ||
            thumbnail->categoryFolder() == m_categoryFolder)
            shown << thumbnail;
    }
    QWidget* grid = templateGrid();
    const QSize first = shown.isEmpty() ? QSize(200, 200) : shown.first()->size();
    grid->setFixedSize(TemplateLibrary::gridSize(int(shown.size()), first));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        TemplateIconButton* thumbnail = shown.at(i);
        thumbnail->move(TemplateLibrary::thumbnailOrigin(int(i), first));
        thumbnail->setProperty("tag", int(i));
        thumbnail->show();
    }
    // The category shown has its first template chosen, so Return and Choose make something of it; a
    // template of a category no longer shown is chosen no more.
    if (shown.isEmpty()) {
        m_selectedTemplateButton = nullptr;
        clearTemplateSelection();
    } else {
        templateSelected(shown.first());
    }
}

// ---- Selecting and launching

void TemplateChooser::templateSelected(TemplateIconButton* button)
{
    m_selectedTemplateButton = button;
    for (TemplateIconButton* thumbnail : thumbnails())
        thumbnail->setBorderFlag(thumbnail == button);
}

void TemplateChooser::clearTemplateSelection()
{
    for (TemplateIconButton* thumbnail : thumbnails())
        thumbnail->setBorderFlag(false);
}

void TemplateChooser::cancelTemplateView()
{
    sharedTemplateWindowController().showOrHideWindow();
}

void TemplateChooser::selectedATemplate()
{
    if (m_window)
        m_window->hide();
    SKTWindowController* window = m_newPageWindow.window();
    if (!window || !m_selectedTemplateButton)
        return;
    // A new base template goes by its own name; any other page by what the window's sheet holds.
    if (m_mainTemplateName == kBaseTemplateName)
        window->addNewPageSheet().prepareDirectAddNewPage(kBaseTemplateName);
    const QString fileName = m_selectedTemplateButton->fileName();
    const QString categoryFolder = m_selectedTemplateButton->categoryFolder();
    m_selectedTemplateButton = nullptr;
    window->addNewPageSheet().saveNewPageAndChooseTemplate(fileName, categoryFolder);
    // The chooser has gone, also when the page was refused: the window has the keyboard again.
    m_newPageWindow.finish();
}

void TemplateChooser::launchTemplate()
{
    // Without a chosen template there is nothing to open: the chooser stays, or the user is left without
    // any window.
    if (!m_selectedTemplateButton)
        return;
    // The chooser goes, whether or not it is still up: a catalogue's settings may have taken its place.
    if (m_window)
        m_window->hide();
    const QString name = m_selectedTemplateButton->fileName();
    openUntitledCopy(TemplateLibrary::bundleTemplatePath(m_selectedTemplateButton->categoryFolder(), name),
                     TemplateLibrary::receivedPagesFolder(), name);
}

void TemplateChooser::launchSingleDocTemplate()
{
    if (!m_selectedTemplateButton)
        return;
    m_delegate.hideWelcomeWindow();
    launchTemplate();
}

void TemplateChooser::directlyLaunchSingleDocBlank()
{
    m_delegate.hideWelcomeWindow();
    const QStringList starters = DataCentre::profile().starterPages;
    if (starters.isEmpty())
        return;
    // Without a chosen size the product's own first starter page is the blank one.
    const QString category =
        m_selectedTemplateButton ? m_selectedTemplateButton->categoryFolder() : QString();
    const QString source =
        QDir(QDir(TemplateLibrary::bundleTemplateFolder()).filePath(category)).filePath(starters.first());
    openUntitledCopy(source, TemplateLibrary::receivedPagesFolder(), QFileInfo(starters.first()).fileName());
}

void TemplateChooser::openSample()
{
    const ProductProfile& profile = DataCentre::profile();
    if (profile.samplePage.isEmpty())
        return;
    openUntitledCopy(QDir(TemplateLibrary::bundleTemplateFolder()).filePath(profile.samplePage),
                     profile.workingFolderPath, profile.samplePage);
}

SKTDocument* TemplateChooser::openUntitledCopy(const QString& source, const QString& folder,
                                               const QString& name)
{
    const QString target = QDir(folder).filePath(name);
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        qWarning("The template %s could not be copied to %s", qPrintable(source), qPrintable(target));
        return nullptr;
    }
    SKTDocument* document = m_delegate.documentController().openDocumentWithContentsOfURL(target);
    if (document) {
        // Saving asks for a place: the copy is only where the template was opened from.
        document->setFileLocation({});
        document->updateWindowTitle();
    }
    return document;
}
