#pragma once

#include "print/PageRun.h"

class QPrinter;

// The copies asked for in the print panel. A printer of the print system makes them itself from the pages
// sent once; a PDF file has no one to make them, so each copy's pages are sent in turn: the whole run again
// for every copy when the copies are collated, else every page as many times over as copies are asked.
namespace PrintCopies {

// How many times the program itself sends the pages.
int sentCopies(const QPrinter& printer);
// The run's pages as they go to the printer, every copy counted in the progress window.
PageRun::Pages of(PageRun::Pages pages, const QPrinter& printer);

} // namespace PrintCopies
