/*
 * Opens the window's sheets for the canvas size and the page title, fills them in and checks what
 * reaches the page and the canvas. The size sheet starts from the page: the extent of its objects
 * while the size is automatic, the stored size once it is fixed. Saving writes to the document and
 * closes the sheet, while a refused size leaves the sheet open and the page as it was. The title
 * sheet is saved in the same way, but its file name field has no effect.
 */
#include "WindowTestSupport.h"

#include "platform/SegmentedControl.h"
#include "window/sheets/AdjustCanvasSizeWindowController.h"
#include "window/sheets/PageNumberWindowController.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class CanvasSheetsTest : public WindowTest {
protected:
    // A page whose objects reach 310 across and 420 down.
    SKTWindowController& windowWithObjects()
    {
        SKTWindowController& window = openWindow();
        auto graphic = std::make_shared<SKTGraphic>();
        // The right edge is 60 + 250 = 310 and the bottom edge 20 + 400 = 420; the tests below
        // count on both.
        graphic->setBounds(QRectF(60, 20, 250, 400));
        window.document()->insertGraphics({graphic}, {0});
        return window;
    }
    // Shows the sheet and fetches it from the window, checking that it blocks the window it
    // belongs to and not the whole application.
    static AdjustCanvasSizeWindowController& sizeSheet(SKTWindowController& window)
    {
        window.showAdjustCanvasSheet();
        AdjustCanvasSizeWindowController* sheet = window.adjustCanvasSizeWindowController();
        EXPECT_TRUE(sheet && sheet->isVisible());
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        return *sheet;
    }
};

TEST_F(CanvasSheetsTest, AnAutomaticPageIsOfferedTheExtentOfItsObjectsAndAMargin)
{
    // The margin adds 50 to each extent, 310 + 50 = 360 and 420 + 50 = 470. Without it the extents
    // are offered as they are.
    const struct {
        bool noMargin;
        const char* width;
        const char* height;
    } cases[] = {{false, "360", "470"}, {true, "310", "420"}};
    for (const auto& c : cases) {
        DataCentre::mutableProfile().noSnapshotMargin = c.noMargin;
        SKTWindowController& window = windowWithObjects();
        ASSERT_EQ(window.document()->findMaxScreenWidth(), 310);
        AdjustCanvasSizeWindowController& sheet = sizeSheet(window);
        EXPECT_EQ(sheet.widthTextField()->text(), QString::fromLatin1(c.width));
        EXPECT_EQ(sheet.heightTextField()->text(), QString::fromLatin1(c.height));
        // Segment 0 is the automatic size. The fields then only show what was worked out, so they
        // are disabled.
        EXPECT_EQ(sheet.adjustmentSegmentedControl()->selectedSegment(), 0);
        EXPECT_FALSE(sheet.widthTextField()->isEnabled());
        EXPECT_FALSE(sheet.heightTextField()->isEnabled());
    }
}

TEST_F(CanvasSheetsTest, AFixedSizeIsStoredInThePageAndShown)
{
    SKTWindowController& window = windowWithObjects();
    AdjustCanvasSizeWindowController& sheet = sizeSheet(window);
    // The control's second child widget is the segment for a fixed size, and clicking it is what
    // enables the two fields.
    QTest::mouseClick(sheet.adjustmentSegmentedControl()->findChildren<QWidget*>().at(1), Qt::LeftButton);
    EXPECT_TRUE(sheet.widthTextField()->isEnabled());
    sheet.widthTextField()->setText(QStringLiteral("640"));
    sheet.heightTextField()->setText(QStringLiteral("480"));
    QTest::mouseClick(sheet.saveButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    SKTDocument& document = *window.document();
    EXPECT_EQ(document.docSpecificFixedCanvasFlag(), 1);
    EXPECT_EQ(document.docSpecificPageWidth(), 640);
    EXPECT_EQ(document.docSpecificPageHeight(), 480);
    EXPECT_EQ(window.graphicView()->canvasSize(), QSizeF(640, 480));
    EXPECT_TRUE(document.isDocumentEdited());

    // Reopened, it shows the page's own size; back to automatic, the page size goes.
    AdjustCanvasSizeWindowController& again = sizeSheet(window);
    EXPECT_EQ(again.widthTextField()->text(), QStringLiteral("640"));
    EXPECT_EQ(again.adjustmentSegmentedControl()->selectedSegment(), 1);
    again.adjustmentSegmentedControl()->setSelectedSegment(0);
    window.saveAdjustCanvasWindowControllerSheet();
    EXPECT_EQ(document.docSpecificFixedCanvasFlag(), 0);
    EXPECT_EQ(document.docSpecificPageWidth(), 0);
    // With the flag off the canvas falls back to its default size, not to the 310 by 420 that the
    // objects reach.
    EXPECT_EQ(window.graphicView()->canvasSize(), QSizeF(kCanvasWidth, kCanvasHeight));
}

TEST_F(CanvasSheetsTest, ASizeThatIsNoWholeNumberAboveZeroIsRefused)
{
    SKTWindowController& window = windowWithObjects();
    // Zero, a negative number, a word and an empty field all have to end in the same message. The
    // height is valid each time, so the width alone decides.
    for (const char* width : {"0", "-20", "wide", ""}) {
        SCOPED_TRACE(width);
        AdjustCanvasSizeWindowController& sheet = sizeSheet(window);
        sheet.adjustmentSegmentedControl()->setSelectedSegment(1);
        sheet.widthTextField()->setText(QString::fromLatin1(width));
        sheet.heightTextField()->setText(QStringLiteral("480"));
        // Cleared just before saving, so that the list compared below holds this attempt's message
        // and none from an earlier round.
        alerts.clear();
        window.saveAdjustCanvasWindowControllerSheet();
        EXPECT_EQ(alerts.messages(), QStringList({"Invalid Width"}));
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(window.document()->docSpecificFixedCanvasFlag(), 0);
        EXPECT_EQ(window.graphicView()->canvasSize(), QSizeF(kCanvasWidth, kCanvasHeight));
        // A refused save leaves the sheet open, so each round has to close it before the next one
        // begins.
        window.cancelAdjustCanvasWindowControllerSheet();
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_EQ(sheet.result(), 1);
    }
}

TEST_F(CanvasSheetsTest, ThePageTitleSheetChangesOnlyTheTitle)
{
    SKTWindowController& window = openWindow();
    SKTDocument& document = *window.document();
    // Title and file name get different values, so that a mix-up of the two fields would show.
    document.setPageOfficialName(QStringLiteral("Welcome"));
    document.setPageName(QStringLiteral("index"));
    window.showAdjustPageNumberSheet();
    PageNumberWindowController* sheet = window.pageNumberWindowController();
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_EQ(sheet->pageTitleTextField()->text(), QStringLiteral("Welcome"));
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), QStringLiteral("index"));
    EXPECT_TRUE(sheet->pageFileNameTextField()->isReadOnly());
    // A page that is no record takes the title typed here.
    EXPECT_FALSE(sheet->pageTitleTextField()->isReadOnly());
    EXPECT_FALSE(sheet->pageTitleNoteLabel()->isVisible());

    // Unchanged: nothing is saved.
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(alerts.records().isEmpty());

    window.showAdjustPageNumberSheet();
    QPointer<PageNumberWindowController> first = sheet;
    // The second opening makes a new sheet, so the pointer has to be fetched again before the
    // fields are used.
    sheet = window.pageNumberWindowController();
    EXPECT_NE(sheet, first.data());
    sheet->pageTitleTextField()->setText(QStringLiteral("Home"));
    // Code can still set the text of a read-only field. This shows that saving leaves the page
    // name alone even when the field holds something else.
    sheet->pageFileNameTextField()->setText(QStringLiteral("home"));
    window.saveAdjustPageNumberWindowControllerSheet();
    EXPECT_EQ(document.pageOfficialName(), QStringLiteral("Home"));
    EXPECT_EQ(document.pageName(), QStringLiteral("index"));
}

} // namespace
