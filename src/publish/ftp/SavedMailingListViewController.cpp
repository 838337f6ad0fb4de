/*
 * Lists the saved accounts and lets one be chosen or deleted. A table row's index is also the
 * account's index in the saved list, and that is the sole link between them. The list isn't kept
 * here: loading, choosing and deleting read it anew from FTPAccount. Choosing posts a notification
 * for the settings sheet, and a notification posted after a save reloads the table.
 */
#include "publish/ftp/SavedMailingListViewController.h"

#include "platform/NotificationCenter.h"
#include "publish/ftp/FTPAccount.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

const QString kContactUpdatedNotification = QStringLiteral("contactUpdated");
const QString kMailingListUpdated = QStringLiteral("mailingListUpdated");

QString rowText(const QVariantMap& account)
{
    using namespace FTPAccount;
    // Passing the texts in one arg call replaces the markers in a single pass, so a user name
    // containing "%4" is not itself filled in. A missing value becomes an empty text and its line
    // stays.
    return QStringLiteral("%1 %2 %3\n%4\n%5\n")
        .arg(account.value(kConnectionType).toString(), account.value(kUsername).toString(),
             account.value(kServer).toString(), account.value(kBaseURL).toString(),
             account.value(kRemotePath).toString());
}

} // namespace

SavedMailingListViewController::SavedMailingListViewController(QWidget* parent)
    : QWidget(parent)
    , m_tableView(new QTableWidget(0, 1, this))
    , m_chooseRecordButton(new QPushButton(tr("Choose"), this))
    , m_deleteRecordButton(new QPushButton(tr("Delete"), this))
{
    setObjectName(QStringLiteral("savedMailingListViewController"));
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_chooseRecordButton->setObjectName(QStringLiteral("chooseRecordButton"));
    m_deleteRecordButton->setObjectName(QStringLiteral("deleteRecordButton"));
    m_tableView->horizontalHeader()->hide();
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The rows are fixed at this height, so a longer rowText would be cut off unless kRowHeight
    // grows with it.
    m_tableView->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_tableView->setWordWrap(true);
    // A row ends in a line break of its own: an ellipsis there would hide the remote path's last letters.
    m_tableView->setTextElideMode(Qt::ElideNone);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setFont(QFont(kRowFontFamily, kRowFontPointSize));
    connect(m_chooseRecordButton, &QPushButton::clicked, this,
            &SavedMailingListViewController::chooseSavedRecord);
    connect(m_deleteRecordButton, &QPushButton::clicked, this,
            &SavedMailingListViewController::deleteSavedRecord);
    NotificationCenter::defaultCenter().addObserver(
        this, kMailingListUpdated, [this](const Notification&) { refreshTableViewAfterUpdate(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_tableView);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chooseRecordButton);
    buttons->addStretch();
    buttons->addWidget(m_deleteRecordButton);
    column->addLayout(buttons);
    reloadTable();
}

// Rebuilds the rows in list order. Clearing the contents also drops the selection, so a caller
// that wants to keep it must read the row first. The table owns the items and deletes the old
// ones.
void SavedMailingListViewController::reloadTable()
{
    const QVariantList accounts = FTPAccount::savedAccounts();
    m_tableView->clearContents();
    m_tableView->setRowCount(int(accounts.size()));
    for (int row = 0; row < accounts.size(); ++row)
        m_tableView->setItem(row, 0, new QTableWidgetItem(rowText(accounts.at(row).toMap())));
}

// One column and single selection leave at most one selected item; -1 means none.
int SavedMailingListViewController::selectedRow() const
{
    const QList<QTableWidgetItem*> selected = m_tableView->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void SavedMailingListViewController::chooseSavedRecord()
{
    const int row = selectedRow();
    const QVariantList accounts = FTPAccount::savedAccounts();
    // The row comes from the table but the list was just read, so the index is checked against the
    // list's present size.
    if (row < 0 || row >= accounts.size())
        return;
    FTPAccount::chooseAccount(accounts.at(row).toMap());
    NotificationCenter::defaultCenter().post(kContactUpdatedNotification, this);
}

void SavedMailingListViewController::deleteSavedRecord()
{
    const int row = selectedRow();
    QVariantList accounts = FTPAccount::savedAccounts();
    if (row < 0 || row >= accounts.size())
        return;
    // Later accounts move up by one: after deleting row 1 of three, the former row 2 is row 1. The
    // reload leaves nothing selected, so another delete needs a new selection.
    accounts.removeAt(row);
    FTPAccount::storeSavedAccounts(accounts);
    reloadTable();
}

void SavedMailingListViewController::refreshTableViewAfterUpdate()
{
    const int row = selectedRow();
    reloadTable();
    // With row 2 selected and two rows left, 2 is out of range and nothing is selected. If rows
    // before it changed, the same index may now show another account.
    if (row >= 0 && row < m_tableView->rowCount())
        m_tableView->selectRow(row);
}
