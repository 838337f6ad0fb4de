/*
 * Drives the SMTP account sheet from its opening to a save, a cancel or a test send. The sheet is
 * filled from the user defaults and its widgets then hold the edits; a save writes them back,
 * while a test takes them straight from the widgets. A test passes the port check, a question and
 * the job's start, and the job's finished signal brings the outcome back to an alert. The methods
 * that read the fields need the sheet to have been shown first.
 */
#include "publish/mail/MailSettings.h"

#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/NumberField.h"
#include "platform/Questions.h"
#include "platform/SegmentedControl.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "publish/mail/MailProviderPresets.h"
#include "publish/mail/MailSendJob.h"
#include "publish/mail/MailSettingWindowController.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kConnectionTypeKey = QStringLiteral("connectionType");
// The same key as the port entry in kTextKeys, so accountShown() can replace an empty port in the
// map with the default.
const QString kPortKey = QStringLiteral("mailPortnumber");
const QString kDefaultPort = QStringLiteral("25");
// An empty port field is saved as the usual port, 25.
const NumberRange kPortRange = NumberField::portRange(QStringLiteral("Port"));
// Segment by segment.
const QString kConnectionTypes[] = {QStringLiteral("STARTTLS"), QStringLiteral("SSL"),
                                    QStringLiteral("None")};
// The index of "SSL" in kConnectionTypes. The two must change together, because a preset selects
// the segment by this number and the stored word is looked up by it.
constexpr int kSSLSegment = 1;
const QString kTestPage = QStringLiteral("test/testemail.html");
const QString kTestSubject = QStringLiteral("Test email from %1");
const QString kErrorLogTitle = QStringLiteral("Error log");

const QString kTestSettingsInformative =
    QStringLiteral("This App will send a test email to %1 using the mail settings entered here.\nSMTP "
                   "Server: %2\nUsername: %3");
const QString kMailSentMessage = QStringLiteral("Mail Sent");
const QString kMailSentInformative = QStringLiteral(
    "The test email has been sent to %1, you should receive it within a few minutes.\n\nIf you are not able "
    "to "
    "find it in the Mail Inbox, please also check in the spam folder in case it's mis-filtered.");
const QString kFailedInformative =
    QStringLiteral("Please double check Sender Settings and check Error Log for more details.");
const QString kSendingTest = QStringLiteral("Sending a test email to %1");
const QString kTestStopped = QStringLiteral("Test Email Stopped");

// The six text fields and their keys.
struct TextKey {
    // A getter instead of a widget, so one table serves both filling and reading the fields,
    // whichever sheet instance exists at the time.
    QLineEdit* (MailSettingWindowController::*field)() const;
    const char* key;
};
const TextKey kTextKeys[] = {
    {&MailSettingWindowController::mailName, "mailName"},
    {&MailSettingWindowController::mailAddress, "mailAddress"},
    {&MailSettingWindowController::mailServer, "mailSMTPServer"},
    {&MailSettingWindowController::mailUsername, "mailSMTPUsername"},
    {&MailSettingWindowController::mailPassword, "mailPassword"},
    {&MailSettingWindowController::mailServerPortNumber, "mailPortnumber"},
};

// Whether the sheet's port is one the account can be saved and tested with; the alert says what is not.
bool portAccepted(MailSettingWindowController& sheet)
{
    return NumberField::accepted(*sheet.mailServerPortNumber(), kPortRange);
}

// Finds the segment by an exact, case-sensitive match: "SSL" gives 1 and "None" gives 2. An
// unknown or empty word falls back to 0, STARTTLS.
int segmentOfConnectionType(const QString& type)
{
    for (int segment = 0; segment < int(std::size(kConnectionTypes)); ++segment) {
        if (kConnectionTypes[segment] == type)
            return segment;
    }
    return 0;
}

} // namespace

MailSettings::MailSettings(LogShower showLog, QObject* parent)
    : QObject(parent)
    , m_showLog(std::move(showLog))
    , m_job(std::make_unique<MailSendJob>())
{
    // Connected once here, because the same job object carries every test send.
    connect(m_job.get(), &MailSendJob::finished, this, &MailSettings::finishSend);
}

MailSettings::~MailSettings()
{
    // A running test send is stopped before the sheet its result would reach goes.
    m_job.reset();
    // If the sheet's parent window was destroyed first, it took the sheet with it and the QPointer
    // is null; deleting null does nothing.
    delete m_mailSettingsWindowController;
}

MailSettingWindowController* MailSettings::mailSettingsWindowController() const
{
    return m_mailSettingsWindowController;
}

void MailSettings::showMailSettings(QWidget* mainWindow)
{
    // The pointer is null on first use and again after a parent window destroyed the sheet. Either
    // way a new sheet is wired here, once, so a click on a kept sheet does not run its slot twice.
    if (!m_mailSettingsWindowController) {
        m_mailSettingsWindowController = new MailSettingWindowController(mainWindow);
        MailSettingWindowController* sheet = m_mailSettingsWindowController;
        connect(sheet->saveAndCloseButton(), &QPushButton::clicked, this,
                &MailSettings::hideMailSettingsPanel);
        connect(sheet->cancelButton(), &QPushButton::clicked, this, &MailSettings::cancelMailSettingSheet);
        // Escape rejects a dialog without clicking the Cancel button, so it needs a connection of
        // its own.
        connect(sheet, &QDialog::rejected, this, &MailSettings::cancelMailSettingSheet);
        connect(sheet, &MailSettingWindowController::autoConfigureMatrixActivated, this,
                &MailSettings::autoconfigureMyMailServers);
        connect(sheet->testButton(), &QPushButton::clicked, this, &MailSettings::testEmail);
    } else if (mainWindow && m_mailSettingsWindowController->parentWidget() != mainWindow) {
        // The flags are passed on because setParent() without them resets them, and the dialog
        // would become a child widget inside the main window. Changing the parent also hides the
        // sheet; open() below shows it again.
        m_mailSettingsWindowController->setParent(mainWindow, m_mailSettingsWindowController->windowFlags());
    }
    MailSettingWindowController* sheet = m_mailSettingsWindowController;
    // Saving fields that were not filled from the store would erase the account.
    const UserDefaults& defaults = UserDefaults::standard();
    // Refilled at each opening, also for a kept sheet, so edits that were cancelled do not come
    // back.
    for (const TextKey& entry : kTextKeys)
        (sheet->*entry.field)()->setText(defaults.stringForKey(QString::fromLatin1(entry.key)));
    sheet->connectionSegmentedControl()->setSelectedSegment(
        segmentOfConnectionType(defaults.stringForKey(kConnectionTypeKey)));
    // A test may still be running when the sheet opens again, and sendEmailNow() does nothing
    // while one is.
    sheet->testButton()->setEnabled(!sending());
    sheet->open();
    sheet->raise();
    sheet->activateWindow();
}

void MailSettings::cancelMailSettingSheet()
{
    closeSheet();
}

// The common end of Cancel, Escape and Save and Close. The sheet is hidden and not deleted, so
// saveMailSettings() can still read its fields afterwards.
void MailSettings::closeSheet()
{
    // The test belongs to the sheet it was started from.
    m_progress.stop();
    if (m_mailSettingsWindowController)
        m_mailSettingsWindowController->hide();
}

void MailSettings::hideMailSettingsPanel()
{
    if (!portAccepted(*m_mailSettingsWindowController))
        return;
    closeSheet();
    saveMailSettings();
}

// Builds a map with the keys of the user defaults, so the same map serves the save and the test
// job. insert() replaces an existing entry: with an empty port, the loop's "" under the port key
// becomes "25".
QVariantMap MailSettings::accountShown() const
{
    const MailSettingWindowController* sheet = m_mailSettingsWindowController;
    QVariantMap account;
    for (const TextKey& entry : kTextKeys)
        account.insert(QString::fromLatin1(entry.key), (sheet->*entry.field)()->text());
    if (sheet->mailServerPortNumber()->text().isEmpty())
        account.insert(kPortKey, kDefaultPort);
    // Any segment other than 1 or 2, no selection included, is kept as STARTTLS, the same fallback
    // segmentOfConnectionType() has for reading.
    const int segment = sheet->connectionSegmentedControl()->selectedSegment();
    account.insert(kConnectionTypeKey,
                   segment == 1 || segment == 2 ? kConnectionTypes[segment] : kConnectionTypes[0]);
    return account;
}

void MailSettings::saveMailSettings()
{
    MailSettingWindowController* sheet = m_mailSettingsWindowController;
    // accountShown() would supply the default anyway; setting the field too keeps the sheet in
    // step with what is stored.
    if (sheet->mailServerPortNumber()->text().isEmpty())
        sheet->mailServerPortNumber()->setText(kDefaultPort);
    UserDefaults& defaults = UserDefaults::standard();
    const QVariantMap account = accountShown();
    for (auto value = account.cbegin(); value != account.cend(); ++value)
        defaults.setObject(value.value(), value.key());
}

// The user name is copied from the address as it stands at this moment, so an address typed later
// does not reach it. The sender's name, address and password are left alone, and a title without a
// preset changes nothing.
void MailSettings::autoconfigureMyMailServers()
{
    MailSettingWindowController* sheet = m_mailSettingsWindowController;
    const MailProviderPresets::Preset* preset = MailProviderPresets::presetTitled(sheet->selectedCellTitle());
    if (!preset)
        return;
    sheet->mailServer()->setText(preset->host);
    sheet->mailServerPortNumber()->setText(preset->port);
    sheet->mailUsername()->setText(sheet->mailAddress()->text());
    if (preset->ssl)
        sheet->connectionSegmentedControl()->setSelectedSegment(kSSLSegment);
}

void MailSettings::testEmail()
{
    MailSettingWindowController* sheet = m_mailSettingsWindowController;
    if (!portAccepted(*sheet))
        return;
    // One arg() call with three texts fills the places in a single pass, so a "%2" typed into the
    // address stays as typed and is not replaced by the server.
    Alert alert(Question::SendTestMail,
                kTestSettingsInformative.arg(sheet->mailAddress()->text(), sheet->mailServer()->text(),
                                             sheet->mailUsername()->text()));
    if (alert.runModal(sheet) == Alert::FirstButton)
        sendEmailNow();
}

void MailSettings::sendEmailNow()
{
    if (sending())
        return;
    MailSettingWindowController* sheet = m_mailSettingsWindowController;
    const ProductProfile& profile = DataCentre::profile();
    // Joins the resources folder, the product's template folder and the page's relative path.
    // filePath() only builds the path and does not check that the file exists.
    const QString page =
        QDir(QDir(Bundle::main().resourcesPath()).filePath(profile.templateFolder)).filePath(kTestPage);
    const QString subject = kTestSubject.arg(profile.productDisplayName);
    const QStringList to{sheet->mailAddress()->text()};
    // The account as the sheet shows it: nothing is stored before Save and Close.
    if (!m_job->start(page, subject, {to, {}, {}}, accountShown()))
        return;
    // Reached only when the job has started, so a refused start leaves the button usable and opens
    // no progress window. finishSend() arranges for the button to be enabled again.
    sheet->testButton()->setEnabled(false);
    m_progress.begin(1, kSendingTest.arg(to.first()), [this] { m_job->stop(); });
}

bool MailSettings::sending() const
{
    return m_job->running();
}

void MailSettings::finishSend(bool sent, const QString& details)
{
    // Kept before any alert opens, because mailSentFailed() takes the error log's text from this
    // member.
    m_sendMailResults = details;
    // Hands over what to do for a finished test, for a stopped one and at the very end. The
    // lambdas copy the result and the details, so they do not depend on the signal's arguments
    // living on.
    m_progress.end(
        this,
        [this, sent] {
            if (sent)
                mailSentSuccessfully();
            else
                mailSentFailed();
        },
        [this, details] { testStopped(details); },
        [this] {
            // The test button waits until the test's end has been told.
            if (m_mailSettingsWindowController)
                m_mailSettingsWindowController->testButton()->setEnabled(true);
            Q_EMIT testEmailFinished();
        });
}

// For a log "A\nB\n\nC" the alert shows "A\nB"; a log without an empty line is shown whole.
void MailSettings::testStopped(const QString& details)
{
    // The log's first paragraph is the engine's account of how far the send came.
    Alert(kTestStopped, details.section(QStringLiteral("\n\n"), 0, 0).trimmed()).runModal();
}

void MailSettings::mailSentSuccessfully()
{
    Alert sent(kMailSentMessage,
               kMailSentInformative.arg(m_mailSettingsWindowController->mailAddress()->text()));
    sent.style = Alert::Informational;
    sent.runModal(m_mailSettingsWindowController);
}

void MailSettings::mailSentFailed()
{
    if (Alert(Question::ViewMailErrorLog, kFailedInformative).runModal(m_mailSettingsWindowController) ==
        Alert::FirstButton)
        showConnectionLog(m_sendMailResults);
}

void MailSettings::showConnectionLog(const QString& text)
{
    m_showLog(kErrorLogTitle, text);
}
