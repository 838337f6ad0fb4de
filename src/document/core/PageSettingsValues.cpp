/*
 * Translates between stored page settings and the segments of the controls that show them. One
 * table holds a row for each control, and both directions of the lookup work by position in that
 * row's value list. Each direction has its own fallback.
 */
#include "document/core/PageSettingsValues.h"

int PageSettingsSegmentTable::segmentFor(const QVariant& value) const
{
    const qsizetype at = values.indexOf(value);
    // An unlisted encoding gives -1, and valueFor(-1) then gives an invalid value, so the stored
    // encoding survives a save.
    return at >= 0 ? int(at) : segmentForOther;
}

QVariant PageSettingsSegmentTable::valueFor(int segment) const
{
    return segment >= 0 && segment < values.size() ? values[segment] : valueForOther;
}

// Rows must stand in enum order, because the lookup below indexes by position and never checks a
// row's segment field. A missing row would still compile, leaving an empty one at the end.
const std::array<PageSettingsSegmentTable, size_t(PageSettingsSegment::Count)>& pageSettingsSegmentTables()
{
    // A stored value is matched exactly: a quality of 0.8 or a size of 3000 shows the fallback segment and
    // is saved back as that segment's value.
    static const std::array<PageSettingsSegmentTable, size_t(PageSettingsSegment::Count)> tables{{
        {PageSettingsSegment::PageWidth,
         "pageWidthManualSegmentControl",
         {QStringLiteral("Automatic"), QStringLiteral("Manual")},
         {false, true},
         0,
         true},
        {PageSettingsSegment::Encoding,
         "encodingControl",
         {QStringLiteral("UTF-8"), QStringLiteral("UTF-16"), QStringLiteral("Win-1251")},
         {QStringLiteral("UTF-8"), QStringLiteral("UTF-16"), QStringLiteral("Win-1251")},
         -1,
         QVariant()},
        {PageSettingsSegment::ImageType,
         "imageTypeControl",
         {QStringLiteral("PNG"), QStringLiteral("JPEG")},
         {QStringLiteral("PNG"), QStringLiteral("JPEG")},
         1,
         QStringLiteral("JPEG")},
        {PageSettingsSegment::ImageMaxSize,
         "imageMaxSizeControl",
         {QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("1500"), QStringLiteral("2000"),
          QStringLiteral("5000")},
         {500, 1000, 1500, 2000, 5000},
         4,
         5000},
        {PageSettingsSegment::BackgroundQuality,
         "backgroundQualityControl",
         {QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%")},
         {1.0, 0.75, 0.5},
         0,
         1.0},
    }};
    return tables;
}

const PageSettingsSegmentTable& pageSettingsSegmentTable(PageSettingsSegment segment)
{
    // Count is no valid argument: it would index one past the last row.
    return pageSettingsSegmentTables()[size_t(segment)];
}
