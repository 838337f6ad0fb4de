#include "window/pages/CardSides.h"

#include <QFileInfo>

namespace CardSides {

namespace {

struct SideRecord {
    Side side;
    const char* pageName;
    const char* label;
};

// In the order the page list shows them: the card as it opens, from the front to the back.
constexpr SideRecord kSides[] = {
    {Side::Front, "1", "Front"},
    {Side::Inside1, "3", "Inside 1"},
    {Side::Inside2, "4", "Inside 2"},
    {Side::Back, "2", "Back"},
};

const SideRecord& recordOf(Side side)
{
    for (const SideRecord& record : kSides) {
        if (record.side == side)
            return record;
    }
    return kSides[0];
}

} // namespace

QString pageName(Side side)
{
    return QString::fromLatin1(recordOf(side).pageName);
}

QString label(Side side)
{
    return QString::fromLatin1(recordOf(side).label);
}

std::optional<Side> sideOfPage(const QString& documentName)
{
    const QString name = QFileInfo(documentName).completeBaseName();
    for (const SideRecord& record : kSides) {
        if (name == QLatin1String(record.pageName))
            return record.side;
    }
    return std::nullopt;
}

int listPosition(const QString& documentName)
{
    const std::optional<Side> side = sideOfPage(documentName);
    if (!side)
        return int(std::size(kSides));
    for (int position = 0; position < int(std::size(kSides)); ++position) {
        if (kSides[position].side == *side)
            return position;
    }
    return int(std::size(kSides));
}

} // namespace CardSides
