/*
 * Scans the head of a page line by line and turns its image rules into checked values for the
 * download. read() picks the lines, ruleOf() breaks one into tokens and looks up four keys, and a
 * rule lacking a usable value for one of them is dropped whole. Callers can therefore build file
 * names from a rule's name and type without checking them again.
 */
#include "app/import/ImportImageRules.h"

#include "app/import/PageImportLimits.h"
#include "document/format/PageFileFormat.h"

#include <QRegularExpression>

#include <optional>

namespace ImportImageRules {

namespace {

const QString kNameKey = QStringLiteral("imagename");
const QString kTypeKey = QStringLiteral("imagetype");
const QString kWidthKey = QStringLiteral("width");
const QString kHeightKey = QStringLiteral("height");

// Names and types become file names in the page folder, so nothing that could leave it passes.
bool isPlainName(const QString& name)
{
    // \A and \z tie the match to the whole string, where "$" would also accept a line break at the
    // end. The "+" refuses an empty name.
    static const QRegularExpression plain(QStringLiteral("\\A[A-Za-z0-9_-]+\\z"));
    return plain.match(name).hasMatch();
}

bool isPictureType(const QString& type)
{
    return type.compare(QLatin1String("JPG"), Qt::CaseInsensitive) == 0 ||
           type.compare(QLatin1String("PNG"), Qt::CaseInsensitive) == 0;
}

// The rule's tokens: ";", "=" and "{" separate like ":", and "px", "#", double quotes and "}" go.
QStringList tokensOf(QString line)
{
    // Example: ".image1{imagename:pic;width:200px}" ends as the tokens ".image1", "imagename",
    // "pic", "width", "200" and each value directly follows its key.
    for (const QChar separator : {u';', u'=', u'{'})
        line.replace(separator, u':');
    for (const QString& dropped :
         {QStringLiteral("px"), QStringLiteral("#"), QStringLiteral("\""), QStringLiteral("}")})
        line.remove(dropped);
    QStringList tokens = line.split(u':');
    for (QString& token : tokens)
        token = token.trimmed();
    return tokens;
}

std::optional<QString> valueAfter(const QStringList& tokens, const QString& key)
{
    // The key must equal a whole token, case included, and its first occurrence counts. A key that
    // is the last token has no value.
    const qsizetype index = tokens.indexOf(key);
    if (index < 0 || index + 1 >= tokens.size())
        return std::nullopt;
    return tokens.at(index + 1);
}

std::optional<int> sideAfter(const QStringList& tokens, const QString& key)
{
    const std::optional<QString> value = valueAfter(tokens, key);
    bool ok = false;
    const int side = value ? value->toInt(&ok) : 0;
    // ok stays false when the key is missing, so a missing, non-numeric or out-of-range side ends
    // the same way.
    if (!ok || side < PageImportLimits::kMinRuleSide || side > PageImportLimits::kMaxRuleSide)
        return std::nullopt;
    return side;
}

std::optional<ImageRule> ruleOf(const QString& line)
{
    const QStringList tokens = tokensOf(line);
    const std::optional<QString> name = valueAfter(tokens, kNameKey);
    const std::optional<QString> type = valueAfter(tokens, kTypeKey);
    const std::optional<int> width = sideAfter(tokens, kWidthKey);
    const std::optional<int> height = sideAfter(tokens, kHeightKey);
    if (!name || !type || !width || !height || !isPlainName(*name) || !isPictureType(*type))
        return std::nullopt;
    return ImageRule{*name, *type, *width, *height};
}

} // namespace

PagePictures read(const QString& pageText)
{
    const qsizetype styleEnd = pageText.indexOf(PageFile::Frame::styleAndHeadClose);
    const QStringView head = styleEnd < 0 ? QStringView(pageText) : QStringView(pageText).left(styleEnd);
    PagePictures pictures;
    for (QStringView line : head.split(u'\n')) {
        while (!line.isEmpty() && (line.front() == u' ' || line.front() == u'\t'))
            line = line.mid(1);
        if (line.contains(PageFile::Style::backgroundImageRule))
            pictures.background = true;
        // The limit counts accepted rules, not lines tried. The background test stands before it,
        // so a background rule after the last accepted image is still seen.
        if (!line.startsWith(PageFile::Rule::image) ||
            pictures.images.size() >= PageImportLimits::kMaxImageRules)
            continue;
        if (const std::optional<ImageRule> rule = ruleOf(line.toString()))
            pictures.images.append(*rule);
    }
    return pictures;
}

} // namespace ImportImageRules
