#include "MainRoadSupport.h"
#include "TextBoxTyping.h"

#include "model/SKTText.h"
#include "model/text/LaidOutText.h"
#include "model/text/SharedTextLayout.h"
#include "model/text/TextStorage.h"

#include <QClipboard>

// A text box of a new page given more words than its box holds on one line, through the text editor on the
// canvas as the user gives them (pasted or typed), and the page saved, with the editing ended first or still
// under way: the page opened again shows the box as tall as the canvas drew it, with every line of its text.

namespace {

struct LongerText {
    const char* product;
    const char* category;
    const char* thumbnail;
    // The text of the page's box the words go into.
    const char* boxText;
    const char* words;
    bool pasted;
    // Saved with the editor still open (File > Save while typing), else after a click beside the box.
    bool savedWhileEditing;
};

void PrintTo(const LongerText& text, std::ostream* os)
{
    *os << text.product << (text.pasted ? ", pasted" : ", typed")
        << (text.savedWhileEditing ? ", saved while editing" : ", saved after editing");
}

constexpr const char* kLongLine = "A pasted line long enough that the title box wraps it onto a second line of "
                                  "its own, and a third for good measure";

const LongerText kLongerTexts[] = {
    {"Velk", "Blank", "Blank.", "Title", kLongLine, true, false},
    {"Velk", "Blank", "Blank.", "Title", kLongLine, true, true},
    {"Fennick Label Designer Pro", "Classic", "Address.", "Jane Harper", "[FIRST_NAME] [LAST_NAME]", false,
     false},
    {"Fennick Label Designer Pro", "Classic", "Address.", "Jane Harper", "[FIRST_NAME] [LAST_NAME]", false,
     true},
};

std::shared_ptr<SKTText> textBoxShowing(const SKTDocument& document, const QString& text)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
        if (auto box = std::dynamic_pointer_cast<SKTText>(graphic); box && box->textString().trimmed() == text)
            return box;
    }
    return nullptr;
}

// The height the whole text takes at the box's width, as the canvas lays it out.
double wholeTextHeight(SKTText& box)
{
    box.drawBoxModel();
    const LaidOutText whole(box.contents().document(),
                            QSizeF(box.laidOutText()->containerSize().width(), SharedTextLayout::kUnlimitedExtent));
    return whole.usedRect().height();
}

class TextBoxHeightRoadTest : public MainRoadTest, public ::testing::WithParamInterface<LongerText> {};

} // namespace

TEST_P(TextBoxHeightRoadTest, TheBoxIsStoredAsTallAsTheCanvasDrewItsText)
{
    const LongerText& given = GetParam();
    launchAs(QString::fromUtf8(given.product));
    const QString site = pathInHome(QStringLiteral("Sites/Longer"));
    SKTWindowController* window =
        startNewWebsiteFrom(site, QString::fromUtf8(given.category), QString::fromUtf8(given.thumbnail));
    ASSERT_NE(window, nullptr);
    SKTGraphicView& canvas = *window->graphicView();
    std::shared_ptr<SKTText> box = textBoxShowing(*window->document(), QString::fromUtf8(given.boxText));
    ASSERT_NE(box, nullptr) << "the page shows the box " << given.boxText;
    const double oneLineHeight = box->bounds().height();

    const QString words = QString::fromUtf8(given.words);
    QWidget* editor = TextBoxTyping::startEditing(canvas, *box);
    ASSERT_NE(editor, nullptr) << "a double click edits the text in place";
    if (given.pasted) {
        auto* pasted = new QMimeData;
        pasted->setText(words);
        QApplication::clipboard()->setMimeData(pasted);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else {
        TextBoxTyping::typeOver(editor, words);
    }
    ASSERT_EQ(box->textString(), words);
    const double drawnHeight = [&] {
        if (given.savedWhileEditing) {
            // The canvas shows the editor, as tall as the text it holds.
            QApplication::processEvents();
            return canvas.editingView()->height() / canvas.canvasScale();
        }
        TextBoxTyping::clickBeside(canvas, *box);
        EXPECT_EQ(canvas.editingView(), nullptr) << "a click beside the box ends the editing";
        // The box grew with the words while they were given, and one Undo takes both back.
        const QRectF grown = box->bounds();
        window->undo();
        EXPECT_EQ(box->textString().trimmed(), QString::fromUtf8(given.boxText));
        EXPECT_EQ(box->bounds().height(), oneLineHeight);
        window->redo();
        EXPECT_EQ(box->textString(), words);
        EXPECT_EQ(box->bounds(), grown);
        return wholeTextHeight(*box);
    }();
    ASSERT_GT(drawnHeight, oneLineHeight) << "the words take more than the box's one line";
    const double drawnBoxHeight = box->bounds().height();

    window = saveCloseAndReopen(window, site);
    ASSERT_NE(window, nullptr);
    const std::shared_ptr<SKTText> reopened = textBoxShowing(*window->document(), words);
    ASSERT_NE(reopened, nullptr) << "the box is there again";
    reopened->drawBoxModel();
    EXPECT_TRUE(reopened->laidOutText()->holdsWholeText())
        << "the reopened box " << rectText(reopened->bounds()) << " cuts its text at "
        << reopened->laidOutText()->usedRect().height();
    EXPECT_GE(reopened->bounds().height(), drawnHeight) << "the box is as tall as the canvas drew its text";
    if (!given.savedWhileEditing) {
        EXPECT_EQ(reopened->bounds().height(), drawnBoxHeight)
            << "the box keeps the height it was drawn with";
    }
    EXPECT_EQ(reopened->laidOutText()->usedRect().height(), wholeTextHeight(*reopened))
        << "the reopened canvas draws every line";
    for (const ScriptedAlerts::Record& alert : alerts.records())
        ADD_FAILURE() << qPrintable(alert.message) << ": " << qPrintable(alert.informative);
}

INSTANTIATE_TEST_SUITE_P(PastedAndTyped, TextBoxHeightRoadTest, ::testing::ValuesIn(kLongerTexts));
