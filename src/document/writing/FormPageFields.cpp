/*
 * Writes the labels and input fields of a form page and gathers what its mail needs. The body
 * function handles one text box at a time: it returns the markup and appends a record with the
 * box's frame, tag and pieces of mail text to page.form.fields, and the PHP that reads a mailed
 * value to page.form.reads. Then mailText orders those records through FormMailOrder and joins
 * their pieces, so it has to run after the last call of body.
 */
#include "document/writing/FormPageFields.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "codegen/FormFieldCode.h"
#include "codegen/PhpText.h"
#include "document/core/PageSettings.h"
#include "document/format/PageFileFormat.h"
#include "document/writing/FormMailOrder.h"
#include "document/writing/PageAssembly.h"
#include "document/writing/TextBoxCode.h"
#include "profile/DataCentre.h"

#include <algorithm>

using CodeTemplate::format;

namespace {

const QString kLabel = QStringLiteral("textLabel");

// The element number n only picks the style class; the form tag makes the posted name, so options
// with one tag post as one group. A type matched by none of the tests ends as a textarea.
QString inputMarkup(const SKTGraphic& box, int n, const PageSettings& document)
{
    const QString& type = box.formType();
    const int tag = box.formTag();
    if (type == u"text")
        return box.formRequiredFlag() == 1
                   ? format("<input class=text%d type=\"%@\" name=form%d required>\n", {n, type, tag})
                   : format("<input class=text%d type=\"%@\" name=form%d>\n", {n, type, tag});
    if (type == u"password")
        return format("<input class=text%d type=\"%@\" name=form%d>\n", {n, type, tag});
    // Bootstrap's margin on option buttons outweighs the margin of the field's own rule and would set them
    // below the place the canvas shows; only the element's own style outweighs Bootstrap's.
    if (type == u"radio")
        return format("<input class=text%d style=\"margin:0\" type=\"%@\" value=\"%@\" name=form%d>\n\n",
                      {n, type, PhpText::labelText(TextBoxCode::plainText(box)), tag});
    // The brackets make PHP collect the ticked boxes into an array: with tag 3, form3[] arrives as
    // the list form3. Without them only the last ticked value would arrive.
    if (type == u"checkbox")
        return format("<input class=text%d style=\"margin:0\" type=\"%@\" value=\"%@\" name=\"%@\">\n",
                      {n, type, PhpText::labelText(TextBoxCode::plainText(box)), format("form%d[]", {tag})});
    if (type == u"submit") {
        // A page without a caption of its own shows the one its new submit button shows.
        const QString caption = document.formSubmitButtonValue().isEmpty()
                                    ? QString(PageFile::Form::defaultSubmitCaption)
                                    : document.formSubmitButtonValue();
        return format("<input class=text%d type=\"%@\" value=\"%@\" name=form%d>\n",
                      {n, type, PhpText::labelText(caption), tag});
    }
    const QRectF b = box.bounds();
    // Ten units of the box count as one column or row, rounded down: 255 by 48 gets cols=25 and
    // rows=4.
    const int cols = int(b.width()) / 10;
    const int rows = int(b.height()) / 10;
    return box.formRequiredFlag() == 1
               ? format("<textarea class=text%d cols=%d rows=%d name=form%d required></textarea>\n",
                        {n, cols, rows, tag})
               : format("<textarea class=text%d cols=%d rows=%d name=form%d></textarea>\n",
                        {n, cols, rows, tag});
}

// A choice group's value goes into the mail once.
bool groupAlreadyMailed(const PageAssembly& page, const QString& quotedPiece)
{
    // The piece holds just the tag, not the option's own text, so it is the same for all options
    // of a group and finds the one recorded before.
    return std::any_of(page.form.fields.cbegin(), page.form.fields.cend(), [&](const FormSortHelper& field) {
        return field.formMessageBody_quote() == quotedPiece;
    });
}

// Fractions are cut off, so boxes at 100.2 and 100.9 start level when FormMailOrder sorts them.
// The mail pieces are left for the caller to set.
FormSortHelper record(const SKTGraphic& box, const QString& body)
{
    FormSortHelper field;
    const QRectF bounds = box.bounds();
    field.setFormXPosition(int(bounds.x()));
    field.setFormYPosition(int(bounds.y()));
    field.setFormWidth(int(bounds.width()));
    field.setFormHeight(int(bounds.height()));
    field.setFormTag(box.formTag());
    field.setFormBodyString(body);
    return field;
}

} // namespace

namespace FormPageFields {

// None means the box is no part of the form and nothing was recorded.
std::optional<QString> body(PageAssembly& page, SKTGraphic& box, int number, bool escape)
{
    const QString& type = box.formType();
    if (type == kLabel) {
        const QString text =
            box.formOptionTag() == FormFieldCode::kBotCheckOption
                ? QString::fromLatin1(FormFieldCode::kBotCheckQuestion)
                : CodeText::bodyMarkup(TextBoxCode::plainText(box), box.indentFlag(), escape);
        const QString markup = format("<div class=text%d>%@</div>\n", {number, text});
        FormSortHelper field = record(box, markup);
        if (FormFieldCode::headsMailedValue(box)) {
            field.setFormQuestion(true);
            const QString label = PhpText::labelText(TextBoxCode::plainText(box));
            field.setFormMessageBody(format("<b>%@</b><p>", {PhpText::doubleQuoted(label)}));
            field.setFormMessageBody_quote(format("<b>%@</b><p>", {PhpText::singleQuoted(label)}));
        }
        page.form.fields.append(field);
        return markup;
    }
    if (!FormFieldCode::isField(type))
        return std::nullopt;

    const QString markup = inputMarkup(box, number, page.settings);
    FormSortHelper field = record(box, markup);
    // The server checks the bot-check answer; the mail carries only what the visitor tells the owner.
    if (type != u"submit" && !FormFieldCode::isBotCheckAnswer(box)) {
        // Closes the PHP literal around it, joins the variable and opens the literal again: tag 3
        // gives '.$form3.'<p>. The double-quoted piece needs just $form3<p>, as PHP fills in
        // variables there.
        const QString quoted = format("'.$form%d.'<p>", {box.formTag()});
        const bool choice = type == u"radio" || type == u"checkbox";
        // Later options of a group get no mail pieces, yet their records still widen the group's
        // frame in FormMailOrder.
        if (!choice || !groupAlreadyMailed(page, quoted)) {
            field.setFormMessageBody(format("$form%d<p>", {box.formTag()}));
            field.setFormMessageBody_quote(quoted);
        }
        const QString read = FormFieldCode::phpRead(type, box.formTag());
        if (!page.form.reads.contains(read))
            page.form.reads += read;
    }
    page.form.fields.append(field);
    return markup;
}

MailText mailText(const PageAssembly& page)
{
    // The fields were recorded from the last text box to the first: from the back layer to the front.
    const QList<FormSortHelper> fields = page.settings.formOrderLayoutOption() == 1
                                             ? FormMailOrder::layerOrder(page.form.fields)
                                             : FormMailOrder::readingOrder(page.form.fields);
    MailText text{QStringLiteral(""), QStringLiteral("")};
    // Both texts are joined in one pass, so their pieces keep the same order; records without
    // pieces add nothing.
    for (const FormSortHelper& field : fields) {
        text.doubleQuoted += field.formMessageBody();
        text.singleQuoted += field.formMessageBody_quote();
    }
    return text;
}

} // namespace FormPageFields
