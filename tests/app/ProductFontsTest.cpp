#include "AppTestSupport.h"
#include "PublishedPageFile.h"
#include "document/BundledTemplates.h"

#include "app/launch/MissingFonts.h"
#include "document/core/DocumentAlerts.h"
#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"
#include "platform/FontLookalikes.h"
#include "platform/ReadableFonts.h"
#include "profile/configurations/Configurations.h"
#include "support/HeadlessChromium.h"
#include "support/PageDocumentText.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

// A page made only with a product's own text styles, and every template the product ships, opens without a
// font alert: the families they name are installed or shown in a look-alike. Each family goes out in the page
// so that a browser without it draws what the canvas drew, and comes back from the page as it was named. One
// test per product.

namespace {

// The families a font-family ends in for a browser without any of the families named before.
const QStringList kGenericFamilies = {QStringLiteral("sans-serif"), QStringLiteral("serif"),
                                      QStringLiteral("cursive"), QStringLiteral("fantasy"),
                                      QStringLiteral("monospace")};

class ProductFontsTest : public AppTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        setUpProductInHome(GetParam());
    }

    // A page of the product's own text styles, saved among the user's documents: its path.
    QString savedStylesPage()
    {
        const ProductProfile& profile = DataCentre::profile();
        const QString styles = pathInHome(QStringLiteral("documents/styles.") + profile.documentExtension);
        saveStylesPage(profile.textCategoryFonts, styles);
        return styles;
    }

    // A page holding one text box per family, each showing its family's name, saved at the path.
    static void saveStylesPage(const QStringList& families, const QString& path)
    {
        SKTDocument page;
        page.setTempSavePathLocal(QFileInfo(path).path() + QStringLiteral("/work"));
        QDir().mkpath(page.tempSavePathLocal());
        // A form designer's page is a PHP page.
        const bool form = QFileInfo(path).suffix() == QLatin1String("quarnel");
        page.setPageFileExtension(form ? QStringLiteral("php") : QStringLiteral("html"));
        int top = 10;
        for (const QString& family : families) {
            GraphicPropertyDictionary properties = {
                {QStringLiteral("bounds"), Format::rect(QRectF(10, top += 70, 300, 60))},
                {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
                {QStringLiteral("opacity"), QStringLiteral("1.0")},
                {QStringLiteral("textString"), family},
                {QStringLiteral("textType"), QStringLiteral("Text")},
                {QStringLiteral("fontFamily"), family},
                {QStringLiteral("fontSize"), QStringLiteral("18")},
            };
            auto box = std::make_shared<SKTText>();
            box->initWithProperties(properties);
            page.insertGraphics({box}, {0});
        }
        ASSERT_TRUE(page.saveThisPage(path, 0).ok());
    }

    // Opens the page document as the application does and shows what opening tells the user.
    void open(const QString& path)
    {
        SCOPED_TRACE(path.toStdString());
        SKTDocument document;
        document.setFileLocation(path);
        const DocumentResult result = document.refreshDocument();
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        DocumentAlerts::showOpenResult(result);
    }
};

TEST_P(ProductFontsTest, APageOfTheProductsOwnStylesAndItsTemplatesOpenWithoutAFontAlert)
{
    const ProductProfile& profile = DataCentre::profile();
    if (profile.neverEdited)
        GTEST_SKIP() << "the product never saves a page";
    const QString styles = savedStylesPage();
    open(styles);

    BundledTemplates templates;
    int number = 0;
    for (const QString& path : templates.of(profile)) {
        const QString copy =
            pathInHome(QStringLiteral("copies/%1/").arg(++number) + QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::copy(path, copy));
        open(copy);
    }
    QStringList told;
    for (const ScriptedAlerts::Record& alert : alerts.records())
        told << alert.informative;
    EXPECT_EQ(told, QStringList());
}

TEST_P(ProductFontsTest, EachFamilyOfTheProductsStylesGoesOutWithTheLookalikeTheCanvasDrawsAndComesBack)
{
    const ProductProfile& profile = DataCentre::profile();
    if (profile.neverEdited || profile.textCategoryFonts.isEmpty())
        GTEST_SKIP() << "the product saves no page of its styles";
    const QString styles = savedStylesPage();
    const QString page = pageFileOf(styles);
    for (const QString& family : profile.textCategoryFonts) {
        SCOPED_TRACE(family.toStdString());
        // The rule of the box showing the family's name.
        const QRegularExpression written(
            QStringLiteral("font-family:(\"%1\"[^;]*);").arg(QRegularExpression::escape(family)));
        const QRegularExpressionMatch found = written.match(page);
        ASSERT_TRUE(found.hasMatch());
        const QStringList stack = found.captured(1).split(QStringLiteral(", "));
        if (FontLookalikes::lookalikesOf(family).isEmpty()) {
            ASSERT_EQ(stack.size(), 2) << "the canvas draws the family itself";
            EXPECT_EQ(stack.first(), u'"' + family + u'"');
            EXPECT_TRUE(kGenericFamilies.contains(stack.last())) << stack.join(u'|').toStdString();
            continue;
        }
        // The family itself, then the look-alike the canvas draws among the others, and a generic family.
        ASSERT_GE(stack.size(), 3);
        EXPECT_TRUE(stack.contains(u'"' + ReadableFonts::shownFamily(family) + u'"'))
            << stack.join(u'|').toStdString();
        EXPECT_TRUE(kGenericFamilies.contains(stack.last())) << stack.join(u'|').toStdString();
    }
    SKTDocument reopened;
    reopened.setFileLocation(styles);
    ASSERT_TRUE(reopened.refreshDocument().ok());
    QStringList families;
    for (const std::shared_ptr<SKTGraphic>& box : reopened.textAreas())
        families.prepend(box->fontFamily());
    EXPECT_EQ(families, profile.textCategoryFonts);

    // In a browser each family's text is drawn in the face the canvas draws it in, as wide. The web fonts the
    // page loads come from the bundled folder.
    if (!QFileInfo::exists(HeadlessChromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    const QString html = pathInHome(QStringLiteral("documents/styles.html"));
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(withLocalWebFonts(page, pathInHome(QStringLiteral("documents/faces.css"))).toUtf8());
    file.close();
    const char* const measuring = R"(document.fonts.ready.then(() => {
  const out = {};
  document.querySelectorAll('div[class^=text]').forEach(div => {
    const style = getComputedStyle(div);
    const probe = document.createElement('div');
    probe.textContent = div.textContent.trim();
    probe.style.cssText = 'position:absolute;white-space:nowrap;font-size:' +
      style.fontSize + ';font-family:' + style.fontFamily + ';font-weight:' + style.fontWeight;
    document.body.appendChild(probe);
    out[probe.textContent] = probe.getBoundingClientRect().width;
  });
  return JSON.stringify(out);
}))";
    const HeadlessChromium::Evaluation drawn = HeadlessChromium::evaluateAfterLoad(
        QUrl::fromLocalFile(html), QSize(800, 600), QString::fromUtf8(measuring), 120);
    ASSERT_TRUE(drawn.ok) << drawn.problem.toStdString();
    const QJsonObject browser = QJsonDocument::fromJson(drawn.value.toUtf8()).object();
    // What the launch does before the first document window: a missing family is drawn in its look-alike.
    MissingFonts().substituteMissingFonts();
    for (const std::shared_ptr<SKTGraphic>& box : reopened.textAreas()) {
        const QString family = box->fontFamily();
        SCOPED_TRACE(family.toStdString());
        // The line the canvas lays the box's text out in, less its line padding.
        const auto text = std::dynamic_pointer_cast<SKTText>(box);
        ASSERT_TRUE(text);
        text->drawBoxModel();
        const QRectF line = text->laidOutText()->usedRect();
        ASSERT_EQ(text->laidOutText()->lineTexts(), QStringList{family});
        ASSERT_TRUE(browser.contains(family)) << "the page shows no text of the family";
        // The browser shapes some script faces' letters a little otherwise than the canvas; another face
        // differs by a tenth or more.
        const double canvasWidth = line.width() - 2 * TextStorage::kLineFragmentPadding;
        EXPECT_NEAR(browser.value(family).toDouble(), canvasWidth, std::max(1.0, 0.02 * canvasWidth))
            << "drawn in another face";
    }
}

// The kind of face the canvas draws each family of the products' own styles in: the family itself (a web font
// of the bundle) or its look-alike.
const QMap<QString, QString>& genericOfStyleFamilies()
{
    static const QMap<QString, QString> generic = {
        {"Poiret One", "sans-serif"}, {"Actor", "sans-serif"},
        {"Cabin", "sans-serif"},      {"Mate SC", "serif"},
        {"Raleway", "sans-serif"},    {"Helvetica Neue", "sans-serif"},
        {"Impact", "sans-serif"},     {"Heiti TC", "sans-serif"},
        {"Futura", "sans-serif"},     {"Gill Sans", "sans-serif"},
        {"Marlett", "sans-serif"},    {"Noteworthy", "cursive"},
        {"Stencil", "fantasy"},       {"Caflisch Script Pro", "cursive"},
        {"Phosphate", "fantasy"},     {"Nanum Brush Script", "cursive"},
        {"PilGi", "cursive"},         {"Rosewood Std", "fantasy"},
    };
    return generic;
}

// Where the web font service cannot be reached (a page opened offline, a network that blocks it, a visitor
// who turns web fonts off), every family the page names falls back on the generic family of the face the
// canvas draws, not on the browser's default serif face. The run's browser has no network and only the fonts
// this project installs on the machine; the bundled web fonts are not given to it.
TEST_P(ProductFontsTest, EveryFamilyOfThePageEndsInTheGenericFamilyOfTheFaceTheCanvasDrawsAndFallsBackOnIt)
{
    const ProductProfile& profile = DataCentre::profile();
    if (profile.neverEdited || profile.textCategoryFonts.isEmpty())
        GTEST_SKIP() << "the product saves no page of its styles";
    const QString styles = savedStylesPage();
    const QString page = pageFileOf(styles);
    static const QRegularExpression declaration(QStringLiteral("font-family:\\s*([^;}]*)"));
    int declarations = 0;
    for (const QRegularExpressionMatch& found : declaration.globalMatch(page)) {
        ++declarations;
        const QString last = found.captured(1).split(u',').last().trimmed();
        EXPECT_TRUE(kGenericFamilies.contains(last)) << found.captured(0).toStdString();
    }
    EXPECT_GE(declarations, profile.textCategoryFonts.size());
    for (const QString& family : profile.textCategoryFonts) {
        SCOPED_TRACE(family.toStdString());
        const QRegularExpression written(
            QStringLiteral("font-family:\"%1\"[^;]*, ([a-z-]+);").arg(QRegularExpression::escape(family)));
        ASSERT_TRUE(genericOfStyleFamilies().contains(family)) << "a style family of no known kind";
        EXPECT_EQ(written.match(page).captured(1), genericOfStyleFamilies().value(family));
    }

    if (!QFileInfo::exists(HeadlessChromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    const QString html = pathInHome(QStringLiteral("documents/offline.html"));
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    file.close();
    // For each text: whether the browser has none of the families the page names besides generic ones (the
    // widths of a probe in them differ as its fallback does), the width of the text as the page draws it, and
    // as each generic family alone draws it.
    const char* const measuring = R"(document.fonts.ready.then(() => {
  const generics = ['serif', 'sans-serif', 'cursive', 'fantasy', 'monospace'];
  const width = (text, family, style) => {
    const probe = document.createElement('div');
    probe.textContent = text;
    probe.style.cssText = 'position:absolute;white-space:nowrap;font-size:' + style.fontSize +
      ';font-weight:' + style.fontWeight + ';font-family:' + family;
    document.body.appendChild(probe);
    const w = probe.getBoundingClientRect().width;
    probe.remove();
    return w;
  };
  const out = {};
  document.querySelectorAll('div[class^=text]').forEach(div => {
    const style = getComputedStyle(div);
    const named = style.fontFamily.split(',').map(f => f.trim()).filter(f => !generics.includes(f)).join(', ');
    const text = div.textContent.trim() + ' Hamburgefonstiv 0123456789';
    const widths = {
      missing: width(text, named + ', serif', style) != width(text, named + ', monospace', style),
      page: width(text, style.fontFamily, style)
    };
    generics.forEach(g => { widths[g] = width(text, g, style); });
    out[div.textContent.trim()] = widths;
  });
  return JSON.stringify(out);
}))";
    const HeadlessChromium::Evaluation drawn = HeadlessChromium::evaluateAfterLoad(
        QUrl::fromLocalFile(html), QSize(800, 600), QString::fromUtf8(measuring), 120);
    ASSERT_TRUE(drawn.ok) << drawn.problem.toStdString();
    const QJsonObject browser = QJsonDocument::fromJson(drawn.value.toUtf8()).object();
    int missing = 0;
    for (const QString& family : profile.textCategoryFonts) {
        SCOPED_TRACE(family.toStdString());
        ASSERT_TRUE(browser.contains(family)) << "the page shows no text of the family";
        const QJsonObject widths = browser.value(family).toObject();
        if (!widths.value(QStringLiteral("missing")).toBool())
            continue;
        ++missing;
        EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("page")).toDouble(),
                         widths.value(genericOfStyleFamilies().value(family)).toDouble())
            << "drawn in another face than the generic family of the canvas's";
    }
    // The web fonts of the bundle that the standard styles name are not among the project's system fonts.
    if (profile.textCategoryFonts.contains(QStringLiteral("Actor"))) {
        EXPECT_GT(missing, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, ProductFontsTest, ::testing::ValuesIn(everyProductName()),
                         productTestName);

} // namespace
