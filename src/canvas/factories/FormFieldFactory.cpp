/*
 * Builds web form fields out of text records: a builder asks the document for records, stamps them
 * through setPiece, places them and hands them to the object factory for conversion into graphics.
 * Two helpers do the bulk of the work, one for a label over a single input and one for a label
 * over four option buttons, and small structs tell them what varies. The menu methods work out a
 * point and then call the _drag builder of the same name. Adding an option to an existing group
 * starts from the selected labels instead and takes over their form tag, group number and text
 * style.
 */
#include "canvas/factories/FormFieldFactory.h"

#include "canvas/commands/CanvasFormOptions.h"
#include "canvas/factories/ObjectFactory.h"
#include "canvas/view/CanvasContext.h"
#include "codegen/FormFieldCode.h"
#include "document/core/DocumentUndoManager.h"
#include "document/facade/SKTDocument.h"
#include "model/records/myTextView.h"
#include "model/sections/SectionLayout.h"
#include "profile/DataCentre.h"

#include <functional>

// The fields of a web form, built from the page document's form records. Every piece of one field shares
// the field's form tag and group number, so the pieces move as one group and the page writes them as one
// input; on responsive pages each piece takes the width of the section cell under it.

namespace {

// Doubles as the test in addOption, which tells labels from buttons and inputs by this exact form
// type.
const QString kLabel = QStringLiteral("textLabel");
const QString kText = QStringLiteral("text");
const QString kRadio = QStringLiteral("radio");
const QString kCheckbox = QStringLiteral("checkbox");
// Option tag of a piece that is no numbered option. The three special tags are negative, so they
// cannot collide with the option numbers that addChoiceGroup counts from 1.
constexpr int kGroupOption = -99;
constexpr int kEmailOption = -11;
constexpr int kBotCheckOption = -22;
constexpr int kOptionCount = 4;
// Option buttons stand this far left of their labels, which sit a little higher than the buttons.
constexpr int kButtonIndent = 30;
constexpr int kLabelRaise = 8;
constexpr int kFieldWidth = 300;
constexpr int kFieldLabelHeight = 40;
constexpr int kParagraphHeight = 150;

// The height of inputs and the distance between option rows: the product's text-box height when it sets
// one.
int inputHeight()
{
    const ProductProfile& profile = DataCentre::profile();
    return profile.customTextBoxHeight ? profile.textBoxDefaultHeight : 40;
}

// Without a product height the rows lie 45 apart while an input is 40 high; with a product height
// of 50 both values are 50.
int optionStep()
{
    const ProductProfile& profile = DataCentre::profile();
    return profile.customTextBoxHeight ? profile.textBoxDefaultHeight : 45;
}

bool responsive()
{
    return DataCentre::profile().responsiveDesign;
}

// The size is in pixels, not points. Qt refuses a pixel size of zero or less with a warning and
// leaves the font's size as it was.
QFont fontOf(const QString& family, int size)
{
    QFont font;
    font.setFamilies({family});
    font.setPixelSize(size);
    return font;
}

// What belongs together is decided here: formTag ties the pieces of one field, optionTag ties a
// button to its own label, and groupNumber ties what moves as one. A button and its label must
// therefore be given the same three numbers.
void setPiece(myTextView& record, const QString& text, const QString& formType, int formTag, int optionTag,
              int groupNumber)
{
    record.textView()->setString(text);
    record.setFormType(formType);
    record.setFormTag(formTag);
    record.setFormOptionTag(optionTag);
    record.setGroupNumber(groupNumber);
}

// What makes a choice group a multiple choice or a checkbox group.
struct ChoiceKind {
    // The document method that makes the button, called as (document.*kind.button)(x, y). It
    // yields the same record type as a label, so setPiece serves both.
    std::shared_ptr<myTextView> (SKTDocument::*button)(int x, int y);
    QString formType;
    QString groupLabel;
    QString optionText; // "%1" is the option's number
    QString newOptionText;
};

// Must stay below kRadio and kCheckbox: objects at namespace scope are initialised in the order
// they are written, and a choice kind copies its form type from them.
const ChoiceKind kMultipleChoice = {
    &SKTDocument::createRadioButton, kRadio, QStringLiteral("Multiple Choice Label"),
    QStringLiteral("Multiple Choice Option %1"), QStringLiteral("New Multiple Choice Option")};
const ChoiceKind kCheckboxes = {&SKTDocument::createCheckbox, kCheckbox, QStringLiteral("Checkboxes Label"),
                                QStringLiteral("Checkbox Option %1"), QStringLiteral("New Checkbox Option")};

// A label over one input: its texts, the input's form type and option tag, and how the input is made.
struct LabelledField {
    QString label;
    QString placeholder;
    QString formType;
    int optionTag;
    // Handed to the input's maker; on responsive pages the frame worked out from cellHeight then
    // replaces the result.
    int height;
    // The input's height in a section cell.
    int cellHeight;
    // Only has to care for position and size, because addLabelledField writes the text and the
    // tags afterwards.
    std::function<std::shared_ptr<myTextView>(SKTDocument&, int x, int y, int height)> input;
};

std::shared_ptr<myTextView> textInput(SKTDocument& document, int x, int y, int height)
{
    return document.createNewTextField(x, y, kFieldWidth, height);
}

} // namespace

// ---- Fields of a label over an input

namespace {

void addLabelledField(CanvasContext& canvas, ObjectFactory& factory, const QPointF& point,
                      const LabelledField& field)
{
    SKTDocument& document = canvas.mutableGraphics();
    // Both numbers are taken once, before any piece is inserted, and then reused, so label and
    // input cannot end up with different ones.
    const int tag = document.findNextFormTag();
    const int group = document.findNextGroupNumber();
    const int ix = int(point.x());
    const int iy = int(point.y());
    auto label = document.createNewTextLabel(ix, iy);
    setPiece(*label, field.label, kLabel, tag, field.optionTag, group);
    // The label's own height decides where the input starts. The sum is cut to a whole number only
    // at the end: a y of 10.6 and a label 20.5 high give 31, where cutting first would give 30.
    auto input = field.input(document, ix, int(point.y() + label->frame().height()), field.height);
    setPiece(*input, field.placeholder, field.formType, tag, field.optionTag, group);
    // Label and input ask for the cell under the same point, and the input is then moved down by
    // 40, the height requested for the label. These frames replace the ones set on creation.
    if (responsive()) {
        label->setFrame(canvas.sectionLayout().grabSectionRect(
            point, QRectF(point, QSizeF(kFieldWidth, kFieldLabelHeight))));
        input->setFrame(canvas.sectionLayout()
                            .grabSectionRect(point, QRectF(point, QSizeF(kFieldWidth, field.cellHeight)))
                            .translated(0, kFieldLabelHeight));
    }
    // Converted only now that both frames are final. The label goes first, so the input comes to
    // lie in front of it.
    factory.convertTextViewToSKTGraphic(*label);
    factory.convertTextViewToSKTGraphic(*input);
}

// A group label over four options, each a button left of its own label.
void addChoiceGroup(CanvasContext& canvas, ObjectFactory& factory, const QPointF& point,
                    const ChoiceKind& kind)
{
    SKTDocument& document = canvas.mutableGraphics();
    // One tag and one group number serve nine pieces: the group label and four pairs of button and
    // label. Asking again inside the loop could give the options numbers of their own.
    const int tag = document.findNextFormTag();
    const int group = document.findNextGroupNumber();
    const int ix = int(point.x());
    const int iy = int(point.y());
    auto groupLabel = document.createNewTextLabel(ix, iy);
    setPiece(*groupLabel, kind.groupLabel, kLabel, tag, kGroupOption, group);
    if (responsive())
        groupLabel->setFrame(canvas.sectionLayout().grabSectionRect(
            point, QRectF(point, QSizeF(kFieldWidth, kFieldLabelHeight))));
    factory.convertTextViewToSKTGraphic(*groupLabel);

    for (int n = 1; n <= kOptionCount; ++n) {
        // Counting from 1 leaves the first step free for the group label. With iy at 100 and a
        // step of 45 the buttons stand at 155, 200, 245 and 290, and their labels 8 higher at 147,
        // 192, 237 and 282.
        const int row = iy + 10 + n * optionStep();
        const QString text = kind.optionText.arg(n);
        auto button = (document.*kind.button)(ix - kButtonIndent, row);
        // The number n shown in the text is also the option tag, and the label below gets the same
        // one.
        setPiece(*button, text, kind.formType, tag, n, group);
        auto label = document.createNewTextLabel(ix, row - kLabelRaise);
        setPiece(*label, text, kLabel, tag, n, group);
        if (responsive()) {
            // Both pieces of the row ask for the cell under the button; the label takes the cell's width
            // beside the button.
            const QPointF at(ix - kButtonIndent, row);
            const QRectF buttonCell =
                canvas.sectionLayout().grabSectionRect(at, QRectF(at, button->frame().size()));
            // Only the corner comes from the cell; the button keeps its own size and is not
            // stretched to the cell's width.
            button->setFrame(QRectF(buttonCell.topLeft(), button->frame().size()));
            const QRectF labelCell =
                canvas.sectionLayout().grabSectionRect(at, QRectF(at, label->frame().size()));
            // Only the left edge moves: a rectangle from 0 to 300 becomes 30 to 300, so it is 270
            // wide and its right edge stays in place.
            label->setFrame(labelCell.adjusted(kButtonIndent, 0, 0, 0));
        }
        factory.convertTextViewToSKTGraphic(*button);
        factory.convertTextViewToSKTGraphic(*label);
    }
}

// Cuts both coordinates towards zero up front, because the responsive branches pass the point on
// unrounded and would otherwise work with fractions.
QPointF menuPoint(const CanvasContext& canvas)
{
    const QPointF origin = canvas.calculateOriginPoint();
    return QPointF(int(origin.x()), int(origin.y()));
}

} // namespace

FormFieldFactory::FormFieldFactory(CanvasContext& canvas, ObjectFactory& factory)
    : m_canvas(canvas)
    , m_factory(factory)
{}

void FormFieldFactory::addTextField_drag(const QPointF& point)
{
    addLabelledField(m_canvas, m_factory, point,
                     {QStringLiteral("Text Field Label"),
                      QString::fromLatin1(FormFieldCode::kTextFieldPlaceholder), kText, kGroupOption,
                      inputHeight(), kFieldLabelHeight, textInput});
}

// Has the same form type as the plain text field, so apart from its texts only the option tag
// tells the two apart.
void FormFieldFactory::addEmailTextField_drag(const QPointF& point)
{
    addLabelledField(m_canvas, m_factory, point,
                     {QStringLiteral("Email Address Text Field Label"),
                      QString::fromLatin1(FormFieldCode::kEmailPlaceholder), kText, kEmailOption,
                      inputHeight(), kFieldLabelHeight, textInput});
}

// The input is 150 high in either layout; the product's text-box height has no influence on it.
void FormFieldFactory::addParagraph_drag(const QPointF& point)
{
    addLabelledField(m_canvas, m_factory, point,
                     {QStringLiteral("Paragraph Label"),
                      QString::fromLatin1(FormFieldCode::kParagraphPlaceholder), QStringLiteral("textarea"),
                      kGroupOption, kParagraphHeight, kParagraphHeight,
                      [](SKTDocument& document, int x, int y, int height) {
                          return document.createNewParagraph(x, y, kFieldWidth, height);
                      }});
}

void FormFieldFactory::addMultipleChoice_drag(const QPointF& point)
{
    addChoiceGroup(m_canvas, m_factory, point, kMultipleChoice);
}

void FormFieldFactory::addCheckboxes_drag(const QPointF& point)
{
    addChoiceGroup(m_canvas, m_factory, point, kCheckboxes);
}

// For a point at (100, 200) the caption stands at (100, 200), the question at (100, 230) and the
// answer beside it at (210, 230).
void FormFieldFactory::addBotCheckerTextField_drag(const QPointF& point)
{
    SKTDocument& document = m_canvas.mutableGraphics();
    const int group = document.findNextGroupNumber();
    const int ix = int(point.x());
    const int iy = int(point.y());
    const int below = int(point.y() + 30);
    // The caption and the question post nothing: they carry no form tag.
    auto caption = document.createNewTextLabel(ix, iy);
    setPiece(*caption, QStringLiteral("Bot check to make sure you're a human :)"), QStringLiteral(""), 0,
             kGroupOption, group);
    caption->textView()->setFont(fontOf(QStringLiteral("Cabin"), 15));
    auto question = document.createNewBotCheckerTextLabel(ix, below);
    // Question and answer share an option tag that the caption does not have, which marks them as
    // a pair; the group number holds all three together.
    setPiece(*question, QStringLiteral("1+2="), kLabel, 0, kBotCheckOption, group);
    question->textView()->setFont(fontOf(QStringLiteral("Cabin"), 25));
    const int tag = document.findNextFormTag();
    auto answer = document.createNewTextField(int(point.x() + 110), below, 100, 40);
    setPiece(*answer, QString::fromLatin1(FormFieldCode::kBotCheckAnswer), kText, tag, kBotCheckOption,
             group);
    m_factory.convertTextViewToSKTGraphic(*caption);
    m_factory.convertTextViewToSKTGraphic(*question);
    m_factory.convertTextViewToSKTGraphic(*answer);
}

// A single piece, so it takes no new form tag or group number here; apart from the two values set
// below it stays as createSubmitButton made it.
void FormFieldFactory::addSubmitButton_drag(const QPointF& point)
{
    auto button = m_canvas.mutableGraphics().createSubmitButton(int(point.x()), int(point.y()));
    button->setFormOptionTag(0);
    button->setResponsiveResizeFlag(1);
    m_factory.convertTextViewToSKTGraphic(*button);
}

void FormFieldFactory::addTextField()
{
    addTextField_drag(menuPoint(m_canvas));
}

void FormFieldFactory::addEmailTextField()
{
    addEmailTextField_drag(menuPoint(m_canvas));
}

void FormFieldFactory::addParagraph()
{
    addParagraph_drag(menuPoint(m_canvas));
}

void FormFieldFactory::addMultipleChoice()
{
    addMultipleChoice_drag(menuPoint(m_canvas));
}

void FormFieldFactory::addCheckboxes()
{
    addCheckboxes_drag(menuPoint(m_canvas));
}

void FormFieldFactory::addBotCheckerTextField()
{
    addBotCheckerTextField_drag(menuPoint(m_canvas));
}

void FormFieldFactory::addSubmitButton()
{
    addSubmitButton_drag(menuPoint(m_canvas));
}

// ---- One more option of a choice group

namespace {

// Below each selected label: a button and its label, in the label's colour and font.
void addOption(CanvasContext& canvas, ObjectFactory& factory, const ChoiceKind& kind)
{
    SKTDocument& document = canvas.mutableGraphics();
    for (const std::shared_ptr<SKTGraphic>& label : canvas.selectedGraphics()) {
        // Selected buttons, inputs and other graphics are passed over. Each remaining label gets
        // its own new option, so two selected labels of one group add two.
        if (label->formType() != kLabel)
            continue;
        const int option = canvas.formOptions().findLastOptionTag(label->formTag());
        const QRectF at = label->bounds();
        // The offsets 38 and 30 keep the button 8 lower than its label, as in addChoiceGroup. A
        // selected label at (100, 200) gives a button at (70, 238) and a label at (100, 230).
        auto button = (document.*kind.button)(int(at.x() - kButtonIndent), int(at.y() + 38));
        setPiece(*button, kind.newOptionText, kind.formType, label->formTag(), option, label->groupNumber());
        auto optionLabel = document.createNewTextLabel(int(at.x()), int(at.y() + 30));
        setPiece(*optionLabel, kind.newOptionText, kLabel, label->formTag(), option, label->groupNumber());
        // Size and family are written twice, to the record itself and to the font of its text
        // view, and the two must agree.
        optionLabel->setTextColorString(label->textHexColorString());
        optionLabel->setFontSize(label->fontSize());
        optionLabel->textView()->setFont(fontOf(label->fontFamily(), label->fontSize()));
        optionLabel->setFamilyName(label->fontFamily());
        factory.convertTextViewToSKTGraphic(*button);
        factory.convertTextViewToSKTGraphic(*optionLabel);
    }
}

} // namespace

void FormFieldFactory::addNewMultipleChoiceOption()
{
    // The begin and end calls must stay paired, so nothing between them may return early. The step
    // is named while the group is open, and one undo takes back the options of all selected
    // labels.
    DocumentUndoManager& undoManager = m_canvas.mutableGraphics().undoManager();
    undoManager.beginUndoGrouping();
    addOption(m_canvas, m_factory, kMultipleChoice);
    m_canvas.nameUndoStep("Add Multiple Choice Option");
    undoManager.endUndoGrouping();
}

// The kind of button follows from the method called, not from the selected label, so the caller
// has to choose the method that fits the group.
void FormFieldFactory::addNewCheckboxChoiceOption()
{
    DocumentUndoManager& undoManager = m_canvas.mutableGraphics().undoManager();
    undoManager.beginUndoGrouping();
    addOption(m_canvas, m_factory, kCheckboxes);
    m_canvas.nameUndoStep("Add Checkbox Option");
    undoManager.endUndoGrouping();
}
