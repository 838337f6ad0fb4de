/*
 * Lays out a read-only text view above Cancel and Send buttons in a window of its own. The summary
 * text and what the two buttons do come from the window's user, through the getters.
 */
#include "publish/mail/ReviewMailDataWindowController.h"

#include "platform/DialogKeys.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ReviewMailDataWindowController::ReviewMailDataWindowController(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_textView(new QPlainTextEdit(this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
    , m_sendButton(new QPushButton(tr("Send"), this))
{
    setObjectName(QStringLiteral("ReviewMailDataWindowController"));
    setWindowTitle(tr("Review Email"));
    m_textView->setObjectName(QStringLiteral("textView"));
    m_textView->setReadOnly(true);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    m_sendButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_sendButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_textView, 1);
    layout->addLayout(buttons);
    resize(560, 440);
    // A plain QWidget has none of QDialog's handling of Return and Escape, so the two buttons are
    // handed to DialogKeys.
    DialogKeys{m_sendButton, m_cancelButton, {}}.install(*this);
}
