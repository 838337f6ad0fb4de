#include "HtmlMailTestSupport.h"
#include "MailInBrowser.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/BundledTemplates.h"
#include "document/Chromium.h"
#include "document/PageAssemblyTestSupport.h"
#include "document/PageInBrowser.h"
#include "document/format/PageText.h"
#include "document/writing/PageLibraries.h"
#include "model/SKTLine.h"
#include "model/drawing/DrawingView.h"
#include "platform/transfer/ZipArchive.h"
#include "profile/configurations/Configurations.h"
#include "publish/WebPreviewWindow.h"
#include "publish/mail/DocumentMailSending.h"
#include "publish/mail/ImageStorageOption.h"
#include "publish/mail/MailRecipientWindowController.h"
#include "publish/mail/ReviewMailDataWindowController.h"
#include "support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTransform>
#include <QUrl>

#include <cctype>
#include <limits>

// Every product that draws lines on its canvas draws them in what leaves the program: Web Preview's page, the
// exported page and the sent mail, laid out by Chromium, show each line's pixels where the canvas draws them:
// on a fixed layout at its canvas place, on a responsive page in its section's column; the markup keeps the
// dashes and the arrow heads.
namespace {

// A solid line, a dashed one with both arrow heads and a half-transparent dotted one with an end arrow, one
// under the other, so a responsive page stacks them in the canvas's order.
struct DrawnLine {
    QPointF begin;
    QPointF end;
    const char* colour;
    const char* style;
    int width;
    bool beginArrow;
    bool endArrow;
    double opacity;
};
const DrawnLine kLines[] = {
    {{40, 100}, {440, 100}, "9E0018", "solid", 4, false, false, 1.0},
    {{60, 160}, {360, 240}, "1E5AA8", "dashed", 2, true, true, 1.0},
    {{500, 290}, {500, 360}, "228B22", "dotted", 6, false, true, 0.5},
};
constexpr double kSectionHeight = 400;
// A canvas point no line comes near.
const QPointF kEmptySpot(20, 380);

// How far a pixel stands from the background: 0 for background, 1 for black on white.
double inkOf(QRgb pixel, QRgb background)
{
    return std::max({std::abs(qRed(pixel) - qRed(background)), std::abs(qGreen(pixel) - qGreen(background)),
                     std::abs(qBlue(pixel) - qBlue(background))}) /
           255.0;
}

// The canvas's own drawing of the document's lines, through `toShown` from canvas points to the pixels of
// a picture of `size` on the background.
QImage canvasDrawing(const SKTDocument& document, const QTransform& toShown, const QSize& size,
                     QRgb background)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setTransform(toShown);
    DrawingView view(painter);
    view.setShowsEditorMarks(false);
    const GraphicList& graphics = document.graphics();
    for (auto it = graphics.crbegin(); it != graphics.crend(); ++it) {
        if (auto* line = qobject_cast<SKTLine*>(it->get()))
            line->drawContentsInView(view, false);
    }
    return picture;
}

// Each line's pixels in `shown` against the canvas's drawing of them: where either draws the line's body,
// the other draws the line too, in its colour, and both lay as much ink there.
void expectLinesAsOnCanvas(const SKTDocument& document, const QImage& shown, const QTransform& toShown,
                           const std::string& what)
{
    ASSERT_FALSE(shown.isNull()) << what;
    // The page's own colour around the lines.
    const QRgb background = shown.pixel(toShown.map(kEmptySpot).toPoint());
    const QImage expected = canvasDrawing(document, toShown, shown.size(), background);
    int line = 0;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
        auto* drawn = qobject_cast<SKTLine*>(graphic.get());
        if (!drawn)
            continue;
        ++line;
        const QRect area =
            toShown.mapRect(drawn->inkBounds()).toAlignedRect().adjusted(-4, -4, 4, 4) & shown.rect();
        double strongest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                strongest = std::max(strongest, inkOf(expected.pixel(x, y), background));
        int expectedBody = 0, expectedMet = 0, shownBody = 0, shownMet = 0, compared = 0;
        double expectedInk = 0, shownInk = 0, colourDifference = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb e = expected.pixel(x, y);
                const QRgb s = shown.pixel(x, y);
                const double inkE = inkOf(e, background);
                const double inkS = inkOf(s, background);
                expectedInk += inkE;
                shownInk += inkS;
                if (inkE >= 0.6 * strongest) {
                    ++expectedBody;
                    expectedMet += inkS >= 0.3 * strongest;
                }
                if (inkS >= 0.6 * strongest) {
                    ++shownBody;
                    shownMet += inkE >= 0.3 * strongest;
                }
                if (inkE >= 0.6 * strongest && inkS >= 0.6 * strongest) {
                    ++compared;
                    colourDifference += std::abs(qRed(e) - qRed(s)) + std::abs(qGreen(e) - qGreen(s)) +
                                        std::abs(qBlue(e) - qBlue(s));
                }
            }
        }
        SCOPED_TRACE(what + ", line " + std::to_string(line) + " in pixels " + std::to_string(area.x()) +
                     ", " + std::to_string(area.y()) + ", " + std::to_string(area.width()) + " x " +
                     std::to_string(area.height()));
        ASSERT_GT(expectedBody, 20) << "the canvas draws the line there";
        EXPECT_GE(double(expectedMet) / expectedBody, 0.95)
            << "where the canvas draws the line, so does the page";
        EXPECT_GE(double(shownMet) / std::max(shownBody, 1), 0.95) << "the page draws the line nowhere else";
        EXPECT_GT(shownBody, 0);
        EXPECT_NEAR(shownInk / expectedInk, 1.0, 0.15) << "as much ink";
        EXPECT_LE(colourDifference / std::max(compared, 1) / 3, 24) << "in the line's colour";
    }
}

// A page of this machine's files laid out by the run's browser in a window of `viewport` size: the answer
// of `measuring` and the window's pixels. The page's public libraries come from this machine's copies; a
// form page is what PHP serves.
HeadlessChromium::Evaluation showPage(const QString& pageFile, const QSize& viewport,
                                      const QString& measuring)
{
    QString page = QFileInfo(pageFile).suffix() == u"php" ? PageInBrowser::servedPhpPage(pageFile)
                                                          : PageText::read(pageFile);
    for (const Chromium::PublicLibrary& library : Chromium::kPublicLibraries) {
        const QString local = PageLibraries::sourceOf(QString::fromLatin1(library.local));
        if (!local.isNull())
            page.replace(QLatin1String(library.cdn), QUrl::fromLocalFile(local).toString());
    }
    const QString copy = QFileInfo(pageFile).dir().filePath(QStringLiteral("velk-lines.html"));
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write("\xEF\xBB\xBF" + page.toUtf8());
    out.close();
    return HeadlessChromium::evaluateAfterLoad(QUrl::fromLocalFile(copy), viewport, measuring, 120, true);
}

// The boxes a page's lines need to be placed by: the content box the fixed layout places objects in, and
// the first column's box less its padding. Each rectangle is [left, top, width, height] in window pixels.
const char* const kMeasuring = R"(document.fonts.ready.then(function () {
  function box(el, inner) {
    if (!el) return null;
    var r = el.getBoundingClientRect(), s = getComputedStyle(el);
    var l = inner ? parseFloat(s.paddingLeft) + parseFloat(s.borderLeftWidth) : 0;
    var t = inner ? parseFloat(s.paddingTop) + parseFloat(s.borderTopWidth) : 0;
    var w = inner ? l + parseFloat(s.paddingRight) + parseFloat(s.borderRightWidth) : 0;
    return [r.left + l, r.top + t, r.width - w, r.height];
  }
  var content = document.getElementById('content') || document.body;
  var column = document.querySelector('td.columnContainer, div[class*="_column"]');
  var lines = [];
  document.querySelectorAll('[class^="drawnLine"]').forEach(function (el) { lines.push(el.outerHTML); });
  return JSON.stringify({ content: box(content, false), column: box(column, true), lines: lines });
}))";

struct Shown {
    QImage pixels;
    QRectF content;
    QRectF column;
    QStringList lines; // the markup of each line's box
};

QRectF rectOf(const QJsonValue& value)
{
    const QJsonArray r = value.toArray();
    return r.size() == 4 ? QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble())
                         : QRectF();
}

Shown shownFrom(const HeadlessChromium::Evaluation& evaluation)
{
    const QJsonObject root = QJsonDocument::fromJson(evaluation.value.toUtf8()).object();
    Shown shown{evaluation.screenshot, rectOf(root[u"content"]), rectOf(root[u"column"]), {}};
    for (const QJsonValue& markup : root[u"lines"].toArray())
        shown.lines << markup.toString();
    return shown;
}

// Each test runs in one product, named by its display name.
class LinesInPagesTest : public HtmlMailTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        HtmlMailTest::SetUp();
        const ProductProfile kept = DataCentre::profile();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile = launchProfile(product());
        profile.workingFolderPath = kept.workingFolderPath;
    }

    // The products whose menus offer File > Export > Export Source Files > Export This Page, and Email > Send
    // Email...
    bool exportsPages() const
    {
        return QStringList{"HTML Velk Pro", "Brevold Responsive Website Designer", "Water Snibbet",
                           "Quarnel Pro", "Quarnel Pro 2"}
            .contains(product());
    }
    bool sendsMail() const
    {
        return QStringList{"Water Snibbet", "Brevold Responsive Email Designer"}.contains(product());
    }
    QString product() const { return QString::fromStdString(GetParam()); }

    // The page with the three lines drawn from the canvas, inside a section of one column on a responsive
    // page.
    SKTDocument& pageWithLines()
    {
        SKTDocument& document = newDocument();
        document.setPageName(QStringLiteral("Lines"));
        if (DataCentre::profile().documentExtension == u"quarnel") {
            document.setPageFileType(QStringLiteral("quarnel"));
            document.setPageFileExtension(QStringLiteral("php"));
        }
        if (DataCentre::profile().responsiveDesign) {
            const QRectF bounds(0, 0, sectionWidth(), kSectionHeight);
            document.insertGraphics(
                {PageObjects::section(
                    bounds, {PageObjects::sectionColumn(bounds, 12, 12, 12, 12, QStringLiteral("FFFFFF"))})},
                {0});
        }
        SKTGraphicView& canvas = *window(document).graphicView();
        for (const DrawnLine& line : kLines) {
            canvas.addTrueLine(line.begin, line.end, QString::fromLatin1(line.colour),
                               QString::fromLatin1(line.style), line.width,
                               line.beginArrow ? QStringLiteral("1") : QStringLiteral("0"),
                               line.endArrow ? QStringLiteral("1") : QStringLiteral("0"), -99);
            document.graphics().first()->setOpacity(line.opacity);
        }
        return document;
    }

    static double sectionWidth() { return std::max(600, DataCentre::profile().canvasWidth); }

    // From canvas points to the window's pixels: on a fixed layout the content box's corner is the canvas's;
    // on a responsive page the column's box is the section's column, the topmost line as far below its top
    // as on the canvas, and the drawing as wide as the column is.
    QTransform toShown(const SKTDocument& document, const Shown& shown) const
    {
        if (!DataCentre::profile().responsiveDesign)
            return QTransform::fromTranslate(shown.content.left(), shown.content.top());
        double topInk = std::numeric_limits<double>::max();
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
            if (auto* line = qobject_cast<SKTLine*>(graphic.get()))
                topInk = std::min(topInk, line->inkBounds().top());
        }
        const double scale = shown.column.width() / sectionWidth();
        return QTransform(scale, 0, 0, scale, shown.column.left(),
                          shown.column.top() + topInk - topInk * scale);
    }

    // The markup of the page's lines: every line has its box, with the colour, dashes and arrow heads its
    // style asks for (inline SVG on a page; a mail carries pictures).
    void expectLineMarkup(const Shown& shown, bool picture, const std::string& what)
    {
        ASSERT_EQ(shown.lines.size(), std::size(kLines)) << what;
        if (picture) {
            for (const QString& markup : shown.lines) {
                EXPECT_TRUE(markup.contains(QStringLiteral("<img")))
                    << what << ": a picture, which mail readers show";
                EXPECT_FALSE(markup.contains(QStringLiteral("<svg"))) << what;
            }
            return;
        }
        for (const DrawnLine& line : kLines) {
            const QString stroke = QStringLiteral("stroke=\"#") + QLatin1String(line.colour);
            const QStringList drawn = shown.lines.filter(stroke);
            ASSERT_EQ(drawn.size(), 1) << what << ": " << line.colour;
            const QString& markup = drawn.first();
            SCOPED_TRACE(what + ": " + markup.left(400).toStdString());
            EXPECT_EQ(markup.count(QStringLiteral("<polygon")), int(line.beginArrow) + int(line.endArrow));
            const int dash = line.style == std::string("dashed")   ? 3 * line.width
                             : line.style == std::string("dotted") ? line.width
                                                                   : 0;
            if (dash > 0)
                EXPECT_TRUE(markup.contains(QStringLiteral("stroke-dasharray=\"%1 %1\"").arg(dash)));
            else
                EXPECT_FALSE(markup.contains(QStringLiteral("stroke-dasharray")));
        }
    }

    // `mail`: the page goes to a mail service, which takes pictures only.
    void expectShownAsOnCanvas(const SKTDocument& document, const QString& pageFile, const std::string& what,
                               bool mail = false)
    {
        SCOPED_TRACE(what + " " + pageFile.toStdString());
        const bool responsive = DataCentre::profile().responsiveDesign;
        // The responsive mail designer's pages are mails.
        const bool picture = mail || (responsive && DataCentre::profile().inlineStyleCode);
        // A responsive page's column is as wide as the canvas's: Bootstrap's row reaches 15 pixels past
        // either side of the window, a mail's cell keeps a pixel of padding.
        const bool mailCells = responsive && DataCentre::profile().inlineStyleCode;
        const int width = responsive ? int(sectionWidth()) - (mailCells ? -2 : 30) : 1100;
        HeadlessChromium::Evaluation evaluation = showPage(pageFile, QSize(width, 600), kMeasuring);
        // A window as wide as makes the column as wide as on the canvas.
        if (const QRectF column = shownFrom(evaluation).column; responsive && !column.isEmpty())
            evaluation = showPage(
                pageFile, QSize(width + int(std::round(sectionWidth() - column.width())), 600), kMeasuring);
        ASSERT_TRUE(evaluation.ok) << evaluation.problem.toStdString();
        const Shown shown = shownFrom(evaluation);
        if (responsive) {
            ASSERT_FALSE(shown.column.isEmpty()) << "the section's column is shown";
        }
        expectLineMarkup(shown, picture, what);
        expectLinesAsOnCanvas(document, shown.pixels, toShown(document, shown), what);
    }
};

// Every product that edits pages; its canvas draws lines (its own tools, its templates' or a pasted one).
std::vector<std::string> editingProducts()
{
    std::vector<std::string> products;
    for (const QString& product : Configurations::productChain()) {
        if (!launchProfile(product).neverEdited)
            products.push_back(product.toStdString());
    }
    return products;
}

std::string productName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (const char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace

TEST_P(LinesInPagesTest, TheWebPreviewShowsEveryLineAsTheCanvasDrawsIt)
{
    SKTDocument& document = pageWithLines();
    document.showWebPreview();
    VelkWebPreviewWindowController* preview = publishing(document).webPreviewWindowController();
    ASSERT_NE(preview, nullptr) << alerts.messages().join(u'\n').toStdString();
    expectShownAsOnCanvas(document, preview->webURLString(), "Web Preview");
}

TEST_P(LinesInPagesTest, TheExportedPageShowsEveryLineAsTheCanvasDrawsIt)
{
    if (!exportsPages())
        GTEST_SKIP() << "the product exports no page";
    SKTDocument& document = pageWithLines();
    const QString folder = pathInHome(QStringLiteral("exports"));
    QDir().mkpath(folder);
    panels.choose({folder});
    document.exportFileTo();
    // Named after its document.
    const QString page = QDir(folder).filePath(
        document.createFileName() + u'.' +
        (document.publishExt().isEmpty() ? document.pageFileExtension() : document.publishExt()));
    ASSERT_TRUE(QFileInfo::exists(page)) << alerts.messages().join(u'\n').toStdString();
    expectShownAsOnCanvas(document, page, "exported page");
}

TEST_P(LinesInPagesTest, TheSentMailShowsEveryLineAsTheCanvasDrawsIt)
{
    if (!sendsMail())
        GTEST_SKIP() << "the product sends no mail";
    SmtpTestServer server;
    ASSERT_TRUE(server.listening());
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(SmtpTestServer::kUser, QStringLiteral("mailAddress"));
    defaults.setObject(QStringLiteral("Shop"), QStringLiteral("mailName"));
    defaults.setObject(QStringLiteral("127.0.0.1"), QStringLiteral("mailSMTPServer"));
    defaults.setObject(SmtpTestServer::kPassword, QStringLiteral("mailPassword"));
    defaults.setObject(QString::number(server.port()), QStringLiteral("mailPortnumber"));
    defaults.setObject(QStringLiteral("None"), QStringLiteral("connectionType"));
    defaults.setObject(ImageStorageOption::kAttachment, ImageStorageOption::kKey);
    SKTDocument& document = pageWithLines();

    DocumentMailSending& sending = publishing(document).sending();
    QMetaObject::invokeMethod(&sending, "showSendMailWindow");
    MailRecipientWindowController* sheet = sending.recipientController();
    ASSERT_TRUE(sheet && sheet->isVisible());
    sheet->mailSubjectTextField()->setText(QStringLiteral("Lines"));
    sheet->toFieldTextView()->setPlainText(QStringLiteral("a@x.test"));
    QTest::mouseClick(sheet->sendMailButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        return sending.reviewMailDataWindowController() &&
               sending.reviewMailDataWindowController()->isVisible();
    }));
    QTest::mouseClick(sending.reviewMailDataWindowController()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !alerts.records().isEmpty(); }));
    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Mail Sent")});
    const QJsonObject message = server.messages().value(0);
    const QJsonArray parts = message[u"parts"].toArray();
    ASSERT_FALSE(parts.isEmpty());
    const QByteArray html = server.partContent(parts[0][u"file"].toString());
    EXPECT_FALSE(html.contains("data:")) << "every picture travels as a part of the mail";

    if (!DataCentre::profile().responsiveDesign) {
        // The mail is one picture of the page, a pixel to the canvas point.
        ASSERT_GE(parts.size(), 2);
        const QImage picture = QImage::fromData(server.partContent(parts[1][u"file"].toString()))
                                   .convertToFormat(QImage::Format_ARGB32);
        QImage onWhite(picture.size(), QImage::Format_ARGB32);
        onWhite.fill(Qt::white);
        QPainter(&onWhite).drawImage(0, 0, picture);
        expectLinesAsOnCanvas(document, onWhite, QTransform(), "the mail's picture");
        return;
    }
    const QString scratch = pathInHome(QStringLiteral("Read"));
    const MailInBrowser::Layout layout =
        MailInBrowser::layOut(server, message, scratch, QSize(int(sectionWidth()) + 2, 600));
    ASSERT_TRUE(layout.measured) << layout.problem.toStdString();
    EXPECT_TRUE(layout.outsideTheirColumns.isEmpty()) << layout.outsideTheirColumns.join(u'\n').toStdString();
    expectShownAsOnCanvas(document, QDir(scratch).filePath(QStringLiteral("mail.html")), "the received mail");
}

// The page file keeps the editor's markers (the print sheet of a label or card among them) where a browser
// shows none of them: the page of lines shows no text at all in Web Preview.
TEST_P(LinesInPagesTest, TheWebPreviewShowsNoMarkerOfThePageFile)
{
    SKTDocument& document = pageWithLines();
    document.showWebPreview();
    VelkWebPreviewWindowController* preview = publishing(document).webPreviewWindowController();
    ASSERT_NE(preview, nullptr) << alerts.messages().join(u'\n').toStdString();
    const HeadlessChromium::Evaluation shown =
        showPage(preview->webURLString(), QSize(1100, 600),
                 QStringLiteral("Promise.resolve(document.body.innerText)"));
    ASSERT_TRUE(shown.ok) << shown.problem.toStdString();
    EXPECT_EQ(shown.value.trimmed().toStdString(), "")
        << "sheet: " << document.canvasState().selectedPrintSheet.toStdString();
}

// Email > Export ZIP For Mail Service... packs the page as a mail service takes it: every line is a picture
// file of the page's folder, carried in the archive as the page's photos are, never a data: address or inline
// SVG, and the packed page shows each line as the canvas draws it.
TEST_P(LinesInPagesTest, TheZipForAMailServiceCarriesEveryLineAsAPictureFile)
{
    if (!sendsMail())
        GTEST_SKIP() << "the product has no Email menu";
    SKTDocument& document = pageWithLines();
    const QString zipped = pathInHome(QStringLiteral("zips/mail.zip"));
    QDir().mkpath(QFileInfo(zipped).path());
    panels.choose({zipped});
    document.exportZip();
    ASSERT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'\n').toStdString();
    const QDir unpacked(pathInHome(QStringLiteral("unpacked")));
    ZipArchive archive;
    ASSERT_TRUE(archive.openZip(zipped));
    ASSERT_GE(archive.unzip(unpacked.path()), 0);
    const QStringList pages =
        unpacked.entryList({QStringLiteral("*.html"), QStringLiteral("*.php")}, QDir::Files);
    ASSERT_EQ(pages.size(), 1) << unpacked.entryList().join(u' ').toStdString();
    const QString page = unpacked.filePath(pages.first());
    const QString text = PageText::read(page);
    EXPECT_FALSE(text.contains(QStringLiteral("data:"))) << "no picture is written into the page";
    EXPECT_FALSE(text.contains(QStringLiteral("<svg"), Qt::CaseInsensitive))
        << "no drawing is written into it";
    static const QRegularExpression source(QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""));
    int pictures = 0;
    for (const QRegularExpressionMatch& match : source.globalMatch(text)) {
        const QString file = unpacked.filePath(QUrl::fromPercentEncoding(match.captured(1).toUtf8()));
        EXPECT_GT(QFileInfo(file).size(), 0) << match.captured(1).toStdString() << " is in the archive";
        ++pictures;
    }
    EXPECT_GE(pictures, int(std::size(kLines)));
    expectShownAsOnCanvas(document, page, "the page of the mail service's archive", true);
}

INSTANTIATE_TEST_SUITE_P(Products, LinesInPagesTest, ::testing::ValuesIn(editingProducts()), productName);
