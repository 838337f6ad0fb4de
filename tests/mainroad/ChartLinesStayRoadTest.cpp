#include "ChartTemplates.h"
#include "MainRoadSupport.h"

#include <optional>

// A chart's lines stay on the nodes they join while the page's other texts pass over them: the title and the
// note, each nudged 250 points across the chart and back, then dragged across every node and back, and a
// pasted copy of the title nudged 250 points down, leave every line where it was, on the canvas and in the
// saved page; a node still takes its lines' ends along while such a text lies over them, and that text, moved
// on, leaves them.

namespace {

using namespace ChartTemplates;

constexpr int kNudges = 250;

// The lines of the page by their two ends, in an order of their own, so that pages read back compare.
QList<QLineF> linesOf(const GraphicList& graphics)
{
    QList<QLineF> lines;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (isLine(graphic))
            lines << placeOf(*graphic);
    }
    std::sort(lines.begin(), lines.end(), [](const QLineF& a, const QLineF& b) {
        return std::tuple(a.x1(), a.y1(), a.x2(), a.y2()) < std::tuple(b.x1(), b.y1(), b.x2(), b.y2());
    });
    return lines;
}

std::string linesText(const QList<QLineF>& lines)
{
    std::string text;
    for (const QLineF& line : lines)
        text += placeText(line) + " ";
    return text;
}

// The first end of a line that lies in the area.
std::optional<QPointF> lineEndOn(const GraphicList& graphics, const QRectF& area)
{
    for (const std::shared_ptr<SKTGraphic>& line : graphics) {
        if (!isLine(line))
            continue;
        for (const QPointF& end : {line->beginPoint(), line->endPoint()}) {
            if (area.contains(end))
                return end;
        }
    }
    return std::nullopt;
}

// A point where a click takes one of the objects (the frontmost graphic there, off its handles): the centre
// of the first when it serves, else the first of a grid of points over them.
std::optional<QPointF> gripOf(const SKTGraphicView& canvas, const GraphicList& objects)
{
    const auto takes = [&](const QPointF& point) {
        int handle = 0;
        const std::shared_ptr<SKTGraphic> hit = canvas.graphicUnderPoint(point, nullptr, nullptr, &handle);
        return handle == 0 && objects.contains(hit);
    };
    if (takes(objects.first()->bounds().center()))
        return objects.first()->bounds().center();
    for (const std::shared_ptr<SKTGraphic>& object : objects) {
        const QRectF area = object->bounds().adjusted(8, 8, -8, -8);
        for (double y = area.top(); y <= area.bottom(); y += 4) {
            for (double x = area.left(); x <= area.right(); x += 4) {
                if (takes({x, y}))
                    return QPointF(x, y);
            }
        }
    }
    return std::nullopt;
}

class ChartLinesStayRoadTest : public MainRoadTest, public ::testing::WithParamInterface<ChartTemplate> {
protected:
    // Clicks the text where it is in front and answers whether it alone is selected.
    static bool select(SKTGraphicView& canvas, const std::shared_ptr<SKTGraphic>& text)
    {
        const std::optional<QPointF> grip = gripOf(canvas, {text});
        if (!grip)
            return false;
        clickOnCanvas(canvas, *grip);
        return canvas.selectedGraphics() == GraphicList{text};
    }

    // Presses the key as often as asked, the selected text going a point each time; answers whether the text
    // lay on a line's end on the way.
    static bool nudge(SKTGraphicView& canvas, const SKTGraphic& text, Qt::Key key, int times)
    {
        bool passed = false;
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(&canvas, key);
            passed = passed || lineEndOn(canvas.graphics(), text.bounds()).has_value();
        }
        return passed;
    }

    // Drags the text by hand so that its centre goes over every end of every line in turn, then back to where
    // it was; answers whether it lay on a line's end on the way.
    static bool dragAcrossEveryNode(SKTGraphicView& canvas, const std::shared_ptr<SKTGraphic>& text)
    {
        const std::optional<QPointF> grip = gripOf(canvas, {text});
        if (!grip)
            return false;
        const QPointF centre = text->bounds().center();
        QList<QPointF> ends;
        for (const std::shared_ptr<SKTGraphic>& line : canvas.graphics()) {
            if (isLine(line))
                ends << line->beginPoint() << line->endPoint();
        }
        bool passed = false;
        QTest::mousePress(&canvas, Qt::LeftButton, {}, pixel(canvas, *grip));
        for (const QPointF& end : std::as_const(ends)) {
            QTest::mouseMove(&canvas, pixel(canvas, *grip + end - centre));
            passed = passed || lineEndOn(canvas.graphics(), text->bounds()).has_value();
        }
        QTest::mouseMove(&canvas, pixel(canvas, *grip));
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, pixel(canvas, *grip));
        return passed;
    }
};

TEST_P(ChartLinesStayRoadTest, TextsMovedAcrossTheChartLeaveItsLinesOnTheirNodes)
{
    const ChartTemplate& entry = GetParam();
    launchAs(QString::fromLatin1(entry.product));
    const QString site = pathInHome(QStringLiteral("Sites/Chart"));
    SKTWindowController* window =
        startNewWebsiteFrom(site, QString::fromUtf8(entry.category), QString::fromUtf8(entry.thumbnail));
    ASSERT_NE(window, nullptr);
    SKTGraphicView& canvas = *window->graphicView();
    SKTDocument& document = *window->document();
    const GraphicList graphics = document.graphics();
    const QList<Node> nodes = nodesOf(graphics);
    const GraphicList captions = captionsOf(graphics, nodes);
    ASSERT_GE(captions.size(), 2) << "the chart has a title and a note";
    const auto top = [](const auto& a, const auto& b) { return a->bounds().top() < b->bounds().top(); };
    const std::shared_ptr<SKTGraphic> title = *std::min_element(captions.cbegin(), captions.cend(), top);
    const std::shared_ptr<SKTGraphic> note = *std::max_element(captions.cbegin(), captions.cend(), top);
    const QList<QLineF> drawn = linesOf(graphics);
    ASSERT_FALSE(drawn.isEmpty());
    const auto expectLinesStay = [&](const std::string& after) {
        EXPECT_EQ(linesOf(document.graphics()), drawn)
            << after << ": the lines are " << linesText(linesOf(document.graphics())) << "where they were "
            << linesText(drawn);
    };

    for (const auto& [text, across, back] :
         {std::tuple{title, Qt::Key_Down, Qt::Key_Up}, std::tuple{note, Qt::Key_Up, Qt::Key_Down}}) {
        const std::string name = '"' + text->textString().toStdString() + '"';
        const QRectF place = text->bounds();
        ASSERT_TRUE(select(canvas, text)) << name;
        EXPECT_TRUE(nudge(canvas, *text, across, kNudges)) << name << " nudged over a line's end";
        expectLinesStay(name + " nudged across the chart");
        nudge(canvas, *text, back, kNudges);
        expectLinesStay(name + " nudged back");
        EXPECT_EQ(text->bounds(), place);

        EXPECT_TRUE(dragAcrossEveryNode(canvas, text)) << name << " dragged over a line's end";
        expectLinesStay(name + " dragged across every node");
        EXPECT_EQ(text->bounds(), place);
    }

    // The title dragged onto a node's line end: the node, nudged, still takes its lines' ends along under the
    // title, and the title, nudged on, leaves them where the node took them.
    const Node& node = nodes.first();
    const QRectF shape = node.shape->bounds();
    const std::optional<QPointF> end = lineEndOn(graphics, shape);
    ASSERT_TRUE(end) << nameOf(node) << " has a line";
    const std::optional<QPointF> titleGrip = gripOf(canvas, {title});
    ASSERT_TRUE(titleGrip);
    dragOnCanvas(canvas, *titleGrip, *titleGrip + *end - title->bounds().center());
    ASSERT_TRUE(title->bounds().contains(*end));
    expectLinesStay("the title dragged onto a line's end of " + nameOf(node));
    const Places before = placesOf(graphics);
    GraphicList parts = node.labels;
    parts.prepend(node.shape);
    const std::optional<QPointF> nodeGrip = gripOf(canvas, parts);
    ASSERT_TRUE(nodeGrip) << nameOf(node) << " shows beside the title";
    clickOnCanvas(canvas, *nodeGrip);
    ASSERT_TRUE(canvas.selectedGraphics().contains(node.shape) ||
                std::any_of(node.labels.cbegin(), node.labels.cend(),
                            [&](const auto& label) { return canvas.selectedGraphics().contains(label); }));
    QTest::keyClick(&canvas, Qt::Key_Down);
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        const QLineF was = before.value(graphic.get());
        const bool member = parts.contains(graphic);
        const QPointF beginShift(0, member || (isLine(graphic) && shape.contains(was.p1())) ? 1 : 0);
        const QPointF endShift(0, member || (isLine(graphic) && shape.contains(was.p2())) ? 1 : 0);
        EXPECT_EQ(placeOf(*graphic), QLineF(was.p1() + beginShift, was.p2() + endShift))
            << nameOf(node) << " nudged under the title: " << graphic->className().toStdString() << " \""
            << graphic->textString().toStdString() << "\" from " << placeText(was);
    }
    const QList<QLineF> taken = linesOf(document.graphics());
    ASSERT_TRUE(select(canvas, title));
    nudge(canvas, *title, Qt::Key_Up, 100);
    EXPECT_EQ(linesOf(document.graphics()), taken) << "the title moved on leaves the node's lines";
    clickOnCanvas(canvas, *gripOf(canvas, parts));
    QTest::keyClick(&canvas, Qt::Key_Up);
    expectLinesStay("the node nudged back");

    // A copy of the title, pasted, nudged down across the chart.
    ASSERT_TRUE(select(canvas, title));
    QTest::keyClick(&canvas, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&canvas, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(canvas.selectedGraphics().size(), 1);
    const std::shared_ptr<SKTGraphic> pasted = canvas.selectedGraphics().first();
    ASSERT_NE(pasted, title);
    EXPECT_TRUE(nudge(canvas, *pasted, Qt::Key_Down, kNudges)) << "the pasted title nudged over a line's end";
    expectLinesStay("a pasted title nudged across the chart");

    SKTWindowController* reopened = saveCloseAndReopen(window, site);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(linesOf(reopened->document()->graphics()), drawn)
        << "the saved page has " << linesText(linesOf(reopened->document()->graphics()));
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartLinesStayRoadTest, ::testing::ValuesIn(kCharts));

} // namespace
