/*
 * Lays out a single row with a label, the link field and a Save button, and leaves reading the
 * link and reacting to the button to the caller.
 */
#include "canvas/media/HyperLinkWindowController.h"

#include "canvas/popovers/VelkNSTextField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

HyperLinkWindowController::HyperLinkWindowController(QWidget* parent)
    : QDialog(parent)
    , m_linkTextbox(new VelkNSTextField(this))
    , m_saveLinkButton(new QPushButton(tr("Save"), this))
{
    setObjectName(QStringLiteral("HyperLinkWindowController"));
    m_linkTextbox->setObjectName(QStringLiteral("linkTextbox"));
    m_linkTextbox->setPlaceholderText(QStringLiteral("http://"));
    m_linkTextbox->setMinimumWidth(320);
    m_saveLinkButton->setObjectName(QStringLiteral("saveLinkButton"));
    // As the default button, Save is pressed by Enter in the dialog.
    m_saveLinkButton->setDefault(true);
    auto* row = new QHBoxLayout(this);
    row->addWidget(new QLabel(tr("Link:"), this));
    // The stretch of 1 gives extra width to the field.
    row->addWidget(m_linkTextbox, 1);
    row->addWidget(m_saveLinkButton);
}
