/*
 * Shows the stored account in a form and turns the form back into an account record. A list pairs
 * the text fields with their account keys, and both directions walk it: refreshSettings fills the
 * fields from the defaults, accountRecord reads them into a map. The protocol control and the
 * passive box hold values that need translating, so both methods treat them separately. Before
 * reading a record the owner checks the port and normalises the fields. Choosing a saved account
 * in the side panel posts a notification that makes the form load again.
 */
#include "publish/ftp/PreferenceWindowController.h"

#include "platform/DialogKeys.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberField.h"
#include "platform/SegmentedControl.h"
#include "platform/UserDefaults.h"
#include "publish/ftp/FTPAccount.h"
#include "publish/ftp/SavedMailingListViewController.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The saved accounts panel posts under this same text; if one changes alone, a chosen account no
// longer shows here.
const QString kContactUpdated = QStringLiteral("contactUpdated");
const NumberRange kPortRange = NumberField::portRange(QStringLiteral("Port"));

QPushButton* makeButton(const QString& title, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(objectName);
    // Buttons in a dialog are auto-default unless told otherwise, and a focused one would then
    // take Enter from the default button, Save and Close.
    button->setAutoDefault(false);
    return button;
}

} // namespace

PreferenceWindowController::PreferenceWindowController(QWidget* parent)
    : QDialog(parent)
{
    using namespace FTPAccount;
    setObjectName(QStringLiteral("PreferenceWindowController"));
    setWindowTitle(tr("FTP Settings"));
    setWindowModality(Qt::WindowModal);
    m_FTPServer = addKeyedField(QStringLiteral("FTPServer"), kServer);
    m_FTPUsername = addKeyedField(QStringLiteral("FTPUsername"), kUsername);
    m_FTPPassword = addKeyedField(QStringLiteral("FTPPassword"), kPassword);
    m_FTPWebsiteBaseURL = addKeyedField(QStringLiteral("FTPWebsiteBaseURL"), kBaseURL);
    m_FTPServerPortNumber = addKeyedField(QStringLiteral("FTPServerPortNumber"), kPortNumber);
    m_FTPRemotePath = addKeyedField(QStringLiteral("FTPRemotePath"), kRemotePath);
    // Matches the unchecked box below, which emits nothing for its initial state.
    m_FTPPassword->setEchoMode(QLineEdit::Password);

    // The position of a segment is its meaning: FTP is 0, SFTP 1 and FTPS 2. The conversions in
    // FTPAccount work on these indexes, so a new or moved segment has to be matched there.
    m_FTPTypeSegmentedControl =
        new SegmentedControl({QStringLiteral("FTP"), QStringLiteral("SFTP"), QStringLiteral("FTPS")}, this);
    m_FTPTypeSegmentedControl->setObjectName(QStringLiteral("FTPTypeSegmentedControl"));
    m_FTPPassiveModeCheckbox = new QCheckBox(tr("Passive Mode"), this);
    m_FTPPassiveModeCheckbox->setObjectName(QStringLiteral("FTPPassiveModeCheckbox"));
    m_showPasswordCheckbox = new QCheckBox(tr("Show password"), this);
    m_showPasswordCheckbox->setObjectName(QStringLiteral("showPasswordCheckbox"));
    // Connected to toggled and not clicked, so that the owner's setChecked(false) at opening hides
    // the password too.
    connect(m_showPasswordCheckbox, &QCheckBox::toggled, this, &PreferenceWindowController::showHidePassword);

    m_saveAndCloseButton = makeButton(tr("Save and Close"), QStringLiteral("saveAndCloseButton"), this);
    m_saveAndCloseButton->setDefault(true);
    m_testButton = makeButton(tr("Test"), QStringLiteral("testButton"), this);
    m_cancelButton = makeButton(tr("Cancel"), QStringLiteral("cancelButton"), this);
    m_FTPBookmarkButton = makeButton(tr("Saved Accounts"), QStringLiteral("FTPBookmarkButton"), this);
    m_FTPBookmarkButton->setCheckable(true);
    connect(m_FTPBookmarkButton, &QPushButton::clicked, this,
            &PreferenceWindowController::toggleSavedMailingListDrawer);

    m_saveMailingListDrawer = new QFrame(this);
    m_saveMailingListDrawer->setObjectName(QStringLiteral("saveMailingListDrawer"));
    m_saveMailingListDrawer->setFrameShape(QFrame::StyledPanel);
    m_saveMailingListDrawer->setFixedSize(kDrawerWidth, kDrawerHeight);
    m_savedMailingListViewController = new SavedMailingListViewController(m_saveMailingListDrawer);
    auto* drawerLayout = new QVBoxLayout(m_saveMailingListDrawer);
    drawerLayout->addWidget(m_savedMailingListViewController);
    // An explicit hide keeps the panel closed when the sheet itself is shown.
    m_saveMailingListDrawer->hide();

    // The layout places the widgets made above, so it can't be built earlier.
    buildLayout();
    DialogKeys{m_saveAndCloseButton, m_cancelButton, {}}.install(*this);
    NotificationCenter::defaultCenter().addObserver(this, kContactUpdated,
                                                    [this](const Notification&) { refreshSettings(); });
    refreshSettings();
}

// Creates a text field and enters it in the list that refreshSettings and accountRecord walk. A
// field made without this call would be neither filled nor read.
QLineEdit* PreferenceWindowController::addKeyedField(const QString& objectName, const QString& key)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    m_keyedFields.append({field, key});
    return field;
}

void PreferenceWindowController::buildLayout()
{
    m_loginDetailsBox = new QGroupBox(tr("Login Details"), this);
    m_loginDetailsBox->setObjectName(QStringLiteral("loginDetailsBox"));
    auto* login = new QFormLayout(m_loginDetailsBox);
    login->addRow(tr("Protocol:"), m_FTPTypeSegmentedControl);
    login->addRow(tr("Server:"), m_FTPServer);
    login->addRow(tr("Username:"), m_FTPUsername);
    login->addRow(tr("Password:"), m_FTPPassword);
    login->addRow(QString(), m_showPasswordCheckbox);

    m_websiteBaseURLBox = new QGroupBox(tr("Website"), this);
    m_websiteBaseURLBox->setObjectName(QStringLiteral("websiteBaseURLBox"));
    auto* website = new QFormLayout(m_websiteBaseURLBox);
    website->addRow(tr("Website Base URL:"), m_FTPWebsiteBaseURL);
    m_FTPWebsiteBaseURL->setPlaceholderText(QStringLiteral("http://www.example.com"));

    m_advancedSettingsBox = new QGroupBox(tr("Advanced Settings"), this);
    m_advancedSettingsBox->setObjectName(QStringLiteral("advancedSettingsBox"));
    auto* advanced = new QFormLayout(m_advancedSettingsBox);
    advanced->addRow(tr("Port:"), m_FTPServerPortNumber);
    advanced->addRow(tr("Remote Path:"), m_FTPRemotePath);
    advanced->addRow(QString(), m_FTPPassiveModeCheckbox);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_FTPBookmarkButton);
    buttons->addWidget(m_testButton);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_saveAndCloseButton);

    auto* settings = new QVBoxLayout;
    settings->addWidget(m_loginDetailsBox);
    settings->addWidget(m_websiteBaseURLBox);
    settings->addWidget(m_advancedSettingsBox);
    // The open panel is 500 high; when that is more than the settings need, this stretch takes the
    // difference and the buttons stay at the bottom.
    settings->addStretch();
    settings->addLayout(buttons);

    auto* row = new QHBoxLayout(this);
    row->addLayout(settings);
    row->addWidget(m_saveMailingListDrawer, 0, Qt::AlignTop);
    // Ties the sheet to its size hint: it widens by the panel's 250 plus spacing when the panel
    // opens, shrinks back when it closes, and can't be resized by hand.
    row->setSizeConstraint(QLayout::SetFixedSize);
    m_FTPServer->setMinimumWidth(280);
}

// Overwrites whatever is in the fields, so text typed and not saved is lost, also when a saved
// account is chosen while the sheet is open.
void PreferenceWindowController::refreshSettings()
{
    using namespace FTPAccount;
    const UserDefaults& defaults = UserDefaults::standard();
    for (const KeyedField& keyed : m_keyedFields)
        keyed.field->setText(defaults.stringForKey(keyed.key));
    m_FTPTypeSegmentedControl->setSelectedSegment(
        segmentForConnectionType(defaults.stringForKey(kConnectionType)));
    m_FTPPassiveModeCheckbox->setChecked(isPassive(defaults.stringForKey(kConnectionMode)));
}

// The base URL passes two steps, and the order counts: URLCheck works on the result of
// folderChecks. User name and password are left exactly as typed.
void PreferenceWindowController::runValueVerifications()
{
    using namespace FTPAccount;
    m_FTPServerPortNumber->setText(portFilter(m_FTPServerPortNumber->text()));
    m_FTPServer->setText(pathChecks(m_FTPServer->text()));
    m_FTPRemotePath->setText(folderChecks(m_FTPRemotePath->text()));
    m_FTPWebsiteBaseURL->setText(URLCheck(folderChecks(m_FTPWebsiteBaseURL->text())));
}

bool PreferenceWindowController::portNumberAccepted()
{
    return NumberField::accepted(*m_FTPServerPortNumber, kPortRange);
}

// Port and remote path are not looked at, so they may stay empty. Texts aren't trimmed: a single
// space counts as filled in. With user name and base URL both empty, the user name field is
// returned.
QLineEdit* PreferenceWindowController::firstMissingValue() const
{
    for (QLineEdit* field : {m_FTPServer, m_FTPUsername, m_FTPPassword, m_FTPWebsiteBaseURL}) {
        if (field->text().isEmpty())
            return field;
    }
    return nullptr;
}

// Builds a record of eight entries: six texts by their keys, then mode and type. It reads the
// widgets and not the defaults, so it holds unsaved edits, and normalised texts if
// runValueVerifications ran before.
QVariantMap PreferenceWindowController::accountRecord() const
{
    using namespace FTPAccount;
    QVariantMap record;
    for (const KeyedField& keyed : m_keyedFields)
        record.insert(keyed.key, keyed.field->text());
    record.insert(kConnectionMode, m_FTPPassiveModeCheckbox->isChecked() ? kPassive : kActive);
    record.insert(kConnectionType, connectionTypeForSegment(m_FTPTypeSegmentedControl->selectedSegment()));
    return record;
}

// Changes how the text is drawn; the text itself stays, so accountRecord reads the same password
// either way.
void PreferenceWindowController::showHidePassword()
{
    m_FTPPassword->setEchoMode(m_showPasswordCheckbox->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void PreferenceWindowController::toggleSavedMailingListDrawer()
{
    const bool open = !m_saveMailingListDrawer->isVisible();
    // The list may have changed while the panel was closed.
    if (open)
        m_savedMailingListViewController->refreshTableViewAfterUpdate();
    m_saveMailingListDrawer->setVisible(open);
    // A click has already flipped the checkable button; setting it from the panel's state keeps
    // the two in step even when this method is called directly.
    m_FTPBookmarkButton->setChecked(open);
}
