/*
 * Drives the add-page sheet of a website window with clicks and keystrokes, and checks the names
 * it takes, the files it writes and the alerts it raises. The tests lay pages in the site folder
 * first, open the window on it, show one kind of sheet, and then look at both the sheet and the
 * disk. Rules that differ between products are switched through the DataCentre profile, so one
 * test can cover several. Refusals are read from the fixture's scripted alerts, which gather over
 * a whole test unless cleared.
 */
#include "WebsiteTestSupport.h"

#include "platform/SegmentedControl.h"
#include "window/sheets/AddNewPageViewController.h"

#include <QCheckBox>
#include <QPushButton>

#include <string>

namespace {

// Clicks the box of a check box.
void clickBox(QCheckBox* box)
{
    // Without a position QTest clicks the middle of the widget, which in a check box stretched
    // wider than its label can miss the part that reacts. Six pixels in from the left edge, at
    // half height, falls on the box itself.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

class AddNewPageTest : public WebsiteTest {
protected:
    // Asks the window for its sheet at each call, so a test that shows one kind of sheet after
    // another reads the current one.
    AddNewPageViewController& sheetOf(SKTWindowController& window)
    {
        AddNewPageViewController* sheet = window.addNewPageViewController();
        EXPECT_NE(sheet, nullptr);
        return *sheet;
    }
};

// The sheet of a window whose page list holds one page.
class AddNewPageSheetTest : public AddNewPageTest {
protected:
    void SetUp() override
    {
        AddNewPageTest::SetUp();
        // The home page is made before the website is opened, so the window finds it when it loads
        // the site.
        page(QStringLiteral("index"), QStringLiteral("Home"));
        window = &openWebsite();
        window->showAddNewPageWindow();
        sheet = window->addNewPageViewController();
        // After a fatal failure in SetUp, gtest does not run the test body, so the tests of this
        // fixture use the sheet without checking it again.
        ASSERT_NE(sheet, nullptr);
    }

    SKTWindowController* window = nullptr;
    AddNewPageViewController* sheet = nullptr;
};

TEST_F(AddNewPageTest, NameChecksRunInOrderAndRefuseNamesLeavingTheFolder)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    // This page has the other extension, so contact.velkpage is not taken itself. The table
    // expects it refused all the same, as the two differ only in extension, and with "Please
    // Rename" instead of the conflict alert. index.quarnel meets index.velkpage the same way
    // round.
    makePageDocument(site, QStringLiteral("contact"), QStringLiteral("Contact"), {},
                     QStringLiteral("quarnel"));
    SKTWindowController& window = openWebsite();
    const QString outside = QDir(site).filePath(QStringLiteral("../escape.velkpage"));
    // The file system takes 255 bytes of a name; the program keeps 40 of them for what it adds to a page's.
    const auto repeated = [](const char* part, int times) {
        // The length cases count what stands before ".velkpage", so `times` and the bytes of
        // `part` alone decide which side of the limit a name falls on.
        std::string name;
        for (int i = 0; i < times; ++i)
            name += part;
        return name + ".velkpage";
    };
    // 255 less 40 leaves 215 bytes: 215 letters pass and 216 do not. These strings are named
    // locals because the table below keeps their c_str() pointers, which must stay valid through
    // the loop.
    const std::string longest = repeated("n", 215);
    const std::string tooLong = repeated("n", 216);
    // This letter takes two bytes in UTF-8, so 107 of them make 214 bytes and pass, while 108 make
    // 216 and are refused. A check that counted characters would let both through.
    const std::string longestInBytes = repeated("\xc3\xbc", 107);
    const std::string tooLongInBytes = repeated("\xc3\xbc", 108);

    struct Case {
        bool officialNames;
        const char* name;
        const char* message; // none: the name passes
        // Null leaves the alert's second text uncompared; the first case of each kind of alert
        // spells it out.
        const char* informative;
    };
    // With officialNames a further dot and letters beyond ASCII are allowed: a.b and the name with
    // an accent are refused without it and pass with it, while a space is refused either way. The
    // last dot begins the extension, so "..velkpage" stands for a page named "." and "...velkpage"
    // for one named "..", the folder itself and its parent.
    const Case cases[] = {
        {false, "", "File Name Is Empty", "Sorry the new file name can not be empty"},
        {false, "index.velkpage", "File Name Conflict",
         "Sorry a file named \"index\" already exists at this location."},
        {false, "basetemplate.velkpage", "File Name Conflict",
         "Sorry a file named \"basetemplate\" already exists at this location."},
        {false, "index.quarnel", "Please Rename",
         "Sorry this file name is not available, please choose another file name."},
        {false, "contact.velkpage", "Please Rename",
         "Sorry this file name is not available, please choose another file name."},
        {false, "my page.velkpage", "File Name Characters",
         "Sorry the new file name can not contain spacing, special characters or symbols"},
        {true, "my page.velkpage", "File Name Characters", nullptr},
        {false, "a.b.velkpage", "File Name Characters", nullptr},
        {false, "caf\xc3\xa9.velkpage", "File Name Characters", nullptr},
        {true, "a.b.velkpage", nullptr, nullptr},
        {true, "caf\xc3\xa9.velkpage", nullptr, nullptr},
        {false, "fresh_page-2.velkpage", nullptr, nullptr},
        // Whatever the product's rule, nothing may lead out of the project or hide.
        {true, "../escape.velkpage", "File Name Characters", nullptr},
        {true, "sub\\escape.velkpage", "File Name Characters", nullptr},
        {true, "a,b.velkpage", "File Name Characters", nullptr},
        {true, ".hidden.velkpage", "File Name Characters", nullptr},
        {true, "..velkpage", "File Name Characters", nullptr},
        {true, "...velkpage", "File Name Characters", nullptr},
        // Nor may it hold what no line shows, a line break pasted with it above all, or be longer than the
        // file system takes.
        {true, "Team\n.velkpage", "File Name Characters", nullptr},
        {true, "Te\tam.velkpage", "File Name Characters", nullptr},
        {true, "Team\xe2\x80\xa8.velkpage", "File Name Characters", nullptr},
        {false, longest.c_str(), nullptr, nullptr},
        {false, tooLong.c_str(), "File Name Too Long",
         "Sorry the new file name is too long, please choose a shorter file name."},
        {true, longestInBytes.c_str(), nullptr, nullptr},
        {true, tooLongInBytes.c_str(), "File Name Too Long", nullptr},
    };
    for (const Case& c : cases) {
        DataCentre::mutableProfile().useOfficialPageName = c.officialNames;
        // Cleared for each case, so that the count below is of this name's alerts alone.
        alerts.clear();
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(window.runNewFileCreationChecks(name), c.message == nullptr) << c.name;
        if (!c.message) {
            EXPECT_TRUE(alerts.records().isEmpty()) << c.name;
            continue;
        }
        // Exactly one alert: the first check that fails has to end the run, without later checks
        // adding theirs. The assert also guards the reads of the first record that follow.
        ASSERT_EQ(alerts.records().size(), 1) << c.name;
        EXPECT_EQ(alerts.records()[0].message, QString::fromLatin1(c.message)) << c.name;
        EXPECT_EQ(alerts.records()[0].buttons, QStringList({"OK"})) << c.name;
        if (c.informative) {
            EXPECT_EQ(alerts.records()[0].informative, QString::fromLatin1(c.informative)) << c.name;
        }
    }
    // Judging a name must not touch the disk: "../escape.velkpage" resolves to a file beside the
    // site folder, and none may be there after the loop.
    EXPECT_FALSE(QFileInfo::exists(outside));
}

TEST_F(AddNewPageSheetTest, TheLaunchPageIsIndexWithATypedNameAndNeverTheBaseTemplate)
{
    QCheckBox* launch = sheet->mainLaunchpageCheckbox();
    QCheckBox* base = sheet->baseTemplateCheckbox();
    QLineEdit* name = sheet->pageFileNameTextField();
    // Segment 0 makes the file name from the title and locks the name field; segment 1 leaves the
    // name to the user.
    EXPECT_EQ(sheet->fileNameGenerationSegmentedControl()->selectedSegment(), 0);
    EXPECT_FALSE(name->isEnabled());

    // With names made from the title, each keystroke makes the name; an emptied title leaves the last.
    QTest::keyClicks(sheet->pageTitleTextField(), QStringLiteral("About Us!"));
    // The space and the exclamation mark are dropped, as neither may stand in a file name.
    EXPECT_EQ(name->text(), QStringLiteral("AboutUs"));
    sheet->pageTitleTextField()->selectAll();
    QTest::keyClick(sheet->pageTitleTextField(), Qt::Key_Delete);
    EXPECT_EQ(name->text(), QStringLiteral("AboutUs"));

    // Checking the launch page does three things at once: it writes the name "index", moves the
    // naming switch to typed names and unlocks the name field.
    clickBox(launch);
    EXPECT_TRUE(launch->isChecked());
    EXPECT_EQ(name->text(), QStringLiteral("index"));
    EXPECT_EQ(sheet->fileNameGenerationSegmentedControl()->selectedSegment(), 1);
    EXPECT_TRUE(name->isEnabled());
    // The title was emptied above and is typed afresh, but with typed names it no longer makes the
    // file name, so "index" has to survive it.
    QTest::keyClicks(sheet->pageTitleTextField(), QStringLiteral("Welcome"));
    EXPECT_EQ(name->text(), QStringLiteral("index"));

    // The two boxes exclude each other: a page cannot be both launch page and base template, so
    // this click also unchecks the launch page.
    clickBox(base);
    EXPECT_EQ(name->text(), QStringLiteral("basetemplate"));
    EXPECT_FALSE(launch->isChecked());
    // This second click unchecks the base template again, and the name it wrote is left standing.
    clickBox(base);
    EXPECT_EQ(name->text(), QStringLiteral("basetemplate"));

    // Unchecking the launch page still switches to typed names and clears the base template.
    clickBox(launch);
    // Set from code, since a click here would uncheck the launch page as it did above. Both boxes
    // are now checked, and the switch goes back to segment 0, so the last click has something to
    // change in all three.
    base->setChecked(true);
    sheet->fileNameGenerationSegmentedControl()->setSelectedSegment(0);
    clickBox(launch);
    EXPECT_FALSE(launch->isChecked());
    EXPECT_FALSE(base->isChecked());
    EXPECT_EQ(sheet->fileNameGenerationSegmentedControl()->selectedSegment(), 1);
}

TEST_F(AddNewPageSheetTest, AddingMakesThePageFromTheTitleAndOpensIt)
{
    EXPECT_TRUE(sheet->isVisible());
    // The name offered before any title is typed; the site has one page so far.
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), QStringLiteral("page2"));
    EXPECT_EQ(sheet->addNewPageButton()->text(), QStringLiteral("Add"));
    EXPECT_FALSE(sheet->chooseTemplateButton()->isVisible());
    EXPECT_EQ(sheet->chooseTemplateButton()->text(), QStringLiteral("Choose a Template"));
    EXPECT_EQ(sheet->cancelButton()->text(), QStringLiteral("Cancel"));
    // Hidden because this site has no base template to apply.
    EXPECT_FALSE(sheet->applyBaseTemplateCheckbox()->isVisible());

    QTest::keyClicks(sheet->pageTitleTextField(), QStringLiteral("Our Team"));
    QTest::mouseClick(sheet->addNewPageButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    const QString added = QDir(site).filePath(QStringLiteral("OurTeam.velkpage"));
    ASSERT_TRUE(QFileInfo::exists(added));
    // The title goes into the page as typed, with its space, though the file name made from it has
    // none.
    EXPECT_TRUE(pageFileOf(added).contains(QStringLiteral("<!--PAGETITLESTART==Our Team==PAGETITLEEND-->")));
    EXPECT_EQ(window->document()->fileLocation(), added);
    EXPECT_TRUE(alerts.records().isEmpty());

    // The same name again is refused; the sheet stays open with the title typed, from which the name is
    // made, and the keyboard in it.
    window->showAddNewPageWindow();
    AddNewPageViewController* again = window->addNewPageViewController();
    QTest::keyClicks(again->pageTitleTextField(), QStringLiteral("Our Team"));
    QTest::mouseClick(again->addNewPageButton(), Qt::LeftButton);
    // No alert came before this one, so the list holds just the refusal: the title makes OurTeam
    // again, and that file exists by now.
    EXPECT_EQ(alerts.messages(), QStringList({"File Name Conflict"}));
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->pageTitleTextField()->text(), QStringLiteral("Our Team"));
    // focusWidget() tells which child of the sheet holds its focus even when the window is not the
    // active one, so the check does not hang on window activation.
    EXPECT_EQ(again->focusWidget(), again->pageTitleTextField());
    QTest::mouseClick(again->cancelButton(), Qt::LeftButton);

    // Cancel closes the sheet and adds nothing.
    window->showAddNewPageWindow();
    // Counted before the cancel, so the comparison holds however many pages the steps above have
    // added.
    const int pages = int(window->siteIconArray().size());
    QTest::mouseClick(window->addNewPageViewController()->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(window->addNewPageViewController()->isVisible());
    EXPECT_EQ(window->siteIconArray().size(), pages);
}

TEST_F(AddNewPageTest, EachSetUpFillsTheSheetAsItsKindOfPageNeeds)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();

    window.showAddBaseTemplateWindow();
    AddNewPageViewController& base = sheetOf(window);
    // A base template's title and name are fixed, so the title is locked, and the launch page box
    // and the naming switch have nothing to offer and are hidden.
    EXPECT_EQ(base.pageTitleTextField()->text(), QStringLiteral("Base Template"));
    EXPECT_FALSE(base.pageTitleTextField()->isEnabled());
    EXPECT_EQ(base.pageFileNameTextField()->text(), QStringLiteral("basetemplate"));
    EXPECT_FALSE(base.mainLaunchpageCheckbox()->isVisible());
    EXPECT_FALSE(base.mainLaunchpageCheckbox()->isChecked());
    EXPECT_FALSE(base.fileNameGenerationSegmentedControl()->isVisible());
    EXPECT_FALSE(base.applyBaseTemplateCheckbox()->isVisible());
    EXPECT_TRUE(base.chooseTemplateButton()->isVisible());
    EXPECT_EQ(base.addNewPageButton()->text(), QStringLiteral("Add Blank"));
    // What "Add Blank" will use when the user picks no template: the blank page of the blank
    // category.
    EXPECT_EQ(base.selectedTemplateName(), QStringLiteral("Blank.velkpage"));
    EXPECT_EQ(base.selectedTemplateCategoryFolder(), QStringLiteral("blank"));
    QTest::mouseClick(base.addNewPageButton(), Qt::LeftButton);
    EXPECT_TRUE(window.baseTemplateExists());

    // With a base template, new pages follow it unless the user says no; a template page as the sheet has it.
    window.showAddNewPageWindow();
    EXPECT_TRUE(sheetOf(window).applyBaseTemplateCheckbox()->isVisible());
    EXPECT_TRUE(sheetOf(window).applyBaseTemplateCheckbox()->isChecked());
    window.showAddNewFromTemplateWindow();
    AddNewPageViewController& fromTemplate = sheetOf(window);
    EXPECT_TRUE(fromTemplate.applyBaseTemplateCheckbox()->isVisible());
    EXPECT_FALSE(fromTemplate.applyBaseTemplateCheckbox()->isChecked());
    // There is no plain Add here, because the page is made once a template has been chosen.
    EXPECT_FALSE(fromTemplate.addNewPageButton()->isVisible());
    EXPECT_TRUE(fromTemplate.chooseTemplateButton()->isVisible());
    window.cancelAddNewPageWindowControllerSheet();

    // Adding the base template again is a name conflict.
    window.showAddBaseTemplateWindow();
    QTest::mouseClick(sheetOf(window).addNewPageButton(), Qt::LeftButton);
    // An assert, as the next check reads the first record and must not do so from an empty list.
    ASSERT_EQ(alerts.messages(), QStringList({"File Name Conflict"}));
    EXPECT_EQ(alerts.records()[0].informative,
              QStringLiteral("Sorry a file named \"basetemplate\" already exists at this location."));

    // The profile's option hides the launch page box for an ordinary new page only; the form sheet
    // shown next must still have it.
    DataCentre::mutableProfile().hideMainLaunchPageOption = true;
    window.showAddNewPageWindow();
    EXPECT_FALSE(sheetOf(window).mainLaunchpageCheckbox()->isVisible());
    window.showAddNewFormWindow();
    EXPECT_TRUE(sheetOf(window).mainLaunchpageCheckbox()->isVisible());
    window.cancelAddNewPageWindowControllerSheet();
}

TEST_F(AddNewPageTest, AFormPageComesFromTheFormsCategoryExceptInTheFormProduct)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    // A blank form in the bundle's forms category, for the sheet to start from when that category
    // is selected.
    makePageDocument(QDir(bundle).filePath(QStringLiteral("templates/forms")), QStringLiteral("Blank"),
                     QStringLiteral("Form"), {}, QStringLiteral("quarnel"));
    SKTWindowController& window = openWebsite();
    // The product's whole name decides: "Quarnel Pro" takes its blank form from the blank
    // category, while "Quarnel Pro 2", which merely begins the same way, takes it from the forms
    // like the rest.
    for (const auto& [product, category] :
         {std::pair{"Quarnel Pro", "blank"}, std::pair{"Quarnel Pro 2", "forms"},
          std::pair{"HTML Velk Pro", "forms"}}) {
        DataCentre::mutableProfile().productDisplayName = QString::fromLatin1(product);
        window.showAddNewFormWindow();
        EXPECT_EQ(sheetOf(window).selectedTemplateCategoryFolder(), QString::fromLatin1(category)) << product;
        EXPECT_EQ(sheetOf(window).pageFileType(), QStringLiteral("quarnel"));
        EXPECT_EQ(sheetOf(window).selectedTemplateName(), QStringLiteral("Blank.quarnel"));
        EXPECT_EQ(sheetOf(window).addNewPageButton()->text(), QStringLiteral("Add Form"));
        window.cancelAddNewPageWindowControllerSheet();
    }
    // The profile still has the last product of the loop, so this form comes from the forms
    // category and the template made above.
    window.showAddNewFormWindow();
    QTest::mouseClick(sheetOf(window).addNewPageButton(), Qt::LeftButton);
    // No title was typed, so the page keeps the name offered, with the form's extension.
    const QString added = QDir(site).filePath(QStringLiteral("page2.quarnel"));
    ASSERT_TRUE(QFileInfo::exists(added));
    EXPECT_EQ(window.document()->fileLocation(), added);
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

TEST_F(AddNewPageTest, APageStraightFromTheTemplateChooserTakesTheDefaultName)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    makePageDocument(QDir(bundle).filePath(QStringLiteral("templates/business")), QStringLiteral("Shop"),
                     QStringLiteral("Shop Template"));
    SKTWindowController& window = openWebsite();
    QStringList sent;
    // The sender belongs to the class, not to this window, and writes into a local list. It is
    // therefore replaced by an empty one at the end, before the list goes.
    SKTWindowController::setActionSender([&](const QString& action) { sent.append(action); });

    // Only asks for the chooser, without showing the sheet. No chooser runs here: the test plays
    // its part by calling saveNewPageAndChooseTemplate with a template's file and category.
    window.addNewDirectlyFromTemplate();
    EXPECT_EQ(sent, QStringList({"showTemplate"}));
    EXPECT_FALSE(sheetOf(window).isVisible());
    window.saveNewPageAndChooseTemplate(QStringLiteral("Shop.velkpage"), QStringLiteral("business"));
    const QString added = QDir(site).filePath(QStringLiteral("page2.velkpage"));
    ASSERT_TRUE(QFileInfo::exists(added));
    // Only the end of the title mark is looked for, because no title was typed that could be
    // compared.
    EXPECT_TRUE(pageFileOf(added).contains(QStringLiteral("==PAGETITLEEND-->")));
    EXPECT_EQ(window.document()->fileLocation(), added);

    // The sheet's own button asks for the chooser the same way.
    window.showAddNewFromTemplateWindow();
    QTest::mouseClick(sheetOf(window).chooseTemplateButton(), Qt::LeftButton);
    // The list is not cleared in between: the first entry is from the direct way above, the second
    // from this button.
    EXPECT_EQ(sent, QStringList({"showTemplate", "showTemplate"}));
    // A name in the sheet's field goes before the one offered, so the same template now makes
    // store.velkpage instead of another numbered page.
    sheetOf(window).pageFileNameTextField()->setText(QStringLiteral("store"));
    window.saveNewPageAndChooseTemplate(QStringLiteral("Shop.velkpage"), QStringLiteral("business"));
    EXPECT_TRUE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("store.velkpage"))));
    EXPECT_FALSE(sheetOf(window).isVisible());
    SKTWindowController::setActionSender({});
}

} // namespace
