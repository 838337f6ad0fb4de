#pragma once

#include <QDialog>

class PDFDocument;
class PDFView;
class QPushButton;

// The PDF preview sheet: the last composed sheet as the PDF file holds it. The window's printing makes the
// print button end the sheet with kPrintCode and prints then; closing it any other way prints nothing.
class PrintPreviewWindowController : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPrintCode = 1;

    PrintPreviewWindowController(const PDFDocument& document, QWidget* parent);

    PDFView* pdfView() const { return m_pdfView; }
    QPushButton* printPreviewButton() const { return m_printPreviewButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

private:
    PDFView* m_pdfView;
    QPushButton* m_printPreviewButton;
    QPushButton* m_cancelButton;
};
