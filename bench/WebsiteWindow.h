#pragma once

// The document window the website benchmarks show their project folder in.
#include "document/facade/SKTDocument.h"
#include "window/SKTWindowController.h"

namespace BenchPage {

// The document's window, 1280 x 800 and shown, with the website folder as its project; the page list is
// read by the caller.
inline SKTWindowController& websiteWindow(SKTDocument& document, const QString& site)
{
    document.makeWindowControllers();
    auto* window = dynamic_cast<SKTWindowController*>(document.windowController());
    window->resize(1280, 800);
    window->show();
    window->setOpenWebsiteFolderPath(site);
    return *window;
}

} // namespace BenchPage
