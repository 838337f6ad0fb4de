#pragma once

#include "platform/PDFDocument.h"

#include <QByteArray>

class QWidget;

// Where the pages of a run of many pages go as each is made: a printer or a PDF file. A page is first packed,
// on any thread and apart from the other pages (what costs in putting it out: its pictures compressed into
// the page's PDF), then put out on the GUI thread in the order of the pages, so the run need not keep it. A
// sink let go without finishing puts nothing more out.
class PageSink {
public:
    // A page ready to go out: its PDF, or the page itself where it can only be drawn on the GUI thread.
    struct Packed {
        PDFPage page;
        QByteArray data;
    };

    virtual ~PageSink() = default;
    // Safe to call on any thread while pages are put out. Leaves the page as it is unless overridden.
    virtual Packed pack(PDFPage page) const { return {std::move(page), {}}; }
    // False when the page could not be put out: the run ends there, and finishing tells the user.
    virtual bool addPacked(const Packed& page) = 0;
    bool addPage(const PDFPage& page) { return addPacked(pack(page)); }
    // Puts out the pages added: every page of the run, or those made before the user stopped it. False (after
    // telling the user, over `parent`) when they could not be.
    virtual bool finish(QWidget* parent) = 0;
    // Tells the user that the run was stopped after `made` of its `total` pages, and what became of them.
    virtual void tellStopped(int made, int total, QWidget* parent) const = 0;
};
