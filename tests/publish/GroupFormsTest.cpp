#include "window/WebsiteTestSupport.h"

#include "document/core/FormSettingsPanel.h"
#include "platform/Alert.h"
#include "publish/PagePublishing.h"
#include "publish/upload/DocumentPublish.h"
#include "publish/upload/DocumentUpload.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/StoredFtpAccount.h"
#include "support/WaitUntil.h"
#include "window/sheets/FormSettingsWindowController.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// A website whose forms go out together, published to pyftpdlib on 127.0.0.1 or exported into a folder: every
// form without a response address is named in one alert before anything is saved, written or sent, and each
// of its answers does what it says.
namespace {

enum class GroupCommand { Publish, Export };

struct GroupCommandCase {
    GroupCommand command;
    const char* goOn;       // the answer that goes on without the addresses
    const char* afterwards; // the answer to the command's own next alert once it goes on
};

void PrintTo(const GroupCommandCase& c, std::ostream* os)
{
    *os << (c.command == GroupCommand::Publish ? "Publish All Forms" : "Export All Forms in Group");
}

const QString kBootstrappedForm = QStringLiteral("<link rel=stylesheet href=\"bootstrap.min.css\">");
const QString kCheckAddress = QStringLiteral("Check Form Response Email");
// The forms without an address, in page order: one with none, one whose address holds no "@".
const QString kUnaddressedForms = QStringLiteral("survey.php\norder.php");
const QStringList kSitePages = {"index.html", "contact.php", "survey.php", "order.php"};

QString unaddressedText(const QString& forms)
{
    return QStringLiteral(
               "A valid response email is not identified for these forms, so their visitors' "
               "responses cannot be sent:\n\n%1\n\nPlease update each form's Primary Response Email "
               "(available under Settings); Form Settings opens the first of them.\n\nResponse "
               "email is important as form responses will be sent to this email.")
        .arg(forms);
}

class GroupFormsTest : public WebsiteTest, public testing::WithParamInterface<GroupCommandCase> {
protected:
    void SetUp() override
    {
        WebsiteTest::SetUp();
        PagePublishing::install();
        FormSettingsWindowController::install();
        ASSERT_TRUE(ftp.listening()) << ftp.output().toStdString();
        storeFtpAccount(ftp.port(), FtpTestServer::kUser, FtpTestServer::kPassword, {});

        home = page(QStringLiteral("index"), QStringLiteral("Home"), {kBootstrappedForm});
        formPage(QStringLiteral("contact"), QStringLiteral("Contact"), QStringLiteral("owner@example.com"),
                 {kBootstrappedForm});
        formPage(QStringLiteral("survey"), QStringLiteral("Survey"), QString(), {kBootstrappedForm});
        formPage(QStringLiteral("order"), QStringLiteral("Order"), QStringLiteral("orders"),
                 {kBootstrappedForm});
        ProjectFolder::writeOrderIndex(
            site, {"index.velkpage", "contact.quarnel", "survey.quarnel", "order.quarnel"});
        window = &openWebsite();
        ASSERT_TRUE(window->openWebsitePage(home).ok());
        // The page shown has an edit the user has not saved.
        window->addGraphicViewTextBox(QStringLiteral("Unsaved"), QString(), -99, QRectF(10, 10, 200, 40));
        ASSERT_TRUE(window->document()->isDocumentEdited());
        storedHome = fileBytes(home);
        exports = pathInHome(QStringLiteral("exports"));
        QDir().mkpath(exports);
    }
    void TearDown() override
    {
        SKTDocument::setDocumentPublishingFactory({});
        SKTDocument::setFormSettingsPanelFactory({});
        WebsiteTest::TearDown();
    }

    DocumentUpload& upload() const { return PagePublishing::of(*window->document())->upload(); }

    // Chooses the command as its menu item does, and waits until whatever it started has ended.
    void runCommand()
    {
        if (GetParam().command == GroupCommand::Publish) {
            PagePublishing::of(*window->document())->publish().publishWebsiteWithImages();
            ASSERT_TRUE(waitUntil([this] { return !upload().isUploading(); }));
        } else {
            panels.choose({exports});
            window->exportAllFileTo();
            ASSERT_TRUE(waitUntil([this] { return !window->isExporting(); }, 20000));
        }
        QCoreApplication::processEvents();
    }

    // What went out: the files on the server, or in the folder the export made.
    QStringList sentFiles() const
    {
        const QDir out(GetParam().command == GroupCommand::Publish
                           ? ftp.home()
                           : QDir(exports).filePath(QStringLiteral("MySite_SourceFiles")));
        return out.entryList(QDir::Files);
    }

    QString shownPage() const { return QFileInfo(window->document()->fileLocation()).fileName(); }

    // Nothing went out and the page shown is the one shown before; with `unsaved`, also still unsaved (a
    // real alert box closing leaves the offscreen platform with no active window, and a window that
    // resigns saves its page, whatever the alert).
    void expectEverythingAsItWas(bool unsaved = true) const
    {
        EXPECT_TRUE(QDir(ftp.home()).isEmpty()) << "nothing is sent";
        EXPECT_TRUE(QDir(exports).isEmpty()) << "nothing is exported";
        EXPECT_EQ(panels.requestCount(), 0) << "no folder is asked for";
        EXPECT_EQ(shownPage(), QStringLiteral("index.velkpage"));
        if (!unsaved)
            return;
        EXPECT_TRUE(window->document()->isDocumentEdited()) << "the page shown keeps its edit unsaved";
        EXPECT_EQ(fileBytes(home), storedHome) << "the page shown is not saved";
    }

    FtpTestServer ftp;
    SKTWindowController* window = nullptr;
    QString home;
    QByteArray storedHome;
    QString exports;
};

} // namespace

TEST_P(GroupFormsTest, TheAlertNamesEveryFormWithoutAnAddressAndCancelKeepsEverything)
{
    alerts.answer(QStringLiteral("Cancel"));
    runCommand();
    ASSERT_EQ(alerts.messages(), QStringList{kCheckAddress});
    EXPECT_EQ(alerts.records()[0].informative, unaddressedText(kUnaddressedForms));
    EXPECT_EQ(alerts.records()[0].buttons,
              (QStringList{QStringLiteral("Form Settings"), QString::fromLatin1(GetParam().goOn),
                           QStringLiteral("Cancel")}));
    expectEverythingAsItWas();
}

TEST_P(GroupFormsTest, GoingOnSendsEveryPageFormsWithoutAnAddressIncluded)
{
    alerts.answer(QString::fromLatin1(GetParam().goOn));
    alerts.answer(QString::fromLatin1(GetParam().afterwards));
    runCommand();
    ASSERT_GE(alerts.records().size(), 2);
    EXPECT_EQ(alerts.records()[0].message, kCheckAddress);
    const QStringList sent = sentFiles();
    for (const QString& page : kSitePages)
        EXPECT_TRUE(sent.contains(page)) << page.toStdString() << " in " << sent.join(u' ').toStdString();
}

TEST_P(GroupFormsTest, FormSettingsOpensTheFirstFormWithoutAnAddressWhoseFixLeavesTheOthersNamed)
{
    alerts.answer(QStringLiteral("Form Settings"));
    runCommand();
    ASSERT_EQ(alerts.messages(), QStringList{kCheckAddress});
    EXPECT_TRUE(sentFiles().isEmpty());
    EXPECT_TRUE(QDir(ftp.home()).isEmpty());
    EXPECT_EQ(panels.requestCount(), 0);
    ASSERT_EQ(shownPage(), QStringLiteral("survey.quarnel"));
    auto* settings = dynamic_cast<QWidget*>(window->document()->formSettingsWindowController());
    ASSERT_TRUE(settings && settings->isVisible());

    // The user types the address and saves the settings; the next try names only the form still without.
    auto* address = settings->findChild<QLineEdit*>(QStringLiteral("primaryResponseEmail"));
    ASSERT_NE(address, nullptr);
    address->setText(QStringLiteral("survey@example.com"));
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    EXPECT_FALSE(settings->isVisible());
    alerts.clear();
    alerts.answer(QStringLiteral("Cancel"));
    runCommand();
    ASSERT_EQ(alerts.messages(), QStringList{kCheckAddress});
    EXPECT_EQ(alerts.records()[0].informative, unaddressedText(QStringLiteral("order.php")));
    EXPECT_TRUE(sentFiles().isEmpty());
}

TEST_P(GroupFormsTest, EscapeInTheAlertKeepsEverything)
{
    // The alert as the user meets it: the real box, answered with the Escape key.
    Alert::setResponder({});
    QString shownMessage;
    QTimer::singleShot(0, [&shownMessage] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownMessage = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    runCommand();
    EXPECT_EQ(shownMessage, kCheckAddress);
    expectEverythingAsItWas(false);
}

INSTANTIATE_TEST_SUITE_P(BothCommands, GroupFormsTest,
                         testing::Values(GroupCommandCase{GroupCommand::Publish, "Publish Anyway", "Proceed"},
                                         GroupCommandCase{GroupCommand::Export, "Export Anyway", "OK"}),
                         [](const testing::TestParamInfo<GroupCommandCase>& info) {
                             return std::string(info.param.command == GroupCommand::Publish ? "Publish"
                                                                                            : "Export");
                         });
