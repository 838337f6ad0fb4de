#include "document/writing/FormBotCheck.h"

#include "codegen/CodeTemplate.h"
#include "codegen/FormFieldCode.h"

#include <QStringList>

using CodeTemplate::format;

namespace {

// The key is the page file itself: the server reads it, a visitor only ever gets what it prints.
const char* const kSetup = "$firstNumber=rand(0,9);\n$secondNumber=rand(0,9);\n"
                           "$answerNumber=$firstNumber+$secondNumber;\n"
                           "$questionString=\"$firstNumber + $secondNumber=\";\n"
                           "function formBotCheckToken($time, $answer)\n{\n"
                           "return $time.'-'.hash_hmac('sha256', $time.':'.$answer, "
                           "__FILE__.hash_file('sha256', __FILE__));\n}\n"
                           "$botCheckToken=formBotCheckToken(time(), $answerNumber);\n";

// A day to fill in the form; a signed answer cannot be posted again and again for ever.
const char* const kCheck = "function formBotCheckPassed($answer)\n{\n"
                           "$token=formMailText('botcheck');\n"
                           "$time=strstr($token, '-', true);\n"
                           "$answer=trim($answer);\n"
                           "return $time !== false && ctype_digit($time) && time() - (int)$time <= 86400\n"
                           "&& preg_match('/^[0-9]{1,4}$/', $answer)\n"
                           "&& hash_equals(formBotCheckToken($time, (int)$answer), $token);\n}\n";

const char* const kTokenField =
    "<input type=\"hidden\" name=botcheck value=\"<?php echo $botCheckToken;?>\">";

// The form tags of the fields that take the answer.
QList<int> answerTags(const GraphicList& fields)
{
    QList<int> tags;
    for (const std::shared_ptr<SKTGraphic>& field : fields) {
        if (field->formType() == u"text" && field->formOptionTag() == FormFieldCode::kBotCheckOption)
            tags << field->formTag();
    }
    return tags;
}

} // namespace

namespace FormBotCheck {

QString setup()
{
    return QString::fromLatin1(kSetup);
}

QString tokenField(const GraphicList& fields)
{
    return answerTags(fields).isEmpty() ? QStringLiteral("") : QString::fromLatin1(kTokenField);
}

QString guarded(const GraphicList& fields, const QString& handling, const QString& refusal)
{
    const QList<int> tags = answerTags(fields);
    if (tags.isEmpty())
        return handling;
    QStringList failures;
    for (const int tag : tags)
        failures << format("!formBotCheckPassed(formMailText('form%d'))", {tag});
    return format("%@if (%@)\n{\n%@}\nelse\n{\n%@\n}",
                  {kCheck, failures.join(QLatin1String(" || ")), refusal, handling});
}

} // namespace FormBotCheck
