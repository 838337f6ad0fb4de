/*
 * Shows the saved lists beside an editor for the chosen one and writes changes back to the store.
 * The array member is a copy of the stored lists whose indexes match the table's rows, so a row
 * number finds its record. Update and Delete change that copy, store all of it and reload the
 * table from the store. Using a list as the current one stores the editor's texts and notifies the
 * observers.
 */
#include "publish/mail/SavedMailingListWindowController.h"

#include "platform/DialogKeys.h"
#include "platform/NotificationCenter.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr int kRowHeight = 50;

QPlainTextEdit* addressView(const char* objectName, QWidget* parent)
{
    auto* view = new QPlainTextEdit(parent);
    view->setObjectName(QString::fromLatin1(objectName));
    // Tab moves on to the next field instead of putting a tab character into the addresses.
    view->setTabChangesFocus(true);
    return view;
}

QPushButton* button(const QString& title, const char* objectName, QWidget* parent)
{
    auto* made = new QPushButton(title, parent);
    made->setObjectName(QString::fromLatin1(objectName));
    return made;
}

} // namespace

SavedMailingListWindowController::SavedMailingListWindowController(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_tableView(new QListWidget(this))
    , m_listNameTextField(new QLineEdit(this))
    , m_toTextView(addressView("toTextView", this))
    , m_ccTextView(addressView("ccTextView", this))
    , m_bccTextView(addressView("bccTextView", this))
    , m_selectMailingListButton(button(tr("Use as Current List"), "selectMailingListButton", this))
    , m_updateMailingListButton(button(tr("Update"), "updateMailingListButton", this))
    , m_deleteRecordButton(button(tr("Delete"), "deleteRecordButton", this))
{
    setObjectName(QStringLiteral("SavedMailingListWindowController"));
    setWindowTitle(tr("Saved Mailing Lists"));
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_listNameTextField->setObjectName(QStringLiteral("listNameTextField"));

    auto* details = new QWidget(this);
    auto* form = new QFormLayout;
    form->addRow(tr("Name:"), m_listNameTextField);
    form->addRow(tr("To:"), m_toTextView);
    form->addRow(tr("Cc:"), m_ccTextView);
    form->addRow(tr("Bcc:"), m_bccTextView);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteRecordButton);
    buttons->addStretch(1);
    buttons->addWidget(m_updateMailingListButton);
    buttons->addWidget(m_selectMailingListButton);
    auto* detailLayout = new QVBoxLayout(details);
    detailLayout->addLayout(form);
    detailLayout->addLayout(buttons);
    auto* split = new QSplitter(this);
    split->addWidget(m_tableView);
    split->addWidget(details);
    // Extra width goes to the details at index 1; the table keeps the default factor of 0.
    split->setStretchFactor(1, 1);
    // The divider stays where it is.
    split->handle(1)->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    resize(720, 420);
    // Its buttons act on the list chosen; none is the answer, and Escape closes the window.
    DialogKeys{}.install(*this);

    // A change to no row arrives as -1, which empties the editor.
    connect(m_tableView, &QListWidget::currentRowChanged, this,
            &SavedMailingListWindowController::updateMailingListTextViews);
    connect(m_updateMailingListButton, &QPushButton::clicked, this,
            &SavedMailingListWindowController::updateSavedMailListRecord);
    connect(m_deleteRecordButton, &QPushButton::clicked, this,
            &SavedMailingListWindowController::deleteSavedMailListRecord);
    connect(m_selectMailingListButton, &QPushButton::clicked, this,
            &SavedMailingListWindowController::populateCurrentTrueMailingList);
    NotificationCenter::defaultCenter().addObserver(this, MailingLists::kListUpdated,
                                                    [this](const Notification&) { refreshTableViewAfterUpdate(); });
    reloadTable();
}

SavedMailingListWindowController::~SavedMailingListWindowController()
{
    // The observer's lambda holds this window's pointer, so it has to go first; a later
    // notification would otherwise call into a destroyed window.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void SavedMailingListWindowController::reloadTable()
{
    m_savedMailingListArray = MailingLists::savedLists();
    // Clearing and refilling can move the current row, and each move would load the editor from a
    // half-built table. With the signals held back the editor keeps its old texts, so the two
    // refresh methods bring it up to date after the reload.
    const QSignalBlocker quiet(m_tableView);
    m_tableView->clear();
    for (const MailingLists::SavedList& list : m_savedMailingListArray) {
        auto* row = new QListWidgetItem(list.title, m_tableView);
        row->setSizeHint(QSize(0, kRowHeight));
    }
    // With no row current, choosing the same row number again counts as a change and emits the
    // signal that fills the editor.
    m_tableView->setCurrentRow(-1);
}

// An index outside the array, such as -1, selects an empty record, so the same four lines clear
// the editor. The refresh methods call it directly with -1, because the reload itself sends no
// signal.
void SavedMailingListWindowController::updateMailingListTextViews(int index)
{
    const bool inside = index >= 0 && index < m_savedMailingListArray.size();
    const MailingLists::SavedList shown = inside ? m_savedMailingListArray.at(index) : MailingLists::SavedList{};
    m_listNameTextField->setText(shown.title);
    m_toTextView->setPlainText(shown.texts.to);
    m_ccTextView->setPlainText(shown.texts.cc);
    m_bccTextView->setPlainText(shown.texts.bcc);
}

// Reads the editor and not the array, so edits not yet stored are included.
MailingLists::Texts SavedMailingListWindowController::shownTexts() const
{
    return {m_toTextView->toPlainText(), m_ccTextView->toPlainText(), m_bccTextView->toPlainText()};
}

void SavedMailingListWindowController::updateSavedMailListRecord()
{
    const int row = m_tableView->currentRow();
    // The row is -1 when no list is chosen; there is then no record to replace.
    if (row < 0 || row >= m_savedMailingListArray.size())
        return;
    m_savedMailingListArray[row] = {shownTexts(), m_listNameTextField->text()};
    // Stored before the refresh, because the reload replaces the array with what the store holds
    // and the edit would be lost the other way round.
    MailingLists::storeSavedLists(m_savedMailingListArray);
    refreshTableViewAfterUpdate();
}

void SavedMailingListWindowController::deleteSavedMailListRecord()
{
    const int row = m_tableView->currentRow();
    if (row < 0 || row >= m_savedMailingListArray.size())
        return;
    // Later records move up by one to match the reloaded table: after row 1 of three goes, the
    // former row 2 is row 1.
    m_savedMailingListArray.removeAt(row);
    MailingLists::storeSavedLists(m_savedMailingListArray);
    refreshTableViewAfterDelete();
}

void SavedMailingListWindowController::populateCurrentTrueMailingList()
{
    // Stored before the notification goes out, so an observer that reads the current set finds the
    // new texts.
    MailingLists::storeCurrent(shownTexts());
    NotificationCenter::defaultCenter().post(MailingLists::kContactUpdated, this);
}

void SavedMailingListWindowController::refreshTableViewAfterUpdate()
{
    // Remembered before the reload, which leaves no row chosen. With row 2 of four lists, the
    // reload gives -1 and setting 2 again fills the editor from the fresh array. If no row was
    // chosen, or the row no longer exists, the editor is emptied.
    const int row = m_tableView->currentRow();
    reloadTable();
    if (row >= 0 && row < m_savedMailingListArray.size()) {
        m_tableView->setCurrentRow(row);
        return;
    }
    updateMailingListTextViews(-1);
}

// Does not restore the row as an update does, since the old number would now stand for the next
// list.
void SavedMailingListWindowController::refreshTableViewAfterDelete()
{
    reloadTable();
    updateMailingListTextViews(-1);
}
