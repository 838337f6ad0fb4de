/*
 * Builds the sheet that collects a mail's subject, addresses and optional texts, and moves the
 * addresses between its views and the MailingLists store. The constructor makes all the controls
 * and then removes the part its kind of product doesn't use, so some accessors answer null. Saving
 * a list runs in two steps: the popover opens with a proposed name, then saveMailingList compares
 * the typed name with it, stores the list, makes the texts the current set and posts a
 * notification. The tool windows are made on first use and held by QPointer, which turns null when
 * one is destroyed.
 */
#include "publish/mail/MailRecipientWindowController.h"

#include "platform/DialogKeys.h"
#include "platform/NotificationCenter.h"
#include "platform/Popover.h"
#include "platform/UserDefaults.h"
#include "platform/WindowFront.h"
#include "publish/mail/MailListWindowController.h"
#include "publish/mail/PopOverViewController.h"
#include "publish/mail/SavedMailingListWindowController.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The two captions of the save button: "Saved!" stands after a list was saved, until one of the
// address texts is edited.
const QString kSave = QStringLiteral("Save");
const QString kSaved = QStringLiteral("Saved!");

// Answers the widget with its own type, so that a member can be created and named in one
// expression of the initializer list.
template <class Widget> Widget* named(Widget* widget, const char* objectName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

QPlainTextEdit* textView(const char* objectName, QWidget* parent)
{
    auto* view = named(new QPlainTextEdit(parent), objectName);
    // Without this, Tab would be typed into the text instead of moving to the next field.
    view->setTabChangesFocus(true);
    view->setFixedHeight(54);
    return view;
}

QPushButton* button(const QString& title, const char* objectName, QWidget* parent)
{
    return named(new QPushButton(title, parent), objectName);
}

} // namespace

// Members are initialized in the order the header declares them, so m_optionalTextContent must
// stay declared before the header, footer and tooltip views, which take it as their parent.
MailRecipientWindowController::MailRecipientWindowController(bool responsive, QWidget* parent)
    : QDialog(parent)
    , m_mailSubjectTextField(named(new QLineEdit(this), "mailSubjectTextField"))
    , m_toFieldTextView(textView("toFieldTextView", this))
    , m_ccFieldTextView(textView("ccFieldTextView", this))
    , m_bccFieldTextView(textView("bccFieldTextView", this))
    , m_optionalTextContent(named(new QGroupBox(tr("HTML Email Texts"), this), "optionalTextContent"))
    , m_headerTextView(textView("headerTextView", m_optionalTextContent))
    , m_footerTextView(textView("footerTextView", m_optionalTextContent))
    , m_tooltipTextView(textView("tooltipTextView", m_optionalTextContent))
    , m_imageView(named(new QLabel(this), "imageView"))
    , m_mailStorageOptionTextField(named(new QLabel(this), "mailStorageOptionTextField"))
    , m_saveAsDefaultButton(button(kSave, "saveAsDefaultButton", this))
    , m_sendMailButton(button(tr("Send"), "sendMailButton", this))
    , m_cancelButton(button(tr("Cancel"), "cancelButton", this))
    , m_saveMailingListButton(button(tr("Save as Mailing List..."), "saveMailingListButton", this))
    , m_savedMailingListsButton(button(tr("Saved Mailing Lists..."), "savedMailingListsButton", this))
    , m_contactsButton(button(tr("Contacts..."), "contactsButton", this))
{
    setObjectName(QStringLiteral("MailRecipientWindowController"));
    setWindowTitle(tr("Send Email"));
    // Blocks only the parent window and its ancestors while the sheet is open, so windows of other
    // documents stay usable.
    setWindowModality(Qt::WindowModal);

    auto* addresses = new QFormLayout;
    addresses->addRow(tr("Subject:"), m_mailSubjectTextField);
    addresses->addRow(tr("To:"), m_toFieldTextView);
    addresses->addRow(tr("Cc:"), m_ccFieldTextView);
    addresses->addRow(tr("Bcc:"), m_bccFieldTextView);
    auto* lists = new QHBoxLayout;
    lists->addWidget(m_saveMailingListButton);
    lists->addWidget(m_savedMailingListsButton);
    lists->addWidget(m_contactsButton);
    lists->addStretch(1);
    auto* optional = new QFormLayout(m_optionalTextContent);
    optional->addRow(tr("Header:"), m_headerTextView);
    optional->addRow(tr("Footer:"), m_footerTextView);
    optional->addRow(tr("Tooltip:"), m_tooltipTextView);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_mailStorageOptionTextField, 1);
    buttons->addWidget(m_saveAsDefaultButton);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_sendMailButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(addresses);
    layout->addLayout(lists);
    // The responsive products mail the page itself, which has no header, footer or tooltip.
    if (responsive) {
        // Deleting the group box deletes the three text views inside it as well. Their pointers
        // have to be cleared with it, and callers of headerTextView, footerTextView and
        // tooltipTextView must expect null on a responsive sheet.
        delete m_optionalTextContent;
        m_optionalTextContent = nullptr;
        m_headerTextView = m_footerTextView = m_tooltipTextView = nullptr;
        m_imageView->setPixmap(QApplication::windowIcon().pixmap(96, 96));
        m_imageView->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_imageView);
    } else {
        // The counterpart of the branch above: on a non-responsive sheet imageView() answers null,
        // and the three text views exist.
        delete m_imageView;
        m_imageView = nullptr;
        layout->addWidget(m_optionalTextContent);
    }
    layout->addLayout(buttons);
    // The width is a wish; the height of 0 leaves it to the layout's minimum, which differs
    // between the two kinds of sheet.
    resize(560, 0);
    DialogKeys{m_sendMailButton, m_cancelButton, {}}.install(*this);

    // An edit of To, Cc or Bcc means the shown addresses may no longer be the stored ones, so the
    // caption goes back from "Saved!" to "Save". showAddressTexts blocks these signals, so filling
    // the views from code doesn't count as an edit.
    for (QPlainTextEdit* view : {m_toFieldTextView, m_ccFieldTextView, m_bccFieldTextView})
        connect(view, &QPlainTextEdit::textChanged, this, [this] { m_saveAsDefaultButton->setText(kSave); });
    connect(m_saveMailingListButton, &QPushButton::clicked, this,
            &MailRecipientWindowController::showSaveMailingListPopoverAction);
    connect(m_savedMailingListsButton, &QPushButton::clicked, this,
            &MailRecipientWindowController::toggleSavedMailingListDrawer);
    connect(m_contactsButton, &QPushButton::clicked, this, &MailRecipientWindowController::toggleMailingListDrawer);
    // Whoever posts kGrabCurrentList gets this sheet's texts stored as the current set.
    NotificationCenter::defaultCenter().addObserver(this, MailingLists::kGrabCurrentList,
                                                    [this](const Notification&) { saveAsDefault(); });
}

MailRecipientWindowController::~MailRecipientWindowController()
{
    // The observer's callback holds a bare pointer to this sheet; left registered, the next post
    // would call into a destroyed object.
    NotificationCenter::defaultCenter().removeObserver(this);
}

MailingLists::Texts MailRecipientWindowController::addressTexts() const
{
    return {m_toFieldTextView->toPlainText(), m_ccFieldTextView->toPlainText(), m_bccFieldTextView->toPlainText()};
}

// Replaces all three texts, empty ones included, so an empty cc clears the Cc view instead of
// keeping what stood there.
void MailRecipientWindowController::showAddressTexts(const MailingLists::Texts& texts)
{
    const struct {
        QPlainTextEdit* view;
        const QString& text;
    } fields[] = {{m_toFieldTextView, texts.to}, {m_ccFieldTextView, texts.cc}, {m_bccFieldTextView, texts.bcc}};
    for (const auto& field : fields) {
        // Holds back textChanged until the end of this pass of the loop; the blocker then restores
        // the view's earlier state by itself.
        const QSignalBlocker quiet(field.view);
        field.view->setPlainText(field.text);
        field.view->update();
    }
}

// Leaves the button's caption alone; saveMailingList sets "Saved!" itself after calling this.
void MailRecipientWindowController::saveAsDefault()
{
    // One subject key for both saves: the sheet shows this one when it opens.
    UserDefaults::standard().setObject(m_mailSubjectTextField->text(), MailingLists::kSubjectKey);
    MailingLists::storeCurrent(addressTexts());
}

// Null before the popover is first opened and again once it has been destroyed; the three
// accessors below follow the same rule for their objects.
Popover* MailRecipientWindowController::myPopover() const
{
    return m_myPopover;
}

PopOverViewController* MailRecipientWindowController::popOverViewController() const
{
    return m_popOverViewController;
}

SavedMailingListWindowController* MailRecipientWindowController::savedMailingListViewController() const
{
    return m_savedMailingListViewController;
}

MailListWindowController* MailRecipientWindowController::mailListTableViewController() const
{
    return m_mailListTableViewController;
}

QString MailRecipientWindowController::createMailingListName(const QDateTime& when)
{
    return MailingLists::listName(when);
}

void MailRecipientWindowController::showSaveMailingListPopoverAction()
{
    // At most one popover exists at a time. The QPointer makes this harmless on the first call,
    // when it is null, and after an earlier popover was destroyed.
    delete m_myPopover;
    m_myPopover = new Popover(this);
    m_popOverViewController = new PopOverViewController;
    DialogKeys::ofDrawnDefault(*m_popOverViewController).install(*m_myPopover);
    // Kept as well as shown, because saveMailingList needs it to tell an untouched name from a
    // typed one.
    m_proposedListName = createMailingListName();
    m_popOverViewController->mailingListTitleTextField()->setText(m_proposedListName);
    connect(m_popOverViewController->saveMailingListButton(), &QPushButton::clicked, this,
            &MailRecipientWindowController::saveMailingList);
    m_myPopover->showContent(m_popOverViewController, *m_saveAsDefaultButton, m_saveAsDefaultButton->rect());
}

void MailRecipientWindowController::saveMailingList()
{
    // The popover's content may be gone when this is called; an empty title then leads to a
    // time-stamped name just as an emptied field does.
    QString title = m_popOverViewController ? m_popOverViewController->mailingListTitleTextField()->text().trimmed()
                                            : QString();
    // A proposed name carries the time the popover was opened. If it was left as it stood, a new
    // one is made so that the name tells when the list was saved; a typed name such as "Family" is
    // kept.
    if (title.isEmpty() || title == m_proposedListName)
        title = createMailingListName();
    // The whole set is read, extended and written back. Titles aren't compared, so saving "Family"
    // twice gives two entries.
    QList<MailingLists::SavedList> lists = MailingLists::savedLists();
    lists.append({addressTexts(), title});
    MailingLists::storeSavedLists(lists);
    saveAsDefault();
    if (m_myPopover)
        m_myPopover->close();
    // Posted after the lists are stored, so that an observer reading them on this call already
    // finds the new one.
    NotificationCenter::defaultCenter().post(MailingLists::kListUpdated, this);
    m_saveAsDefaultButton->setText(kSaved);
}

// Makes the window once, as a child that is destroyed with this sheet; later calls reuse it and
// bring it forward, and don't close it.
void MailRecipientWindowController::toggleSavedMailingListDrawer()
{
    if (!m_savedMailingListViewController)
        m_savedMailingListViewController = new SavedMailingListWindowController(this);
    WindowFront::bringToFront(*m_savedMailingListViewController);
    m_savedMailingListViewController->updateMailingListTextViews(0);
}

void MailRecipientWindowController::toggleMailingListDrawer()
{
    // Made anew only if there is none or the earlier one was destroyed.
    if (!m_mailListTableViewController)
        m_mailListTableViewController = new MailListWindowController(this);
    WindowFront::bringToFront(*m_mailListTableViewController);
    // Cards written since the last opening are listed too.
    m_mailListTableViewController->populateContacts();
}
