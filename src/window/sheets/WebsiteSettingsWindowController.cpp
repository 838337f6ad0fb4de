#include "window/sheets/WebsiteSettingsWindowController.h"

#include "document/core/DocumentTitle.h"
#include "platform/DialogKeys.h"
#include "platform/FreedMemory.h"
#include "platform/StringsTable.h"
#include "profile/DataCentre.h"
#include "window/pages/PageNames.h"
#include "window/pages/VelkNSButton.h"
#include "window/sheets/FavIconView.h"
#include "window/sheets/RecordTitleNote.h"
#include "window/sheets/WebsiteSettingsPicture.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const QString kTitle = QStringLiteral("Website Preferences");
const QString kLocalizable = QStringLiteral("Localizable");
const QString kRowFont = QStringLiteral("Heiti TC");
const QString kPageNumber = QStringLiteral("Page %1");
const QString kPageNumberName = QStringLiteral("pageNumberLabel");
const QColor kDarkGrey(0x55, 0x55, 0x55);
const QColor kLightGrey(0xAA, 0xAA, 0xAA);

const QString kSelectColumn = QStringLiteral("Select");
const QString kIconColumn = QStringLiteral("Icon");
const QString kPageColumn = QStringLiteral("Page");
const QString kPublishingExtColumn = QStringLiteral("Publishing Ext");
const QString kBaseTemplateColumn = QStringLiteral("Base Template");
const QString kMetadataColumn = QStringLiteral("Metadata");
const QString kCustomHeaderCodeColumn = QStringLiteral("Custom Header Code");
const QString kPageWidthColumn = QStringLiteral("Page Width");

// The table's columns in order; the last five only for products with full website settings.
const struct Column {
    const QString& identifier;
    int width;
    const char* header;
    bool fullSettingsOnly;
} kColumns[] = {
    {kSelectColumn, 50, "Select", false},
    {kIconColumn, 100, "Icon", false},
    {kPageColumn, 350, "Title", false},
    {kPublishingExtColumn, 80, "Publishing Ext", true},
    {kBaseTemplateColumn, 80, "Base Template", true},
    {kMetadataColumn, 50, "Metadata", true},
    {kCustomHeaderCodeColumn, 100, "Custom Header Code", true},
    {kPageWidthColumn, 50, "Width", true},
};

QString localized(const QString& text)
{
    return StringsTable::localizedString(text, text, kLocalizable);
}

// A row's text on a clear background in the colour (the palette's own without one): set by the palette, as a
// style sheet per control would make a style of its own for each of the thousands a long list has.
void clearText(QWidget& control, const QColor& colour = {})
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    if (colour.isValid()) {
        palette.setColor(QPalette::Text, colour);
        palette.setColor(QPalette::WindowText, colour);
    }
    control.setPalette(palette);
}

QLineEdit* rowField(QWidget* parent, const QString& name, const QString& text, const QRect& frame,
                    const QColor& colour = {})
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setGeometry(frame);
    field->setFrame(false);
    clearText(*field, colour);
    return field;
}

// Gives a row's field the height of its text in its font, keeping the edge of its frame the row is drawn
// around: the row's font may draw taller lines than the row was drawn for, and the field would cut its text's
// descenders.
void fitHeight(QWidget& field, Qt::Edge kept)
{
    const QRect frame = field.geometry();
    const int height = std::max(frame.height(), field.sizeHint().height());
    field.setGeometry(frame.x(), kept == Qt::TopEdge ? frame.y() : frame.bottom() + 1 - height, frame.width(),
                      height);
}

QLabel* rowLabel(QWidget* parent, const QString& name, const QString& text, const QRect& frame, int size)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setGeometry(frame);
    label->setFont(QFont(kRowFont, size));
    clearText(*label, kLightGrey);
    return label;
}

QCheckBox* rowSwitch(QWidget* parent, const QString& name, bool on)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setChecked(on);
    return box;
}

// A cell that holds one control in its middle.
QWidget* centred(QWidget* control)
{
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control, 0, Qt::AlignCenter);
    return cell;
}

} // namespace

WebsiteSettingsWindowController::WebsiteSettingsWindowController(QWidget* parent)
    : QDialog(parent)
    , m_websiteTitleTextField(new QLineEdit(this))
    , m_websiteDescriptionTextField(new QLineEdit(this))
    , m_websiteTitleLabel(new QLabel(tr("Website Title:"), this))
    , m_websiteDescriptionLabel(new QLabel(tr("Website Description:"), this))
    , m_websiteFavIconLabel(new QLabel(tr("Favicon:"), this))
    , m_favIconImageView(new FavIconView(this))
    , m_tableView(new QTableWidget(this))
    , m_pageTitleNoteLabel(new QLabel(kRecordTitleNote, this))
    , m_saveButton(new QPushButton(localized(QStringLiteral("Save")), this))
    , m_cancelButton(new QPushButton(localized(QStringLiteral("Cancel")), this))
    , m_deleteButton(new QPushButton(localized(QStringLiteral("Delete")), this))
    , m_duplicateButton(new QPushButton(tr("Duplicate"), this))
    , m_moveUpButton(new QPushButton(tr("Move Up"), this))
    , m_moveDownButton(new QPushButton(tr("Move Down"), this))
{
    const ProductProfile& profile = DataCentre::profile();
    setObjectName(QStringLiteral("WebsiteSettingsWindowController"));
    setWindowTitle(kTitle);
    setWindowModality(Qt::WindowModal);
    const std::pair<QObject*, const char*> names[] = {
        {m_websiteTitleTextField, "websiteTitleTextField"},
        {m_websiteDescriptionTextField, "websiteDescriptionTextField"},
        {m_websiteTitleLabel, "websiteTitleLabel"},
        {m_websiteDescriptionLabel, "websiteDescriptionLabel"},
        {m_websiteFavIconLabel, "websiteFavIconLabel"},
        {m_tableView, "tableView"},
        {m_pageTitleNoteLabel, "pageTitleNoteLabel"},
        {m_saveButton, "saveButton"},
        {m_cancelButton, "cancelButton"},
        {m_deleteButton, "deleteButton"},
        {m_duplicateButton, "duplicateButton"},
        {m_moveUpButton, "moveUpButton"},
        {m_moveDownButton, "moveDownButton"},
    };
    for (const auto& [object, name] : names)
        object->setObjectName(QString::fromLatin1(name));

    auto* column = new QVBoxLayout(this);
    // The site's own controls: without full website settings they are left out (the fields keep their
    // values).
    if (profile.fullWebsiteSettings) {
        auto* site = new QGridLayout;
        site->addWidget(m_websiteTitleLabel, 0, 0);
        site->addWidget(m_websiteTitleTextField, 0, 1);
        site->addWidget(m_websiteDescriptionLabel, 1, 0);
        site->addWidget(m_websiteDescriptionTextField, 1, 1);
        site->addWidget(m_websiteFavIconLabel, 0, 2);
        site->addWidget(m_favIconImageView, 0, 3, 2, 1);
        column->addLayout(site);
    } else {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 m_websiteTitleLabel, m_websiteTitleTextField, m_websiteDescriptionLabel,
                 m_websiteDescriptionTextField, m_websiteFavIconLabel, m_favIconImageView})
            control->hide();
    }

    for (const Column& c : kColumns) {
        if (!c.fullSettingsOnly || profile.fullWebsiteSettings)
            m_columns.append(c.identifier);
    }
    m_tableView->setColumnCount(int(m_columns.size()));
    int tableWidth = 0;
    for (int i = 0; i < m_columns.size(); ++i) {
        const Column& c = *std::find_if(std::begin(kColumns), std::end(kColumns),
                                        [&](const Column& k) { return k.identifier == m_columns[i]; });
        auto* header = new QTableWidgetItem(tr(c.header));
        header->setData(Qt::UserRole, c.identifier);
        m_tableView->setHorizontalHeaderItem(i, header);
        // A column is at least as wide as its heading, which the fonts here draw wider than the widths given.
        const int width = std::max(c.width, m_tableView->horizontalHeader()->sectionSizeHint(i));
        m_tableView->setColumnWidth(i, width);
        tableWidth += width;
    }
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableView->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setMinimumSize(tableWidth + 30, 3 * kRowHeight + 30);
    column->addWidget(m_tableView, 1);
    // The titles of records are shown only: the sheet says where they are changed.
    m_pageTitleNoteLabel->setWordWrap(true);
    if (profile.pageTitlesEnabled && DocumentTitle::titlesPagesByRecord())
        column->addWidget(m_pageTitleNoteLabel);
    else
        m_pageTitleNoteLabel->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteButton);
    buttons->addWidget(m_duplicateButton);
    // Without a page order the pages stand in name order: nothing to move.
    if (profile.usePageOrderIndex) {
        buttons->addWidget(m_moveUpButton);
        buttons->addWidget(m_moveDownButton);
    } else {
        m_moveUpButton->hide();
        m_moveDownButton->hide();
    }
    buttons->addStretch(1);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_saveButton);
    m_saveButton->setDefault(true);
    column->addLayout(buttons);

    connect(m_deleteButton, &QPushButton::clicked, this,
            &WebsiteSettingsWindowController::updateDeletedButtons);
    connect(m_duplicateButton, &QPushButton::clicked, this,
            &WebsiteSettingsWindowController::updateDuplicateButtons);
    connect(m_moveUpButton, &QPushButton::clicked, this,
            &WebsiteSettingsWindowController::moveSelectedButtonsUp);
    connect(m_moveDownButton, &QPushButton::clicked, this,
            &WebsiteSettingsWindowController::moveSelectedButtonsDown);
    DialogKeys{m_saveButton, m_cancelButton, {}}.install(*this);
    // A sheet over hundreds of pages holds a row of controls and a picture per page: nothing of it is kept
    // between two openings, which build the rows anew.
    connect(this, &QDialog::finished, this, &WebsiteSettingsWindowController::releaseRows);
}

void WebsiteSettingsWindowController::setSiteIconArray(const QList<VelkNSButton*>& tiles)
{
    m_rows.clear();
    m_nextCopyNumber.clear();
    for (VelkNSButton* tile : tiles)
        m_rows.append(std::make_shared<WebsiteSettingsRow>(WebsiteSettingsRow::fromTile(*tile)));
    reloadData();
}

void WebsiteSettingsWindowController::releaseRows()
{
    // The table lets its cells go once the event loop is back, as one of them may hold the key that closed
    // the sheet.
    auto remaining = std::make_shared<int>(0);
    for (int row = 0; row < m_tableView->rowCount(); ++row) {
        for (int column = 0; column < m_tableView->columnCount(); ++column) {
            if (QWidget* cell = m_tableView->cellWidget(row, column)) {
                ++*remaining;
                connect(cell, &QObject::destroyed, [remaining] {
                    if (--*remaining == 0)
                        FreedMemory::giveBack();
                });
            }
        }
    }
    m_rows.clear();
    m_tableView->setRowCount(0);
}

bool WebsiteSettingsWindowController::isBaseTemplateRow(const WebsiteSettingsRow& row) const
{
    return !row.duplicate && row.pageName == DataCentre::profile().baseTemplateFile;
}

// ---- Row buttons

void WebsiteSettingsWindowController::moveSelectedButtonsUp()
{
    // A selected row passes an unselected one above it; selected rows at the top stay where they are.
    for (qsizetype i = 1; i < m_rows.size(); ++i) {
        if (m_rows[i]->selected && !m_rows[i - 1]->selected)
            m_rows.swapItemsAt(i, i - 1);
    }
    reloadData();
}

void WebsiteSettingsWindowController::moveSelectedButtonsDown()
{
    for (qsizetype i = m_rows.size() - 2; i >= 0; --i) {
        if (m_rows[i]->selected && !m_rows[i + 1]->selected)
            m_rows.swapItemsAt(i, i + 1);
    }
    reloadData();
}

void WebsiteSettingsWindowController::updateDeletedButtons()
{
    m_rows.removeIf([](const Row& row) { return row->selected; });
    reloadData();
}

void WebsiteSettingsWindowController::updateDuplicateButtons()
{
    // Each copy stands right after its row, under a name made from the row's that no page or row has;
    // saving makes the page. Only the copies' cells are made: the rows shown keep theirs, pictures
    // included, so a click costs what it adds however long the list has grown.
    const auto taken = [this](const QString& name) {
        const auto named = [&name](const Row& row) {
            return row->fileName == name || PageNames::stem(row->pageName) == name;
        };
        return (m_nameTaken && m_nameTaken(name)) || std::any_of(m_rows.cbegin(), m_rows.cend(), named);
    };
    int firstAdded = -1;
    for (int index = 0; index < m_rows.size(); ++index) {
        const Row& row = m_rows[index];
        if (!row->selected)
            continue;
        auto copy = std::make_shared<WebsiteSettingsRow>(*row);
        copy->duplicate = true;
        copy->selected = false;
        // Copies of one row take the numbers after the last one handed out since the sheet opened.
        int& next = m_nextCopyNumber[row->fileName];
        copy->fileName = PageNames::copyName(row->fileName, taken, next);
        m_rows.insert(++index, copy);
        m_tableView->insertRow(index);
        fillRow(index);
        if (firstAdded < 0)
            firstAdded = index;
    }
    if (firstAdded >= 0)
        renumberRowsFrom(firstAdded + 1);
}

void WebsiteSettingsWindowController::checkSwitchStates(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    WebsiteSettingsRow& row = *m_rows[index];
    row.inheritMetadata = row.inheritBaseTemplate;
    row.inheritCustomHeaderCode = row.inheritBaseTemplate;
    for (const QString& column : {kMetadataColumn, kCustomHeaderCodeColumn}) {
        const int at = int(m_columns.indexOf(column));
        QWidget* cell = at < 0 ? nullptr : m_tableView->cellWidget(index, at);
        if (auto* box = cell ? cell->findChild<QCheckBox*>() : nullptr) {
            box->setChecked(row.inheritBaseTemplate);
            box->setEnabled(row.inheritBaseTemplate);
        }
    }
}

// ---- Table

void WebsiteSettingsWindowController::reloadData()
{
    m_tableView->clearContents();
    m_tableView->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row)
        fillRow(row);
    enableRowButtons();
}

void WebsiteSettingsWindowController::enableRowButtons()
{
    const bool selected =
        std::any_of(m_rows.cbegin(), m_rows.cend(), [](const Row& row) { return row->selected; });
    for (QPushButton* button : {m_deleteButton, m_duplicateButton, m_moveUpButton, m_moveDownButton})
        button->setEnabled(selected);
}

void WebsiteSettingsWindowController::fillRow(int row)
{
    m_tableView->setRowHeight(row, kRowHeight);
    for (int column = 0; column < m_columns.size(); ++column) {
        if (QWidget* view = viewForColumn(m_columns[column], row))
            m_tableView->setCellWidget(row, column, view);
    }
}

void WebsiteSettingsWindowController::renumberRowsFrom(int first)
{
    // Only the page numbers of a page order tell a row's place.
    if (!DataCentre::profile().usePageOrderIndex)
        return;
    const int at = int(m_columns.indexOf(kPageColumn));
    for (int row = first; row < m_rows.size(); ++row) {
        QWidget* cell = m_tableView->cellWidget(row, at);
        if (auto* number = cell ? cell->findChild<QLabel*>(kPageNumberName) : nullptr)
            number->setText(kPageNumber.arg(row));
    }
}

QLineEdit* WebsiteSettingsWindowController::fileNameField(int row) const
{
    const int column = int(m_columns.indexOf(kPageColumn));
    QWidget* cell = column < 0 ? nullptr : m_tableView->cellWidget(row, column);
    if (!cell)
        return nullptr;
    m_tableView->scrollTo(m_tableView->model()->index(row, column));
    return cell->findChild<QLineEdit*>(QStringLiteral("pageFileNameTextField"));
}

QWidget* WebsiteSettingsWindowController::viewForColumn(const QString& column, int index)
{
    const Row& row = m_rows[index];
    if (column == kSelectColumn) {
        QCheckBox* box = rowSwitch(nullptr, QStringLiteral("selectCheckbox"), row->selected);
        connect(box, &QCheckBox::toggled, this, [this, row](bool on) {
            row->selected = on;
            enableRowButtons();
        });
        return centred(box);
    }
    if (column == kIconColumn)
        return new WebsiteSettingsPicture(row->image, row->picture, kRowHeight);
    if (column == kPageColumn)
        return pageView(row, index);
    if (column == kPublishingExtColumn) {
        QLineEdit* field = rowField(nullptr, QStringLiteral("pagePublishExtTextField"), row->publishExt, {});
        connect(field, &QLineEdit::textChanged, this, [row](const QString& text) { row->publishExt = text; });
        return field;
    }
    if (column == kPageWidthColumn) {
        auto* width = new QLabel(row->pageWidth);
        width->setTextFormat(Qt::PlainText);
        width->setObjectName(QStringLiteral("pageWidthTextField"));
        clearText(*width);
        return width;
    }
    return switchesView(row, column, index);
}

QWidget* WebsiteSettingsWindowController::pageView(const Row& row, int index)
{
    const ProductProfile& profile = DataCentre::profile();
    auto* view = new QWidget;
    view->setFixedSize(350, kRowHeight);
    if (profile.pageTitlesEnabled) {
        QLineEdit* title =
            rowField(view, QStringLiteral("pageTitleTextField"), row->title, {0, 0, 350, 20}, kDarkGrey);
        title->setFont(QFont(kRowFont, 12));
        fitHeight(*title, Qt::TopEdge);
        // A record's title is written from its names at every save: one typed here would be dropped.
        const bool titledByRecord = DocumentTitle::titlesPagesByRecord();
        title->setReadOnly(profile.lockPageTitle || titledByRecord);
        if (titledByRecord)
            title->setToolTip(kRecordTitleNote);
        connect(title, &QLineEdit::textChanged, this, [row](const QString& text) { row->title = text; });
    }
    const QRect nameFrame(0, 60, 250, 20);
    if (profile.usePageOrderIndex) {
        rowLabel(view, kPageNumberName, kPageNumber.arg(index), nameFrame, 10);
    } else {
        QLineEdit* name =
            rowField(view, QStringLiteral("pageFileNameTextField"), row->fileName, nameFrame, kLightGrey);
        name->setFont(QFont(kRowFont, 10));
        // Above the date: the field grows upwards, into the room below the title.
        fitHeight(*name, Qt::BottomEdge);
        name->setReadOnly(profile.lockPageFileName);
        connect(name, &QLineEdit::textChanged, this, [row](const QString& text) { row->fileName = text; });
    }
    rowLabel(view, QStringLiteral("pageFileTimeTextField"), row->fileTime, {0, 80, 250, 20}, 10);
    return view;
}

QWidget* WebsiteSettingsWindowController::switchesView(const Row& row, const QString& column, int index)
{
    // The base template inherits from nobody.
    if (isBaseTemplateRow(*row))
        return nullptr;
    if (column == kBaseTemplateColumn) {
        QCheckBox* box =
            rowSwitch(nullptr, QStringLiteral("inheritBaseTemplateCheckbox"), row->inheritBaseTemplate);
        // The row's place when the switch is used: rows may have been added above it since.
        connect(box, &QCheckBox::toggled, this, [this, row](bool on) {
            row->inheritBaseTemplate = on;
            checkSwitchStates(int(m_rows.indexOf(row)));
        });
        return centred(box);
    }
    const bool metadata = column == kMetadataColumn;
    QCheckBox* box = rowSwitch(nullptr,
                               metadata ? QStringLiteral("inheritMetadataCheckbox")
                                        : QStringLiteral("inheritCustomHeaderCodeCheckbox"),
                               metadata ? row->inheritMetadata : row->inheritCustomHeaderCode);
    box->setEnabled(row->inheritBaseTemplate);
    connect(box, &QCheckBox::toggled, this, [row, metadata](bool on) {
        (metadata ? row->inheritMetadata : row->inheritCustomHeaderCode) = on;
    });
    return centred(box);
}
