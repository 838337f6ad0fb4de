#include "PublishTestSupport.h"
#include "canvas/view/SKTGraphicView.h"
#include "model/SKTText.h"
#include "platform/Format.h"

#include <poppler-qt6.h>

#include <QFileInfo>
#include <QThreadPool>

// A page of many texts is drawn, edited, saved and exported whatever became of the threads that were
// around when it was first drawn: the global pool lets an idle thread end, and with it that thread's fonts.

namespace {

// Families of the machine and of the product's web fonts; one the machine lacks falls back, as on a user's.
const QStringList kFamilies = {"DejaVu Sans", "DejaVu Serif", "Lato",  "PT Sans",
                               "PT Serif",    "Cabin",        "Arimo", "Lobster Two"};
constexpr int kColumns = 8;
constexpr int kRows = 6;
constexpr int kRounds = 3;

std::shared_ptr<SKTGraphic> textBox(int number)
{
    const QString family = kFamilies.at(number % kFamilies.size());
    const QRectF bounds(10 + (number % kColumns) * 122, 10 + (number / kColumns) * 130, 118, 120);
    auto text = std::make_shared<SKTText>();
    text->initWithProperties(
        {{QStringLiteral("textString"), QStringLiteral("Box %1\nset in %2").arg(number).arg(family)},
         {QStringLiteral("bounds"), Format::rect(bounds)},
         {QStringLiteral("fontFamily"), family},
         {QStringLiteral("fontSize"), QString::number(14 + number % 5)},
         {QStringLiteral("fontColor"), QStringLiteral("000000")},
         {QStringLiteral("textType"), QStringLiteral("Text")},
         {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
         {QStringLiteral("opacity"), QStringLiteral("1.0")}});
    return text;
}

int darkPixels(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int dark = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            dark += qGray(line[x]) < 100 ? 1 : 0;
    }
    return dark;
}

} // namespace

class TextsAfterPoolThreadsEndTest : public PublishTest {
protected:
    void SetUp() override
    {
        PublishTest::SetUp();
        DataCentre::mutableProfile().documentExtension = QStringLiteral("velkpage");
        m_expiry = QThreadPool::globalInstance()->expiryTimeout();
        // A thread left idle ends at once, as one does after half a minute on a user's machine.
        QThreadPool::globalInstance()->setExpiryTimeout(1);
    }
    void TearDown() override
    {
        QThreadPool::globalInstance()->setExpiryTimeout(m_expiry);
        PublishTest::TearDown();
    }

    // Waits for the pool's work and lets every one of its threads end.
    static void letThePoolsThreadsEnd()
    {
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(50);
    }

    // The saved page opened in a window of its own, shown, and so painted a first time.
    SKTDocument& reopen(const QString& path, int round)
    {
        SKTDocument& document = newDocument(QStringLiteral("reopened%1").arg(round), false);
        document.setFileLocation(path);
        const DocumentResult opened = document.refreshDocument();
        EXPECT_TRUE(opened.ok()) << opened.error.toStdString();
        window(document).show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window(document)));
        window(document).graphicView()->repaint();
        return document;
    }

    int m_expiry = 0;
};

TEST_F(TextsAfterPoolThreadsEndTest, APageOfTextsIsDrawnEditedSavedAndExportedAfterThePoolsThreadsEnd)
{
    const QString path = pathInHome(QStringLiteral("Site/P.velkpage"));
    {
        SKTDocument& made = newDocument(QStringLiteral("made"));
        GraphicList texts;
        IndexSet indexes;
        for (int i = 0; i < kColumns * kRows; ++i) {
            texts << textBox(i);
            indexes.insert(i);
        }
        made.insertGraphics(texts, indexes);
        ASSERT_TRUE(made.saveThisPage(path, 0).ok());
        QFile::copy(path, "/tmp/tc-saved.zip");
    }
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        SKTDocument& document = reopen(path, round);
        ASSERT_EQ(document.graphics().size(), kColumns * kRows);
        SKTGraphicView& canvas = *window(document).graphicView();
        const QImage firstPaint = canvas.grab().toImage();
        letThePoolsThreadsEnd();

        // The canvas and the page's picture, drawn afresh, show what the first paint showed.
        EXPECT_EQ(canvas.grab().toImage(), firstPaint);
        const QImage picture = document.generatePNG(false);
        ASSERT_FALSE(picture.isNull());
        EXPECT_GT(darkPixels(picture), 1000) << "the texts are drawn";
        letThePoolsThreadsEnd();
        auto* edited = static_cast<SKTText*>(document.graphics().at(round).get());
        edited->setScriptingContents(QStringLiteral("Edited in round %1").arg(round));
        QCoreApplication::processEvents();
        canvas.repaint();
        EXPECT_NE(canvas.grab().toImage(), firstPaint);

        letThePoolsThreadsEnd();
        const DocumentResult saved = document.saveThisPage(path, 0);
        ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
        letThePoolsThreadsEnd();
        const QString exported = pathInHome(QStringLiteral("out/round%1").arg(round));
        panels.choose({exported});
        document.exportPNGPage();
        const QImage png(exported + QStringLiteral(".PNG"));
        EXPECT_EQ(png.size(), picture.size());
        EXPECT_EQ(png.convertToFormat(picture.format()), document.generatePNG(false));
        letThePoolsThreadsEnd();
        panels.choose({exported});
        document.exportPDFPage();
        const std::unique_ptr<Poppler::Document> pdf =
            Poppler::Document::load(exported + QStringLiteral(".PDF"));
        ASSERT_TRUE(pdf);
        EXPECT_EQ(pdf->numPages(), 1);
        window(document).close();
    }
    // The last round's edit is in the page as saved.
    SKTDocument& last = reopen(path, kRounds);
    EXPECT_EQ(last.graphics().at(kRounds - 1)->textString(),
              QStringLiteral("Edited in round %1").arg(kRounds - 1));
    EXPECT_TRUE(alerts.records().isEmpty());
}
