#pragma once

#include <QList>

#include <memory>

class PageContent;
class PageSettings;
class SKTGraphic;
class myTextView;
struct PageRecords;
using GraphicList = QList<std::shared_ptr<SKTGraphic>>;

// The records that stand for form controls on a form page, each with its kind's fixed look (not inserted
// anywhere), and the numbering of form fields and choice options over the page's graphics and the element
// records of the last page read.
class FormElementRecords {
public:
    FormElementRecords(PageContent& content, PageRecords& pageRecords);

    std::shared_ptr<myTextView> createNewTextField(int x, int y, int width, int height);
    std::shared_ptr<myTextView> createNewParagraph(int x, int y, int width, int height);
    std::shared_ptr<myTextView> createCheckbox(int x, int y);
    std::shared_ptr<myTextView> createRadioButton(int x, int y);
    std::shared_ptr<myTextView> createSubmitButton(int x, int y);
    // A field label, 300 wide and as high as the product's text boxes; the bot check's question, 110 by 40
    // and right-aligned.
    std::shared_ptr<myTextView> createNewTextLabel(int x, int y);
    std::shared_ptr<myTextView> createNewBotCheckerTextLabel(int x, int y);
    int findNextFormTag() const;
    int findNextGroupNumber() const;
    // Fields about to come onto the page (pasted or duplicated) take form tags that no field of the page
    // uses, so each posts under a name of its own; the pieces of one arriving field (its label and input,
    // the buttons and labels of a choice group) keep sharing one tag. A tag no field of the page uses stays.
    void giveFreeFormTags(const GraphicList& arriving) const;
    // Copies every option label's text of the last read page into the option it labels.
    void syncAllOptionForms();
    void updateFormOption2(const std::shared_ptr<myTextView>& label);
    // The edited label's text goes to the option of the page it labels (same form and option tag).
    void updateFormOption(const SKTGraphic& label);

private:
    PageContent& m_content;
    PageSettings& m_settings;
    PageRecords& m_pageRecords;
};
