#include "PageAssemblyTestSupport.h"
#include "PageFixpoint.h"

#include "model/SKTGalleryGrid.h"
#include "model/SKTSlideshow.h"

// A page holding an object of every kind, saved once as it was made, reaches its fixpoint at the first
// open: saved again it writes the same files, and reopened its objects say the same, in a website and in a
// responsive product.

namespace {

using namespace PageObjects;

// Outside every group and section, as the factories make them.
void placeAlone(SKTGraphic& graphic)
{
    graphic.setGroupNumber(-99);
    graphic.setSectionNumber(-99);
    graphic.setSectionRowSpot(-99);
    graphic.setSectionColumnSpot(-99);
}

std::shared_ptr<SKTTable> tableWithPicture()
{
    myTextViewList cells;
    for (int i = 0; i < 4; ++i)
        cells << textCell(i / 2, i % 2, i == 3 ? QString() : QStringLiteral("Cell %1").arg(i));
    auto table = std::make_shared<SKTTable>();
    table->initWithProperties(
        {{QStringLiteral("bounds"), QStringLiteral("{{40, 420}, {190, 95}}")},
         {QStringLiteral("numOfColumns"), QStringLiteral("2")},
         {QStringLiteral("numOfRows"), QStringLiteral("2")},
         {QStringLiteral("padding"), QStringLiteral("4")},
         {QStringLiteral("cellArray"), QVariant::fromValue(cells)},
         {QStringLiteral("imageArray"), QVariant::fromValue(TransformViewList{cellPicture(1, 1)})}});
    placeAlone(*table);
    return table;
}

std::shared_ptr<SKTGalleryGrid> gallery()
{
    auto grid = std::make_shared<SKTGalleryGrid>();
    grid->setBounds(QRectF(300, 420, 200, 100));
    grid->setNumOfRows(1);
    grid->setNumOfColumns(2);
    placeAlone(*grid);
    TransformViewList pictures;
    for (int i = 0; i < 2; ++i) {
        auto picture = pictureRecord(QStringLiteral("image%1").arg(4 + i), i == 0 ? Qt::blue : Qt::yellow);
        picture->setRowSpot(0);
        picture->setColumnSpot(i);
        pictures.append(picture);
    }
    grid->setImageArray(pictures);
    return grid;
}

std::shared_ptr<SKTSlideshow> slideshow()
{
    auto show = std::make_shared<SKTSlideshow>();
    show->setBounds(QRectF(540, 420, 160, 120));
    placeAlone(*show);
    TransformViewList slides;
    for (int i = 0; i < 2; ++i) {
        auto slide = pictureRecord(QStringLiteral("image%1").arg(6 + i), i == 0 ? Qt::red : Qt::green);
        slide->setLink(QStringLiteral("page%1.html").arg(i + 2));
        slide->setLinkOption(QStringLiteral("_blank"));
        slide->setAltText(QStringLiteral("Slide %1").arg(i + 1));
        slides.append(slide);
    }
    show->setImageArray(slides);
    // In the section's second column.
    show->setSectionNumber(0);
    show->setSectionRowSpot(0);
    show->setSectionColumnSpot(1);
    return show;
}

// Every kind, each somewhere of its own; the section lies across the page's foot.
void addEveryKind(SKTDocument& document)
{
    GraphicList graphics;
    auto styled = textBox(QStringLiteral("Styled text\nsecond line"), QRectF(40, 30, 240, 60));
    styled->setHoverColorString(QStringLiteral("AA0000"));
    styled->setShadowFlag(1);
    styled->setShadowRadius(3);
    graphics << styled;

    auto picture = image(QStringLiteral("image1"), QRectF(320, 30, 120, 90));
    picture->setShadowFlag(1);
    picture->setShadowRadius(4);
    picture->setReflection(0.3);
    picture->setRotationAngle(10);
    picture->setLink(QStringLiteral("http://example.com/"));
    picture->setAltText(QStringLiteral("A picture"));
    graphics << picture;

    auto arrow = line(QPointF(40, 160), QPointF(400, 160));
    arrow->setDrawBeginArrow(true);
    arrow->setDrawEndArrow(true);
    arrow->setBorderWidth(2);
    graphics << arrow;

    graphics << textBox(QStringLiteral("<b id=snip>Snippet</b>"), QRectF(40, 200, 200, 40),
                        QStringLiteral("HTMLSnippet"));
    graphics << tableWithPicture() << gallery() << slideshow();
    graphics << section(QRectF(0, 600, 900, 200),
                        {sectionColumn(QRectF(0, 600, 450, 200), 12, 6, 6, 6, QStringLiteral("EEEEEE")),
                         sectionColumn(QRectF(450, 600, 450, 200), 12, 6, 6, 6, QString())});
    IndexSet indexes;
    for (int i = 0; i < graphics.size(); ++i)
        indexes.insert(i);
    document.insertGraphics(graphics, indexes);
}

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
void expectCleanPublishedPage(SKTDocument& document, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(document.exportPublishVersion(path));
    const QString page = PageText::read(path);
    EXPECT_FALSE(page.contains(QStringLiteral("(null)"))) << page.toStdString();
    EXPECT_EQ(htmlErrors(page.toUtf8()), QStringList());
    EXPECT_EQ(PageFixpoint::tidyErrors(page), QStringList());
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
    EXPECT_EQ(opened->graphics().size(), 8);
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
    expectCleanPublishedPage(document, pathInHome(QStringLiteral("published/home.html")));
}

} // namespace

namespace {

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
        EXPECT_EQ(PageFixpoint::open(saved)->graphics().size(), 8);
        PageFixpoint::expectFixpoint(saved, pathInHome(QStringLiteral("basefix%1/x").arg(madeAs.size())).chopped(2));
    }
}

} // namespace
