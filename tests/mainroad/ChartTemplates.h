#pragma once

#include "model/SKTGraphic.h"
#include "model/SKTLine.h"

#include <QHash>
#include <QLineF>
#include <QString>

#include <algorithm>
#include <ostream>
#include <string>

// The chart templates of the two chart designers, and what a test reads of a chart: its nodes (a shape
// without words on which line ends lie, with the texts lying on it), its lines and where everything is.
namespace ChartTemplates {

struct ChartTemplate {
    const char* product;
    const char* category;
    const char* thumbnail;
};

inline void PrintTo(const ChartTemplate& entry, std::ostream* os)
{
    *os << entry.product << " " << entry.thumbnail;
}

inline const ChartTemplate kCharts[] = {
    {"Tamble Chart Designer Pro", "Team", "Team."},
    {"Tamble Chart Designer Pro", "Network", "Office."},
    {"Tamble Chart Designer Pro 2", "Team", "Team."},
    {"Tamble Chart Designer Pro 2", "Network", "Office."},
};

inline bool isLine(const std::shared_ptr<SKTGraphic>& graphic)
{
    return std::dynamic_pointer_cast<SKTLine>(graphic) != nullptr;
}

inline bool isBlank(const SKTGraphic& graphic)
{
    return graphic.textString().trimmed().isEmpty();
}

// Where an object of the page is: a line by its two ends, any other object by its bounds.
inline QLineF placeOf(const SKTGraphic& graphic)
{
    if (dynamic_cast<const SKTLine*>(&graphic))
        return QLineF(graphic.beginPoint(), graphic.endPoint());
    return QLineF(graphic.bounds().topLeft(), graphic.bounds().bottomRight());
}

// Where every object of the page is.
using Places = QHash<const SKTGraphic*, QLineF>;

inline Places placesOf(const GraphicList& graphics)
{
    Places places;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics)
        places.insert(graphic.get(), placeOf(*graphic));
    return places;
}

// The frontmost object other than a line whose bounds hold the point (the page lists its front first).
inline std::shared_ptr<SKTGraphic> objectAt(const GraphicList& graphics, const QPointF& point)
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

inline QList<Node> nodesOf(const GraphicList& graphics)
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

// The words of the page that are on no node: its title, subtitle and note.
inline GraphicList captionsOf(const GraphicList& graphics, const QList<Node>& nodes)
{
    GraphicList captions;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (!isLine(graphic) && !isBlank(*graphic) &&
            std::none_of(nodes.cbegin(), nodes.cend(),
                         [&](const Node& n) { return n.labels.contains(graphic); }))
            captions << graphic;
    }
    return captions;
}

inline std::string placeText(const QLineF& place)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(place.x1())
        .arg(place.y1())
        .arg(place.x2())
        .arg(place.y2())
        .toStdString();
}

inline std::string nameOf(const Node& node)
{
    return node.labels.isEmpty() ? "a node" : node.labels.first()->textString().toStdString();
}

} // namespace ChartTemplates
