/*
 * Decides from a page's extension and generator tag what document it becomes, and maps the import
 * window's segments to encoding names.
 */
#include "app/import/ImportedPage.h"

#include "document/format/PageFileFormat.h"

#include <array>

namespace ImportedPage {

namespace {

const QString kHtml = QStringLiteral("html");
const QString kPhp = QStringLiteral("php");
const QString kFormDocumentType = QStringLiteral("quarnel");

// The order must match the titles of the import window, since the two lists are joined by position
// alone. The window's fifth segment, ASCII, is left to the fallback.
constexpr std::array kSegmentEncodings = {"UTF-8", "UTF-16", "WINDOWS-1251", "GB18030"};
const char* const kFallbackEncoding = "ASCII";

} // namespace

std::optional<Kind> kindOf(const QString& extension, const QString& pageText,
                           const QString& documentExtension)
{
    const auto& [velkTag, formTag] = PageFile::Head::acceptedGenerators;
    if (extension == kHtml && pageText.contains(velkTag))
        return Kind{documentExtension, kHtml};
    if (extension == kPhp && (pageText.contains(velkTag) || pageText.contains(formTag)))
        return Kind{kFormDocumentType, kPhp};
    return std::nullopt;
}

const char* encodingOfSegment(int segment)
{
    // The range is checked before the cast, so -1 also gives ASCII instead of a huge index.
    return segment >= 0 && segment < int(kSegmentEncodings.size()) ? kSegmentEncodings[size_t(segment)]
                                                                   : kFallbackEncoding;
}

} // namespace ImportedPage
