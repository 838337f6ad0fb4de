/*
 * Converts a page's form settings to marked lines and back. Writing and reading walk the same two
 * tables, which pair each marker with a getter and a setter, so a text setting added to a table is
 * covered in both directions. The writer percent-encodes those values and puts the encoding line
 * last; the reader searches for that line first, steps back to the "<?php" before it and looks up
 * each marker from there. The two numeric settings are handled outside the tables and are not
 * encoded.
 */
#include "document/core/FormSettingsBlock.h"

#include "document/core/PageSettings.h"
#include "document/format/PageFileFormat.h"
#include "platform/Format.h"

#include <QUrl>

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>

namespace FormSettingsBlock {

namespace {

namespace Form = PageFile::Form;
using PageFile::Text;
using PageFile::ValueMarker;

// Pages written since settings are kept whole name the encoding on a line of the block; the block also keeps
// the values the validation script shows, which the script can only hold without some of their characters.
constexpr ValueMarker kEncoding{Text{"//FORMSETTINGSENCODING=="}, Text{"==FORMSETTINGSENCODINGEND"}};
// The reader accepts a block only when its encoding line holds exactly this word, so changing it
// makes pages already written unreadable here.
constexpr Text kPercentEncoded{"percent"};
constexpr ValueMarker kRedirectUrl{Text{"//FORMSETTINGREDIRECTURL=="}, Text{"==FORMSETTINGREDIRECTURLEND"}};
constexpr ValueMarker kSubmitCaption{Text{"//FORMSETTINGSUBMIT=="}, Text{"==FORMSETTINGSUBMITEND"}};
constexpr ValueMarker kResponseMessage{Text{"//FORMSETTINGRESPONSEMSG=="},
                                       Text{"==FORMSETTINGRESPONSEMSGEND"}};
constexpr ValueMarker kMissingMessage{Text{"//FORMSETTINGMISSINGMSG=="}, Text{"==FORMSETTINGMISSINGMSGEND"}};
constexpr ValueMarker kEmailVerification{Text{"//FORMSETTINGEMAILVERIFICATION=="},
                                         Text{"==FORMSETTINGEMAILVERIFICATIONEND"}};
constexpr ValueMarker kBotCheckerMessage{Text{"//FORMSETTINGBOTCHECKERMSG=="},
                                         Text{"==FORMSETTINGBOTCHECKERMSGEND"}};

// The text settings in the order the block writes them; the SMTP account only when any part of it is set,
// so a page that mails with mail() keeps no account lines.
struct TextSetting {
    // Only a reference is kept, so the marker has to live as long as the table that names it.
    const ValueMarker& marker;
    QString (PageSettings::*get)() const;
    void (PageSettings::*set)(QString);
};

// Kept apart from the other texts because these lines are written all together or not at all: with
// only a port set, the other three still get lines, with empty values.
const TextSetting kAccount[] = {
    {Form::smtpServer, &PageSettings::formEmailServer, &PageSettings::setFormEmailServer},
    {Form::smtpUsername, &PageSettings::formEmailUsername, &PageSettings::setFormEmailUsername},
    {Form::smtpPassword, &PageSettings::formEmailPassword, &PageSettings::setFormEmailPassword},
    {Form::smtpPort, &PageSettings::formEmailPort, &PageSettings::setFormEmailPort},
};

// The order matters to the written block alone, since reading finds each value by its marker.
const TextSetting kTexts[] = {
    {Form::responseEmail, &PageSettings::siteFeedbackEmail, &PageSettings::setSiteFeedbackEmail},
    {Form::responseEmailCc, &PageSettings::siteCCFeedbackEmail, &PageSettings::setSiteCCFeedbackEmail},
    {kRedirectUrl, &PageSettings::formRedirectURL, &PageSettings::setFormRedirectURL},
    {kSubmitCaption, &PageSettings::formSubmitButtonValue, &PageSettings::setFormSubmitButtonValue},
    {kResponseMessage, &PageSettings::formSentResponse, &PageSettings::setFormSentResponse},
    {kMissingMessage, &PageSettings::formRequiredResponse, &PageSettings::setFormRequiredResponse},
    {kEmailVerification, &PageSettings::formEmailVerificationMsg, &PageSettings::setFormEmailVerificationMsg},
    {kBotCheckerMessage, &PageSettings::formBotCheckerResponse, &PageSettings::setFormBotCheckerResponse},
};

// The value between the marker's words, from the first start word at or after `from`; none without it.
std::optional<QString> valueOf(const QString& text, const ValueMarker& marker, qsizetype from = 0)
{
    const qsizetype start = text.indexOf(marker.start, from);
    if (start < 0)
        return std::nullopt;
    const qsizetype valueStart = start + marker.start.size();
    // The search starts behind the start word, so
    // "//FORMSETTINGSUBMIT==Send==FORMSETTINGSUBMITEND" yields "Send". With nothing between the
    // words the result is an empty string, which differs from no value.
    const qsizetype end = text.indexOf(marker.end, valueStart);
    // A start word without its end word counts as no value at all.
    if (end < 0)
        return std::nullopt;
    return text.mid(valueStart, end - valueStart);
}

QString line(const ValueMarker& marker, const QString& value)
{
    return marker.written(value) + u'\n';
}

} // namespace

// "@" is exempted from encoding and "-", which Qt would leave alone, is forced into it: "a-b@c"
// becomes "a%2Db@c". The result is pure ASCII, so Latin-1 holds it without loss.
QString encodedValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "@", "-"));
}

// Checks every "%" before decoding anything, so a value is either decoded whole or returned
// untouched, never half of each.
QString decodedValue(const QString& value)
{
    const QByteArray ascii = value.toLatin1();
    for (qsizetype i = 0; i < ascii.size(); ++i) {
        if (ascii[i] != '%')
            continue;
        // The length test comes first so that the two digits exist: in "100%" the sign is the last
        // character and the text comes back unchanged. The uchar casts keep bytes above 127 from
        // reaching isxdigit as negative numbers.
        if (i + 2 >= ascii.size() || !isxdigit(uchar(ascii[i + 1])) || !isxdigit(uchar(ascii[i + 2])))
            return value;
    }
    // The bytes are joined before they are read as UTF-8, because one character may span several
    // escapes: "%C3%A9" is a single "é".
    return QString::fromUtf8(QByteArray::fromPercentEncoding(ascii));
}

QString written(const PageSettings& settings)
{
    QString block = QStringLiteral("<?php\n");
    const bool anyAccountValue =
        std::any_of(std::begin(kAccount), std::end(kAccount),
                    [&](const TextSetting& s) { return !(settings.*s.get)().isEmpty(); });
    if (anyAccountValue) {
        for (const TextSetting& setting : kAccount)
            block += line(setting.marker, encodedValue((settings.*setting.get)()));
    }
    block += u'\n';
    block += line(Form::responseIp, QString::number(settings.grabIPFlag()));
    block += line(Form::displayOption, QString::number(settings.formOrderLayoutOption()));
    for (const TextSetting& setting : kTexts)
        block += line(setting.marker, encodedValue((settings.*setting.get)()));
    // Has to stay inside this block, because the reader finds the block by going back from this
    // line to the nearest "<?php".
    block += line(kEncoding, kPercentEncoded);
    return block + QStringLiteral("?>\n");
}

bool read(PageSettings& settings, const QString& text)
{
    const qsizetype encodingLine = text.lastIndexOf(kEncoding.start);
    // An encoding line without its end word gives no value, which also compares unequal. This test
    // precedes every setter, so a false result leaves the settings as they were.
    if (encodingLine < 0 || valueOf(text, kEncoding, encodingLine) != QString(kPercentEncoded))
        return false;
    // The block that holds the encoding line: header code or handler text before it changes nothing.
    const qsizetype block = std::max<qsizetype>(0, text.lastIndexOf(QLatin1String("<?php"), encodingLine));
    for (const auto& group : {std::span<const TextSetting>(kAccount), std::span<const TextSetting>(kTexts)}) {
        // A marker that is absent sets an empty text instead of keeping the old one. The writer
        // omits the account lines when all are empty, so this is how a cleared account reads back
        // as cleared.
        for (const TextSetting& setting : group)
            (settings.*
             setting.set)(decodedValue(valueOf(text, setting.marker, block).value_or(QStringLiteral(""))));
    }
    settings.setGrabIPFlag(Format::intValue(valueOf(text, Form::responseIp, block).value_or(QString())));
    settings.setFormOrderLayoutOption(
        Format::intValue(valueOf(text, Form::displayOption, block).value_or(QString())));
    return true;
}

} // namespace FormSettingsBlock
