#pragma once

#include <QHash>
#include <QList>

#include <memory>

class SKTGraphic;
using GraphicList = QList<std::shared_ptr<SKTGraphic>>;

// The form pieces of a page looked up by their tags, read once for a whole command: a command over many
// pieces asks for each partner without walking the page again. Holds the page as it was read; a command
// that inserts or removes graphics, or changes tags, reads it again.
class FormOptionIndex {
public:
    explicit FormOptionIndex(const GraphicList& page);

    // The first other text graphic of the page, in page order, with the graphic's form tag and option tag;
    // null for none.
    std::shared_ptr<SKTGraphic> partnerOf(const SKTGraphic& graphic) const;
    // The option labels and field labels of the page ("textLabel" text graphics), in page order.
    const GraphicList& labels() const { return m_labels; }

private:
    // The first two text graphics of each form tag and option tag: the partner of the first is the second,
    // of any other the first.
    struct Pair {
        std::shared_ptr<SKTGraphic> first;
        std::shared_ptr<SKTGraphic> second;
    };
    QHash<std::pair<int, int>, Pair> m_byTags;
    GraphicList m_labels;
};
