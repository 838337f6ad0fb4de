#include "NamedPageAppTest.h"

#include "platform/SegmentedControl.h"
#include "platform/UserDefaults.h"
#include "publish/ftp/FTPAccount.h"
#include "publish/ftp/FTPConnectionTest.h"
#include "publish/ftp/FTPSettings.h"
#include "publish/mail/ImageStorageOption.h"
#include "support/FtpTestServer.h"
#include "support/SmtpTestServer.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>

// Cancel in a settings window leaves the stored settings as they were before the window opened, whatever
// was typed, chosen or tested in it: the user changes every field, tests where the window offers it,
// cancels, and finds everything as before on opening the window again.

namespace {

// A settings window with a Cancel, as the user reaches it in the product.
struct CancelledWindow {
    const char* product;
    // The action of the menu item that opens it.
    const char* action;
    const char* objectName;
    // A button of the window the item opens that leads to this one; empty when the item opens it.
    const char* via;
    // Its test button and what the failing test says last; empty when it offers no test.
    const char* testButton;
    const char* testFailure;
};

const CancelledWindow kWindowsWithACancel[] = {
    {"Crundle Rice Recipe Manager", "showFTPSettings", "PreferenceWindowController", "", "testButton",
     "Upload Failed - Please Check Settings"},
    {"Plimsy Mails Pro 2", "showMailSettings", "MailSettingWindowController", "", "testButton",
     "Oops, we seem to have run into an error"},
    {"Plimsy Mails Pro 2", "showImageSettings", "ImageHostForm", "dropboxButton", "", ""},
    {"HTML Velk Pro", "showPagePreferences", "PageSettingsWindowController", "", "", ""},
    {"Quarnel Pro 2", "showFormPreferences", "FormSettingsWindowController", "", "", ""},
    {"HTML Velk Pro", "showWebsitePreferences", "WebsiteSettingsWindowController", "", "", ""},
    {"HTML Velk Pro", "showAdjustCanvasSheet", "AdjustCanvasSizeWindowController", "", "", ""},
    {"Crundle Rice Recipe Manager", "showAdjustPageNumberSheet", "PageNumberWindowController", "", "", ""},
    {"Fennick Label Designer Pro", "launchPrintSettings", "PrintSettingsWindowController", "", "", ""},
};

// Typed into every text field: a number that every number field takes, so that a test of the account
// reaches its server (and fails there) rather than stopping at the field.
const QString kTypedInEveryField = QStringLiteral("5");

// Settings windows as the user reaches them, with the accounts set up and the stored settings at hand.
class SettingsWindowTest : public NamedPageAppTest {
protected:
    // The accounts the user has set up: each works with its server here.
    void storeWorkingAccounts()
    {
        UserDefaults& defaults = UserDefaults::standard();
        using namespace FTPAccount;
        defaults.setObject(QStringLiteral("127.0.0.1"), kServer);
        defaults.setObject(QString::number(ftpServer.port()), kPortNumber);
        defaults.setObject(FtpTestServer::kUser, kUsername);
        defaults.setObject(FtpTestServer::kPassword, kPassword);
        defaults.setObject(QStringLiteral("http://127.0.0.1:1"), kBaseURL);
        defaults.setObject(QStringLiteral("FTP"), kConnectionType);
        defaults.setObject(QStringLiteral("Velk Sender"), QStringLiteral("mailName"));
        defaults.setObject(SmtpTestServer::kUser, QStringLiteral("mailAddress"));
        defaults.setObject(QStringLiteral("127.0.0.1"), QStringLiteral("mailSMTPServer"));
        defaults.setObject(SmtpTestServer::kPassword, QStringLiteral("mailPassword"));
        defaults.setObject(QString::number(smtpServer.port()), QStringLiteral("mailPortnumber"));
        defaults.setObject(QStringLiteral("None"), QStringLiteral("connectionType"));
        ImageStorageOption::store(ImageStorageOption::kImageHost);
        defaults.synchronize();
    }

    static QWidget* shownWindow(const char* objectName)
    {
        for (QWidget* window : visibleWindows()) {
            if (window->objectName() == QLatin1String(objectName))
                return window;
        }
        return nullptr;
    }

    // Opens the window as the user does: its menu item, then the button that leads to it.
    QWidget* open(const CancelledWindow& row)
    {
        QAction* item = menuItem(row.action);
        EXPECT_TRUE(item && item->isVisible() && item->isEnabled()) << row.action;
        if (!item)
            return nullptr;
        item->trigger();
        if (*row.via) {
            for (QWidget* window : visibleWindows()) {
                if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(row.via))) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    break;
                }
            }
        }
        QWidget* window = shownWindow(row.objectName);
        EXPECT_NE(window, nullptr) << row.objectName;
        return window;
    }

    // The controls the user can change, each under a name that finds it in the window opened again.
    static QList<std::pair<QString, QWidget*>> controls(QWidget& window)
    {
        QList<std::pair<QString, QWidget*>> found;
        QMap<QString, int> seen;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            // The line edit of a number or choice box is the box's; the segments are their control's.
            const QWidget* parent = widget->parentWidget();
            if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent) ||
                qobject_cast<const SegmentedControl*>(parent))
                continue;
            if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QPlainTextEdit*>(widget) &&
                !qobject_cast<QTextEdit*>(widget) && !qobject_cast<QCheckBox*>(widget) &&
                !qobject_cast<QRadioButton*>(widget) && !qobject_cast<SegmentedControl*>(widget) &&
                !qobject_cast<QAbstractSpinBox*>(widget) && !qobject_cast<QComboBox*>(widget))
                continue;
            const QString kind = QString::fromLatin1(widget->metaObject()->className());
            const QString name = widget->objectName().isEmpty() ? kind + u'#' + QString::number(seen[kind]++)
                                                                : widget->objectName();
            found.append({name, widget});
        }
        return found;
    }

    static QString stateOf(QWidget* control)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        if (auto* text = qobject_cast<QPlainTextEdit*>(control))
            return text->toPlainText();
        if (auto* text = qobject_cast<QTextEdit*>(control))
            return text->toPlainText();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        if (auto* segments = qobject_cast<SegmentedControl*>(control))
            return QString::number(segments->selectedSegment());
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
            return spin->text();
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return combo->currentText();
        return {};
    }

    static QMap<QString, QString> states(QWidget& window)
    {
        QMap<QString, QString> shown;
        for (const auto& [name, control] : controls(window))
            shown.insert(name, stateOf(control));
        return shown;
    }

    // Changes the control as the user does; answers whether it could.
    static bool change(QWidget& window, QWidget* control)
    {
        if (!control->isVisibleTo(&window) || !control->isEnabled())
            return false;
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            if (edit->isReadOnly())
                return false;
            edit->selectAll();
            QTest::keyClicks(edit, kTypedInEveryField);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
            if (text->isReadOnly())
                return false;
            QTest::keyClicks(text, kTypedInEveryField);
        } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
            if (text->isReadOnly())
                return false;
            QTest::keyClicks(text, kTypedInEveryField);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->click();
        } else if (auto* segments = qobject_cast<SegmentedControl*>(control)) {
            const QList<QAbstractButton*> buttons = segments->findChildren<QAbstractButton*>();
            for (int segment = 0; segment < buttons.size(); ++segment) {
                if (segment != segments->selectedSegment() && buttons[segment]->isEnabled()) {
                    QTest::mouseClick(buttons[segment], Qt::LeftButton);
                    break;
                }
            }
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
            QTest::keyClick(spin, Qt::Key_Up);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        }
        return true;
    }

    FtpTestServer ftpServer;
    SmtpTestServer smtpServer;
};

class SettingsCancelTest : public SettingsWindowTest,
                           public ::testing::WithParamInterface<CancelledWindow> {};

std::string cancelledWindowName(const ::testing::TestParamInfo<CancelledWindow>& info)
{
    return info.param.objectName;
}

} // namespace

TEST_P(SettingsCancelTest, CancelLeavesTheSettingsAsTheWindowFoundThem)
{
    const CancelledWindow& row = GetParam();
    ASSERT_TRUE(ftpServer.listening()) << ftpServer.output().toStdString();
    ASSERT_TRUE(smtpServer.listening()) << smtpServer.output().toStdString();
    storeWorkingAccounts();
    launchAs(QString::fromLatin1(row.product));
    delegate->ftpSettings().connectionTest().setWebCheckTimeoutMs(2000);
    SKTWindowController* page = openNewPageFromChooser();
    ASSERT_NE(page, nullptr);
    saveUnnamedPage(*page->document());
    documentWindowInFront();
    const QByteArray storedBefore = storedSettings();

    QWidget* window = open(row);
    ASSERT_NE(window, nullptr);
    const QMap<QString, QString> shownBefore = states(*window);
    int changed = 0;
    for (const auto& [name, control] : controls(*window))
        changed += change(*window, control) ? 1 : 0;
    EXPECT_GT(changed, 0);
    EXPECT_NE(states(*window), shownBefore);

    if (*row.testButton) {
        auto* test = window->findChild<QPushButton*>(QString::fromLatin1(row.testButton));
        ASSERT_NE(test, nullptr);
        alerts.clear();
        QTest::mouseClick(test, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return test->isEnabled(); }, 30000));
        EXPECT_TRUE(alerts.messages().contains(QString::fromLatin1(row.testFailure)))
            << alerts.messages().join(u'|').toStdString();
    }

    auto* cancel = window->findChild<QPushButton*>(QStringLiteral("cancelButton"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(shownWindow(row.objectName), nullptr);
    EXPECT_EQ(storedSettings(), storedBefore);

    QWidget* again = open(row);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(states(*again), shownBefore);
    QTest::mouseClick(again->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_EQ(storedSettings(), storedBefore);
}

INSTANTIATE_TEST_SUITE_P(EverySettingsWindowWithACancel, SettingsCancelTest,
                         ::testing::ValuesIn(kWindowsWithACancel), cancelledWindowName);

namespace {
class TestedPortTest : public SettingsWindowTest {};
} // namespace

// The user's report: with a working account, port 5 is tried with Test, which fails, and the sheet is
// cancelled; the account still works, for the next test as for the next publish.
TEST_F(TestedPortTest, APortTriedWithTestAndCancelledLeavesTheAccountWorking)
{
    ASSERT_TRUE(ftpServer.listening()) << ftpServer.output().toStdString();
    storeWorkingAccounts();
    UserDefaults::standard().setObject(QStringLiteral("www"), FTPAccount::kRemotePath);
    QDir().mkpath(ftpServer.local(QStringLiteral("/www")));
    launchAs(QStringLiteral("Crundle Rice Recipe Manager"));
    FTPConnectionTest& connectionTest = delegate->ftpSettings().connectionTest();
    connectionTest.setWebCheckTimeoutMs(2000);
    SKTWindowController* page = openNewPageFromChooser();
    ASSERT_NE(page, nullptr);
    const CancelledWindow& ftpRow = kWindowsWithACancel[0];
    const auto testAccount = [&](QWidget& sheet) {
        alerts.clear();
        QTest::mouseClick(sheet.findChild<QPushButton*>(QStringLiteral("testButton")), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !connectionTest.testFTPFlag(); }, 30000));
        return alerts.messages();
    };

    QWidget* sheet = open(ftpRow);
    ASSERT_NE(sheet, nullptr);
    auto* port = sheet->findChild<QLineEdit*>(QStringLiteral("FTPServerPortNumber"));
    port->selectAll();
    QTest::keyClicks(port, QStringLiteral("5"));
    EXPECT_EQ(testAccount(*sheet), (QStringList{QStringLiteral("Would you like to test connection?"),
                                                QStringLiteral("Upload Failed - Please Check Settings")}));
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_EQ(UserDefaults::standard().stringForKey(FTPAccount::kPortNumber),
              QString::number(ftpServer.port()));

    sheet = open(ftpRow);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(port->text(), QString::number(ftpServer.port()));
    // The upload goes through; only the web check fails, as no web server shows the folder here.
    EXPECT_EQ(testAccount(*sheet),
              (QStringList{QStringLiteral("Would you like to test connection?"),
                           QStringLiteral("File Upload Test:  Success \nWeb Access Test: Failed")}));
    EXPECT_TRUE(QFileInfo(ftpServer.local(QStringLiteral("/www/app_ftp_test.html"))).isFile());
}

namespace {

// An account window, the field of its port and the key the port is stored under.
struct AccountWindow {
    const char* product;
    const char* action;
    const char* objectName;
    const char* portField;
    const char* portKey;
    // What the test answers last when it reached the server with the typed port.
    const char* testReached;
};

const AccountWindow kAccountWindows[] = {
    {"HTML Velk Pro", "showFTPSettings", "PreferenceWindowController", "FTPServerPortNumber", "portnumber",
     "File Upload Test:  Success \nWeb Access Test: Failed"},
    {"Plimsy Mails Pro 2", "showMailSettings", "MailSettingWindowController", "mailServerPortNumber",
     "mailPortnumber", "Mail Sent"},
};

class StoredOnAcceptTest : public SettingsWindowTest, public ::testing::WithParamInterface<AccountWindow> {
protected:
    // The value under the key as the settings file on disk holds it now, as another copy of the product
    // starting now would read it.
    static QString onDisk(const char* key)
    {
        const QByteArray bytes = storedSettings();
        QTemporaryDir copy;
        const QString path = copy.filePath(QStringLiteral("settings.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QStringLiteral("(unreadable)");
        file.close();
        return QSettings(path, QSettings::IniFormat).value(QString::fromLatin1(key)).toString();
    }
};

std::string accountWindowName(const ::testing::TestParamInfo<AccountWindow>& info)
{
    return info.param.objectName;
}

} // namespace

// A value the window refuses never reaches the settings file, nor do the values a test tries: the file keeps
// the account as it was last saved while the refusal shows and while the test runs, and the test reaches the
// server with the values the window shows.
TEST_P(StoredOnAcceptTest, OnlyAnAcceptedAccountReachesTheSettingsFile)
{
    const AccountWindow& row = GetParam();
    ASSERT_TRUE(ftpServer.listening()) << ftpServer.output().toStdString();
    ASSERT_TRUE(smtpServer.listening()) << smtpServer.output().toStdString();
    storeWorkingAccounts();
    const QString workingPort = UserDefaults::standard().stringForKey(QString::fromLatin1(row.portKey));
    // The stored port reaches nothing; the one the user types does.
    UserDefaults::standard().setObject(QStringLiteral("2"), QString::fromLatin1(row.portKey));
    launchAs(QString::fromLatin1(row.product));
    delegate->ftpSettings().connectionTest().setWebCheckTimeoutMs(2000);
    SKTWindowController* page = openNewPageFromChooser();
    ASSERT_NE(page, nullptr);
    documentWindowInFront();
    ASSERT_EQ(onDisk(row.portKey), QStringLiteral("2"));

    QWidget* window = open({row.product, row.action, row.objectName, "", "", ""});
    ASSERT_NE(window, nullptr);
    auto* port = window->findChild<QLineEdit*>(QString::fromLatin1(row.portField));
    auto* test = window->findChild<QPushButton*>(QStringLiteral("testButton"));
    auto* save = window->findChild<QPushButton*>(QStringLiteral("saveAndCloseButton"));
    ASSERT_TRUE(port && test && save);

    port->selectAll();
    QTest::keyClicks(port, QStringLiteral("99999"));
    alerts.clear();
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Invalid Port")});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(onDisk(row.portKey), QStringLiteral("2"));

    port->selectAll();
    QTest::keyClicks(port, workingPort);
    alerts.clear();
    QTest::mouseClick(test, Qt::LeftButton);
    // The test runs on a worker meanwhile.
    EXPECT_FALSE(test->isEnabled());
    EXPECT_EQ(onDisk(row.portKey), QStringLiteral("2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return test->isEnabled(); }, 30000));
    EXPECT_EQ(alerts.messages().value(alerts.messages().size() - 1), QString::fromLatin1(row.testReached))
        << alerts.messages().join(u'|').toStdString();
    EXPECT_EQ(onDisk(row.portKey), QStringLiteral("2"));

    // Accepted, the port is stored.
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(onDisk(row.portKey), workingPort);
}

INSTANTIATE_TEST_SUITE_P(EveryAccountWindow, StoredOnAcceptTest, ::testing::ValuesIn(kAccountWindows),
                         accountWindowName);
