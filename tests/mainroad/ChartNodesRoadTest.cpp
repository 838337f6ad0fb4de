#include "ChartTemplates.h"
#include "MainRoadSupport.h"

// Every chart template holds together when a node moves: a node (a shape, the labels on it, the ends of the
// lines that join it to other nodes) dragged by the rim of its shape or by one of its labels goes as one,
// the lines' other ends stay, and each end still lies on the node's shape, not on a label over it.

namespace {

using namespace ChartTemplates;

// After the node went by `moved`: its shape and labels went so far, so did the line ends that lay on its
// shape (each of them on the shape still), and everything else is where it was.
void expectMovedTogether(const GraphicList& graphics, const Node& node, const Places& before,
                         const QPointF& moved, const char* grip)
{
    const QRectF area = QRectF(before.value(node.shape.get()).p1(), before.value(node.shape.get()).p2());
    const auto near = [](const QPointF& a, const QPointF& b) { return QLineF(a, b).length() < 0.01; };
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        const QLineF was = before.value(graphic.get());
        const QLineF now = placeOf(*graphic);
        const bool member = graphic == node.shape || node.labels.contains(graphic);
        const bool beginOn = isLine(graphic) && area.contains(was.p1());
        const bool endOn = isLine(graphic) && area.contains(was.p2());
        const QPointF beginShift = member || beginOn ? moved : QPointF();
        const QPointF endShift = member || endOn ? moved : QPointF();
        EXPECT_TRUE(near(now.p1(), was.p1() + beginShift) && near(now.p2(), was.p2() + endShift))
            << nameOf(node) << " dragged by " << grip << ": " << graphic->className().toStdString() << " \""
            << graphic->textString().toStdString() << "\" from " << placeText(was) << " is at "
            << placeText(now);
        for (const auto& [on, end] : {std::pair{beginOn, now.p1()}, std::pair{endOn, now.p2()}}) {
            if (on) {
                EXPECT_EQ(objectAt(graphics, end), node.shape)
                    << nameOf(node) << " dragged by " << grip << ": a line's end lies on its shape";
            }
        }
    }
}

class ChartNodesRoadTest : public MainRoadTest, public ::testing::WithParamInterface<ChartTemplate> {};

TEST_P(ChartNodesRoadTest, ANodeDraggedTakesItsLabelsAndLinesAlong)
{
    const ChartTemplate& entry = GetParam();
    launchAs(QString::fromLatin1(entry.product));
    SKTWindowController* window =
        startNewWebsiteFrom(pathInHome(QStringLiteral("Sites/Chart")), QString::fromUtf8(entry.category),
                            QString::fromUtf8(entry.thumbnail));
    ASSERT_NE(window, nullptr);
    SKTGraphicView& canvas = *window->graphicView();
    const GraphicList graphics = window->document()->graphics();
    const QList<Node> nodes = nodesOf(graphics);
    ASSERT_GE(nodes.size(), 7) << "the chart's nodes are found";
    // Every line joins two nodes: each of its ends lies on the shape of one.
    for (const std::shared_ptr<SKTGraphic>& line : graphics) {
        if (!isLine(line))
            continue;
        const auto shapeAt = [&](const QPointF& end) {
            const std::shared_ptr<SKTGraphic> object = objectAt(graphics, end);
            return std::any_of(nodes.cbegin(), nodes.cend(), [&](const Node& n) { return n.shape == object; })
                       ? object
                       : nullptr;
        };
        const auto from = shapeAt(line->beginPoint());
        const auto to = shapeAt(line->endPoint());
        EXPECT_TRUE(from && to && from != to)
            << "a line joins two nodes: " << placeText(placesOf({line}).value(line.get()));
    }
    const GraphicList captions = captionsOf(graphics, nodes);

    for (const Node& node : nodes) {
        ASSERT_FALSE(node.labels.isEmpty()) << "every node is named";
        const Places before = placesOf(graphics);
        // By the rim of its shape, 50 points up: the top of the shape, clear of its labels.
        const QRectF shape = node.shape->bounds();
        const QPointF rim(shape.center().x(), shape.top() + 5);
        ASSERT_EQ(objectAt(graphics, rim), node.shape);
        dragOnCanvas(canvas, rim, rim + QPointF(0, -50));
        expectMovedTogether(graphics, node, before, QPointF(0, -50), "its rim");
        for (const std::shared_ptr<SKTGraphic>& caption : std::as_const(captions)) {
            EXPECT_FALSE(node.shape->bounds().intersects(caption->bounds()))
                << nameOf(node) << " 50 points up covers \"" << caption->textString().toStdString() << "\"";
        }

        // Then by its last label, 50 points down again.
        const Places lifted = placesOf(graphics);
        const QPointF label = node.labels.last()->bounds().center();
        dragOnCanvas(canvas, label, label + QPointF(0, 50));
        expectMovedTogether(graphics, node, lifted, QPointF(0, 50), "a label");
    }
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartNodesRoadTest, ::testing::ValuesIn(kCharts));

} // namespace
