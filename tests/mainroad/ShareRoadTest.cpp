#include "MainRoadSupport.h"

#include "publish/share/ShareWindowController.h"

#include <poppler-qt6.h>

#include <QFile>

// The share window of the PDF author as its user meets it: File > Share... on a new book, each PDF button
// pressed, and the file it writes read back.

namespace {

// A US Letter page is 8.5 x 11 inches on paper, whatever pixels its canvas has.
const QSizeF kLetter(612, 792);

std::unique_ptr<Poppler::Document> readPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return Poppler::Document::loadFromData(file.readAll());
}

TEST_F(MainRoadTest, EachPdfButtonOfThePdfAuthorsShareWindowWritesTheBookOnItsPaper)
{
    launchAs(QStringLiteral("Tazmir PDF Author"));
    SKTWindowController* window = startNewWebsiteFromBlank(pathInHome(QStringLiteral("Sites/Book")));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->document()->canvasState().selectedPrintSheet,
              QStringLiteral("US Letter - Portrait HD"));
    // A second page, added as the user adds one.
    const qsizetype tiles = window->siteIconArray().size();
    chooseMenuItem(*window, QStringLiteral("directlyAddBlankPage"));
    ASSERT_EQ(window->siteIconArray().size(), tiles + 1) << alerts.messages().join(u'|').toStdString();
    int bookPages = 0;
    for (const VelkNSButton* tile : window->siteIconArray())
        bookPages += tile->pagePublishFileName() != QStringLiteral("basetemplate.html");
    ASSERT_GT(bookPages, 1);

    const struct {
        const char* button;
        QStringList answers;
        int pages;
    } presses[] = {
        {"saveAsPDFButton", {}, 1},
        {"saveAllPDFPagesButton", {}, bookPages},
        {"saveAllPDFPagesFastButton", {"Proceed"}, bookPages},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.button);
        const QString file = pathInHome(QStringLiteral("%1.pdf").arg(QString::fromLatin1(press.button)));
        panels.choose({file});
        for (const QString& answer : press.answers)
            alerts.answer(answer);
        bringToFront(*window);
        chooseMenuItem(*window, QStringLiteral("showShareWindowController"));
        auto* share = window->findChild<ShareWindowController*>();
        ASSERT_NE(share, nullptr);
        ASSERT_TRUE(share->isVisible());
        // As on X11, the closed sheet leaves no window active until the window manager gives the focus back,
        // which it does only after the button has done its work.
        const QMetaObject::Connection noActiveWindow =
            QObject::connect(share, &QDialog::finished, [] { QApplication::setActiveWindow(nullptr); });
        QToolButton* button = control<QToolButton>(share, QString::fromLatin1(press.button));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(share->shareButtonList().contains(button));
        click(button);
        QObject::disconnect(noActiveWindow);
        EXPECT_FALSE(share->isVisible());
        EXPECT_TRUE(waitUntil([&file] { return QFileInfo(file).size() > 0; }, 60000))
            << "a PDF is written; alerts: " << alerts.messages().join(u'|').toStdString();
        const auto written = readPdf(file);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->numPages(), press.pages);
        for (int page = 0; page < written->numPages(); ++page) {
            const QSizeF size = written->page(page)->pageSizeF();
            EXPECT_NEAR(size.width(), kLetter.width(), 0.1) << "page " << page;
            EXPECT_NEAR(size.height(), kLetter.height(), 0.1) << "page " << page;
        }
        // The window the book was rendered in is back for the next press.
        EXPECT_TRUE(waitUntil([window] { return window->isVisible() && window->windowOpacity() == 1; }));
    }
}

} // namespace
