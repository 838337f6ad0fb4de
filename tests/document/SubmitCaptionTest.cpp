/*
 * Measures where the caption of a submit button is drawn on the canvas and where headless Chromium
 * shows it, and compares the two. For each product name the test takes a copy of every bundled
 * template, publishes it, and lets the browser answer with its button rectangles and a screenshot.
 * Each submit graphic is paired with the browser's button at the same place, then the rows holding
 * caption pixels are found in both images. The setup rebuilds the shared profile for the product,
 * and the teardown puts the display name back.
 */
#include "BundledTemplates.h"
#include "DocumentTestSupport.h"
#include "PageFixpoint.h"
#include "PageInBrowser.h"

#include "model/drawing/DrawingView.h"
#include "support/HeadlessChromium.h"

#include <QFile>
#include <QPainter>

// A submit button of every bundled form template shows its caption on the canvas (and so in the picture, the
// PDF and the print, which draw as the canvas does) where a browser shows it on the page: a browser centres a
// button's caption in the button's height.

namespace {

// The rows a caption's letters take inside a button, counted from the button's top: the first and the last
// row where a pixel between the rounded ends differs plainly from the button's face.
struct Ink {
    // -1 means that no caption pixel was found; the first row found sets both fields.
    int top = -1;
    int bottom = -1;
};

// Only the inside of the button is searched, so that border and rounded corners don't count as
// letters. With a border of 1 and a radius of 8, 8 pixels are left out at each side and 2 rows at
// top and bottom.
Ink inkIn(const QImage& image, const QRect& button, int border, int cornerRadius)
{
    const int side = std::max(border + 2, cornerRadius);
    const QRect inner = button.adjusted(side, border + 1, -side, -(border + 1));
    // The face colour is one pixel, in the middle of the topmost row searched. This relies on the
    // caption not reaching that row.
    const QRgb face = image.pixel(inner.center().x(), inner.top());
    // Adds up the differences of the three channels. On a white face a grey of 210 gives 3 x 45 =
    // 135 and counts, one of 220 gives 105 and doesn't, so faint smoothed edges are left out.
    const auto differs = [face](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(face)) + std::abs(qGreen(pixel) - qGreen(face)) +
                   std::abs(qBlue(pixel) - qBlue(face)) >
               120;
    };
    Ink ink;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (!differs(image.pixel(x, y)))
                continue;
            // Set once, while the bottom moves on with every row that holds a caption pixel. Both
            // count from the button's own top, which makes buttons at different places comparable.
            if (ink.top < 0)
                ink.top = y - button.top();
            ink.bottom = y - button.top();
            break;
        }
    }
    return ink;
}

class SubmitCaptionTest : public DocumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // Kept before the name is replaced, for the teardown to restore.
        m_displayName = Bundle::main().infoValue(kDisplayNameKey);
        usePlainWindows(window);
        Bundle::main().setInfoValue(kDisplayNameKey, QString::fromLatin1(GetParam()));
        // A new profile first, so that nothing set for an earlier product stays under the setups
        // of this one.
        DataCentre::mutableProfile() = ProductProfile();
        DataCentre::runAppSpecificSetups();
        ProductProfile& profile = DataCentre::mutableProfile();
        // Cuts off "/x", which leaves the path of the "work" folder without a slash at its end.
        profile.workingFolderPath = pathInHome(QStringLiteral("work/x")).chopped(2);
        profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
        profile.tempSaveFolder = pathInHome(QStringLiteral("work/tempSave000000"));
        QDir().mkpath(QDir(profile.workingFolderPath).filePath(profile.receivedPagesFolderName));
    }
    void TearDown() override
    {
        Bundle::main().setInfoValue(kDisplayNameKey, m_displayName);
        // Loaded again only once the former display name is back.
        DataCentre::loadPrintLabels();
        DocumentTest::TearDown();
    }

    // The form published and served as a browser gets it, its libraries and web fonts from this machine;
    // answers the file the browser is to load.
    QString servedPage(SKTDocument& form, int number)
    {
        const QString folder = pathInHome(QStringLiteral("published/%1").arg(number));
        QDir().mkpath(folder);
        const QString published = QDir(folder).filePath(form.pageName() + QStringLiteral(".php"));
        EXPECT_TRUE(form.exportPublishVersion(published));
        QString page = PageInBrowser::servedPhpPage(published);
        EXPECT_FALSE(page.isEmpty());
        // Public addresses are replaced by files of this machine where there is one; a library
        // without a local source keeps its address.
        for (const Chromium::PublicLibrary& library : Chromium::kPublicLibraries) {
            const QString local = PageLibraries::sourceOf(QString::fromLatin1(library.local));
            if (!local.isNull())
                page.replace(QLatin1String(library.cdn), QUrl::fromLocalFile(local).toString());
        }
        const QString faces = QDir(folder).filePath(QStringLiteral("webfonts.css"));
        QFile facesFile(faces);
        EXPECT_TRUE(facesFile.open(QIODevice::WriteOnly));
        // The font families are gathered from the page while it still has its web font links,
        // which are replaced below.
        facesFile.write(PageInBrowser::localFontFaces(PageInBrowser::webFontFamilies(page)).toUtf8());
        facesFile.close();
        // The match runs up to the closing quote, so the whole query goes with the address.
        static const QRegularExpression webFontHref(
            QStringLiteral("https://fonts\\.googleapis\\.com/css\\?[^'\"]*"));
        page.replace(webFontHref, QUrl::fromLocalFile(faces).toString());
        const QString served = QDir(folder).filePath(QStringLiteral("served.html"));
        QFile out(served);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // The byte order mark makes the browser read the file as UTF-8. The file is flushed and
        // closed when the function returns, before the browser loads it.
        out.write("\xEF\xBB\xBF" + page.toUtf8());
        return served;
    }

    static inline const QString kDisplayNameKey = QStringLiteral("CFBundleDisplayName");
    PlainDocumentWindow* window = nullptr;

private:
    QString m_displayName;
};

TEST_P(SubmitCaptionTest, EveryButtonOfTheFormTemplatesShowsItsCaptionWhereABrowserDoes)
{
    if (!QFileInfo::exists(HeadlessChromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    BundledTemplates templates;
    int number = 0;
    int buttons = 0;
    for (const QString& path : templates.of(DataCentre::profile())) {
        SCOPED_TRACE(path.toStdString());
        // The number gives each template a folder of its own, so equal file names don't collide,
        // and the bundled file itself is never opened for the test.
        const QString copy =
            pathInHome(QStringLiteral("forms/%1/").arg(++number) + QFileInfo(path).fileName());
        QDir().mkpath(QFileInfo(copy).path());
        ASSERT_TRUE(QFile::copy(path, copy));
        std::unique_ptr<SKTDocument> form = PageFixpoint::open(copy);
        GraphicList submits;
        for (const std::shared_ptr<SKTGraphic>& graphic : form->graphics()) {
            if (graphic->formType() == u"submit")
                submits << graphic;
        }
        // Saves publishing the page and starting the browser for a template without a submit
        // button.
        if (submits.isEmpty())
            continue;

        // The page's buttons and its pixels, the whole page in view.
        const char* const buttonsScript = R"(document.fonts.ready.then(() => JSON.stringify(
  Array.from(document.querySelectorAll('input[type=submit]')).map(b => {
    const r = b.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  }))))";
        // The script waits for the fonts, since a caption in a substitute font could take other
        // rows. Its rectangles count from the top left of the view, as the screenshot's pixels do.
        const HeadlessChromium::Evaluation shown = HeadlessChromium::evaluateAfterLoad(
            QUrl::fromLocalFile(servedPage(*form, number)), QSize(1400, 2400),
            QString::fromUtf8(buttonsScript), 120, true);
        ASSERT_TRUE(shown.ok) << shown.problem.toStdString();
        const QJsonArray browserButtons = QJsonDocument::fromJson(shown.value.toUtf8()).array();

        for (const std::shared_ptr<SKTGraphic>& submit : submits) {
            ++buttons;
            const QRect bounds = submit->bounds().toRect();
            SCOPED_TRACE(QStringLiteral("\"%1\" at (%2, %3, %4 x %5)")
                             .arg(submit->textString())
                             .arg(bounds.x())
                             .arg(bounds.y())
                             .arg(bounds.width())
                             .arg(bounds.height())
                             .toStdString());
            // Stays null until a button agrees in position and size within 2 pixels each. A
            // graphic at (100, 300) takes a button at (101, 299) of the same size, but not one at
            // (100, 303).
            QRect inBrowser;
            for (const QJsonValue& value : browserButtons) {
                const QRect r = PageInBrowser::rectOf(value).toRect();
                if (std::abs(r.width() - bounds.width()) <= 2 &&
                    std::abs(r.height() - bounds.height()) <= 2 && std::abs(r.x() - bounds.x()) <= 2 &&
                    std::abs(r.y() - bounds.y()) <= 2)
                    inBrowser = r;
            }
            ASSERT_FALSE(inBrowser.isNull())
                << "the page shows no button there: " << QJsonDocument(browserButtons).toJson().toStdString();

            // The image begins at the page's origin, so the graphic's bounds serve as pixel
            // positions without a shift. The 10 extra pixels leave room past its right and bottom
            // edges.
            QImage canvas(bounds.right() + 10, bounds.bottom() + 10, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::white);
            {
                // The inner block ends the painter before the pixels are read.
                QPainter painter(&canvas);
                DrawingView view(painter);
                submit->drawingBounds();
                submit->drawContentsInView(view, false);
            }
            const int border = submit->borderWidth();
            const int radius = int(submit->cornerRadius());
            const Ink drawn = inkIn(canvas, bounds, border, radius);
            // The browser's own rectangle is used here, so a button standing a pixel or two off
            // doesn't count as a shifted caption.
            const Ink browser = inkIn(shown.screenshot, inBrowser, border, radius);
            // Without these two checks, captions missing on both sides would compare as -1 with -1
            // and pass.
            ASSERT_GE(drawn.top, 0) << "the canvas shows no caption";
            ASSERT_GE(browser.top, 0) << "the browser shows no caption";
            EXPECT_NEAR(drawn.top, browser.top, 1);
            EXPECT_NEAR(drawn.bottom, browser.bottom, 1);
        }
    }
    // Fails when no template or no submit button was found, as the loops alone would then pass
    // without comparing anything.
    EXPECT_GT(buttons, 0);
}

INSTANTIATE_TEST_SUITE_P(FormDesigners, SubmitCaptionTest, ::testing::Values("Quarnel Pro", "Quarnel Pro 2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names can't hold spaces: "Quarnel Pro 2" becomes
                             // "QuarnelPro2".
                             return QString::fromLatin1(info.param).remove(u' ').toStdString();
                         });

} // namespace
