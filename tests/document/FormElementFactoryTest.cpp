/*
 * Checks the form and label records SKTDocument makes against expected values, through a table of
 * cases and a test of the settings that change them. Each table row pairs a lambda calling one
 * factory with the look it should give, and a single loop compares that row with both the record
 * and the text view inside it. The second test changes the product profile and the document's
 * submit text between factory calls, so there the order of the statements matters.
 */
#include "DocumentTestSupport.h"
#include "model/records/myTextView.h"
#include "profile/DataCentre.h"

#include <functional>

// The seven records a form page is built from, each with its kind's fixed look.

namespace {

// 85 is 0x55, so the view's text colour is 555555 while the records' colour strings say 4f4c4c.
// The two are separate expectations, and neither can be derived from the other.
const QColor kDarkGrey(85, 85, 85);
const QColor kClear(Qt::transparent);
const QColor kWhite(Qt::white);

// One factory's record; empty texts, a null font family and alignment 0 stand for "not set".
struct FactoryCase {
    const char* name;
    // Takes the document as an argument so that factories with different parameters fit one
    // signature: two are given a size, the others only a position.
    std::function<std::shared_ptr<myTextView>(SKTDocument&)> make;
    QSizeF size;
    QString formType;
    int formOptionTag;
    QColor recordBackground;
    QColor viewBackground;
    QColor textColor;
    // When this is null the view must have a default QFont and fontSize is not compared, so the
    // paragraph's 0 is only a filler.
    QString fontFamily;
    int fontSize;
    QString borderLine;
    bool hidden;
    Qt::Alignment alignment;
    QString textColorString;
    QString textHexColorString;
    QString borderHexColorString;
    QString colorString;
    float cornerRadius;
    int borderWidth;
};

// GoogleTest builds a new fixture for each test, so submit text set in one test does not reach the
// other. Within a test all calls share this document.
class FormElementFactoryTest : public DocumentTest {
protected:
    SKTDocument document;
};

} // namespace

TEST_F(FormElementFactoryTest, EveryFactoryGivesItsKindsLook)
{
    // Compared as plain text, so the letter case and the absence of a leading # are part of what
    // is expected.
    const QString dark = QStringLiteral("4f4c4c");
    const QString white = QStringLiteral("FFFFFF");
    const QString grey = QStringLiteral("808080");
    const QString actor = QStringLiteral("Actor");
    const QString solid = QStringLiteral("solid");
    const QString none = QStringLiteral("none");
    // Rows are filled by position. Swapping neighbouring fields of one type, such as the four
    // colour strings, would still compile and shift the expectations.
    const FactoryCase cases[] = {
        {"text field",
         [](SKTDocument& d) { return d.createNewTextField(7, 9, 250, 35); },
         {250, 35},
         QStringLiteral("text"),
         -99,
         kClear,
         kWhite,
         kDarkGrey,
         actor,
         14,
         solid,
         false,
         {},
         dark,
         dark,
         dark,
         white,
         0,
         0},
        {"paragraph",
         [](SKTDocument& d) { return d.createNewParagraph(7, 9, 250, 150); },
         {250, 150},
         QStringLiteral("textarea"),
         -99,
         kClear,
         kWhite,
         kDarkGrey,
         QString(),
         0,
         solid,
         false,
         {},
         dark,
         QString(),
         dark,
         white,
         0,
         0},
        {"checkbox",
         [](SKTDocument& d) { return d.createCheckbox(7, 9); },
         {15, 15},
         QStringLiteral("checkbox"),
         0,
         kWhite,
         kWhite,
         kDarkGrey,
         actor,
         1,
         solid,
         true,
         {},
         dark,
         QString(),
         dark,
         white,
         0,
         1},
        {"radio button",
         [](SKTDocument& d) { return d.createRadioButton(7, 9); },
         {15, 15},
         QStringLiteral("radio"),
         0,
         kClear,
         kWhite,
         kDarkGrey,
         actor,
         1,
         solid,
         true,
         {},
         dark,
         QString(),
         dark,
         white,
         7,
         1},
        {"submit button",
         [](SKTDocument& d) { return d.createSubmitButton(7, 9); },
         {120, 45},
         QStringLiteral("submit"),
         0,
         kWhite,
         kWhite,
         QColor(0x80, 0x80, 0x80),
         QStringLiteral("Anton"),
         18,
         solid,
         false,
         Qt::AlignHCenter,
         grey,
         QString(),
         grey,
         white,
         0,
         0},
        {"label",
         [](SKTDocument& d) { return d.createNewTextLabel(7, 9); },
         {300, 40},
         QString(),
         0,
         kClear,
         kClear,
         kDarkGrey,
         actor,
         14,
         none,
         false,
         {},
         dark,
         QString(),
         dark,
         QString(),
         0,
         0},
        {"bot-checker label",
         [](SKTDocument& d) { return d.createNewBotCheckerTextLabel(7, 9); },
         {110, 40},
         QString(),
         0,
         kClear,
         kClear,
         kDarkGrey,
         actor,
         14,
         none,
         false,
         Qt::AlignRight,
         dark,
         QString(),
         dark,
         QString(),
         0,
         0},
    };
    for (const FactoryCase& c : cases) {
        // All rows fail on the same lines below, so the trace tells which factory was at fault.
        SCOPED_TRACE(c.name);
        const std::shared_ptr<myTextView> record = c.make(document);
        // A null record ends the whole test here, before it is dereferenced, and later rows are
        // not run.
        ASSERT_NE(record, nullptr);
        const MTextView& view = *record->textView();
        EXPECT_EQ(record->frame(), QRectF(QPointF(7, 9), c.size));
        EXPECT_EQ(record->formType(), c.formType);
        EXPECT_EQ(record->formOptionTag(), c.formOptionTag);
        EXPECT_EQ(record->textType(), QStringLiteral("Text"));
        EXPECT_EQ(record->shadowRadius(), 0);
        EXPECT_EQ(record->shadowFlag(), 0);
        // Record and view have backgrounds of their own: a text field's record is clear while its
        // view is white.
        EXPECT_EQ(record->backgroundColor(), c.recordBackground);
        EXPECT_EQ(view.backgroundColor(), c.viewBackground);
        EXPECT_EQ(view.textColor(), c.textColor);
        if (c.fontFamily.isNull()) {
            EXPECT_EQ(view.font(), QFont());
        } else {
            EXPECT_EQ(view.font().families(), QStringList({c.fontFamily}));
            // pixelSize() gives -1 for a font sized in points, so this also requires the size to
            // be set in pixels.
            EXPECT_EQ(view.font().pixelSize(), c.fontSize);
        }
        EXPECT_EQ(view.borderLine(), c.borderLine);
        EXPECT_EQ(view.hidden(), c.hidden);
        EXPECT_EQ(view.alignment(), c.alignment);
        EXPECT_EQ(record->textColorString(), c.textColorString);
        EXPECT_EQ(record->textHexColorString(), c.textHexColorString);
        EXPECT_EQ(record->borderHexColorString(), c.borderHexColorString);
        EXPECT_EQ(record->colorString(), c.colorString);
        EXPECT_EQ(record->cornerRadius(), c.cornerRadius);
        EXPECT_EQ(record->borderWidth(), c.borderWidth);
        // The factories set no text, the callers do; a submit button says what it does from the start.
        EXPECT_EQ(view.string(), c.formType == u"submit" ? QStringLiteral("Submit") : QString());
    }
}

TEST_F(FormElementFactoryTest, LabelsTakeTheProductsTextBoxHeightAndSubmitButtonsThePagesSubmitText)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.textBoxDefaultHeight = 33;
    profile.customTextBoxHeight = false;
    // The height of 33 is already set but its flag is off, so the label keeps 40. With the flag
    // on, only the height changes: 300 x 33. The bot-checker label stays at 40 either way.
    EXPECT_EQ(document.createNewTextLabel(0, 0)->frame().height(), 40);
    profile.customTextBoxHeight = true;
    EXPECT_EQ(document.createNewTextLabel(0, 0)->frame().size(), QSizeF(300, 33));
    EXPECT_EQ(document.createNewBotCheckerTextLabel(0, 0)->frame().height(), 40);

    const std::shared_ptr<myTextView> plain = document.createSubmitButton(0, 0);
    // Both numbers are 1 for the first submit button, although labels were made from the document
    // before it.
    EXPECT_EQ(plain->formTag(), 1);
    EXPECT_EQ(plain->groupNumber(), 1);
    EXPECT_EQ(plain->textView()->string(), QStringLiteral("Submit"));
    // Read when a button is created: the next one says "Send", where the one made before this call
    // had the default text.
    document.setFormSubmitButtonValue(QStringLiteral("Send"));
    EXPECT_EQ(document.createSubmitButton(0, 0)->textView()->string(), QStringLiteral("Send"));
}
