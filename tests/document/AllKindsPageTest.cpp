#include "EveryKindPage.h"
#include "PageFixpoint.h"
#include "PageInBrowser.h"

// A page holding an object of every kind, saved once as it was made, reaches its fixpoint at the first
// open: saved again it writes the same files, and reopened its objects say the same, in a website and in a
// responsive product.

namespace {

using EveryKindPage::addEveryKind;

class AllKindsPageTest : public ReopenedPageTest {
protected:
    void SetUp() override
    {
        ReopenedPageTest::SetUp();
        usePlainWindows(window);
        DataCentre::mutableProfile().tableImages = true;
    }
    PlainDocumentWindow* window = nullptr;
};

// The page as publishing writes it: no "(null)" in it, and libxml2 and HTML Tidy read it without errors.
QString expectCleanPublishedPage(SKTDocument& document, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(document.exportPublishVersion(path));
    const QString page = PageText::read(path);
    EXPECT_FALSE(page.contains(QStringLiteral("(null)"))) << page.toStdString();
    EXPECT_EQ(htmlErrors(page.toUtf8()), QStringList());
    EXPECT_EQ(PageFixpoint::tidyErrors(page), QStringList());
    return page;
}

// What the first save keeps of the page as it was made, where the fixpoint alone cannot tell: a value lost
// by the first save stays lost in every later one.
void expectMadeValuesKept(const QString& location)
{
    std::unique_ptr<SKTDocument> opened = PageFixpoint::open(location);
    const auto show = std::dynamic_pointer_cast<SKTSlideshow>(opened->slideshows().value(0));
    ASSERT_TRUE(show);
    EXPECT_EQ(show->sectionNumber(), 0);
    EXPECT_EQ(show->sectionRowSpot(), 0);
    EXPECT_EQ(show->sectionColumnSpot(), 1);
    ASSERT_EQ(show->imageArray().size(), 2);
    EXPECT_EQ(show->imageArray().at(0)->altText(), QStringLiteral("Slide 1"));
    EXPECT_EQ(opened->galleries().size(), 1);
    EXPECT_EQ(opened->images().size(), 1) << "gallery pictures are the gallery's only";
    EXPECT_EQ(opened->graphics().size(), EveryKindPage::kObjectCount);

    QStringList gridTypes;
    std::shared_ptr<SKTTable> merged;
    for (const std::shared_ptr<SKTGraphic>& graphic : opened->tables()) {
        const auto table = std::dynamic_pointer_cast<SKTTable>(graphic);
        gridTypes << table->gridType();
        if (table->numOfColumns() == 3 && table->gridType() != u"section")
            merged = table;
    }
    for (const EveryKindPage::WebComponentKind& kind : EveryKindPage::kWebComponentKinds)
        EXPECT_TRUE(gridTypes.contains(QString::fromLatin1(kind.gridType))) << kind.gridType;
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->cellHelperArray().size(), 5) << "no cell stands under the merged one";
    QList<QSize> sizes;
    for (int column = 0; column < 3; ++column) {
        const std::shared_ptr<myTextView> cell = merged->grabSelectedTableCellHelper(0, column);
        ASSERT_TRUE(cell) << column;
        sizes << QSize(cell->width(), cell->height());
    }
    const int gap = merged->padding() + merged->borderWidth();
    EXPECT_EQ(sizes, QList<QSize>({QSize(60, 40), QSize(120, 40), QSize(90, 80 + gap)}));

    // The canvas's shapes are blank text boxes with their own fill, outline and corners.
    int shapes = 0;
    for (const std::shared_ptr<SKTGraphic>& text : opened->textAreas()) {
        if (text->textString() != u" ")
            continue;
        ++shapes;
        const bool circle = text->cornerRadius() == 100;
        EXPECT_EQ(text->backgroundHexColorString(),
                  circle ? QStringLiteral("CLEAR0") : QStringLiteral("4F94CD"));
        EXPECT_EQ(text->borderStyle(), circle ? QStringLiteral("solid") : QStringLiteral("none"));
    }
    EXPECT_EQ(shapes, 2);
}

TEST_F(AllKindsPageTest, AWebsitePageOfEveryKindKeepsWhatItWasMadeWith)
{
    addEveryKind(document);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    expectMadeValuesKept(location);
}

TEST_F(AllKindsPageTest, AWebsitePageOfEveryKindReachesItsFixpointAtTheFirstOpen)
{
    addEveryKind(document);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    expectMadeValuesKept(location);
    PageFixpoint::expectFixpoint(location, pathInHome(QStringLiteral("fix/x")).chopped(2));
    expectCleanPublishedPage(document, pathInHome(QStringLiteral("published/home.html")));
}

// In a browser every object the page writes with body markup stands where the canvas placed it, its
// pictures shown and its web font loaded; the page is saved without ever being drawn.
TEST_F(AllKindsPageTest, InABrowserEveryObjectStandsWhereTheCanvasPlacedIt)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    addEveryKind(document);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    PageInBrowser::expectAsOnCanvas(
        document,
        PageInBrowser::measure(QDir(workFolder).filePath(QStringLiteral("home.html")),
                               pathInHome(QStringLiteral("browser/x")).chopped(2)),
        true);
}

class ResponsiveAllKindsPageTest : public ResponsiveDesignerTest {
protected:
    void SetUp() override
    {
        ResponsiveDesignerTest::SetUp();
        usePlainWindows(window);
    }
    PlainDocumentWindow* window = nullptr;
};

TEST_F(ResponsiveAllKindsPageTest, AResponsivePageOfEveryKindReachesItsFixpointAtTheFirstOpen)
{
    addEveryKind(document);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    expectMadeValuesKept(location);
    PageFixpoint::expectFixpoint(location, pathInHome(QStringLiteral("fix/x")).chopped(2));
    const QString published =
        expectCleanPublishedPage(document, pathInHome(QStringLiteral("published/home.html")));
    // Each web component stands in a section's column, where the published page shows it as its widget,
    // the text of its second cell among the widget's.
    for (const EveryKindPage::WebComponentKind& kind : EveryKindPage::kWebComponentKinds)
        EXPECT_TRUE(published.contains(EveryKindPage::cellText(kind, 1))) << kind.gridType;
}

// The responsive page lays its objects out in the grid: in a browser its pictures show and its web font
// loads.
TEST_F(ResponsiveAllKindsPageTest, InABrowserItsPicturesAndFontsLoad)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    addEveryKind(document);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const PageInBrowser::Layout layout =
        PageInBrowser::measure(QDir(workFolder).filePath(QStringLiteral("home.html")),
                               pathInHome(QStringLiteral("browser/x")).chopped(2));
    PageInBrowser::expectAsOnCanvas(document, layout, false);
    EXPECT_FALSE(layout.webFonts.isEmpty());
}

// Whether the page was made as the base template or takes that name at its first save, its objects are
// its own and come back with it.
TEST_F(AllKindsPageTest, ABaseTemplateSavedOnItsOwnReopensWithItsObjects)
{
    for (const QString& madeAs : {QStringLiteral("basetemplate"), QString()}) {
        SCOPED_TRACE(madeAs.toStdString());
        document.setMainTemplateName(madeAs);
        IndexSet every;
        for (int i = 0; i < document.graphics().size(); ++i)
            every.insert(i);
        document.removeGraphicsAtIndexes(every);
        addEveryKind(document);
        const QString saved = pathInHome(QStringLiteral("base%1/basetemplate.velk").arg(madeAs.size()));
        QDir().mkpath(QFileInfo(saved).path());
        ASSERT_TRUE(document.saveThisPage(saved, 0));
        EXPECT_EQ(PageFixpoint::open(saved)->graphics().size(), EveryKindPage::kObjectCount);
        PageFixpoint::expectFixpoint(saved,
                                     pathInHome(QStringLiteral("basefix%1/x").arg(madeAs.size())).chopped(2));
    }
}

} // namespace
