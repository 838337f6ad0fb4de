/*
 * Builds the small form for naming a list, with a label, the title field and a save button in one
 * column. It stores nothing and connects no click; whoever shows it reads the field and handles
 * the button through the getters.
 */
#include "publish/mail/PopOverViewController.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PopOverViewController::PopOverViewController(QWidget* parent)
    : QWidget(parent)
    , m_mailingListTitleTextField(new QLineEdit(this))
    , m_saveMailingListButton(new QPushButton(tr("Save Mailing List"), this))
{
    setObjectName(QStringLiteral("PopOverViewController"));
    m_mailingListTitleTextField->setObjectName(QStringLiteral("mailingListTitleTextField"));
    m_mailingListTitleTextField->setMinimumWidth(240);
    m_saveMailingListButton->setObjectName(QStringLiteral("saveMailingListButton"));
    m_saveMailingListButton->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Mailing list name:"), this));
    layout->addWidget(m_mailingListTitleTextField);
    layout->addWidget(m_saveMailingListButton);
}
