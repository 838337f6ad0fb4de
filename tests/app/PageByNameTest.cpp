#include "TemplateTestSupport.h"

#include "document/core/PageCanvasState.h"
#include "window/SKTWindowController.h"
#include "canvas/view/SKTGraphicView.h"
#include "window/pages/VelkNSButton.h"

#include <QComboBox>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

// A page document named by its file (the command line, Open Page, Open Recent) that lies in a website folder
// opens as that website: the window lists the folder's pages and shows the page named, and its controls show
// what the page stored.

namespace {

const QString kTenPerSheet = QStringLiteral("Label - 10 Per Letter Sheet");

class PageByNameTest : public TemplateAppTest {
protected:
    void SetUp() override
    {
        TemplateAppTest::SetUp();
        launchAs(QStringLiteral("Tazmir Label Maker"));
        site = pathInHome(QStringLiteral("sites/labels/x")).chopped(2);
        const QString blank = QDir(Bundle::defaultResourcesPath())
                                  .filePath(QStringLiteral("tazmirlabel_templates/blank/Blank.vintrosk"));
        for (const QString& name : {QStringLiteral("first.vintrosk"), QStringLiteral("label.vintrosk")})
            ASSERT_TRUE(QFile::copy(blank, QDir(site).filePath(name)));
        label = QDir(site).filePath(QStringLiteral("label.vintrosk"));
    }

    SKTWindowController* windowOf(SKTDocument* document) const
    {
        return document ? delegate->documentController().windowForDocument(document) : nullptr;
    }

    static QComboBox* stockPopup(SKTWindowController& window)
    {
        return window.findChild<QComboBox*>(QStringLiteral("templateSelectionPopupButton"));
    }

    // Opens the website, turns to the label page and puts it on the ten-per-sheet stock, which saves it;
    // answers the canvas size the stock gives, then closes the window.
    QSizeF storeTenPerSheetLabel()
    {
        panels.choose({site});
        delegate->openWebsite();
        SKTWindowController* window = windowOf(delegate->documentController().documents().value(0));
        EXPECT_NE(window, nullptr);
        if (!window)
            return {};
        window->pageList().launchSelected(window->pageList().grabVelkButtonWithPageName(QFileInfo(label).fileName()));
        QComboBox* popup = stockPopup(*window);
        const int ten = popup->findText(QStringLiteral("Avery 5163 ") + kTenPerSheet);
        EXPECT_GE(ten, 0);
        alerts.answer(QStringLiteral("Change"));
        alerts.answer(QStringLiteral("No"));
        popup->setCurrentIndex(ten);
        Q_EMIT popup->activated(ten);
        const QSizeF canvas = window->graphicView()->canvasSize();
        EXPECT_TRUE(delegate->documentController().closeDocument(window->document()));
        // The document goes once its window's close has returned.
        EXPECT_TRUE(QTest::qWaitFor([this] { return delegate->documentController().documents().isEmpty(); }));
        alerts.clear();
        return canvas;
    }

    QString site;
    QString label;
};

TEST_F(PageByNameTest, APageOfAWebsiteOpensAsThatWebsiteShowingWhatThePageStored)
{
    const QSizeF stored = storeTenPerSheetLabel();
    ASSERT_TRUE(delegate->documentController().documents().isEmpty());
    // What a save killed on the way left beside the page goes as the website opens.
    for (const char* leftover : {".label.vintrosk.AbC123", ".label.vintrosk.AbC123.part"}) {
        QFile file(QDir(site).filePath(QLatin1String(leftover)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Open Recent, as the command line and the open panel do.
    QMenu recent;
    delegate->documentController().fillRecentDocumentsMenu(&recent);
    QAction* item = nullptr;
    for (QAction* action : recent.actions()) {
        if (action->toolTip() == label)
            item = action;
    }
    ASSERT_NE(item, nullptr);
    item->trigger();

    const QList<SKTDocument*> documents = delegate->documentController().documents();
    ASSERT_EQ(documents.size(), 1);
    SKTWindowController* window = windowOf(documents.first());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->openWebsiteFolderPath(), site);
    EXPECT_EQ(window->siteIconArray().size(), 2);
    EXPECT_EQ(QFileInfo(documents.first()->fileLocation()).canonicalFilePath(), QFileInfo(label).canonicalFilePath());
    EXPECT_EQ(documents.first()->canvasState().selectedPrintSheet, kTenPerSheet);
    EXPECT_EQ(stockPopup(*window)->currentText(), QStringLiteral("Avery 5163 ") + kTenPerSheet);
    EXPECT_EQ(window->graphicView()->canvasSize(), stored);
    EXPECT_EQ(QDir(site).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression(QStringLiteral("^\\."))),
              QStringList());
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'\n').toStdString();

    // Named again while its website shows another page, the page opens in that window.
    window->pageList().launchSelected(window->pageList().grabVelkButtonWithPageName(QStringLiteral("first.vintrosk")));
    ASSERT_EQ(QFileInfo(documents.first()->fileLocation()).fileName(), QStringLiteral("first.vintrosk"));
    EXPECT_EQ(delegate->documentController().openNamedDocument(label), documents.first());
    EXPECT_EQ(delegate->documentController().documents().size(), 1);
    EXPECT_EQ(QFileInfo(documents.first()->fileLocation()).fileName(), QStringLiteral("label.vintrosk"));
    EXPECT_EQ(stockPopup(*window)->currentText(), QStringLiteral("Avery 5163 ") + kTenPerSheet);
}

TEST_F(PageByNameTest, APageOpenedOnItsOwnShowsItsStoredStockFromTheStart)
{
    const QSizeF stored = storeTenPerSheetLabel();
    SKTDocument* document = delegate->documentController().openDocumentWithContentsOfURL(label);
    SKTWindowController* window = windowOf(document);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->siteIconArray().isEmpty());
    EXPECT_EQ(stockPopup(*window)->currentText(), QStringLiteral("Avery 5163 ") + kTenPerSheet);
    EXPECT_EQ(window->graphicView()->canvasSize(), stored);
}

} // namespace
