/*
 * Sets the required and reply-to flags of form fields, answers what the menus may offer for them,
 * and places option buttons beside their labels. Graphics belong together by their tags: the form
 * tag is shared by a whole field, and the option tag tells its pieces apart. Requests to line up
 * the buttons go through reAlignFormOptions, which acts at once or, while a Realignment is open,
 * leaves the work to the last one to close. The count of open ones and the pending request live in
 * the CanvasFormOptions object they refer to, which must outlive them.
 */
#include "canvas/commands/CanvasFormOptions.h"

#include "canvas/commands/FormOptionIndex.h"
#include "canvas/commands/PropertyUndo.h"
#include "canvas/view/CanvasContext.h"
#include "document/core/GraphicClasses.h"
#include "profile/DataCentre.h"

#include <QSet>

#include <algorithm>
#include <optional>

// The form flags of web-form fields, and the rules that keep each option button with its option label.

namespace {

const QString kLabel = QStringLiteral("textLabel");
constexpr int kGroupOption = -99;
constexpr int kEmailOption = -11;

bool isText(const SKTGraphic& graphic)
{
    return GraphicClasses::isKindOfClass(graphic, GraphicClasses::text);
}

// The one selected graphic when it is a text graphic; null otherwise.
std::shared_ptr<SKTGraphic> soleSelectedText(const CanvasContext& view)
{
    const GraphicList selected = view.selectedGraphics();
    return selected.size() == 1 && isText(*selected.first()) ? selected.first() : nullptr;
}

bool isInput(const SKTGraphic& graphic)
{
    return graphic.formType() == u"text" || graphic.formType() == u"textarea";
}

// The graphic whose field is asked about is not excluded, so a radio button with no other pieces
// still makes its field a radio field.
bool fieldHasOptionOfType(const GraphicList& graphics, int formTag, const QString& formType)
{
    return std::any_of(graphics.cbegin(), graphics.cend(), [&](const std::shared_ptr<SKTGraphic>& g) {
        return isText(*g) && g->formTag() == formTag && g->formType() == formType;
    });
}

// The required flag of the one selected input, when one input is selected.
std::optional<bool> selectedInputRequired(const CanvasContext& view)
{
    const std::shared_ptr<SKTGraphic> text = soleSelectedText(view);
    if (!text || !isInput(*text))
        return std::nullopt;
    // A flag of 1 means required; any other value counts as optional.
    return text->formRequiredFlag() == 1;
}

// Writes to selected text graphics whatever their form type; the restriction to a single input
// lies in showMandatory and showOptional.
void setRequiredFlag(const CanvasContext& view, int flag)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : view.selectedGraphics()) {
        if (isText(*graphic))
            graphic->setFormRequiredFlag(flag);
    }
}

} // namespace

CanvasFormOptions::CanvasFormOptions(CanvasContext& canvas)
    : m_canvas(canvas)
{}

bool CanvasFormOptions::isFormOption(const SKTGraphic& graphic)
{
    const QString type = graphic.formType();
    return type == QLatin1String("radio") || type == QLatin1String("checkbox");
}

// The graphic is told apart from the others by its address, since its own tags would match. Where
// several graphics share both tags, the first in page order is returned.
std::shared_ptr<SKTGraphic> CanvasFormOptions::findMatchingOption(const SKTGraphic& graphic) const
{
    for (const std::shared_ptr<SKTGraphic>& other : m_canvas.graphics()) {
        if (other.get() != &graphic && GraphicClasses::isKindOfClass(*other, GraphicClasses::text) &&
            other->formTag() == graphic.formTag() && other->formOptionTag() == graphic.formOptionTag())
            return other;
    }
    return nullptr;
}

void CanvasFormOptions::markAsReplyTo()
{
    // One field of the page is the reply-to field: marking it unmarks every other.
    const GraphicList page = m_canvas.graphics();
    // The whole page is handed to the undo record, not just the selection, because unselected
    // graphics may lose their flag here.
    PropertyUndo::recordEdit(m_canvas, page, "Mark As Reply-To Email", [&] {
        for (const std::shared_ptr<SKTGraphic>& marked : m_canvas.selectedGraphics()) {
            if (!isText(*marked))
                continue;
            // Each marked graphic clears the flag of the one before it, so with text graphics A
            // and B selected in that order, B ends up as the reply-to field.
            for (const std::shared_ptr<SKTGraphic>& graphic : page) {
                const int flag = graphic == marked ? 1 : 0;
                if (graphic->markAsReplyToEmailFlag() != flag)
                    graphic->setMarkAsReplyToEmailFlag(flag);
            }
        }
    });
}

void CanvasFormOptions::makeFormMandatory()
{
    PropertyUndo::recordEdit(m_canvas, m_canvas.selectedGraphics(), "Make Mandatory",
                             [this] { setRequiredFlag(m_canvas, 1); });
}

void CanvasFormOptions::makeFormOptional()
{
    PropertyUndo::recordEdit(m_canvas, m_canvas.selectedGraphics(), "Make Optional",
                             [this] { setRequiredFlag(m_canvas, 0); });
}

bool CanvasFormOptions::showMarkAsReplyTo() const
{
    const std::shared_ptr<SKTGraphic> text = soleSelectedText(m_canvas);
    return text && text->formType() == u"text" && text->formOptionTag() == kEmailOption;
}

bool CanvasFormOptions::showMandatory() const
{
    // An empty optional equals neither false nor true, so without a single selected input both
    // this and showOptional answer no.
    return selectedInputRequired(m_canvas) == false;
}

bool CanvasFormOptions::showOptional() const
{
    return selectedInputRequired(m_canvas) == true;
}

// Only the form tag links the selected text to the radio buttons, so a label of the field
// qualifies as well as one of its buttons.
bool CanvasFormOptions::enableNewMultipleChoiceOption() const
{
    const std::shared_ptr<SKTGraphic> text = soleSelectedText(m_canvas);
    return text && isOriginalTextViewRadio(*text);
}

bool CanvasFormOptions::enableNewCheckboxChoiceOption() const
{
    const std::shared_ptr<SKTGraphic> text = soleSelectedText(m_canvas);
    return text && isOriginalTextViewCheckbox(*text);
}

bool CanvasFormOptions::isOriginalTextViewRadio(const SKTGraphic& graphic) const
{
    return fieldHasOptionOfType(m_canvas.graphics(), graphic.formTag(), QStringLiteral("radio"));
}

bool CanvasFormOptions::isOriginalTextViewCheckbox(const SKTGraphic& graphic) const
{
    return fieldHasOptionOfType(m_canvas.graphics(), graphic.formTag(), QStringLiteral("checkbox"));
}

// Goes by the highest tag and does not fill gaps: pieces tagged 1, 2 and 4 give 5.
int CanvasFormOptions::findLastOptionTag(int formTag) const
{
    std::optional<int> highest;
    for (const std::shared_ptr<SKTGraphic>& graphic : m_canvas.graphics()) {
        if (isText(*graphic) && graphic->formTag() == formTag)
            highest = std::max(highest.value_or(graphic->formOptionTag()), graphic->formOptionTag());
    }
    // A field without pieces starts its options at 1.
    return highest ? *highest + 1 : 1;
}

// Both the option tag and the form type must match; a text label with another option tag belongs
// to a single piece and is passed over.
std::shared_ptr<SKTGraphic> CanvasFormOptions::grabRadioLabel(const SKTGraphic& graphic) const
{
    for (const std::shared_ptr<SKTGraphic>& label : m_canvas.graphics()) {
        if (isText(*label) && label->formTag() == graphic.formTag() &&
            label->formOptionTag() == kGroupOption && label->formType() == kLabel)
            return label;
    }
    return nullptr;
}

bool CanvasFormOptions::IsThisMultipleChoiceLabel(const SKTGraphic& graphic) const
{
    return isOriginalTextViewRadio(graphic) || isOriginalTextViewCheckbox(graphic);
}

// While a Realignment is open, any number of requests collapse into one flag, and its destructor
// does the work.
void CanvasFormOptions::reAlignFormOptions()
{
    if (m_openRealignments > 0)
        m_realignmentAsked = true;
    else
        lineUpButtons();
}

void CanvasFormOptions::lineUpButtons()
{
    // Products that keep objects from overlapping set the button level with its label and nearer to it.
    const bool apart = DataCentre::profile().preventOverlap;
    const double indent = apart ? 20 : 30;
    const double drop = apart ? 0 : 8;
    // Labels in page order, so that of two labels sharing a button the later one places it.
    const FormOptionIndex index(m_canvas.graphics());
    QSet<int> groups;
    for (const std::shared_ptr<SKTGraphic>& label : index.labels()) {
        // Counted before the button is looked up, so a group counts as lined up even if none of
        // its labels has a button.
        groups.insert(label->formTag());
        const std::shared_ptr<SKTGraphic> button = index.partnerOf(*label);
        if (!button || !isFormOption(*button))
            continue;
        // A label at x 100, y 50 gets its button at 80, 50 where overlap is prevented and at 70,
        // 58 otherwise. The button keeps its own size.
        const QRectF at(label->bounds().x() - indent, label->bounds().y() + drop, button->bounds().width(),
                        button->bounds().height());
        // A button already in place is not written, so a repeated pass changes nothing.
        if (button->bounds() != at)
            button->setBounds(at);
    }
    // Adds distinct form tags, not labels: labels with form tags 3, 3 and 5 add 2.
    m_groupsRealigned += quint64(groups.size());
}

CanvasFormOptions::Realignment::Realignment(CanvasFormOptions& options)
    : m_options(options)
{
    ++m_options.m_openRealignments;
}

CanvasFormOptions::Realignment::~Realignment()
{
    // The count goes down first, whether or not a request is pending. With two nested, the inner
    // one brings it from 2 to 1 and returns, and the outer one reaches 0 and does the work.
    if (--m_options.m_openRealignments > 0 || !m_options.m_realignmentAsked)
        return;
    // Cleared so that the next Realignment starts without a leftover request.
    m_options.m_realignmentAsked = false;
    m_options.lineUpButtons();
}
