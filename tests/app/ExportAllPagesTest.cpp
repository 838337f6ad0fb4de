#include "MenuOpening.h"
#include "TemplateTestSupport.h"

#include "document/facade/SKTDocument.h"
#include "publish/PagePublishing.h"
#include "publish/WebPreviewWindow.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// File > Export's item for the whole website, in the products whose menus show it: it writes the source
// files of every page into a folder the user chooses.

namespace {

// Far above what any machine takes to show a small local page.
constexpr int kPreviewLoadsWithinMs = 120000;

struct ExportAllCase {
    const char* product;
    const char* title;
    // Shipped templates copied into the website, and the page names they get.
    QList<std::pair<const char*, const char*>> pages;
    QStringList exported;
};

const ExportAllCase kCases[] = {
    {"HTML Velk Pro",
     "Export All Pages",
     {{"templates/classic/Bakery.velkpage", "index.velkpage"},
      {"templates/classic/Bakery.velkpage", "about.velkpage"},
      {"templates/forms/Signup.quarnel", "Formbxb.quarnel"}},
     {"index.html", "about.html", "Formbxb.php"}},
    {"Quarnel Pro",
     "Export All Forms in Group",
     {{"form_templates/business/Quote.quarnel", "quote.quarnel"},
      {"form_templates/blank/Blank.quarnel", "contact.quarnel"},
      {"form_templates/business/Quote.quarnel", "order.quarnel"}},
     {"quote.php", "contact.php", "order.php"}},
};

class ExportAllPagesTest : public TemplateAppTest, public ::testing::WithParamInterface<ExportAllCase> {
protected:
    // The case's product launched, and its website of shipped pages opened as File > Open Website opens it.
    void openWebsiteOfCase(const ExportAllCase& c)
    {
        launchAs(QString::fromLatin1(c.product));
        const QString site = pathInHome(QStringLiteral("sites/Two Pages"));
        QDir().mkpath(site);
        const QDir shipped(Bundle::defaultResourcesPath());
        for (const auto& [from, name] : c.pages)
            ASSERT_TRUE(QFile::copy(shipped.filePath(QString::fromLatin1(from)),
                                    QDir(site).filePath(QString::fromLatin1(name))))
                << from;
        panels.choose({site});
        delegate->sendActionNamed(QStringLiteral("openWebsite"));
        ASSERT_FALSE(delegate->documentController().documents().isEmpty());
        window = delegate->documentController().windowForDocument(
            delegate->documentController().documents().last());
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->siteIconArray().size(), c.pages.size());
    }

    // File > Export's item for the whole website, into the folder chosen, going past the question about forms
    // without a response address; waits for the export's end.
    void exportAllInto(const QString& chosen)
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QAction* item =
            offeredItem(delegate->mainMenu(), {"fileMenu", "exportPDFMenu", "exportSourceFilesMenu"},
                        QStringLiteral("exportAllToRawFilesMenuItem"));
        ASSERT_NE(item, nullptr) << "File > Export offers the item";
        QDir().mkpath(chosen);
        panels.choose({chosen});
        // The shipped forms name no response address: the export asks first, and goes on when told to.
        alerts.answer(QStringLiteral("Export Anyway"));
        item->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isExporting(); }, 30000));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return alerts.messages().contains(QStringLiteral("Export Complete")); }, 10000))
            << alerts.messages().join(u'|').toStdString();
    }

    SKTWindowController* window = nullptr;
};

// Every file and folder below the folder, by its path inside it, sorted.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                              QDirIterator::Subdirectories);
         entries.hasNext();)
        files << QDir(folder).relativeFilePath(entries.next());
    files.sort();
    return files;
}

} // namespace

TEST_P(ExportAllPagesTest, TheMenuItemWritesEveryPageOfTheWebsite)
{
    const ExportAllCase& c = GetParam();
    openWebsiteOfCase(c);
    // Each page looked at in Web Preview first, as a user checks a site before handing it on: shown to the
    // end of its load, however long the engine takes.
    for (VelkNSButton* tile : window->siteIconArray()) {
        window->launchSelected(tile);
        window->document()->showWebPreview();
        auto* publishing = dynamic_cast<PagePublishing*>(window->document()->publishing());
        ASSERT_TRUE(publishing && publishing->webPreviewWindowController());
        QSignalSpy loaded(publishing->webPreviewWindowController(), &WebPreviewWindow::pageLoaded);
        ASSERT_TRUE(loaded.wait(kPreviewLoadsWithinMs))
            << publishing->webPreviewWindowController()->webURLString().toStdString();
    }
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown != window && shown->isVisible())
            shown->close();
    }
    alerts.clear();
    window->raise();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    const QAction* item =
        offeredItem(delegate->mainMenu(), {"fileMenu", "exportPDFMenu", "exportSourceFilesMenu"},
                    QStringLiteral("exportAllToRawFilesMenuItem"));
    ASSERT_NE(item, nullptr) << "File > Export offers the item";
    EXPECT_EQ(item->text(), QString::fromLatin1(c.title));
    const QString chosen = pathInHome(QStringLiteral("exports"));
    exportAllInto(chosen);
    EXPECT_EQ(alerts.messages().first(), QStringLiteral("Check Form Response Email"));

    const QDir exported(QDir(chosen).filePath(QStringLiteral("TwoPages_SourceFiles")));
    for (const QString& file : c.exported) {
        EXPECT_TRUE(QFileInfo(exported.filePath(file)).isFile()) << file.toStdString();
        EXPECT_TRUE(QFileInfo(exported.filePath(QFileInfo(file).completeBaseName())).isDir())
            << file.toStdString();
    }
    // The site's files only: nothing hidden, no working file of the program, anywhere in the folder.
    QStringList hidden;
    for (QDirIterator entries(exported.path(),
                              QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QFileInfo entry(entries.next());
        if (entry.fileName().startsWith(u'.'))
            hidden << exported.relativeFilePath(entry.filePath());
    }
    EXPECT_TRUE(hidden.isEmpty()) << hidden.join(u' ').toStdString();
    EXPECT_EQ(alerts.messages().filter(QStringLiteral("Export")), QStringList({"Export Complete"}));
}

// The same website exported with only the page it opened with read, and again after every page was shown:
// the same files both times, and none of the screenshots a page document keeps for its tile, which no
// exported page loads.
TEST_P(ExportAllPagesTest, TheSameWebsiteExportsTheSameFilesWhateverPagesWereOpened)
{
    const ExportAllCase& c = GetParam();
    openWebsiteOfCase(c);
    const QString first = pathInHome(QStringLiteral("exports/first"));
    exportAllInto(first);
    for (VelkNSButton* tile : window->siteIconArray())
        window->launchSelected(tile);
    alerts.clear();
    const QString again = pathInHome(QStringLiteral("exports/again"));
    exportAllInto(again);

    const QStringList files = filesBelow(first);
    EXPECT_EQ(files, filesBelow(again));
    for (const QString& page : c.exported) {
        const QString name = QFileInfo(page).completeBaseName();
        for (const QString& screenshot : {name + QStringLiteral(".png"), name + QStringLiteral("@2x.png")})
            EXPECT_TRUE(files
                            .filter(QRegularExpression(QStringLiteral("(^|/)") +
                                                       QRegularExpression::escape(screenshot) + u'$'))
                            .isEmpty())
                << screenshot.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Products, ExportAllPagesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ExportAllCase>& info) {
                             QString name = QString::fromLatin1(info.param.product);
                             name.remove(u' ');
                             return name.toStdString();
                         });
