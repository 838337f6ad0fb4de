// Times Ctrl+Q during the long commands of every product that offers them: each run is a fresh program in a
// child process of its own (this benchmark again, launching the application as main() does, its windows
// offscreen), driven by the command channel as a user drives it, with Ctrl+Q pressed where the keyboard is
// once the command has made a given number of its items. Its account, the alert that says what the command
// made and that the program quits, is shown as its box, whose default button is clicked once it is up. Two
// times per run: from the key to the account, and from the click to the end of the process. The rows are the
// long commands of the menus of every product (the main menu's table and each product's changes to it), and
// of the catalogue products' settings windows, which are their one window.
//
//   QuitBench [runs] [part of a row's name]
#include "BenchTiming.h"

#include "app/launch/ApplicationLaunch.h"
#include "app/launch/CommandChannel.h"
#include "app/launch/SKTAppDelegate.h"
#include "app/menus/MenuLayout.h"
#include "app/menus/ProductMenuTable.h"
#include "platform/Bundle.h"
#include "platform/RunningCopies.h"
#include "platform/SpareWork.h"
#include "platform/UserDefaults.h"
#include "platform/WebEngineEnvironment.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "profile/services/JobProgress.h"
#include "profile/services/LevelIndicator.h"
#include "profile/services/ProgressWindow.h"
#include "profile/services/WebFonts.h"
#include "publish/mail/MailingLists.h"
#include "support/FtpTestServer.h"
#include "support/SmtpTestServer.h"
#include "support/StoredFtpAccount.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const char* const kChild = "--child";

// A run that says nothing for this long is stuck: a merge of a thousand addresses says nothing for a minute
// and more.
constexpr qint64 kSilenceMs = 300'000;

// The mail goes to this many recipients, one in the To field and the others as blind copies, and to its
// sender.
constexpr int kRecipients = 301;
constexpr int kRecipientDelayMs = 20;
// 1,009 addresses: one in 25 people has two.
constexpr int kLabelPeople = 970;
// The copies an index's Save makes.
constexpr int kIndexCopies = 120;
constexpr qint64 kUploadBytesPerSecond = 2'000'000;

// The sender's account as the SMTP settings store it, the bench's server's, and the recipients as the Send
// Email sheet keeps them once saved as its default.
void storeMailAccount(quint16 port)
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(SmtpTestServer::kUser, QStringLiteral("mailAddress"));
    defaults.setObject(QStringLiteral("Shop"), QStringLiteral("mailName"));
    defaults.setObject(QStringLiteral("127.0.0.1"), QStringLiteral("mailSMTPServer"));
    defaults.setObject(SmtpTestServer::kPassword, QStringLiteral("mailPassword"));
    defaults.setObject(QString::number(port), QStringLiteral("mailPortnumber"));
    defaults.setObject(QStringLiteral("None"), QStringLiteral("connectionType"));
    QStringList copies;
    for (int n = 1; n < kRecipients; ++n)
        copies << QStringLiteral("reader%1@velk.test").arg(n);
    defaults.setObject(QStringLiteral("reader0@velk.test"), MailingLists::kToKey);
    defaults.setObject(copies.join(u','), MailingLists::kBccKey);
    defaults.setObject(QStringLiteral("News"), MailingLists::kSubjectKey);
}

// One step of a command's road: once the program has printed a line starting with `after` (at once when
// empty), `send` goes to its command channel; "%1" in it is the run's home folder.
struct Step {
    const char* after;
    const char* send;
    // What is done to the files first, as another program would.
    std::function<void(const QString& home)> before = {};
};

// The servers of the test harness the commands send to, each started once for every run.
enum class Server { None, Ftp, Smtp };

// A long command: the menu action that starts it, or the products whose one window starts it, the files it
// works on, the road to it and the item it has made when the key is pressed.
struct LongCommand {
    const char* name;
    const char* action;
    QStringList windowProducts;
    std::function<void(const QString& home, const QString& product)> files;
    std::vector<Step> road;
    int keyAt;
    // Which of the long jobs of the road is the command (a scan comes before a catalogue is made); 0 for a
    // command that counts in a progress window of its own, whose count is watched instead.
    int job = 1;
    // What the item's line says, when the job reports other steps too; for a command counted in a window of
    // its own, what the window's status line says while the command makes its items.
    const char* itemText = "";
    // The local server the command sends to, its account stored as the settings store it.
    Server server = Server::None;
};

// A camera's few days: photos of 12 megapixels, of a camera's size on the disk, a hundred a day. One picture
// of fine detail is encoded once and copied, each copy a file of its own after the picture's end.
void photos(const QString& home, int count)
{
    QImage image(QSize(4000, 3000), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 7 + y * 3) % 256, (x ^ y) % 256, (x * y / 64) % 256);
    }
    const QString encoded = home + QStringLiteral("/camera.jpg");
    image.save(encoded, "JPG", 90);
    const QDateTime first(QDate(2021, 5, 1), QTime(8, 0));
    QDir().mkpath(home + QStringLiteral("/photos"));
    for (int n = 0; n < count; ++n) {
        const QString path = QStringLiteral("%1/photos/IMG_%2.jpg").arg(home).arg(n, 4, 10, QLatin1Char('0'));
        QFile::copy(encoded, path);
        QFile file(path);
        file.open(QIODevice::Append);
        file.write(QByteArray::number(n));
        file.setFileTime(first.addDays(n / 100).addSecs(60 * n), QFileDevice::FileModificationTime);
    }
}

// The website's one page, copied into a website of `count` pages.
void morePages(const QString& home, int count)
{
    const QDir site(home + QStringLiteral("/site"));
    const QStringList made = site.entryList(QDir::Files);
    for (const QString& name : made) {
        const QFileInfo page(site.filePath(name));
        if (page.suffix() == QLatin1String("txt") || page.suffix() == QLatin1String("plist"))
            continue;
        for (int n = 2; n <= count; ++n)
            QFile::copy(page.filePath(),
                        site.filePath(QStringLiteral("page%1.%2").arg(n).arg(page.suffix())));
        return;
    }
}

// A tree of small files, as a disk holds them.
void files(const QString& home, int count)
{
    for (int n = 0; n < count; ++n) {
        const QString path = QStringLiteral("%1/photos/d%2/f%3.bin").arg(home).arg(n / 100).arg(n);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(64 + n % 512, 'x'));
    }
}

void noFiles(const QString&, const QString&) {}

// A website of a hundred pages (or as many as given) made as the user makes one: a new website, its page
// copied beside it by another program, the website opened again; then the command's steps.
std::vector<Step> websiteRoad(const std::vector<Step>& command, int pages = 100)
{
    std::vector<Step> road = {
        {"ready", "choose\t%1/site"},
        {"", "action\tsaveNewWebsite"},
        {"done\taction", "action\tperformClose", [pages](const QString& home) { morePages(home, pages); }},
        {"done\taction", "choose\t%1/site"},
        {"", "action\topenWebsite"}};
    road.insert(road.end(), command.begin(), command.end());
    return road;
}

// The index of a new project's pages, one page ticked and duplicated again and again: its Save makes the
// copies.
std::vector<Step> indexSaveRoad()
{
    std::vector<Step> road = {{"ready", "choose\t%1/site"},
                              {"", "action\tsaveNewWebsite"},
                              {"done\taction", "action\tshowWebsitePreferences"},
                              {"done\taction", "click\tselectCheckbox\tobjectName\tselectCheckbox"}};
    for (int copy = 0; copy < kIndexCopies; ++copy)
        road.push_back({"done\tclick", "click\tduplicateButton\tobjectName\tduplicateButton"});
    road.push_back({"done\tclick", "box"});
    road.push_back({"", "click\tsaveButton\tobjectName\tsaveButton"});
    return road;
}

// The product's own template page, as its chooser offers it: its personalised one where it has one, else the
// first of its templates.
QString templatePage(const QString& product)
{
    const QString displayName = QStringLiteral("CFBundleDisplayName");
    Bundle& bundle = Bundle::main();
    const QString kept = bundle.infoValue(displayName);
    bundle.setInfoValue(displayName, product);
    DataCentre::mutableProfile() = ProductProfile();
    DataCentre::runAppSpecificSetups();
    const ProductProfile profile = DataCentre::profile();
    bundle.setInfoValue(displayName, kept);
    QStringList found;
    QDirIterator pages(QDir(bundle.resourcesPath()).filePath(profile.templateFolder),
                       {QStringLiteral("*.") + profile.documentExtension}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString path = pages.next();
        if (!path.contains(QStringLiteral("basetemplate")))
            found << path;
    }
    found.sort();
    const auto personalised = std::find_if(found.cbegin(), found.cend(), [](const QString& path) {
        return path.contains(QStringLiteral("/personalized/"));
    });
    return personalised != found.cend() ? *personalised : found.value(0);
}

// A project of the product made earlier from its template, `count` pages of it, as "page<n>".
void project(const QString& home, const QString& product, int count)
{
    const QString page = templatePage(product);
    QDir().mkpath(home + QStringLiteral("/project"));
    for (int n = 1; n <= count; ++n)
        QFile::copy(page,
                    QStringLiteral("%1/project/page%2.%3").arg(home).arg(n).arg(QFileInfo(page).suffix()));
}

// The user's address book: people with a street, a town and a ZIP code each, one in 25 with a second
// address, in the desktop's contacts folder.
void addressBook(const QString& home, int people)
{
    static const char* first[] = {"Anna", "Ben", "Clara", "David", "Elif", "Farid", "Greta", "Hugo"};
    static const char* streets[] = {"Oak", "Maple", "Station", "Mill", "Church", "Park"};
    QByteArray cards;
    for (int i = 0; i < people; ++i) {
        cards += QStringLiteral(
                     "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:person-%1\r\nN:Person%1;%2;;;\r\nFN:%2 Person%1\r\n")
                     .arg(i)
                     .arg(QLatin1String(first[i % 8]))
                     .toUtf8();
        for (int a = 0; a < (i % 25 == 0 ? 2 : 1); ++a)
            cards += QStringLiteral("ADR;TYPE=%1:;;%2 %3 Street;Town%4;;%5;\r\n")
                         .arg(a == 0 ? QStringLiteral("home") : QStringLiteral("work"))
                         .arg(1 + (i + a) % 180)
                         .arg(QLatin1String(streets[(i + a) % 6]))
                         .arg(i % 40)
                         .arg(10000 + i)
                         .toUtf8();
        cards += "END:VCARD\r\n";
    }
    QDir().mkpath(home + QStringLiteral("/share/contacts"));
    QFile book(home + QStringLiteral("/share/contacts/people.vcf"));
    if (book.open(QIODevice::WriteOnly))
        book.write(cards);
}

const char* const kSaveContacts = "click\tsaveContactsButton\tobjectName\tsaveContactsButton";

// The project opened with Open; then the command's steps.
std::vector<Step> projectRoad(const std::vector<Step>& command)
{
    std::vector<Step> road = {{"ready", "choose\t%1/project"}, {"", "action\topenWebsite"}};
    road.insert(road.end(), command.begin(), command.end());
    return road;
}

// The design's texts made into the address tags and every person of the contacts ticked; then the command's
// steps, the first of which waits for the last key.
std::vector<Step> mergeRoad(const std::vector<Step>& command)
{
    std::vector<Step> road = projectRoad({{"done\taction", "text\t[FIRST_NAME] [LAST_NAME]"},
                                          {"done\ttext", "text\t[STREET]"},
                                          {"done\ttext", "text\t[CITY] [ZIPCODE]"},
                                          {"done\ttext", "action\tlaunchContactList"},
                                          {"done\taction", "key\tCtrl+A"},
                                          {"done\tkey", "key\tSpace"}});
    road.insert(road.end(), command.begin(), command.end());
    return road;
}

// The project's labels of the copies merged from every person printed or exported by the action: the file
// given to its panel (`toFile`), the designs with unfilled tags left out; the key at the 10th sheet.
LongCommand mergedLabels(const char* name, const char* action, const char* toFile, const char* startStep)
{
    return {name,
            action,
            {},
            [](const QString& home, const QString& product) {
                project(home, product, 1);
                addressBook(home, kLabelPeople);
            },
            mergeRoad({{"done\tkey", kSaveContacts},
                       {"done\tclick", toFile},
                       {"", "answer\tLeave Out"},
                       {"", "box\t2"},
                       {"", startStep}}),
            10};
}

const std::vector<LongCommand>& longCommands()
{
    static const std::vector<LongCommand> commands = {
        {"photo add",
         "selectInputPhotoFolder",
         {},
         [](const QString& home, const QString&) { photos(home, 300); },
         {{"ready", "choose\t%1/collection"},
          {"", "action\tsaveNewWebsite"},
          {"done\taction", "choose\t%1/photos"},
          {"", "answer\tNext"},
          {"", "action\tselectInputPhotoFolder"},
          {"alert\tSummary", "box"},
          {"", "click\taddButton\tobjectName\taddButton"}},
         250,
         2,
         ".jpg"},
        {"Export All Pages",
         "exportAllFileTo",
         {},
         noFiles,
         websiteRoad({{"done\taction", "choose\t%1"}, {"", "box"}, {"", "action\texportAllFileTo"}}),
         50},
        {"All Pages To PDF",
         "generateTruePDFFile",
         {},
         noFiles,
         websiteRoad(
             {{"done\taction", "choose\t%1/all.pdf"}, {"", "box"}, {"", "action\tgenerateTruePDFFile"}}),
         50},
        {"PDF Sheet",
         "putTogetherPDFFiles",
         {},
         noFiles,
         websiteRoad(
             {{"done\taction", "choose\t%1/sheet.pdf"}, {"", "box"}, {"", "action\tputTogetherPDFFiles"}}),
         50},
        {"Print (manual)",
         "printManual",
         {},
         noFiles,
         websiteRoad({{"done\taction", "print\t%1/printed.pdf"}, {"", "box"}, {"", "action\tprintManual"}}),
         50},
        {"Print Different Labels",
         "printSheetWithDifferentLabels",
         {},
         noFiles,
         websiteRoad({{"done\taction", "print\t%1/labels.pdf"},
                      {"", "box"},
                      {"", "action\tprintSheetWithDifferentLabels"}}),
         50},
        {"Sheet Of Different Labels PDF",
         "exportSheetDifferentLabels",
         {},
         noFiles,
         websiteRoad({{"done\taction", "choose\t%1/labels.pdf"},
                      {"", "box"},
                      {"", "action\texportSheetDifferentLabels"}}),
         50},
        {"Publish All Pages",
         "publishWebsiteWithImages",
         {},
         noFiles,
         // The account is the alert after the question that confirms the upload.
         websiteRoad({{"done\taction", "box\t2"}, {"", "action\tpublishWebsiteWithImages"}}),
         50,
         0,
         "",
         Server::Ftp},
        {"Publish All Pages uploading",
         "publishWebsiteWithImages",
         {},
         noFiles,
         // Each page a file: the key comes in the middle of the upload itself.
         websiteRoad({{"done\taction", "box\t2"}, {"", "action\tpublishWebsiteWithImages"}}, 300),
         150,
         0,
         "completed",
         Server::Ftp},
        {"Send Email",
         "showSendMailWindow",
         {},
         noFiles,
         {{"ready", "choose\t%1/site"},
          {"", "action\tsaveNewWebsite"},
          {"done\taction", "action\tshowSendMailWindow"},
          {"done\taction", "click\tsendMailButton\tobjectName\tsendMailButton"},
          {"done\tclick", "box"},
          {"", "click\tsendButton\tobjectName\tsendButton"}},
         100,
         0,
         "",
         Server::Smtp},
        {"Database Index Save", "showWebsitePreferences", {}, noFiles, indexSaveRoad(), 30},
        {"Export All Pages of a project",
         "exportAllFileTo",
         {},
         [](const QString& home, const QString& product) { project(home, product, 100); },
         projectRoad({{"done\taction", "choose\t%1"}, {"", "box"}, {"", "action\texportAllFileTo"}}),
         50},
        {"merge",
         "launchContactList",
         {},
         [](const QString& home, const QString& product) {
             project(home, product, 1);
             addressBook(home, 300);
         },
         // The sheet's Save asks to make the copies, and then makes them.
         mergeRoad({{"done\tkey", "box\t2"}, {"", kSaveContacts}}),
         100,
         0,
         "completed"},
        mergedLabels("Print Different Labels of merged copies", "printSheetWithDifferentLabels",
                     "print\t%1/labels.pdf", "action\tprintSheetWithDifferentLabels"),
        mergedLabels("Sheet Of Different Labels PDF of merged copies", "exportSheetDifferentLabels",
                     "choose\t%1/labels.pdf", "action\texportSheetDifferentLabels"),
        {"catalogue",
         "",
         {QStringLiteral("Kestrand Photo Grid")},
         [](const QString& home, const QString&) {
             photos(home, 300);
             QDir().mkpath(home + QStringLiteral("/catalogue"));
         },
         {{"ready", "choose\t%1/catalogue"},
          {"", "action\taddNewWebsite"},
          {"done\taction", "choose\t%1/photos"},
          {"", "answer\tNext"},
          {"", "click\tselectInputPhotoFolderButton\tobjectName\tselectInputPhotoFolderButton"},
          {"alert\tSummary", "box"}},
         150,
         2},
        {"catalogue copy",
         "",
         {QStringLiteral("Kestrand Photo Grid")},
         [](const QString& home, const QString&) {
             photos(home, 300);
             QDir().mkpath(home + QStringLiteral("/catalogue"));
         },
         {{"ready", "choose\t%1/catalogue"},
          {"", "action\taddNewWebsite"},
          {"done\taction", "click\t\ttext\tCopy files into catalogue"},
          {"done\tclick", "choose\t%1/photos"},
          {"", "answer\tNext"},
          {"", "click\tselectInputPhotoFolderButton\tobjectName\tselectInputPhotoFolderButton"},
          {"alert\tSummary", "box"}},
         150,
         2,
         "Step 1"},
        {"folder scan",
         "",
         {QStringLiteral("Folder Size Ombrel")},
         [](const QString& home, const QString&) {
             files(home, 20000);
             QDir().mkpath(home + QStringLiteral("/catalogue"));
         },
         {{"ready", "choose\t%1/catalogue"},
          {"", "action\taddNewWebsite"},
          {"done\taction", "choose\t%1/photos"},
          {"", "box"},
          {"", "click\tselectInputPhotoFolderButton\tobjectName\tselectInputPhotoFolderButton"}},
         5000},
    };
    return commands;
}

// The products whose menus offer the command's action, as each product's menu table leaves them.
QStringList productsOffering(const LongCommand& command)
{
    QStringList products;
    for (const QString& product : Configurations::productChain()) {
        const int configuration = ProductMenuTable::configurationNumber(product);
        const QStringList hidden = ProductMenuTable::hiddenItems(configuration);
        const QList<ProductMenuTable::Change> changes = ProductMenuTable::changes(configuration);
        for (const MenuLayout::Item& item : MenuLayout::items()) {
            QString action = QString::fromLatin1(item.action);
            for (const ProductMenuTable::Change& change : changes) {
                if (change.kind == ProductMenuTable::Change::Action &&
                    change.outlet == QLatin1String(item.outlet))
                    action = change.value;
            }
            if (action == QLatin1String(command.action) && !hidden.contains(QLatin1String(item.outlet)))
                products << product;
        }
    }
    return products;
}

// The child: the program as main() runs it, with the command channel, and Ctrl+Q pressed once the command
// has made its item `keyAt`.
int runChild(int argc, char** argv)
{
    const QString product = QString::fromLocal8Bit(argv[2]);
    const int keyAt = std::atoi(argv[3]);
    const int job = std::atoi(argv[4]);
    const QString itemText = QString::fromLocal8Bit(argv[5]);
    const auto server = Server(std::atoi(argv[6]));
    const int serverPort = std::atoi(argv[7]);
    DataCentre::loadCustomFontBeforeLaunch();
    WebEngineEnvironment::prepareBeforeLaunch();
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Bundle& bundle = Bundle::main();
    bundle.applyOverrides({QString(), QStringLiteral("--product"), product});
    UserDefaults::standard().useProductStorage(bundle.infoValue(QStringLiteral("CFBundleIdentifier")));
    if (server == Server::Ftp)
        storeFtpAccount(quint16(serverPort), FtpTestServer::kUser, FtpTestServer::kPassword,
                        QStringLiteral("http://127.0.0.1:1"), QStringLiteral("www"));
    else if (server == Server::Smtp)
        storeMailAccount(quint16(serverPort));
    QApplication::setApplicationName(QStringLiteral("Velk"));
    QApplication::setApplicationDisplayName(product);
    // Ctrl+Q where the keyboard is.
    const auto press = [] {
        QWidget* keyboard =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (qEnvironmentVariableIsSet("QUITBENCH_TRACE"))
            std::fprintf(stderr, "key to %s in %s\n", keyboard ? keyboard->metaObject()->className() : "none",
                         keyboard ? keyboard->window()->metaObject()->className() : "none");
        std::puts("key");
        std::fflush(stdout);
        QTest::keySequence(keyboard, QKeySequence(QStringLiteral("Ctrl+Q")));
    };
    // A command with a progress window of its own: its count, looked at as the user sees it.
    QTimer watching;
    if (job == 0) {
        QObject::connect(&watching, &QTimer::timeout, &watching, [&watching, &press, keyAt, itemText] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<ProgressIndicatorWindowController*>(window);
                if (progress && progress->isVisible() && progress->levelIndicator()->doubleValue() >= keyAt &&
                    progress->progressStatusTextfield()->text().contains(itemText)) {
                    watching.stop();
                    if (qEnvironmentVariableIsSet("QUITBENCH_TRACE"))
                        std::fprintf(stderr, "at %s\n",
                                     qPrintable(progress->progressStatusTextfield()->text()));
                    press();
                    return;
                }
            }
        });
        watching.start(5);
    }
    bool pressed = false;
    const JobProgress* lastJob = nullptr;
    int jobs = 0;
    JobProgress::setObserver(
        [&, press, keyAt, job, itemText](JobProgress& reporting, int done, int total, const QString& text) {
            if (qEnvironmentVariableIsSet("QUITBENCH_TRACE") && done % 10 == 0)
                std::fprintf(stderr, "job report %d %d %s\n", done, total, qPrintable(text));
            if (&reporting != lastJob) {
                lastJob = &reporting;
                ++jobs;
            }
            if (pressed || jobs != job || done < keyAt || !text.contains(itemText))
                return;
            pressed = true;
            // The job waits for the key, as it would go on while the user's key comes.
            if (QThread::currentThread() == application.thread())
                press();
            else
                QMetaObject::invokeMethod(&application, press, Qt::BlockingQueuedConnection);
        });
    // The program's end step by step, timed by the trace.
    const auto ended = [](const char* what) {
        if (qEnvironmentVariableIsSet("QUITBENCH_TRACE")) {
            std::printf("ended: %s\n", what);
            std::fflush(stdout);
        }
    };
    int result = 0;
    {
        SKTAppDelegate delegate;
        launchApplication(delegate, {});
        const CommandChannel commands(delegate);
        result = QApplication::exec();
        ended("the event loop");
        SpareWork::programQuits();
    }
    ended("the windows and documents");
    QThreadPool::globalInstance()->waitForDone();
    ended("the shared pool's work");
    RunningCopies::removeCopyFolder();
    ended("the working folder");
    return result;
}

struct Figures {
    double toAccount = 0;
    double toEnd = 0;
    bool told = false;
    // Why the run did not come to the command's account: the road to it is not this product's.
    QString notReached;
};

// The port of the server the command sends to, started once for every run; 0 for none.
quint16 serverPort(Server kind)
{
    const auto listening = [](auto& server, const char* name) {
        if (!server.listening()) {
            std::fprintf(stderr, "QuitBench: the %s server did not start\n", name);
            std::exit(1);
        }
        return server.port();
    };
    if (kind == Server::Ftp) {
        // A server that takes the files at the pace of a home's upload line.
        static FtpTestServer ftp([] {
            FtpTestServer::Options options;
            options.readLimit = kUploadBytesPerSecond;
            return options;
        }());
        return listening(ftp, "FTP");
    }
    if (kind == Server::Smtp) {
        // A server that takes its time over each recipient, as one across the network does.
        static SmtpTestServer smtp([] {
            SmtpTestServer::Options options;
            options.recipientDelayMs = kRecipientDelayMs;
            return options;
        }());
        return listening(smtp, "SMTP");
    }
    return 0;
}

Figures timedRun(const LongCommand& command, const QString& product)
{
    const int port = serverPort(command.server);
    const QTemporaryDir home;
    command.files(home.path(), product);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/share"));
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChild), product, QString::number(command.keyAt),
                 QString::number(command.job), QString::fromLatin1(command.itemText),
                 QString::number(int(command.server)), QString::number(port)});
    std::size_t step = 0;
    // The steps the line lets go, and those right after them that wait for nothing.
    const auto sendReady = [&](const QByteArray& line) {
        bool awaited = true;
        while (step < command.road.size() && (std::strlen(command.road[step].after) == 0 ||
                                              (awaited && line.startsWith(command.road[step].after)))) {
            if (command.road[step].before)
                command.road[step].before(home.path());
            child.write(QString::fromLatin1(command.road[step].send)
                            .replace(QStringLiteral("%1"), home.path())
                            .toUtf8() +
                        '\n');
            ++step;
            awaited = false;
        }
    };
    QElapsedTimer clock;
    clock.start();
    double key = -1;
    double account = -1;
    double answer = -1;
    qint64 lastLine = 0;
    Figures figures;
    QByteArray pending;
    while (child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(20);
        pending += child.readAllStandardOutput();
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            lastLine = clock.elapsed();
            if (qEnvironmentVariableIsSet("QUITBENCH_TRACE"))
                std::fprintf(stderr, "%8.1f %s\n", double(clock.nsecsElapsed()) / 1e6, line.constData());
            if (line.startsWith("error") && figures.notReached.isEmpty()) {
                figures.notReached = QString::fromUtf8(line.mid(6));
                child.closeWriteChannel();
            }
            if (line == "key")
                key = double(clock.nsecsElapsed()) / 1e6;
            else if (key >= 0 && account < 0 && line.startsWith("alert")) {
                account = double(clock.nsecsElapsed()) / 1e6;
                figures.toAccount = account - key;
                figures.told = line.contains("is quitting now.");
                if (!figures.told)
                    std::fprintf(stderr, "QuitBench: %s in %s told: %s\n", command.name, qPrintable(product),
                                 line.constData());
            } else if (account >= 0 && answer < 0 && line.startsWith("answered"))
                answer = double(clock.nsecsElapsed()) / 1e6;
            sendReady(line);
        }
        if (clock.elapsed() - lastLine > kSilenceMs && child.state() != QProcess::NotRunning) {
            figures.notReached = QStringLiteral("nothing came for five minutes");
            child.kill();
            child.waitForFinished(-1);
        }
    }
    figures.toEnd = double(clock.nsecsElapsed()) / 1e6 - answer;
    // What the program leaves read-only goes with the rest of the home folder.
    QProcess chmod;
    chmod.start(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), home.path()});
    chmod.waitForFinished(-1);
    if (figures.notReached.isEmpty() && (key < 0 || account < 0 || answer < 0))
        figures.notReached = key < 0
                                 ? QStringLiteral("the command ended before the key")
                                 : (account < 0 ? QStringLiteral("no account") : QStringLiteral("no answer"));
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 7 && std::strcmp(argv[1], kChild) == 0)
        return runChild(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QCoreApplication application(argc, argv);
    std::printf(
        "QuitBench: %d runs a row, from Ctrl+Q to the account and from its answer to the process's end\n",
        runs);
    for (const LongCommand& command : longCommands()) {
        const QStringList products = *command.action ? productsOffering(command) : command.windowProducts;
        for (const QString& product : products) {
            const QString row = QStringLiteral("%1, %2").arg(QLatin1String(command.name), product);
            if (!only.isEmpty() && !row.contains(only))
                continue;
            Bench::Times toAccount;
            Bench::Times toEnd;
            int told = 0;
            QString notReached;
            for (int run = 0; run < runs && notReached.isEmpty(); ++run) {
                const Figures figures = timedRun(command, product);
                notReached = figures.notReached;
                toAccount.add(figures.toAccount);
                toEnd.add(figures.toEnd);
                told += figures.told ? 1 : 0;
            }
            if (!notReached.isEmpty()) {
                std::printf("%-44s not reached: %s\n", qPrintable(row), qPrintable(notReached));
                std::fflush(stdout);
                continue;
            }
            std::printf("%-44s key to account min %7.0f ms  median %7.0f ms   answer to end min %7.0f ms  "
                        "median %7.0f ms   told quitting %d/%d\n",
                        qPrintable(row), toAccount.min(), toAccount.median(), toEnd.min(), toEnd.median(),
                        told, runs);
            std::fflush(stdout);
        }
    }
    return 0;
}
