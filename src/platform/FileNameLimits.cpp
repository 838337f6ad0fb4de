/*
 * Measures a name in UTF-8 bytes, and finds or strips its control characters by one shared test.
 */
#include "platform/FileNameLimits.h"

#include <algorithm>

namespace FileNameLimits {

namespace {

bool isControl(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

} // namespace

bool isTooLong(const QString& name)
{
    // Bytes count, not letters: 215 ASCII letters pass, while 108 letters of two bytes each make
    // 216 and fail.
    return name.toUtf8().size() > kLongestNameBytes;
}

bool holdsControlCharacters(const QString& name)
{
    return std::any_of(name.begin(), name.end(), isControl);
}

QString withoutControlCharacters(const QString& name)
{
    QString kept = name;
    kept.removeIf(isControl);
    return kept;
}

} // namespace FileNameLimits
