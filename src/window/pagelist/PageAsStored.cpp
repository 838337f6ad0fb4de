#include "window/pagelist/PageAsStored.h"

#include "document/core/DocumentAlerts.h"
#include "document/facade/SKTDocument.h"
#include "document/files/WorkingCopyRepair.h"
#include "document/writing/PageSaving.h"
#include "platform/Alert.h"
#include "window/pagelist/PageList.h"
#include "window/pages/VelkNSButton.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct NothingDone {
    const char* message;
    const char* nothing;
};

// By PageAsStored::Output.
constexpr NothingDone kNothingDone[] = {{"Not Exported", "Nothing was exported."},
                                        {"Not Published", "Nothing was sent."},
                                        {"Preview Not Available", "The preview was not opened."},
                                        {"Not Printed", "Nothing was printed."},
                                        {"Not Sent", "Nothing was sent."},
                                        {"Not Shared", "Nothing was shared."}};

const QString kKeptUnsaved =
    QStringLiteral("\"%1\" stays unsaved here, as you chose: it goes out once it is saved.");
const QString kStoredPageNotRead = QStringLiteral(
    "The page %1 was stored again by another program, and could not be read from its document.");

void tellNothingDone(SKTDocument& document, PageAsStored::Output output, const QString& why)
{
    const NothingDone& told = kNothingDone[int(output)];
    Alert(QString::fromLatin1(told.message), why + QStringLiteral("\n\n") + QString::fromLatin1(told.nothing),
          QStringLiteral("OK"))
        .runModal(document.documentWindow());
}

// The page the document shows, saved besides with `saveEdit` when it holds an edit.
bool takeShownPage(SKTDocument& document, bool saveEdit, PageAsStored::Output output)
{
    const DocumentResult result = document.saving().pageAsStored(saveEdit);
    if (result.ok()) {
        // The save's own question about pictures that look unsaved.
        DocumentAlerts::showSaveResult(document, result);
        return true;
    }
    // A page that is not saved over, not having been read whole, goes as it was read, when it has no edit.
    if (result.outcome == DocumentResult::Refused && !document.isDocumentEdited())
        return true;
    const QString why = !result.error.isEmpty()
                            ? result.error
                            : kKeptUnsaved.arg(QFileInfo(document.fileLocation()).fileName());
    tellNothingDone(document, output, why);
    return false;
}

} // namespace

namespace PageAsStored {

bool page(SKTDocument& document, Output output)
{
    return takeShownPage(document, false, output);
}

bool website(SKTDocument& document, const PageList& pages, Output output)
{
    return takeShownPage(document, true, output) && otherPages(document, pages, output);
}

bool otherPages(SKTDocument& document, const PageList& pages, Output output)
{
    const QString shown = QFileInfo(document.fileLocation()).fileName();
    const QDir website(pages.openWebsiteFolderPath());
    for (const VelkNSButton* tile : pages.siteIconArray()) {
        if (tile->documentName() == shown)
            continue;
        if (!WorkingCopyRepair::takeStoredVersion(website.filePath(tile->documentName()),
                                                  pages.openWebsiteFolderTempPath(),
                                                  tile->pageLocalFileName())) {
            tellNothingDone(document, output, kStoredPageNotRead.arg(tile->documentName()));
            return false;
        }
    }
    return true;
}

} // namespace PageAsStored
