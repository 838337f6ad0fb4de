/*
 * Builds web-form fields on a canvas view and checks the graphics that end up in the document:
 * texts, form types, tags, groups and bounds. A field is a handful of separate graphics tied
 * together by a shared group number, with option tags pairing a button with its label. The tests
 * add fields through the view, read them back in building order, and then select pieces to
 * exercise later commands such as adding an option, realigning, deleting and setting form flags.
 * Positions in the building order are not document indexes, so selections are always translated
 * through the document's own list. Some tests also change the product profile, which alters the
 * spacing of the options.
 */
#include "../input/CanvasInputTestSupport.h"

#include "canvas/view/CanvasContextMenu.h"

#include <QMenu>

#include <algorithm>

// The web-form fields built on the canvas: the pieces of each field, their places, tags and groups, the
// options added later, the form flags and the rules that keep option buttons with their labels.

namespace {

// A plain copy of the compared properties, so a whole field can be written as a table of expected
// rows. The option value is the graphic's option tag: 1 to 4 for the built options, and zero or a
// negative number for the other pieces.
struct Piece {
    QString text;
    QString formType;
    int option;
    QRectF bounds;
};

class FormFieldBuilderTest : public CanvasInputTest {
protected:
    // The page's graphics in the order they were built (each went in at the front).
    GraphicList built() const
    {
        // The list is a copy, so reversing it leaves the document's own order alone. An index into
        // this result must not be used as a document index: in a field of nine pieces, the first
        // one built is at 0 here and at 8 in the document.
        GraphicList list = document.graphics();
        std::reverse(list.begin(), list.end());
        return list;
    }

    QList<Piece> pieces() const
    {
        QList<Piece> result;
        for (const std::shared_ptr<SKTGraphic>& g : built())
            result.append({g->textString(), g->formType(), g->formOptionTag(), g->bounds()});
        return result;
    }

    // Selection works by document index, so each graphic is looked up in the document's current
    // list. The graphics passed in must still be on the page, since indexOf gives -1 for one that
    // is not found.
    void select(const GraphicList& graphics)
    {
        IndexSet indexes;
        for (const std::shared_ptr<SKTGraphic>& g : graphics)
            indexes.insert(int(document.graphics().indexOf(g)));
        view->changeSelectionIndexes(indexes);
    }

    // The form type is needed beside the text because an option's button and label carry the same
    // text. If several graphics match, the one nearest the front of the document, and so the
    // newest, is returned; with no match the result is null, which the deletion test relies on.
    std::shared_ptr<SKTGraphic> withText(const QString& text, const QString& formType) const
    {
        for (const std::shared_ptr<SKTGraphic>& g : document.graphics()) {
            if (g->textString() == text && g->formType() == formType)
                return g;
        }
        return nullptr;
    }
};

void expectPieces(const QList<Piece>& actual, const QList<Piece>& expected)
{
    // A differing count leaves this helper before the loop, which keeps at() within range. The
    // fatal assertion returns only from the helper, so the calling test carries on with its own
    // checks.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected.at(i).text.toStdString());
        EXPECT_EQ(actual.at(i).text, expected.at(i).text);
        EXPECT_EQ(actual.at(i).formType, expected.at(i).formType);
        EXPECT_EQ(actual.at(i).option, expected.at(i).option);
        EXPECT_EQ(actual.at(i).bounds, expected.at(i).bounds);
    }
}

} // namespace

TEST_F(FormFieldBuilderTest, AMultipleChoiceGroupStacksFourOptionsUnderItsLabel)
{
    // The fractional drop point checks that the field is placed at whole coordinates: 100.6 and
    // 100.2 both become 100.
    view->addMultipleChoice_drag(QPointF(100.6, 100.2));

    QList<Piece> expected = {{"Multiple Choice Label", "textLabel", -99, QRectF(100, 100, 300, 40)}};
    for (int n = 1; n <= 4; ++n) {
        const QString text = QStringLiteral("Multiple Choice Option %1").arg(n);
        // Option rows are 45 apart at the default height. For option 1 the row is 155, so the
        // button stands at (70, 155) and its label at (100, 147), 8 higher and 30 to the right.
        const int row = 110 + 45 * n;
        expected.append({text, "radio", n, QRectF(70, row, 15, 15)});
        expected.append({text, "textLabel", n, QRectF(100, row - 8, 300, 40)});
    }
    expectPieces(pieces(), expected);
    for (const std::shared_ptr<SKTGraphic>& g : built()) {
        // All nine pieces share one form tag and one group; only the option tag tells the four
        // choices apart.
        EXPECT_EQ(g->formTag(), 1);
        EXPECT_EQ(g->groupNumber(), built().first()->groupNumber());
        EXPECT_EQ(g->fontFamily(), "Helvetica Neue");
    }
    EXPECT_NE(built().first()->groupNumber(), kNoNumber);
}

TEST_F(FormFieldBuilderTest, TheProductsTextBoxHeightSetsTheOptionRows)
{
    // The height has to be set before the field is built, because the bounds are worked out while
    // the pieces are created.
    DataCentre::mutableProfile().customTextBoxHeight = true;
    DataCentre::mutableProfile().textBoxDefaultHeight = 30;
    view->addCheckboxes_drag(QPointF(100, 100));

    const GraphicList pieces = built();
    // One heading plus four options of a button and a label each. In building order the buttons
    // are at the odd positions, and each label follows its button.
    ASSERT_EQ(pieces.size(), 9);
    EXPECT_EQ(pieces.at(0)->bounds(), QRectF(100, 100, 300, 30));
    EXPECT_EQ(pieces.at(1)->formType(), "checkbox");
    EXPECT_EQ(pieces.at(1)->textString(), "Checkbox Option 1");
    EXPECT_EQ(pieces.at(1)->bounds(), QRectF(70, 140, 15, 15));
    // With a height of 30 the second button is 30 below the first, instead of 45, while its label
    // keeps the same 8 point lead: 170 - 8 = 162.
    EXPECT_EQ(pieces.at(3)->bounds(), QRectF(70, 170, 15, 15));
    EXPECT_EQ(pieces.at(4)->bounds(), QRectF(100, 162, 300, 30));
}

TEST_F(FormFieldBuilderTest, EachFieldIsALabelOverItsInputAndTakesTheNextTag)
{
    view->addTextField_drag(QPointF(20, 10));
    view->addEmailTextField_drag(QPointF(20, 100));
    view->addParagraph_drag(QPointF(20, 200));
    view->addSubmitButton_drag(QPointF(20, 400));

    // An input starts where its label ends, so a label at y 10 with height 40 puts the input at
    // 50. The email pair carries an option tag of its own, -11, on both pieces, and the submit
    // button has no label at all.
    expectPieces(pieces(), {
                               {"Text Field Label", "textLabel", -99, QRectF(20, 10, 300, 40)},
                               {"Text Field Placeholder", "text", -99, QRectF(20, 50, 300, 40)},
                               {"Email Address Text Field Label", "textLabel", -11, QRectF(20, 100, 300, 40)},
                               {"yourname@example.com", "text", -11, QRectF(20, 140, 300, 40)},
                               {"Paragraph Label", "textLabel", -99, QRectF(20, 200, 300, 40)},
                               {"Paragraph Placeholder", "textarea", -99, QRectF(20, 240, 300, 150)},
                               {"Submit", "submit", 0, QRectF(20, 400, 120, 45)},
                           });
    const GraphicList p = built();
    // Integer division pairs the pieces: positions 0 and 1 give tag 1, 2 and 3 give 2, 4 and 5
    // give 3, and the lone submit button at 6 gives 4.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(p.at(i)->formTag(), i / 2 + 1) << i;
    // The group joins a label to its input but must not reach into the next field.
    EXPECT_EQ(p.at(0)->groupNumber(), p.at(1)->groupNumber());
    EXPECT_NE(p.at(1)->groupNumber(), p.at(2)->groupNumber());
    EXPECT_EQ(p.at(1)->backgroundHexColorString(), "FFFFFF");
    EXPECT_EQ(p.at(6)->responsiveResizeFlag(), 1);
}

// Copying a field or saving it writes its dictionary; that kept the border colour string from a border
// colour the field was never given, and so turned every field's border black.
TEST_F(FormFieldBuilderTest, WritingAFieldsDictionaryKeepsTheBorderItWasMadeWith)
{
    view->addTextField_drag(QPointF(20, 10));
    view->addMultipleChoice_drag(QPointF(20, 100));
    for (const std::shared_ptr<SKTGraphic>& piece : built()) {
        SCOPED_TRACE(piece->textString().toStdString());
        // The colour is read before properties() is called and compared again afterwards, so the
        // test notices both a wrong value in the dictionary and a change that writing it makes to
        // the graphic itself.
        const QString border = piece->borderHexColorString();
        EXPECT_EQ(piece->properties().value(QStringLiteral("borderHexColorString")).toString(), border);
        EXPECT_EQ(piece->borderHexColorString(), border);
    }
}

TEST_F(FormFieldBuilderTest, ABotCheckIsACaptionAQuestionAndAnAnswer)
{
    view->addBotCheckerTextField_drag(QPointF(50, 60));

    // The question starts 30 below the caption, although the caption is 40 high, so their boxes
    // overlap by 10. The answer begins where the question ends, at 50 + 110 = 160.
    expectPieces(pieces(), {
                               {"Bot check to make sure you're a human :)", "", -99, QRectF(50, 60, 300, 40)},
                               {"1+2=", "textLabel", -22, QRectF(50, 90, 110, 40)},
                               {"3", "text", -22, QRectF(160, 90, 100, 40)},
                           });
    const GraphicList p = built();
    // Only the answer takes a form tag. The caption and the question stay at 0, although the
    // caption and the answer share a group.
    EXPECT_EQ(p.at(0)->formTag(), 0);
    EXPECT_EQ(p.at(1)->formTag(), 0);
    EXPECT_EQ(p.at(2)->formTag(), 1);
    EXPECT_EQ(p.at(0)->fontSize(), 15);
    EXPECT_EQ(p.at(1)->fontSize(), 25);
    EXPECT_EQ(p.at(1)->fontAlignment(), 2) << "the question stands right-aligned against the answer";
    EXPECT_EQ(p.at(0)->groupNumber(), p.at(2)->groupNumber());
}

TEST_F(FormFieldBuilderTest, FieldsFromTheMenuGoToTheInsertionPoint)
{
    // The slot is called by name and gets no point, so the view has to choose the place itself;
    // the call succeeds only while the method stays known to Qt's meta-object system.
    ASSERT_TRUE(QMetaObject::invokeMethod(view.get(), "addTextField"));
    const QPointF origin = view->calculateOriginPoint();
    ASSERT_EQ(document.graphics().size(), 2);
    // The insertion point is cut to whole coordinates, as a drop point is.
    EXPECT_EQ(built().first()->bounds().topLeft(), QPointF(int(origin.x()), int(origin.y())));
}

TEST_F(FormFieldBuilderTest, TheFormCodesOfTheObjectLibraryBuildTheirFieldsAtTheDropPoint)
{
    const struct {
        const char* code;
        const char* firstText;
        int pieces;
    } cases[] = {{"velk_textfield", "Text Field Label", 2},
                 {"velk_emailtextfield", "Email Address Text Field Label", 2},
                 {"velk_paragraph", "Paragraph Label", 2},
                 {"velk_multiplechoice", "Multiple Choice Label", 9},
                 {"velk_checkboxes", "Checkboxes Label", 9},
                 {"velk_botchecker", "Bot check to make sure you're a human :)", 3},
                 {"velk_submitbutton", "Submit", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The cases share one document, so it is emptied first; otherwise the piece count and the
        // first built graphic would include the field before. Removing index 0 repeatedly works
        // because the remaining graphics move up.
        while (!document.graphics().isEmpty())
            document.removeGraphicsAtIndexes({0});
        ASSERT_TRUE(drop(QString::fromLatin1(c.code), QPointF(40, 60)));
        ASSERT_EQ(document.graphics().size(), c.pieces);
        EXPECT_EQ(built().first()->textString(), QString::fromUtf8(c.firstText));
        EXPECT_EQ(built().first()->bounds().topLeft(), QPointF(40, 60));
    }
}

TEST_F(FormFieldBuilderTest, AnAddedOptionTakesTheNextNumberBelowTheSelectedLabel)
{
    view->addMultipleChoice_drag(QPointF(100, 100));
    const std::shared_ptr<SKTGraphic> last = withText("Multiple Choice Option 4", "textLabel");
    // These values are set apart from the built ones so that the checks at the end can show the
    // new label copying its style from the selected label.
    last->setFontFamily(QStringLiteral("Lato"));
    last->setFontSize(18);
    last->setTextHexColorString(QStringLiteral("112233"));
    select({last});
    // The selected label belongs to a radio group, so the command for radio options is offered and
    // the one for checkboxes is not.
    ASSERT_TRUE(view->enableNewMultipleChoiceOption());
    EXPECT_FALSE(view->enableNewCheckboxChoiceOption());

    view->addNewMultipleChoiceOption();

    const GraphicList p = built();
    // The nine built pieces plus a new button and a new label, in that order, which puts them at
    // positions 9 and 10.
    ASSERT_EQ(p.size(), 11);
    const SKTGraphic& button = *p.at(9);
    const SKTGraphic& label = *p.at(10);
    EXPECT_EQ(button.formType(), "radio");
    EXPECT_EQ(label.formType(), "textLabel");
    for (const SKTGraphic* piece : {&button, &label}) {
        EXPECT_EQ(piece->formOptionTag(), 5);
        EXPECT_EQ(piece->formTag(), last->formTag());
        EXPECT_EQ(piece->groupNumber(), last->groupNumber());
        EXPECT_EQ(piece->textString(), "New Multiple Choice Option");
    }
    EXPECT_EQ(label.bounds().topLeft(), last->bounds().topLeft() + QPointF(0, 30));
    // The new button keeps the usual offset from its own label, 30 to the left and 8 down. As that
    // label is 30 below the old one, the button is 30 + 8 = 38 below it.
    EXPECT_EQ(button.bounds().topLeft(), last->bounds().topLeft() + QPointF(-30, 38));
    EXPECT_EQ(label.fontFamily(), "Lato");
    EXPECT_EQ(label.fontSize(), 18);
    EXPECT_EQ(label.textHexColorString(), "112233");
}

TEST_F(FormFieldBuilderTest, OptionButtonsFollowTheirLabels)
{
    view->addCheckboxes_drag(QPointF(100, 100));
    const std::shared_ptr<SKTGraphic> label = withText("Checkbox Option 2", "textLabel");
    const std::shared_ptr<SKTGraphic> button = withText("Checkbox Option 2", "checkbox");
    // Only the label is moved, so the button is out of place until the realignment runs.
    label->setBounds(label->bounds().translated(40, 25));
    // A button whose label is gone stays where it is.
    const std::shared_ptr<SKTGraphic> orphan = withText("Checkbox Option 3", "checkbox");
    const std::shared_ptr<SKTGraphic> orphanLabel = withText("Checkbox Option 3", "textLabel");
    // The label is removed through its current document index. The button left behind is then put
    // at a spot that no label would give it, so any realignment of it would show.
    document.removeGraphicsAtIndexes({int(document.graphics().indexOf(orphanLabel))});
    orphan->setBounds(QRectF(5, 5, 15, 15));

    view->reAlignFormOptions();
    EXPECT_EQ(button->bounds(), QRectF(label->bounds().x() - 30, label->bounds().y() + 8, 15, 15));
    EXPECT_EQ(orphan->bounds(), QRectF(5, 5, 15, 15));

    // This product rule changes the offset: the button then stands 20 to the left of the label and
    // level with its top, instead of 30 to the left and 8 down. The same graphics are aligned
    // again, so the result depends on the label and not on where the button stood.
    DataCentre::mutableProfile().preventOverlap = true;
    view->reAlignFormOptions();
    EXPECT_EQ(button->bounds(), QRectF(label->bounds().x() - 20, label->bounds().y(), 15, 15));
}

TEST_F(FormFieldBuilderTest, DeletingAnOptionLabelTakesItsButtonAndNotTheOtherWayRound)
{
    view->addMultipleChoice_drag(QPointF(100, 100));
    select({withText("Multiple Choice Option 1", "textLabel")});
    view->delete_();
    EXPECT_FALSE(withText("Multiple Choice Option 1", "radio"));
    // Nine pieces less the selected label and its button leave seven.
    EXPECT_EQ(document.graphics().size(), 7);

    // In the other direction only the button goes; its label remains as ordinary text on the page.
    select({withText("Multiple Choice Option 2", "radio")});
    view->delete_();
    EXPECT_FALSE(withText("Multiple Choice Option 2", "radio"));
    EXPECT_TRUE(withText("Multiple Choice Option 2", "textLabel"));
}

TEST_F(FormFieldBuilderTest, OneEmailInputCarriesTheReplyToFlag)
{
    view->addEmailTextField_drag(QPointF(10, 10));
    view->addEmailTextField_drag(QPointF(10, 200));
    const GraphicList p = built();
    // Each email field adds a label and then its input, so the inputs are at positions 1 and 3.
    const std::shared_ptr<SKTGraphic> first = p.at(1);
    const std::shared_ptr<SKTGraphic> second = p.at(3);

    select({p.at(0)});
    EXPECT_FALSE(view->showMarkAsReplyTo()) << "a label is no input";
    select({first});
    ASSERT_TRUE(view->showMarkAsReplyTo());
    view->markAsReplyTo();
    select({second});
    // Marking the second input has to clear the flag on the first, although only the second is
    // selected, so that one reply address is left on the page.
    view->markAsReplyTo();
    EXPECT_EQ(first->markAsReplyToEmailFlag(), 0);
    EXPECT_EQ(second->markAsReplyToEmailFlag(), 1);
}

TEST_F(FormFieldBuilderTest, TheContextMenuOffersMandatoryOrOptionalForOneInput)
{
    view->addParagraph_drag(QPointF(10, 10));
    const std::shared_ptr<SKTGraphic> input = built().at(1);
    QMenu* menu = CanvasContextMenu::build(*view, view.get());
    // The menu is built once, so it is validated again before every lookup; item visibility
    // follows the selection and the flags of that moment. An action that cannot be found counts as
    // not shown.
    const auto shown = [&](const char* action) {
        CanvasContextMenu::validate(*menu, *view);
        const QAction* item = menu->findChild<QAction*>(QString::fromLatin1(action));
        return item && item->isVisible();
    };
    select({input});
    EXPECT_TRUE(shown("makeFormMandatory"));
    EXPECT_FALSE(shown("makeFormOptional"));
    EXPECT_FALSE(shown("markAsReplyTo"));
    EXPECT_FALSE(shown("addNewMultipleChoiceOption"));

    // Triggering the action sets the flag on the selected input, and the next validation swaps the
    // two entries, so just one of them is offered at a time.
    menu->findChild<QAction*>(QStringLiteral("makeFormMandatory"))->trigger();
    EXPECT_EQ(input->formRequiredFlag(), 1);
    EXPECT_FALSE(shown("makeFormMandatory"));
    EXPECT_TRUE(shown("makeFormOptional"));
    menu->findChild<QAction*>(QStringLiteral("makeFormOptional"))->trigger();
    EXPECT_EQ(input->formRequiredFlag(), 0);

    // The input is optional again here, so the entry can only be hidden because of the second
    // selected graphic.
    select({input, built().at(0)});
    EXPECT_FALSE(shown("makeFormMandatory")) << "only for one selected input";
}

TEST_F(FormFieldBuilderTest, PartnerQueriesFindTheGroupLabelAndTheNextOption)
{
    view->addCheckboxes_drag(QPointF(100, 100));
    view->addTextField_drag(QPointF(100, 400));
    const std::shared_ptr<SKTGraphic> option = withText("Checkbox Option 3", "checkbox");
    // The group heading is found from a checkbox too, despite the method's name.
    EXPECT_EQ(view->grabRadioLabel(*option), withText("Checkboxes Label", "textLabel"));
    EXPECT_TRUE(view->IsThisMultipleChoiceLabel(*option));
    // The built options are numbered 1 to 4, and the result is 5: the number a new option would
    // take, not the highest one in use.
    EXPECT_EQ(view->findLastOptionTag(option->formTag()), 5);
    const std::shared_ptr<SKTGraphic> textInput = withText("Text Field Placeholder", "text");
    EXPECT_FALSE(view->IsThisMultipleChoiceLabel(*textInput));
    // Text is shared by the button and its label, so the expected partner is picked by its form
    // type.
    EXPECT_EQ(view->findMatchingOption(*option), withText("Checkbox Option 3", "textLabel"));
}
