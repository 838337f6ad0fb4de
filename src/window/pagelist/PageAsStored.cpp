#include "window/pagelist/PageAsStored.h"

#include "document/core/DocumentAlerts.h"
#include "document/facade/SKTDocument.h"
#include "document/files/StoredPageSignature.h"
#include "document/files/WorkingCopyRepair.h"
#include "document/writing/PageSaving.h"
#include "platform/Alert.h"
#include "platform/AskedAgain.h"
#include "window/pagelist/OtherCopiesWork.h"
#include "window/pagelist/PageList.h"
#include "window/pages/ProjectFolder.h"
#include "window/pages/VelkNSButton.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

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
const QString kStoredAgainOne = QStringLiteral("%1 was stored again by another program; %2 its new version?");
const QString kStoredAgainMany =
    QStringLiteral("%1 were stored again by another program; %2 their new versions?");
const QString kGoneOne =
    QStringLiteral("%1 was renamed or removed by another program; %2 the pages the website holds now?");
const QString kGoneMany =
    QStringLiteral("%1 were renamed or removed by another program; %2 the pages the website holds now?");
const QString kAddedOne =
    QStringLiteral("%1 was added by another program; %2 the pages the website holds now?");
const QString kAddedMany =
    QStringLiteral("%1 were added by another program; %2 the pages the website holds now?");
const QString kOtherPages = QStringLiteral("%1 and %2 other pages");
const QString kMergeCounted = QStringLiteral("%1 of %2 personalized designs made");
const QString kStoppedWaiting = QStringLiteral(
    "You stopped waiting for the personalized designs another running copy is making in this project.");
// Named one by one in a question asked again; more are counted.
constexpr qsizetype kPagesNamed = 5;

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

// The bytes of each stored document an output takes, by its path, as they are on the disk now (none for a
// document gone).
using StoredVersions = QMap<QString, QByteArray>;

StoredVersions storedVersions(const QStringList& documents)
{
    StoredVersions versions;
    for (const QString& path : documents) {
        const std::optional<StoredPageSignature> signature = StoredPageSignature::of(path);
        versions.insert(path, signature ? signature->checksum : QByteArray());
    }
    return versions;
}

// What the output does with the pages, as the question asked again names it: by PageAsStored::Output.
constexpr const char* kDoing[] = {"export", "publish", "preview", "print", "send", "share"};

// "a", "a" and "b", "a", "b" and "c"; "a", "b", "c", "d", "e" and 7 other pages.
QString namesOf(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths.mid(0, kPagesNamed))
        names << u'"' + QFileInfo(path).fileName() + u'"';
    if (paths.size() > kPagesNamed)
        return kOtherPages.arg(names.join(QStringLiteral(", ")), QString::number(paths.size() - kPagesNamed));
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// What another program changed of the pages since the output's questions were answered, as the questions
// asked again lead with it.
QString whatChanged(const StoredVersions& asked, const StoredVersions& now, PageAsStored::Output output)
{
    QStringList storedAgain;
    QStringList gone;
    QStringList added;
    for (auto version = asked.cbegin(); version != asked.cend(); ++version) {
        const QByteArray stored = now.value(version.key());
        if (stored == version.value() || version.value().isEmpty())
            continue;
        (stored.isEmpty() ? gone : storedAgain) << version.key();
    }
    for (auto version = now.cbegin(); version != now.cend(); ++version) {
        if (!version.value().isEmpty() && asked.value(version.key()).isEmpty())
            added << version.key();
    }
    const QString doing = QString::fromLatin1(kDoing[int(output)]);
    QStringList told;
    const auto tell = [&](const QStringList& pages, const QString& one, const QString& many) {
        if (!pages.isEmpty())
            told << (pages.size() == 1 ? one : many).arg(namesOf(pages), doing);
    };
    tell(storedAgain, kStoredAgainOne, kStoredAgainMany);
    tell(gone, kGoneOne, kGoneMany);
    tell(added, kAddedOne, kAddedMany);
    return told.join(u' ');
}

// Takes the pages with `take` (told whether it is the last take, the one the output writes from), asking what
// the output asks in between: its checks read the pages as stored, and are made again of pages stored anew
// while they or the panel were open, until the pages stored are those the checks read. A question asked
// again says what changed since it was answered.
bool takeAsking(const std::function<bool(bool last)>& take, const std::function<QStringList()>& documents,
                const PageAsStored::Asking& asking, PageAsStored::Output output)
{
    if (!asking.checks && !asking.panel)
        return take(true);
    if (!take(false))
        return false;
    StoredVersions asked = storedVersions(documents());
    if ((asking.checks && !asking.checks()) || (asking.panel && !asking.panel()))
        return false;
    // The output's own save of an edit, in the last take, is no page stored anew.
    for (StoredVersions now = storedVersions(documents()); now != asked; now = storedVersions(documents())) {
        const QString changed = whatChanged(asked, now, output);
        if (!take(false))
            return false;
        asked = storedVersions(documents());
        const AskedAgain again(changed);
        if (asking.checks && !asking.checks())
            return false;
    }
    return take(true);
}

// The project's pages are taken once no other running copy's merge writes copies into the folder: the
// output waits for one under way, and marks its own work before it looks, so that a merge that starts
// meanwhile waits for the output. Its mark is set aside while it waits, so a merge that waits for it goes
// on. Null when the user stopped waiting (and was told).
PageAsStored::Hold markedOutput(SKTDocument& document, const QString& project, PageAsStored::Output output)
{
    for (;;) {
        auto mark = std::make_shared<RunningCopies::WorkMark>(project, RunningCopies::Work::Output);
        if (RunningCopies::workInOtherCopies(project, RunningCopies::Work::Merge).copies == 0)
            return mark;
        mark.reset();
        if (!OtherCopiesWork::waitFor(project, RunningCopies::Work::Merge, QString(), kMergeCounted,
                                      [&] { tellNothingDone(document, output, kStoppedWaiting); }))
            return nullptr;
    }
}

// Every page of the website, the page shown saved as the output writes when `saveShownEdit`: an output the
// user ends at a question or a panel leaves its edit unsaved.
bool takeEveryPage(SKTDocument& document, PageList& pages, bool saveShownEdit, PageAsStored::Output output,
                   const PageAsStored::Asking& asking, PageAsStored::Hold* held)
{
    const QString project = pages.openWebsiteFolderPath();
    PageAsStored::Hold mark = markedOutput(document, project, output);
    if (!mark)
        return false;
    const auto take = [&](bool last) {
        pages.followFolder();
        return takeShownPage(document, saveShownEdit && last, output) &&
               PageAsStored::otherPages(document, pages, output);
    };
    // The page documents the folder holds, so that a question asked again names those added too.
    const auto documents = [&] {
        QStringList paths{document.fileLocation()};
        const QDir folder(project);
        for (const QString& name : ProjectFolder::listPageDocuments(project))
            paths << folder.filePath(name);
        return paths;
    };
    if (!takeAsking(take, documents, asking, output))
        return false;
    if (held)
        *held = std::move(mark);
    return true;
}

} // namespace

namespace PageAsStored {

bool page(SKTDocument& document, Output output, const Asking& asking)
{
    return takeAsking([&](bool) { return takeShownPage(document, false, output); },
                      [&] { return QStringList{document.fileLocation()}; }, asking, output);
}

bool website(SKTDocument& document, PageList& pages, Output output, const Asking& asking, Hold* held)
{
    return takeEveryPage(document, pages, true, output, asking, held);
}

bool project(SKTDocument& document, PageList& pages, Output output, const Asking& asking, Hold* held)
{
    return takeEveryPage(document, pages, false, output, asking, held);
}

bool otherPages(SKTDocument& document, PageList& pages, Output output)
{
    const QString shown = QFileInfo(document.fileLocation()).fileName();
    const QDir website(pages.openWebsiteFolderPath());
    for (VelkNSButton* tile : pages.siteIconArray()) {
        if (tile->documentName() == shown)
            continue;
        switch (WorkingCopyRepair::takeStoredVersion(website.filePath(tile->documentName()),
                                                     pages.openWebsiteFolderTempPath(),
                                                     tile->pageLocalFileName())) {
        case WorkingCopyRepair::StoredVersion::Held:
            break;
        case WorkingCopyRepair::StoredVersion::Taken:
            // Its tile shows the version that goes out.
            pages.pageReadAgain(*tile);
            break;
        case WorkingCopyRepair::StoredVersion::NotRead:
            tellNothingDone(document, output, kStoredPageNotRead.arg(tile->documentName()));
            return false;
        }
    }
    return true;
}

} // namespace PageAsStored
