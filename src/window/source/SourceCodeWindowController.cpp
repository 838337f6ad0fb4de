/*
 * Shows a document's generated code in a reusable plain-text window: install() registers the
 * factory that builds one for a document, showCode() fills and raises it, and the button hands
 * copying back to the document.
 */
#include "window/source/SourceCodeWindowController.h"

#include "document/facade/SKTDocument.h"
#include "platform/DialogKeys.h"
#include "platform/WindowFront.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

SourceCodeWindowController::SourceCodeWindowController(SKTDocument& document)
    : m_textView(new QPlainTextEdit(this))
    , m_grabCodeButton(new QPushButton(tr("Copy To Clipboard"), this))
{
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("SourceCodeWindowController"));
    m_textView->setObjectName(QStringLiteral("textView"));
    m_grabCodeButton->setObjectName(QStringLiteral("grabCodeButton"));
    // Lines wrap at the window's edge; the plain text view never turns quotes into typographic ones.
    m_textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the text all the spare height; the button row keeps its own.
    layout->addWidget(m_textView, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_grabCodeButton);
    layout->addLayout(buttons);
    resize(760, 620);
    // The code is read and copied: Escape closes the window.
    DialogKeys{}.install(*this);

    // With the document as receiver, Qt drops the connection when either side is destroyed.
    connect(m_grabCodeButton, &QPushButton::clicked, &document, &SKTDocument::grabSourceCode);
}

void SourceCodeWindowController::install()
{
    // Nothing is built here: a window is made only when the factory is called.
    SKTDocument::setSourceCodeViewerFactory([](SKTDocument& document) -> std::unique_ptr<SourceCodeViewer> {
        return std::make_unique<SourceCodeWindowController>(document);
    });
}

void SourceCodeWindowController::showCode(const QString& title, const QString& code)
{
    setWindowTitle(title);
    // After empty code, code() returns this message, not an empty string.
    m_textView->setPlainText(code.isEmpty() ? QString::fromLatin1(emptyCodeText) : code);
    WindowFront::bringToFront(*this);
}

QString SourceCodeWindowController::code() const
{
    // Read back from the view, as no separate copy is kept.
    return m_textView->toPlainText();
}
