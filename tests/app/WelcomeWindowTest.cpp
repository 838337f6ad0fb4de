/*
 * Opens the welcome window under one product name after another and checks what it shows and where
 * its buttons lead. Each test goes through openAs, which selects the product, launches a delegate
 * and builds the window from it; expected texts are either spelled out or read from
 * DataCentre::profile() for the product then running. Clicks are sent as mouse events, and their
 * effects are read from openedURLs and alerts. A test that opens a second product first releases
 * the window and then the delegate.
 */
#include "AppTestSupport.h"

#include "app/welcome/WelcomeWindowController.h"
#include "platform/ReadableFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The welcome window as each product fills it, and what its buttons do.

namespace {

class WelcomeWindowTest : public AppTest {
protected:
    // Both objects go before the base class tears down. Left to the fixture's destructor, they
    // would outlive AppTest::TearDown.
    void TearDown() override
    {
        window.reset();
        delegate.reset();
        AppTest::TearDown();
    }

    // The reference returned is good until window is reset or openAs runs again.
    WelcomeWindowController& openAs(const QString& product)
    {
        // The product is chosen first, so that the delegate's launch and the window's construction
        // both run under it.
        runAs(product);
        delegate = std::make_unique<SKTAppDelegate>();
        delegate->applicationWillFinishLaunching();
        window = std::make_unique<WelcomeWindowController>(*delegate);
        return *window;
    }

    // Declared before window: members are destroyed in reverse order, so the window goes before
    // the delegate it was built from.
    std::unique_ptr<SKTAppDelegate> delegate;
    std::unique_ptr<WelcomeWindowController> window;
};

// One row of expectations. The actions are names, compared as text with what actionOf reports for
// the button.
struct ButtonCase {
    const char* product;
    const char* newTitle;
    const char* newAction;
    const char* openTitle;
    const char* openAction;
    // Expected promotion title. A string that ends at once also means that the promotion button
    // must be hidden.
    const char* promotion;
};

TEST_F(WelcomeWindowTest, EachProductTitlesItsMainButtonsAndChoosesItsPromotion)
{
    const ButtonCase cases[] = {
        {"HTML Velk Pro", "New", "showTemplateWebsite", "Open...", "openWebsite", "HTML Velk Pro for iOS"},
        {"Folder Size Ombrel", "New", "showTemplateWebsite", "Video Demo", "launchAppURL",
         "Tazmir Flyer Maker Pro"},
        {"Tazmir Markup Express", "New", "directlyLaunchSingleDocBlank", "Open Website...", "openDocument",
         "Website designer for Mac and iOS"},
        {"All My Wendrils Viewer", "Open Patient Profile", "openDocument", "View Sample", "openSample", ""},
        {"Blue Skellow eCard Designer", "New Card", "showTemplateWebsite", "Open Saved Card", "openDocument",
         "Tazmir Greeting Card Designer"},
        // Products the window keeps as it is made.
        {"Brevold Responsive Website Designer", "New Website", "showTemplateWebsite", "Open Website...",
         "openWebsite", ""},
        {"Some Other Product", "New Website", "showTemplateWebsite", "Open Website...", "openWebsite", ""},
    };
    for (const ButtonCase& c : cases) {
        // All rows share the same checks, so the trace tells which product failed.
        SCOPED_TRACE(c.product);
        WelcomeWindowController& welcome = openAs(QString::fromUtf8(c.product));
        EXPECT_EQ(welcome.addNewWebsiteButton()->text(), QString::fromUtf8(c.newTitle));
        EXPECT_EQ(WelcomeWindowController::actionOf(welcome.addNewWebsiteButton()),
                  QString::fromUtf8(c.newAction));
        EXPECT_EQ(welcome.openNewWebsiteButton()->text(), QString::fromUtf8(c.openTitle));
        EXPECT_EQ(WelcomeWindowController::actionOf(welcome.openNewWebsiteButton()),
                  QString::fromUtf8(c.openAction));
        EXPECT_EQ(welcome.promotionTitle(), QString::fromUtf8(c.promotion));
        // openAs does not show the window, so isVisible() would be false for a child in either
        // case. isVisibleTo asks whether the button would appear if the window were shown.
        EXPECT_EQ(welcome.promoButton()->isVisibleTo(&welcome), *c.promotion != 0);
        EXPECT_EQ(welcome.appTitleTextField()->text(), DataCentre::profile().productDisplayName);
        // openAs assigns the delegate before the window, so without this the old delegate would be
        // destroyed while its window still stood. The welcome reference is dead from here on.
        window.reset();
        delegate.reset();
    }
}

TEST_F(WelcomeWindowTest, TheVersionLineCarriesTheWelcomeNoteOrTheLabelSheetText)
{
    WelcomeWindowController& viewer = openAs(QStringLiteral("Velkpage Web Design Document Viewer"));
    const ProductProfile& profile = DataCentre::profile();
    // Makes sure the product has a note, as the text expected below would otherwise end in two
    // bare line breaks.
    ASSERT_FALSE(profile.welcomeNote.isEmpty());
    EXPECT_EQ(viewer.appVersionTextField()->text(),
              QStringLiteral("Version ") + profile.appVersion + QStringLiteral("\n\n") + profile.welcomeNote);
    EXPECT_EQ(viewer.whatsNewTextField()->text(),
              QStringLiteral("What's New In v%1:\n- improvements for image slideshows\n- option for adding "
                             "multiple images to slideshow at once\n- improvements for textbox transparency "
                             "settings")
                  .arg(profile.appVersion));
    window.reset();
    delegate.reset();

    WelcomeWindowController& labels = openAs(QStringLiteral("Fennick Label Designer Pro"));
    const QString text = labels.appVersionTextField()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Version ") + DataCentre::profile().appVersion +
                                QStringLiteral("\n\nThis app is built exclusively for 30 label per sheet "
                                               "templates.")))
        << text.toStdString();
    // The millimetres are the inches times 25.4, rounded: 2.625 gives 66.675, so 67, and 1 gives
    // 25.
    EXPECT_TRUE(text.contains(QStringLiteral("- label dimension: 2.625\" x 1\" (67 x 25 mm)\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Also supports other brands with the same dimensions.")));
}

TEST_F(WelcomeWindowTest, ProductsWithoutGuideOrTutorialsShowNoButtonForThem)
{
    WelcomeWindowController& envelopes = openAs(QStringLiteral("Blue Skellow Envelope Designer"));
    ASSERT_TRUE(DataCentre::profile().userGuideFile.isEmpty());
    EXPECT_EQ(envelopes.findChild<QPushButton*>(QStringLiteral("userGuideButton")), nullptr);
    // The button must exist exactly when the profile has a tutorials address, so the check holds
    // for a product with or without one.
    EXPECT_EQ(envelopes.findChild<QPushButton*>(QStringLiteral("videoTutorialButton")) != nullptr,
              !DataCentre::profile().videoTutorialsURL.isEmpty());
    window.reset();
    delegate.reset();

    WelcomeWindowController& velk = openAs(QStringLiteral("HTML Velk Pro"));
    // Stops the test here when there is no button, before a click is sent to a null pointer.
    ASSERT_NE(velk.videoTutorialButton(), nullptr);
    QTest::mouseClick(velk.videoTutorialButton(), Qt::LeftButton);
    EXPECT_EQ(openedURLs, QList<QUrl>{QUrl(DataCentre::profile().videoTutorialsURL)});
}

TEST_F(WelcomeWindowTest, TheTitleFontGrowsToFitItsFieldWithinFourTo299)
{
    // Opened first: the window puts a text font in place of a title family the machine lacks, and the sizes
    // below are measured in the font drawn.
    WelcomeWindowController& welcome = openAs(QStringLiteral("Velkpage Web Design Document Viewer"));
    const QString font = QStringLiteral("Impact");
    // No size fits ten characters into 3 by 3, so the search ends at its lower bound; the huge
    // field below ends it at the upper one.
    EXPECT_EQ(WelcomeWindowController::calcFontSizeToFitRect(QStringLiteral("Wide title"), font,
                                                             QRectF(0, 0, 3, 3)),
              4);
    EXPECT_EQ(
        WelcomeWindowController::calcFontSizeToFitRect(QStringLiteral("A"), font, QRectF(0, 0, 1e6, 1e6)),
        299);
    // Same field, 4 characters against 35: the longer name has to come out smaller.
    const int shortName =
        WelcomeWindowController::calcFontSizeToFitRect(QStringLiteral("Velk"), font, QRectF(0, 0, 556, 64));
    const int longName = WelcomeWindowController::calcFontSizeToFitRect(
        QStringLiteral("Velkpage Web Design Document Viewer"), font, QRectF(0, 0, 556, 64));
    EXPECT_LT(longName, shortName);
    // The size chosen fits and the next one does not.
    QFont fitted(font);
    fitted.setPointSize(longName);
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(QStringLiteral("Velkpage Web Design Document Viewer")),
              556);
    // One size up must break a limit. Either will do, since width or height may be the one that
    // stops the growth.
    fitted.setPointSize(longName + 1);
    const QFontMetricsF next(fitted);
    EXPECT_TRUE(next.horizontalAdvance(QStringLiteral("Velkpage Web Design Document Viewer")) > 556 ||
                next.height() > 64);

    EXPECT_EQ(welcome.appTitleTextField()->font().pointSize(), longName);
    // family() gives the name asked for, not the font drawn, so this holds even where a substitute
    // stands in.
    EXPECT_EQ(welcome.appTitleTextField()->font().family(), font);
}

// The launch looks up the other windows' families only after this window is drawn.
TEST_F(WelcomeWindowTest, AMissingTitleFamilyIsDrawnInATextFont)
{
    const QString font = QStringLiteral("Impact");
    if (QFontDatabase::hasFamily(font))
        GTEST_SKIP() << "this machine has the title's family";
    // Qt keeps substitutions for the whole process. An entry left by an earlier test would satisfy
    // the check below without this window adding one.
    QFont::removeSubstitutions(font);
    openAs(QStringLiteral("HTML Velk Pro"));
    // Its look-alike where a package carries one, else a text font.
    EXPECT_TRUE(QFont::substitutes(font).contains(ReadableFonts::shownFamily(font), Qt::CaseInsensitive));
    EXPECT_TRUE(ReadableFonts::isTextFamily(ReadableFonts::shownFamily(font)));
}

TEST_F(WelcomeWindowTest, ThePromotionAlertLeadsToThePromotedProductOnlyWhenAsked)
{
    WelcomeWindowController& welcome = openAs(QStringLiteral("Tazmir PDF Author"));
    EXPECT_FALSE(welcome.promotionImage().isNull());
    // Drawn at the size its button shows it, not at logo size.
    EXPECT_EQ(welcome.promotionImage().size(), welcome.promoButton()->iconSize() * welcome.devicePixelRatio());
    // The first click is answered with Cancel and must open nothing; the second must open exactly
    // one address.
    alerts.answer(QStringLiteral("Cancel"));
    QTest::mouseClick(welcome.promoButton(), Qt::LeftButton);
    EXPECT_TRUE(openedURLs.isEmpty());
    QTest::mouseClick(welcome.promoButton(), Qt::LeftButton);
    EXPECT_EQ(openedURLs, QList<QUrl>{QUrl(QStringLiteral("https://www.velk.app/tazmir"))});
    // Both alerts are recorded, the cancelled one too, and at(1) below needs the second.
    ASSERT_EQ(alerts.records().size(), 2);
    const ScriptedAlerts::Record& shown = alerts.records().at(1);
    EXPECT_EQ(shown.message, QStringLiteral("Tazmir Markup"));
    EXPECT_TRUE(shown.informative.startsWith(QStringLiteral("If you like Tazmir PDF Author, we think")));
    EXPECT_EQ(shown.buttons, (QStringList{QStringLiteral("Learn more"), QStringLiteral("Cancel")}));
}

TEST_F(WelcomeWindowTest, TheVideoDemoButtonOpensTheProductPage)
{
    WelcomeWindowController& welcome = openAs(QStringLiteral("Folder Size Ombrel"));
    // For this product the open button carries launchAppURL, as in the table of the first test, so
    // the click leads to the product's website instead of opening a document.
    QTest::mouseClick(welcome.openNewWebsiteButton(), Qt::LeftButton);
    EXPECT_EQ(openedURLs, QList<QUrl>{QUrl(DataCentre::profile().productWebsiteURL)});
}

} // namespace
