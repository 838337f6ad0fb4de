/*
 * Builds the page title dialog, with a title to edit, a read-only file name and a note that stays
 * hidden for ordinary pages. CanvasSheets makes a new dialog for each opening, fills both fields
 * and calls showTitleOfRecord for a record's page. Nothing here reverses that call.
 */
#include "window/sheets/PageNumberWindowController.h"

#include "window/sheets/RecordTitleNote.h"
#include "window/sheets/SheetLayout.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PageNumberWindowController::PageNumberWindowController(QWidget* parent)
    : QDialog(parent)
    , m_pageTitleTextField(new QLineEdit(this))
    , m_pageFileNameTextField(new QLineEdit(this))
    , m_saveButton(new QPushButton(tr("Save"), this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
    , m_pageTitleNoteLabel(new QLabel(kRecordTitleNote, this))
{
    setObjectName(QStringLiteral("PageNumberWindowController"));
    m_pageTitleTextField->setObjectName(QStringLiteral("pageTitleTextField"));
    m_pageFileNameTextField->setObjectName(QStringLiteral("pageFileNameTextField"));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_pageTitleNoteLabel->setObjectName(QStringLiteral("pageTitleNoteLabel"));
    m_pageTitleNoteLabel->setWordWrap(true);
    // Qt shows children along with their parent unless they were hidden explicitly, so without
    // this the note would appear for each page.
    m_pageTitleNoteLabel->hide();
    // The file name is shown for reference; the sheet does not rename the page.
    m_pageFileNameTextField->setReadOnly(true);

    auto* form = SheetLayout::begin(*this);
    form->addRow(tr("Page Title:"), m_pageTitleTextField);
    form->addRow(m_pageTitleNoteLabel);
    form->addRow(tr("File Name:"), m_pageFileNameTextField);
    SheetLayout::addButtons(*form, *m_cancelButton, *m_saveButton);
}

void PageNumberWindowController::showTitleOfRecord()
{
    // Read-only text can still be selected and copied, which a disabled field would prevent.
    m_pageTitleTextField->setReadOnly(true);
    m_pageTitleNoteLabel->show();
}
