/*
 * Shows a log as read-only text in a window of its own and copies it whole to the clipboard. The
 * window can be reused: showLog replaces title and text.
 */
#include "publish/log/ConnectionLogWindowController.h"

#include "platform/Alert.h"
#include "platform/DialogKeys.h"
#include "platform/Pasteboard.h"
#include "platform/WindowFront.h"

#include <QBoxLayout>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kCopiedMessage = QStringLiteral("Copied to Clipboard");

} // namespace

// The Qt::Window flag makes this a separate window even when it has a parent, which still deletes
// it.
ConnectionLogWindowController::ConnectionLogWindowController(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_textView(new QPlainTextEdit(this))
    , m_button(new QPushButton(tr("Copy to Clipboard"), this))
{
    setObjectName(QStringLiteral("ConnectionLogWindowController"));
    m_textView->setObjectName(QStringLiteral("textView"));
    m_button->setObjectName(QStringLiteral("button"));
    // The log is read and copied, not edited; long lines wrap at the window's width so nothing scrolls
    // sideways.
    m_textView->setReadOnly(true);
    m_textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textView->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(m_button, &QPushButton::clicked, this, &ConnectionLogWindowController::grabConnectionLog);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_textView);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_button);
    column->addLayout(buttons);
    resize(560, 420);
    // Nothing to answer: Escape closes the log.
    DialogKeys{}.install(*this);
}

void ConnectionLogWindowController::showLog(const QString& title, const QString& log)
{
    setWindowTitle(title);
    m_log = log;
    // Set as plain text, so angle brackets in a log appear as they are and aren't taken for
    // markup.
    m_textView->setPlainText(log);
    WindowFront::bringToFront(*this);
}

// Copies the text kept by showLog and not the view's selection, so marking a few lines still
// copies the whole log. Before any showLog the copied text is empty.
void ConnectionLogWindowController::grabConnectionLog()
{
    auto* data = new QMimeData;
    data->setText(m_log);
    Pasteboard::setContents(data);
    Alert::show(kCopiedMessage, QString(), this);
}
