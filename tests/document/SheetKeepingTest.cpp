#include "PageAssemblyTestSupport.h"

#include "document/core/PrintSheetCanvas.h"
#include "profile/LabelTemplateHelper.h"

#include <QCoreApplication>

// A print page opened and saved by a product that designs on no sheet of its own keeps the sheet it was
// designed on.

namespace {

const QString kCardDesigner = QStringLiteral("Blue Skellow Business Card Designer");
const QString kFamilyTreeMaker = QStringLiteral("Tazmir Family Tree Maker");
const QString kCardSheet = QStringLiteral("Business Card - 8 Per A4 Sheet");

// The lines of a page that carry its sheet.
QStringList sheetLines(const QString& page)
{
    QStringList lines;
    for (const QString& line : page.split(u'\n')) {
        if (line.contains(QLatin1String("//====LABEL_")))
            lines << line;
    }
    return lines;
}

class SheetKeepingTest : public ResponsiveDesignerTest {
protected:
    std::unique_ptr<SKTDocument> opened(const QString& path)
    {
        auto page = std::make_unique<SKTDocument>();
        page->setFileLocation(path);
        EXPECT_TRUE(page->refreshDocument().ok()) << path.toStdString();
        QCoreApplication::processEvents();
        return page;
    }
    QString savedCopy(SKTDocument& page, const QString& name)
    {
        const QString path = pathInHome(QStringLiteral("documents/%1/home.vintrosk").arg(name));
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(page.saveThisPage(path, 0).ok()) << path.toStdString();
        return path;
    }
};

} // namespace

TEST_F(SheetKeepingTest, AFamilyTreeMakerSavesAPrintPageWithTheSheetItWasDesignedOn)
{
    // A business card page laid out on the eight-card A4 sheet, as its designer writes it.
    launchFreshAs(kCardDesigner);
    document.canvasState() = PageCanvasState::ofLaunchProfile();
    PrintSheetCanvas::apply(document, document.canvasState().grabLabelHelper(kCardSheet));
    for (const std::shared_ptr<LabelTemplateHelper>& entry : DataCentre::profile().printTemplateList) {
        if (entry->templateDescription() == kCardSheet)
            document.setLabelTemplateHelper(std::make_shared<LabelTemplateHelper>(*entry));
    }
    ASSERT_TRUE(document.labelTemplateHelper());
    add(PageObjects::textBox(QStringLiteral("Card"), QRectF(10, 10, 200, 40)));
    const QSizeF cardCanvas = document.canvasSize();
    const QString card = savedCopy(document, QStringLiteral("card"));
    const QStringList written = sheetLines(pageTextIn(card, QStringLiteral("home.html")));
    ASSERT_EQ(written.size(), 3);
    ASSERT_TRUE(written.last().contains(kCardSheet));

    // The family tree maker opens it on its own canvas and saves it twice.
    launchFreshAs(kFamilyTreeMaker);
    std::unique_ptr<SKTDocument> tree = opened(card);
    const QSizeF treeCanvas = tree->canvasSize();
    const QString once = savedCopy(*tree, QStringLiteral("once"));
    EXPECT_EQ(sheetLines(pageTextIn(once, QStringLiteral("home.html"))), written);
    std::unique_ptr<SKTDocument> again = opened(once);
    EXPECT_EQ(again->canvasSize(), treeCanvas);
    const QString twice = savedCopy(*again, QStringLiteral("twice"));
    EXPECT_EQ(sheetLines(pageTextIn(twice, QStringLiteral("home.html"))), written);

    // Back in the card designer the page is on its sheet, with that sheet's canvas.
    launchFreshAs(kCardDesigner);
    std::unique_ptr<SKTDocument> back = opened(twice);
    EXPECT_EQ(back->canvasState().selectedPrintSheet, kCardSheet);
    EXPECT_EQ(back->canvasSize(), cardCanvas);
    ASSERT_TRUE(back->labelTemplateHelper());
    EXPECT_EQ(back->labelTemplateHelper()->templateDescription(), kCardSheet);
}

TEST_F(SheetKeepingTest, APageWithoutASheetGetsNoneFromAFamilyTreeMaker)
{
    launchFreshAs(kFamilyTreeMaker);
    document.canvasState() = PageCanvasState::ofLaunchProfile();
    add(PageObjects::textBox(QStringLiteral("Tree"), QRectF(10, 10, 200, 40)));
    const QString plain = savedCopy(document, QStringLiteral("plain"));
    EXPECT_TRUE(sheetLines(pageTextIn(plain, QStringLiteral("home.html"))).isEmpty());
    std::unique_ptr<SKTDocument> tree = opened(plain);
    EXPECT_FALSE(tree->labelTemplateHelper());
    EXPECT_TRUE(sheetLines(pageTextIn(savedCopy(*tree, QStringLiteral("again")), QStringLiteral("home.html")))
                    .isEmpty());
}
