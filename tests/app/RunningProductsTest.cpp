#include "AppTestSupport.h"
#include "VelkProcess.h"
#include "support/FileBytes.h"

#include "platform/RunningCopies.h"
#include "platform/UserDefaults.h"
#include "platform/transfer/UploadFTPS.h"
#include "profile/LaunchInitialisation.h"
#include "publish/ftp/FTPAccount.h"
#include "support/FtpTestServer.h"
#include "support/StoredFtpAccount.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"
#include "window/pages/ListingIconView.h"
#include "window/pages/ProjectFolder.h"
#include "window/views/FlippedNSView.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

// Real processes of the program, products side by side and copies of one product, each with a page of a
// website open: no launch takes another's pages away, and each product keeps its own settings.

namespace {

const QString kVelkPro = QStringLiteral("HTML Velk Pro");
const QString kQuarnel = QStringLiteral("Quarnel Pro");
const QString kBaseURL = QStringLiteral("http://example.test");

// Whether the page file holds the text, in the encoding the page chose.
bool holds(const QByteArray& page, const QString& text)
{
    for (const QStringConverter::Encoding encoding :
         {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder encoder(encoding);
        if (page.contains(QByteArray(encoder(text))))
            return true;
    }
    return false;
}

// One website of two pages, open in one copy of a product.
struct OpenSite {
    QString name;
    QString folder;
    QStringList pages; // page names; the documents are these with the extension "velkpage"
    int open = 0;
    QMap<QString, QStringList> texts; // the texts added to each page
    QSet<QString> saved;              // the documents saved by the menu
    std::unique_ptr<VelkProcess> process;
};

class RunningProductsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
        runAs(kVelkPro);
        DataCentre::initializeData();
        // The account as the settings file every product shared holds it.
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setStorageFile(UserDefaults::sharedStorageFile());
        storeFtpAccount(ftp.port(), FtpTestServer::kUser, FtpTestServer::kPassword, kBaseURL);
        defaults.setStorageFile(pathInHome(QStringLiteral("defaults.ini")));
        sharedSettings = fileBytes(UserDefaults::sharedStorageFile());
        ASSERT_FALSE(sharedSettings.isEmpty());
    }

    // A website folder of two pages, each holding one text box.
    void makeSite(OpenSite& site, const QString& name)
    {
        site.name = name;
        site.folder = pathInHome(QStringLiteral("Sites/") + name);
        ASSERT_TRUE(QDir().mkpath(site.folder));
        site.pages = {name + QStringLiteral("Home"), name + QStringLiteral("About")};
        for (const QString& page : site.pages) {
            const QString saved = savedPage(page, page + QStringLiteral(" first words"));
            ASSERT_TRUE(QFile::rename(saved, document(site, page)));
            site.texts[page] << page + QStringLiteral(" first words");
        }
    }
    static QString document(const OpenSite& site, const QString& page)
    {
        return QDir(site.folder).filePath(page + QStringLiteral(".velkpage"));
    }

    // Starts the product and opens the website as File > Open Website... does.
    void launch(OpenSite& site, const QString& product)
    {
        site.process = std::make_unique<VelkProcess>(
            product, pathInHome(QStringLiteral("logs/%1-%2.log").arg(site.name).arg(++launches)));
        ASSERT_EQ(site.process->waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
        EXPECT_EQ(site.process->command({QStringLiteral("choose"), site.folder}), "done\tchoose");
        EXPECT_EQ(site.process->command({QStringLiteral("action"), QStringLiteral("openWebsite")}),
                  "done\taction");
        // Whichever page the website opened with, the first is the one open.
        EXPECT_EQ(site.process->command({QStringLiteral("click"), QStringLiteral("velkButton"),
                                         QStringLiteral("pageName"),
                                         site.pages.first() + QStringLiteral(".velkpage")}),
                  "done\tclick");
        EXPECT_EQ(site.process->alerts.join(u'\n').toStdString(), "");
    }

    // The page files of the saved document, unpacked into the test's home.
    QByteArray savedPageFiles(const OpenSite& site, const QString& page)
    {
        const QString folder = pathInHome(QStringLiteral("unpacked/%1-%2").arg(page).arg(++unpackings));
        UploadFTPS transfer;
        EXPECT_TRUE(transfer.unzipDocument(document(site, page), folder));
        QByteArray pages;
        QDirIterator files(folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            pages += fileBytes(files.next());
        return pages;
    }

    // Adds a text to the open page, saves it, publishes it and opens the other page, each step as the menus
    // and the page list do it and each checked in the files it writes.
    void saveAndPublishAndSwitch(OpenSite& site, const QString& round)
    {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(site.name, round).toStdString());
        VelkProcess& process = *site.process;
        ASSERT_TRUE(process.running());
        const QString page = site.pages.at(site.open);
        const QString text = QStringLiteral("%1 %2").arg(site.name, round);
        site.texts[page] << text;
        process.alerts.clear();
        EXPECT_EQ(process.command({QStringLiteral("text"), text}), "done\ttext");
        EXPECT_EQ(process.command({QStringLiteral("action"), QStringLiteral("saveDocument")}),
                  "done\taction");
        EXPECT_EQ(process.alerts.join(u'\n').toStdString(), "");
        site.saved.insert(document(site, page));
        const QByteArray saved = savedPageFiles(site, page);
        for (const QString& written : site.texts.value(page))
            EXPECT_TRUE(holds(saved, written)) << written.toStdString();

        EXPECT_EQ(process.command({QStringLiteral("action"), QStringLiteral("publishSinglePageWithImages")}),
                  "done\taction");
        const QString published = ftp.local(u'/' + page + QStringLiteral(".html"));
        EXPECT_TRUE(waitUntil(
            [&] {
                process.readAvailable();
                return holds(fileBytes(published), text) || process.alerts.size() > 1;
            },
            60000));
        EXPECT_EQ(process.alerts.size(), 1) << process.alerts.join(u'\n').toStdString();
        EXPECT_TRUE(process.alerts.value(0).startsWith(QStringLiteral("Confirm Upload\t")));
        for (const QString& written : site.texts.value(page))
            EXPECT_TRUE(holds(fileBytes(published), written)) << written.toStdString();

        site.open = 1 - site.open;
        process.alerts.clear();
        EXPECT_EQ(process.command({QStringLiteral("click"), QStringLiteral("velkButton"),
                                   QStringLiteral("pageName"),
                                   site.pages.at(site.open) + QStringLiteral(".velkpage")}),
                  "done\tclick");
        EXPECT_EQ(process.alerts.join(u'\n').toStdString(), "");
    }

    // The product folder's copy folders, with whether each is held.
    static QMap<QString, bool> copiesIn(const QString& productFolder)
    {
        QMap<QString, bool> copies;
        for (const QFileInfo& copy :
             QDir(productFolder).entryInfoList({QStringLiteral("copy-*")}, QDir::Dirs))
            copies.insert(copy.filePath(), RunningCopies::isHeld(copy.filePath()));
        return copies;
    }

    static void expectPrivate(const QString& folder)
    {
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0) << folder.toStdString();
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << folder.toStdString();
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder.toStdString();
        EXPECT_EQ(info.st_uid, ::geteuid()) << folder.toStdString();
    }

    FtpTestServer ftp;
    QByteArray sharedSettings;
    int launches = 0;
    int unpackings = 0;
};

TEST_F(RunningProductsTest, EachLaunchLeavesTheRunningCopiesOfEveryProductTheirPages)
{
    OpenSite alpha, beta, gamma;
    makeSite(alpha, QStringLiteral("Alpha"));
    makeSite(beta, QStringLiteral("Beta"));
    makeSite(gamma, QStringLiteral("Gamma"));
    ASSERT_FALSE(HasFatalFailure());

    launch(alpha, kVelkPro);
    saveAndPublishAndSwitch(alpha, QStringLiteral("alone"));
    // Another product, then a second copy of the first: every copy running before still does it all.
    launch(beta, kQuarnel);
    for (OpenSite* site : {&alpha, &beta})
        saveAndPublishAndSwitch(*site, QStringLiteral("beside Beta"));
    launch(gamma, kVelkPro);
    for (OpenSite* site : {&alpha, &beta, &gamma})
        saveAndPublishAndSwitch(*site, QStringLiteral("beside Gamma"));

    // Each product has its folder, each copy one of its own in it, all private to the user.
    const QString velkFolder = DataCentre::productWorkingFolder(QStringLiteral("com.velk.htmlvelkpro"));
    const QString quarnelFolder = DataCentre::productWorkingFolder(QStringLiteral("com.velk.quarnelpro"));
    const QString alphaFolder = alpha.process->workingFolder();
    const QString gammaFolder = gamma.process->workingFolder();
    EXPECT_EQ(copiesIn(velkFolder), (QMap<QString, bool>{{alphaFolder, true}, {gammaFolder, true}}));
    EXPECT_EQ(copiesIn(quarnelFolder), (QMap<QString, bool>{{beta.process->workingFolder(), true}}));
    for (const QString& folder : {velkFolder, quarnelFolder, alphaFolder, gammaFolder})
        expectPrivate(folder);

    // A copy killed outright leaves its received pages behind; the next launch of the product takes them
    // away, and nothing of the copies still running.
    OpenSite delta;
    makeSite(delta, QStringLiteral("Delta"));
    launch(delta, kVelkPro);
    const QString deltaFolder = delta.process->workingFolder();
    delta.process->killHard();
    const QString leftBehind = QDir(deltaFolder).filePath(QStringLiteral("0000Received_Pages"));
    EXPECT_FALSE(QDir(leftBehind).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    EXPECT_EQ(copiesIn(velkFolder),
              (QMap<QString, bool>{{alphaFolder, true}, {gammaFolder, true}, {deltaFolder, false}}));
    OpenSite epsilon;
    makeSite(epsilon, QStringLiteral("Epsilon"));
    launch(epsilon, kVelkPro);
    EXPECT_FALSE(QFileInfo::exists(deltaFolder));
    EXPECT_EQ(copiesIn(velkFolder),
              (QMap<QString, bool>{
                  {alphaFolder, true}, {gammaFolder, true}, {epsilon.process->workingFolder(), true}}));
    for (OpenSite* site : {&alpha, &beta, &gamma, &epsilon})
        saveAndPublishAndSwitch(*site, QStringLiteral("after a crash"));

    // The settings reach their files as the programs end.
    for (OpenSite* site : {&alpha, &beta, &gamma, &epsilon})
        site->process.reset();
    // The first run of each product took the account over from the shared file, which stays as it was,
    // and each product lists documents of its own, no other's. (Copies of one product share its file, the
    // last to store the list giving it.)
    const QString shared = UserDefaults::sharedStorageFile();
    const struct {
        const char* identifier;
        QList<OpenSite*> sites;
    } products[] = {
        {"com.velk.htmlvelkpro", {&alpha, &gamma, &delta, &epsilon}},
        {"com.velk.quarnelpro", {&beta}},
    };
    for (const auto& product : products) {
        SCOPED_TRACE(product.identifier);
        const QString file = UserDefaults::productStorageFile(QString::fromLatin1(product.identifier));
        EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(FTPAccount::kPortNumber).toString(),
                  QString::number(ftp.port()));
        UserDefaults::standard().setStorageFile(file);
        QSet<QString> own, saved;
        for (const OpenSite* site : product.sites) {
            saved.unite(site->saved);
            for (const QString& page : site->pages)
                own.insert(document(*site, page));
        }
        const QStringList recent =
            UserDefaults::standard().stringArrayForKey(QStringLiteral("VelkRecentDocuments"));
        const QSet<QString> listed(recent.cbegin(), recent.cend());
        EXPECT_FALSE(listed.isEmpty());
        EXPECT_TRUE(own.contains(listed)) << recent.join(u'\n').toStdString();
        if (product.sites.size() == 1) {
            EXPECT_TRUE(listed.contains(saved)) << recent.join(u'\n').toStdString();
        }
    }
    EXPECT_EQ(fileBytes(shared), sharedSettings);
}

// A copy that quits takes its working folder away, with the working copies of its website's pages; a copy
// still running keeps its own.
TEST_F(RunningProductsTest, ACopyThatQuitsLeavesNoWorkingFolder)
{
    OpenSite alpha, beta;
    makeSite(alpha, QStringLiteral("Alpha"));
    makeSite(beta, QStringLiteral("Beta"));
    ASSERT_FALSE(HasFatalFailure());
    launch(alpha, kVelkPro);
    launch(beta, kVelkPro);
    const QString alphaFolder = alpha.process->workingFolder();
    const QString betaFolder = beta.process->workingFolder();
    ASSERT_FALSE(QDir(QDir(alphaFolder).filePath(QStringLiteral("0000Received_Pages")))
                     .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));

    ASSERT_TRUE(alpha.process->quitByMenu());
    EXPECT_FALSE(QFileInfo::exists(alphaFolder));
    const QString velkFolder = DataCentre::productWorkingFolder(QStringLiteral("com.velk.htmlvelkpro"));
    EXPECT_EQ(copiesIn(velkFolder), (QMap<QString, bool>{{betaFolder, true}}));
}

// Two copies of one product on one website: the second is told that the first has it open, and the first,
// whose page the second stored since, asks before it saves over it.
TEST_F(RunningProductsTest, ACopyAsksBeforeSavingOverAPageAnotherCopyStored)
{
    OpenSite first;
    makeSite(first, QStringLiteral("Shared"));
    ASSERT_FALSE(HasFatalFailure());
    launch(first, kVelkPro);
    const QString page = first.pages.first();

    VelkProcess second(kVelkPro, pathInHome(QStringLiteral("logs/Shared-second.log")));
    ASSERT_EQ(second.waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
    EXPECT_EQ(second.command({QStringLiteral("choose"), first.folder}), "done\tchoose");
    EXPECT_EQ(second.command({QStringLiteral("action"), QStringLiteral("openWebsite")}), "done\taction");
    ASSERT_EQ(second.alerts.size(), 1);
    EXPECT_TRUE(second.alerts.first().startsWith(QStringLiteral("This website is open in another copy\t")))
        << second.alerts.first().toStdString();
    EXPECT_EQ(second.command({QStringLiteral("click"), QStringLiteral("velkButton"),
                              QStringLiteral("pageName"), page + QStringLiteral(".velkpage")}),
              "done\tclick");
    second.alerts.clear();
    EXPECT_EQ(second.command({QStringLiteral("text"), QStringLiteral("Stored by the second")}), "done\ttext");
    EXPECT_EQ(second.command({QStringLiteral("action"), QStringLiteral("saveDocument")}), "done\taction");
    EXPECT_EQ(second.alerts.join(u'\n').toStdString(), "");
    ASSERT_TRUE(holds(savedPageFiles(first, page), QStringLiteral("Stored by the second")));

    // The first copy's save is asked about; its answer here keeps the other version and writes its own
    // elsewhere.
    VelkProcess& process = *first.process;
    const QString elsewhere = pathInHome(QStringLiteral("Kept/Mine.velkpage"));
    QDir().mkpath(QFileInfo(elsewhere).path());
    EXPECT_EQ(process.command({QStringLiteral("text"), QStringLiteral("Written by the first")}),
              "done\ttext");
    EXPECT_EQ(process.command({QStringLiteral("answer"), QStringLiteral("Save As...")}), "done\tanswer");
    EXPECT_EQ(process.command({QStringLiteral("choose"), elsewhere}), "done\tchoose");
    EXPECT_EQ(process.command({QStringLiteral("action"), QStringLiteral("saveDocument")}), "done\taction");
    ASSERT_EQ(process.alerts.size(), 1) << process.alerts.join(u'\n').toStdString();
    EXPECT_TRUE(
        process.alerts.first().startsWith(QStringLiteral("This page was changed by another program\t")))
        << process.alerts.first().toStdString();
    const QByteArray stored = savedPageFiles(first, page);
    EXPECT_TRUE(holds(stored, QStringLiteral("Stored by the second")));
    EXPECT_FALSE(holds(stored, QStringLiteral("Written by the first")));
    QTemporaryDir unpacked;
    ASSERT_TRUE(UploadFTPS().unzipDocument(elsewhere, unpacked.path()));
    QByteArray kept;
    QDirIterator pages(unpacked.path(), {QStringLiteral("*.html")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (pages.hasNext())
        kept += fileBytes(pages.next());
    EXPECT_TRUE(holds(kept, QStringLiteral("Written by the first")));
}

// Two copies of one product on one website, each changing pages the other shows: a publish sends every page
// as stored, asking first, before anything is sent, where this copy holds edits of a page the other stored;
// and a save asks before it brings back a page the other renamed.
TEST_F(RunningProductsTest, ACopyPublishesPagesAsAnotherCopyStoredThemAndAsksBeforeUndoingARename)
{
    OpenSite first;
    makeSite(first, QStringLiteral("Shared"));
    ASSERT_FALSE(HasFatalFailure());
    // The website's icon is sent last: once it is on the server, so is every page.
    QFile icon(QDir(first.folder).filePath(QStringLiteral("favicon.ico")));
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly) && icon.write("icon") == 4);
    icon.close();
    launch(first, kVelkPro);
    VelkProcess& process = *first.process;
    const QString home = first.pages.first();
    const QString about = first.pages.at(1);
    const QString sentAbout = ftp.local(u'/' + about + QStringLiteral(".html"));

    VelkProcess second(kVelkPro, pathInHome(QStringLiteral("logs/Shared-second.log")));
    ASSERT_EQ(second.waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
    EXPECT_EQ(second.command({QStringLiteral("choose"), first.folder}), "done\tchoose");
    EXPECT_EQ(second.command({QStringLiteral("action"), QStringLiteral("openWebsite")}), "done\taction");
    const auto storeInSecond = [&second](const QString& page, const QString& text) {
        EXPECT_EQ(second.command({QStringLiteral("click"), QStringLiteral("velkButton"),
                                  QStringLiteral("pageName"), page + QStringLiteral(".velkpage")}),
                  "done\tclick");
        second.alerts.clear();
        EXPECT_EQ(second.command({QStringLiteral("text"), text}), "done\ttext");
        EXPECT_EQ(second.command({QStringLiteral("action"), QStringLiteral("saveDocument")}), "done\taction");
        EXPECT_EQ(second.alerts.join(u'\n').toStdString(), "");
    };

    // The first read the website before the second stored Home, the page the first shows without an edit,
    // and About: Publish All Pages asks nothing further and sends both as stored.
    const QString homeStored = QStringLiteral("Home as the second stored it");
    storeInSecond(home, homeStored);
    storeInSecond(about, QStringLiteral("About as the second stored it"));
    process.alerts.clear();
    EXPECT_EQ(process.command({QStringLiteral("action"), QStringLiteral("publishWebsiteWithImages")}),
              "done\taction");
    EXPECT_TRUE(waitUntil(
        [&] {
            process.readAvailable();
            return QFileInfo::exists(ftp.local(QStringLiteral("/favicon.ico"))) || process.alerts.size() > 1;
        },
        60000));
    EXPECT_EQ(process.alerts.size(), 1) << process.alerts.join(u'\n').toStdString();
    EXPECT_TRUE(holds(fileBytes(sentAbout), QStringLiteral("About as the second stored it")));
    EXPECT_TRUE(holds(fileBytes(ftp.local(u'/' + home + QStringLiteral(".html"))), homeStored));

    // The first edits About and leaves it unsaved; the second stores it again. Publish This Page asks, before
    // its confirmation and anything sent; kept as stored, About goes as the second stored it.
    EXPECT_EQ(process.command({QStringLiteral("click"), QStringLiteral("velkButton"),
                               QStringLiteral("pageName"), about + QStringLiteral(".velkpage")}),
              "done\tclick");
    const QString unsaved = QStringLiteral("About as the first has it, unsaved");
    const QString storedAgain = QStringLiteral("About stored again by the second");
    EXPECT_EQ(process.command({QStringLiteral("text"), unsaved}), "done\ttext");
    storeInSecond(about, storedAgain);
    process.alerts.clear();
    for (const char* answer : {"Reopen Stored Version", "Proceed"})
        EXPECT_EQ(process.command({QStringLiteral("answer"), QString::fromLatin1(answer)}), "done\tanswer");
    EXPECT_EQ(process.command({QStringLiteral("action"), QStringLiteral("publishSinglePageWithImages")}),
              "done\taction");
    EXPECT_TRUE(waitUntil(
        [&] {
            process.readAvailable();
            const QByteArray page = fileBytes(sentAbout);
            return holds(page, storedAgain) || holds(page, unsaved);
        },
        60000));
    // Asked before the confirmation, which is of the page as it goes out.
    EXPECT_EQ(process.alerts.size(), 2) << process.alerts.join(u'\n').toStdString();
    EXPECT_TRUE(
        process.alerts.value(0).startsWith(QStringLiteral("This page was changed by another program\t")));
    EXPECT_TRUE(process.alerts.value(1).startsWith(QStringLiteral("Confirm Upload\t")));
    EXPECT_TRUE(holds(fileBytes(sentAbout), storedAgain));
    EXPECT_FALSE(holds(fileBytes(sentAbout), unsaved));

    // Another copy renames About, as a rename in its Website Settings does. The first, showing About, asks
    // before its save brings About back under its old name: kept unsaved, nothing is written; saved under
    // its old name, About is there again with the first's text.
    const QString renamed = about + QStringLiteral("Us");
    {
        SKTDocument renaming;
        renaming.setFileLocation(document(first, about));
        ASSERT_TRUE(renaming.refreshDocument().ok());
        ASSERT_TRUE(renaming.saving().renameFileName(renamed));
    }
    ASSERT_TRUE(QFileInfo(document(first, renamed)).isFile());
    ASSERT_FALSE(QFileInfo::exists(document(first, about)));
    const QString added = QStringLiteral("Added after the rename");
    EXPECT_EQ(process.command({QStringLiteral("text"), added}), "done\ttext");
    const QString gone = QStringLiteral("This page was renamed or removed by another program\t");
    process.alerts.clear();
    EXPECT_EQ(process.command({QStringLiteral("answer"), QStringLiteral("Keep Unsaved")}), "done\tanswer");
    EXPECT_EQ(process.command({QStringLiteral("action"), QStringLiteral("saveDocument")}), "done\taction");
    EXPECT_EQ(process.alerts.size(), 1) << process.alerts.join(u'\n').toStdString();
    EXPECT_TRUE(process.alerts.value(0).startsWith(gone));
    EXPECT_FALSE(QFileInfo::exists(document(first, about)));
    process.alerts.clear();
    EXPECT_EQ(process.command({QStringLiteral("answer"), QStringLiteral("Save Under Old Name")}),
              "done\tanswer");
    EXPECT_EQ(process.command({QStringLiteral("action"), QStringLiteral("saveDocument")}), "done\taction");
    EXPECT_EQ(process.alerts.size(), 1) << process.alerts.join(u'\n').toStdString();
    EXPECT_TRUE(process.alerts.value(0).startsWith(gone));
    EXPECT_TRUE(holds(savedPageFiles(first, about), added));
}

// Two copies of one product showing one page of a website, which the shell renames away. The first, a running
// program, stores its version under the old name again; the second, a window of this test whose page list
// follows the folder all the while, asks before its save writes over that version, however the page's name
// came and went.
TEST_F(RunningProductsTest, ACopyAsksBeforeSavingOverAPageAnotherCopySavedUnderItsOldName)
{
    OpenSite site;
    makeSite(site, QStringLiteral("Shared"));
    ASSERT_FALSE(HasFatalFailure());
    launch(site, kVelkPro);
    VelkProcess& first = *site.process;
    const QString home = site.pages.first();
    const QString homeDocument = home + QStringLiteral(".velkpage");

    SKTWindowController::installAsWindowMaker();
    SKTDocument second;
    second.makeWindowControllers();
    auto* window = dynamic_cast<SKTWindowController*>(second.windowController());
    ASSERT_NE(window, nullptr);
    window->setOpenWebsiteFolderPath(site.folder);
    window->show();
    window->refreshWebsite();
    window->launchSelected(window->grabVelkButtonWithPageName(homeDocument));
    ASSERT_EQ(second.fileLocation(), document(site, home));
    const auto listed = [window](const QString& name) {
        return window->grabVelkButtonWithPageName(name) != nullptr;
    };
    const QString secondsEdit = QStringLiteral("Written by the second");
    window->addGraphicViewTextBox(secondsEdit, {}, -99, QRectF(40, 40, 300, 40));

    ASSERT_TRUE(QFile::rename(document(site, home), document(site, home + QStringLiteral("-alt"))));
    EXPECT_TRUE(waitUntil([&] { return !listed(homeDocument); }, 20000));
    const QString firstsEdit = QStringLiteral("Written by the first");
    first.alerts.clear();
    EXPECT_EQ(first.command({QStringLiteral("text"), firstsEdit}), "done\ttext");
    EXPECT_EQ(first.command({QStringLiteral("answer"), QStringLiteral("Save Under Old Name")}),
              "done\tanswer");
    EXPECT_EQ(first.command({QStringLiteral("action"), QStringLiteral("saveDocument")}), "done\taction");
    ASSERT_EQ(first.alerts.size(), 1) << first.alerts.join(u'\n').toStdString();
    EXPECT_TRUE(first.alerts.first().startsWith(
        QStringLiteral("This page was renamed or removed by another program\t")));
    ASSERT_TRUE(holds(savedPageFiles(site, home), firstsEdit));
    const QByteArray firstStored = fileBytes(document(site, home));
    EXPECT_TRUE(waitUntil([&] { return listed(homeDocument); }, 20000));

    // The second's save asks; kept as stored, the page shows the first's version and nothing is written.
    alerts.answer(QStringLiteral("Reopen Stored Version"));
    window->saveOpenPage();
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("This page was changed by another program")});
    EXPECT_EQ(fileBytes(document(site, home)), firstStored);
    QStringList shown;
    for (const std::shared_ptr<SKTGraphic>& graphic : second.graphics())
        shown << graphic->textString();
    EXPECT_TRUE(shown.contains(firstsEdit)) << shown.join(u'|').toStdString();
    EXPECT_FALSE(shown.contains(secondsEdit)) << shown.join(u'|').toStdString();
    SKTDocument::setWindowControllerFactory({});
}

// Two copies of one product on one website. The first, a window of this test, duplicates a page with its page
// list and deletes another; the file manager copies in a third. The second, a running program that has
// edited nothing, lists them all without a Refresh, and its Publish All Pages sends exactly the pages on
// disk.
TEST_F(RunningProductsTest, ACopyPublishesThePagesOnDiskAfterAnotherCopyAndTheFileManagerChangedThem)
{
    OpenSite site;
    makeSite(site, QStringLiteral("Shared"));
    ASSERT_FALSE(HasFatalFailure());
    const QString extra = QStringLiteral("SharedExtra");
    ASSERT_TRUE(QFile::rename(savedPage(extra, QStringLiteral("Extra words")), document(site, extra)));
    QFile icon(QDir(site.folder).filePath(QStringLiteral("favicon.ico")));
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly) && icon.write("icon") == 4);
    icon.close();
    launch(site, kVelkPro);
    VelkProcess& second = *site.process;

    SKTWindowController::installAsWindowMaker();
    SKTDocument first;
    first.makeWindowControllers();
    auto* window = dynamic_cast<SKTWindowController*>(first.windowController());
    ASSERT_NE(window, nullptr);
    window->setOpenWebsiteFolderPath(site.folder);
    window->show();
    window->refreshWebsite();
    const auto select = [window](const QString& page) {
        QStringList names;
        for (const VelkNSButton* tile : window->siteIconArray())
            names << tile->documentName();
        const ListingIconView* cell = window->pageListingIconViews().value(names.indexOf(page));
        ASSERT_NE(cell, nullptr) << page.toStdString();
        window->pageListingClipView()->setLastTouchPoint(QRectF(cell->geometry()).center());
        ASSERT_TRUE(window->determinePageClicked());
    };
    select(site.pages.first() + QStringLiteral(".velkpage"));
    alerts.answer(QStringLiteral("Copy"));
    window->duplicatePage();
    select(extra + QStringLiteral(".velkpage"));
    alerts.answer(QStringLiteral("Delete"));
    window->deletePage();
    ASSERT_FALSE(QFileInfo::exists(document(site, extra)));
    ASSERT_TRUE(QFile::copy(document(site, site.pages.at(1)), document(site, QStringLiteral("Contact"))));
    const QStringList onDisk = ProjectFolder::listPageDocuments(site.folder);
    ASSERT_EQ(onDisk.size(), 4) << onDisk.join(u',').toStdString();

    // The second copy's page list shows every page on disk: each one's tile opens it.
    for (const QString& page : onDisk) {
        EXPECT_TRUE(waitUntil(
            [&] {
                return second.command({QStringLiteral("click"), QStringLiteral("velkButton"),
                                       QStringLiteral("pageName"), page}) == "done\tclick";
            },
            20000))
            << page.toStdString();
    }
    second.alerts.clear();
    EXPECT_EQ(second.command({QStringLiteral("action"), QStringLiteral("publishWebsiteWithImages")}),
              "done\taction");
    EXPECT_TRUE(waitUntil(
        [&] {
            second.readAvailable();
            return QFileInfo::exists(ftp.local(QStringLiteral("/favicon.ico"))) || second.alerts.size() > 1;
        },
        60000));
    EXPECT_EQ(second.alerts.size(), 1) << second.alerts.join(u'\n').toStdString();

    QStringList sent = QDir(ftp.home()).entryList({QStringLiteral("*.html")}, QDir::Files);
    QStringList expected;
    for (const QString& page : onDisk)
        expected << QFileInfo(page).completeBaseName() + QStringLiteral(".html");
    sent.sort();
    expected.sort();
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(holds(fileBytes(ftp.local(QStringLiteral("/Contact.html"))),
                      site.texts.value(site.pages.at(1)).first()));
    SKTDocument::setWindowControllerFactory({});
}

// Two copies of one product with one page of a website open: the first stores its edit, then the second's
// save asks. Escape, pressed on the real box, chooses none of its answers (each writes a file or drops an
// edit): the box stays, and the page is as the first stored it. Once the page is renamed, the second's next
// save asks again, and Escape keeps its page unsaved: nothing is written under the old name.
TEST_F(RunningProductsTest, EscapeOnACopysStoredPageQuestionsWritesNothing)
{
    OpenSite first;
    makeSite(first, QStringLiteral("Shared"));
    ASSERT_FALSE(HasFatalFailure());
    launch(first, kVelkPro);
    VelkProcess& process = *first.process;
    const QString page = first.pages.first();
    const QString stored = document(first, page);

    VelkProcess second(kVelkPro, pathInHome(QStringLiteral("logs/Shared-second.log")));
    ASSERT_EQ(second.waitFor(QStringLiteral("ready")), QStringLiteral("ready"));
    EXPECT_EQ(second.command({QStringLiteral("choose"), first.folder}), "done\tchoose");
    EXPECT_EQ(second.command({QStringLiteral("action"), QStringLiteral("openWebsite")}), "done\taction");
    EXPECT_EQ(second.command({QStringLiteral("click"), QStringLiteral("velkButton"),
                              QStringLiteral("pageName"), page + QStringLiteral(".velkpage")}),
              "done\tclick");

    const QString firstsEdit = QStringLiteral("A prices edit");
    EXPECT_EQ(process.command({QStringLiteral("text"), firstsEdit}), "done\ttext");
    EXPECT_EQ(process.command({QStringLiteral("action"), QStringLiteral("saveDocument")}), "done\taction");
    EXPECT_EQ(process.alerts.join(u'\n').toStdString(), "");
    const QByteArray firstStored = fileBytes(stored);
    ASSERT_TRUE(holds(savedPageFiles(first, page), firstsEdit));

    // Escape leaves the box up; the user then picks Save As... and cancels its panel.
    const QString secondsEdit = QStringLiteral("B prices edit");
    second.alerts.clear();
    EXPECT_EQ(second.command({QStringLiteral("text"), secondsEdit}), "done\ttext");
    EXPECT_EQ(second.command({QStringLiteral("escape")}), "done\tescape");
    EXPECT_EQ(second.command({QStringLiteral("answer"), QStringLiteral("Save As...")}), "done\tanswer");
    EXPECT_EQ(second.command({QStringLiteral("action"), QStringLiteral("saveDocument")}), "done\taction");
    const QString changed = QStringLiteral("This page was changed by another program");
    ASSERT_EQ(second.alerts.size(), 1) << second.alerts.join(u'\n').toStdString();
    EXPECT_TRUE(second.alerts.first().startsWith(changed + u'\t')) << second.alerts.first().toStdString();
    EXPECT_EQ(second.stayed, QStringList{changed});
    EXPECT_EQ(fileBytes(stored), firstStored);
    EXPECT_TRUE(holds(savedPageFiles(first, page), firstsEdit));
    EXPECT_FALSE(holds(savedPageFiles(first, page), secondsEdit));

    // Renamed, as a rename in Website Settings does: Escape keeps the second's page unsaved.
    const QString renamed = page + QStringLiteral("Prices");
    {
        SKTDocument renaming;
        renaming.setFileLocation(stored);
        ASSERT_TRUE(renaming.refreshDocument().ok());
        ASSERT_TRUE(renaming.saving().renameFileName(renamed));
    }
    ASSERT_FALSE(QFileInfo::exists(stored));
    const QByteArray renamedStored = fileBytes(document(first, renamed));
    second.alerts.clear();
    second.stayed.clear();
    EXPECT_EQ(second.command({QStringLiteral("escape")}), "done\tescape");
    EXPECT_EQ(second.command({QStringLiteral("action"), QStringLiteral("saveDocument")}), "done\taction");
    ASSERT_EQ(second.alerts.size(), 1) << second.alerts.join(u'\n').toStdString();
    EXPECT_TRUE(second.alerts.first().startsWith(
        QStringLiteral("This page was renamed or removed by another program\t")))
        << second.alerts.first().toStdString();
    EXPECT_TRUE(second.stayed.isEmpty()) << second.stayed.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(stored));
    EXPECT_EQ(fileBytes(document(first, renamed)), renamedStored);
    // Its edit is dropped as the second quits.
    EXPECT_EQ(second.command({QStringLiteral("answer"), QStringLiteral("No")}), "done\tanswer");
}

} // namespace
