/*
 * Reads one text rule of a page into one text record. `readText` sends the texts of form pages to
 * `readFormField`, which first gathers the whole rule into a `FormRule`, then picks a factory call
 * by form type and copies the gathered values onto the new record with the `apply...` helpers. The
 * box model, section place and editor state are not part of `FormRule`; they are read straight
 * from the rule as a last step. A form type that matches no branch leaves through
 * `generateATextView`, which reads the rule afresh.
 */
#include "codegen/FormFieldCode.h"
#include "document/core/FormElementRecords.h"
#include "document/core/PageSettings.h"
#include "document/format/PageFileFormat.h"
#include "document/reading/ObjectRuleReaders.h"
#include "document/reading/PageReading.h"
#include "document/reading/RuleReading.h"
#include "model/NoNumber.h"
#include "model/records/myTextView.h"
#include "profile/ProductSelection.h"
#include "profile/services/HexColor.h"

// Text rules of form pages: each field is rebuilt by the form factory of its form type and given what
// its rule stores. Rules of any other form type are text boxes.

namespace {

namespace P = PageFile::Property;
using Scope = PageObjectRule::Scope;

// Form option tags whose text fields get a placeholder of their own. The body reading tests the
// same -22 as a literal, to give the matching label its "1+2=", so both places have to change
// together.
constexpr int kEmailOption = -11;
constexpr int kBotCheckerOption = -22;

// Everything a form rule says about its field.
struct FormRule {
    int left = 0;
    int top = 0;
    int tag = 0;
    int cornerRadius = 0;
    // Zero when the rule tells no size; a submit button then takes its default size instead.
    int width = 0;
    int height = 0;
    QString hoverColor;
    QString hoverTextColor;
    bool moveLock = false;
    QFont font;
    QString color;
    // Empty when the rule has no background, which leaves the factory's own fill in place.
    std::optional<QString> background;
    // Empty when the rule has no form type; the rule then ends up as a plain text box.
    std::optional<QString> formType;
    int formTag = kNoNumber;
    int formOptionTag = kNoNumber;
    int formRequiredFlag = 0;
    int groupNumber = kNoNumber;
    int markAsReply = 0;
    // The field's own border, as stored.
    QString borderLine;
    // The stored width, even when the border style is one that is not drawn.
    int borderWidth = 0;
    QString borderColor;
};

// A missing size gives 0, and "100%" becomes 9999 without any growth. Other values are grown by
// the padding and border around the content: a stored 120 with a growth of 12 gives 132.
int extentOf(const std::optional<QString>& value, int growth)
{
    if (!value)
        return 0;
    if (*value == u"100%")
        return 9999;
    return PageObjectRules::intOf(*value) + growth;
}

// Position, left, top and z-index must be present, or reading the rule throws; everything else
// falls back to a default or stays empty.
FormRule readFormRule(PageSettings& document, const PageObjectRule& rule)
{
    FormRule f;
    // Read only for the check that it is there; its value is not used.
    rule.requiredString(P::position);
    f.cornerRadius = rule.truncated(P::borderRadius, 0);
    int borderWidth = rule.integer(P::borderWidth, 0);
    int padding = rule.integer(P::padding, 0);
    const QString borderStyle = rule.string(P::borderStyle, QStringLiteral("none"));
    // A border that is not drawn takes no room, so it must not enlarge the field. Only this local
    // width is cleared, not the one kept in the record.
    if (!RuleReading::isDrawnBorderStyle(borderStyle))
        borderWidth = 0;
    // The comparison is exact, capital letter included: for "Solid" the padding does not count
    // towards the size.
    if (borderStyle == u"Solid")
        padding = 0;
    // Padding and border stand on both sides, hence the factor 2: padding 4 and border 1 make a
    // stored width of 100 into 110. Bootstrap pages use the stored size as it is.
    const int growth = document.usingBootStrapFlag() ? 0 : 2 * (padding + borderWidth);
    f.width = extentOf(rule.value(P::width), growth);
    f.height = extentOf(rule.value(P::height), growth);
    f.left = rule.requiredInt(P::left);
    f.top = rule.requiredInt(P::top);
    f.tag = rule.requiredInt(P::zIndex);
    f.hoverColor = rule.string(P::hoverColor, QStringLiteral(""), Scope::WholeLine);
    f.hoverTextColor = rule.string(P::hoverTextColor, QStringLiteral(""), Scope::WholeLine);
    f.moveLock = rule.truncated(P::fixed, 0) == 1;
    const QString family = RuleReading::fontFamilyOf(rule);
    f.font = RuleReading::displayFont(document, family, rule.integer(P::fontSize, 0));
    f.color = rule.string(P::color, QStringLiteral("000000"));
    f.background = rule.value(P::backgroundColor);
    f.formType = rule.value(P::formType, Scope::WholeLine);
    // A rule without form tags has none; it never takes another field's.
    f.formTag = rule.integer(P::formTag, kNoNumber, Scope::WholeLine);
    f.formOptionTag = rule.integer(P::formOptionTag, kNoNumber, Scope::WholeLine);
    f.formRequiredFlag = rule.integer(P::formRequiredFlag, 0, Scope::WholeLine);
    f.groupNumber = rule.truncated(P::groupNumber, kNoNumber);
    f.markAsReply = rule.integer(P::markAsReplyFlag, 0);
    f.borderLine = borderStyle;
    // Read again from the rule, because the local `borderWidth` may have been set to 0 above.
    f.borderWidth = rule.integer(P::borderWidth, 0);
    // The older spelling "bordercolor" is tried when the usual property is missing, and black when
    // both are.
    f.borderColor =
        rule.string(P::borderColor, rule.string(QStringLiteral("bordercolor"), QStringLiteral("000000")));
    return f;
}

void applyText(myTextView& field, const QString& text)
{
    field.textView()->setString(text);
}

// The colour is kept twice, as a colour in the view and as its hex string in the record; both have
// to be set together.
void applyTextColor(myTextView& field, const FormRule& f)
{
    field.textView()->setTextColor(DataCentre::colorWithHexString(f.color));
    field.setTextColorString(f.color);
}

// Does nothing without a stored background, so that the look given by the factory survives.
void applyBackground(myTextView& field, const FormRule& f)
{
    if (!f.background)
        return;
    field.textView()->setBackgroundColor(DataCentre::colorWithHexString(*f.background));
    field.setColorString(*f.background);
    field.setBackgroundHexColorString(*f.background);
}

void applyBorder(myTextView& field, const FormRule& f)
{
    field.textView()->setBorderLine(f.borderLine);
    field.setBorderWidth(f.borderWidth);
    field.setBorderHexColorString(f.borderColor);
    field.setCornerRadius(float(f.cornerRadius));
}

// What every field keeps of its rule beyond its form tags: its box model, place in a section and editor
// state.
void applyStoredState(myTextView& field, const PageObjectRule& rule)
{
    RuleReading::readBoxModel(rule, field, QStringLiteral("%"));
    RuleReading::readResponsivePlace(rule, field);
    RuleReading::readTextEditorState(rule, field);
}

// A check box or radio button: the factory's look with the rule's form, place, font and fill.
void applyChoice(myTextView& field, const PageObjectRule& rule, const FormRule& f)
{
    // Dereferenced without a test: callers may come here only once the form type is known to be
    // present, as the radio and checkbox branch ensures.
    field.setFormType(*f.formType);
    field.setFormTag(f.formTag);
    field.setFormOptionTag(f.formOptionTag);
    field.setTag(f.tag);
    field.setGroupNumber(f.groupNumber);
    field.textView()->setFont(f.font);
    applyBackground(field, f);
    applyStoredState(field, rule);
}

// A text field or paragraph.
void applyEntry(myTextView& field, const PageObjectRule& rule, const FormRule& f, const QString& text)
{
    applyText(field, text);
    field.setFormTag(f.formTag);
    field.setTag(f.tag);
    field.setFormRequiredFlag(f.formRequiredFlag);
    field.textView()->setFont(f.font);
    applyTextColor(field, f);
    field.setGroupNumber(f.groupNumber);
    applyBackground(field, f);
    field.setMoveLock(f.moveLock ? 1 : 0);
    applyBorder(field, f);
    applyStoredState(field, rule);
}

// Any other tag, including `kNoNumber` for a rule without one, gets the general placeholder.
QString textFieldPlaceholder(int formOptionTag)
{
    if (formOptionTag == kBotCheckerOption)
        return QString::fromLatin1(FormFieldCode::kBotCheckAnswer);
    if (formOptionTag == kEmailOption)
        return QString::fromLatin1(FormFieldCode::kEmailPlaceholder);
    return QString::fromLatin1(FormFieldCode::kTextFieldPlaceholder);
}

// The form type is compared exactly, and a missing one counts as an empty string, so it reaches
// the last branch.
std::shared_ptr<myTextView> readFormField(PageReading& reading, const PageObjectRule& rule,
                                          const QString& pageName)
{
    const FormRule f = readFormRule(reading.settings(), rule);
    FormElementRecords& document = reading.formElements();
    const QString type = f.formType.value_or(QString());
    std::shared_ptr<myTextView> field;
    if (type == u"radio" || type == u"checkbox") {
        field = type == u"radio" ? document.createRadioButton(f.left, f.top)
                                 : document.createCheckbox(f.left, f.top);
        applyChoice(*field, rule, f);
    } else if (type == u"submit") {
        // The factory is given only the place of the button; its size follows from the rule
        // further down.
        field = document.createSubmitButton(f.left, f.top);
        field->setTag(f.tag);
        field->setFormTag(f.formTag);
        field->setFormOptionTag(f.formOptionTag);
        field->setTextAlignment(QStringLiteral("center"));
        field->textView()->setFont(f.font);
        applyTextColor(*field, f);
        field->setGroupNumber(f.groupNumber);
        field->setHoverColorString(f.hoverColor);
        field->setHoverTextColorString(f.hoverTextColor);
        applyBackground(*field, f);
        const QPointF origin = field->frame().topLeft();
        // Keeps the corner the factory chose and replaces the size. A width or height that is
        // missing or not positive becomes 70 or 25, each on its own: a rule with only a width of
        // 120 gives 120 by 25.
        field->setFrame(QRectF(origin, QSizeF(f.width > 0 ? f.width : 70, f.height > 0 ? f.height : 25)));
        field->setMoveLock(f.moveLock ? 1 : 0);
        applyBorder(*field, f);
        applyStoredState(*field, rule);
    } else if (type == u"textarea") {
        field = document.createNewParagraph(f.left, f.top, f.width, f.height);
        applyEntry(*field, rule, f, QString::fromLatin1(FormFieldCode::kParagraphPlaceholder));
    } else if (type == u"text") {
        field = document.createNewTextField(f.left, f.top, f.width, f.height);
        applyEntry(*field, rule, f, textFieldPlaceholder(f.formOptionTag));
        field->setMarkAsReplyToEmailFlag(f.markAsReply);
        field->setFormOptionTag(f.formOptionTag);
    } else {
        // Returns at once, so the table number below is not touched for a plain text box.
        return reading.generateATextView(rule, pageName);
    }
    // A form field belongs to no table; `kNoNumber` says so, where 0 would be a valid table
    // number.
    field->setTableNumber(kNoNumber);
    return field;
}

} // namespace

namespace ObjectRuleReaders {

std::shared_ptr<myTextView> readText(PageReading& reading, const PageObjectRule& rule,
                                     const QString& pageName, bool formPage)
{
    // The form type of the rule is not looked at on this path.
    if (!formPage || pageName == DataCentre::kBaseTemplateName)
        return reading.generateATextView(rule, pageName);
    return readFormField(reading, rule, pageName);
}

} // namespace ObjectRuleReaders
