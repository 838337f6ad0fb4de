#pragma once

struct PDFPage;
class QWidget;

// Where the pages of a run of many pages go as each is made: a printer or a PDF file. A page handed over is
// put out at once, so the run need not keep it. A sink let go without finishing puts nothing more out.
class PageSink {
public:
    virtual ~PageSink() = default;
    // False when the page could not be put out: the run ends there, and finishing tells the user.
    virtual bool addPage(const PDFPage& page) = 0;
    // Puts out the pages added: every page of the run, or those made before the user stopped it. False (after
    // telling the user, over `parent`) when they could not be.
    virtual bool finish(QWidget* parent) = 0;
    // Tells the user that the run was stopped after `made` of its `total` pages, and what became of them.
    virtual void tellStopped(int made, int total, QWidget* parent) const = 0;
};
