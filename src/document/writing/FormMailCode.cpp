#include "document/writing/FormMailCode.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/FormFieldCode.h"
#include "codegen/PhpText.h"
#include "document/core/FormSettingsBlock.h"
#include "document/core/PageSettings.h"
#include "document/format/PageFileFormat.h"
#include "document/writing/FormBotCheck.h"
#include "document/writing/FormMailSending.h"

using CodeTemplate::format;
namespace Form = PageFile::Form;

namespace {

// The answer a visitor gets when the mail did not go: the form page itself would look as if nothing had
// happened, and the visitor can go back to the filled-in form and try again.
const char* const kNotSentAnswer =
    "</head>\n<body>\n<p>Your form was not sent. Please go back and try again later.</p>\n</body>\n</html>\n";

const char* const kMailHeaders =
    "$mail_headers=\"From: %@\\r\\n%@%@MIME-Version: 1.0\\r\\nContent-Type: text/html; charset=UTF-8\\r\\n"
    "Content-Transfer-Encoding: base64\";";

const char* const kMailBody = "$mail_body=chunk_split(base64_encode('<!DOCTYPE html><html><head><meta "
                              "charset=\"UTF-8\"></head><body>%@</body></html>'));";

const char* const kSmtpSending =
    "$mail_sent=formMailSmtp('%@', %d, %@, '%@', '%@', '%@', array(%@), array(%@), \"Date: \".date('r').\""
    "\\r\\nTo: %@\\r\\nSubject: $mail_subject\\r\\n$mail_headers\\r\\n\\r\\n$mail_body\");\n";

const char* const kMailSending = "$mail_sent=mail('%@', $mail_subject, $mail_body, $mail_headers);\n";

// A form without a response address would mail no one, or whoever a mangled address happens to name: its
// mail is never handed on, and the visitor hears so.
const char* const kNoAddress =
    "error_log('Form mail not sent: the form has no response address');\n$mail_sent=false;\n";

const char* const kValidateEmail =
    R"JS(function validateEmail(email)
{ var re = /^(([^<>()[\]\\.,;:\s@\"]+(\.[^<>()[\]\.,;:\s@\"]+)*)|(".+"))@(([[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$/;
return re.test(email);
}
)JS";

// The script keeps the thank-you text for the page loader only: the handler answers with it once the mail
// was accepted, which the script cannot know before the post.
const char* const kValidationScript =
    "<SCRIPT LANGUAGE='JavaScript'>\n%@\nfunction validateForm()\n{\n//FORMREDIRECTURL%@FORMREDIRECTURLEND\n"
    "//FORMSUBMIT%@FORMSUBMITEND\n//FORMEMAILVERIFICATION%@FORMEMAILVERIFICATIONEND\n"
    "//FORMBOTCHECKERMSG%@FORMBOTCHECKERMSGEND\n%@\n%@\n%@\nif (showRequiredAlert==1)\n{\nalert('%@');\n"
    "//FORMMISSINGMSG%@FORMMISSINGMSGEND\nreturn false;\n}\nif (showEmailAlert==1)\n{\nalert('%@');\n"
    "return false;\n}\nif (showBotCheckerAlert==1)\n{\nalert('%@');\nreturn false;\n}\nelse{\n"
    "//FORMRESPONSEMSG%@FORMRESPONSEMSGEND\nreturn true;\n}\n}\n</SCRIPT>";

// The SMTP server the form mails through; none when the page mails with mail().
std::optional<FormMailSending::SmtpServer> smtpServerOf(const PageSettings& d)
{
    return FormMailSending::smtpServer(d.formEmailServer(), d.formEmailPort());
}

// A message as a comment line of the validation script keeps it: without the characters that could end the
// script, and escaped as the page loader reads it.
QString scriptMessage(QString text)
{
    for (const QChar c : QStringLiteral("{})(;><"))
        text.remove(c);
    return PhpText::scriptText(text);
}

// The address the page goes on to, as the script's comment keeps it.
QString scriptUrl(QString url)
{
    url.replace(QLatin1Char('<'), QLatin1String("%3C"));
    url.replace(QLatin1Char('>'), QLatin1String("%3E"));
    return PhpText::scriptText(url);
}

QString quotedAddress(const QString& address)
{
    return PhpText::singleQuoted(PhpText::withoutLineEnds(address));
}

// The addresses of a list of the settings as the items of a PHP array.
QString addressArray(const QString& list)
{
    QStringList items;
    for (const QString& address : FormMailSending::addresses(list))
        items << u'\'' + PhpText::singleQuoted(address) + u'\'';
    return items.join(QLatin1String(", "));
}

// The mail's subject: the page's title, or its name where it has none, so no mail arrives without one.
QString subjectOf(const PageSettings& d, const QString& pageName)
{
    const QString title = PhpText::withoutLineEnds(d.pageOfficialName()).trimmed();
    const QString name = title.isEmpty() ? PhpText::withoutLineEnds(pageName).trimmed() : title;
    return name.isEmpty() ? QStringLiteral("Form Feedback") : QStringLiteral("Feedback from ") + name;
}

// The Reply-To of the mail: the last field that holds the sender's address and is marked for it, its
// value kept only when it is one address.
QString replyLines(const GraphicList& fields)
{
    int tag = 0;
    bool found = false;
    for (const std::shared_ptr<SKTGraphic>& field : fields) {
        if (field->formOptionTag() == FormFieldCode::kEmailOption && field->markAsReplyToEmailFlag() == 1) {
            tag = field->formTag();
            found = true;
        }
    }
    if (!found)
        return QStringLiteral("");
    return format(
        "$reply_email=str_replace(array(\"\\r\",\"\\n\"),'',formMailText('form%d'));\n"
        "$reply_to=filter_var($reply_email,FILTER_VALIDATE_EMAIL)?\"Reply-To: $reply_email\\r\\n\":\"\";",
        {tag});
}

// The mail's subject, headers and body, the same for either road: HTML in UTF-8, sent as base64 so that no
// line of a long answer is too long for a mail server and no byte of it is taken for the end of the mail.
QString mailLines(const PageSettings& d, const QString& pageName, const GraphicList& fields,
                  const QString& message)
{
    const QString replyLine = replyLines(fields);
    const QString cc = d.siteCCFeedbackEmail().isEmpty()
                           ? QStringLiteral("")
                           : format("Cc: %@\\r\\n", {PhpText::headerValue(d.siteCCFeedbackEmail())});
    const QString reply = replyLine.isEmpty() ? QStringLiteral("") : QStringLiteral("{$reply_to}");
    const QString subject =
        format("$mail_subject=\"%@\";",
               {PhpText::doubleQuoted(FormMailSending::encodedHeaderText(subjectOf(d, pageName)))
                    .replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"))});
    return format("%@\n%@\n%@\n%@",
                  {replyLine, subject,
                   format(kMailHeaders, {PhpText::headerValue(d.siteFeedbackEmail()), cc, reply}),
                   format(kMailBody, {FormMailSending::asciiMarkup(message)})});
}

QString sending(const PageSettings& d)
{
    if (!FormMailSending::isAddressList(d.siteFeedbackEmail()))
        return QString::fromLatin1(kNoAddress);
    const std::optional<FormMailSending::SmtpServer> server = smtpServerOf(d);
    if (!server)
        return format(kMailSending, {quotedAddress(d.siteFeedbackEmail())});
    using PhpText::singleQuoted;
    return format(kSmtpSending, {singleQuoted(server->host), server->port,
                                 server->implicitTls ? QStringLiteral("true") : QStringLiteral("false"),
                                 singleQuoted(PhpText::withoutLineEnds(d.formEmailUsername())),
                                 singleQuoted(d.formEmailPassword()),
                                 singleQuoted(FormMailSending::addresses(d.siteFeedbackEmail()).value(0)),
                                 addressArray(d.siteFeedbackEmail()), addressArray(d.siteCCFeedbackEmail()),
                                 PhpText::headerValue(d.siteFeedbackEmail())});
}

// A message shown to the visitor from the handler, as typed; nothing for an empty one.
QString visitorAlert(const QString& message)
{
    return message.isEmpty()
               ? QStringLiteral("")
               : format("?><script>alert('%@');</script><?php\n", {PhpText::scriptLiteral(message)});
}

// What the visitor is answered: the thank-you (and the page to go on to) once the mail was accepted, and
// a plain page saying it was not sent otherwise.
QString answer(const PageSettings& d)
{
    const QString thanks = visitorAlert(d.formSentResponse());
    const QString redirect =
        d.formRedirectURL().isEmpty()
            ? QStringLiteral("")
            : format("echo\"<meta http-equiv='refresh' content='0; url=%@'>\";\n",
                     {PhpText::doubleQuoted(CodeText::safeLinkTarget(d.formRedirectURL()))});
    return format("if ($mail_sent)\n{\n%@%@}\nelse\n{\n?>%@<?php\nexit;\n}",
                  {thanks, redirect, kNotSentAnswer});
}

QString handler(const PageSettings& d, const QString& pageName, const GraphicList& fields,
                FormMailCode::Mail mail)
{
    QString reads = mail.reads;
    if (d.grabIPFlag() == 1) {
        reads = format("%@\n$ip=$_SERVER['REMOTE_ADDR'];", {reads});
        mail.singleQuoted = format("%@<p><br>Message sent from IP: '.$ip.'<p>", {mail.singleQuoted});
    }
    const QString handling = format(
        "%@\n%@\n%@%@", {reads, mailLines(d, pageName, fields, mail.singleQuoted), sending(d), answer(d)});
    return format("<?php\n%@if (isset($_REQUEST['email']))\n{\n%@%@\n}\n?>\n",
                  {FormBotCheck::setup(), FormMailSending::phpFunctions(),
                   FormBotCheck::guarded(fields, handling, visitorAlert(d.formBotCheckerResponse()))});
}

struct Checks {
    QString required = QStringLiteral("var showRequiredAlert=0;\nvar x;");
    QString email = QStringLiteral("var showEmailAlert=0;\nvar emailX;\nvar validateFlag=true;\n");
    QString botCheck = QStringLiteral("var showBotCheckerAlert=0;\nvar botCheckerValue;");
};

Checks checksOf(const GraphicList& fields, const QString& formName)
{
    Checks c;
    for (const std::shared_ptr<SKTGraphic>& field : fields) {
        const QString& type = field->formType();
        const int tag = field->formTag();
        // A check box group posts a list, which the form has no one value of.
        const bool valued = FormFieldCode::isField(type) && type != u"checkbox" && type != u"submit";
        if (valued && field->formRequiredFlag() == 1)
            c.required = format("%@\nx=document.forms['%@']['form%d'].value;\nif (x==null || x=='')\n"
                                "showRequiredAlert=1;\n",
                                {c.required, formName, tag});
        if (type == u"text" && field->formOptionTag() == FormFieldCode::kEmailOption)
            c.email = format("%@\nemailX=document.forms['%@']['form%d'].value;\n"
                             "validateFlag=validateEmail(emailX);\nif (!validateFlag)\nshowEmailAlert=1;\n",
                             {c.email, formName, tag});
        if (type == u"text" && field->formOptionTag() == FormFieldCode::kBotCheckOption)
            c.botCheck =
                format("%@\nbotCheckerValue=document.forms['%@']['form%d'].value;\n"
                       "if (botCheckerValue!=<?php echo \"$answerNumber\";?>)\nshowBotCheckerAlert=1;\n",
                       {c.botCheck, formName, tag});
    }
    return c;
}

QString validationScript(const PageSettings& d, const GraphicList& fields, const QString& formName)
{
    // The alerts show the messages as typed; the comment lines keep them for the page loader as it has
    // always read them.
    const QString required = scriptMessage(d.formRequiredResponse());
    const QString emailMessage = scriptMessage(d.formEmailVerificationMsg());
    const QString botMessage = scriptMessage(d.formBotCheckerResponse());
    const QString sent = scriptMessage(d.formSentResponse());
    const Checks c = checksOf(fields, formName);
    using PhpText::scriptLiteral;
    return format(kValidationScript,
                  {kValidateEmail, scriptUrl(d.formRedirectURL()), scriptMessage(d.formSubmitButtonValue()),
                   emailMessage, botMessage, c.required, c.email, c.botCheck,
                   scriptLiteral(d.formRequiredResponse()), required,
                   scriptLiteral(d.formEmailVerificationMsg()), scriptLiteral(d.formBotCheckerResponse()),
                   sent});
}

} // namespace

namespace FormMailCode {

QString formCode(const PageSettings& document, const GraphicList& fields, const QString& pageName,
                 const Mail& mail)
{
    return format("%@\n\n%@\n\n%@\n",
                  {handler(document, pageName, fields, mail),
                   validationScript(document, fields, formName(pageName)), FormSettingsBlock::written(document)});
}

QString formName(const QString& pageName)
{
    const QString name = CodeText::safeIdentifier(pageName);
    return name.isEmpty() ? QStringLiteral("form") : name;
}

QString formOpening(const QString& pageName)
{
    // Posted in UTF-8 whatever the page's own charset, as the mail declares.
    return format("<form name=%@ action=%@ onsubmit=\"return validateForm();\" method=post "
                  "accept-charset=\"UTF-8\">",
                  {formName(pageName), CodeText::safeLinkTarget(pageName + QStringLiteral(".php"))});
}

QString formClosing(const GraphicList& fields)
{
    return format("%@<input type=\"hidden\" name=email value=\"%@\"></form>",
                  {FormBotCheck::tokenField(fields), QString(Form::hiddenEmailValue)});
}

} // namespace FormMailCode
