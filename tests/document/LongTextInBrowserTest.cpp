#include "PageAssemblyTestSupport.h"
#include "PageInBrowser.h"

#include "model/geometry/BoxModel.h"
#include "support/TextLines.h"

// A long paragraph pasted into text boxes of every kind, bordered or not, with paddings or without, breaks
// its lines in the browser where the canvas breaks them, and the box the canvas grew holds them.

namespace {

class LongTextInBrowserTest : public ReopenedPageTest {
protected:
    void SetUp() override
    {
        ReopenedPageTest::SetUp();
        usePlainWindows(window);
    }
    PlainDocumentWindow* window = nullptr;
};

// The kinds of text box a user pastes into: plain, rounded, centred, and aligned to the middle or the
// bottom of its box.
struct BoxKind {
    const char* name;
    double cornerRadius;
    int alignment;
    int verticalAlignment;
};

const BoxKind kBoxKinds[] = {{"plain", 0, 0, 0},
                             {"rounded", 24, 0, 0},
                             {"centred", 0, 1, 0},
                             {"middle", 0, 0, 1},
                             {"bottom", 0, 0, 2}};

// The paragraph in a 450-pixel box of 30-pixel Lato, as the user pasted it, grown to hold it.
std::shared_ptr<SKTText> pastedInto(const BoxKind& kind, int border, int padding, const QPointF& at)
{
    auto box = PageObjects::textBox(kLongParagraph, QRectF(at, QSizeF(450, 100)));
    box->setFontSize(30);
    box->setLineSpacing(1.25f);
    box->setFontAlignment(kind.alignment);
    box->setVerticalAlignment(kind.verticalAlignment);
    box->setCornerRadius(kind.cornerRadius);
    box->setBorderStyle(border > 0 ? QStringLiteral("solid") : QStringLiteral("none"));
    box->setBorderWidth(border);
    box->setLeftPadding(padding);
    box->setRightPadding(padding);
    box->setLeftPaddingType(BoxModel::kPixelUnit);
    box->setRightPaddingType(BoxModel::kPixelUnit);
    box->refreshStyle();
    box->setBounds(QRectF(at, QSizeF(450, std::ceil(box->heightHoldingText()))));
    return box;
}

TEST_F(LongTextInBrowserTest, APastedParagraphBreaksInTheBrowserWhereTheCanvasBreaksItInEveryKindOfBox)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    QPointF at(10, 10);
    for (const BoxKind& kind : kBoxKinds) {
        for (const int border : {0, 1, 8}) {
            for (const int padding : {0, 12}) {
                const std::shared_ptr<SKTText> box = pastedInto(kind, border, padding, at);
                add(box);
                const std::unique_ptr<LaidOutText> whole = box->wholeTextLaidOut();
                EXPECT_EQ(box->laidOutText()->lineTexts().size(), whole->lineTexts().size())
                    << kind.name << " box, border " << border << ", padding " << padding
                    << ": the box holds every line";
                at = box->bounds().right() < 1400 ? QPointF(box->bounds().right() + 20, at.y())
                                                  : QPointF(10, box->bounds().bottom() + 20);
            }
        }
    }
    // The box without border or padding is the one the user pasted into: the browser's lines.
    EXPECT_EQ(
        lineStarts(
            std::dynamic_pointer_cast<SKTText>(document.graphics().first())->wholeTextLaidOut()->lineTexts()),
        kLongParagraphLineStarts.join(u'|').toStdString());
    ASSERT_TRUE(document.saveThisPage(location, 0));
    PageInBrowser::expectAsOnCanvas(
        document,
        PageInBrowser::measure(QDir(workFolder).filePath(QStringLiteral("home.html")),
                               pathInHome(QStringLiteral("browser/x")).chopped(2)),
        true);
}

} // namespace
