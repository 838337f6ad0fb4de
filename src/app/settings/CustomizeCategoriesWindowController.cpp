/*
 * Builds a table with one editable name per text style and writes the edits back. The row number
 * ties everything together: field, style and product name at the same index belong to each other.
 * Saving changes the styles in the profile at once and stores the names with a flag in the user
 * defaults, while the profile's own list of names stays untouched, which is what resetting reads
 * from. Both end by hiding the window, so the fields live on for the next showing.
 */
#include "app/settings/CustomizeCategoriesWindowController.h"

#include "platform/DialogKeys.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/ShapeSelectionView.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

// Names saved earlier are stored under these exact keys; with another spelling they would no
// longer be found.
const QString kOverrideKey = QStringLiteral("TextCategoryOverRide");
const QString kDescriptionsKey = QStringLiteral("CustomTextCategoryDescriptions");

} // namespace

CustomizeCategoriesWindowController::CustomizeCategoriesWindowController(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("customizeCategoriesWindow"));
    // Must run only once: a second call would append further fields, and a field's index would no
    // longer be its row.
    windowDidLoad();
}

int CustomizeCategoriesWindowController::numberOfRows() const
{
    const ProductProfile& profile = DataCentre::profile();
    // With 6 styles and 4 names this gives 4 rows, so every row can index both lists.
    return int(std::min(profile.defaultTextViewPresets.size(), profile.textCategoryNames.size()));
}

void CustomizeCategoriesWindowController::windowDidLoad()
{
    setWindowTitle(tr("Customize Category Title"));
    const ProductProfile& profile = DataCentre::profile();
    m_tableView = new QTableWidget(numberOfRows(), 2, this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setHorizontalHeaderLabels({tr("Category"), tr("Description")});
    m_tableView->setColumnWidth(0, kCategoryColumnWidth);
    m_tableView->setColumnWidth(1, kDescriptionColumnWidth);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableView->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < m_tableView->rowCount(); ++row) {
        auto* label = new QLabel(tr("Category %1").arg(row));
        label->setObjectName(QStringLiteral("categoryLabel%1").arg(row));
        // The table takes ownership of its cell widgets.
        m_tableView->setCellWidget(row, 0, label);
        const ShapeSelectionView& preset = *profile.defaultTextViewPresets.at(row);
        auto* field = new QLineEdit(preset.textString());
        field->setObjectName(QStringLiteral("categoryTextField%1").arg(row));
        // Each name shows in its own style: the style's font at a size the row holds, its colours.
        QFont font = preset.font();
        // Only larger fonts shrink: 24 points becomes 18, while 12 stays 12.
        font.setPointSizeF(std::min(font.pointSizeF(), 18.0));
        field->setFont(font);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, preset.textColor());
        // Base is the background a line edit paints behind its text.
        palette.setColor(QPalette::Base, preset.fillColor());
        field->setPalette(palette);
        m_tableView->setCellWidget(row, 1, field);
        // Appended in row order, since saving and resetting find the style by the position in this
        // list.
        m_categoryTextFieldMutableArray.append(field);
    }
    m_saveButton = new QPushButton(tr("Save"), this);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_resetButton = new QPushButton(tr("Reset"), this);
    m_resetButton->setObjectName(QStringLiteral("resetButton"));
    connect(m_saveButton, &QPushButton::clicked, this, &CustomizeCategoriesWindowController::saveCategories);
    connect(m_resetButton, &QPushButton::clicked, this, &CustomizeCategoriesWindowController::resetCategories);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_resetButton);
    buttons->addWidget(m_saveButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_tableView);
    column->addLayout(buttons);
    // The width follows the column constants: 100 + 250 + 40 = 390.
    resize(kCategoryColumnWidth + kDescriptionColumnWidth + 40, 420);
    DialogKeys{m_saveButton, nullptr, {}}.install(*this);
}

void CustomizeCategoriesWindowController::saveCategories()
{
    ProductProfile& profile = DataCentre::mutableProfile();
    QStringList names;
    for (int i = 0; i < m_categoryTextFieldMutableArray.size(); ++i) {
        const QString name = m_categoryTextFieldMutableArray.at(i)->text();
        profile.defaultTextViewPresets.at(i)->setTextString(name);
        // An emptied field is stored as an empty string rather than skipped, which keeps each
        // later name at its style's index.
        names << name;
    }
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setBool(true, kOverrideKey);
    defaults.setObject(names, kDescriptionsKey);
    hide();
}

void CustomizeCategoriesWindowController::resetCategories()
{
    ProductProfile& profile = DataCentre::mutableProfile();
    // Only the flag is cleared; the list of names saved earlier stays in the defaults.
    UserDefaults::standard().setBool(false, kOverrideKey);
    for (int i = 0; i < m_categoryTextFieldMutableArray.size(); ++i) {
        const QString& name = profile.textCategoryNames.at(i);
        profile.defaultTextViewPresets.at(i)->setTextString(name);
        // The fields are filled only at construction, so without this the kept window would go on
        // showing the discarded names.
        m_categoryTextFieldMutableArray.at(i)->setText(name);
    }
    hide();
}
