#include "PageAssemblyTestSupport.h"
#include "PageFixpoint.h"

#include "model/SKTTable.h"
#include "model/records/MTextView.h"

#include <QCoreApplication>
#include <QTextDocument>

// Tables as the factories of the responsive products make them are written the same before and after the
// page is opened again: a border whose style strokes nothing, and the font of a table whose cells are empty.

namespace {

class TableFixpointTest : public ResponsiveDesignerTest {
protected:
    // A new page of the product launched, to be saved under the product's folder as "home".
    std::unique_ptr<SKTDocument> newPage(const QString& folder)
    {
        auto page = std::make_unique<SKTDocument>();
        page->canvasState() = PageCanvasState::ofLaunchProfile();
        page->setTempSavePathLocal(pathInHome(QStringLiteral("work/") + folder));
        page->setPageFileExtension(QStringLiteral("html"));
        page->setMainTemplateName(QStringLiteral("home"));
        page->setEncodingType(QStringLiteral("UTF-8"));
        return page;
    }

    // One row of two empty cells of 200 x 100 at (60, 40), no padding; the cells take the border and the
    // text view font given, as the table takes its own style from its first cell.
    static std::shared_ptr<SKTTable> tableOfTwo(const QString& borderStyle, int borderWidth,
                                                const QFont& font)
    {
        myTextViewList cells;
        for (int column = 0; column < 2; ++column) {
            auto cell = PageObjects::textCell(0, column, QString());
            cell->setTextHexColorString(QStringLiteral("000000"));
            cell->setWidth(200);
            cell->setHeight(100);
            cell->textView()->setBorderLine(borderStyle);
            cell->setBorderWidth(borderWidth);
            cell->textView()->setFont(font);
            // What the cell itself names, as the factories' standard cells do.
            cell->setFamilyName(QStringLiteral("Helvetica Neue"));
            cell->setFontSize(15);
            cells << cell;
        }
        auto table = std::make_shared<SKTTable>();
        table->initWithProperties({{QStringLiteral("bounds"), QStringLiteral("{{60, 40}, {400, 100}}")},
                                   {QStringLiteral("numOfColumns"), QStringLiteral("2")},
                                   {QStringLiteral("numOfRows"), QStringLiteral("1")},
                                   {QStringLiteral("padding"), QStringLiteral("0")},
                                   {QStringLiteral("cellArray"), QVariant::fromValue(cells)}});
        table->setGroupNumber(-99);
        table->setSectionNumber(-99);
        table->setSectionRowSpot(-99);
        table->setSectionColumnSpot(-99);
        return table;
    }

    // Saves the page as "home" in the product's folder, opens it and saves it again: answers the page file
    // of the first save, and leaves the opened page in `opened`.
    QString saveOpenAndSaveAgain(SKTDocument& page, const QString& folder, SKTDocument& opened)
    {
        const QString extension = DataCentre::profile().documentExtension;
        const QString first = pathInHome(QStringLiteral("documents/%1/home.%2").arg(folder, extension));
        QDir().mkpath(QFileInfo(first).path());
        EXPECT_TRUE(page.saveThisPage(first, 0));
        const QString saved = pageTextIn(first, QStringLiteral("home.html"));
        opened.setFileLocation(first);
        EXPECT_TRUE(opened.refreshDocument());
        QCoreApplication::processEvents();
        const QString again = pathInHome(QStringLiteral("again/%1/home.%2").arg(folder, extension));
        QDir().mkpath(QFileInfo(again).path());
        EXPECT_TRUE(opened.saveThisPage(again, 0));
        const QString written = pageTextIn(again, QStringLiteral("home.html"));
        EXPECT_TRUE(written == saved)
            << PageFixpoint::firstDifferingLine(saved.toUtf8(), written.toUtf8()).toStdString();
        return saved;
    }
};

// A table whose border style strokes nothing lays its cells out without the border's width, hands them none,
// and is written so in every session: with its cells as snippets on the responsive designer's page and as
// text boxes on a plain one.
TEST_F(TableFixpointTest, ABorderThatStrokesNothingTakesNoRoomAndThePageIsWrittenTheSameAfterOpening)
{
    for (const QString& product :
         {QStringLiteral("Brevold Responsive Website Designer"), QStringLiteral("HTML Velk Pro")}) {
        SCOPED_TRACE(product.toStdString());
        launchFreshAs(product);
        const QString folder = product.split(u' ').join(QString());
        const std::unique_ptr<SKTDocument> page = newPage(folder);
        const std::shared_ptr<SKTTable> table =
            tableOfTwo(QStringLiteral("none"), 15, QFont(QStringLiteral("Helvetica Neue"), 15));
        page->insertGraphics({table}, {0});
        table->layOutCells();
        ASSERT_EQ(table->borderWidth(), 15);
        const std::shared_ptr<myTextView> second = table->grabSelectedTableCellHelper(0, 1);
        EXPECT_EQ(table->grabSelectedTableCellHelper(0, 0)->originX(), 60);
        EXPECT_EQ(second->originX(), 260) << "no room between the cells";
        EXPECT_EQ(second->width(), 200);
        EXPECT_EQ(second->borderWidth(), 0);

        SKTDocument opened;
        const QString saved = saveOpenAndSaveAgain(*page, folder, opened);
        ASSERT_EQ(opened.graphics().size(), 1);
        const auto read = std::dynamic_pointer_cast<SKTTable>(opened.graphics().first());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->grabSelectedTableCellHelper(0, 1)->originX(), 260);
        EXPECT_EQ(read->grabSelectedTableCellHelper(0, 1)->width(), 200);
        EXPECT_FALSE(saved.contains(QStringLiteral("border-width:15px")));
    }
}

// A table whose cells' text views are set in the "Actor" web font while the cells name another font, as the
// standard cells of sections and web components are: the page links "Actor" while a cell is empty and
// written so, and not for cells whose text is written in the other font; either way the page opened again
// links the same fonts.
TEST_F(TableFixpointTest, ATablesWebFontIsLinkedAlikeBeforeAndAfterThePageIsOpened)
{
    const struct {
        const char* product;
        const char* text;
        bool linked;
    } cases[] = {{"Brevold Responsive Email Designer", "", true},
                 {"Brevold Responsive Website Designer", "", true},
                 {"Brevold Responsive Website Designer", "Item", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product) + ", text \"" + c.text + '"');
        launchFreshAs(QString::fromLatin1(c.product));
        const QString folder = QString::fromLatin1(c.product).split(u' ').join(QString()) + c.text;
        const std::unique_ptr<SKTDocument> page = newPage(folder);
        QFont actor(QStringLiteral("Actor"));
        actor.setPointSize(14);
        const std::shared_ptr<SKTTable> table = tableOfTwo(QStringLiteral("solid"), 1, actor);
        for (const std::shared_ptr<myTextView>& cell : table->cellHelperArray())
            cell->textStorage()->setPlainText(QString::fromLatin1(c.text));
        page->insertGraphics({table}, {0});

        SKTDocument opened;
        const QString saved = saveOpenAndSaveAgain(*page, folder, opened);
        EXPECT_EQ(saved.contains(QStringLiteral("css?family=Actor|")), c.linked);
        ASSERT_EQ(opened.graphics().size(), 1);
        EXPECT_EQ(opened.graphics().first()->fontFamily() == u"Actor", c.linked);
    }
}

} // namespace
