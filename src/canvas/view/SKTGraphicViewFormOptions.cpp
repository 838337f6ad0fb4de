/*
 * Answers questions about form options and runs the commands on them by forwarding to the one
 * CanvasFormOptions the view holds. Arguments and results pass through unchanged, and no state of
 * a form is kept here. The nudge of the arrow keys opens its realignment on that same object.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/CanvasFormOptions.h"

CanvasFormOptions& SKTGraphicView::formOptions() const
{
    // The method is const but the reference is not, so a caller holding a const view can still
    // change the form options through it.
    return *m_formOptions;
}

std::shared_ptr<SKTGraphic> SKTGraphicView::findMatchingOption(const SKTGraphic& graphic) const
{
    return m_formOptions->findMatchingOption(graphic);
}

void SKTGraphicView::markAsReplyTo()
{
    m_formOptions->markAsReplyTo();
}

void SKTGraphicView::makeFormMandatory()
{
    m_formOptions->makeFormMandatory();
}

void SKTGraphicView::makeFormOptional()
{
    m_formOptions->makeFormOptional();
}

bool SKTGraphicView::showMarkAsReplyTo() const
{
    // menuState() asks m_formOptions for this answer itself, so a change made in this wrapper
    // alone would not reach the menu. The same goes for the mandatory, optional and new-option
    // questions below.
    return m_formOptions->showMarkAsReplyTo();
}

bool SKTGraphicView::showMandatory() const
{
    return m_formOptions->showMandatory();
}

bool SKTGraphicView::showOptional() const
{
    return m_formOptions->showOptional();
}

bool SKTGraphicView::enableNewMultipleChoiceOption() const
{
    return m_formOptions->enableNewMultipleChoiceOption();
}

bool SKTGraphicView::enableNewCheckboxChoiceOption() const
{
    return m_formOptions->enableNewCheckboxChoiceOption();
}

bool SKTGraphicView::isOriginalTextViewRadio(const SKTGraphic& graphic) const
{
    return m_formOptions->isOriginalTextViewRadio(graphic);
}

bool SKTGraphicView::isOriginalTextViewCheckbox(const SKTGraphic& graphic) const
{
    return m_formOptions->isOriginalTextViewCheckbox(graphic);
}

int SKTGraphicView::findLastOptionTag(int formTag) const
{
    return m_formOptions->findLastOptionTag(formTag);
}

std::shared_ptr<SKTGraphic> SKTGraphicView::grabRadioLabel(const SKTGraphic& graphic) const
{
    return m_formOptions->grabRadioLabel(graphic);
}

bool SKTGraphicView::IsThisMultipleChoiceLabel(const SKTGraphic& graphic) const
{
    return m_formOptions->IsThisMultipleChoiceLabel(graphic);
}

void SKTGraphicView::reAlignFormOptions()
{
    m_formOptions->reAlignFormOptions();
}
