#include "WebsiteTestSupport.h"
#include "support/CloseUnderWork.h"
#include "support/FileBytes.h"
#include "support/ProcessFigures.h"
#include "support/ProgressStops.h"
#include "support/WaitUntil.h"

#include "document/format/SiteSettings.h"
#include "document/writing/FileNameRules.h"
#include "model/SKTImage.h"
#include "platform/FreedMemory.h"
#include "profile/configurations/Configurations.h"
#include "profile/services/JobProgress.h"
#include "profile/services/ProgressWindow.h"
#include "window/pages/PageNames.h"
#include "window/sheets/FavIconView.h"
#include "window/sheets/WebsiteSettingsPicture.h"
#include "window/sheets/WebsiteSettingsWindowController.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>


// The website settings sheet and its save.

namespace {

const QStringList kInheritAll = {kUseBaseTemplate, kInheritHeader, kInheritMetadata};

class WebsiteSettingsTest : public WebsiteTest {
protected:
    void SetUp() override
    {
        WebsiteTest::SetUp();
        DataCentre::mutableProfile().fullWebsiteSettings = true;
    }

    WebsiteSettingsWindowController& openSheet(SKTWindowController& window)
    {
        window.showWebsitePreferences();
        WebsiteSettingsWindowController* sheet = window.websiteSettingsWindowController();
        EXPECT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->isVisible());
        return *sheet;
    }

    // The control of that name in the cell of the row and the column identifier; none when the cell holds
    // none.
    template <typename Control>
    static Control* control(WebsiteSettingsWindowController& sheet, int row, const QString& column,
                            const QString& name)
    {
        const int at = int(sheet.columnIdentifiers().indexOf(column));
        QWidget* cell = at < 0 ? nullptr : sheet.tableView()->cellWidget(row, at);
        if (!cell)
            return nullptr;
        if (cell->objectName() == name)
            return qobject_cast<Control*>(cell);
        return cell->findChild<Control*>(name);
    }

    // Presses Save and waits until the save has made its copies, one at a time, and ended.
    static void save(SKTWindowController& window, WebsiteSettingsWindowController& sheet)
    {
        sheet.saveButton()->click();
        EXPECT_TRUE(waitUntil([&window] { return !window.isSavingWebsitePreferences(); }, 60000));
    }

    static QCheckBox* select(WebsiteSettingsWindowController& sheet, int row)
    {
        return control<QCheckBox>(sheet, row, QStringLiteral("Select"), QStringLiteral("selectCheckbox"));
    }

    QString document(const QString& name) const { return QDir(site).filePath(name); }
};

TEST_F(WebsiteSettingsTest, TheSheetShowsTheSiteAndOneRowPerPage)
{
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    page(QStringLiteral("index"), QStringLiteral("Home"), kInheritAll);
    ASSERT_TRUE((SiteSettings{QStringLiteral("My Site"), QStringLiteral("About me")}).write(site));
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);

    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Website Preferences"));
    EXPECT_TRUE(sheet.windowModality() == Qt::WindowModal);
    EXPECT_EQ(sheet.websiteTitleTextField()->text(), QStringLiteral("My Site"));
    EXPECT_EQ(sheet.websiteDescriptionTextField()->text(), QStringLiteral("About me"));
    EXPECT_EQ(sheet.columnIdentifiers(),
              QStringList({"Select", "Icon", "Page", "Publishing Ext", "Base Template", "Metadata",
                           "Custom Header Code", "Page Width"}));
    EXPECT_EQ(sheet.tableView()->horizontalHeaderItem(2)->text(), QStringLiteral("Title"));
    // Every heading reads whole.
    const QHeaderView& header = *sheet.tableView()->horizontalHeader();
    for (int column = 0; column < header.count(); ++column) {
        const QString heading = sheet.tableView()->horizontalHeaderItem(column)->text();
        EXPECT_GT(header.sectionSize(column), header.fontMetrics().horizontalAdvance(heading))
            << heading.toStdString();
    }
    ASSERT_EQ(sheet.tableView()->rowCount(), 2);
    EXPECT_EQ(sheet.tableView()->rowHeight(0), 100);
    // The base template's row has no switches; the page's row has three, on.
    for (const char* column : {"Base Template", "Metadata", "Custom Header Code"})
        EXPECT_EQ(sheet.tableView()->cellWidget(0, int(sheet.columnIdentifiers().indexOf(column))), nullptr);
    for (const auto& [column, name] : {std::pair{"Base Template", "inheritBaseTemplateCheckbox"},
                                       {"Metadata", "inheritMetadataCheckbox"},
                                       {"Custom Header Code", "inheritCustomHeaderCodeCheckbox"}}) {
        QCheckBox* box = control<QCheckBox>(sheet, 1, column, name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(box->isChecked()) << name;
    }
    EXPECT_EQ(control<QLineEdit>(sheet, 1, "Page", "pageTitleTextField")->text(), QStringLiteral("Home"));
    EXPECT_EQ(control<QLabel>(sheet, 1, "Page", "pageNumberLabel")->text(), QStringLiteral("Page 1"));
    EXPECT_EQ(control<QLineEdit>(sheet, 1, "Page", "pageFileNameTextField"), nullptr);
    EXPECT_EQ(control<QLineEdit>(sheet, 1, "Publishing Ext", "pagePublishExtTextField")->text(),
              QStringLiteral("html"));
    EXPECT_FALSE(sheet.moveUpButton()->isHidden());

    // Cancel writes nothing.
    sheet.cancelButton()->click();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(SiteSettings::read(site).websiteTitle, QStringLiteral("My Site"));
}

// A row's title and file name show whole, descenders included: each field is as tall as its text, inside
// the row and clear of the field and the date below it.
TEST_F(WebsiteSettingsTest, ARowsFieldsAreTallEnoughForTheirText)
{
    DataCentre::mutableProfile().usePageOrderIndex = false;
    page(QStringLiteral("typography"), QStringLiteral("Typography"));
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    const int row = sheet.tableView()->rowCount() - 1;
    auto* title = control<QLineEdit>(sheet, row, "Page", "pageTitleTextField");
    auto* name = control<QLineEdit>(sheet, row, "Page", "pageFileNameTextField");
    auto* time = control<QLabel>(sheet, row, "Page", "pageFileTimeTextField");
    ASSERT_TRUE(title && name && time);
    for (const QLineEdit* field : {title, name}) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_GE(field->height(), field->sizeHint().height());
        EXPECT_TRUE(field->parentWidget()->rect().contains(field->geometry()));
    }
    EXPECT_LT(title->geometry().bottom(), name->geometry().top());
    EXPECT_LT(name->geometry().bottom(), time->geometry().top());
}

TEST_F(WebsiteSettingsTest, WithoutFullSettingsOnlyThreeColumnsAndNoSiteControls)
{
    DataCentre::mutableProfile().fullWebsiteSettings = false;
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    EXPECT_EQ(sheet.columnIdentifiers(), QStringList({"Select", "Icon", "Page"}));
    EXPECT_TRUE(sheet.websiteTitleTextField()->isHidden());
    EXPECT_TRUE(sheet.favIconImageView()->isHidden());
}

TEST_F(WebsiteSettingsTest, SavingWritesTheSiteFileAndBothFavicons)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    // The open page was saved as the sheet opened.
    const QByteArray untouched = fileBytes(document(QStringLiteral("index.velkpage")));
    sheet.websiteTitleTextField()->setText(QStringLiteral("Welcome"));
    sheet.websiteDescriptionTextField()->setText(QStringLiteral("Home"));
    // The favicon comes as a dropped picture file.
    QImage favicon(300, 200, QImage::Format_ARGB32);
    favicon.fill(Qt::green);
    const QString file = pathInHome(QStringLiteral("icon.png"));
    ASSERT_TRUE(favicon.save(file));
    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(file)});
    ASSERT_TRUE(sheet.favIconImageView()->takeImageFrom(drop));
    sheet.saveButton()->click();

    EXPECT_EQ(fileBytes(QDir(site).filePath(QStringLiteral("site.velks"))).size(), 112);
    EXPECT_EQ(QImage(QDir(site).filePath(QStringLiteral("favicon_original.ico"))).size(), QSize(300, 200));
    EXPECT_EQ(QImage(QDir(site).filePath(QStringLiteral("favicon.ico"))).size(), QSize(32, 32));
    // A page nothing changed in is not written again.
    EXPECT_EQ(fileBytes(document(QStringLiteral("index.velkpage"))), untouched);
    EXPECT_TRUE(alerts.records().isEmpty());

    // The next opening shows what was saved; a file holding no picture is refused with an alert.
    WebsiteSettingsWindowController& again = openSheet(window);
    EXPECT_EQ(again.websiteTitleTextField()->text(), QStringLiteral("Welcome"));
    EXPECT_EQ(again.favIconImageView()->image().size(), QSize(300, 200));
    PageText::write(pathInHome(QStringLiteral("not.png")), QStringLiteral("text"));
    QMimeData bad;
    bad.setUrls({QUrl::fromLocalFile(pathInHome(QStringLiteral("not.png")))});
    EXPECT_FALSE(again.favIconImageView()->takeImageFrom(bad));
    EXPECT_EQ(alerts.messages(), QStringList{"Unreadable Image"});
    EXPECT_EQ(again.favIconImageView()->image().size(), QSize(300, 200));
}

TEST_F(WebsiteSettingsTest, APictureOnTheClipboardIsPastedIntoTheFavicon)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QApplication::clipboard()->setImage(picture);
    QTest::keySequence(sheet.favIconImageView(), QKeySequence::Paste);
    EXPECT_EQ(sheet.favIconImageView()->image().size(), QSize(40, 20));
    QApplication::clipboard()->setText(QStringLiteral("words"));
    QTest::keySequence(sheet.favIconImageView(), QKeySequence::Paste);
    EXPECT_EQ(alerts.messages(), QStringList{"Unreadable Image"});
    EXPECT_EQ(sheet.favIconImageView()->image().size(), QSize(40, 20));
}

TEST_F(WebsiteSettingsTest, AStoredFaviconThatCannotBeReadIsToldAndLeavesTheViewAsItWas)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    PageText::write(QDir(site).filePath(QStringLiteral("favicon_original.ico")),
                    QStringLiteral("not a picture"));
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    EXPECT_EQ(alerts.messages(), QStringList{"Unreadable Image"});
    EXPECT_TRUE(sheet.favIconImageView()->image().isNull());
    // Saving without a picture leaves both files alone.
    sheet.saveButton()->click();
    EXPECT_EQ(PageText::read(QDir(site).filePath(QStringLiteral("favicon_original.ico"))),
              QStringLiteral("not a picture"));
    EXPECT_FALSE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("favicon.ico"))));
}

TEST_F(WebsiteSettingsTest, TheBaseSwitchLeadsTheOtherTwoAndSavingRemovesTheMarkers)
{
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    page(QStringLiteral("index"), QStringLiteral("Home"), kInheritAll);
    page(QStringLiteral("other"), QStringLiteral("Other"), kInheritAll);
    SKTWindowController& window = openWebsite();
    const QByteArray other = fileBytes(document(QStringLiteral("other.velkpage")));
    WebsiteSettingsWindowController& sheet = openSheet(window);
    QCheckBox* base = control<QCheckBox>(sheet, 1, "Base Template", "inheritBaseTemplateCheckbox");
    QCheckBox* metadata = control<QCheckBox>(sheet, 1, "Metadata", "inheritMetadataCheckbox");
    QCheckBox* header = control<QCheckBox>(sheet, 1, "Custom Header Code", "inheritCustomHeaderCodeCheckbox");
    base->click();
    EXPECT_FALSE(metadata->isChecked() || header->isChecked());
    EXPECT_FALSE(metadata->isEnabled() || header->isEnabled());
    base->click();
    EXPECT_TRUE(metadata->isChecked() && header->isChecked() && metadata->isEnabled());
    base->click();
    sheet.saveButton()->click();

    const QString text = pageFileOf(document(QStringLiteral("index.velkpage")));
    for (const QString& marker : kInheritAll)
        EXPECT_FALSE(text.contains(marker)) << marker.toStdString();
    EXPECT_EQ(fileBytes(document(QStringLiteral("other.velkpage"))), other);
    EXPECT_EQ(window.grabVelkButtonWithPageName(QStringLiteral("index.velkpage"))->useBaseTemplateFlag(), 0);
}

TEST_F(WebsiteSettingsTest, APageWhoseTitleAloneChangedIsRepackedWithIt)
{
    page(QStringLiteral("a"), QStringLiteral("Alpha"));
    page(QStringLiteral("b"), QStringLiteral("Beta"));
    SKTWindowController& window = openWebsite();
    const QByteArray untouched = fileBytes(document(QStringLiteral("b.velkpage")));
    WebsiteSettingsWindowController& sheet = openSheet(window);
    control<QLineEdit>(sheet, 0, "Page", "pageTitleTextField")->setText(QStringLiteral("Aleph"));
    sheet.saveButton()->click();

    EXPECT_TRUE(pageFileOf(document(QStringLiteral("a.velkpage")))
                    .contains(QStringLiteral("PAGETITLESTART==Aleph==")));
    EXPECT_EQ(fileBytes(document(QStringLiteral("b.velkpage"))), untouched);
    EXPECT_EQ(window.grabVelkButtonWithPageName(QStringLiteral("a.velkpage"))->pageTitle(),
              QStringLiteral("Aleph"));
    EXPECT_EQ(tileNames(window), QStringList({"a.velkpage", "b.velkpage"}));
}

// The table is one Tab stop worked in with the keys alone, as a data grid: Tab enters its first cell's
// control, the arrows move between cells, Tab leaves to the buttons and Return saves.
TEST_F(WebsiteSettingsTest, AKeyboardUserWorksInTheTableAndSavesATitle)
{
    const QStringList titles = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
    for (qsizetype i = 0; i < titles.size(); ++i)
        page(QString(QChar(char16_t(u'a' + i))), titles[i]);
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    QTableWidget& table = *sheet.tableView();
    ASSERT_EQ(table.rowCount(), titles.size());
    const auto at = [&sheet] { return sheet.focusWidget(); };
    const auto press = [&at](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(at(), nullptr);
        QTest::keyClick(at(), key, modifiers);
    };
    ASSERT_EQ(at(), sheet.websiteTitleTextField());
    for (int tab = 0; tab < 5 && at() && !table.isAncestorOf(at()); ++tab)
        press(Qt::Key_Tab);
    EXPECT_EQ(at(), select(sheet, 0));

    // Down and Up keep the column, Left and Right pass the icon, which takes no focus.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_EQ(at(), select(sheet, 2));
    press(Qt::Key_Right);
    QLineEdit* title = control<QLineEdit>(sheet, 2, "Page", "pageTitleTextField");
    ASSERT_EQ(at(), title);
    EXPECT_TRUE(table.viewport()->rect().contains(table.visualRect(table.currentIndex())));
    QTest::keyClicks(title, QStringLiteral("Charlie"));
    EXPECT_EQ(title->text(), QStringLiteral("Charlie"));
    // In the text Home and Left move the cursor; at its start Left leaves the cell.
    press(Qt::Key_Home);
    EXPECT_EQ(at(), title);
    EXPECT_EQ(title->cursorPosition(), 0);
    press(Qt::Key_Left);
    EXPECT_EQ(at(), select(sheet, 2));
    press(Qt::Key_Right);
    EXPECT_EQ(at(), title);
    press(Qt::Key_End);
    press(Qt::Key_Right);
    EXPECT_EQ(at(), control<QLineEdit>(sheet, 2, "Publishing Ext", "pagePublishExtTextField"));
    press(Qt::Key_Up);
    EXPECT_EQ(at(), control<QLineEdit>(sheet, 1, "Publishing Ext", "pagePublishExtTextField"));
    press(Qt::Key_Down);

    // Tab leaves the table for the next button that can be pressed (no row is ticked for the row buttons);
    // Shift+Tab comes back to the cell left.
    press(Qt::Key_Tab);
    EXPECT_EQ(at(), sheet.cancelButton());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(at(), control<QLineEdit>(sheet, 2, "Publishing Ext", "pagePublishExtTextField"));
    EXPECT_EQ(table.currentIndex(), table.model()->index(2, 3));

    const QString edited = sheet.rows().at(2)->pageName;
    press(Qt::Key_Return);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_TRUE(pageFileOf(document(edited)).contains(QStringLiteral("PAGETITLESTART==Charlie==")));
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(WebsiteSettingsTest, RowButtonsWorkOnTheSheetsOwnRows)
{
    for (const char* name : {"a", "b", "c", "d"})
        page(QString::fromLatin1(name), QString::fromLatin1(name).toUpper());
    ProjectFolder::writeOrderIndex(site, {"a.velkpage", "b.velkpage", "c.velkpage", "d.velkpage"});
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    const auto rowNames = [&] {
        QStringList names;
        for (const auto& row : sheet.rows())
            names.append(row->pageName);
        return names;
    };
    // Selected rows at the top stay put; a selected row below an unselected one passes it.
    select(sheet, 0)->setChecked(true);
    select(sheet, 1)->setChecked(true);
    select(sheet, 3)->setChecked(true);
    sheet.moveUpButton()->click();
    EXPECT_EQ(rowNames(), QStringList({"a.velkpage", "b.velkpage", "d.velkpage", "c.velkpage"}));
    sheet.moveDownButton()->click();
    EXPECT_EQ(rowNames(), QStringList({"c.velkpage", "a.velkpage", "b.velkpage", "d.velkpage"}));
    // The table shows the rows as they now stand, their switches kept.
    EXPECT_TRUE(select(sheet, 1)->isChecked());
    EXPECT_FALSE(select(sheet, 0)->isChecked());

    // Cancel keeps the window's order.
    sheet.cancelButton()->click();
    EXPECT_EQ(tileNames(window), QStringList({"a.velkpage", "b.velkpage", "c.velkpage", "d.velkpage"}));

    WebsiteSettingsWindowController& again = openSheet(window);
    select(again, 2)->setChecked(true);
    again.moveUpButton()->click();
    again.saveButton()->click();
    EXPECT_EQ(tileNames(window), QStringList({"a.velkpage", "c.velkpage", "b.velkpage", "d.velkpage"}));
    EXPECT_EQ(orderFile(site), QStringLiteral("a.velkpage,0\nc.velkpage,1\nb.velkpage,2\nd.velkpage,3\n"));
}

// The row buttons work on the rows whose Select box is ticked: with none ticked they are dimmed, as a press
// would do nothing and say nothing; a tick makes them pressable, and they dim again once no row is ticked.
TEST_F(WebsiteSettingsTest, TheRowButtonsArePressableOnlyWhileARowIsTicked)
{
    for (const char* name : {"a", "b", "c"})
        page(QString::fromLatin1(name), QString::fromLatin1(name).toUpper());
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    const auto pressable = [&sheet] {
        QList<bool> states;
        for (const QPushButton* button :
             {sheet.deleteButton(), sheet.duplicateButton(), sheet.moveUpButton(), sheet.moveDownButton()})
            states << button->isEnabled();
        return states;
    };
    const QList<bool> none(4, false);
    const QList<bool> all(4, true);
    EXPECT_EQ(pressable(), none);
    select(sheet, 1)->setChecked(true);
    EXPECT_EQ(pressable(), all);
    sheet.duplicateButton()->click();
    ASSERT_EQ(sheet.rows().size(), 4);
    EXPECT_EQ(pressable(), all) << "the row copied stays ticked";
    select(sheet, 1)->setChecked(false);
    EXPECT_EQ(pressable(), none);
    select(sheet, 0)->setChecked(true);
    sheet.deleteButton()->click();
    EXPECT_EQ(sheet.rows().size(), 3);
    EXPECT_EQ(pressable(), none) << "the ticked row went";
}

// Duplicate makes the cells of the copies only: the rows shown keep their cells and the pictures they have
// read, and those moved down by a copy show their new page number; the base switch of a moved row still
// leads its own row's switches.
TEST_F(WebsiteSettingsTest, DuplicateMakesOnlyTheCopiesCellsAndTheRowsShownKeepTheirPictures)
{
    for (const char* name : {"a", "b", "c"})
        page(QString::fromLatin1(name), QString::fromLatin1(name).toUpper(), kInheritAll);
    ProjectFolder::writeOrderIndex(site, {"a.velkpage", "b.velkpage", "c.velkpage"});
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    const int icon = int(sheet.columnIdentifiers().indexOf(QStringLiteral("Icon")));
    const auto picture = [&](int row) {
        return dynamic_cast<WebsiteSettingsPicture*>(sheet.tableView()->cellWidget(row, icon));
    };
    QList<QPointer<WebsiteSettingsPicture>> pictures;
    for (int row = 0; row < 3; ++row) {
        pictures.append(picture(row));
        ASSERT_TRUE(waitUntil([&] { return pictures.last() && !pictures.last()->shown().isNull(); }));
    }

    select(sheet, 1)->setChecked(true);
    for (int time = 0; time < 3; ++time)
        sheet.duplicateButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (const auto& row : sheet.rows())
        names.append(row->fileName);
    EXPECT_EQ(names, QStringList({"a", "b", "bCopy3", "bCopy2", "bCopy", "c"}));
    ASSERT_EQ(sheet.tableView()->rowCount(), 6);
    const int kept[] = {0, 1, 5};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(kept[k]);
        ASSERT_FALSE(pictures[k].isNull());
        EXPECT_EQ(picture(kept[k]), pictures[k].data());
        EXPECT_FALSE(pictures[k]->shown().isNull());
    }
    for (int row = 2; row < 5; ++row)
        EXPECT_FALSE(pictures.contains(picture(row))) << row;
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(control<QLabel>(sheet, row, "Page", "pageNumberLabel")->text(),
                  QStringLiteral("Page %1").arg(row));
    control<QCheckBox>(sheet, 5, "Base Template", "inheritBaseTemplateCheckbox")->setChecked(false);
    EXPECT_FALSE(control<QCheckBox>(sheet, 5, "Metadata", "inheritMetadataCheckbox")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(sheet, 1, "Metadata", "inheritMetadataCheckbox")->isChecked());
}

TEST_F(WebsiteSettingsTest, DeletingEveryRowLeavesOneBlankPage)
{
    page(QStringLiteral("a"), QStringLiteral("A"));
    page(QStringLiteral("b"), QStringLiteral("B"));
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    select(sheet, 0)->setChecked(true);
    select(sheet, 1)->setChecked(true);
    sheet.deleteButton()->click();
    EXPECT_EQ(sheet.tableView()->rowCount(), 0);
    // Nothing leaves the disk before the save.
    EXPECT_TRUE(QFileInfo::exists(document(QStringLiteral("a.velkpage"))));
    sheet.saveButton()->click();

    EXPECT_EQ(tileNames(window), QStringList({"page3.velkpage"}));
    EXPECT_FALSE(QFileInfo::exists(document(QStringLiteral("a.velkpage"))));
    EXPECT_EQ(alerts.messages(), QStringList{"Active project needs at least one file"});
}

class WebsiteSettingsByNameTest : public WebsiteSettingsTest {
protected:
    void SetUp() override
    {
        WebsiteSettingsTest::SetUp();
        DataCentre::mutableProfile().usePageOrderIndex = false;
    }

    static QLineEdit* fileNameField(WebsiteSettingsWindowController& sheet, int row)
    {
        return control<QLineEdit>(sheet, row, "Page", "pageFileNameTextField");
    }
};

TEST_F(WebsiteSettingsByNameTest, WithoutAPageOrderTheFileNameFieldRenamesThePage)
{
    page(QStringLiteral("a"), QStringLiteral("A"));
    page(QStringLiteral("b"), QStringLiteral("B"));
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    EXPECT_TRUE(sheet.moveUpButton()->isHidden());
    EXPECT_TRUE(sheet.moveDownButton()->isHidden());
    EXPECT_EQ(control<QLabel>(sheet, 0, "Page", "pageNumberLabel"), nullptr);
    ASSERT_NE(fileNameField(sheet, 0), nullptr);
    EXPECT_EQ(fileNameField(sheet, 0)->text(), QStringLiteral("a"));

    // A name another page has is refused before anything is written: the sheet stays with every row as
    // typed, the keyboard in the refused name. A free one renames the page.
    fileNameField(sheet, 0)->setText(QStringLiteral("b"));
    fileNameField(sheet, 1)->setText(QStringLiteral("beta"));
    sheet.saveButton()->click();
    EXPECT_EQ(alerts.messages(), QStringList{"File Name Conflict"});
    ASSERT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.focusWidget(), fileNameField(sheet, 0));
    EXPECT_EQ(fileNameField(sheet, 1)->text(), QStringLiteral("beta"));
    EXPECT_TRUE(QFileInfo::exists(document(QStringLiteral("a.velkpage"))));
    EXPECT_TRUE(QFileInfo::exists(document(QStringLiteral("b.velkpage"))));
    EXPECT_FALSE(QFileInfo::exists(document(QStringLiteral("beta.velkpage"))));

    alerts.clear();
    fileNameField(sheet, 0)->setText(QStringLiteral("alpha"));
    sheet.saveButton()->click();
    EXPECT_TRUE(alerts.messages().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(document(QStringLiteral("a.velkpage"))));
    EXPECT_FALSE(QFileInfo::exists(document(QStringLiteral("b.velkpage"))));
    EXPECT_TRUE(pageFileOf(document(QStringLiteral("beta.velkpage")))
                    .contains(QStringLiteral("PAGETITLESTART==B==")));
    EXPECT_EQ(tileNames(window), QStringList({"alpha.velkpage", "beta.velkpage"}));
}

TEST_F(WebsiteSettingsByNameTest, ADuplicatedRowBecomesACopyUnderItsCopyName)
{
    page(QStringLiteral("a"), QStringLiteral("A"));
    SKTWindowController& window = openWebsite();
    WebsiteSettingsWindowController& sheet = openSheet(window);
    select(sheet, 0)->setChecked(true);
    sheet.duplicateButton()->click();
    ASSERT_EQ(sheet.tableView()->rowCount(), 2);
    EXPECT_EQ(fileNameField(sheet, 1)->text(), QStringLiteral("aCopy"));
    control<QLineEdit>(sheet, 1, "Page", "pageTitleTextField")->setText(QStringLiteral("Second A"));
    save(window, sheet);

    EXPECT_TRUE(alerts.records().isEmpty());
    EXPECT_EQ(tileNames(window), QStringList({"a.velkpage", "aCopy.velkpage"}));
    EXPECT_TRUE(pageFileOf(document(QStringLiteral("aCopy.velkpage")))
                    .contains(QStringLiteral("PAGETITLESTART==Second A==")));
    EXPECT_TRUE(
        pageFileOf(document(QStringLiteral("a.velkpage"))).contains(QStringLiteral("PAGETITLESTART==A==")));

    // A second copy takes the next free name; a copy outlives the deletion of the row it was made from.
    WebsiteSettingsWindowController& again = openSheet(window);
    select(again, 1)->setChecked(true);
    again.duplicateButton()->click();
    again.deleteButton()->click();
    ASSERT_EQ(again.tableView()->rowCount(), 2);
    EXPECT_EQ(fileNameField(again, 1)->text(), QStringLiteral("aCopyCopy"));
    select(again, 0)->setChecked(true);
    again.duplicateButton()->click();
    EXPECT_EQ(fileNameField(again, 1)->text(), QStringLiteral("aCopy2"));
    save(window, again);
    EXPECT_TRUE(alerts.records().isEmpty());
    QStringList names = tileNames(window);
    names.sort();
    EXPECT_EQ(names, QStringList({"a.velkpage", "aCopy2.velkpage", "aCopyCopy.velkpage"}));
    EXPECT_TRUE(pageFileOf(document(QStringLiteral("aCopyCopy.velkpage")))
                    .contains(QStringLiteral("PAGETITLESTART==Second A==")));
}

TEST_F(WebsiteSettingsTest, ThePageListsButtonAndTheMenuItemOpenTheSheet)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    auto* button = window.topSidebarView()->findChild<QToolButton*>(QStringLiteral("pageListingMenuButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    button->click();
    ASSERT_NE(window.websiteSettingsWindowController(), nullptr);
    EXPECT_TRUE(window.websiteSettingsWindowController()->isVisible());
    window.websiteSettingsWindowController()->cancelButton()->click();
    EXPECT_TRUE(QMetaObject::invokeMethod(&window, "showWebsitePreferences"));
    EXPECT_TRUE(window.websiteSettingsWindowController()->isVisible());
}

// The website settings of one of the products.
class ProductWebsiteSettingsTest : public WebsiteSettingsTest {
protected:
    void becomeProduct(const std::string& product)
    {
        const ProductProfile test = DataCentre::profile();
        m_displayName = Bundle::main().infoValue(kDisplayNameKey);
        Bundle::main().setInfoValue(kDisplayNameKey, QString::fromStdString(product));
        DataCentre::runAppSpecificSetups();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.workingFolderPath = test.workingFolderPath;
        profile.receivedPagesFolderName = test.receivedPagesFolderName;
        profile.templateFolder = test.templateFolder;
        profile.pageIconColumns = test.pageIconColumns;
    }
    void TearDown() override
    {
        Bundle::main().setInfoValue(kDisplayNameKey, m_displayName);
        DataCentre::loadPrintLabels();
        WebsiteSettingsTest::TearDown();
    }

    QString pageOfProduct(const QString& name, const QString& title)
    {
        return makePageDocument(site, name, title, {}, DataCentre::profile().documentExtension);
    }

    // Whether the product's page list offers the website settings.
    static bool offersSettings(const SKTWindowController& window)
    {
        auto* listButton =
            window.topSidebarView()->findChild<QToolButton*>(QStringLiteral("pageListingMenuButton"));
        return listButton && listButton->isVisible();
    }

    static inline const QString kDisplayNameKey = QStringLiteral("CFBundleDisplayName");

private:
    QString m_displayName;
};

// Every product whose page list offers the website settings duplicates any page it lists, however it is
// named, as often as asked, each copy under a free name of its own that the product's name rules accept;
// and a name made from a title passes the same rules.
class DuplicateEveryProductTest : public ProductWebsiteSettingsTest,
                                  public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        ProductWebsiteSettingsTest::SetUp();
        becomeProduct(GetParam());
    }
};

TEST_P(DuplicateEveryProductTest, DuplicatesEveryPageUnderFreeNamesItsRulesAccept)
{
    const ProductProfile& profile = DataCentre::profile();
    if (profile.neverEdited)
        GTEST_SKIP() << "the product never changes its pages";
    const QString extension = profile.documentExtension;
    pageOfProduct(QStringLiteral("Budget \u00FC chart"), QStringLiteral("Budget"));
    pageOfProduct(QStringLiteral("recipe"), QStringLiteral("Recipe"));
    SKTWindowController& window = openWebsite();
    if (!offersSettings(window))
        GTEST_SKIP() << "the product's page list offers no website settings";
    const QStringList before = tileNames(window);
    ASSERT_EQ(before.size(), 2);

    // Each page ticked and duplicated three times, the page ticked all along; then a second save of one more.
    WebsiteSettingsWindowController& sheet = openSheet(window);
    for (int row = 0; row < 2; ++row)
        select(sheet, row)->setChecked(true);
    for (int time = 0; time < 3; ++time)
        sheet.duplicateButton()->click();
    ASSERT_EQ(sheet.tableView()->rowCount(), 8);
    save(window, sheet);
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u',').toStdString();
    WebsiteSettingsWindowController& again = openSheet(window);
    select(again, 0)->setChecked(true);
    again.duplicateButton()->click();
    save(window, again);
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u',').toStdString();

    const QString budget = DataCentre::generateNewFileName(QStringLiteral("Budget \u00FC chart"));
    const QString first =
        PageNames::stem(before.first()) == QLatin1String("recipe") ? QStringLiteral("recipe") : budget;
    QStringList expected = before;
    for (const QString& stem : {budget, QStringLiteral("recipe")}) {
        for (const QString& copy : {QStringLiteral("Copy"), QStringLiteral("Copy2"), QStringLiteral("Copy3")})
            expected << stem + copy + u'.' + extension;
    }
    expected << first + QStringLiteral("Copy4.") + extension;
    QStringList names = tileNames(window);
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
    for (const QString& name : std::as_const(names)) {
        EXPECT_TRUE(QFileInfo(document(name)).isFile()) << name.toStdString();
        if (!before.contains(name)) {
            EXPECT_FALSE(FileNameRules::nameRefusal(PageNames::stem(name)).has_value()) << name.toStdString();
        }
    }
    // Nothing of the site's own was changed: no site file is written.
    EXPECT_FALSE(QFileInfo::exists(QDir(site).filePath(SiteSettings::kFileName)));

    // A name made from a title holding quotes, a dash, letters of other scripts and a comma passes the
    // rules it was made by.
    const QString title = QStringLiteral("\u201CBudget\u201D \u2014 \u4E88\u7B97, \"2026\"");
    const QString fromTitle = DataCentre::generateNewFileName(title);
    ASSERT_FALSE(fromTitle.isEmpty());
    EXPECT_FALSE(PageNames::newFileCreationRefusal(site, fromTitle + u'.' + extension, extension).has_value())
        << fromTitle.toStdString();
}

std::vector<std::string> everyProduct()
{
    std::vector<std::string> products;
    for (const QString& product : Configurations::productChain())
        products.push_back(product.toStdString());
    return products;
}

std::string testName(const std::string& text)
{
    return QString::fromStdString(text)
        .remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, DuplicateEveryProductTest, ::testing::ValuesIn(everyProduct()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return testName(info.param);
                         });

// The ways to stop the save's copies: the three of the progress window, then the window's close box and the
// quit.
struct IndexSaveStop {
    std::string how;
    std::function<void(ProgressIndicatorWindowController&)> fromProgress;
    bool closes = false;
    bool quitting = false;
};

std::vector<IndexSaveStop> indexSaveStops()
{
    std::vector<IndexSaveStop> stops;
    for (const ProgressStop& way : kProgressStops)
        stops.push_back({way.how, way.stop});
    for (const bool quitting : CloseUnderWork::kQuitting)
        stops.push_back({std::string("window ") + CloseUnderWork::name(quitting), {}, true, quitting});
    return stops;
}

using IndexSaveCase = std::tuple<std::string, IndexSaveStop>;

void PrintTo(const IndexSaveCase& c, std::ostream* out)
{
    *out << std::get<0>(c) << ", " << std::get<1>(c).how;
}

class IndexSaveStopTest : public ProductWebsiteSettingsTest,
                          public ::testing::WithParamInterface<IndexSaveCase> {
protected:
    void SetUp() override
    {
        ProductWebsiteSettingsTest::SetUp();
        becomeProduct(std::get<0>(GetParam()));
    }
};

constexpr int kCopiesSaved = 6;
constexpr int kCopiesStoppedAt = 2;

// The save of the index's copies counts them in the progress window from the start and answers between two
// copies; every way of stopping it keeps the copies made, each a whole page listed in the page list, saves
// nothing more, and says how many were saved; a close or a quit is asked again after.
TEST_P(IndexSaveStopTest, TheCopiesAreCountedFromTheStartAndAStopKeepsThoseMadeWhole)
{
    const IndexSaveStop& stop = std::get<1>(GetParam());
    if (DataCentre::profile().neverEdited)
        GTEST_SKIP() << "the product never changes its pages";
    const QString extension = DataCentre::profile().documentExtension;
    pageOfProduct(QStringLiteral("alpha"), QStringLiteral("Alpha"));
    pageOfProduct(QStringLiteral("beta"), QStringLiteral("Beta"));
    SKTWindowController& window = openWebsite();
    if (!offersSettings(window))
        GTEST_SKIP() << "the product's page list offers no website settings";
    WebsiteSettingsWindowController& sheet = openSheet(window);
    for (int row = 0; row < 2; ++row)
        select(sheet, row)->setChecked(true);
    for (int time = 0; time < kCopiesSaved / 2; ++time)
        sheet.duplicateButton()->click();
    ASSERT_EQ(sheet.rows().size(), 2 + kCopiesSaved);
    // A page is deleted by its row too, which the save does after its copies.
    const QString deleted = QStringLiteral("beta.") + extension;
    for (int row = 0; row < int(sheet.rows().size()); ++row) {
        const WebsiteSettingsRow& shown = *sheet.rows().at(row);
        select(sheet, row)->setChecked(!shown.duplicate && shown.pageName == deleted);
    }
    sheet.deleteButton()->click();
    ASSERT_EQ(sheet.rows().size(), 1 + kCopiesSaved);
    CloseUnderWork ways;

    QString countAtStart;
    QString countWhenStopped;
    bool answered = false;
    bool answeredBetweenCopies = false;
    const QPointer<QWidget> watched(&window);
    JobProgress::setObserver([&](JobProgress&, int done, int, const QString&) {
        ProgressIndicatorWindowController* progress = DataCentre::sharedProgressWindow();
        if (!progress || !progress->isVisible())
            return;
        if (done == 0)
            countAtStart = progress->progressStatusTextfield()->text();
        if (done == 1)
            QTimer::singleShot(0, &window, [&answered] { answered = true; });
        if (done != kCopiesStoppedAt)
            return;
        answeredBetweenCopies = answered;
        countWhenStopped = progress->progressStatusTextfield()->text();
        if (stop.fromProgress)
            stop.fromProgress(*progress);
        else
            CloseUnderWork::close(window, stop.quitting);
    });
    sheet.saveButton()->click();
    EXPECT_TRUE(waitUntil([&window] { return !window.isSavingWebsitePreferences(); }, 60000));
    JobProgress::setObserver({});

    EXPECT_EQ(countAtStart, QStringLiteral("Please wait: 0/%1 completed").arg(kCopiesSaved));
    EXPECT_TRUE(answeredBetweenCopies);
    EXPECT_EQ(countWhenStopped,
              QStringLiteral("Please wait: %1/%2 completed").arg(kCopiesStoppedAt).arg(kCopiesSaved));
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Saving Stopped")});
    const QString told = QStringLiteral("%1 of %2 copies were saved before you stopped, each a whole page. The "
                                        "other changes of the index were not saved.")
                             .arg(kCopiesStoppedAt)
                             .arg(kCopiesSaved);
    EXPECT_EQ(alerts.records().first().informative,
              stop.quitting ? toldAsTheProgramQuits(told, QString::fromStdString(std::get<0>(GetParam()))) : told);
    QStringList copies = QDir(site).entryList({QStringLiteral("*Copy*.") + extension}, QDir::Files);
    EXPECT_EQ(copies.size(), kCopiesStoppedAt) << copies.join(u' ').toStdString();
    const QStringList listed = tileNames(window);
    for (const QString& copy : std::as_const(copies)) {
        EXPECT_TRUE(pageFileOf(document(copy)).contains(QStringLiteral("PAGETITLESTART==")))
            << copy.toStdString();
        // A window that stays lists them; one the quit takes away does not read its pages again first.
        if (!stop.quitting) {
            EXPECT_TRUE(listed.contains(copy)) << copy.toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo::exists(document(deleted)));
    EXPECT_TRUE(listed.contains(deleted));
    if (stop.closes)
        ways.expectAskedAgain(watched, stop.quitting);
    else
        EXPECT_TRUE(window.isVisible());
}

std::vector<IndexSaveCase> indexSaveCases()
{
    std::vector<IndexSaveCase> cases;
    for (const std::string& product : everyProduct()) {
        for (const IndexSaveStop& stop : indexSaveStops())
            cases.emplace_back(product, stop);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryProductAndStop, IndexSaveStopTest, ::testing::ValuesIn(indexSaveCases()),
                         [](const ::testing::TestParamInfo<IndexSaveCase>& info) {
                             return testName(std::get<0>(info.param) + "_" + std::get<1>(info.param).how);
                         });

} // namespace

namespace {

// What the save of thirty duplicates may add to the memory at its peak: a page held per copy made thirty
// pages' pictures more than that.
constexpr qint64 kDuplicatesPeakBytes = 35 * 1024 * 1024;

} // namespace

// Many recipes with their photos ticked and duplicated at once: each copy is a whole page document, with the
// photos of its page, once the save has passed it; only the copies a row changed are read and saved again,
// and the pages saved again out of sight keep no picture in memory: the save's memory stays bounded.
TEST_F(WebsiteSettingsTest, ManyPagesDuplicatedAtOnceAreWholePagesAndHoldNoPicturesOutOfSight)
{
    constexpr int kPages = 30;
    const QString recipe = QDir(Bundle::defaultResourcesPath())
                               .filePath(QStringLiteral("crundlerice_templates/modern/RecipeCard.velkpage"));
    for (int i = 0; i < kPages; ++i)
        ASSERT_TRUE(
            QFile::copy(recipe, document(QStringLiteral("recipe%1.velkpage").arg(i, 2, 10, QChar(u'0')))));
    SKTWindowController& window = openWebsite();
    const qsizetype photos = window.document()->images().size();
    ASSERT_GT(photos, 0);
    WebsiteSettingsWindowController& sheet = openSheet(window);
    for (int row = 0; row < kPages; ++row)
        select(sheet, row)->setChecked(true);
    sheet.duplicateButton()->click();
    // The last copy takes a title of its own.
    const int lastCopy = 2 * kPages - 1;
    control<QLineEdit>(sheet, lastCopy, "Page", "pageTitleTextField")->setText(QStringLiteral("Last copy"));
    const qint64 before = ProcessFigures::residentBytes();
    ProcessFigures::resetPeakResident();
    save(window, sheet);
    if (ProcessFigures::kMemoryBoundsHold) {
        EXPECT_LT(ProcessFigures::peakResidentBytes() - before, kDuplicatesPeakBytes);
    }
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    ASSERT_EQ(window.siteIconArray().size(), 2 * kPages);

    for (const VelkNSButton* tile : window.siteIconArray())
        EXPECT_TRUE(tile->image().isNull() || !tile->visibleRegion().isEmpty())
            << tile->documentName().toStdString() << " holds its picture out of sight";
    const QStringList copies =
        QDir(site).entryList({QStringLiteral("*Copy.velkpage")}, QDir::Files, QDir::Name);
    ASSERT_EQ(copies.size(), kPages);
    int retitled = 0;
    for (const QString& copy : copies) {
        retitled += pageFileOf(document(copy)).contains(QStringLiteral("PAGETITLESTART==Last copy=="));
        ASSERT_TRUE(window.openWebsitePage(document(copy)).ok()) << copy.toStdString();
        const auto images = window.document()->images();
        EXPECT_EQ(images.size(), photos) << copy.toStdString();
        for (const auto& image : images) {
            const auto picture = std::dynamic_pointer_cast<SKTImage>(image);
            EXPECT_TRUE(picture && !picture->_contents().isNull()) << copy.toStdString();
        }
    }
    EXPECT_EQ(retitled, 1);
}

namespace {

// What the index of three hundred records may add to the memory at its peak (a picture read for every row,
// and kept by every tile, took several times that), and what share of that addition it may leave behind once
// closed: rows or pictures kept would leave about all of it, the heap's own bookkeeping a few megabytes.
constexpr qint64 kIndexPeakBytes = 40 * 1024 * 1024;
constexpr double kIndexLeftShare = 0.4;

} // namespace

// The index of a project of three hundred records, each with its photo as its page's picture: the sheet reads
// the pictures of the rows in sight, at the size it shows them, and gives the page list's tiles none they do
// not show; once closed, by its Cancel or by Escape, it lets go of its rows, and the process holds about
// what it held before.
TEST_F(WebsiteSettingsTest, AnIndexOfThreeHundredRecordsReadsThePicturesInSightAndGivesItsMemoryBack)
{
    constexpr int kPages = 300;
    pictureSize = QSize(200, 200);
    const QString first = page(QStringLiteral("record000"), QStringLiteral("Record 0"));
    for (int i = 1; i < kPages; ++i) {
        ASSERT_TRUE(
            QFile::copy(first, document(QStringLiteral("record%1.velkpage").arg(i, 3, 10, QChar(u'0')))));
    }
    SKTWindowController& window = openWebsite();
    ASSERT_EQ(window.siteIconArray().size(), kPages);
    const auto tilesWithPicturesOutOfSight = [&] {
        QStringList out;
        for (const VelkNSButton* tile : window.siteIconArray()) {
            if (!tile->image().isNull() && tile->visibleRegion().isEmpty())
                out.append(tile->documentName());
        }
        return out;
    };
    // The sheet is made at its first opening and kept, with the fonts it draws with: the openings measured
    // come after one.
    openSheet(window).cancelButton()->click();

    const std::function<void(WebsiteSettingsWindowController&)> closings[] = {
        [](WebsiteSettingsWindowController& sheet) { sheet.cancelButton()->click(); },
        [](WebsiteSettingsWindowController& sheet) { QTest::keyClick(&sheet, Qt::Key_Escape); },
    };
    for (const auto& close : closings) {
        // Qt's own cache of drawn pictures, which it bounds itself, is no memory of the index.
        QTest::qWait(100);
        QPixmapCache::clear();
        FreedMemory::giveBack();
        const qint64 before = ProcessFigures::residentBytes();
        ProcessFigures::resetPeakResident();
        WebsiteSettingsWindowController& sheet = openSheet(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        ASSERT_EQ(sheet.tableView()->rowCount(), kPages);
        // The first row shows its page's picture.
        QWidget* picture =
            sheet.tableView()->cellWidget(0, int(sheet.columnIdentifiers().indexOf(QStringLiteral("Icon"))));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(waitUntil([&] {
            const QImage shown = picture->grab().toImage();
            return shown.pixelColor(shown.rect().center()) == QColor(Qt::blue);
        }));
        EXPECT_EQ(tilesWithPicturesOutOfSight(), QStringList());
        const qint64 added = ProcessFigures::peakResidentBytes() - before;
        if (ProcessFigures::kMemoryBoundsHold) {
            EXPECT_LT(added, kIndexPeakBytes);
        }

        close(sheet);
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_TRUE(sheet.rows().isEmpty());
        EXPECT_EQ(sheet.tableView()->rowCount(), 0);
        QTest::qWait(100);
        QPixmapCache::clear();
        FreedMemory::giveBack();
        if (ProcessFigures::kMemoryBoundsHold) {
            EXPECT_LT(ProcessFigures::residentBytes() - before, kIndexLeftShare * added);
        }
    }
}
