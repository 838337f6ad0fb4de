/*
 * Reads single facts out of a page file and rewrites single markers in it by plain text search.
 * Most readers fetch the file through PageText and search its lines or its whole text;
 * grabSourceCode instead takes the raw bytes and settles the encoding itself. The writers pass an
 * edit to one shared helper, which reads the whole text, applies the edit and writes the result
 * back. Nothing is kept between calls, so each call on a path reads the file anew.
 */
#include "document/format/PageMarkers.h"

#include "codegen/CodeText.h"
#include "document/format/PageCharset.h"
#include "document/format/PageText.h"
#include "platform/Format.h"

#include <QFile>
#include <QStringDecoder>

namespace DataCentre {

namespace {

using namespace PageFile;

// The value of the last line holding the marker, cut at the marker's length from the line's start and
// less the closing characters; null when no line holds it, empty when the line is too short to cut.
QString lastMetaValue(const QString& path, Text marker, Text close, bool keepShortValue)
{
    QString value;
    for (const QString& line : PageText::scannedLines(PageText::read(path))) {
        if (!line.contains(marker))
            continue;
        // A keywords line whose value is "a,b" leaves that value plus the two closing characters
        // here, and chopping two gives "a,b". The size test comes first because chopped() must not
        // be asked for more characters than there are.
        const QString rest = line.mid(marker.size());
        if (rest.size() >= close.size())
            value = rest.chopped(close.size());
        else
            value = keepShortValue ? rest : QStringLiteral("");
    }
    return value;
}

// Only the end is trimmed; blanks at the front stay. A carriage return counts as a blank too.
QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// Rewrites the file with the edit of its text; a file that cannot be read is left alone.
template <typename Edit> bool rewrite(const QString& path, Edit edit)
{
    // The test is for null, not for empty, so an empty text still goes through the edit and can
    // receive its first marker.
    const QString text = PageText::read(path);
    if (text.isNull())
        return false;
    return PageText::write(path, edit(text));
}

// Switching on adds a line feed and the marker, but switching off takes only the marker, so each
// such pair leaves the text one line feed longer. The file is written back even when there was no
// marker to remove.
bool applyFlagMarker(const QString& path, int flag, Text marker)
{
    return rewrite(path, [&](QString text) {
        if (flag == 1)
            return text + u'\n' + marker;
        return text.remove(marker);
    });
}

} // namespace

QString grabSourceCode(const QString& path)
{
    const std::optional<QByteArray> read = PageText::readBytes(path);
    if (!read)
        return {};
    const QByteArray& bytes = *read;
    // A byte-order mark settles the encoding, so it is looked for before UTF-8 is tried on the
    // bytes.
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked);
        return decoder.decode(bytes);
    }
    // Stateless makes a sequence cut off at the end of the data an error instead of input still to
    // be continued. A Latin-1 file ending in the byte E9 would otherwise pass as UTF-8 and lose
    // its last letter.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // decode() does its work only on conversion to QString, so the result must be held as a
    // QString before hasError() is asked.
    const QString text = utf8.decode(bytes);
    // An empty file must not come back as null, because null tells the caller that the file could
    // not be read.
    if (!utf8.hasError())
        return text.isNull() ? QStringLiteral("") : text;
    // Latin-1 gives every byte a character, so this last resort cannot fail.
    return QString::fromLatin1(bytes);
}

QString grabEncodingType(const QString& path)
{
    // A line too short to cut yields an empty value here, which then counts as no declaration and
    // ends as UTF-8.
    const QString value = lastMetaValue(path, Head::contentTypeMeta, Head::contentTypeMetaClose, false);
    return value.isEmpty() ? QStringLiteral("UTF-8") : PageCharset::encodingTypeOfDeclared(value);
}

QString grabMetaKeywords(const QString& path)
{
    // Short values are kept: a line with a single character after the marker, less than the
    // closing text, returns that character.
    const QString value = lastMetaValue(path, Head::keywordsMeta, Head::metaContentClose, true);
    return value.isNull() ? QStringLiteral("") : value;
}

QString grabMetaDescription(const QString& path)
{
    const QString value = lastMetaValue(path, Head::descriptionMeta, Head::metaContentClose, true);
    return value.isNull() ? QStringLiteral("") : value;
}

QString grabCustomHeaderCode(const QString& path)
{
    const QStringList lines = PageText::lines(PageText::read(path));
    const CountedBlock& block = Head::customHeaderCode;
    int count = 0;
    qsizetype markerLine = -1;
    // The loop runs on after a match, so the last complete marker line wins; one without its
    // closing text leaves an earlier match standing.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(block.start))
            continue;
        // The block follows the very line its count is read from; blanks after "-->" do not hide it.
        const QString rest = withoutTrailingBlanks(lines[i].mid(block.start.size()));
        if (!rest.endsWith(block.end))
            continue;
        count = Format::intValue(rest.chopped(block.end.size()));
        markerLine = i;
    }
    if (count <= 0 || markerLine < 0)
        return QStringLiteral("");
    return lines.mid(markerLine + 1, count).join(u'\n');
}

QString grabPublishExt(const QString& path)
{
    // All the flags are worked out to return one. A caller that needs several should read the text
    // once and call grabMarkerFlags itself.
    return grabMarkerFlags(PageText::read(path)).publishExt;
}

bool isBootStrapBeingUsed(const QString& path)
{
    return grabMarkerFlags(PageText::read(path)).bootstrapUsed;
}

bool grabBaseTemplateStatusFlag(const QString& path)
{
    return grabMarkerFlags(PageText::read(path)).useBaseTemplate;
}

bool grabInheritMetadataFlag(const QString& path)
{
    return grabMarkerFlags(PageText::read(path)).inheritMetadata;
}

bool grabInheritCustomHeadercodeFlag(const QString& path)
{
    return grabMarkerFlags(PageText::read(path)).inheritCustomHeaderCode;
}

bool grabRotateCanvas90Flag(const QString& path)
{
    return grabMarkerFlags(PageText::read(path)).rotateCanvas90;
}

bool grabDuplicateBaseTemplateStatusFlag(const QString& path)
{
    return grabMarkerFlags(PageText::read(path)).baseTemplateDuplicated;
}

// The whole text is searched for each marker, wherever it stands. A null or empty text holds none,
// which gives the path readers their defaults for an unreadable file.
PageMarkerFlags grabMarkerFlags(const QString& text)
{
    PageMarkerFlags flags;
    flags.useBaseTemplate = text.contains(Trailer::useBaseTemplate);
    flags.inheritMetadata = text.contains(Trailer::inheritMetadata);
    flags.inheritCustomHeaderCode = text.contains(Trailer::inheritCustomHeader);
    flags.rotateCanvas90 = text.contains(Trailer::rotateCanvas90);
    flags.baseTemplateDuplicated = text.contains(Trailer::baseTemplateDuplicated);
    flags.bootstrapUsed = text.contains(Head::bootstrapStyleSheet);
    flags.publishExt = grabMiddleString(Trailer::publishExt.start, Trailer::publishExt.end, text);
    return flags;
}

bool grabCenterFlag(const QString& text)
{
    // The searched text stops just before the number, so a centring rule of any page width
    // matches.
    return text.contains(Style::centringRule);
}

bool grabManualPageWidthFlag(const QString& text)
{
    return text.contains(Head::manualViewport);
}

QString grabMiddleString(const QString& start, const QString& end, const QString& text)
{
    const qsizetype startAt = text.indexOf(start);
    if (startAt < 0)
        return QStringLiteral("");
    const qsizetype valueAt = startAt + start.size();
    // An end string standing before the start one belongs to something else: look past the start.
    const qsizetype endAt = text.indexOf(end, valueAt);
    if (endAt < 0)
        return QStringLiteral("");
    // With a 21-character start at 0 and the end at 24, this takes the three characters from 21. A
    // marker holding an empty value gives the same result as a missing one.
    return text.mid(valueAt, endAt - valueAt);
}

bool applyPageTitle(const QString& path, const QString& title)
{
    const ValueMarker& marker = Trailer::pageTitle;
    // Written as the page writes it, so the title reads back the same.
    const QString written = marker.written(CodeText::escapedLine(title));
    return rewrite(path, [&](QString text) {
        const qsizetype startAt = text.indexOf(marker.start);
        if (startAt < 0) {
            // A text ending in a line feed has an empty last line, which the marker fills;
            // otherwise a line feed is added first. The test for an empty text comes first, so
            // constLast() is not reached for it.
            const bool endsLine = text.isEmpty() || PageText::lines(text).constLast().isEmpty();
            return endsLine ? text + written : text + u'\n' + written;
        }
        // The marker is replaced where it stands, through its end name or, without one, its line's end.
        const qsizetype lineEnd = PageText::lines(text.mid(startAt)).constFirst().size() + startAt;
        // This search can run into later lines, so its result is checked against the line's end
        // below. With the line ending at 140 and the end name found at 300, only the text up to
        // 140 is replaced and the lines between survive.
        const qsizetype endAt = text.indexOf(marker.end, startAt + marker.start.size());
        const qsizetype replacedEnd =
            endAt >= 0 && endAt + marker.end.size() <= lineEnd ? endAt + marker.end.size() : lineEnd;
        return text.replace(startAt, replacedEnd - startAt, written);
    });
}

bool applyPublishingExt(const QString& path, const QString& extension)
{
    const ValueMarker& marker = Trailer::publishExt;
    return rewrite(path, [&](const QString& text) {
        QStringList lines = PageText::lines(text);
        for (QString& line : lines) {
            // The entire line gives way to the marker, along with anything else on it. The file is
            // written even if no line matched, so a true result does not show that the extension
            // was recorded.
            if (line.contains(marker.start))
                line = marker.written(extension);
        }
        return lines.join(u'\n');
    });
}

bool applyBaseTemplate(const QString& path, int flag)
{
    return applyFlagMarker(path, flag, Trailer::useBaseTemplate);
}

bool applyInheritMetadata(const QString& path, int flag)
{
    return applyFlagMarker(path, flag, Trailer::inheritMetadata);
}

bool applyInheritCustomHeaderCode(const QString& path, int flag)
{
    return applyFlagMarker(path, flag, Trailer::inheritCustomHeader);
}

bool applyDuplicateBaseTemplateFlag(const QString& path, int flag)
{
    return applyFlagMarker(path, flag, Trailer::baseTemplateDuplicated);
}

bool appendStringToFile(const QString& path, const QString& text)
{
    // These two line feeds are the lead that withoutKeyedBlocks removes along with a block. A file
    // that cannot be read is not created by appending.
    return rewrite(path, [&](const QString& old) { return old + QStringLiteral("\n\n") + text; });
}

bool replaceKeyedBlocksInFile(const QString& path, const QStringList& keys, const QString& blocks)
{
    // Old blocks go before the new ones are added, or the new would be stripped too. Were an old
    // filled block left in, grabKeyedValue would return its value for a field that has since been
    // emptied. No separator is added here, so the blocks must bring their own leading line breaks.
    return rewrite(path, [&](const QString& old) { return withoutKeyedBlocks(old, keys) + blocks; });
}

} // namespace DataCentre
