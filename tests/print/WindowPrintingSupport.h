#pragma once

#include "PrintTestSupport.h"

#include "print/PrintPanel.h"
#include "print/WindowPrinting.h"
#include "publish/PagePublishing.h"
#include "window/WebsiteTestSupport.h"

#include <QPrinter>

// A website of label designs in a document window, printing into PDF files that the print panel chooses.
class WindowPrintingTest : public WebsiteTest {
protected:
    void SetUp() override
    {
        WebsiteTest::SetUp();
        PrintTestSupport::setPrintScale();
        DataCentre::loadPrintLabels();
        PagePublishing::install();
        PrintPanel::setResponder([this](QPrinter& printer) {
            ++printJobs;
            if (cancelsPrintPanel)
                return false;
            lastPaperRect = printer.pageLayout().fullRectPoints();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printedPath());
            printer.setCopyCount(copiesAsked);
            return true;
        });
    }
    void TearDown() override
    {
        PrintPanel::setResponder({});
        SKTDocument::setDocumentPublishingFactory({});
        WebsiteTest::TearDown();
    }

    QString printedPath() const { return QDir(homePath()).filePath(QStringLiteral("printed.pdf")); }

    // Pages named and coloured in order, shown in a window whose page is designed on the sheet.
    SKTWindowController& openDesigns(const QList<std::pair<QString, QColor>>& pages, const QString& sheet)
    {
        QStringList order;
        for (const auto& [name, colour] : pages) {
            makePageDocument(site, name, name, {}, kExtension, colour, true);
            order.append(name + u'.' + kExtension);
        }
        ProjectFolder::writeOrderIndex(site, order);
        SKTWindowController& window = openWebsite();
        window.document()->canvasState().selectedPrintSheet = sheet;
        window.adjustPageSize();
        return window;
    }

    // Three designs on a sheet of thirty labels printed from its last spot: one label on the first sheet, the
    // other two on the next.
    SKTWindowController& openThreeDesignsOverTwoSheets()
    {
        SKTWindowController& window = openDesigns({{QStringLiteral("a"), Qt::red},
                                                   {QStringLiteral("b"), Qt::blue},
                                                   {QStringLiteral("c"), Qt::green}},
                                                  PrintTestSupport::kThirtyLabels);
        DataCentre::mutableProfile().printStartingRowSpot = 10;
        DataCentre::mutableProfile().printStartingColumnSpot = 3;
        return window;
    }

    // Runs the action and waits until its composition has ended. The bound is generous, only there to end a
    // composition that never finishes: a loaded machine composes a sheet slowly.
    void compose(WindowPrinting& printing, void (WindowPrinting::*action)())
    {
        QSignalSpy finished(&printing, &WindowPrinting::compositionFinished);
        (printing.*action)();
        if (finished.isEmpty()) {
            ASSERT_TRUE(finished.wait(180000)) << qPrintable(QStringList(alerts.messages()).join(u'|'));
        }
    }

    // Print panels asked for, whether the user cancels them, and the copies asked for in them.
    int printJobs = 0;
    bool cancelsPrintPanel = false;
    int copiesAsked = 1;
    QRectF lastPaperRect;
};
