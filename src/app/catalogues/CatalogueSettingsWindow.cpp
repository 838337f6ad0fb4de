/*
 * Builds the part of the window that subclasses share: a form whose first row shows the catalogue
 * folder, and below it a button that runs the stored folder callback. Rows that a subclass adds
 * through `form()` come after the folder row. `setOpenWebsiteFolderPath` keeps the stored path and
 * the label in step.
 */
#include "app/catalogues/CatalogueSettingsWindow.h"

#include "platform/DialogKeys.h"
#include "profile/DataCentre.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CatalogueSettingsWindow::CatalogueSettingsWindow(const QString& objectName, FolderChoice selectInputPhotoFolder)
    : m_folderChoice(std::move(selectInputPhotoFolder))
    , m_openWebsiteFolderPathLabel(new QLabel(this))
    , m_form(new QFormLayout)
{
    setObjectName(objectName);
    setWindowTitle(DataCentre::profile().productDisplayName);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_openWebsiteFolderPathLabel->setObjectName(QStringLiteral("openWebsiteFolderPathLabel"));
    // Plain text keeps a folder name that holds angle brackets from being read as rich text.
    m_openWebsiteFolderPathLabel->setTextFormat(Qt::PlainText);
    m_openWebsiteFolderPathLabel->setWordWrap(true);

    auto* choose = new QPushButton(tr("Select Folder to Scan..."), this);
    choose->setObjectName(QStringLiteral("selectInputPhotoFolderButton"));
    // The callback is looked up at each click, so one given later through `setFolderChoice` takes
    // effect without a new connection.
    connect(choose, &QPushButton::clicked, this, [this] {
        if (m_folderChoice)
            m_folderChoice();
    });

    auto* layout = new QVBoxLayout(this);
    m_form->addRow(tr("Catalogue folder:"), m_openWebsiteFolderPathLabel);
    layout->addLayout(m_form);
    layout->addWidget(choose, 0, Qt::AlignRight);
    // The choices are read when the folder is scanned: there is nothing to cancel, and Escape closes.
    DialogKeys{choose, nullptr, {}}.install(*this);
}

void CatalogueSettingsWindow::setOpenWebsiteFolderPath(const QString& path)
{
    m_openWebsiteFolderPath = path;
    m_openWebsiteFolderPathLabel->setText(path);
}
