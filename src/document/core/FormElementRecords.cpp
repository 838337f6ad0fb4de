/*
 * Builds the text records that stand for form controls and keeps their numbers and captions in
 * step. The makers layer their settings: plainRecord gives the common look, formRecord,
 * choiceRecord or labelRecord narrow it, and the public method sets the rest, so later calls
 * override earlier ones. Pieces of one field share a form tag, and the option tag tells the
 * choices within that field apart. New numbers are counted from the graphics in the document,
 * while label texts reach their options either through the page's records or through the graphics
 * themselves.
 */
#include "document/core/FormElementRecords.h"

#include "document/core/GraphicClasses.h"
#include "document/core/PageContent.h"
#include "document/format/PageFileFormat.h"
#include "document/format/PageRecords.h"
#include "model/NoNumber.h"
#include "model/SKTText.h"
#include "model/records/myTextView.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QHash>
#include <QSet>

#include <algorithm>

// The records that stand for form controls on a form page, each with its kind's fixed look, and the
// numbering of form fields and choice options.

namespace {

const QString kDarkText = QStringLiteral("4f4c4c");
const QString kWhite = QStringLiteral("FFFFFF");
const QString kButtonText = QStringLiteral("808080");
constexpr int kChoiceSize = 15;
constexpr int kLabelWidth = 300;
constexpr int kLabelHeight = 40;
constexpr int kQuestionWidth = 110;

QColor darkGrey()
{
    return QColor(85, 85, 85);
}

QFont fontOf(const char* family, int size)
{
    QFont font;
    font.setFamilies({QString::fromLatin1(family)});
    // Pixels, not points, so the size does not change with the screen's resolution.
    font.setPixelSize(size);
    return font;
}

// What every form record shares: a plain text record in dark text, without shadow or background.
std::shared_ptr<myTextView> plainRecord(const QRectF& frame)
{
    auto record = myTextView::initWithFrame(frame);
    record->setTextType(QStringLiteral("Text"));
    record->setShadowFlag(0);
    record->setShadowRadius(0);
    record->setBackgroundColor(Qt::transparent);
    record->textView()->setTextColor(darkGrey());
    record->setTextColorString(kDarkText);
    record->setBorderHexColorString(kDarkText);
    return record;
}

// A form control: white inside a solid border.
std::shared_ptr<myTextView> formRecord(const QRectF& frame, const QString& formType)
{
    auto record = plainRecord(frame);
    record->setFormType(formType);
    MTextView& view = *record->textView();
    // The white goes to the inner view and the colour string; the record's own background stays
    // transparent from plainRecord unless a maker changes it, as createCheckbox and
    // createSubmitButton do.
    view.setBackgroundColor(Qt::white);
    view.setBorderLine(QStringLiteral("solid"));
    record->setColorString(kWhite);
    return record;
}

std::shared_ptr<myTextView> choiceRecord(int x, int y, const QString& formType)
{
    auto record = formRecord(QRectF(x, y, kChoiceSize, kChoiceSize), formType);
    record->textView()->setFont(fontOf("Actor", 1));
    // The view still holds text: updateFormOption2 copies the label's caption into it. The label
    // shows that caption, so here it stays hidden.
    record->textView()->setHidden(true);
    record->setBorderWidth(1);
    return record;
}

// A caption over a field: no background, no border.
std::shared_ptr<myTextView> labelRecord(const QRectF& frame)
{
    auto record = plainRecord(frame);
    MTextView& view = *record->textView();
    view.setBackgroundColor(Qt::transparent);
    view.setFont(fontOf("Actor", 14));
    view.setBorderLine(QStringLiteral("none"));
    return record;
}

// A piece of a form field: a label, an input or a button that posts under "form" and its tag.
bool isFieldPiece(const SKTGraphic& graphic)
{
    // A tag of 0 or below counts as no tag, so such a graphic neither occupies a number nor gets a
    // new one in giveFreeFormTags.
    return GraphicClasses::isKindOfClass(graphic, GraphicClasses::text) && graphic.textType() == u"Text" &&
           !graphic.formType().isEmpty() && graphic.formTag() > 0;
}

} // namespace

FormElementRecords::FormElementRecords(PageContent& content, PageRecords& pageRecords)
    : m_content(content)
    , m_settings(content.settings())
    , m_pageRecords(pageRecords)
{}

std::shared_ptr<myTextView> FormElementRecords::createNewTextField(int x, int y, int width, int height)
{
    auto record = formRecord(QRectF(x, y, width, height), QStringLiteral("text"));
    record->setFormOptionTag(kNoNumber);
    record->textView()->setFont(fontOf("Actor", 14));
    record->setTextHexColorString(kDarkText);
    record->setCornerRadius(0);
    return record;
}

std::shared_ptr<myTextView> FormElementRecords::createNewParagraph(int x, int y, int width, int height)
{
    auto record = formRecord(QRectF(x, y, width, height), QStringLiteral("textarea"));
    record->setFormOptionTag(kNoNumber);
    return record;
}

std::shared_ptr<myTextView> FormElementRecords::createCheckbox(int x, int y)
{
    auto record = choiceRecord(x, y, QStringLiteral("checkbox"));
    record->setBackgroundColor(Qt::white);
    record->setCornerRadius(0);
    return record;
}

std::shared_ptr<myTextView> FormElementRecords::createRadioButton(int x, int y)
{
    auto record = choiceRecord(x, y, QStringLiteral("radio"));
    // Half of kChoiceSize rounded down (15 / 2 = 7), which rounds the square box to nearly a
    // circle.
    record->setCornerRadius(7);
    return record;
}

std::shared_ptr<myTextView> FormElementRecords::createSubmitButton(int x, int y)
{
    auto record = formRecord(QRectF(x, y, 120, 45), QStringLiteral("submit"));
    // Both numbers come from the graphics already in the document, so two buttons made with no
    // graphic added in between get the same pair.
    record->setFormTag(findNextFormTag());
    record->setGroupNumber(findNextGroupNumber());
    record->setBackgroundColor(Qt::white);
    MTextView& view = *record->textView();
    view.setBackgroundColor(DataCentre::colorWithHexString(kWhite));
    view.setTextColor(DataCentre::colorWithHexString(kButtonText));
    view.setFont(fontOf("Anton", 18));
    view.setAlignment(Qt::AlignHCenter);
    // Replaces the dark text and border colours that plainRecord set, so it has to follow
    // formRecord.
    record->setTextColorString(kButtonText);
    record->setBorderHexColorString(kButtonText);
    // A page without a caption of its own gives the button the word a submit button shows anywhere.
    view.setString(m_settings.formSubmitButtonValue().isEmpty()
                       ? QString(PageFile::Form::defaultSubmitCaption)
                       : m_settings.formSubmitButtonValue());
    return record;
}

std::shared_ptr<myTextView> FormElementRecords::createNewTextLabel(int x, int y)
{
    const ProductProfile& profile = DataCentre::profile();
    const int height = profile.customTextBoxHeight ? profile.textBoxDefaultHeight : kLabelHeight;
    return labelRecord(QRectF(x, y, kLabelWidth, height));
}

std::shared_ptr<myTextView> FormElementRecords::createNewBotCheckerTextLabel(int x, int y)
{
    auto record = labelRecord(QRectF(x, y, kQuestionWidth, kLabelHeight));
    // The text ends at the box's right edge, 110 to the right of x, however short the question is.
    record->textView()->setAlignment(Qt::AlignRight);
    return record;
}

int FormElementRecords::findNextFormTag() const
{
    // One above the highest tag of the "Text" graphics, with or without a form type: tags 2, 5 and
    // 3 give 6, and gaps are not filled. Without such graphics, or with negative tags alone, the
    // answer is 1, so a new tag is always one that isFieldPiece accepts.
    int highest = 0;
    bool any = false;
    for (const std::shared_ptr<SKTGraphic>& text : m_content.graphicsWithClass(GraphicClasses::text)) {
        if (text->textType() != u"Text")
            continue;
        highest = any ? std::max(highest, text->formTag()) : text->formTag();
        any = true;
    }
    return any && highest >= 0 ? highest + 1 : 1;
}

void FormElementRecords::giveFreeFormTags(const GraphicList& arriving) const
{
    // Arriving graphics may already be in the document; without this set they would find their own
    // tags taken and be renumbered needlessly.
    QSet<const SKTGraphic*> arrivingPieces;
    for (const std::shared_ptr<SKTGraphic>& graphic : arriving)
        arrivingPieces.insert(graphic.get());
    QSet<int> taken;
    for (const std::shared_ptr<SKTGraphic>& graphic : m_content.graphics()) {
        if (isFieldPiece(*graphic) && !arrivingPieces.contains(graphic.get()))
            taken.insert(graphic->formTag());
    }
    // Starts above the tags of the arriving pieces too, so a new number cannot meet one that
    // another arriving piece keeps. With 1 and 2 on the page and 2, 2 and 7 arriving, next goes
    // from 3 to 8; both 2s become 8 and the 7 stays.
    int next = findNextFormTag();
    for (const std::shared_ptr<SKTGraphic>& graphic : arriving) {
        if (isFieldPiece(*graphic))
            next = std::max(next, graphic->formTag() + 1);
    }
    // Old tag to new tag, so a label and its input that arrive under one tag leave under one tag.
    QHash<int, int> renamed;
    for (const std::shared_ptr<SKTGraphic>& graphic : arriving) {
        if (!isFieldPiece(*graphic) || !taken.contains(graphic->formTag()))
            continue;
        auto tag = renamed.find(graphic->formTag());
        // A number is used up only when a clashing tag is first met: clashing tags 1 and 2 take
        // two numbers, however many pieces carry them.
        if (tag == renamed.end())
            tag = renamed.insert(graphic->formTag(), next++);
        graphic->setFormTag(*tag);
    }
}

int FormElementRecords::findNextGroupNumber() const
{
    // The list's first() below needs at least one graphic.
    if (m_content.graphics().isEmpty())
        return 1;
    // Starts from a real group number, not from 0, and counts graphics of every kind: groups 0, 3
    // and 1 give 4, while a page with -1 throughout gives 0.
    int highest = m_content.graphics().first()->groupNumber();
    for (const std::shared_ptr<SKTGraphic>& graphic : m_content.graphics())
        highest = std::max(highest, graphic->groupNumber());
    return highest + 1;
}

void FormElementRecords::syncAllOptionForms()
{
    const myTextViewList records = m_pageRecords.textViewArray;
    for (const std::shared_ptr<myTextView>& record : records) {
        const int option = record->formOptionTag();
        // Labels with other option tags below 1 get through here but are turned away by
        // updateFormOption2.
        if (record->formType() == u"textLabel" && option != -22 && option != -11)
            updateFormOption2(record);
    }
}

void FormElementRecords::updateFormOption2(const std::shared_ptr<myTextView>& label)
{
    if (!label || label->formOptionTag() <= 0)
        return;
    for (const std::shared_ptr<myTextView>& option : m_pageRecords.textViewArray) {
        // The form tag picks the field and the option tag the choice in it: a label with tags 4
        // and 2 reaches the control with 4 and 2, not the one with 4 and 1. Leaving out labels
        // keeps the label from matching itself.
        if (option->formTag() == label->formTag() && option->formOptionTag() == label->formOptionTag() &&
            option->formType() != u"textLabel") {
            // The search goes on after a match, so every matching control gets the text.
            option->textView()->setString(label->textView()->string());
            label->setOptionTextView(option);
        }
    }
}

void FormElementRecords::updateFormOption(const SKTGraphic& label)
{
    // Does for the document's graphics what updateFormOption2 does for the page's records, with
    // the same matching, but does not link the label to its option.
    if (label.formType() != u"textLabel" || label.formOptionTag() <= 0)
        return;
    const QString text = label.textString();
    for (const std::shared_ptr<SKTGraphic>& option : m_content.graphicsWithClass(GraphicClasses::text)) {
        if (option.get() != &label && option->formTag() == label.formTag() &&
            option->formOptionTag() == label.formOptionTag() && option->formType() != u"textLabel") {
            // A match that is not an SKTText is passed over, as it cannot take the contents.
            if (auto* optionText = dynamic_cast<SKTText*>(option.get()))
                optionText->setUndoContents(text);
        }
    }
}
