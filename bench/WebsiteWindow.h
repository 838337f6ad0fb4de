#pragma once

// The document window the website benchmarks show their project folder in.
#include "document/facade/SKTDocument.h"
#include "platform/Bundle.h"
#include "profile/DataCentre.h"
#include "publish/PagePublishing.h"
#include "window/SKTWindowController.h"

#include <QDir>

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

// The label product set up as at launch, drawing its page pictures as a print does, its working folders in
// `working`, with document windows and page publishing as the application has them.
inline void useLabelProductWithWindows(const QString& product, const QString& working)
{
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), product);
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.printLineScale = 2.0f;
    profile.printPointsPerInch = 144.0f;
    DataCentre::runAppSpecificSetups();
    profile.workingFolderPath = working;
    profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
    profile.tempSaveFolder = QDir(working).filePath(QStringLiteral("tempSave000000"));
    QDir().mkpath(QDir(profile.workingFolderPath).filePath(profile.receivedPagesFolderName));
    SKTWindowController::installAsWindowMaker();
    PagePublishing::install();
}

// A label page of one text box per line, one below the other, saved as a page document at `path`; its
// working copy goes into `workingCopy`. Answers whether it was saved.
inline bool saveLabelPage(const QStringList& lines, const QString& workingCopy, const QString& path)
{
    SKTDocument page;
    page.makeWindowControllers();
    page.setTempSavePathLocal(workingCopy);
    QDir().mkpath(page.tempSavePathLocal());
    page.setPageFileExtension(QStringLiteral("html"));
    auto* window = dynamic_cast<SKTWindowController*>(page.windowController());
    int top = 20;
    for (const QString& line : lines) {
        window->addGraphicViewTextBox(line, QString(), -99, QRectF(20, top, 360, 40));
        top += 50;
    }
    return page.saveThisPage(path, 0).ok();
}

} // namespace BenchPage
