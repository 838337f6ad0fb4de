#include "../../document/EveryFieldFormPage.h"
#include "../../document/FormPageTestSupport.h"
#include "../../document/PageFixpoint.h"
#include "../../document/PageInBrowser.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/core/PageCanvasState.h"
#include "document/facade/GraphicSelection.h"

// A form page of every field kind, built on the canvas of a website designer, a form designer and their
// responsive kin, saved once as it was made: it reaches its fixpoint at the first open, publishes a clean
// page, and in a browser its fields stand where the canvas placed them.

namespace {

class AllFieldsFormPageTest : public FormPageTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        FormPageTest::SetUp();
        usePlainWindows(window);
        launchFreshAs(QString::fromLatin1(GetParam()));
        document.canvasState() = PageCanvasState::ofLaunchProfile();
        view = std::make_unique<SKTGraphicView>();
        view->setCanvasSize(QSizeF(1300, 2000));
        view->bindGraphics(&document);
        view->bindSelectionIndexes(&selection);
        EveryFieldFormPage::addEveryField(*view);
    }
    void TearDown() override
    {
        view.reset();
        FormPageTest::TearDown();
    }

    // The page as publishing writes it, at `name` in the test's home.
    QString published(const QString& name)
    {
        const QString path = pathInHome(name);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(document.exportPublishVersion(path));
        return path;
    }

    PlainDocumentWindow* window = nullptr;
    GraphicSelection selection{document};
    std::unique_ptr<SKTGraphicView> view;
};

// What makes a text graphic the piece of a form it is, and where it stands.
QStringList piecesOf(const GraphicList& graphics)
{
    QStringList pieces;
    for (const std::shared_ptr<SKTGraphic>& g : graphics) {
        if (g->className() != u"SKTText")
            continue;
        const QRectF b = g->bounds();
        pieces << QStringLiteral("%1 %2 %3 required %4 reply %5 \"%6\" at (%7, %8, %9, %10)")
                      .arg(g->formType())
                      .arg(g->formTag())
                      .arg(g->formOptionTag())
                      .arg(g->formRequiredFlag())
                      .arg(g->markAsReplyToEmailFlag())
                      .arg(g->textString())
                      .arg(b.x())
                      .arg(b.y())
                      .arg(b.width())
                      .arg(b.height());
    }
    pieces.sort();
    return pieces;
}

TEST_P(AllFieldsFormPageTest, ItsFieldsComeBackAsTheyWereMade)
{
    ASSERT_TRUE(document.saveThisPage(location, 0));
    const QStringList made = piecesOf(document.graphics());
    const QStringList opened = piecesOf(PageFixpoint::open(location)->graphics());
    for (const QString& piece : made)
        EXPECT_TRUE(opened.contains(piece)) << "made: " << piece.toStdString();
    for (const QString& piece : opened)
        EXPECT_TRUE(made.contains(piece)) << "opened: " << piece.toStdString();
    EXPECT_EQ(opened.size(), made.size());
}

TEST_P(AllFieldsFormPageTest, ReachesItsFixpointAtTheFirstOpenAndPublishesACleanPage)
{
    ASSERT_TRUE(document.saveThisPage(location, 0));
    PageFixpoint::expectFixpoint(location, pathInHome(QStringLiteral("fix/x")).chopped(2));
    PageFixpoint::expectWellFormedPage(published(QStringLiteral("published/contact.php")));
}

// The element each kind of field is written as; labels and captions are boxes of any element.
QString elementOf(const QString& formType)
{
    if (formType == u"textarea")
        return QStringLiteral("TEXTAREA");
    if (formType == u"text" || formType == u"radio" || formType == u"checkbox" || formType == u"submit")
        return QStringLiteral("INPUT");
    return {};
}

TEST_P(AllFieldsFormPageTest, InABrowserEveryFieldStandsWhereTheCanvasPlacedIt)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    ASSERT_TRUE(document.saveThisPage(location, 0));
    // The page as a visitor's browser gets it, PHP's notices and all.
    const QString page = PageFixpoint::served(published(QStringLiteral("published/contact.php")));
    ASSERT_FALSE(page.isEmpty());
    for (const char* notice : {"Warning", "Notice", "Deprecated", "Fatal error"})
        EXPECT_FALSE(page.contains(QLatin1String(notice))) << page.toStdString();
    const QString served = pathInHome(QStringLiteral("published/served.html"));
    QFile file(served);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    file.close();
    const PageInBrowser::Layout layout =
        PageInBrowser::measure(served, pathInHome(QStringLiteral("browser/x")).chopped(2));
    ASSERT_TRUE(layout.measured) << layout.problem.toStdString();
    const bool fixedLayout = !DataCentre::profile().responsiveDesign;
    PageInBrowser::expectAsOnCanvas(document, layout, fixedLayout);
    // Responsive pages flow their fields in the grid, away from the canvas's coordinates; Bootstrap places
    // the eight option buttons beside their labels, as large as the canvas shows them.
    if (!fixedLayout) {
        const QSizeF button =
            EveryFieldFormPage::withText(document.graphics(), QStringLiteral("Checkbox Option 1"),
                                         QStringLiteral("checkbox"))
                ->bounds()
                .size();
        const auto buttonSized = [&](const PageInBrowser::Box& box) {
            return box.tag == u"INPUT" && std::abs(box.rect.width() - button.width()) <= 2 &&
                   std::abs(box.rect.height() - button.height()) <= 2;
        };
        EXPECT_EQ(std::count_if(layout.boxes.cbegin(), layout.boxes.cend(), buttonSized), 8)
            << PageInBrowser::describe(layout).toStdString();
        return;
    }
    for (const std::shared_ptr<SKTGraphic>& g : document.graphics()) {
        if (g->className() != u"SKTText")
            continue;
        const QRectF r = g->bounds();
        EXPECT_TRUE(PageInBrowser::hasBoxAt(layout, r, elementOf(g->formType())))
            << g->formType().toStdString() << " \"" << g->textString().toStdString() << "\" at (" << r.x()
            << ", " << r.y() << ", " << r.width() << ", " << r.height() << ") has no box there:\n"
            << PageInBrowser::describe(layout).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Products, AllFieldsFormPageTest,
                         ::testing::Values("HTML Velk Pro", "Quarnel Pro",
                                           "Brevold Responsive Website Designer",
                                           "Tazmir Responsive Form Designer"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             QString name = QString::fromLatin1(info.param);
                             name.remove(u' ');
                             return name.toStdString();
                         });

} // namespace
