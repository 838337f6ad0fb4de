#include "MenuOpening.h"
#include "NamedPageAppTest.h"

#include "document/format/PageText.h"
#include "platform/Questions.h"
#include "print/PrintPanel.h"
#include "publish/PagePublishing.h"
#include "publish/WebPreviewWindow.h"
#include "publish/upload/DocumentUpload.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/StoredFtpAccount.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QDirIterator>
#include <QPrinter>

#include <tuple>

// Every output of a website's page, chosen from the menus of both website products: a page another running
// copy stored since the window read it goes out as that copy stored it; a page the window holds unedited
// goes out without the window taking it for edited or its document being written; and an output the user
// stops at the question about a page another copy took away says that it did nothing.

namespace {

// The text box another copy of the program added to the page, and stored.
const QString kTheirs = QStringLiteral("Storedbyanothercopy");
const QString kProceed = QStringLiteral("Proceed");
const QString kGoneMessage = QStringLiteral("This page was renamed or removed by another program");
const QString kChangedMessage = QStringLiteral("This page was changed by another program");
const char* const kWebsiteProducts[] = {"HTML Velk Pro", "Brevold Responsive Website Designer"};

// Where an output command puts the page, for the test to read it there.
enum class Goes {
    ExportFolder, // the page file into the folder chosen
    SiteExport,   // every page's file into the website's export folder in the folder chosen
    Picture,      // a picture of the window's page into the file chosen
    Printer,      // a picture of the window's page to the printer
    Preview,      // the page file the desktop preview shows
    Server,       // the page file onto the FTP server
    SiteServer,   // every page's file onto the FTP server
};

struct OutputCommand {
    const char* action;
    QStringList menus; // opened on the way to the item, from the menu bar down
    const char* outlet;
    Goes goes;
};

// Every output command the website products' menus offer.
const OutputCommand kOutputCommands[] = {
    {"exportFileTo",
     {"fileMenu", "exportPDFMenu", "exportSourceFilesMenu"},
     "exportToRawFilesMenuItem",
     Goes::ExportFolder},
    {"exportAllFileTo",
     {"fileMenu", "exportPDFMenu", "exportSourceFilesMenu"},
     "exportAllToRawFilesMenuItem",
     Goes::SiteExport},
    {"exportPDFPage", {"fileMenu", "exportPDFMenu"}, "exportToPDFMenuItem", Goes::Picture},
    {"printPage", {"fileMenu"}, "printPageMenuItem", Goes::Printer},
    {"showWebPreview", {"viewMenu"}, "webPreviewMenuItem", Goes::Preview},
    {"publishSinglePageWithImages", {"publishMenu"}, "publishThisPageMenuItem", Goes::Server},
    {"publishSinglePageNoImages", {"publishMenu"}, "publishThisPageNoImagesMenuItem", Goes::Server},
    {"publishWebsiteWithImages", {"publishMenu"}, "publishAllPagesMenuItem", Goes::SiteServer},
    {"publishWebsiteNoImages", {"publishMenu"}, "publishAllPagesNoImagesMenuItem", Goes::SiteServer},
};

const OutputCommand& commandSending(const char* action)
{
    for (const OutputCommand& command : kOutputCommands) {
        if (qstrcmp(command.action, action) == 0)
            return command;
    }
    std::abort();
}

// The menus whose every offered item outputs the page.
const char* const kOutputMenus[] = {"exportPDFMenu", "exportSourceFilesMenu", "publishMenu",
                                    "publishMenuMail", "printMenu"};

void PrintTo(const OutputCommand& command, std::ostream* out)
{
    *out << command.action;
}

using OutputCase = std::tuple<const char*, OutputCommand>;

std::string outputCaseName(const ::testing::TestParamInfo<OutputCase>& info)
{
    QString name = QString::fromLatin1(std::get<0>(info.param)) + u'_' +
                   QString::fromLatin1(std::get<1>(info.param).action);
    name.remove(u' ');
    return name.toStdString();
}

class OutputTest : public NamedPageAppTest {
protected:
    void SetUp() override
    {
        NamedPageAppTest::SetUp();
        PrintPanel::setResponder([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pathInHome(QStringLiteral("printed/job.pdf")));
            ++printJobs;
            return true;
        });
    }
    void TearDown() override
    {
        PrintPanel::setResponder({});
        NamedPageAppTest::TearDown();
    }

    // The product launched with a new website, its publishing account the test's server; the window in front.
    void launchWebsite(const char* product)
    {
        launchAs(QString::fromLatin1(product));
        ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
        storeFtpAccount(ftp.port(), FtpTestServer::kUser, FtpTestServer::kPassword,
                        QStringLiteral("http://example.test"));
        window = openNewPageFromChooser();
        ASSERT_NE(window, nullptr);
        ASSERT_FALSE(window->document()->fileLocation().isEmpty());
    }

    // A page document copied into the website as the file manager copies it, listed once the list follows.
    QString copyIntoWebsite(const QString& name)
    {
        const QFileInfo shown(window->document()->fileLocation());
        const QString copy = shown.dir().filePath(name + u'.' + shown.suffix());
        EXPECT_TRUE(QFile::copy(shown.filePath(), copy));
        EXPECT_TRUE(listed(copy));
        return copy;
    }

    // Whether the page list lists the page document, once it has followed the folder.
    bool listed(const QString& document) const
    {
        return waitUntil(
            [&] { return window->grabVelkButtonWithPageName(QFileInfo(document).fileName()) != nullptr; },
            10000);
    }


    DocumentUpload& upload() const { return PagePublishing::of(*window->document())->upload(); }

    // Chooses the command's item as the user does, in the window in front, answering its panel and its
    // questions, and waits for what it does in the background.
    void choose(const OutputCommand& command)
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QAction* item = offeredItem(delegate->mainMenu(), command.menus, QString::fromLatin1(command.outlet));
        ASSERT_NE(item, nullptr) << command.outlet << " is not offered";
        outFolder = pathInHome(QStringLiteral("out/%1").arg(++outputs));
        QDir().mkpath(outFolder);
        switch (command.goes) {
        case Goes::ExportFolder:
        case Goes::SiteExport:
            panels.choose({outFolder});
            // Forms of the website named without a response address go out when told to.
            alerts.answer(QStringLiteral("Export Anyway"));
            break;
        case Goes::Picture:
            panels.choose({QDir(outFolder).filePath(QStringLiteral("picture"))});
            break;
        case Goes::Server:
        case Goes::SiteServer:
            alerts.answer(kProceed);
            break;
        case Goes::Printer:
        case Goes::Preview:
            break;
        }
        item->trigger();
        if (command.goes == Goes::SiteExport) {
            ASSERT_TRUE(waitUntil([this] { return !window->isExporting(); }, 60000));
        }
        if (command.goes == Goes::Server || command.goes == Goes::SiteServer) {
            ASSERT_TRUE(waitUntil([this] { return !upload().isUploading(); }, 60000));
        }
    }

    // The page file the command put out for the page document named, as the user finds it; null when none.
    QString pageOut(const OutputCommand& command, const QString& documentName) const
    {
        const QString page = QFileInfo(documentName).completeBaseName();
        QString found;
        const auto lookIn = [&](const QString& folder, QDirIterator::IteratorFlags flags) {
            for (QDirIterator files(folder, {page + QStringLiteral(".html"), page + QStringLiteral(".php")},
                                    QDir::Files, flags);
                 files.hasNext();)
                found = files.next();
        };
        switch (command.goes) {
        case Goes::ExportFolder:
        case Goes::SiteExport:
            lookIn(outFolder, QDirIterator::Subdirectories);
            break;
        case Goes::Server:
        case Goes::SiteServer:
            lookIn(ftp.home(), QDirIterator::NoIteratorFlags);
            break;
        case Goes::Preview:
            if (const auto* publishing = PagePublishing::of(*window->document());
                publishing && publishing->webPreviewWindowController())
                found = publishing->webPreviewWindowController()->webURLString();
            break;
        case Goes::Picture:
        case Goes::Printer:
            break;
        }
        return found.isEmpty() ? QString() : PageText::read(found);
    }

    // Whether the command put out what it puts out: its file, picture or print job.
    bool wentOut(const OutputCommand& command) const
    {
        if (command.goes == Goes::Picture)
            return !QDir(outFolder).isEmpty();
        if (command.goes == Goes::Printer)
            return printJobs > 0;
        return !pageOut(command, QFileInfo(window->document()->fileLocation()).fileName()).isNull();
    }

    FtpTestServer ftp;
    QString outFolder;
    int outputs = 0;
    int printJobs = 0;
};

class PageGoesOutAsStoredTest : public OutputTest, public ::testing::WithParamInterface<OutputCase> {};
class UneditedPageOutputTest : public OutputTest, public ::testing::WithParamInterface<OutputCase> {};
class OfferedOutputsTest : public OutputTest, public ::testing::WithParamInterface<QString> {};

} // namespace

// A website of two pages, both read by this window; another running copy stores its version of each, with a
// text box this window never had. Whichever command puts the pages out takes them as that copy stored them,
// asking nothing: this window holds no edit of them.
TEST_P(PageGoesOutAsStoredTest, APageAnotherCopyStoredGoesOutAsStored)
{
    const auto& [product, command] = GetParam();
    launchWebsite(product);
    const QString shown = window->document()->fileLocation();
    const QString other = copyIntoWebsite(QStringLiteral("Services"));
    // Every page read by this window, as an earlier export of the website reads them.
    for (const VelkNSButton* tile : window->siteIconArray())
        ASSERT_FALSE(window->pageList().unpackPage(*tile).isEmpty()) << tile->documentName().toStdString();
    // The version the other copy stores, and then this window's own again, without the text box.
    type(kTheirs);
    save();
    const QByteArray theirs = fileBytes(shown);
    delegate->sendActionNamed(QStringLiteral("undo"));
    ASSERT_FALSE(shows(kTheirs));
    save();
    ASSERT_FALSE(window->document()->isDocumentEdited());
    ASSERT_FALSE(pageFileOf(shown).contains(kTheirs));
    for (const QString& page : {shown, other})
        ASSERT_TRUE(storeAsAnotherProgram(page, theirs));
    alerts.clear();

    choose(command);
    ASSERT_TRUE(wentOut(command)) << alerts.messages().join(u'|').toStdString();
    EXPECT_TRUE(alerts.messages().filter(QStringLiteral("another program")).isEmpty())
        << alerts.messages().join(u'|').toStdString();
    // The window shows the page as stored, as it went out.
    EXPECT_TRUE(shows(kTheirs));
    EXPECT_FALSE(window->document()->isDocumentEdited());
    QStringList pages = {QFileInfo(shown).fileName()};
    if (command.goes == Goes::SiteExport || command.goes == Goes::SiteServer)
        pages << QFileInfo(other).fileName();
    if (command.goes != Goes::Picture && command.goes != Goes::Printer) {
        for (const QString& page : pages)
            EXPECT_TRUE(pageOut(command, page).contains(kTheirs)) << page.toStdString();
    }
    for (const QString& page : {shown, other})
        EXPECT_EQ(fileBytes(page), theirs) << page.toStdString();
}

// A page copied into the website in the file manager under a name of its own, shown and not edited: no output
// takes it for edited nor writes its document. So when another program then renames it, publishing the
// website goes ahead without a question, and closing the page asks nothing.
TEST_P(UneditedPageOutputTest, AnOutputLeavesAnUneditedPageUneditedAndItsDocumentAsItWas)
{
    const auto& [product, command] = GetParam();
    launchWebsite(product);
    const QString copy = copyIntoWebsite(QStringLiteral("Unsere Preise ü"));
    window->launchSelected(window->grabVelkButtonWithPageName(QFileInfo(copy).fileName()));
    SKTDocument* document = window->document();
    ASSERT_EQ(document->fileLocation(), copy);
    ASSERT_FALSE(document->isDocumentEdited());
    const QByteArray stored = fileBytes(copy);
    alerts.clear();

    choose(command);
    ASSERT_TRUE(wentOut(command)) << alerts.messages().join(u'|').toStdString();
    EXPECT_FALSE(document->isDocumentEdited());
    EXPECT_EQ(document->settings().documentChangedCounter(), 0);
    EXPECT_EQ(fileBytes(copy), stored);

    // Renamed by another program, in the shell.
    ASSERT_TRUE(QFile::rename(
        copy, QFileInfo(copy).dir().filePath(QStringLiteral("Unsere2.") + QFileInfo(copy).suffix())));
    alerts.clear();
    choose(commandSending("publishWebsiteWithImages"));
    EXPECT_FALSE(alerts.messages().contains(kGoneMessage)) << alerts.messages().join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(ftp.local(QStringLiteral("/Unsere2.html"))))
        << alerts.messages().join(u'|').toStdString();
    alerts.clear();
    EXPECT_TRUE(delegate->documentController().closeDocument(document));
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

// Every item of the output menus a website product offers is one of the commands above, so that an output
// command added later is checked by the tests above without a test of its own.
TEST_P(OfferedOutputsTest, EveryOfferedOutputItemIsOneOfTheOutputCommands)
{
    launchWebsite(GetParam().toLatin1().constData());
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const MainMenu& menus = delegate->mainMenu();
    QList<const QAction*> known;
    for (const OutputCommand& command : kOutputCommands)
        known << menus.item(QString::fromLatin1(command.outlet));
    delegate->validateAllMenuItems();
    for (const char* name : kOutputMenus) {
        QMenu* menu = menus.menu(QString::fromLatin1(name));
        if (!menu)
            continue;
        Q_EMIT menu->aboutToShow();
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || item->menu() || !menus.isReachable(item) || !item->isEnabled())
                continue;
            EXPECT_TRUE(known.contains(item)) << name << ": " << item->text().toStdString() << " ("
                                              << item->objectName().toStdString() << ")";
        }
    }
}

// The open page edited here, its document renamed by another program: a publish asks first, and when the
// user keeps the page unsaved (Keep Unsaved, Escape, or no name chosen for Save As), it says that nothing was
// sent, and sends nothing.
TEST_F(OutputTest, APublishStoppedAtTheQuestionAboutTheRenamedPageSaysNothingWasSent)
{
    launchWebsite("HTML Velk Pro");
    const int escape = Alert(Question::StoredPageGone).keepingButton();
    ASSERT_GE(escape, 0);
    const struct {
        const char* answer;
        bool escape;
        bool cancelPanel;
    } answers[] = {{"Keep Unsaved", false, false}, {"Escape", true, false}, {"Save As...", false, true}};
    for (const char* action : {"publishSinglePageWithImages", "publishWebsiteWithImages"}) {
        const OutputCommand& command = commandSending(action);
        for (const auto& stop : answers) {
            SCOPED_TRACE(std::string(command.action) + ", " + stop.answer);
            const QString document = window->document()->fileLocation();
            type(QStringLiteral("Edited here"));
            const QString away = QFileInfo(document).dir().filePath(QStringLiteral("Away%1.").arg(typed) +
                                                                    QFileInfo(document).suffix());
            ASSERT_TRUE(QFile::rename(document, away));
            // The page list follows the folder first, the page shown kept as it is.
            ASSERT_TRUE(listed(away));
            alerts.clear();
            alerts.answer(kProceed);
            if (stop.escape)
                alerts.answerIndex(escape);
            else
                alerts.answer(QString::fromLatin1(stop.answer));
            if (stop.cancelPanel)
                panels.cancel();
            choose(command);
            // "Proceed" was scripted by choose() too: the first one answers the confirmation.
            ASSERT_GE(alerts.records().size(), 2);
            EXPECT_TRUE(alerts.messages().contains(kGoneMessage))
                << alerts.messages().join(u'|').toStdString();
            const ScriptedAlerts::Record& last = alerts.records().last();
            EXPECT_EQ(last.message, QStringLiteral("Not Published"));
            EXPECT_TRUE(last.informative.endsWith(QStringLiteral("Nothing was sent.")))
                << last.informative.toStdString();
            EXPECT_TRUE(QDir(ftp.home()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
            EXPECT_TRUE(window->document()->isDocumentEdited());
            // Back under its name for the next round.
            ASSERT_TRUE(QFile::rename(away, document));
            ASSERT_TRUE(listed(document));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WebsiteProducts, PageGoesOutAsStoredTest,
                         ::testing::Combine(::testing::ValuesIn(kWebsiteProducts),
                                            ::testing::ValuesIn(kOutputCommands)),
                         outputCaseName);
INSTANTIATE_TEST_SUITE_P(WebsiteProducts, UneditedPageOutputTest,
                         ::testing::Combine(::testing::ValuesIn(kWebsiteProducts),
                                            ::testing::ValuesIn(kOutputCommands)),
                         outputCaseName);
INSTANTIATE_TEST_SUITE_P(WebsiteProducts, OfferedOutputsTest,
                         ::testing::Values(QString::fromLatin1(kWebsiteProducts[0]),
                                           QString::fromLatin1(kWebsiteProducts[1])),
                         productTestName);
