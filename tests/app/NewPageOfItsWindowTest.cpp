#include "NamedPageAppTest.h"

#include "platform/SegmentedControl.h"
#include "window/pages/VelkNSButton.h"
#include "window/sheets/AddNewPageViewController.h"

#include <QLineEdit>
#include <QPushButton>

// Two websites open in one launch, the second opened after the first: a page made from a template in the
// first website's window, through its Add New sheet or straight from the chooser, goes into that website
// under the title and the name the user gave, the sheet closes, and the window has the keyboard again.

namespace {

class NewPageOfItsWindowTest : public NamedPageAppTest, public ::testing::WithParamInterface<QString> {
protected:
    static QStringList filesOf(const SKTWindowController& window)
    {
        return QDir(window.openWebsiteFolderPath()).entryList(QDir::Files, QDir::Name);
    }

    void bringForward(SKTWindowController& window)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Opens the chooser through the window's menu item and waits until it shows its thumbnails.
    void chooseFirstTemplate(const std::function<void()>& opening)
    {
        QSignalSpy displayed(&delegate->templateChooser(), &TemplateChooser::templatesDisplayed);
        opening();
        ASSERT_TRUE(displayed.wait(30000));
        const QList<TemplateIconButton*> shown = shownThumbnails();
        ASSERT_FALSE(shown.isEmpty());
        QTest::mouseClick(shown.first(), Qt::LeftButton);
        QTest::mouseClick(chooserWindow().selectButton(), Qt::LeftButton);
    }

    // The page went into the window's website alone, is shown there, and the window has the keyboard.
    void expectPageMadeIn(SKTWindowController& window, const QString& stem, const std::optional<QString>& title,
                          const QStringList& filesBefore, SKTWindowController& other,
                          const QStringList& otherFilesBefore)
    {
        const QStringList made = QDir(window.openWebsiteFolderPath())
                                     .entryList({stem + QStringLiteral(".*")}, QDir::Files);
        ASSERT_EQ(made.size(), 1) << filesOf(window).join(u' ').toStdString();
        EXPECT_EQ(filesOf(window).size(), filesBefore.size() + 1);
        EXPECT_EQ(filesOf(other), otherFilesBefore);
        EXPECT_EQ(QFileInfo(window.document()->fileLocation()).fileName(), made.first());
        const VelkNSButton* tile = window.pageList().grabVelkButtonWithPageName(made.first());
        ASSERT_NE(tile, nullptr);
        // Only a product whose pages have titles keeps the one typed.
        if (title && DataCentre::profile().pageTitlesEnabled)
            EXPECT_EQ(tile->pageTitle(), *title);
        EXPECT_EQ(QFileInfo(other.document()->fileLocation()).fileName(), otherFilesBefore.first());
        EXPECT_FALSE(chooserWindow().isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 5000))
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                             : std::string("no window"));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), &window);
        EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    }
};

} // namespace

TEST_P(NewPageOfItsWindowTest, APageFromATemplateGoesIntoTheWebsiteOfTheWindowItWasMadeFrom)
{
    launchAs(GetParam());
    if (DataCentre::profile().singleDocumentMode || DataCentre::profile().simplifiedWindow)
        GTEST_SKIP() << "the product keeps no websites";
    SKTWindowController* first = openWebsiteOfShippedPage(QStringLiteral("A"));
    SKTWindowController* second = openWebsiteOfShippedPage(QStringLiteral("B"));
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    QAction* fromSheet = nullptr;
    QAction* direct = nullptr;
    bringForward(*first);
    if (QAction* item = menuItem("showAddNewFromTemplateWindow"); item && item->isVisible() && item->isEnabled())
        fromSheet = item;
    if (QAction* item = menuItem("addNewDirectlyFromTemplate"); item && item->isVisible() && item->isEnabled())
        direct = item;
    if (!fromSheet && !direct)
        GTEST_SKIP() << "the product makes no page from a template in a website";

    if (fromSheet) {
        SCOPED_TRACE("New Page From Template");
        const QStringList before = filesOf(*first);
        const QStringList otherBefore = filesOf(*second);
        fromSheet->trigger();
        AddNewPageViewController* sheet = first->addNewPageViewController();
        ASSERT_TRUE(sheet && sheet->isVisible());
        const QString title = QStringLiteral("Our Prices");
        QTest::keyClicks(sheet->pageTitleTextField(), title);
        sheet->fileNameGenerationSegmentedControl()->setSelectedSegment(AddNewPageViewController::kTypedNameSegment);
        sheet->setFileNameGenerationType();
        sheet->pageFileNameTextField()->setText(QStringLiteral("prices"));
        chooseFirstTemplate([&] { QTest::mouseClick(sheet->chooseTemplateButton(), Qt::LeftButton); });
        if (HasFatalFailure())
            return;
        EXPECT_FALSE(sheet->isVisible());
        expectPageMadeIn(*first, QStringLiteral("prices"), title, before, *second, otherBefore);
    }
    if (direct) {
        SCOPED_TRACE("New Page");
        bringForward(*first);
        alerts.clear();
        const QStringList before = filesOf(*first);
        const QStringList otherBefore = filesOf(*second);
        const QString stem = first->pageList().generateDefaultPageName();
        chooseFirstTemplate([&] { menuItem("addNewDirectlyFromTemplate")->trigger(); });
        if (HasFatalFailure())
            return;
        expectPageMadeIn(*first, stem, std::nullopt, before, *second, otherBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, NewPageOfItsWindowTest, ::testing::ValuesIn(everyProductName()),
                         productTestName);
