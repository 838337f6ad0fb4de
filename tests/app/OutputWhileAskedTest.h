#pragma once

#include "NamedPageAppTest.h"

#include "print/PrintPanel.h"

#include <QPrinter>

#include <functional>

// An output tried while it asks: every file panel and print panel it opens, and its alerts where the test
// says so, run `whileAsked` while open, before they are answered. The print goes into a PDF file.
class OutputWhileAskedTest : public NamedPageAppTest {
protected:
    void SetUp() override
    {
        NamedPageAppTest::SetUp();
        PrintPanel::setResponder([this](QPrinter& printer) {
            whileAsked();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            ++printJobs;
            return true;
        });
        if (alertsAsk())
            alerts.whileOpen([this] { whileAsked(); });
        panels.whileOpen([this] { whileAsked(); });
    }
    void TearDown() override
    {
        alerts.whileOpen({});
        panels.whileOpen({});
        PrintPanel::setResponder({});
        NamedPageAppTest::TearDown();
    }

    // Whether the output's alerts run `whileAsked` too, as its panels do.
    virtual bool alertsAsk() const { return true; }

    std::function<void()> whileAsked = [] {};
    const QString printed = pathInHome(QStringLiteral("printed/job.pdf"));
    int printJobs = 0;
};
