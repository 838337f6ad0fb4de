#include "PageAssemblyTestSupport.h"
#include "PageFixpoint.h"
#include "PageInBrowser.h"

#include "model/SKTCircle.h"
#include "model/SKTRectangle.h"
#include "profile/services/HexColor.h"

// Rectangles and circles that a script inserts into the page's collections are saved as the shapes the
// canvas makes: blank text boxes that keep the shape's place, fill, outline and every other value it was
// given, and that open again, save again and show in a browser as those shapes do.

namespace {

using namespace PageObjects;

struct ScriptedShape {
    const char* kind; // "rectangle" or "circle"
    QRectF bounds;
    // The values the script gives it, by key, as key-value coding sets them.
    QVariantMap values;
    // What the box it opens as shows.
    QString background;
    QString borderStyle;
    int borderWidth;
    QString borderColor;
    double cornerRadius;
};

const QList<ScriptedShape>& scriptedShapes()
{
    static const QList<ScriptedShape> shapes = {
        // Filled and stroked, with the values any page object has.
        {"rectangle",
         QRectF(40, 40, 200, 100),
         {{QStringLiteral("drawingFill"), true},
          {QStringLiteral("fillColor"), QColor(0xCC, 0, 0)},
          {QStringLiteral("strokeWidth"), 3.0},
          {QStringLiteral("strokeColor"), QColor(0, 0, 0xFF)},
          {QStringLiteral("cornerRadius"), 12.0},
          {QStringLiteral("opacity"), 0.8},
          {QStringLiteral("rotationAngle"), 15.0f},
          {QStringLiteral("shadowFlag"), 1},
          {QStringLiteral("shadowRadius"), 4.0f},
          {QStringLiteral("link"), QStringLiteral("http://example.com/")},
          {QStringLiteral("linkOption"), QStringLiteral("_blank")},
          {QStringLiteral("groupNumber"), 3},
          {QStringLiteral("moveLock"), 1}},
         QStringLiteral("CC0000"),
         QStringLiteral("solid"),
         3,
         QStringLiteral("0000FF"),
         12},
        // Filled, not stroked: no outline; its oval shows as the round box.
        {"circle",
         QRectF(300, 40, 120, 120),
         {{QStringLiteral("drawingFill"), true},
          {QStringLiteral("fillColor"), QColor(0, 0xAA, 0)},
          {QStringLiteral("drawingStroke"), false}},
         QStringLiteral("00AA00"),
         QStringLiteral("none"),
         0,
         QStringLiteral("000000"),
         60},
        // As made: not filled, stroked 1 wide in no colour of its own.
        {"rectangle",
         QRectF(40, 200, 150, 80),
         {},
         QStringLiteral("CLEAR0"),
         QStringLiteral("solid"),
         1,
         QStringLiteral("000000"),
         0},
        // A border of its own stands over the stroke.
        {"circle",
         QRectF(300, 200, 100, 60),
         {{QStringLiteral("borderStyle"), QStringLiteral("dashed")},
          {QStringLiteral("borderWidth"), 2},
          {QStringLiteral("borderHexColorString"), QStringLiteral("AA00AA")},
          {QStringLiteral("borderColor"), QColor(0xAA, 0, 0xAA)},
          {QStringLiteral("strokeWidth"), 5.0}},
         QStringLiteral("CLEAR0"),
         QStringLiteral("dashed"),
         2,
         QStringLiteral("AA00AA"),
         50},
    };
    return shapes;
}

// The keys checked apart, since the box shows them in its own way.
const QSet<QString> kLookKeys = {QStringLiteral("drawingFill"),          QStringLiteral("fillColor"),
                                 QStringLiteral("drawingStroke"),        QStringLiteral("strokeWidth"),
                                 QStringLiteral("strokeColor"),          QStringLiteral("cornerRadius"),
                                 QStringLiteral("borderStyle"),          QStringLiteral("borderWidth"),
                                 QStringLiteral("borderHexColorString"), QStringLiteral("borderColor")};

// The page reads its real numbers in single precision (opacity among them).
QVariant asRead(const QVariant& value)
{
    return value.typeId() == QMetaType::Double ? QVariant(value.toFloat()) : value;
}

std::shared_ptr<SKTGraphic> made(const ScriptedShape& shape)
{
    std::shared_ptr<SKTGraphic> graphic;
    if (QLatin1String(shape.kind) == u"circle")
        graphic = std::make_shared<SKTCircle>();
    else
        graphic = std::make_shared<SKTRectangle>();
    graphic->setBounds(shape.bounds);
    for (auto it = shape.values.cbegin(); it != shape.values.cend(); ++it)
        graphic->setValueForKey(it.key(), it.value());
    return graphic;
}

// Each shape goes in through its own collection, behind the others of its kind; a text box stands between
// them, so the shapes' places among the text boxes are seen.
void insertScripted(SKTDocument& document)
{
    document.addInGraphics(textBox(QStringLiteral("Between"), QRectF(500, 40, 150, 40)));
    for (const ScriptedShape& shape : scriptedShapes()) {
        const std::shared_ptr<SKTGraphic> graphic = made(shape);
        if (QLatin1String(shape.kind) == u"circle")
            document.insertObjectInCirclesAtIndex(graphic, int(document.circles().size()));
        else
            document.insertObjectInRectanglesAtIndex(graphic, int(document.rectangles().size()));
    }
}

class ScriptedShapesTest : public ReopenedPageTest {
protected:
    void SetUp() override
    {
        ReopenedPageTest::SetUp();
        usePlainWindows(window);
    }
    PlainDocumentWindow* window = nullptr;
};

TEST_F(ScriptedShapesTest, ScriptedShapesOpenAgainAsTheBoxesTheyShowAsKeepingTheirValues)
{
    insertScripted(document);
    const GraphicList inserted = document.graphics();
    ASSERT_TRUE(document.saveThisPage(location, 0));

    std::unique_ptr<SKTDocument> opened = PageFixpoint::open(location);
    ASSERT_EQ(opened->graphics().size(), inserted.size());
    for (qsizetype i = 1; i < inserted.size(); ++i) {
        const ScriptedShape& shape = scriptedShapes().at(i - 1);
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(shape.kind)).arg(i).toStdString());
        const std::shared_ptr<SKTGraphic> box = opened->graphics().at(i);
        ASSERT_EQ(box->className(), QStringLiteral("SKTText")) << "the shape keeps its place in the list";
        EXPECT_EQ(box->textString(), QStringLiteral(" "));
        EXPECT_EQ(box->textType(), QStringLiteral("Text"));
        EXPECT_EQ(box->bounds(), shape.bounds);
        EXPECT_EQ(box->backgroundHexColorString(), shape.background);
        EXPECT_EQ(box->fillColor(), shape.background == DataCentre::kClearColorString
                                        ? QColor(Qt::transparent)
                                        : DataCentre::colorWithHexString(shape.background));
        EXPECT_EQ(box->borderStyle(), shape.borderStyle);
        if (shape.borderStyle != u"none") {
            EXPECT_EQ(box->borderWidth(), shape.borderWidth);
            EXPECT_EQ(box->borderHexColorString(), shape.borderColor);
        }
        EXPECT_EQ(box->cornerRadius(), shape.cornerRadius);
        for (auto it = shape.values.cbegin(); it != shape.values.cend(); ++it) {
            if (!kLookKeys.contains(it.key())) {
                EXPECT_EQ(asRead(box->valueForKey(it.key())), asRead(inserted.at(i)->valueForKey(it.key())))
                    << it.key().toStdString();
            }
        }
    }
    // Nothing is left of the shapes' kinds: they opened as the canvas's own shapes.
    EXPECT_TRUE(opened->rectangles().isEmpty());
    EXPECT_TRUE(opened->circles().isEmpty());
}

// A filled rectangle from a script and the same shape from the canvas's shape presets open alike.
TEST_F(ScriptedShapesTest, AScriptedShapeOpensAsTheCanvasShapeOfTheSameLook)
{
    const QRectF scriptedAt(40, 40, 200, 100);
    const QRectF madeAt(40, 300, 200, 100);
    auto rectangle = std::make_shared<SKTRectangle>();
    rectangle->setBounds(scriptedAt);
    rectangle->setValuesForKeysWithDictionary({{QStringLiteral("drawingFill"), true},
                                               {QStringLiteral("fillColor"), QColor(0x33, 0x66, 0x99)},
                                               {QStringLiteral("drawingStroke"), false},
                                               {QStringLiteral("cornerRadius"), 10.0}});
    document.insertObjectInRectanglesAtIndex(rectangle, 0);
    // The dictionary the canvas makes a preset shape of.
    auto shape = std::make_shared<SKTText>();
    shape->initWithProperties(
        {{QStringLiteral("bounds"), Format::rect(madeAt)},
         {QStringLiteral("fontAlignment"), QStringLiteral("0")},
         {QStringLiteral("cornerRadius"), QStringLiteral("10.000000")},
         {QStringLiteral("fontColor"), QStringLiteral("4f4c4c")},
         {QStringLiteral("backgroundHexColorString"), QStringLiteral("336699")},
         {QStringLiteral("fillColor"), GraphicProperties::archivedColor(QColor(0x33, 0x66, 0x99))},
         {QStringLiteral("fontSize"), Format::integer(DataCentre::profile().defaultFontSize)},
         {QStringLiteral("fontFamily"), QStringLiteral("Helvetica Neue")},
         {QStringLiteral("borderStyle"), QStringLiteral("none")},
         {QStringLiteral("opacity"), QStringLiteral("1.000000")},
         {QStringLiteral("shadowFlag"), QStringLiteral("0")},
         {QStringLiteral("link"), QStringLiteral("")},
         {QStringLiteral("textString"), QStringLiteral(" ")},
         {QStringLiteral("textType"), QStringLiteral("Text")}});
    document.addInGraphics(shape);
    ASSERT_TRUE(document.saveThisPage(location, 0));

    std::unique_ptr<SKTDocument> opened = PageFixpoint::open(location);
    ASSERT_EQ(opened->graphics().size(), 2);
    GraphicPropertyDictionary fromScript = opened->graphics().at(0)->properties();
    GraphicPropertyDictionary fromCanvas = opened->graphics().at(1)->properties();
    EXPECT_EQ(Format::rectFromString(fromScript.take(QStringLiteral("bounds")).toString()), scriptedAt);
    EXPECT_EQ(Format::rectFromString(fromCanvas.take(QStringLiteral("bounds")).toString()), madeAt);
    EXPECT_EQ(fromScript, fromCanvas) << PageFixpoint::differences(fromScript, fromCanvas).toStdString();
}

TEST_F(ScriptedShapesTest, AWebsitePageOfScriptedShapesReachesItsFixpointAtTheFirstOpen)
{
    insertScripted(document);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    PageFixpoint::expectFixpoint(location, pathInHome(QStringLiteral("fix/x")).chopped(2));
}

// Each shape stands in the browser where the canvas holds it.
TEST_F(ScriptedShapesTest, InABrowserEachShapeStandsWhereTheCanvasHoldsIt)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    insertScripted(document);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    PageInBrowser::expectAsOnCanvas(
        document,
        PageInBrowser::measure(QDir(workFolder).filePath(QStringLiteral("home.html")),
                               pathInHome(QStringLiteral("browser/x")).chopped(2)),
        true);
}

class ResponsiveScriptedShapesTest : public ResponsiveDesignerTest {
protected:
    void SetUp() override
    {
        ResponsiveDesignerTest::SetUp();
        usePlainWindows(window);
    }
    PlainDocumentWindow* window = nullptr;
};

TEST_F(ResponsiveScriptedShapesTest, AResponsivePageOfScriptedShapesReachesItsFixpointAtTheFirstOpen)
{
    insertScripted(document);
    ASSERT_TRUE(document.saveThisPage(location, 0));
    EXPECT_EQ(PageFixpoint::open(location)->textAreas().size(), scriptedShapes().size() + 1);
    PageFixpoint::expectFixpoint(location, pathInHome(QStringLiteral("fix/x")).chopped(2));
}

} // namespace
