/*
 * Checks how a starting row and column typed into the print settings sheet reach the product
 * profile. A test opens the sheet through its document window, fills the two fields and presses a
 * button or Return, then reads the outcome from the sheet's visibility, the messages gathered in
 * alerts and the starting spots in DataCentre's profile. An accepted start is stored and closes
 * the sheet; a refused one gives a message and leaves the sheet open and the profile as it was.
 * The same sheet object serves later openings, so its fields and keyboard focus have to be set
 * anew.
 */
#include "WindowTestSupport.h"

#include "canvas/dialogs/PrintSettingsWindowController.h"

#include <QPushButton>

// The print settings sheet, opened as the Print menu's item opens it: through the document window, which
// hands it to its canvas.

namespace {

class PrintSettingsTest : public WindowTest {
protected:
    // EXPECT is used because GoogleTest's ASSERT macros cannot stand in a function that returns a
    // value. The reference is still used after the sheet closes, so closing must not delete the
    // sheet.
    PrintSettingsWindowController& openSheet(SKTWindowController& window)
    {
        window.launchPrintSettings();
        PrintSettingsWindowController* sheet = window.graphicView()->printSettingsWindowController();
        EXPECT_TRUE(sheet && sheet->isVisible());
        return *sheet;
    }
    static QLineEdit* rowField(const PrintSettingsWindowController& sheet)
    {
        return child<QLineEdit>(sheet, "startingRowSpotTextField");
    }
    static QLineEdit* columnField(const PrintSettingsWindowController& sheet)
    {
        return child<QLineEdit>(sheet, "startingColumnSpotTextField");
    }
};

} // namespace

TEST_F(PrintSettingsTest, TheSheetStartsAtZeroAndShowsWhatWasSaved)
{
    SKTWindowController& window = openWindow();
    PrintSettingsWindowController& sheet = openSheet(window);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Print Settings"));
    // Window modality blocks the sheet's parent windows but leaves unrelated windows usable.
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    EXPECT_EQ(rowField(sheet)->text(), QStringLiteral("0"));
    EXPECT_EQ(columnField(sheet)->text(), QStringLiteral("0"));

    rowField(sheet)->setText(QStringLiteral("3"));
    columnField(sheet)->setText(QStringLiteral("2"));
    QTest::mouseClick(child<QPushButton>(sheet, "saveButton"), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(DataCentre::profile().printStartingRowSpot, 3);
    EXPECT_EQ(DataCentre::profile().printStartingColumnSpot, 2);

    // The same sheet, filled afresh: cancelling keeps what was saved.
    PrintSettingsWindowController& again = openSheet(window);
    EXPECT_EQ(&again, &sheet);
    EXPECT_EQ(rowField(again)->text(), QStringLiteral("3"));
    EXPECT_EQ(columnField(again)->text(), QStringLiteral("2"));
    rowField(again)->setText(QStringLiteral("9"));
    QTest::mouseClick(child<QPushButton>(again, "cancelButton"), Qt::LeftButton);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(DataCentre::profile().printStartingRowSpot, 3);
}

TEST_F(PrintSettingsTest, TheFieldsTakeWholeNumbersOnlyAndAnEmptyFieldSavesZero)
{
    SKTWindowController& window = openWindow();
    PrintSettingsWindowController& sheet = openSheet(window);
    rowField(sheet)->clear();
    // Sent as key events, unlike setText, so the text meets the field as a user's typing does. The
    // text is refused as a whole: 4.5x is not cut down to 4.
    QTest::keyClicks(rowField(sheet), QStringLiteral("4.5x"));
    QTest::mouseClick(child<QPushButton>(sheet, "saveButton"), Qt::LeftButton);
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Invalid Starting Row")});
    EXPECT_TRUE(sheet.isVisible()) << "the refused value stays to be mended";
    EXPECT_EQ(DataCentre::profile().printStartingRowSpot, 0);

    // The sheet is still open with the refused text, so it is corrected without another launch;
    // the old message has to go first or the check for no messages would fail.
    alerts.clear();
    rowField(sheet)->setText(QStringLiteral("45"));
    columnField(sheet)->clear();
    QTest::mouseClick(child<QPushButton>(sheet, "saveButton"), Qt::LeftButton);
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(DataCentre::profile().printStartingRowSpot, 45);
    EXPECT_EQ(DataCentre::profile().printStartingColumnSpot, 0);
}

// Filled in with the keys alone, the row, Tab, the column and Return: opened again, the keyboard is in the
// first field once more, not where it was left.
TEST_F(PrintSettingsTest, TheSheetOpensWithTheKeyboardInItsFirstField)
{
    SKTWindowController& window = openWindow();
    PrintSettingsWindowController& sheet = openSheet(window);
    // Focus can arrive a few events after the sheet is shown, hence the wait of up to 5 seconds.
    // The sheet's own focusWidget answers even when its window is not the active one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.focusWidget() == rowField(sheet); }, 5000));
    // The field opens holding 0, so it is selected for the typed 2 to replace it rather than join
    // it.
    rowField(sheet)->selectAll();
    QTest::keyClicks(rowField(sheet), QStringLiteral("2"));
    QTest::keyClick(rowField(sheet), Qt::Key_Tab);
    ASSERT_EQ(sheet.focusWidget(), columnField(sheet));
    columnField(sheet)->selectAll();
    QTest::keyClicks(columnField(sheet), QStringLiteral("3"));
    QTest::keyClick(columnField(sheet), Qt::Key_Return);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(DataCentre::profile().printStartingRowSpot, 2);
    EXPECT_EQ(DataCentre::profile().printStartingColumnSpot, 3);

    openSheet(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.focusWidget() == rowField(sheet); }, 5000))
        << "the keyboard is in "
        << (sheet.focusWidget() ? sheet.focusWidget()->objectName().toStdString() : "");
}

namespace {

// A start typed over the page's sheet of 10 rows and 3 columns, and what the sheet says of it.
struct StartCase {
    const char* row;
    const char* column;
    // Null when the start is stored.
    const char* message;
    const char* informative;
};

// The limits themselves are valid, 10 and 3, while 11 is the first row refused. In the refused row
// cases column 1 is valid, so the message can only concern the row. In the last case the row is
// trimmed to 4 and the empty column is stored as 0.
const StartCase kStartCases[] = {
    {"99999", "1", "Invalid Starting Row",
     "Starting Row must be a whole number from 0 to 10, or empty for the first one."},
    {"11", "1", "Invalid Starting Row",
     "Starting Row must be a whole number from 0 to 10, or empty for the first one."},
    {"abc", "1", "Invalid Starting Row",
     "Starting Row must be a whole number from 0 to 10, or empty for the first one."},
    {"-2", "1", "Invalid Starting Row",
     "Starting Row must be a whole number from 0 to 10, or empty for the first one."},
    {"2", "7", "Invalid Starting Column",
     "Starting Column must be a whole number from 0 to 3, or empty for the first one."},
    {"10", "3", nullptr, nullptr},
    {" 4 ", "", nullptr, nullptr},
};

} // namespace

// A start beyond the page's sheet, or no number at all, is refused as it is saved, naming the field; the
// start stored before stays.
TEST_F(PrintSettingsTest, AStartBeyondThePagesSheetIsRefusedNamingItsField)
{
    SKTWindowController& window = openWindow();
    window.document()->canvasState().printRowsPerSheet = 10;
    window.document()->canvasState().printColumnsPerSheet = 3;
    for (const StartCase& start : kStartCases) {
        SCOPED_TRACE(std::string(start.row) + " " + start.column);
        // Both spots start each case at 1, a value no accepted case stores, so a save and a
        // refusal can be told apart.
        DataCentre::mutableProfile().printStartingRowSpot = 1;
        DataCentre::mutableProfile().printStartingColumnSpot = 1;
        alerts.clear();
        PrintSettingsWindowController& sheet = openSheet(window);
        rowField(sheet)->setText(QString::fromLatin1(start.row));
        columnField(sheet)->setText(QString::fromLatin1(start.column));
        QTest::mouseClick(child<QPushButton>(sheet, "saveButton"), Qt::LeftButton);
        if (!start.message) {
            EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
            EXPECT_FALSE(sheet.isVisible());
            EXPECT_EQ(DataCentre::profile().printStartingRowSpot,
                      QString::fromLatin1(start.row).trimmed().toInt());
            EXPECT_EQ(DataCentre::profile().printStartingColumnSpot,
                      QString::fromLatin1(start.column).toInt());
            continue;
        }
        ASSERT_EQ(alerts.messages(), QStringList{QString::fromLatin1(start.message)});
        EXPECT_EQ(alerts.records().constFirst().informative, QString::fromLatin1(start.informative));
        EXPECT_TRUE(sheet.isVisible());
        // For row 2 with column 7 this shows that nothing is stored by halves: the good row is not
        // kept when the column is refused.
        EXPECT_EQ(DataCentre::profile().printStartingRowSpot, 1);
        EXPECT_EQ(DataCentre::profile().printStartingColumnSpot, 1);
        // A refused sheet stays open, so it is cancelled before the next case launches it again.
        QTest::mouseClick(child<QPushButton>(sheet, "cancelButton"), Qt::LeftButton);
    }
}
