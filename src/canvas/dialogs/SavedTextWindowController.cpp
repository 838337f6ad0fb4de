/*
 * Keeps a list of titled texts in the user defaults and edits one of them at a time. A record is
 * known only by its position, and the text of the index field holds that position between calls.
 * Saving and deleting change m_records, write the whole list out, then reload it, which rebuilds
 * the table and shows a record again. A click in the table takes the shorter path of loading the
 * chosen record into the fields.
 */
#include "canvas/dialogs/SavedTextWindowController.h"

#include "platform/DialogKeys.h"
#include "platform/Format.h"
#include "platform/UserDefaults.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kSavedTextArrayKey = QStringLiteral("savedTextArray");
const QString kTitleKey = QStringLiteral("title");
const QString kTextContentKey = QStringLiteral("textContent");
constexpr int kRowHeight = 80;

QString countLine(qsizetype count)
{
    return QStringLiteral("%1 text saved").arg(count);
}

} // namespace

SavedTextWindowController::SavedTextWindowController(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_tableView(new QTableWidget(this))
    , m_titleTextField(new QLineEdit(this))
    , m_textView(new QPlainTextEdit(this))
    , m_savedTextRecordIndexTextField(new QLineEdit(this))
    , m_savedTextLabel(new QLabel(this))
    , m_addButton(new QPushButton(tr("New"), this))
    , m_saveButton(new QPushButton(tr("Save"), this))
    , m_deleteButton(new QPushButton(tr("Delete"), this))
    , m_chooseButton(new QPushButton(tr("Add To Text Box"), this))
{
    setObjectName(QStringLiteral("SavedTextWindowController"));
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_titleTextField->setObjectName(QStringLiteral("titleTextField"));
    m_textView->setObjectName(QStringLiteral("textView"));
    m_savedTextRecordIndexTextField->setObjectName(QStringLiteral("savedTextRecordIndexTextField"));
    m_savedTextLabel->setObjectName(QStringLiteral("savedTextLabel"));
    m_addButton->setObjectName(QStringLiteral("addButton"));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_chooseButton->setObjectName(QStringLiteral("chooseButton"));

    m_tableView->setColumnCount(1);
    m_tableView->horizontalHeader()->hide();
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_tableView->setWordWrap(true);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    // A cell shows title and text joined in one string, so an edit made in place could not be
    // split back into the two values.
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont rowFont(QStringLiteral("Heiti TC"));
    rowFont.setPointSize(11);
    m_tableView->setFont(rowFont);
    // The index field names the shown record; the user picks records in the list, not by number.
    m_savedTextRecordIndexTextField->setReadOnly(true);
    m_titleTextField->setPlaceholderText(tr("Title"));

    // Fires for selections the user makes; refreshTableView() and selectRow() block the table's
    // signals. Clearing the selection also ends up here, with nothing chosen, and then the fields
    // keep what they show.
    connect(m_tableView, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> chosen = m_tableView->selectedItems();
        if (!chosen.isEmpty())
            displayRecord(chosen.first()->row());
    });
    connect(m_addButton, &QPushButton::clicked, this, &SavedTextWindowController::addNewSavedTextRecord);
    connect(m_saveButton, &QPushButton::clicked, this, &SavedTextWindowController::updateCurrentTextRecord);
    connect(m_deleteButton, &QPushButton::clicked, this, &SavedTextWindowController::deleteSavedTextRecord);

    auto* fields = new QVBoxLayout;
    auto* indexRow = new QHBoxLayout;
    indexRow->addWidget(new QLabel(tr("Record:"), this));
    indexRow->addWidget(m_savedTextRecordIndexTextField);
    indexRow->addStretch();
    fields->addLayout(indexRow);
    fields->addWidget(m_titleTextField);
    fields->addWidget(m_textView, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_deleteButton);
    buttons->addStretch();
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_chooseButton);
    fields->addLayout(buttons);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_tableView, 0, 0);
    layout->addLayout(fields, 0, 1);
    layout->addWidget(m_savedTextLabel, 1, 0, 1, 2);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    resize(720, 420);
    DialogKeys{m_chooseButton, nullptr, {}}.install(*this);

    // Comes last because it fills the table, the label and the fields, which must all be set up by
    // now.
    refreshTableView();
}

void SavedTextWindowController::store()
{
    // The write must come before the refresh: refreshTableView() replaces m_records with what the
    // defaults hold, so a change not yet written would be lost.
    UserDefaults::standard().setObject(m_records, kSavedTextArrayKey);
    refreshTableView();
}

int SavedTextWindowController::shownIndex() const
{
    return int(Format::intValue(m_savedTextRecordIndexTextField->text()));
}

void SavedTextWindowController::saveSavedTextRecord()
{
    // Titles are not compared with those already stored, so saving the same text twice gives two
    // records.
    m_records.append(
        QVariantMap{{kTitleKey, m_titleTextField->text()}, {kTextContentKey, m_textView->toPlainText()}});
    store();
}

void SavedTextWindowController::updateSavedTextRecord(int index)
{
    // The index one past the end, set for a new record, takes this branch too. With 3 records,
    // index 3 appends, and the new record then sits at index 3, where the refresh finds and
    // selects it.
    if (index < 0 || index >= m_records.size()) {
        saveSavedTextRecord();
        return;
    }
    // The record is built anew from the two fields, so any other key the stored map held is
    // dropped.
    m_records[index] =
        QVariantMap{{kTitleKey, m_titleTextField->text()}, {kTextContentKey, m_textView->toPlainText()}};
    store();
}

void SavedTextWindowController::updateCurrentTextRecord()
{
    // An empty field would read as 0 and overwrite the first record. Writing the record count
    // there first makes the save an append.
    if (m_savedTextRecordIndexTextField->text().isEmpty())
        m_savedTextRecordIndexTextField->setText(QString::number(m_records.size()));
    updateSavedTextRecord(shownIndex());
}

void SavedTextWindowController::deleteSavedTextRecord()
{
    const int index = shownIndex();
    // An index past the end names a record not yet saved (or none at all): nothing to remove.
    if (index < 0 || index >= m_records.size())
        return;
    // Later records move down by one while the index field stays as it is. Of 3 records, deleting
    // index 1 shows the former index 2 in its place; deleting index 2 leaves the field past the
    // end, and the refresh falls back to the first record.
    m_records.removeAt(index);
    store();
}

void SavedTextWindowController::addNewSavedTextRecord()
{
    m_titleTextField->clear();
    m_textView->clear();
    // The list itself is unchanged until Save: with 3 records the field reads 3, which names no
    // record yet.
    m_savedTextRecordIndexTextField->setText(QString::number(m_records.size()));
    m_titleTextField->setFocus();
}

void SavedTextWindowController::refreshTableView()
{
    // Replaces the copy in memory, so the positions used below match what is stored.
    m_records = UserDefaults::standard().arrayForKey(kSavedTextArrayKey);
    {
        // Rebuilding the rows can change the selection. Without the block the handler could load
        // another record and overwrite the index field, which is read below to decide what to
        // show.
        const QSignalBlocker quiet(m_tableView);
        m_tableView->clearContents();
        m_tableView->setRowCount(int(m_records.size()));
        for (int row = 0; row < m_records.size(); ++row) {
            // An entry that is not a map turns into an empty one and gives a blank row, so table
            // rows and list positions stay in step.
            const QVariantMap record = m_records.at(row).toMap();
            m_tableView->setItem(
                row, 0,
                new QTableWidgetItem(QStringLiteral("%1 %2 ").arg(record.value(kTitleKey).toString(),
                                                                  record.value(kTextContentKey).toString())));
        }
    }
    m_savedTextLabel->setText(countLine(m_records.size()));
    const int index = shownIndex();
    // An empty index field reads as 0, so at first opening the first record is shown if there is
    // one.
    if (index < 0 || index >= m_records.size()) {
        if (m_records.isEmpty())
            resetRecords();
        else
            selectRow(0);
    } else {
        selectRow(index);
    }
}

void SavedTextWindowController::displayRecord(int index)
{
    if (index < 0 || index >= m_records.size())
        return;
    // A missing key gives an invalid value, whose string is empty, so the field is cleared instead
    // of keeping the previous record's text.
    const QVariantMap record = m_records.at(index).toMap();
    m_titleTextField->setText(record.value(kTitleKey).toString());
    m_textView->setPlainText(record.value(kTextContentKey).toString());
    m_savedTextRecordIndexTextField->setText(QString::number(index));
}

void SavedTextWindowController::selectRow(int index)
{
    if (index < 0 || index >= m_records.size())
        return;
    {
        const QSignalBlocker quiet(m_tableView);
        m_tableView->selectRow(index);
    }
    // Called directly because the blocked signal does not reach the handler. It also reloads the
    // fields when the row was already selected.
    displayRecord(index);
}

void SavedTextWindowController::resetRecords()
{
    m_titleTextField->clear();
    m_textView->clear();
    // Left empty, not 0, so that the next Save takes the new-record path in
    // updateCurrentTextRecord().
    m_savedTextRecordIndexTextField->clear();
}
