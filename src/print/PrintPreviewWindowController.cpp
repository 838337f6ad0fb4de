/*
 * Builds a dialog that shows a finished PDF document above a row with a cancel and a print button.
 * Everything is set up in the constructor, and the widgets are children of the dialog, which
 * deletes them with itself.
 */
#include "print/PrintPreviewWindowController.h"

#include "platform/DialogKeys.h"
#include "platform/PDFView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

PrintPreviewWindowController::PrintPreviewWindowController(const PDFDocument& document, QWidget* parent)
    : QDialog(parent)
    , m_pdfView(new PDFView(this))
    , m_printPreviewButton(new QPushButton(tr("Print..."), this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("PrintPreviewWindowController"));
    setWindowTitle(tr("Print Preview"));
    // Blocks the parent window but not unrelated windows; it has to be set before the dialog is
    // shown to take effect.
    setWindowModality(Qt::WindowModal);
    m_pdfView->setObjectName(QStringLiteral("pdfView"));
    m_printPreviewButton->setObjectName(QStringLiteral("printPreviewButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_pdfView->setDocument(document);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which keeps both buttons at the trailing
    // edge.
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_printPreviewButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pdfView);
    layout->addLayout(buttons);
    resize(520, 640);
    DialogKeys{m_printPreviewButton, m_cancelButton, {}}.install(*this);
}
