#include "document/core/PageSettings.h"
#include "document/files/PageLimits.h"
#include "document/format/PageCharset.h"
#include "document/format/PageEntities.h"
#include "document/format/PageFileFormat.h"
#include "document/format/PageObjectRules.h"
#include "document/format/PageRecords.h"
#include "document/format/PageText.h"
#include "document/reading/ObjectRuleReaders.h"
#include "document/reading/PageLoading.h"
#include "document/reading/PageReading.h"
#include "document/reading/StringServices.h"
#include "platform/Format.h"
#include "profile/ProductSelection.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

// The style part of a stored page: the head's meta lines and one object rule per line.

namespace {

using namespace PageFile;

// The value of a head line that begins with the prefix: the rest of the line less its closing characters.
std::optional<QString> headValue(const QString& line, QLatin1StringView prefix, int closingLength)
{
    const qsizetype at = line.indexOf(prefix);
    if (at < 0)
        return std::nullopt;
    const QString rest = DataCentre::velkSubstringFromIndex(line, int(at + prefix.size()));
    return rest.size() >= closingLength ? rest.chopped(closingLength) : QStringLiteral("");
}

void readHeadLine(PageLoad& load, const QString& line)
{
    PageSettings& d = load.settings;
    const bool ownMetadata = load.pageName == DataCentre::kBaseTemplateName;
    if (d.inheritMetaKeywordsFlag() != 1 || ownMetadata) {
        if (const auto keywords = headValue(line, Head::keywordsMeta, int(Head::metaContentClose.size())))
            d.setMetaKeywords(PageEntities::decoded(*keywords));
    }
    if (d.inheritMetaDescriptionFlag() != 1 || ownMetadata) {
        if (const auto description =
                headValue(line, Head::descriptionMeta, int(Head::metaContentClose.size())))
            d.setMetaDescription(PageEntities::decoded(*description));
    }
    if (const auto charset = headValue(line, Head::contentTypeMeta, int(Head::contentTypeMetaClose.size())))
        d.setEncodingType(PageCharset::encodingTypeOfDeclared(*charset));
    if (load.ownSettings) {
        if (const auto width = headValue(line, Head::viewportMeta.start, int(Head::viewportMeta.end.size())))
            d.setWebPageWidth(PageObjectRules::intOf(*width));
    }
}

// The rule kinds in the order each line is tested against them; every kind is tested independently.
struct RuleKind {
    QLatin1StringView prefix;
    bool positioned;
    void (*read)(PageLoad& load, const PageObjectRule& rule);
};

const RuleKind kRuleKinds[] = {
    {Rule::text, true,
     [](PageLoad& load, const PageObjectRule& rule) {
         load.reading.pageRecords().textViewArray.append(
             ObjectRuleReaders::readText(load.reading, rule, load.pageName, load.formPage));
     }},
    {Rule::slideshow, true,
     [](PageLoad& load, const PageObjectRule& rule) {
         auto& list = load.reading.pageRecords().slideshowArray;
         list.append(ObjectRuleReaders::readSlideshow(rule, int(list.size())));
     }},
    {Rule::galleryGrid, true,
     [](PageLoad& load, const PageObjectRule& rule) {
         auto& list = load.reading.pageRecords().galleryArray;
         list.append(ObjectRuleReaders::readGalleryGrid(rule, int(list.size())));
     }},
    {Rule::tableGrid, true,
     [](PageLoad& load, const PageObjectRule& rule) {
         auto& list = load.reading.pageRecords().tableArray;
         list.append(ObjectRuleReaders::readTableGrid(rule, int(list.size())));
     }},
    {Rule::line, true,
     [](PageLoad& load, const PageObjectRule& rule) {
         load.reading.pageRecords().lineArray.append(ObjectRuleReaders::readLine(rule));
     }},
    {Rule::image, false,
     [](PageLoad& load, const PageObjectRule& rule) {
         if (auto record = ObjectRuleReaders::readImage(rule, load.pictures))
             load.reading.pageRecords().imageViewArray.append(std::move(record));
     }},
    {Rule::snippet, false,
     [](PageLoad& load, const PageObjectRule& rule) {
         load.reading.pageRecords().htmlSnippetArray.append(
             ObjectRuleReaders::readSnippet(load.reading, rule, load.pageName));
     }},
};

[[noreturn]] void refuseForObjects(const PageLoad& load)
{
    throw PageReadError(
        QStringLiteral("The page \"%1\" holds more than %2 objects, the most one page may hold.")
            .arg(QFileInfo(load.pagePath).fileName(), PageLimits::grouped(PageLimits::kObjectsPerPage))
            .toStdString());
}

bool isObjectRule(QStringView line)
{
    return std::any_of(std::begin(kRuleKinds), std::end(kRuleKinds), [&](const RuleKind& kind) {
        return PageObjectRules::isRuleLine(line, kind.prefix, kind.positioned);
    });
}

// The number of lines a header code block takes out of the page after its opening line; none when the line
// opens no block.
int headerBlockLength(QStringView line)
{
    for (const CountedBlock& block : {Head::customHeaderCode, Head::quarnelCustomHeaderCode}) {
        if (!line.startsWith(block.start))
            continue;
        QStringView count = line.sliced(block.start.size());
        count.chop(std::min(block.end.size(), count.size()));
        return std::max(0, Format::intValue(count.toString()));
    }
    return 0;
}

} // namespace

namespace PageLoading {

void refuseCrowdedPage(const PageLoad& load, QStringView source)
{
    // Counted on the text as it stands, before it is split and its rules are read, so that a page of
    // hundreds of thousands of rules is refused at once. Only lines the reading counts as well are counted:
    // the object rules before the style part ends, less the lines of header code blocks.
    const qsizetype styleEnd = source.indexOf(Frame::styleAndHeadClose);
    const qsizetype end = styleEnd < 0 ? source.size() : styleEnd;
    int count = 0;
    qsizetype skipped = 0;
    PageText::forEachLine(source, [&](qsizetype start, qsizetype length) {
        if (start >= end)
            return false;
        const QStringView line = source.sliced(start, std::min(length, end - start));
        if (skipped > 0)
            --skipped;
        else if (const int block = headerBlockLength(line))
            skipped = block;
        else if (isObjectRule(line) && ++count > PageLimits::kObjectsPerPage)
            refuseForObjects(load);
        return true;
    });
}

QStringList pageLines(const QString& text)
{
    return PageText::lines(text);
}

void readStylePart(PageLoad& load, const QString& stylePart)
{
    for (const QString& line : PageText::scannedLines(stylePart)) {
        readHeadLine(load, line);
        for (const RuleKind& kind : kRuleKinds) {
            if (PageObjectRules::isRuleLine(line, kind.prefix, kind.positioned)) {
                countObject(load);
                kind.read(load, PageObjectRule(line));
            }
        }
        if (load.ownSettings && line.contains(Style::backgroundImageRule))
            readBackgroundImage(load);
    }
}

void readOldTables(PageLoad& load, const QString& stylePart, myTextViewList& cells)
{
    for (const QString& line : PageText::scannedLines(stylePart)) {
        if (PageObjectRules::isRuleLine(line, Rule::oldTable, true) &&
            !line.contains(Rule::oldTableExclusion)) {
            countObject(load);
            load.reading.pageRecords().tableArray.append(
                ObjectRuleReaders::readOldTable(PageObjectRule(line)));
        }
        if (PageObjectRules::isRuleLine(line, Rule::oldTableCell, true)) {
            countObject(load);
            cells.append(ObjectRuleReaders::readOldTableCell(PageObjectRule(line)));
        }
    }
}

void readBackgroundImage(PageLoad& load)
{
    const QDir folder(load.pictures.folder());
    PageSettings& d = load.settings;
    // The unscaled original when there is one; a JPEG found wins over a PNG. Every background line of
    // the page reads the same files: they are decoded once.
    QImage found;
    for (const char* type : {"PNG", "JPG"}) {
        const QString extension = QString::fromLatin1(type);
        QString name = QStringLiteral("backgroundo.") + extension;
        if (!QFileInfo::exists(folder.filePath(name)))
            name = QStringLiteral("background.") + extension;
        const QImage picture = load.pictures.storedFile(name);
        if (picture.isNull())
            continue;
        found = picture;
        d.setBackgroundImageType(extension);
    }
    // Without a picture the page keeps its colour.
    if (found.isNull())
        return;
    d.setBackgroundImage(found);
    d.setBackgroundImageFlag(2);
    load.backgroundImageRead = true;
}

void countObject(PageLoad& load)
{
    if (++load.objectCount > PageLimits::kObjectsPerPage)
        refuseForObjects(load);
}

} // namespace PageLoading
