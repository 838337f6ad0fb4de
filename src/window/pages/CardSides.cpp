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
constexpr int kSideCount = int(std::size(kSides));

// The position of the side a page document (or page file) of that name is; kSideCount for any other page.
int positionOfPage(const QString& documentName)
{
    const QString name = QFileInfo(documentName).completeBaseName();
    for (int position = 0; position < kSideCount; ++position) {
        if (name == QLatin1String(kSides[position].pageName))
            return position;
    }
    return kSideCount;
}

} // namespace

QString label(Side side)
{
    for (const SideRecord& record : kSides) {
        if (record.side == side)
            return QString::fromLatin1(record.label);
    }
    return {};
}

std::optional<Side> sideOfPage(const QString& documentName)
{
    const int position = positionOfPage(documentName);
    if (position == kSideCount)
        return std::nullopt;
    return kSides[position].side;
}

int listPosition(const QString& documentName)
{
    return positionOfPage(documentName);
}

} // namespace CardSides
