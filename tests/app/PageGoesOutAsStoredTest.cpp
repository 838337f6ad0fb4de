#include "MenuOpening.h"
#include "OutputWhileAskedTest.h"

#include "document/format/PageText.h"
#include "platform/Questions.h"
#include "publish/PagePublishing.h"
#include "publish/WebPreviewWindow.h"
#include "publish/upload/DocumentUpload.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/PageDocumentText.h"
#include "support/StoredFtpAccount.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QDirIterator>

#include <tuple>

// Every output of a website's page, chosen from the menus of both website products: a page another running
// copy stored since the window read it goes out as that copy stored it; a page the window holds unedited
// goes out without the window taking it for edited or its document being written; and an output the user
// stops at the question about a page another copy took away says that it did nothing.

namespace {

// The text box another copy of the program added to the page, and the title it gave it, and stored.
const QString kTheirs = QStringLiteral("Storedbyanothercopy");
const QString kTheirTitle = QStringLiteral("Their Title");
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

// The output commands that confirm what they send before they send it.
std::vector<OutputCommand> confirmingCommands()
{
    std::vector<OutputCommand> confirming;
    for (const OutputCommand& command : kOutputCommands) {
        if (command.goes == Goes::Server || command.goes == Goes::SiteServer)
            confirming.push_back(command);
    }
    return confirming;
}

// The output commands that ask before they write: a panel, the print panel or a confirmation.
std::vector<OutputCommand> askingCommands()
{
    std::vector<OutputCommand> asking;
    for (const OutputCommand& command : kOutputCommands) {
        if (command.goes != Goes::Preview)
            asking.push_back(command);
    }
    return asking;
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

class OutputTest : public OutputWhileAskedTest {
protected:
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

    // The window's website of two pages, both read by this window, and the version of each that another
    // running copy stores: the pages as this window holds them, with a text box this window never had.
    QByteArray websiteWithTheirVersion()
    {
        const QString shown = window->document()->fileLocation();
        otherPage = copyIntoWebsite(QStringLiteral("Services"));
        // Every page read by this window, as an earlier export of the website reads them.
        for (const VelkNSButton* tile : window->siteIconArray())
            EXPECT_FALSE(window->pageList().unpackPage(*tile).isEmpty())
                << tile->documentName().toStdString();
        // The version the other copy stores, and then this window's own again, without the text box.
        PageSettings& settings = window->document()->settings();
        const QString ourTitle = settings.pageOfficialName();
        settings.setPageOfficialName(kTheirTitle);
        type(kTheirs);
        save();
        const QByteArray theirs = fileBytes(shown);
        settings.setPageOfficialName(ourTitle);
        delegate->sendActionNamed(QStringLiteral("undo"));
        EXPECT_FALSE(shows(kTheirs));
        save();
        EXPECT_FALSE(window->document()->isDocumentEdited());
        EXPECT_FALSE(pageFileOf(shown).contains(kTheirs));
        return theirs;
    }

    // The other copy stores its version of both pages.
    void storeTheirs(const QByteArray& theirs) const
    {
        for (const QString& page : {window->document()->fileLocation(), otherPage})
            EXPECT_TRUE(storeAsAnotherProgram(page, theirs)) << page.toStdString();
    }

    // The pages the command puts out: the page shown, or every page of the website.
    QStringList pagesGoingOut(const OutputCommand& command) const
    {
        QStringList pages = {QFileInfo(window->document()->fileLocation()).fileName()};
        if (command.goes == Goes::SiteExport || command.goes == Goes::SiteServer)
            pages << QFileInfo(otherPage).fileName();
        return pages;
    }

    // The window's title and the tiles of the pages that go out show the version the other copy stored.
    void expectShownAsTheirs(const OutputCommand& command) const
    {
        EXPECT_TRUE(window->windowTitle().contains(kTheirTitle)) << window->windowTitle().toStdString();
        for (const QString& page : pagesGoingOut(command)) {
            const VelkNSButton* tile = window->grabVelkButtonWithPageName(page);
            ASSERT_NE(tile, nullptr) << page.toStdString();
            EXPECT_EQ(tile->pageTitle(), kTheirTitle) << page.toStdString();
        }
    }

    // The command put the pages out as the other copy stored them, asking nothing about them, and the window
    // shows the page so, unedited.
    void expectWentOutAsTheirs(const OutputCommand& command, const QByteArray& theirs) const
    {
        const QString shown = window->document()->fileLocation();
        ASSERT_TRUE(wentOut(command)) << alerts.messages().join(u'|').toStdString();
        EXPECT_TRUE(alerts.messages().filter(QStringLiteral("another program")).isEmpty())
            << alerts.messages().join(u'|').toStdString();
        EXPECT_TRUE(shows(kTheirs));
        EXPECT_FALSE(window->document()->isDocumentEdited());
        expectShownAsTheirs(command);
        const QStringList pages = pagesGoingOut(command);
        if (command.goes != Goes::Picture && command.goes != Goes::Printer) {
            for (const QString& page : pages)
                EXPECT_TRUE(pageOut(command, page).contains(kTheirs)) << page.toStdString();
        }
        for (const QString& page : {shown, otherPage})
            EXPECT_EQ(fileBytes(page), theirs) << page.toStdString();
    }

    // Everything the server holds goes, as the user clears the remote folder.
    void emptyServer() const
    {
        for (const QFileInfo& entry :
             QDir(ftp.home()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (entry.isDir() && !entry.isSymLink())
                EXPECT_TRUE(QDir(entry.filePath()).removeRecursively()) << entry.filePath().toStdString();
            else
                EXPECT_TRUE(QFile::remove(entry.filePath())) << entry.filePath().toStdString();
        }
    }

    FtpTestServer ftp;
    QString otherPage;
    QString outFolder;
    int outputs = 0;
};

class PageGoesOutAsStoredTest : public OutputTest, public ::testing::WithParamInterface<OutputCase> {};
// The form's primary response address as this window holds it, and as another running copy stores it.
struct AddressChange {
    const char* ours;
    const char* theirs;
};
const AddressChange kAddressChanges[] = {
    {"leer@example.org", ""}, {"", "them@example.org"}, {"leer@example.org", "them@example.org"}};
// Every command whose check before it goes out reads a form's response address: a form's own check and
// confirmation, and the form group's check.
const char* const kFormOutputs[] = {"exportFileTo", "publishSinglePageWithImages", "exportAllFileTo",
                                    "publishWebsiteWithImages"};

using FormCheckCase = std::tuple<const char*, AddressChange>;

std::string formCheckCaseName(const ::testing::TestParamInfo<FormCheckCase>& info)
{
    const AddressChange& change = std::get<1>(info.param);
    return std::string(std::get<0>(info.param)) + (*change.ours ? "_Address" : "_None") +
           (*change.theirs ? "_ToAddress" : "_ToNone");
}

class FormChecksAsStoredTest : public OutputTest, public ::testing::WithParamInterface<FormCheckCase> {};
class StoredWhileAskedTest : public OutputTest, public ::testing::WithParamInterface<OutputCase> {};
class StoredWhileConfirmedTest : public OutputTest, public ::testing::WithParamInterface<OutputCase> {};
class UneditedPageOutputTest : public OutputTest, public ::testing::WithParamInterface<OutputCase> {};
class OfferedOutputsTest : public OutputTest, public ::testing::WithParamInterface<QString> {};
class RenamedPageExportTest : public OutputTest, public ::testing::WithParamInterface<QString> {};

// The page files (".html", ".php") at the top of the folder, sorted.
QStringList pageFilesIn(const QString& folder)
{
    QStringList files =
        QDir(folder).entryList({QStringLiteral("*.html"), QStringLiteral("*.php")}, QDir::Files);
    files.sort();
    return files;
}

} // namespace

// A website of two pages, both read by this window; another running copy stores its version of each, with a
// text box this window never had. Whichever command puts the pages out takes them as that copy stored them,
// asking nothing: this window holds no edit of them.
TEST_P(PageGoesOutAsStoredTest, APageAnotherCopyStoredGoesOutAsStored)
{
    const auto& [product, command] = GetParam();
    launchWebsite(product);
    const QByteArray theirs = websiteWithTheirVersion();
    storeTheirs(theirs);
    alerts.clear();

    choose(command);
    expectWentOutAsTheirs(command, theirs);
}

// The same, but the other copy stores the pages while the command's panel, print panel or confirmation is
// open: the command writes the pages as stored then, not as they were when it began, and the window shows
// the page so.
TEST_P(StoredWhileAskedTest, APageStoredWhileTheCommandAsksGoesOutAsStoredThen)
{
    const auto& [product, command] = GetParam();
    launchWebsite(product);
    const QByteArray theirs = websiteWithTheirVersion();
    bool stored = false;
    whileAsked = [&] {
        if (!std::exchange(stored, true))
            storeTheirs(theirs);
    };
    alerts.clear();

    choose(command);
    whileAsked = [] {};
    ASSERT_TRUE(stored) << command.action << " asked nothing";
    expectWentOutAsTheirs(command, theirs);
}

// A publish whose confirmation was open while another copy stored the pages asks again, of the pages as
// stored then: the question says what changed, and the window's title and the pages' tiles show the version
// that goes out while it is asked.
TEST_P(StoredWhileConfirmedTest, AConfirmationAskedAgainSaysWhatChanged)
{
    const auto& [product, command] = GetParam();
    launchWebsite(product);
    const QByteArray theirs = websiteWithTheirVersion();
    int asked = 0;
    whileAsked = [&] {
        if (++asked == 1)
            storeTheirs(theirs);
        else
            expectShownAsTheirs(command);
    };
    alerts.clear();

    choose(command);
    whileAsked = [] {};
    QList<ScriptedAlerts::Record> confirmations;
    for (const ScriptedAlerts::Record& record : alerts.records()) {
        if (record.message == QLatin1String("Confirm Upload"))
            confirmations << record;
    }
    ASSERT_EQ(confirmations.size(), 2) << alerts.messages().join(u'|').toStdString();
    QStringList stored = pagesGoingOut(command);
    stored.sort();
    const QString changed =
        stored.size() == 1
            ? QStringLiteral("\"%1\" was stored again by another program; publish its new version?")
                  .arg(stored[0])
            : QStringLiteral("\"%1\" and \"%2\" were stored again by another program; publish their new "
                             "versions?")
                  .arg(stored[0], stored[1]);
    EXPECT_FALSE(confirmations[0].informative.contains(QStringLiteral("stored again")));
    EXPECT_EQ(confirmations[1].informative, changed + QStringLiteral("\n\n") + confirmations[0].informative);
    expectWentOutAsTheirs(command, theirs);
}

// Two running copies of the form designer show the same form; the other one stores it with another response
// address. This window, holding no edit, puts the form out: every check made before, and every
// confirmation, reads the form that goes out, as the other copy stored it.
TEST_P(FormChecksAsStoredTest, EveryCheckBeforeAnOutputReadsTheFormThatGoesOut)
{
    const auto& [action, change] = GetParam();
    const OutputCommand& command = commandSending(action);
    const QString ours = QString::fromLatin1(change.ours);
    const QString theirs = QString::fromLatin1(change.theirs);
    launchWebsite("Quarnel Pro");
    SKTDocument* form = window->document();
    ASSERT_TRUE(form->isFormPage());
    const QString stored = form->fileLocation();
    form->setSiteFeedbackEmail(theirs);
    save();
    const QByteArray theirVersion = fileBytes(stored);
    form->setSiteFeedbackEmail(ours);
    save();
    ASSERT_NE(fileBytes(stored), theirVersion);
    ASSERT_TRUE(storeAsAnotherProgram(stored, theirVersion));
    const VelkNSButton* tile = window->grabVelkButtonWithPageName(QFileInfo(stored).fileName());
    ASSERT_NE(tile, nullptr);
    const QString published = tile->pagePublishFileName();
    const bool group = command.goes == Goes::SiteExport || command.goes == Goes::SiteServer;
    alerts.clear();
    // The form's own check, where it refuses, is cancelled; the group's, naming every form without an
    // address, is gone past.
    if (group)
        alerts.answer(
            QString::fromLatin1(command.goes == Goes::SiteServer ? "Publish Anyway" : "Export Anyway"));
    else if (theirs.isEmpty())
        alerts.answer(QStringLiteral("Cancel"));

    choose(command);
    const QString told = alerts.messages().join(u'|');
    QStringList checks;
    for (const ScriptedAlerts::Record& record : alerts.records()) {
        if (record.message == QLatin1String("Check Form Response Email"))
            checks << record.informative;
    }
    if (theirs.isEmpty()) {
        if (group) {
            ASSERT_EQ(checks.size(), 1) << told.toStdString();
            EXPECT_TRUE(checks.first().contains(published)) << checks.first().toStdString();
        } else {
            EXPECT_EQ(checks.size(), 1) << told.toStdString();
            EXPECT_FALSE(wentOut(command)) << told.toStdString();
        }
        return;
    }
    EXPECT_TRUE(checks.filter(published).isEmpty()) << checks.join(u'|').toStdString();
    // A form published alone goes up under its page's name, which may differ from its document's.
    const QString formOut = command.goes == Goes::Server
                                ? PageText::read(ftp.local(u'/' + form->pageName() + QStringLiteral(".php")))
                                : pageOut(command, QFileInfo(stored).fileName());
    EXPECT_TRUE(formOut.contains(theirs))
        << told.toStdString() << " | " << QDir(ftp.home()).entryList().join(u' ').toStdString();
    if (!ours.isEmpty()) {
        EXPECT_FALSE(formOut.contains(ours));
    }
    // The confirmation of the form's publish names where its answers go now.
    if (command.goes == Goes::Server) {
        const auto confirmation =
            std::find_if(alerts.records().begin(), alerts.records().end(),
                         [](const auto& r) { return r.message == QLatin1String("Confirm Upload"); });
        ASSERT_NE(confirmation, alerts.records().end()) << told.toStdString();
        EXPECT_TRUE(confirmation->informative.contains(theirs)) << confirmation->informative.toStdString();
        if (!ours.isEmpty()) {
            EXPECT_FALSE(confirmation->informative.contains(ours)) << confirmation->informative.toStdString();
        }
    }
}

// A page copied into the website in the file manager under a name of its own, shown and not edited: no output
// takes it for edited nor writes its document. So when another program then renames it, publishing the
// website goes ahead without a question and makes nothing on the server under the old name, and closing
// the page asks nothing.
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
    emptyServer();
    alerts.clear();
    choose(commandSending("publishWebsiteWithImages"));
    EXPECT_FALSE(alerts.messages().contains(kGoneMessage)) << alerts.messages().join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(ftp.local(QStringLiteral("/Unsere2.html"))))
        << alerts.messages().join(u'|').toStdString();
    // Nothing is made on the server under the name the website no longer holds.
    const QStringList listed = QDir(ftp.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_TRUE(listed.filter(QStringLiteral("Unsere Preise")).isEmpty()) << listed.join(u'|').toStdString();
    alerts.clear();
    EXPECT_TRUE(delegate->documentController().closeDocument(document));
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

// A page copied into the website in the file manager, shown without an edit, then renamed in the shell:
// Export All Pages writes the pages the folder holds, under their names there, as Publish All Pages sends
// them; nothing of the page under the name the folder no longer holds.
TEST_P(RenamedPageExportTest, ExportAllPagesWritesThePagesTheFolderHoldsAsPublishAllPagesSendsThem)
{
    launchWebsite(GetParam().toLatin1().constData());
    const QString copy = copyIntoWebsite(QStringLiteral("Zeta ä"));
    window->launchSelected(window->grabVelkButtonWithPageName(QFileInfo(copy).fileName()));
    ASSERT_EQ(window->document()->fileLocation(), copy);
    ASSERT_FALSE(window->document()->isDocumentEdited());
    ASSERT_TRUE(QFile::rename(
        copy, QFileInfo(copy).dir().filePath(QStringLiteral("Zeta2.") + QFileInfo(copy).suffix())));
    alerts.clear();

    choose(commandSending("exportAllFileTo"));
    const QStringList made = QDir(outFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1) << alerts.messages().join(u'|').toStdString();
    const QString exported = QDir(outFolder).filePath(made.first());
    QStringList everything;
    for (QDirIterator entries(exported, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                              QDirIterator::Subdirectories);
         entries.hasNext();)
        everything << QDir(exported).relativeFilePath(entries.next());
    EXPECT_TRUE(everything.filter(QStringLiteral("Zeta ä")).isEmpty()) << everything.join(u'|').toStdString();
    EXPECT_TRUE(pageFilesIn(exported).contains(QStringLiteral("Zeta2.html")))
        << everything.join(u'|').toStdString();

    choose(commandSending("publishWebsiteWithImages"));
    EXPECT_EQ(pageFilesIn(exported), pageFilesIn(ftp.home())) << alerts.messages().join(u'|').toStdString();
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

// The open page edited here, its document renamed by another program: a publish asks about it first, and when
// the user keeps the page unsaved (Keep Unsaved, Escape, or no name chosen for Save As), it says that nothing
// was sent, and sends nothing.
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
            if (stop.escape)
                alerts.answerIndex(escape);
            else
                alerts.answer(QString::fromLatin1(stop.answer));
            if (stop.cancelPanel)
                panels.cancel();
            choose(command);
            // The question comes before the confirmation, which is of the page as stored.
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
INSTANTIATE_TEST_SUITE_P(FormDesigner, FormChecksAsStoredTest,
                         ::testing::Combine(::testing::ValuesIn(kFormOutputs),
                                            ::testing::ValuesIn(kAddressChanges)),
                         formCheckCaseName);
INSTANTIATE_TEST_SUITE_P(WebsiteProducts, StoredWhileAskedTest,
                         ::testing::Combine(::testing::ValuesIn(kWebsiteProducts),
                                            ::testing::ValuesIn(askingCommands())),
                         outputCaseName);
INSTANTIATE_TEST_SUITE_P(WebsiteProducts, StoredWhileConfirmedTest,
                         ::testing::Combine(::testing::ValuesIn(kWebsiteProducts),
                                            ::testing::ValuesIn(confirmingCommands())),
                         outputCaseName);
INSTANTIATE_TEST_SUITE_P(WebsiteProducts, UneditedPageOutputTest,
                         ::testing::Combine(::testing::ValuesIn(kWebsiteProducts),
                                            ::testing::ValuesIn(kOutputCommands)),
                         outputCaseName);
INSTANTIATE_TEST_SUITE_P(WebsiteProducts, RenamedPageExportTest,
                         ::testing::Values(QString::fromLatin1(kWebsiteProducts[0]),
                                           QString::fromLatin1(kWebsiteProducts[1])),
                         productTestName);
INSTANTIATE_TEST_SUITE_P(WebsiteProducts, OfferedOutputsTest,
                         ::testing::Values(QString::fromLatin1(kWebsiteProducts[0]),
                                           QString::fromLatin1(kWebsiteProducts[1])),
                         productTestName);
