/*
 * Pins down the base graphic's contract: its initial values, its change announcements, what a copy
 * carries, its undo names, its questions to the current context and its printed form. Most checks
 * are tables of setters run against a fresh graphic, with a QSignalSpy on valueChanged collecting
 * the announced keys. TestShape stands for a derived kind: it counts setBounds calls and adds to
 * what redraws the contents. The spy has to be created after any preparatory set, or those
 * announcements would be counted too.
 */
#include "ModelTestSupport.h"

#include "model/PlainGraphicContext.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

namespace {

// How many times each key was announced.
QHash<QString, int> announcedKeyCounts(const QSignalSpy& spy)
{
    // The key is the signal's first argument. Indexing a QHash with a key it lacks inserts a zero,
    // so the first sighting counts as 1.
    QHash<QString, int> counts;
    for (const QList<QVariant>& arguments : spy)
        ++counts[arguments.at(0).toString()];
    return counts;
}

TEST(SKTGraphicTest, StartsFromTheInitialValues)
{
    const SKTGraphic g;
    const struct {
        const char* field;
        QVariant actual, expected;
    } cases[] = {
        {"bounds", g.bounds(), QRectF()},
        {"isDrawingFill", g.isDrawingFill(), false},
        {"fillColor", g.fillColor(), QColor(Qt::transparent)},
        {"isDrawingStroke", g.isDrawingStroke(), true},
        {"strokeColor valid", g.strokeColor().isValid(), false},
        {"strokeWidth", g.strokeWidth(), 1.0},
        {"opacity", g.opacity(), 1.0},
        {"borderStyle", g.borderStyle(), QStringLiteral("none")},
        {"linkOption", g.linkOption(), QStringLiteral("_self")},
        {"linkType", g.linkType(), QStringLiteral("text")},
        {"fillColorIndex", g.fillColorIndex(), -99},
        {"fontAlignment", g.fontAlignment(), 0},
        {"cornerRadius", g.cornerRadius(), 0.0},
        {"shadowFlag", g.shadowFlag(), 0},
        {"fontSize", g.fontSize(), 0},
        {"borderWidth", g.borderWidth(), 0},
        {"groupNumber", g.groupNumber(), 0},
        {"sectionNumber", g.sectionNumber(), 0},
        {"sectionRowSpot", g.sectionRowSpot(), 0},
        {"sectionColumnSpot", g.sectionColumnSpot(), 0},
        {"formOptionTag", g.formOptionTag(), 0},
        {"lineSpacing", g.lineSpacing(), 0.0f},
        {"selectable", g.selectable(), false},
        {"link is none", g.link().isNull(), true},
        {"templateName is none", g.templateName().isNull(), true},
        {"fontColor valid", g.fontColor().isValid(), false},
        {"textString is none", g.textString().isNull(), true},
        {"className", g.className(), QStringLiteral("SKTGraphic")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.field;
}

TEST(SKTGraphicTest, SetWidthGoesThroughTheKindsSetBoundsAndNotifiesEachViewOnce)
{
    TestShape g;
    g.setBounds(QRectF(10, 20, 50, 40));
    // The set above has already counted once, so the counter is cleared to leave only the call
    // that setWidth makes.
    g.setBoundsCalls = 0;
    QSignalSpy spy(&g, &SKTGraphic::valueChanged);

    g.setWidth(120);

    EXPECT_EQ(g.bounds(), QRectF(10, 20, 120, 40));
    EXPECT_EQ(g.setBoundsCalls, 1);
    const QHash<QString, int> counts = announcedKeyCounts(spy);
    // x, y and height are announced although only the width changed, because all four views depend
    // on the bounds. The size check after the loop rules out a seventh key.
    for (const char* key : {"width", "xPosition", "yPosition", "height", "bounds", "drawingBounds"})
        EXPECT_EQ(counts.value(QString::fromLatin1(key)), 1) << key;
    EXPECT_EQ(counts.size(), 6);
}

TEST(SKTGraphicTest, EachViewReplacesOnlyItsOwnMember)
{
    const struct {
        std::function<void(SKTGraphic&)> set;
        // Negative positions and a zero width are kept as given, with no clamping.
        QRectF expected;
    } cases[] = {
        {[](SKTGraphic& g) { g.setXPosition(-5); }, QRectF(-5, 20, 50, 40)},
        {[](SKTGraphic& g) { g.setYPosition(7.5); }, QRectF(10, 7.5, 50, 40)},
        {[](SKTGraphic& g) { g.setWidth(0); }, QRectF(10, 20, 0, 40)},
        {[](SKTGraphic& g) { g.setHeight(99); }, QRectF(10, 20, 50, 99)},
    };
    for (const auto& c : cases) {
        TestShape g;
        g.setBounds(QRectF(10, 20, 50, 40));
        c.set(g);
        EXPECT_EQ(g.bounds(), c.expected);
        EXPECT_EQ(g.xPosition(), c.expected.x());
        EXPECT_EQ(g.yPosition(), c.expected.y());
        EXPECT_EQ(g.width(), c.expected.width());
        EXPECT_EQ(g.height(), c.expected.height());
        // One call comes from setting the bounds above and one from the view's setter, which must
        // go through the virtual setBounds so that a derived kind sees the change.
        EXPECT_EQ(g.setBoundsCalls, 2);
    }
}

TEST(SKTGraphicTest, SettersAnnounceTheirKeyAndTheKeysThatDependOnIt)
{
    const struct {
        std::function<void(SKTGraphic&)> set;
        QSet<QString> keys;
    } cases[] = {
        {[](SKTGraphic& g) { g.setStrokeWidth(3); }, {"strokeWidth", "drawingBounds"}},
        {[](SKTGraphic& g) { g.setCornerRadius(4); }, {"cornerRadius", "drawingBounds"}},
        {[](SKTGraphic& g) { g.setDrawingFill(true); }, {"drawingFill", "drawingContents"}},
        {[](SKTGraphic& g) { g.setFillColor(Qt::red); }, {"fillColor", "drawingContents"}},
        {[](SKTGraphic& g) { g.setDrawingStroke(false); }, {"drawingStroke", "drawingContents"}},
        {[](SKTGraphic& g) { g.setStrokeColor(Qt::blue); }, {"strokeColor", "drawingContents"}},
        {[](SKTGraphic& g) { g.setFontColor(Qt::green); }, {"fontColor", "drawingContents"}},
        {[](SKTGraphic& g) { g.setGroupNumber(-98); }, {"groupNumber"}},
        {[](SKTGraphic& g) { g.setOpacity(0.5); }, {"opacity"}},
        {[](SKTGraphic& g) { g.setTopPaddingLevelString("Small"); }, {"topPaddingLevelString"}},
    };
    for (const auto& c : cases) {
        SKTGraphic g;
        QSignalSpy spy(&g, &SKTGraphic::valueChanged);
        c.set(g);
        const QHash<QString, int> counts = announcedKeyCounts(spy);
        // The order of a QSet is unspecified, so the message shows one of the expected keys, not
        // necessarily the property's own.
        EXPECT_EQ(QSet<QString>(counts.keyBegin(), counts.keyEnd()), c.keys) << qPrintable(*c.keys.begin());
        // With the key sets equal, an equal signal count means that each key was announced exactly
        // once.
        EXPECT_EQ(spy.count(), c.keys.size());
    }
}

TEST(SKTGraphicTest, ASetOfTheValueHeldIsSilentButForTheBounds)
{
    const struct {
        const char* name;
        std::function<void(SKTGraphic&)> set;
        QSet<QString> keys;
    } cases[] = {
        {"same opacity", [](SKTGraphic& g) { g.setOpacity(1.0); }, {}},
        {"same colour", [](SKTGraphic& g) { g.setFillColor(Qt::transparent); }, {}},
        {"still no link", [](SKTGraphic& g) { g.setLink(QString()); }, {}},
        {"an empty link is not none", [](SKTGraphic& g) { g.setLink(QStringLiteral("")); }, {"link"}},
        {"a tiny move is a move", [](SKTGraphic& g) { g.setBeginPoint(QPointF(0, 1e-9)); }, {"beginPoint"}},
        {"the bounds again ask for a redraw",
         [](SKTGraphic& g) { g.setBounds(g.bounds()); },
         {"bounds", "xPosition", "yPosition", "width", "height", "drawingBounds"}},
    };
    for (const auto& c : cases) {
        SKTGraphic g;
        QSignalSpy spy(&g, &SKTGraphic::valueChanged);
        c.set(g);
        const QHash<QString, int> counts = announcedKeyCounts(spy);
        // Only which keys were announced is compared here, not how often.
        EXPECT_EQ(QSet<QString>(counts.keyBegin(), counts.keyEnd()), c.keys) << c.name;
    }
}

TEST(SKTGraphicTest, KindsExtendWhatRedrawsTheContents)
{
    TestShape g;
    QSignalSpy spy(&g, &SKTGraphic::valueChanged);
    g.setOpacity(0.5);
    // The base graphic announces opacity alone, as the table of setters above shows. TestShape
    // makes its contents depend on opacity too, so the same set also announces drawingContents,
    // and only once.
    EXPECT_EQ(announcedKeyCounts(spy).value(QStringLiteral("drawingContents")), 1);
}

TEST(SKTGraphicTest, CopyKeepsTheKindAndOnlyTheCoreDrawingState)
{
    TestShape source;
    // Each property is given a value other than its initial one, so a property that is copied and
    // one that is left at its default cannot be confused.
    source.setBounds(QRectF(1, 2, 3, 4));
    source.setDrawingFill(true);
    source.setFillColor(QColor(10, 20, 30));
    source.setDrawingStroke(false);
    source.setStrokeColor(QColor(40, 50, 60));
    source.setStrokeWidth(2.5);
    source.setLink("page2.html");
    source.setTopPadding(20);
    source.setGroupNumber(-97);
    source.setOpacity(0.3);

    const std::shared_ptr<SKTGraphic> copy = source.copy();
    // The copy is made through the base interface but must have the dynamic type of its source.
    ASSERT_NE(dynamic_cast<TestShape*>(copy.get()), nullptr);
    EXPECT_NE(copy.get(), &source);
    EXPECT_EQ(copy->bounds(), source.bounds());
    EXPECT_TRUE(copy->isDrawingFill());
    EXPECT_EQ(copy->fillColor(), QColor(10, 20, 30));
    EXPECT_FALSE(copy->isDrawingStroke());
    EXPECT_EQ(copy->strokeColor(), QColor(40, 50, 60));
    EXPECT_EQ(copy->strokeWidth(), 2.5);
    // From here on the copy must hold the initial values: link, padding, group and opacity do not
    // travel with it. Code that needs them on a duplicate has to set them itself.
    EXPECT_TRUE(copy->link().isNull());
    EXPECT_EQ(copy->topPadding(), 0);
    EXPECT_EQ(copy->groupNumber(), 0);
    EXPECT_EQ(copy->opacity(), 1.0);

    const SKTGraphic base;
    // A plain base graphic can be copied as well, even through a const object.
    EXPECT_EQ(base.copy()->className(), QStringLiteral("SKTGraphic"));
}

TEST(SKTGraphicTest, UndoNamesComeFromTheUndoStringsTable)
{
    const SKTGraphic g;
    const struct {
        const char* key;
        const char* name;
    } cases[] = {
        {"drawingFill", "Filling"},      {"fillColor", "Fill Color"},     {"drawingStroke", "Stroking"},
        {"strokeColor", "Stroke Color"}, {"strokeWidth", "Stroke Width"}, {"bounds", "Bounds"},
        {"groupNumber", "Group"},        {"moveLock", "Lock"},            {"scrollFlag", "Scroll Lock"},
        {"matchScreenFlag", "Match Screen Width"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g.presentablePropertyNameForKey(QString::fromLatin1(c.key)), QString::fromLatin1(c.name))
            << c.key;
    // A key without an undo name gives a null string, not the key itself. xPosition and width are
    // among these although bounds has a name.
    for (const char* key : {"xPosition", "width", "opacity", ""})
        EXPECT_TRUE(g.presentablePropertyNameForKey(QString::fromLatin1(key)).isNull()) << key;

    ScopedResources resources;
    // The table is looked up by the English name, "Stroke Width", not by the property key
    // strokeWidth. A name missing from the table, such as Bounds, still comes back in English.
    resources.writeStringsTable(QStringLiteral("UndoStrings"), R"({"Stroke Width": "Strichstärke"})");
    EXPECT_EQ(g.presentablePropertyNameForKey(QStringLiteral("strokeWidth")), QStringLiteral("Strichstärke"));
    EXPECT_EQ(g.presentablePropertyNameForKey(QStringLiteral("bounds")), QStringLiteral("Bounds"));
}

TEST(SKTGraphicTest, QuestionsToTheDocumentWindowGoToTheCurrentContext)
{
    const SKTGraphic g;
    // These defaults hold only while no context is installed, so they have to be checked before
    // the ScopedContext below is created.
    EXPECT_TRUE(g.getNextImageName().isNull());
    EXPECT_TRUE(g.getCurrentDocPath().isNull());
    EXPECT_EQ(g.getLastTouchPoint(), QPointF());

    ScopedContext<PlainGraphicContext> context;
    context.setNextImageName("image7");
    context.setCurrentDocPath("/work/site/index");
    context.setLastTouchPoint(QPointF(12, 34));
    // The graphic was built before the context, so it must look up the current context at each
    // call and not keep one from its construction.
    EXPECT_EQ(g.getNextImageName(), QStringLiteral("image7"));
    EXPECT_EQ(g.getCurrentDocPath(), QStringLiteral("/work/site/index"));
    EXPECT_EQ(g.getLastTouchPoint(), QPointF(12, 34));
}

TEST(SKTGraphicTest, DescriptionPrintsThePropertyDictionary)
{
    SKTGraphic g;
    // Bounds print as origin and then size, so x = 1, y = 2, width 3 and height 4 become {{1, 2},
    // {3, 4}}.
    g.setBounds(QRectF(1, 2, 3, 4));
    g.setLink("a b");
    const QString text = g.description();
    // Values with spaces or braces are printed in quotes, while a plain word such as _self stays
    // bare. The checks use contains because the text holds the rest of the dictionary as well.
    EXPECT_TRUE(text.contains(QStringLiteral("bounds = \"{{1, 2}, {3, 4}}\";"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("link = \"a b\";"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("linkOption = _self;"))) << qPrintable(text);
}

} // namespace
