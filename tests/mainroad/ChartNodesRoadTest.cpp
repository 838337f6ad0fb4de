#include "MainRoadSupport.h"

#include "model/SKTLine.h"

#include <QHash>

// Every chart template holds together when a node moves: a node (a shape, the labels on it, the ends of the
// lines that join it to other nodes) dragged by the rim of its shape or by one of its labels goes as one,
// the lines' other ends stay, and each end still lies on the node's shape, not on a label over it.

namespace {

struct ChartTemplate {
    const char* product;
    const char* category;
    const char* thumbnail;
};

void PrintTo(const ChartTemplate& entry, std::ostream* os)
{
    *os << entry.product << " " << entry.thumbnail;
}

const ChartTemplate kCharts[] = {
    {"Tamble Chart Designer Pro", "Team", "Team."},
    {"Tamble Chart Designer Pro", "Network", "Office."},
    {"Tamble Chart Designer Pro 2", "Team", "Team."},
    {"Tamble Chart Designer Pro 2", "Network", "Office."},
};

bool isLine(const std::shared_ptr<SKTGraphic>& graphic)
{
    return std::dynamic_pointer_cast<SKTLine>(graphic) != nullptr;
}

bool isBlank(const SKTGraphic& graphic)
{
    return graphic.textString().trimmed().isEmpty();
}

// Where every object of the page is: a line by its two ends, any other object by its bounds.
using Places = QHash<const SKTGraphic*, QLineF>;

Places placesOf(const GraphicList& graphics)
{
    Places places;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (isLine(graphic))
            places.insert(graphic.get(), QLineF(graphic->beginPoint(), graphic->endPoint()));
        else
            places.insert(graphic.get(),
                          QLineF(graphic->bounds().topLeft(), graphic->bounds().bottomRight()));
    }
    return places;
}

// The frontmost object other than a line whose bounds hold the point (the page lists its front first).
std::shared_ptr<SKTGraphic> objectAt(const GraphicList& graphics, const QPointF& point)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (!isLine(graphic) && graphic->bounds().contains(point))
            return graphic;
    }
    return nullptr;
}

// A node of a chart: a shape without words on which line ends lie, and the texts lying on it.
struct Node {
    std::shared_ptr<SKTGraphic> shape;
    GraphicList labels;
};

QList<Node> nodesOf(const GraphicList& graphics)
{
    QList<Node> nodes;
    for (const std::shared_ptr<SKTGraphic>& shape : graphics) {
        if (isLine(shape) || !isBlank(*shape))
            continue;
        const QRectF area = shape->bounds();
        const bool joined = std::any_of(graphics.cbegin(), graphics.cend(), [&](const auto& line) {
            return isLine(line) && (area.contains(line->beginPoint()) || area.contains(line->endPoint()));
        });
        if (!joined)
            continue;
        Node node{shape, {}};
        for (const std::shared_ptr<SKTGraphic>& label : graphics) {
            if (!isLine(label) && !isBlank(*label) && area.contains(label->bounds()))
                node.labels << label;
        }
        nodes << node;
    }
    return nodes;
}

std::string placeText(const QLineF& place)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(place.x1())
        .arg(place.y1())
        .arg(place.x2())
        .arg(place.y2())
        .toStdString();
}

std::string nameOf(const Node& node)
{
    return node.labels.isEmpty() ? "a node" : node.labels.first()->textString().toStdString();
}

// After the node went by `moved`: its shape and labels went so far, so did the line ends that lay on its
// shape (each of them on the shape still), and everything else is where it was.
void expectMovedTogether(const GraphicList& graphics, const Node& node, const Places& before,
                         const QPointF& moved, const char* grip)
{
    const QRectF area = QRectF(before.value(node.shape.get()).p1(), before.value(node.shape.get()).p2());
    const auto near = [](const QPointF& a, const QPointF& b) { return QLineF(a, b).length() < 0.01; };
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        const QLineF was = before.value(graphic.get());
        const QLineF now = isLine(graphic)
                               ? QLineF(graphic->beginPoint(), graphic->endPoint())
                               : QLineF(graphic->bounds().topLeft(), graphic->bounds().bottomRight());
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
    // The words of the page that are on no node: its title, subtitle and note.
    GraphicList captions;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (!isLine(graphic) && !isBlank(*graphic) &&
            std::none_of(nodes.cbegin(), nodes.cend(),
                         [&](const Node& n) { return n.labels.contains(graphic); }))
            captions << graphic;
    }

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
