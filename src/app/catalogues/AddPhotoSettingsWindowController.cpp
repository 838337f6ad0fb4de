/*
 * Builds the window in its constructor alone: three check boxes, an Add button and their starting
 * state. It connects no handler to Add itself; CatalogueRoad takes the button from its getter and
 * connects the click each time it shows the window.
 */
#include "app/catalogues/AddPhotoSettingsWindowController.h"

#include "platform/DialogKeys.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

AddPhotoSettingsWindowController::AddPhotoSettingsWindowController()
    : m_thumbnailCheckbox(new QCheckBox(tr("Place the photo"), this))
    , m_filepathCheckbox(new QCheckBox(tr("File path in the caption"), this))
    , m_timestampCheckbox(new QCheckBox(tr("Date and time in the caption"), this))
    , m_addButton(new QPushButton(tr("Add"), this))
{
    setObjectName(QStringLiteral("AddPhotoSettingsWindowController"));
    setWindowTitle(QStringLiteral("Add Photo Settings"));
    m_thumbnailCheckbox->setObjectName(QStringLiteral("thumbnailCheckbox"));
    m_filepathCheckbox->setObjectName(QStringLiteral("filepathCheckbox"));
    m_timestampCheckbox->setObjectName(QStringLiteral("timestampCheckbox"));
    m_addButton->setObjectName(QStringLiteral("addButton"));
    // The file path box is left unchecked, as Qt makes it, so an untouched window asks for the
    // photo with its date and time only.
    m_thumbnailCheckbox->setChecked(true);
    m_timestampCheckbox->setChecked(true);
    m_addButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_thumbnailCheckbox);
    layout->addWidget(m_timestampCheckbox);
    layout->addWidget(m_filepathCheckbox);
    layout->addWidget(m_addButton, 0, Qt::AlignRight);
    // Nothing to cancel: Escape closes it, and no photo is added.
    DialogKeys{m_addButton, nullptr, {}}.install(*this);
}
