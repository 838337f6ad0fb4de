#include "AppTestSupport.h"
#include "PublishedPageFile.h"
#include "document/PageFixpoint.h"

#include "canvas/view/SKTGraphicView.h"
#include "model/SKTText.h"
#include "model/text/LaidOutText.h"
#include "profile/LaunchInitialisation.h"
#include "window/SKTWindowController.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A text box of each text style, added from the toolbar's palette to a page of a responsive designer, is
// shown by the published page as the canvas shows it: its whole text at the same size, as wide and as high
// as on the canvas, and over none of the page's other texts (the template's heading among them).

namespace {

struct DesignerTemplate {
    const char* product;
    const char* page; // in the product's template folder
};

const DesignerTemplate kTemplates[] = {
    {"Brevold Responsive Website Designer", "blank/Blank.kyv"},
    {"Brevold Responsive Email Designer", "templates/News.qz"},
};

constexpr int kStyles = 10;
// The widths of the boxes of the canvas and of the page, which browsers round to whole pixels.
constexpr double kWidthTolerance = 2;
// Their heights, which also take the line height of the browser's font, rounded its own way.
constexpr double kHeightTolerance = 3;

// A text element of the page as the browser lays it out, in page pixels.
struct PublishedText {
    QRectF box;
    QRectF text;            // the lines of its text
    double fontSize = 0;    // in pixels
    bool textShown = false; // what the browser shows at the middle of its text is the element
    // How far a line's glyph area reaches out of its line above and below: a face whose ascent and descent
    // together pass the line height (Anton at 1.25) spills into the padding, on the canvas as on the page.
    double spill = 0;
};

// Every element whose id is "text" and its number, once the page has loaded.
const char* const kMeasuring = R"(document.fonts.ready.then(function () {
  var out = {};
  document.querySelectorAll('[id^=text]').forEach(function (el) {
    if (!/^text[0-9]+$/.test(el.id)) return;
    var b = el.getBoundingClientRect();
    var range = document.createRange(); range.selectNodeContents(el);
    var t = range.getBoundingClientRect();
    el.scrollIntoView({ block: 'center' });
    var seen = range.getBoundingClientRect();
    var hit = document.elementFromPoint(seen.left + seen.width / 2, seen.top + seen.height / 2);
    var lineHeight = parseFloat(getComputedStyle(el).lineHeight), line = range.getClientRects()[0];
    var spill = isNaN(lineHeight) || !line ? 0 : Math.max(0, (line.height - lineHeight) / 2);
    out[el.id] = { box: [b.left + scrollX, b.top + scrollY, b.width, b.height],
                   text: [t.left + scrollX, t.top + scrollY, t.width, t.height],
                   fontSize: parseFloat(getComputedStyle(el).fontSize),
                   shown: !!hit && (hit === el || el.contains(hit)), spill: spill };
  });
  return JSON.stringify(out);
}))";

class NewTextBoxAsPublishedTest : public AppTest, public ::testing::WithParamInterface<DesignerTemplate> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        SKTWindowController::installAsWindowMaker();
        setUpProductInHome(QString::fromLatin1(GetParam().product));
        DataCentre::buildDefaultTextStyles(DataCentre::mutableProfile());
    }
    void TearDown() override
    {
        SKTDocument::setWindowControllerFactory({});
        AppTest::TearDown();
    }

    // A copy of the product's template, opened in a window as the application opens it.
    std::unique_ptr<SKTDocument> openTemplate(int style)
    {
        const QString shipped =
            QDir(Bundle::defaultResourcesPath())
                .filePath(DataCentre::profile().templateFolder + u'/' + QString::fromLatin1(GetParam().page));
        const QString copy =
            pathInHome(QStringLiteral("style%1/").arg(style) + QFileInfo(shipped).fileName());
        QDir().mkpath(QFileInfo(copy).path());
        EXPECT_TRUE(QFile::copy(shipped, copy));
        return PageFixpoint::open(copy);
    }

    // The page as published laid out by the run's browser as wide as its sections: its text elements by id.
    QMap<QString, PublishedText> publishedTexts(SKTDocument& document)
    {
        const QString path = publishedPageFile(document, pathInHome(QStringLiteral("webfonts.css")));
        const HeadlessChromium::Evaluation report = HeadlessChromium::evaluateAfterLoad(
            QUrl::fromLocalFile(path), QSize(1200, 3000), QString::fromUtf8(kMeasuring), 120);
        EXPECT_TRUE(report.ok) << report.problem.toStdString();
        QMap<QString, PublishedText> texts;
        const QJsonObject root = QJsonDocument::fromJson(report.value.toUtf8()).object();
        for (auto it = root.begin(); it != root.end(); ++it) {
            const QJsonObject t = it.value().toObject();
            texts.insert(it.key(), {measuredRect(t[u"box"]), measuredRect(t[u"text"]),
                                    t[u"fontSize"].toDouble(), t[u"shown"].toBool(), t[u"spill"].toDouble()});
        }
        return texts;
    }
};

// Whether the two rectangles share more than a pixel either way.
bool overlap(const QRectF& a, const QRectF& b)
{
    return a.adjusted(1, 1, -1, -1).intersects(b.adjusted(1, 1, -1, -1));
}

} // namespace

TEST_P(NewTextBoxAsPublishedTest, EachStyleShowsItsTextAtItsSizeWidthAndHeightOverNoOtherText)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    ASSERT_EQ(DataCentre::profile().defaultTextViewPresets.size(), kStyles);
    for (int style = 0; style < kStyles; ++style) {
        SCOPED_TRACE(style + 1);
        std::unique_ptr<SKTDocument> document = openTemplate(style);
        SKTWindowController* window = dynamic_cast<SKTWindowController*>(document->windowController());
        ASSERT_NE(window, nullptr);
        const qsizetype before = document->graphics().size();
        // What the palette's preset of the style sends when clicked.
        window->graphicView()->addNewSelectedTextView(style);
        ASSERT_EQ(document->graphics().size(), before + 1);
        const auto box = std::dynamic_pointer_cast<SKTText>(document->graphics().first());
        ASSERT_TRUE(box);
        ASSERT_EQ(box->textString(), QStringLiteral("New text box"));

        // The canvas: the whole text in the box, and the box over no other text.
        box->drawBoxModel();
        EXPECT_TRUE(box->laidOutText()->hasGlyphs() && box->laidOutText()->holdsWholeText())
            << "the canvas shows the box without its text: " << rectText(box->bounds());
        for (const std::shared_ptr<SKTGraphic>& other : document->textAreas()) {
            if (other != box && other->sectionNumber() == box->sectionNumber()) {
                EXPECT_FALSE(overlap(other->bounds(), box->bounds()))
                    << "on the canvas over \"" << other->textString().toStdString() << '"';
            }
        }

        // The page: the same text and size in a box as wide, over no other text.
        const QMap<QString, PublishedText> texts = publishedTexts(*document);
        const QString id = QStringLiteral("text%1").arg(document->graphics().size());
        ASSERT_TRUE(texts.contains(id)) << texts.keys().join(u' ').toStdString();
        const PublishedText& published = texts.value(id);
        EXPECT_TRUE(published.textShown) << "the page hides the box's text";
        const double spill = published.spill;
        EXPECT_TRUE(published.box.adjusted(-1, -1 - spill, 1, 1 + spill).contains(published.text))
            << "the text " << rectText(published.text) << " leaves its box " << rectText(published.box);
        EXPECT_EQ(published.fontSize, box->fontSize());
        EXPECT_NEAR(published.box.width(), box->bounds().width(), kWidthTolerance);
        EXPECT_NEAR(published.box.height(), box->bounds().height(), kHeightTolerance);
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (it.key() != id) {
                EXPECT_FALSE(overlap(it.value().box, published.box))
                    << "on the page over " << it.key().toStdString() << ' ' << rectText(it.value().box)
                    << ", the box at " << rectText(published.box);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designers, NewTextBoxAsPublishedTest, ::testing::ValuesIn(kTemplates),
                         [](const ::testing::TestParamInfo<DesignerTemplate>& info) {
                             return QString::fromLatin1(info.param.product).remove(u' ').toStdString();
                         });
