/*
 * Writes form fields as HTML together with the PHP pieces that mail their values. generate()
 * branches on the form type, finds the matching label box among the page's text boxes, and hands
 * body, reading line and mail line to the CodeWidgetHelper. A form tag ties the parts together:
 * the input's name, the "$form" variable and the label all carry the same number. Options of one
 * choice group share that tag, and the option tag tells their labels apart.
 */
#include "codegen/FormFieldCode.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeWidgetHelper.h"
#include "codegen/PageCodeContext.h"
#include "codegen/PhpText.h"

using CodeTemplate::format;

namespace {

const QString kLabel = QStringLiteral("textLabel");

QString plainTextOf(const SKTGraphic& box)
{
    // A null text becomes an empty one, and Windows line ends become single line feeds, so later
    // steps see one kind of line end.
    QString text = box.textString().isNull() ? QStringLiteral("") : box.textString();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// The label text (escaped for the page) and the element number of the label's class.
struct Label {
    QString text;
    int number = 0;
};

Label labelOf(const SKTGraphic& e, const PageCodeContext& page)
{
    // Starts from the element's own text and the count of text boxes as number; both stand when no
    // label box matches.
    Label label{PhpText::labelText(plainTextOf(e)), int(page.textViewArray.size())};
    // The loop does not stop at a match, so the last label with the same tag and option tag wins.
    for (const std::shared_ptr<SKTGraphic>& box : page.textViewArray) {
        if (box->formType() == kLabel && box->formTag() == e.formTag() &&
            box->formOptionTag() == e.formOptionTag())
            label = {PhpText::labelText(plainTextOf(*box)), page.layerOf(box.get())};
    }
    // The page's own PHP prints the question; it is the system's code, not typed text.
    if (e.formOptionTag() == FormFieldCode::kBotCheckOption)
        label.text = QString::fromLatin1(FormFieldCode::kBotCheckQuestion);
    return label;
}

// The field's value in the mail text.
QString valuePiece(int formTag)
{
    // The quotes close the surrounding PHP literal, join the variable and open the literal again:
    // tag 4 gives '.$form4.'<p>.
    return format("'.$form%d.'<p>", {formTag});
}

QString labelledPiece(const QString& label, int formTag)
{
    // Only the label is escaped for the single-quoted literal. The value piece must go in as it
    // is, because its quotes have to end the literal for the variable to be read.
    return format("<b>%@</b><p>%@", {PhpText::singleQuoted(label), valuePiece(formTag)});
}

QString groupMessage(const SKTGraphic& e, const PageCodeContext& page)
{
    // Looks for the group's question, not the option's own label; without one the mail line holds
    // the value alone.
    const std::shared_ptr<SKTGraphic> label = FormFieldCode::grabRadioLabel(e, page.textViewArray);
    if (!label)
        return valuePiece(e.formTag());
    return labelledPiece(PhpText::labelText(plainTextOf(*label)), e.formTag());
}

QString labelledGroup(int tag, int labelNumber, const QString& label, const QString& control)
{
    // The label's number picks the CSS class of its text, and the tag links the label to its
    // field.
    return format(
        "<div class=\"form-group\"><label for=\"form%d\"><div class=text%d>%@</div></label>\n%@\n</div>",
        {tag, labelNumber, label, control});
}

QString submitMarkup(const SKTGraphic& e, int n, const PageCodeContext& page)
{
    const QString caption = plainTextOf(e);
    // The callback may be unset. It receives the caption as typed, before the escaping done for
    // the attribute.
    if (page.storeSubmitButtonValue)
        page.storeSubmitButtonValue(caption);
    const QString value = PhpText::labelText(caption);
    const int tag = e.formTag();
    // Alignment 1 centres the button and 2 sets it right, each in a paragraph; other values write
    // the bare input.
    if (e.responsiveAlignment() == 1)
        return format("<p align=center><input class=text%d type=\"%@\" value=\"%@\" name=form%d></p>\n",
                      {n, e.formType(), value, tag});
    if (e.responsiveAlignment() == 2)
        return format("<p align=right><input class=text%d type=\"%@\" value=\"%@\" name=form%d></p>\n",
                      {n, e.formType(), value, tag});
    return format("<input class=text%d type=\"%@\" value=\"%@\" name=form%d>\n",
                  {n, e.formType(), value, tag});
}

} // namespace

namespace FormFieldCode {

bool isBotCheckAnswer(const SKTGraphic& box)
{
    return box.formType() == u"text" && box.formOptionTag() == kBotCheckOption;
}

bool headsMailedValue(const SKTGraphic& label)
{
    return label.formType() == kLabel &&
           (label.formOptionTag() == kGroupOption || label.formOptionTag() == kEmailOption);
}

bool isChoice(const QString& formType)
{
    return formType == u"radio" || formType == u"checkbox";
}

bool isField(const QString& formType)
{
    static const QStringList fields{QStringLiteral("text"),   QStringLiteral("password"),
                                    QStringLiteral("radio"),  QStringLiteral("checkbox"),
                                    QStringLiteral("submit"), QStringLiteral("textarea")};
    return fields.contains(formType);
}

QString phpRead(const QString& formType, int formTag)
{
    // The handler's formMailValue gives the value as typed, HTML-escaped, a check box list joined with ", ",
    // and "" for an unanswered choice.
    if (formType == u"textarea")
        return format("$form%d = nl2br(formMailValue('form%d'));\n", {formTag, formTag});
    // Tag 4 gives "$form4 = formMailValue('form4');". Kinds that match neither test, such as
    // "submit", get the empty text.
    if (formType == u"text" || formType == u"password" || isChoice(formType))
        return format("$form%d = formMailValue('form%d');\n", {formTag, formTag});
    return QStringLiteral("");
}

bool isThisMultipleChoiceLabel(const SKTGraphic& box, const GraphicList& boxes)
{
    // The group option alone is not enough: a radio button or check box with the same tag must
    // also be in the list.
    if (box.formType() != kLabel || box.formOptionTag() != kGroupOption)
        return false;
    for (const std::shared_ptr<SKTGraphic>& other : boxes) {
        if (isChoice(other->formType()) && other->formTag() == box.formTag())
            return true;
    }
    return false;
}

std::shared_ptr<SKTGraphic> grabRadioLabel(const SKTGraphic& choice, const GraphicList& boxes)
{
    // Returns the first match, unlike labelOf, which keeps the last.
    for (const std::shared_ptr<SKTGraphic>& box : boxes) {
        if (box->formType() == kLabel && box->formOptionTag() == kGroupOption &&
            box->formTag() == choice.formTag())
            return box;
    }
    return nullptr;
}

bool generate(const SKTGraphic& e, int n, const PageCodeContext& page, CodeWidgetHelper& code)
{
    const QString& type = e.formType();
    const int tag = e.formTag();
    QString body = QStringLiteral("");
    QString message = QStringLiteral("");
    // Stays true for every kind except a submit button, which clears it below.
    bool marginAddOff = true;
    if (type == kLabel) {
        // A choice group's label is plain text; every other label stands in its field's markup.
        if (isThisMultipleChoiceLabel(e, page.textViewArray))
            return false;
    } else if (type == u"text") {
        const Label label = labelOf(e, page);
        // The required attribute, which makes the browser refuse an empty field, is written only
        // when the flag is exactly 1.
        const QString input =
            e.formRequiredFlag() == 1
                ? format("<input class=\"form-control text%d\" type=\"%@\" name=form%d required>\n",
                         {n, type, tag})
                : format("<input class=\"form-control text%d\" type=\"%@\" name=form%d>\n", {n, type, tag});
        body = labelledGroup(tag, label.number, label.text, input);
        // The server checks the bot-check answer; the mail carries only what the visitor tells the owner.
        message = isBotCheckAnswer(e) ? QStringLiteral("") : labelledPiece(label.text, tag);
    } else if (type == u"password") {
        // A password field gets no label lookup, so both its markup and its mail line go without a
        // label text.
        body = format("<input class=text%d type=\"%@\" name=form%d>\n", {n, type, tag});
        message = valuePiece(tag);
    } else if (type == u"radio") {
        const Label label = labelOf(e, page);
        // The label text serves twice, as the posted value and as the visible caption. Buttons
        // with one tag share one name, so the browser lets only one of them be chosen.
        body =
            format("<div class=radio>\n<label>\n<input class=text%d type=\"%@\" value=\"%@\" name=form%d>\n"
                   "<div class=text%d>%@</div>\n</label>\n</div>",
                   {n, type, label.text, tag, label.number, label.text});
        message = groupMessage(e, page);
    } else if (type == u"checkbox") {
        const Label label = labelOf(e, page);
        // The brackets in the name, "form4[]" for tag 4, make PHP collect all ticked boxes of the
        // group into an array.
        const QString input = format("<input class=text%d type=\"%@\" value=\"%@\" name=\"%@\">\n",
                                     {n, type, label.text, format("form%d[]", {tag})});
        body = format("<div class=checkbox>\n<label>\n%@\n<div class=text%d>%@</div>\n</label>\n</div>",
                      {input, label.number, label.text});
        message = groupMessage(e, page);
    } else if (type == u"submit") {
        body = submitMarkup(e, n, page);
        marginAddOff = false;
    } else if (type == u"textarea") {
        const Label label = labelOf(e, page);
        // One text row for each 15 units of height, cut down to a whole number: a height of 100
        // gives 6 rows.
        const int rows = int(int(e.bounds().height()) / 15.0);
        const QString area =
            e.formRequiredFlag() == 1
                ? format("<textarea class=\"form-control text%d\" rows=%d name=form%d required></textarea>\n",
                         {n, rows, tag})
                : format("<textarea class=\"form-control text%d\" rows=%d name=form%d></textarea>\n",
                         {n, rows, tag});
        body = labelledGroup(tag, label.number, label.text, area);
        message = labelledPiece(label.text, tag);
    } else {
        return false;
    }
    // The helper is written only from here on, so an answer of false leaves it untouched. A label
    // that belongs to a field gets here with empty texts and still answers true, which keeps it
    // from being written a second time as plain text.
    code.setBodyString(body);
    // The bot-check answer gets no reading line here, just as it gets no mail line above.
    code.setFormResponseBody(isBotCheckAnswer(e) ? QStringLiteral("") : phpRead(type, tag));
    code.setFormMessageBody(message);
    code.setNoMarginAddOnFlag(marginAddOff);
    return true;
}

} // namespace FormFieldCode
