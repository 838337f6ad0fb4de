/*
 * Drives the page preferences window the way a user does and checks what its Save, background and
 * compression actions leave in the document, the stored page files, the user defaults and the
 * alerts. Most tests write pages into the site folder, open one through its tile in the website
 * window, show the preferences for its document, edit controls and click a button. Alerts and file
 * panels are scripted, so an answer or a chosen file is queued before the click that needs it. A
 * new preferences window is made for every showing, so a test takes a fresh reference from show()
 * after each save that closes the last one.
 */
#include "WebsiteTestSupport.h"
#include "support/FileBytes.h"

#include "document/reading/StringServices.h"
#include "document/reading/WebsitePage.h"
#include "document/writing/FileNameRules.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTImage.h"
#include "model/SKTSlideshow.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "platform/SegmentedControl.h"
#include "platform/UserDefaults.h"
#include "window/menu/WindowMenuValidation.h"
#include "window/sheets/PageSettingsWindowController.h"

#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The alert text is compared as a whole, so the two spaces between the sentences count.
const QString kConflictText = QStringLiteral(
    "Sorry a file with the new file name already exists at this location.  File name has not been changed.");

// Builds a picture from a property dictionary, the form a stored graphic takes, with 40 by 30 red
// contents that match its bounds. The default slideShowNumber of -99 makes an ordinary picture;
// the compression test passes 0 to get a slide, which is left uncompressed. The type is also the
// suffix of the picture's files, as in image2o.JPG.
std::shared_ptr<SKTImage> picture(const QString& name, const QString& type = QStringLiteral("PNG"),
                                  int slideShowNumber = -99)
{
    const GraphicPropertyDictionary properties = {
        {QStringLiteral("bounds"), Format::rect(QRectF(20, 20, 40, 30))},
        {QStringLiteral("slideShowNumber"), Format::integer(slideShowNumber)},
        {QStringLiteral("opacity"), QStringLiteral("1.0")},
        {QStringLiteral("imageName"), name},
        {QStringLiteral("imageType"), type}};
    auto image = std::make_shared<SKTImage>();
    image->initWithProperties(properties);
    QImage content(40, 30, QImage::Format_ARGB32);
    content.fill(Qt::red);
    image->set_contents(content);
    return image;
}

// Base fixture for all the tests below. It adds the preferences window to the website set-up and
// offers the steps they share: open a page, show its preferences, click Save, and find a page's
// stored document.
class PageSettingsTest : public WebsiteTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first and the panel is installed on top of it; TearDown undoes the
        // two in reverse.
        WebsiteTest::SetUp();
        PageSettingsWindowController::install();
    }
    void TearDown() override
    {
        // The factory is static state of SKTDocument, so it would carry over into later tests in
        // the same process if it were not emptied here.
        SKTDocument::setPageSettingsPanelFactory({});
        WebsiteTest::TearDown();
    }

    // The website's window with the named page open.
    SKTWindowController& openPage(const QString& name)
    {
        // The page is opened through its tile, and tiles are found by the stored file's full name:
        // "about" is looked up as "about.velkpage".
        SKTWindowController& window = openWebsite();
        VelkNSButton* tile = window.grabVelkButtonWithPageName(name + QStringLiteral(".velkpage"));
        // An ASSERT can't be used in a function that returns a value, so a missing tile is only
        // recorded here. The null check below then skips the launch, and the page name comparison
        // fails as well.
        EXPECT_NE(tile, nullptr) << qPrintable(name);
        if (tile)
            window.launchSelected(tile);
        EXPECT_EQ(window.document()->pageName(), name);
        return window;
    }

    // Shows the preferences of the document and returns the window now in force. Every call
    // replaces the document's window, so a reference from an earlier call no longer stands for the
    // one on screen.
    static PageSettingsWindowController& show(SKTDocument& document)
    {
        document.showPagePreferences();
        auto* settings = dynamic_cast<PageSettingsWindowController*>(document.pageSettingsWindowController());
        EXPECT_NE(settings, nullptr);
        // The window must be on screen before a test clicks in it or measures its layout.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(settings));
        return *settings;
    }

    // Saves by clicking the button, so that its connection to the save code is tested too. Queue
    // any alert answer or panel result first, because the click runs the whole save before it
    // returns.
    static void save(PageSettingsWindowController& settings)
    {
        QTest::mouseClick(settings.saveButton(), Qt::LeftButton);
    }

    QString documentIn(const QString& name) const
    {
        // For example, "about" gives about.velkpage directly inside the site folder.
        return QDir(site).filePath(name + QStringLiteral(".velkpage"));
    }

    // The page "about", saved here, then stored by another program, renamed "contact" in the product that
    // edits file names; the question about the changed page gets the answer, and a save panel is cancelled.
    SKTDocument& renameAfterAnotherProgramStored(const QByteArray& theirs, const QString& answer)
    {
        page(QStringLiteral("about"), QStringLiteral("About"));
        SKTDocument& document = *openPage(QStringLiteral("about")).document();
        // The document is saved first so that it knows the state of its stored file. The bytes
        // written next then differ from what it last stored, which is what raises the question.
        EXPECT_TRUE(document.askPageToSaveItself().ok());
        QFile stored(documentIn(QStringLiteral("about")));
        // The bytes go straight to the file, past the document, as another program's would. The
        // write is tried only if the open succeeded, and its count must match the full length.
        EXPECT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate) && stored.write(theirs) == theirs.size());
        stored.close();
        // File names can be edited in this product only, so it has to be set before the window is
        // shown.
        DataCentre::mutableProfile().productDisplayName = QStringLiteral("Quarnel Pro 2");
        PageSettingsWindowController& settings = show(document);
        settings.pageFileNameTextField()->setText(QStringLiteral("contact"));
        // Messages from the first save are dropped, so that the question about the changed page is
        // expected at index 0. The panel is cancelled in advance for the answer that leads to one.
        alerts.clear();
        alerts.answer(answer);
        panels.cancel();
        save(settings);
        // value(0) gives an empty string when no alert was raised, so that case fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(alerts.messages().value(0), QStringLiteral("This page was changed by another program"));
        return document;
    }
};

TEST_F(PageSettingsTest, TheMenuItemOpensANewNonModalWindowEachTimeWithItsOutlets)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openPage(QStringLiteral("index"));
    WindowMenuState state = window.menuState();
    EXPECT_TRUE(WindowMenuValidation::validate(QStringLiteral("showPagePreferences"), state).enabled);
    // Only this field differs from the state that passed just above, so the menu item's enabling
    // is shown to depend on the page being readable.
    state.pageReadable = false;
    EXPECT_FALSE(WindowMenuValidation::validate(QStringLiteral("showPagePreferences"), state).enabled);

    // The method is called by name, as a menu action would do it. The call returns false if the
    // name isn't known to Qt's meta-object system, so this also proves that it can be invoked that
    // way.
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "showPagePreferences"));
    auto* first =
        dynamic_cast<PageSettingsWindowController*>(window.document()->pageSettingsWindowController());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Page Preferences"));
    EXPECT_EQ(first->windowModality(), Qt::NonModal);
    // Each control is looked up by its object name anywhere below the window. Renaming or dropping
    // one of these object names fails here, and the message tells which one.
    for (const char* outlet : {"pageTitleTextField",
                               "pageFileNameTextField",
                               "publishExtTextField",
                               "pageFileExtensionTextField",
                               "metaKeywordsField",
                               "metaDescriptionField",
                               "pageWidthField",
                               "headerTextView",
                               "baseHeaderTextView",
                               "headerTextScrollView",
                               "baseHeaderTextScrollView",
                               "customHeaderView",
                               "splitView",
                               "pageWidthManualSegmentControl",
                               "encodingControl",
                               "imageTypeControl",
                               "imageMaxSizeControl",
                               "backgroundQualityControl",
                               "retinaCheckbox",
                               "centerPageCheckbox",
                               "saveButton",
                               "applyImageButton",
                               "removeBackgroundButton",
                               "baseTemplateSwitch",
                               "inheritMetadataSwitch",
                               "inheritCustomHeaderCodeSwitch",
                               "backgroundImageView",
                               "headerTextViewLabel",
                               "baseHeaderTextViewLabel",
                               "backgroundQualityLabel"})
        EXPECT_NE(first->findChild<QWidget*>(QString::fromLatin1(outlet)), nullptr) << outlet;
    EXPECT_EQ(first->pageFileNameTextFieldLabel()->toolTip(),
              QStringLiteral("This is the file name of your web page, not to be confused with the title.\n\n"
                             "Example: index.html"));
    EXPECT_TRUE(first->headerTextViewLabel()->toolTip().startsWith(
        QStringLiteral("Custom Header Code is used to insert custom HTML source code into the <head> tag")));

    window.showPagePreferences();
    // The first window is compared by address only; nothing is read through that pointer after the
    // second showing.
    EXPECT_NE(window.document()->pageSettingsWindowController(), first) << "a new window for every showing";
    window.document()->hidePagePreferencesPanel();
    // Hiding leaves the controller attached to the document, so it can still be asked whether it
    // is visible.
    EXPECT_FALSE(dynamic_cast<QWidget*>(window.document()->pageSettingsWindowController())->isVisible());
}

// Loads stored values into the window, checks the segments they select, then saves and checks what
// is written back. A save stores the value of the selected segment, so an odd stored value doesn't
// survive it.
TEST_F(PageSettingsTest, StoredImageSettingsShowTheirSegmentAndSaveTheSegmentsValue)
{
    struct Case {
        QVariant quality;
        int maxSize;
        QString typedWidth;
        bool retina;
        int qualitySegment;
        int sizeSegment;
        double savedQuality;
        int savedSize;
        int savedWidth;
    };
    // The size segments stand for 500, 1000, 1500, 2000 and 5000. In the first row 3000 matches
    // none of them, so the last segment, index 4, is shown and 5000 is saved; likewise a quality
    // of 0.8 shows segment 0 and is saved as 1.0. The second row's values match segments and come
    // back unchanged. The third has no quality, which also gives segment 0 and 1.0, and its width
    // " 7 " is saved as 7 without the spaces.
    const Case cases[] = {
        {0.8, 3000, QStringLiteral("1200"), true, 0, 4, 1.0, 5000, 1200},
        {0.75, 1500, QStringLiteral("980"), false, 1, 2, 0.75, 1500, 980},
        {QVariant(), 500, QStringLiteral(" 7 "), true, 0, 0, 1.0, 500, 7},
    };
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openPage(QStringLiteral("index"));
    SKTDocument& document = *window.document();
    document.insertGraphics({picture(QStringLiteral("image1"))}, {0});

    UserDefaults& defaults = UserDefaults::standard();
    for (const Case& c : cases) {
        defaults.setObject(c.quality, QStringLiteral("backgroundQualityPercentage"));
        defaults.setInteger(c.maxSize, QStringLiteral("SorrelMaxImageSize"));
        // The flag is removed in each pass, so the true value found after saving must come from
        // that save and not from the one before.
        defaults.removeObject(QStringLiteral("SorrelSetRetinaFlag"));
        PageSettingsWindowController& settings = show(document);
        EXPECT_EQ(settings.segmentedControl(PageSettingsSegment::BackgroundQuality)->selectedSegment(),
                  c.qualitySegment);
        EXPECT_EQ(settings.segmentedControl(PageSettingsSegment::ImageMaxSize)->selectedSegment(),
                  c.sizeSegment);
        // Segment 1 is the manual width. It makes the typed number count, and the document's
        // manual flag is expected to be set after the save.
        settings.segmentedControl(PageSettingsSegment::PageWidth)->setSelectedSegment(1);
        settings.pageWidthField()->setText(c.typedWidth);
        settings.retinaCheckbox()->setChecked(c.retina);
        save(settings);

        EXPECT_EQ(defaults.doubleForKey(QStringLiteral("backgroundQualityPercentage")), c.savedQuality);
        EXPECT_EQ(defaults.integerForKey(QStringLiteral("SorrelMaxImageSize")), c.savedSize);
        // This flag is true whether or not the box was ticked, as the second row shows with retina
        // off. The choice itself is in SorrelRetinaFlag.
        EXPECT_TRUE(defaults.boolForKey(QStringLiteral("SorrelSetRetinaFlag")));
        EXPECT_EQ(defaults.integerForKey(QStringLiteral("SorrelRetinaFlag")), c.retina ? 1 : 0);
        // One save has to bring three places into line: the stored default, the profile in memory
        // and the pictures already on the page.
        EXPECT_EQ(DataCentre::profile().retinaFlagSetting, c.retina ? 1 : 0);
        EXPECT_EQ(document.webPageWidth(), c.savedWidth);
        EXPECT_TRUE(document.webPageWidthManualFlag());
        EXPECT_EQ(document.images().first()->retinaFlag(), c.retina);
        EXPECT_FALSE(settings.isVisible());
    }
}

// Pictures can lie directly on the page or inside a slideshow or gallery, and the flag must reach
// all three kinds. An image on the page answers with a bool, while the records inside the other
// two hold 1 or 0.
TEST_F(PageSettingsTest, EveryPictureOfThePageTakesTheRetinaFlag)
{
    SKTDocument& document = newDocument();
    auto slideshow = std::make_shared<SKTSlideshow>();
    slideshow->setImageArray({std::make_shared<TransformView>(), std::make_shared<TransformView>()});
    auto gallery = std::make_shared<SKTGalleryGrid>();
    gallery->setImageArray({std::make_shared<TransformView>()});
    document.insertGraphics({picture(QStringLiteral("image1")), slideshow, gallery}, {0, 1, 2});
    // True comes first, then false, so the second pass proves that the flag can be cleared again
    // and isn't just left at its starting value.
    for (const bool retina : {true, false}) {
        document.setRetinaFlagOfAllPictures(retina);
        EXPECT_EQ(document.images().first()->retinaFlag(), retina);
        // The two lists are joined, which gives three records to check: two from the slideshow and
        // one from the gallery.
        for (const auto& record : slideshow->imageArray() + gallery->imageArray())
            EXPECT_EQ(record->retinaFlag(), retina ? 1 : 0);
    }
}

TEST_F(PageSettingsTest, TheHeaderAreaStacksTheBaseTemplatesCodeOverThePagesOwn)
{
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    // The page is stored with all three inheritance marks, so the window opens with the base
    // template's header code showing and the metadata fields locked.
    page(QStringLiteral("index"), QStringLiteral("Home"),
         {kUseBaseTemplate, kInheritHeader, kInheritMetadata});
    SKTWindowController& window = openPage(QStringLiteral("index"));
    PageSettingsWindowController& settings = show(*window.document());
    const QWidget* area = settings.customHeaderView();
    const int w = area->width();
    const int h = area->height();
    // The last editor gets what is left of the height. With labels of 20 that is h - 90, so a
    // smaller area would make the expected rectangles below meaningless.
    ASSERT_GT(h, 100);
    // Each label at least 20 high, and as tall as its text where that is more.
    const int label = std::max(20, settings.headerTextViewLabel()->sizeHint().height());
    EXPECT_TRUE(settings.baseTemplateSwitch()->isChecked());
    // With labels 20 high the stack runs: base label from 0 to 20, base code from 20 to 70, the
    // page's label from 70 to 90, and the page's code from 90 to the bottom. Only the labels are
    // set in by 5.
    EXPECT_EQ(settings.baseHeaderTextViewLabel()->geometry(), QRect(5, 0, w, label));
    EXPECT_EQ(settings.baseHeaderTextScrollView()->geometry(), QRect(0, label, w, 50));
    EXPECT_EQ(settings.headerTextViewLabel()->geometry(), QRect(5, label + 50, w, label));
    EXPECT_EQ(settings.headerTextScrollView()->geometry(), QRect(0, 2 * label + 50, w, h - 2 * label - 50));
    EXPECT_GE(settings.baseHeaderTextViewLabel()->height(),
              settings.baseHeaderTextViewLabel()->sizeHint().height());
    // isHidden() tells whether the control itself was hidden, whatever the state of its parents,
    // which isVisible() would mix in.
    EXPECT_TRUE(settings.applyImageButton()->isHidden());
    EXPECT_TRUE(settings.removeBackgroundButton()->isHidden());
    EXPECT_TRUE(settings.segmentedControl(PageSettingsSegment::BackgroundQuality)->isHidden());
    EXPECT_EQ(settings.backgroundQualityLabel()->text(), QStringLiteral("Inherited from Base Template"));
    EXPECT_FALSE(settings.metaKeywordsField()->isEnabled());

    // With inheritance of the header code off, the base pair shrinks to empty rectangles. The
    // page's own label moves to the top and its editor gains the freed height, h - label in all.
    settings.inheritCustomHeaderCodeSwitch()->click();
    EXPECT_EQ(settings.baseHeaderTextViewLabel()->geometry(), QRect(0, 0, 0, 0));
    EXPECT_EQ(settings.baseHeaderTextScrollView()->geometry(), QRect(0, 0, 0, 0));
    EXPECT_EQ(settings.headerTextViewLabel()->geometry(), QRect(5, 0, w, label));
    EXPECT_EQ(settings.headerTextScrollView()->geometry(), QRect(0, label, w, h - label));

    // Without a base template there is nothing to inherit. The background controls return, the
    // metadata switch goes away, and the keywords can be edited even though the page was stored
    // with inherited metadata.
    settings.baseTemplateSwitch()->click();
    EXPECT_FALSE(settings.applyImageButton()->isHidden());
    EXPECT_EQ(settings.backgroundQualityLabel()->text(), QStringLiteral("Background Image Quality (JPEG)"));
    EXPECT_TRUE(settings.inheritMetadataSwitch()->isHidden());
    EXPECT_TRUE(settings.metaKeywordsField()->isEnabled());

    // Moving the divider keeps the stack filling the area.
    QList<int> sizes = settings.splitView()->sizes();
    // What one pane loses the other gains, so the total stays the same and the splitter has no
    // need to rescale the sizes.
    sizes[0] -= 40;
    sizes[1] += 40;
    settings.splitView()->setSizes(sizes);
    // The layout step is called directly, so that the stack is arranged for the new sizes before
    // it is measured.
    settings.splitViewWillResizeSubviews();
    // The area's height is read again because the divider has moved and h is out of date. QRect's
    // bottom() is top + height - 1, hence the 1 taken off.
    EXPECT_EQ(settings.headerTextScrollView()->geometry().bottom(), area->height() - 1);
}

// The base template has no template above it, so none of the inheritance switches applies. The
// page's own header label then stands at the top of the area, with no base code over it.
TEST_F(PageSettingsTest, OnTheBaseTemplateItselfTheSwitchesAreHidden)
{
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openPage(QStringLiteral("basetemplate"));
    PageSettingsWindowController& settings = show(*window.document());
    EXPECT_TRUE(settings.baseTemplateSwitch()->isHidden());
    EXPECT_TRUE(settings.inheritMetadataSwitch()->isHidden());
    EXPECT_TRUE(settings.inheritCustomHeaderCodeSwitch()->isHidden());
    EXPECT_EQ(settings.headerTextViewLabel()->geometry().topLeft(), QPoint(5, 0));
}

TEST_F(PageSettingsTest, OnlyAChangedBaseTemplateSwitchReloadsThePage)
{
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openPage(QStringLiteral("index"));
    SKTDocument& document = *window.document();
    document.insertGraphics({picture(QStringLiteral("image1"))}, {0});
    // Holding the old graphic keeps its memory in use, so a reloaded one can't turn up at the same
    // address. Equal pointers therefore mean no reload, and different ones mean a reload.
    const std::shared_ptr<SKTGraphic> before = document.graphics().first();

    PageSettingsWindowController& unchanged = show(document);
    unchanged.pageTitleTextField()->setText(QStringLiteral("Welcome"));
    save(unchanged);
    EXPECT_EQ(document.graphics().first(), before) << "no reload";
    // The new title must reach both the stored page file and the tile in the website window, even
    // though the page isn't read again.
    EXPECT_TRUE(pageFileOf(documentIn(QStringLiteral("index"))).contains(QStringLiteral("Welcome")));
    EXPECT_EQ(window.grabVelkButtonWithPageName(QStringLiteral("index.velkpage"))->pageTitle(),
              QStringLiteral("Welcome"));

    PageSettingsWindowController& changed = show(document);
    // The page was stored without the base template mark, so this click turns the switch on and
    // the flag is expected to be 1.
    changed.baseTemplateSwitch()->click();
    save(changed);
    EXPECT_EQ(document.useBaseTemplateFlag(), 1);
    EXPECT_NE(document.graphics().first(), before) << "reloaded from its file";
    // The picture was put in after the page was opened, so it is still there only because the page
    // was written before it was read back. Reloading first would lose it.
    EXPECT_EQ(document.images().size(), 1);
    // The mark is in the stored file as well, so the choice holds when the page is next opened.
    EXPECT_TRUE(pageFileOf(documentIn(QStringLiteral("index"))).contains(kUseBaseTemplate));
}

// A new publish extension takes effect only after the user confirms it. The test refuses first and
// accepts second, each time in a new window.
TEST_F(PageSettingsTest, APublishExtensionChangeIsConfirmedAndChangingItUpdatesTheWebsite)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openPage(QStringLiteral("index"));
    SKTDocument& document = *window.document();
    int websiteUpdates = 0;
    QObject observer;
    // The handler counts notifications in a local variable, so the test can tell a refused change,
    // which sends none, from an accepted one, which sends exactly one.
    NotificationCenter::defaultCenter().addObserver(&observer, QStringLiteral("websiteUpdated"),
                                                    [&](const Notification&) { ++websiteUpdates; });

    PageSettingsWindowController& kept = show(document);
    EXPECT_EQ(kept.publishExtTextField()->text(), QStringLiteral("html"));
    kept.publishExtTextField()->setText(QStringLiteral("php"));
    alerts.answer(QStringLiteral("Keep default"));
    save(kept);
    // The whole list is compared, so no other alert may appear. The records are read by index just
    // below, which is why the test stops here on a mismatch.
    ASSERT_EQ(alerts.messages(), QStringList({"File Extension Update"}));
    EXPECT_EQ(alerts.records()[0].buttons, QStringList({"Keep default", "Change it"}));
    EXPECT_TRUE(alerts.records()[0].informative.startsWith(QStringLiteral(
        "You appeared to have changed the publish file extension.  This is an advanced setting")));
    EXPECT_EQ(document.publishExt(), QStringLiteral("html"));
    EXPECT_EQ(websiteUpdates, 0);

    PageSettingsWindowController& changed = show(document);
    changed.publishExtTextField()->setText(QStringLiteral("php"));
    alerts.answer(QStringLiteral("Change it"));
    save(changed);
    EXPECT_EQ(document.publishExt(), QStringLiteral("php"));
    EXPECT_EQ(websiteUpdates, 1);
    // The publish extension changes only the name the page is published under, index.php. The
    // page's name and its stored document, index.velkpage, stay as they were.
    EXPECT_EQ(document.pageName(), QStringLiteral("index"));
    EXPECT_EQ(window.grabVelkButtonWithPageName(QStringLiteral("index.velkpage"))->pagePublishFileName(),
              QStringLiteral("index.php"));
}

// Checks both products with the same page. In one the file name is shown grey and read-only, in
// the other it is black and editable; saving a new title has to work in both without moving the
// page.
TEST_F(PageSettingsTest, AWebsitePagesFileNameIsEditedOnlyInTheProductThatEditsFileNames)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("about"), QStringLiteral("About"));
    SKTWindowController& window = openPage(QStringLiteral("about"));
    SKTDocument& document = *window.document();
    // Opening spent the flag; reloads still read the page where it lies in the website.
    EXPECT_FALSE(document.openingFromWebsiteFlag());
    for (const char* product : {"HTML Velk Pro", "Quarnel Pro 2"}) {
        SCOPED_TRACE(product);
        DataCentre::mutableProfile().productDisplayName = QString::fromLatin1(product);
        const bool editable = QLatin1String(product) == QLatin1String("Quarnel Pro 2");
        PageSettingsWindowController& settings = show(document);
        EXPECT_EQ(settings.pageFileNameTextField()->isReadOnly(), !editable);
        EXPECT_EQ(settings.pageFileNameTextField()->palette().color(QPalette::Text),
                  editable ? QColor(Qt::black) : QColor(Qt::lightGray));
        settings.pageTitleTextField()->setText(QStringLiteral("About Us"));
        save(settings);
        // The name field still holds the page's own name, which must not be taken for a conflict
        // with the page's own file.
        EXPECT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u','));
        EXPECT_EQ(QFileInfo(document.pagePath()).absolutePath(),
                  QDir(window.openWebsiteFolderTempPath()).absolutePath());
        EXPECT_TRUE(pageFileOf(documentIn(QStringLiteral("about"))).contains(QStringLiteral("About Us")));
    }
    // Reading the page again must find it in the website's folder and bring back the saved title,
    // even though the flag from opening is already spent.
    ASSERT_TRUE(document.refreshDocument());
    EXPECT_TRUE(WebsitePage::isReadInPlace(document));
    EXPECT_EQ(document.pageOfficialName(), QStringLiteral("About Us"));
}

TEST_F(PageSettingsTest, RenamingWritesTheNewPageAndRemovesTheOldKeepingItsPlaceInOrder)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("about"), QStringLiteral("About"));
    page(QStringLiteral("blog"), QStringLiteral("Blog"));
    // The order is written before the website is opened, with the page to be renamed in the
    // middle. A rename that appended the new name, or dropped the old one, would then show in the
    // order.
    ProjectFolder::writeOrderIndex(site, {"index.velkpage", "about.velkpage", "blog.velkpage"});
    SKTWindowController& window = openPage(QStringLiteral("about"));
    SKTDocument& document = *window.document();
    document.insertGraphics({picture(QStringLiteral("image2"))}, {0});
    // The picture is stored with the page before the rename, so the test can tell whether it is
    // carried over into the new document.
    ASSERT_TRUE(document.askPageToSaveItself().ok());

    // The product whose file names are edited in this window.
    DataCentre::mutableProfile().productDisplayName = QStringLiteral("Quarnel Pro 2");
    PageSettingsWindowController& settings = show(document);
    EXPECT_FALSE(settings.pageFileNameTextField()->isReadOnly());
    settings.pageFileNameTextField()->setText(QStringLiteral("contact"));
    save(settings);

    EXPECT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u','));
    EXPECT_FALSE(QFileInfo::exists(documentIn(QStringLiteral("about"))));
    ASSERT_TRUE(QFileInfo::exists(documentIn(QStringLiteral("contact"))));
    EXPECT_EQ(document.fileLocation(), documentIn(QStringLiteral("contact")));
    EXPECT_EQ(document.pageName(), QStringLiteral("contact"));
    // Each line of the order file is a document name and its position. The new name has to take
    // over position 1, and the tiles must follow the same order.
    EXPECT_EQ(orderFile(site), QStringLiteral("index.velkpage,0\ncontact.velkpage,1\nblog.velkpage,2\n"));
    EXPECT_EQ(tileNames(window), QStringList({"index.velkpage", "contact.velkpage", "blog.velkpage"}));
    // The window read the page back from the new document: the same objects, pictures in its folder.
    ASSERT_EQ(document.images().size(), 1);
    EXPECT_EQ(document.images().first()->imageName(), QStringLiteral("image2"));
    // The new document is unpacked here to see what is really inside it; the folder is removed
    // when the test ends.
    QTemporaryDir unpacked;
    ASSERT_TRUE(UploadFTPS().unzipDocument(documentIn(QStringLiteral("contact")), unpacked.path()));
    // A page document is packed flat: the page folder's files lie beside the page file.
    EXPECT_FALSE(QDir(unpacked.path()).entryList({QStringLiteral("image2*")}, QDir::Files).isEmpty());
    // The page file inside the document takes the new name too, not just the document around it.
    EXPECT_TRUE(QFileInfo::exists(QDir(unpacked.path()).filePath(QStringLiteral("contact.html"))));
}

// A name that is already taken has to be found before anything is written. The title is changed
// along with the name, so a save that went only part of the way would show.
TEST_F(PageSettingsTest, ANameAnotherFileHoldsIsAConflictThatKeepsTheWindowOpenAndSavesNothing)
{
    struct Case {
        QString open;
        QString other;
        QString typed;
    };
    // On this disk letter case makes another file: "About" is another page than "about".
    const Case cases[] = {{QStringLiteral("about"), QStringLiteral("contact"), QStringLiteral("contact")},
                          {QStringLiteral("about"), QStringLiteral("About"), QStringLiteral("About")}};
    for (const Case& c : cases) {
        // The documents of the previous pass are let go before the folder they lie in is deleted,
        // and each case then starts with just its own two pages.
        documents.clear();
        QDir(site).removeRecursively();
        page(c.open, QStringLiteral("Old"));
        page(c.other, QStringLiteral("Other"));
        // The other page's bytes are kept so that the test can prove the conflict left that file
        // untouched, not merely present.
        const QByteArray otherBytes = fileBytes(documentIn(c.other));
        SKTWindowController& window = openPage(c.open);
        SKTDocument& document = *window.document();
        PageSettingsWindowController& settings = show(document);
        settings.pageFileNameTextField()->setText(c.typed);
        settings.pageTitleTextField()->setText(QStringLiteral("New Title"));
        alerts.clear();
        save(settings);

        ASSERT_EQ(alerts.messages(), QStringList({"File Conflict"})) << qPrintable(c.typed);
        EXPECT_EQ(alerts.records()[0].informative, kConflictText);
        EXPECT_EQ(document.pageName(), c.open);
        EXPECT_EQ(document.fileLocation(), documentIn(c.open));
        EXPECT_EQ(fileBytes(documentIn(c.other)), otherBytes);
        // The new title is missing from the stored page, so the conflict stops the whole save and
        // not only the rename.
        EXPECT_FALSE(pageFileOf(documentIn(c.open)).contains(QStringLiteral("New Title")));
        EXPECT_TRUE(settings.isVisible());
        // What the user typed stays in the window, and the focus goes to the file name, the field
        // that has to change before the next try.
        EXPECT_EQ(settings.pageTitleTextField()->text(), QStringLiteral("New Title"));
        EXPECT_EQ(settings.focusWidget(), settings.pageFileNameTextField());
    }
}

TEST_F(PageSettingsTest, HostileTypedNamesNeverLeaveTheProjectFolder)
{
    // The list mixes path parts, a leading dot, the comma that separates the fields of the order
    // file, an empty name, percent signs and a name with a null character in its middle.
    const QStringList typed = {QStringLiteral("../x"), QStringLiteral("a/b"),
                               QStringLiteral(".."),   QStringLiteral(".hidden"),
                               QStringLiteral("a,b"),  QStringLiteral(""),
                               QStringLiteral("%%%"),  QStringLiteral("n") + QChar(0) + QStringLiteral("ul")};
    const QString parent = QFileInfo(site).path();
    // The names are tried under both settings of the official page name, each starting from a new
    // site with a single page.
    for (const bool official : {false, true}) {
        DataCentre::mutableProfile().useOfficialPageName = official;
        documents.clear();
        QDir(site).removeRecursively();
        page(QStringLiteral("about"), QStringLiteral("About"));
        SKTWindowController& window = openPage(QStringLiteral("about"));
        SKTDocument& document = *window.document();
        // The user-defaults file, written on the first save, lives there too and is no page's business.
        const auto parentListing = [&parent] {
            // Hidden entries are listed too, otherwise a stray file such as ".hidden" would go
            // unnoticed.
            QStringList entries =
                QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            entries.removeAll(QStringLiteral("defaults.ini"));
            return entries;
        };
        const QStringList parentBefore = parentListing();
        for (const QString& name : typed) {
            // The name is read again for every entry, because an earlier one may have cleaned up
            // to a usable name and renamed the page.
            const QString before = document.pageName();
            // The expected name comes from the program's own cleaning function. After the save the
            // page must have either this name or the one it had before, nothing in between.
            const QString cleaned = DataCentre::generateNewFileName(name);
            alerts.clear();
            PageSettingsWindowController& settings = show(document);
            settings.pageFileNameTextField()->setText(name);
            save(settings);

            const QString after = document.pageName();
            const QString context = QStringLiteral("%1 official=%2").arg(name).arg(official);
            EXPECT_TRUE(after == before || after == cleaned) << qPrintable(context);
            EXPECT_TRUE(FileNameRules::isSafeStem(after)) << qPrintable(context);
            EXPECT_EQ(QFileInfo(document.fileLocation()).absolutePath(), QFileInfo(site).absoluteFilePath())
                << qPrintable(context);
            EXPECT_TRUE(QFileInfo::exists(document.fileLocation())) << qPrintable(context);
            // A name with nothing left after cleaning is reported as empty, and one that is still
            // unusable is reported for its characters. For a usable name no particular alert is
            // asked for.
            if (cleaned.isEmpty()) {
                EXPECT_EQ(alerts.messages(), QStringList({"File Name Is Empty"})) << qPrintable(context);
            } else if (!FileNameRules::isSafeStem(cleaned)) {
                EXPECT_EQ(alerts.messages(), QStringList({"File Name Characters"})) << qPrintable(context);
            }
            EXPECT_EQ(parentListing(), parentBefore) << qPrintable(context);
            // The site may hold only the current page's document and the order file. An old
            // document left after a rename, or a file under a half-cleaned name, fails here.
            for (const QString& entry :
                 QDir(site).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                EXPECT_TRUE(entry == document.pageName() + QStringLiteral(".velkpage") ||
                            entry == QStringLiteral("order.index"))
                    << qPrintable(entry);
        }
    }
}

// The new document must be written before the old one is removed. When the writing fails, the page
// keeps its name, its location and the exact bytes of its stored file.
TEST_F(PageSettingsTest, APageThatCannotBeWrittenUnderTheNewNameKeepsItsNameAndFile)
{
    page(QStringLiteral("about"), QStringLiteral("About"));
    SKTWindowController& window = openPage(QStringLiteral("about"));
    SKTDocument& document = *window.document();
    const QByteArray aboutBytes = fileBytes(documentIn(QStringLiteral("about")));
    // The working folder is gone, and a file stands in its place: nothing can be written into it.
    const QString blocked = pathInHome(QStringLiteral("blocked"));
    PageText::write(blocked, QStringLiteral("a file"));
    // The page is put together in the working folder, so pointing that at a plain file makes the
    // write fail before the site folder is touched.
    document.setTempSavePathLocal(blocked);

    PageSettingsWindowController& settings = show(document);
    settings.pageFileNameTextField()->setText(QStringLiteral("contact"));
    alerts.clear();
    save(settings);
    // The first alert is read below, so the test stops if there is none. Only that first one is
    // checked, and it has to contain the full path that was tried.
    ASSERT_FALSE(alerts.messages().isEmpty());
    EXPECT_EQ(alerts.messages().first(), QStringLiteral("File Name Not Changed"));
    EXPECT_TRUE(alerts.records()[0].informative.contains(documentIn(QStringLiteral("contact"))));
    EXPECT_EQ(document.pageName(), QStringLiteral("about"));
    EXPECT_EQ(document.fileLocation(), documentIn(QStringLiteral("about")));
    EXPECT_EQ(fileBytes(documentIn(QStringLiteral("about"))), aboutBytes);
    EXPECT_FALSE(QFileInfo::exists(documentIn(QStringLiteral("contact"))));
}

// The rename writes this window's page under the new name and removes the stored document: what another
// program stored there meanwhile would be lost unless the user is asked first, as before a save over it.
TEST_F(PageSettingsTest, ARenameOverAPageAnotherProgramStoredAsksFirstAndStopsUnlessItIsReplaced)
{
    const QByteArray theirs("stored by another program");
    // This answer leads to a save panel, which the helper has already cancelled. The rename stops
    // there, with the other program's bytes intact and nothing stored under the new name.
    SKTDocument& document = renameAfterAnotherProgramStored(theirs, QStringLiteral("Save As..."));
    EXPECT_EQ(document.pageName(), QStringLiteral("about"));
    EXPECT_EQ(fileBytes(documentIn(QStringLiteral("about"))), theirs);
    EXPECT_FALSE(QFileInfo::exists(documentIn(QStringLiteral("contact"))));
}

TEST_F(PageSettingsTest, ARenameOverAPageAnotherProgramStoredGoesOnWhenTheUserReplacesIt)
{
    // With this answer the rename runs to its end: the stored document with the other program's
    // bytes is removed, and the page is written as contact.velkpage.
    SKTDocument& document = renameAfterAnotherProgramStored("stored by another program",
                                                            QStringLiteral("Replace Stored Version"));
    EXPECT_EQ(document.pageName(), QStringLiteral("contact"));
    EXPECT_FALSE(QFileInfo::exists(documentIn(QStringLiteral("about"))));
    EXPECT_TRUE(QFileInfo::exists(documentIn(QStringLiteral("contact"))));
}

TEST_F(PageSettingsTest, TheFileNameHelpNamesThePagesRealExtensions)
{
    struct Case {
        QString fileType;
        QString fileExtension;
        QString text;
    };
    // The two extensions in the text come from different fields: the page file extension gives
    // about.php, the page file type gives about.quarnel. The second row changes both, so a fixed
    // text or a mix-up of the two would fail.
    const Case cases[] = {
        {QStringLiteral("velkpage"), QStringLiteral("html"),
         QStringLiteral("The file name is about.html, this is always the same as the document name, "
                        "about.velkpage. To modify, please save this web page document under the new name.")},
        {QStringLiteral("quarnel"), QStringLiteral("php"),
         QStringLiteral("The file name is about.php, this is always the same as the document name, "
                        "about.quarnel. To modify, please save this web page document under the new name.")},
    };
    for (const Case& c : cases) {
        SKTDocument& document = newDocument();
        document.setPageName(QStringLiteral("about"));
        document.setPageFileType(c.fileType);
        document.setPageFileExtension(c.fileExtension);
        alerts.clear();
        document.showFileNameHelp();
        ASSERT_EQ(alerts.messages(), QStringList({"How to modify the file name"}));
        EXPECT_EQ(alerts.records()[0].informative, c.text);
    }
}

// ---- Background picture and image compression

namespace {

// Writes a plain picture of one colour, creating its folder if needed, and returns the path so
// that the call can stand inside another. The format is passed separately and isn't taken from the
// suffix.
QString writePicture(const QString& path, QSize size, const QColor& colour, const char* format)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    EXPECT_TRUE(picture.save(path, format)) << qPrintable(path);
    return path;
}

} // namespace

TEST_F(PageSettingsTest, AChosenBackgroundTakesItsFilesTypeAndReplacesTheOldBackgroundsFiles)
{
    struct Case {
        QString file;
        const char* format;
        QString type;
    };
    // The type stored for the background is always one of two upper-case names: jpeg and JPG both
    // become JPG, png and PNG both become PNG.
    const Case cases[] = {{QStringLiteral("photo.jpeg"), "JPEG", QStringLiteral("JPG")},
                          {QStringLiteral("photo.png"), "PNG", QStringLiteral("PNG")},
                          {QStringLiteral("photo.PNG"), "PNG", QStringLiteral("PNG")},
                          {QStringLiteral("photo.JPG"), "JPEG", QStringLiteral("JPG")}};
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openPage(QStringLiteral("index"));
    SKTDocument& document = *window.document();
    // One window serves all the cases, because choosing a background leaves the window open.
    PageSettingsWindowController& settings = show(document);
    const QDir folder(document.pageFolderPath());
    for (const Case& c : cases) {
        // The files the last save wrote for the background in force.
        const QString type =
            document.backgroundImageFlag() == 0 ? QStringLiteral("PNG") : document.backgroundImageType();
        // In the first pass no background is set, so the PNG names are used. After photo.jpeg has
        // been chosen the old files are background.JPG and backgroundo.JPG, and so on through the
        // cases. Only their presence matters, so each is written as a PNG whatever its suffix.
        const QStringList previous = {folder.filePath(QStringLiteral("background.") + type),
                                      folder.filePath(QStringLiteral("backgroundo.") + type)};
        for (const QString& file : previous)
            writePicture(file, {4, 4}, Qt::red, "PNG");
        // The new picture is 6 by 4 and cyan, the old files 4 by 4 and red, so the texture's size
        // below shows which one the window uses.
        panels.choose(
            {writePicture(pathInHome(QStringLiteral("pictures/") + c.file), {6, 4}, Qt::cyan, c.format)});
        QTest::mouseClick(settings.applyImageButton(), Qt::LeftButton);

        EXPECT_EQ(document.backgroundImageType(), c.type) << qPrintable(c.file);
        // A flag of 2 goes with a picture background; removing it later brings the flag back to 0.
        EXPECT_EQ(document.backgroundImageFlag(), 2);
        for (const QString& file : previous)
            EXPECT_FALSE(QFileInfo::exists(file)) << qPrintable(file);
        EXPECT_EQ(window.getDocumentColor().style(), Qt::TexturePattern);
        EXPECT_EQ(window.getDocumentColor().textureImage().size(), QSize(6, 4));
        EXPECT_FALSE(settings.backgroundImageView()->pixmap().isNull());
        EXPECT_TRUE(settings.isVisible());
    }
    EXPECT_EQ(panels.lastRequest().prompt, QStringLiteral("Select"));
    EXPECT_EQ(panels.lastAllowedTypes(), QStringList({"jpg", "JPG", "png", "PNG", "jpeg", "JPEG"}));
    EXPECT_TRUE(alerts.messages().isEmpty());

    // Cancelling changes nothing and brings the window back.
    panels.cancel();
    QTest::mouseClick(settings.applyImageButton(), Qt::LeftButton);
    EXPECT_EQ(document.backgroundImageFlag(), 2);
    EXPECT_TRUE(settings.isVisible());

    // Removing goes back to white and takes the files.
    const QString current = folder.filePath(QStringLiteral("background.JPG"));
    // The last case chose a JPG, so this is the file name the background in force would have. It
    // is written here so that there is something for the removal to delete.
    writePicture(current, {4, 4}, Qt::red, "JPEG");
    QTest::mouseClick(settings.removeBackgroundButton(), Qt::LeftButton);
    EXPECT_EQ(document.backgroundImageFlag(), 0);
    EXPECT_EQ(document.pageColorHexString(), QStringLiteral("FFFFFF"));
    EXPECT_NE(window.getDocumentColor().style(), Qt::TexturePattern);
    EXPECT_TRUE(settings.backgroundImageView()->pixmap().isNull());
    EXPECT_FALSE(QFileInfo::exists(current));
}

TEST_F(PageSettingsTest, AnUnreadableBackgroundFileIsNamedAndTheCurrentBackgroundStays)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openPage(QStringLiteral("index"));
    SKTDocument& document = *window.document();
    PageSettingsWindowController& settings = show(document);
    // A good background is set first, so there is something that the broken choice could damage.
    panels.choose({writePicture(pathInHome(QStringLiteral("good.png")), {6, 4}, Qt::cyan, "PNG")});
    QTest::mouseClick(settings.applyImageButton(), Qt::LeftButton);
    const QString files[] = {QDir(document.pageFolderPath()).filePath(QStringLiteral("background.PNG")),
                             QDir(document.pageFolderPath()).filePath(QStringLiteral("backgroundo.PNG"))};
    // The files a save would have written are put in place by hand. Choosing a background normally
    // deletes them, so they prove that nothing is removed before the new picture has been read.
    for (const QString& file : files)
        writePicture(file, {6, 4}, Qt::cyan, "PNG");
    // The count is taken after the good choice, so the check below shows that the failed one
    // doesn't mark the document as changed.
    const int changes = document.documentChangedCounter();

    const QString broken = pathInHome(QStringLiteral("broken.png"));
    PageText::write(broken, QStringLiteral("no picture here"));
    panels.choose({broken});
    QTest::mouseClick(settings.applyImageButton(), Qt::LeftButton);
    // The list holds the one alert for the broken file, which also means that the good choice
    // before it raised none.
    ASSERT_EQ(alerts.messages(), QStringList({"Background Image Not Loaded"}));
    EXPECT_TRUE(alerts.records()[0].informative.contains(QStringLiteral("\"broken.png\"")));
    EXPECT_EQ(document.backgroundImageFlag(), 2);
    EXPECT_EQ(document.backgroundImageType(), QStringLiteral("PNG"));
    EXPECT_EQ(document.documentChangedCounter(), changes);
    EXPECT_EQ(window.getDocumentColor().textureImage().pixelColor(0, 0), QColor(Qt::cyan));
    for (const QString& file : files)
        EXPECT_TRUE(QFileInfo::exists(file)) << qPrintable(file);
    EXPECT_TRUE(settings.isVisible());
}

TEST_F(PageSettingsTest, CompressingScalesTheUnscaledCopiesToTheLimitInTheirOwnTypes)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openPage(QStringLiteral("index"));
    SKTDocument& document = *window.document();
    // The page's folder stands beside the page file and has its name without the last suffix, so
    // index.html goes with index/.
    const QDir folder(QFileInfo(document.pagePath()).path() + u'/' +
                      QFileInfo(document.pagePath()).completeBaseName());
    // The four pictures play different parts: image1 is too wide, image2 is a JPG within the
    // limit, image3 has slide number 0 and counts as a slide, and image4 gets a copy that can't be
    // read.
    document.insertGraphics(
        {picture(QStringLiteral("image1")), picture(QStringLiteral("image2"), QStringLiteral("JPG")),
         picture(QStringLiteral("image3"), QStringLiteral("PNG"), 0), picture(QStringLiteral("image4"))},
        {0, 1, 2, 3});
    const QString wide =
        writePicture(folder.filePath(QStringLiteral("image1o.PNG")), {2000, 500}, Qt::red, "PNG");
    const QString small =
        writePicture(folder.filePath(QStringLiteral("image2o.JPG")), {800, 600}, Qt::green, "JPEG");
    const QString slide =
        writePicture(folder.filePath(QStringLiteral("image3o.PNG")), {2000, 500}, Qt::blue, "PNG");
    // The slide's copy is as large as that of image1, which does get scaled. Its unchanged bytes
    // can therefore be put down to its being a slide and not to its size.
    const QByteArray slideBytes = fileBytes(slide);
    // The copy of image4 holds no picture.
    PageText::write(folder.filePath(QStringLiteral("image4o.PNG")), QStringLiteral("not a picture"));
    // A limit of 1000 halves the 2000 by 500 copy to 1000 by 250, keeping its proportions. The 800
    // by 600 copy is below the limit and must not be enlarged.
    UserDefaults::standard().setInteger(1000, QStringLiteral("SorrelMaxImageSize"));
    PageSettingsWindowController& settings = show(document);
    alerts.clear();
    QTest::mouseClick(settings.recalculateButton(), Qt::LeftButton);

    // The unreadable copy is named, and the others are compressed all the same.
    ASSERT_EQ(alerts.messages(), QStringList({"Some Images Not Compressed"}));
    EXPECT_TRUE(alerts.records()[0].informative.contains(QStringLiteral("image4o.PNG")));
    EXPECT_FALSE(alerts.records()[0].informative.contains(QStringLiteral("image1o.PNG")));
    QImageReader compressed(wide);
    EXPECT_EQ(compressed.size(), QSize(1000, 250));
    EXPECT_EQ(compressed.format(), QByteArray("png"));
    QImageReader kept(small);
    EXPECT_EQ(kept.size(), QSize(800, 600));
    EXPECT_EQ(kept.format(), QByteArray("jpeg"));
    EXPECT_EQ(fileBytes(slide), slideBytes) << "slides are not compressed";
    // A compression that writes beside the copy first must not leave its temporary files in the
    // page's folder.
    EXPECT_TRUE(folder.entryList({QStringLiteral("*.part"), QStringLiteral("*.tmp")}).isEmpty());

    // Without a limit the window's largest size holds.
    document.removeGraphicsAtIndexes({3});
    writePicture(wide, {6000, 60}, Qt::red, "PNG");
    UserDefaults::standard().removeObject(QStringLiteral("SorrelMaxImageSize"));
    alerts.clear();
    QTest::mouseClick(settings.recalculateButton(), Qt::LeftButton);
    ASSERT_EQ(alerts.messages(), QStringList({"All Images Compressed"}));
    EXPECT_EQ(alerts.records()[0].informative, QStringLiteral(""));
    EXPECT_EQ(alerts.records()[0].buttons, QStringList({"OK"}));
    // With no stored limit 5000 applies, so 6000 by 60 comes down to 5000 by 50.
    EXPECT_EQ(QImageReader(wide).size(), QSize(5000, 50));
}

TEST_F(PageSettingsTest, TheSizeHelpExplainsTheImageLimit)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openPage(QStringLiteral("index"));
    PageSettingsWindowController& settings = show(*window.document());
    alerts.clear();
    QTest::mouseClick(settings.imageMaxSizeHelpButton(), Qt::LeftButton);
    ASSERT_EQ(alerts.messages(), QStringList({"Image Generation Settings"}));
    const QString text = alerts.records()[0].informative;
    // The sizes named in the help are those of the window's size segments, so a change to the
    // segments has to be made in this text as well.
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("500|1000|1500|2000|5000: The Image Generation Resolution and "
                                       "performance balance factor (Each value represent the max. width "
                                       "in pixels).")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("press the \"Compress\" button to apply to all existing images.\n\n"
                                     "HD Graphics: Automatically generates retina graphics")));
    // The help tells the user to press "Compress", so the button must carry exactly that label.
    EXPECT_EQ(settings.recalculateButton()->text(), QStringLiteral("Compress"));
}

} // namespace
