/*
 * Runs two products in turn from one shared settings file and checks that each starts with the
 * shared accounts and recent documents and afterwards sees only its own changes. Launching a
 * product switches the process-wide defaults to that product's storage; the fields are then read
 * and typed into through the real settings sheets. The order matters: the shared file is written
 * first, and each product's changes are written out before the next launch.
 */
#include "AppTestSupport.h"

#include "app/documents/RecentDocuments.h"
#include "platform/UserDefaults.h"
#include "publish/ftp/FTPAccount.h"
#include "publish/ftp/FTPSettings.h"
#include "publish/ftp/PreferenceWindowController.h"
#include "publish/mail/MailSettingWindowController.h"
#include "publish/mail/MailSettings.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

// Each product is an application of its own: its own publishing and mail accounts and recent documents,
// the first run of each taking over what the file every product shared held.

namespace {

const QString kServerKey = QStringLiteral("mailSMTPServer");

class ProductSettingsTest : public AppTest {
protected:
    // Launching changes the bundle for the whole process, so the default resources are loaded
    // again, or the last product launched could carry over into the next test.
    void TearDown() override
    {
        Bundle::main().load(Bundle::defaultResourcesPath());
        AppTest::TearDown();
    }

    // What the launch does for the product before anything reads a setting.
    static void launchAs(const QString& product)
    {
        // The arguments are laid out like a command line, program name first. They must be applied
        // before the identifier is read, since it names the product's storage.
        Bundle::main().applyOverrides({QStringLiteral("velk"), QStringLiteral("--product"), product});
        UserDefaults::standard().useProductStorage(
            Bundle::main().infoValue(QStringLiteral("CFBundleIdentifier")));
    }

    // The text of the field as the product's sheet shows it, after typing `typed` into it when given.
    QString ftpField(const char* name, const QString& typed = {})
    {
        // A new object on each call, so the text shown comes from the stored settings and not from
        // an earlier sheet.
        FTPSettings settings{LogShower()};
        settings.showPreferencesPanel(&mainWindow);
        auto* field = settings.preferenceWindowController()->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(field, nullptr) << name;
        if (!field)
            return {};
        // Taken before any typing: the caller gets the old value even when it stores a new one.
        const QString shown = field->text();
        // An empty text means only look, and cancelling leaves the settings unchanged.
        if (typed.isEmpty()) {
            settings.cancelPreferencesModalSheet();
            return shown;
        }
        // With the old text selected, the typed keys replace it instead of adding to it.
        field->selectAll();
        QTest::keyClicks(field, typed);
        settings.saveSettings();
        return shown;
    }
    QString mailServerField(const QString& typed = {})
    {
        MailSettings settings([](const QString&, const QString&) {});
        settings.showMailSettings(&mainWindow);
        auto* field =
            settings.mailSettingsWindowController()->findChild<QLineEdit*>(QStringLiteral("mailServer"));
        EXPECT_NE(field, nullptr);
        if (!field)
            return {};
        const QString shown = field->text();
        if (!typed.isEmpty()) {
            field->selectAll();
            QTest::keyClicks(field, typed);
            // Closing the panel this way stores the typed server, which the second round of the
            // test reads back; the cancel below does not.
            settings.hideMailSettingsPanel();
        } else {
            settings.cancelMailSettingSheet();
        }
        return shown;
    }

    QWidget mainWindow;
};

TEST_F(ProductSettingsTest, TwoProductsKeepTheirOwnAccountsAndRecentDocumentsFromTheSharedStart)
{
    mainWindow.resize(800, 600);
    mainWindow.show();
    UserDefaults& defaults = UserDefaults::standard();
    // Values set from here on go to the shared file, whatever storage was in use before.
    defaults.setStorageFile(UserDefaults::sharedStorageFile());
    defaults.setObject(QStringLiteral("ftp.shared.test"), FTPAccount::kServer);
    defaults.setObject(QStringLiteral("/www/shared"), FTPAccount::kRemotePath);
    defaults.setObject(QStringLiteral("smtp.shared.test"), kServerKey);
    RecentDocuments::noteDocument(pathInHome(QStringLiteral("Shared Site/Home.velkpage")));
    // Puts the values on disk, so that the bytes read next are the complete file.
    defaults.synchronize();
    QFile shared(UserDefaults::sharedStorageFile());
    ASSERT_TRUE(shared.open(QIODevice::ReadOnly));
    const QByteArray sharedBytes = shared.readAll();
    shared.close();

    // Each product's first run shows the accounts the shared file held; each then changes its own.
    const struct {
        const char* product;
        const char* server;
        const char* remotePath;
        const char* mailServer;
        const char* document;
    } products[] = {
        {"HTML Velk Pro", "ftp.velk.test", "/www/velk", "smtp.velk.test", "Velk Site/Home.velkpage"},
        {"Brevold Responsive Website Designer", "ftp.brevold.test", "/www/brevold", "smtp.brevold.test",
         "Brevold Site/Home.kyv"},
    };
    for (const auto& p : products) {
        SCOPED_TRACE(p.product);
        launchAs(QString::fromLatin1(p.product));
        // Both products must see "ftp.shared.test" here, the second one even after the first has
        // saved "ftp.velk.test".
        EXPECT_EQ(ftpField("FTPServer", QString::fromLatin1(p.server)), "ftp.shared.test");
        EXPECT_EQ(ftpField("FTPRemotePath", QString::fromLatin1(p.remotePath)), "/www/shared");
        EXPECT_EQ(mailServerField(QString::fromLatin1(p.mailServer)), "smtp.shared.test");
        // Checked before the product notes a document of its own, while the list still holds just
        // the shared one.
        EXPECT_EQ(RecentDocuments::paths(),
                  QStringList{pathInHome(QStringLiteral("Shared Site/Home.velkpage"))});
        RecentDocuments::noteDocument(pathInHome(QString::fromLatin1(p.document)));
        defaults.synchronize();
    }
    // Back in each product, only its own changes show.
    for (const auto& p : products) {
        SCOPED_TRACE(p.product);
        launchAs(QString::fromLatin1(p.product));
        EXPECT_EQ(ftpField("FTPServer"), QString::fromLatin1(p.server));
        EXPECT_EQ(ftpField("FTPRemotePath"), QString::fromLatin1(p.remotePath));
        EXPECT_EQ(mailServerField(), QString::fromLatin1(p.mailServer));
        // The newest document comes first, and the one taken over from the shared file stays
        // behind it.
        EXPECT_EQ(RecentDocuments::paths(),
                  (QStringList{pathInHome(QString::fromLatin1(p.document)),
                               pathInHome(QStringLiteral("Shared Site/Home.velkpage"))}));
    }
    ASSERT_TRUE(shared.open(QIODevice::ReadOnly));
    // Taking over the settings only reads the shared file: after four launches its bytes are
    // unchanged.
    EXPECT_EQ(shared.readAll(), sharedBytes);
}

} // namespace
