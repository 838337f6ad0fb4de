/*
 * Builds a page of text boxes, some of them form fields, and compares the markup, the PHP read
 * line and the mail line generated for a single box. A label belongs to a field through their
 * shared form tag and option tag, so the generator has to search the page for it, and a test must
 * add the label as well as the field. The tag also gives the field its name, such as form3 for tag
 * 3. The fixture switches the global profile to responsive design and puts the old one back
 * afterwards.
 */
#include "codegen/FormFieldCode.h"
#include "codegen/CodeWidgetHelper.h"
#include "codegen/PageCodeContext.h"
#include "codegen/ResponsiveTextCode.h"
#include "model/SKTText.h"
#include "profile/DataCentre.h"

#include <gtest/gtest.h>

// The form half of the responsive text generator: web-form fields as Bootstrap form markup with their
// PHP read line and their line of the form mail.

namespace {

class FormFieldCodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The profile is global, so it is copied before the reset; otherwise later tests would run
        // with the settings made here.
        m_saved = DataCentre::profile();
        DataCentre::resetProfile();
        DataCentre::mutableProfile().responsiveDesign = true;
        // Catches the caption that the generator reports for a submit button, so that a test can
        // compare it with the markup.
        page.storeSubmitButtonValue = [this](const QString& caption) { storedCaption = caption; };
    }
    void TearDown() override { DataCentre::mutableProfile() = m_saved; }

    // A text box of the page: the page's graphics and text boxes list it after the earlier ones.
    std::shared_ptr<SKTText> add(const QString& formType, int tag, int option, const QString& text,
                                 const QRectF& bounds = QRectF(10, 10, 200, 30))
    {
        auto box = std::make_shared<SKTText>();
        box->setTextType(QStringLiteral("Text"));
        box->setFontFamily(QStringLiteral("Lato"));
        box->setFontSize(14);
        box->setBounds(bounds);
        box->updateTextString(text);
        box->setFormType(formType);
        box->setFormTag(tag);
        box->setFormOptionTag(option);
        page.graphics.append(box);
        page.textViewArray.append(box);
        return box;
    }

    CodeWidgetHelper code(SKTText& box) { return ResponsiveTextCode::generateTextViewCode(box, page); }
    // The number in a box's text class comes from its layer on the page, so tests ask for it and
    // do not fix it.
    int numberOf(const SKTText& box) const { return page.layerOf(&box); }

    PageCodeContext page;
    QString storedCaption;

private:
    ProductProfile m_saved;
};

} // namespace

TEST_F(FormFieldCodeTest, ARequiredTextFieldIsLabelledRequiredAndReadWithItsTagsStripped)
{
    // Both quote signs are typed on purpose: the label ends up in markup and also in a
    // single-quoted PHP literal, where a bare apostrophe would end the string.
    auto label = add(QStringLiteral("textLabel"), 3, -99, QStringLiteral("Name's \"given\""));
    auto field = add(QStringLiteral("text"), 3, -99, QStringLiteral("Text Field Placeholder"));
    field->setFormRequiredFlag(1);
    const CodeWidgetHelper c = code(*field);
    const QString escaped = QStringLiteral("Name&#39;s &#34;given&#34;");
    // The field's own text does not appear in the markup; only the label's does, inside the label
    // element.
    EXPECT_EQ(
        c.bodyString(),
        QStringLiteral("<div class=\"form-group\"><label for=\"form3\"><div class=text%1>%2</div></label>\n"
                       "<input class=\"form-control text%3\" type=\"text\" name=form3 required>\n\n</div>")
            .arg(numberOf(*label))
            .arg(escaped)
            .arg(numberOf(*field)));
    EXPECT_EQ(c.formResponseBody(), QStringLiteral("$form3 = formMailValue('form3');\n"));
    // The apostrophes around the variable close the PHP literal and open it again, which joins the
    // posted value into the mail text.
    EXPECT_EQ(c.formMessageBody(), QStringLiteral("<b>%1</b><p>'.$form3.'<p>").arg(escaped));
    EXPECT_TRUE(c.noMarginAddOnFlag());

    field->setFormRequiredFlag(0);
    // The same box is generated again, so the flag must be read afresh on each call.
    EXPECT_FALSE(code(*field).bodyString().contains(QStringLiteral("required")));
    // The label stands in its field's markup, not on its own.
    EXPECT_EQ(code(*label).bodyString(), QStringLiteral(""));
}

TEST_F(FormFieldCodeTest, ATextAreaHasARowForEveryFifteenPoints)
{
    add(QStringLiteral("textLabel"), 5, -99, QStringLiteral("Message"));
    auto area = add(QStringLiteral("textarea"), 5, -99, QString(), QRectF(10, 50, 300, 100));
    const QString optional = code(*area).bodyString();
    const QString n = QString::number(numberOf(*area));
    // The box is 100 points high, and 100 / 15 = 6.67 is cut down to 6 rows.
    EXPECT_TRUE(optional.contains(
        QStringLiteral("<textarea class=\"form-control text%1\" rows=6 name=form5></textarea>\n").arg(n)));
    area->setFormRequiredFlag(1);
    const CodeWidgetHelper required = code(*area);
    EXPECT_TRUE(required.bodyString().contains(
        QStringLiteral("<textarea class=\"form-control text%1\" rows=6 name=form5 required></textarea>\n")
            .arg(n)));
    // A text area may hold several lines, so its value passes through nl2br, which puts a break
    // tag at each newline of the mail.
    EXPECT_EQ(required.formResponseBody(), QStringLiteral("$form5 = nl2br(formMailValue('form5'));\n"));
    EXPECT_EQ(required.formMessageBody(), QStringLiteral("<b>Message</b><p>'.$form5.'<p>"));
}

TEST_F(FormFieldCodeTest, ChoicesOfOneQuestionShareTheirTagAndTheMailNamesTheQuestion)
{
    // All five boxes carry tag 4. The question has option -99, while each choice shares its option
    // number, 1 or 2, with the label beside it.
    auto question = add(QStringLiteral("textLabel"), 4, -99, QStringLiteral("Colours <b>you</b> like"));
    add(QStringLiteral("textLabel"), 4, 1, QStringLiteral("Red"));
    auto red = add(QStringLiteral("checkbox"), 4, 1, QStringLiteral("Red"));
    add(QStringLiteral("textLabel"), 4, 2, QStringLiteral("Blue & green"));
    auto blue = add(QStringLiteral("radio"), 4, 2, QStringLiteral("Blue & green"));

    const CodeWidgetHelper box = code(*red);
    // The square brackets make PHP collect all ticked boxes in an array; without them only the
    // last one would arrive. A radio button posts a single value and keeps the plain name.
    EXPECT_TRUE(
        box.bodyString().contains(QStringLiteral("type=\"checkbox\" value=\"Red\" name=\"form4[]\">")));
    // The handler's reading joins the ticked boxes.
    EXPECT_EQ(box.formResponseBody(), QStringLiteral("$form4 = formMailValue('form4');\n"));
    const QString message = QStringLiteral("<b>Colours &lt;b&gt;you&lt;/b&gt; like</b><p>'.$form4.'<p>");
    // The mail line carries the question and not the label Red, so each choice of the question
    // yields the same line.
    EXPECT_EQ(box.formMessageBody(), message);

    const CodeWidgetHelper radio = code(*blue);
    EXPECT_TRUE(
        radio.bodyString().contains(QStringLiteral("type=\"radio\" value=\"Blue &amp; green\" name=form4>")));
    EXPECT_EQ(radio.formResponseBody(), QStringLiteral("$form4 = formMailValue('form4');\n"));
    EXPECT_EQ(radio.formMessageBody(), message);

    // The question itself is written as the published responsive page writes any text box: as typed.
    const CodeWidgetHelper label = code(*question);
    EXPECT_TRUE(label.bodyString().contains(QStringLiteral(">Colours &lt;b&gt;you&lt;/b&gt; like</div>")));
    // A label posts nothing, so it has no value to read.
    EXPECT_EQ(label.formResponseBody(), QStringLiteral(""));
}

TEST_F(FormFieldCodeTest, AChoiceWithoutAQuestionMailsItsValueAlone)
{
    auto alone = add(QStringLiteral("radio"), 8, 1, QStringLiteral("Yes"));
    // No label with tag 8 exists, so the bold heading is left out and the line starts with the
    // value.
    EXPECT_EQ(code(*alone).formMessageBody(), QStringLiteral("'.$form8.'<p>"));
}

TEST_F(FormFieldCodeTest, ACentredSubmitButtonIsInACentredParagraphAndKeepsItsCaption)
{
    auto submit = add(QStringLiteral("submit"), 9, -99, QStringLiteral("Send \"now\""));
    // Alignment 1 is the centred case, which wraps the button in its own paragraph.
    submit->setResponsiveAlignment(1);
    const CodeWidgetHelper c = code(*submit);
    EXPECT_EQ(
        c.bodyString(),
        QStringLiteral("<p align=center><input class=text%1 type=\"submit\" value=\"Send &#34;now&#34;\" "
                       "name=form9></p>\n")
            .arg(numberOf(*submit)));
    // The caption is reported as typed, with plain quotes, while the markup above holds them as
    // character references.
    EXPECT_EQ(storedCaption, QStringLiteral("Send \"now\""));
    EXPECT_EQ(c.formResponseBody(), QStringLiteral(""));
    EXPECT_FALSE(c.noMarginAddOnFlag());
}

TEST_F(FormFieldCodeTest, APasswordReachesTheMailAsItsValue)
{
    auto password = add(QStringLiteral("password"), 7, -99, QString());
    const CodeWidgetHelper c = code(*password);
    // This field has no label either, so its mail line has no heading, but the read line is still
    // written.
    EXPECT_EQ(c.formMessageBody(), QStringLiteral("'.$form7.'<p>"));
    EXPECT_EQ(c.formResponseBody(), QStringLiteral("$form7 = formMailValue('form7');\n"));
}

TEST_F(FormFieldCodeTest, TheBotCheckFieldAsksThePagesQuestionAndLabelsKeepPhpLiteralsWhole)
{
    add(QStringLiteral("textLabel"), 6, -22, QStringLiteral("1+2="));
    auto answer = add(QStringLiteral("text"), 6, -22, QStringLiteral("3"));
    // Option -22 marks the bot check: the markup prints a PHP variable, so the question is filled
    // in when the page is served.
    EXPECT_TRUE(code(*answer).bodyString().contains(QStringLiteral("<?php echo \"$questionString\";?>")));

    // A backslash at the end of a label cannot escape the quote that ends the mail's literal.
    add(QStringLiteral("textLabel"), 2, -99, QStringLiteral("Path C:\\"));
    auto path = add(QStringLiteral("text"), 2, -99, QString());
    // Four backslashes in this C++ literal are two in the generated code, which PHP reads as one
    // within single quotes.
    EXPECT_EQ(code(*path).formMessageBody(), QStringLiteral("<b>Path C:\\\\</b><p>'.$form2.'<p>"));
}

TEST_F(FormFieldCodeTest, ATextBoxWithoutAFormTypeIsNoField)
{
    // An empty form type sends the box down the ordinary text path, whatever its tags say, and
    // both PHP texts stay empty.
    auto box = add(QString(), 0, -99, QStringLiteral("Plain"));
    const CodeWidgetHelper c = code(*box);
    EXPECT_TRUE(c.bodyString().contains(QStringLiteral(">Plain</div>")));
    EXPECT_EQ(c.formResponseBody(), QStringLiteral(""));
    EXPECT_EQ(c.formMessageBody(), QStringLiteral(""));
}
