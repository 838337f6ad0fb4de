/*
 * Opens, cancels, saves and tests the account sheet, and decides when its values are stored.
 * Opening takes a snapshot of the account keys and fills the fields. Cancelling puts the snapshot
 * back, while saving reads the fields into a record that becomes the current account and goes to
 * the saved list. The test gets such a record without storing it. The sheet is a child of the
 * window it is shown on and can vanish with it, so it is held by a pointer that then turns null.
 */
#include "publish/ftp/FTPSettings.h"

#include "platform/Alert.h"
#include "platform/NotificationCenter.h"
#include "platform/Questions.h"
#include "platform/RefusedField.h"
#include "publish/ftp/FTPAccount.h"
#include "publish/ftp/FTPConnectionTest.h"
#include "publish/ftp/PreferenceWindowController.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The saved accounts panel listens under this same text, so the two must change together.
const QString kMailingListUpdated = QStringLiteral("mailingListUpdated");
const QString kIncompleteInformative = QStringLiteral(
    "Some of the required FTP settings appears to be incomplete.  We recommend double checking "
    "to make sure all fields are completed as required by your web host.");
const QString kAskToTestInformative = QStringLiteral(
    "This App will try to upload a test file named app_ftp_test.html to the FTP server to test connection");

} // namespace

FTPSettings::FTPSettings(LogShower showLog, QObject* parent)
    : QObject(parent)
    , m_connectionTest(std::make_unique<FTPConnectionTest>(std::move(showLog)))
{}

FTPSettings::~FTPSettings()
{
    // The parent window may have deleted the sheet already; the pointer is null then and the
    // delete does nothing. Otherwise the sheet goes here, before the members, while the connection
    // test still exists.
    delete m_preferenceWindowController;
}

PreferenceWindowController* FTPSettings::preferenceWindowController() const
{
    return m_preferenceWindowController;
}

PreferenceWindowController* FTPSettings::makeSheet(QWidget* mainWindow)
{
    auto* sheet = new PreferenceWindowController(mainWindow);
    connect(sheet->saveAndCloseButton(), &QPushButton::clicked, this, &FTPSettings::saveFTPSettings);
    connect(sheet->testButton(), &QPushButton::clicked, this, &FTPSettings::askToTest);
    connect(sheet->cancelButton(), &QPushButton::clicked, this, &FTPSettings::cancelPreferencesModalSheet);
    // Escape and the window's close button cancel too.
    connect(sheet, &QDialog::rejected, this, [this] { m_accountAtOpening.restore(); });
    // The test belongs to the sheet it was started from, whichever way the sheet goes.
    connect(sheet, &QDialog::finished, m_connectionTest.get(), &FTPConnectionTest::stop);
    // One test at a time: the button waits for the running one to end.
    sheet->testButton()->setEnabled(!m_connectionTest->testFTPFlag());
    // With the sheet as context object the connection ends with it, so the lambda can't reach a
    // button that is gone.
    connect(m_connectionTest.get(), &FTPConnectionTest::testFTPFlagChanged, sheet,
            [sheet](bool running) { sheet->testButton()->setEnabled(!running); });
    m_connectionTest->setAlertParent(sheet);
    return sheet;
}

void FTPSettings::showPreferencesPanel(QWidget* mainWindow)
{
    if (!m_preferenceWindowController)
        m_preferenceWindowController = makeSheet(mainWindow);
    // Shown again while open, the sheet keeps the account it opened with. It opens with the password hidden,
    // as it was made.
    if (!m_preferenceWindowController->isVisible()) {
        m_accountAtOpening = DefaultsSnapshot(FTPAccount::keys());
        // Unchecking a checked box emits toggled, and that is what hides the password again.
        m_preferenceWindowController->showPasswordCheckbox()->setChecked(false);
    }
    // The flags are passed along because setParent without them resets them, and the dialog would
    // become a plain child widget.
    if (m_preferenceWindowController->parentWidget() != mainWindow)
        m_preferenceWindowController->setParent(mainWindow, m_preferenceWindowController->windowFlags());
    m_preferenceWindowController->refreshSettings();
    m_preferenceWindowController->open();
    m_preferenceWindowController->raise();
}

void FTPSettings::cancelPreferencesModalSheet()
{
    if (!m_preferenceWindowController)
        return;
    // Restored here because closeSheet ends the dialog as accepted, so the rejected handler
    // doesn't run.
    m_accountAtOpening.restore();
    closeSheet();
}

void FTPSettings::closeSheet()
{
    if (m_preferenceWindowController)
        m_preferenceWindowController->done(QDialog::Accepted);
}

void FTPSettings::saveFTPSettings()
{
    if (!m_preferenceWindowController || !m_preferenceWindowController->portNumberAccepted())
        return;
    // Normalising comes before the search for gaps, so the texts judged are the ones that would be
    // stored. With server and password both empty, any answer but the second button puts the focus
    // on the server, the earlier of the two.
    m_preferenceWindowController->runValueVerifications();
    QLineEdit* missing = m_preferenceWindowController->firstMissingValue();
    if (!missing) {
        saveSettings();
        return;
    }
    const Alert alert(Question::SaveIncompleteFTPSettings, kIncompleteInformative);
    if (alert.runModal(m_preferenceWindowController) == Alert::SecondButton)
        saveSettings();
    else
        RefusedField::focus(*missing);
}

void FTPSettings::saveSettings()
{
    if (!m_preferenceWindowController)
        return;
    // Closing hides the sheet without deleting it, so its fields can still be read below.
    closeSheet();
    const QVariantMap account = m_preferenceWindowController->accountRecord();
    FTPAccount::chooseAccount(account);
    if (FTPAccount::saveAccount(account))
        NotificationCenter::defaultCenter().post(kMailingListUpdated, this);
}

void FTPSettings::askToTest()
{
    if (!m_preferenceWindowController || !m_preferenceWindowController->portNumberAccepted())
        return;
    const Alert alert(Question::TestFTPConnection, kAskToTestInformative);
    if (alert.runModal(m_preferenceWindowController) != Alert::FirstButton)
        return;
    // The fields are rewritten after the user agrees; a declined test leaves them as typed.
    m_preferenceWindowController->runValueVerifications();
    m_connectionTest->testFTPServer(m_preferenceWindowController->accountRecord());
}
