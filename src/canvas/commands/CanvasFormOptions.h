#pragma once

#include <QtGlobal>

#include <memory>

class CanvasContext;
class SKTGraphic;

// The form flags of web-form fields, and the rules that keep each option button with its option label. A
// field is a set of text graphics (labels, inputs, option buttons) that share a form tag.
class CanvasFormOptions {
public:
    explicit CanvasFormOptions(CanvasContext& canvas);

    // Option buttons of a web-form choice sit with their labels: a click or a marquee never picks them.
    static bool isFormOption(const SKTGraphic& graphic);
    // The first other text graphic with the same form tag and option tag; null for none.
    std::shared_ptr<SKTGraphic> findMatchingOption(const SKTGraphic& graphic) const;

    // The selected e-mail input becomes the one whose value the form mail replies to; the flag leaves every
    // other graphic of the page.
    void markAsReplyTo();
    void makeFormMandatory();
    void makeFormOptional();
    bool showMarkAsReplyTo() const;
    bool showMandatory() const;
    bool showOptional() const;
    bool enableNewMultipleChoiceOption() const;
    bool enableNewCheckboxChoiceOption() const;
    // Whether a text graphic of the page with the graphic's form tag is a radio button / a check box.
    bool isOriginalTextViewRadio(const SKTGraphic& graphic) const;
    bool isOriginalTextViewCheckbox(const SKTGraphic& graphic) const;
    // One more than the highest option tag among the page's text graphics of the form tag.
    int findLastOptionTag(int formTag) const;
    // The group label of the graphic's field; null for none.
    std::shared_ptr<SKTGraphic> grabRadioLabel(const SKTGraphic& graphic) const;
    // Whether the graphic's field is a multiple-choice or checkbox group.
    bool IsThisMultipleChoiceLabel(const SKTGraphic& graphic) const;
    // Moves every option button to its option label, after anything moved. While a `Realignment` is open
    // the request is kept and answered once, when the last one closes.
    void reAlignFormOptions();
    // How many form groups the realignments have lined up since the canvas was made: a pass lines up each
    // group that has a label once.
    quint64 groupsRealigned() const { return m_groupsRealigned; }

    // Open for the length of a command that moves many graphics: a move asks for the buttons to be lined up
    // after each graphic, which would walk the whole page once per graphic moved; the command lines them up
    // once, after its last move and inside its undo step.
    class Realignment {
    public:
        explicit Realignment(CanvasFormOptions& options);
        ~Realignment();
        Realignment(const Realignment&) = delete;
        Realignment& operator=(const Realignment&) = delete;

    private:
        CanvasFormOptions& m_options;
    };

private:
    void lineUpButtons();

    CanvasContext& m_canvas;
    quint64 m_groupsRealigned = 0;
    int m_openRealignments = 0;
    bool m_realignmentAsked = false;
};
