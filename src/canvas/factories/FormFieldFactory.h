#pragma once

#include <QPointF>


class CanvasContext;
class ObjectFactory;

// The fields of a web form: each a set of text graphics (labels, inputs, option buttons) that share a new
// form tag and group number, each inserted in front as it is built. The _drag builders place the field at
// the point; the menu's at the insertion point.
class FormFieldFactory {
public:
    FormFieldFactory(CanvasContext& canvas, ObjectFactory& factory);

    void addTextField_drag(const QPointF& point);
    void addEmailTextField_drag(const QPointF& point);
    void addParagraph_drag(const QPointF& point);
    void addMultipleChoice_drag(const QPointF& point);
    void addCheckboxes_drag(const QPointF& point);
    void addBotCheckerTextField_drag(const QPointF& point);
    void addSubmitButton_drag(const QPointF& point);
    void addTextField();
    void addEmailTextField();
    void addParagraph();
    void addMultipleChoice();
    void addCheckboxes();
    void addBotCheckerTextField();
    void addSubmitButton();
    // One more option, button and label, below each selected label of a choice group, as one undo step.
    void addNewMultipleChoiceOption();
    void addNewCheckboxChoiceOption();

private:
    CanvasContext& m_canvas;
    ObjectFactory& m_factory;
};
