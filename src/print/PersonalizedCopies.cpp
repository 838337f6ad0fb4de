#include "print/PersonalizedCopies.h"

#include "document/facade/SKTDocument.h"
#include "document/files/StoredPageSignature.h"
#include "document/files/WorkingCopyRepair.h"
#include "document/reading/StringServices.h"
#include "document/writing/PackingLine.h"
#include "model/SKTText.h"
#include "platform/Alert.h"
#include "platform/FreedMemory.h"
#include "platform/NotificationCenter.h"
#include "platform/PreparationTurns.h"
#include "platform/Questions.h"
#include "platform/RefusedClose.h"
#include "print/PersonalizedCopyList.h"
#include "print/PersonalizedTags.h"
#include "print/TextToBox.h"
#include "print/WindowPrinting.h"
#include "profile/DataCentre.h"
#include "profile/services/ProgressWindow.h"
#include "publish/PagePublishing.h"
#include "publish/upload/DocumentUpload.h"
#include "window/SKTWindowController.h"
#include "window/pagelist/OtherCopiesWork.h"
#include "window/pagelist/PageList.h"
#include "window/pages/PageNames.h"
#include "window/pages/VelkNSButton.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

const QString kNoContactList = QStringLiteral("Please define contact list");
const QString kNoContactListText = QStringLiteral(
    "You can add personalized tags to the design, then have this app automatically generate "
    "customized designs selected from Contacts.\n\nSettings > Contacts > Define Contacts List");
const QString kCopiesFailed = QStringLiteral("Some personalized designs were not made");
const QString kCopiesFailedText = QStringLiteral("%1 of %2 designs could not be made:\n\n%3");
const QString kSourceNotSaved = QStringLiteral("the page could not be saved before copying: %1");
const QString kNotCopied = QStringLiteral("the page could not be copied");
const QString kNotRead = QStringLiteral("the copy could not be read: %1");
const QString kNotSaved = QStringLiteral("the copy could not be saved: %1");
const QString kTextSetSmaller = QStringLiteral("Some filled-in text was set smaller");
const QString kTextSetSmallerText = QStringLiteral(
    "In %1 of %2 designs a filled-in text needed more room than its text box. Each box kept its place and "
    "size, and its text was set in smaller type to fit it:\n\n%3");
const QString kStopping = QStringLiteral("Stopping…");
const QString kCopiesStopped = QStringLiteral("Personalized designs stopped");
const QString kCopiesStoppedText = QStringLiteral(
    "%1 of %2 designs are made and saved in the project; the other %3 were not made. Generate again to "
    "make them: the designs already made are kept as they are.");
const QString kWaitingForOutput = QStringLiteral("It prints or exports this project's pages");
const QString kNotStarted = QStringLiteral("Personalized designs not made");
const QString kNotStartedText =
    QStringLiteral("You stopped waiting for another running copy, which prints or exports this project's "
                   "pages. No design was made.");
const QString kBaseTemplateStem = QStringLiteral("basetemplate");
const QString kAlreadyThereCount =
    QStringLiteral("Designs already in the project for the chosen contacts: %1");
const QString kLeftOutCount =
    QStringLiteral("Designs of earlier merges that this merge does not make (contacts no longer chosen): %1");
const QString kRemadeCount =
    QStringLiteral("Designs of earlier merges made anew under new names because their contacts changed: %1");
const QString kReplaceQuestion =
    QStringLiteral("Replace them with the new designs, or keep them and give the new designs other names?");
const QString kReplaceAndRemoveQuestion =
    QStringLiteral("Replace the earlier designs with the new ones and remove those this merge does not make, "
                   "or keep them all and give the new designs other names?");
const QString kAlreadyThereList = QStringLiteral("Already in the project:\n%1");
const QString kLeftOutList = QStringLiteral("Not made by this merge:\n%1");
const QString kRemadeList = QStringLiteral("Made anew, their contacts changed:\n%1");
const QString kNoTags = QStringLiteral("Nothing to personalize");
const QString kNoTagsText =
    QStringLiteral("This page has no tags such as %1 to fill: every copy would be the same");
const QString kUseDesignText = QStringLiteral(
    "%1\n\nIt is the copy made for one contact from the design \"%2\". Make the copies from that design?");

// The window stays out of sight while its page moves from copy to copy, and is not closed from under the
// copies while the window system is let in between them.
class WindowDuringCopies : public QObject {
public:
    explicit WindowDuringCopies(QWidget& window)
        : m_window(window)
    {
        m_window.setWindowOpacity(0.0);
        m_window.installEventFilter(this);
    }
    ~WindowDuringCopies() override
    {
        m_window.removeEventFilter(this);
        m_window.setWindowOpacity(1.0);
    }
    WindowDuringCopies(const WindowDuringCopies&) = delete;
    WindowDuringCopies& operator=(const WindowDuringCopies&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
};

// The page list is read again once the copies are made, so a tile is not drawn anew after each copy's
// save: the tile of a copy not listed yet would be the first tile, which would show the copy's picture.
class TilesDuringCopies {
public:
    TilesDuringCopies()
        : m_refreshIconOnSave(DataCentre::profile().refreshIconOnSave)
    {
        DataCentre::mutableProfile().refreshIconOnSave = false;
    }
    ~TilesDuringCopies() { DataCentre::mutableProfile().refreshIconOnSave = m_refreshIconOnSave; }
    TilesDuringCopies(const TilesDuringCopies&) = delete;
    TilesDuringCopies& operator=(const TilesDuringCopies&) = delete;

private:
    const bool m_refreshIconOnSave;
};

// The document's progress window, counting the copies made, with its Cancel: Escape or the window's close box
// press it as well. Between two copies the windows paint and the progress window takes clicks and keys; what
// the user does in any other window waits for the end of the run.
class CopiesProgress {
public:
    CopiesProgress(SKTDocument& document, int total, RefusedClose& refusedClose)
        : m_publishing(PagePublishing::of(document))
        , m_total(total)
    {
        if (!m_publishing)
            return;
        DocumentUpload& upload = m_publishing->upload();
        upload.showProgressIndicator(total);
        m_window = upload.progressIndicatorWindowController();
        if (!m_window)
            return;
        QPushButton* cancel = m_window->cancelButton();
        m_cancelled = QObject::connect(cancel, &QPushButton::clicked, m_window, [this] {
            m_stopped = true;
            m_window->cancelButton()->setEnabled(false);
            m_window->progressFileTextField()->setText(kStopping);
        });
        cancel->setEnabled(true);
        cancel->show();
        m_turns = std::make_unique<PreparationTurns>(*m_window, *cancel, refusedClose);
    }
    ~CopiesProgress()
    {
        m_turns.reset();
        QObject::disconnect(m_cancelled);
        if (m_window)
            m_window->cancelButton()->hide();
        if (m_publishing)
            m_publishing->upload().hideProgressIndicator();
        // The keyboard the window took for its Cancel is back where it came from before the merge tells its
        // end, which waits for a user who is elsewhere.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    CopiesProgress(const CopiesProgress&) = delete;
    CopiesProgress& operator=(const CopiesProgress&) = delete;

    // False once the user stopped the run.
    bool show(int made, const QString& copyInHand)
    {
        if (m_publishing && !m_stopped)
            m_publishing->upload().showProgress(made, m_total, copyInHand);
        if (m_turns)
            m_turns->turn();
        else
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return !m_stopped;
    }

private:
    PagePublishing* m_publishing;
    int m_total;
    QPointer<ProgressIndicatorWindowController> m_window;
    QMetaObject::Connection m_cancelled;
    std::unique_ptr<PreparationTurns> m_turns;
    bool m_stopped = false;
};

// Copies packed into their documents at once, each with its pictures in memory, while the next is made.
constexpr int kCopiesPackedAtOnce = 2;

// A copy saved whose document is still being packed: what is recorded of it once it is written.
struct PendingCopy {
    QString name;
    QByteArray recipe;
    bool textSetSmaller = false;
    QString contact;
};

// The contact a copy is made for, as a later merge knows it again whatever else of it changed: its unique
// id and address number; empty when the record has no id.
QString contactOf(const MergeRecord& record)
{
    const QString id = record.value(MergeRecords::kUniqueContactId);
    return id.isEmpty() ? QString() : id + u'\n' + record.value(MergeRecords::kAddressNumber);
}

// The copies handed to be stored, told in the project's journal of copies as each reaches the disk.
class CopiesOnTheirWay {
public:
    CopiesOnTheirWay(const QString& projectPath, const QString& design)
        : m_journal(projectPath, design)
    {}

    // GUI thread, before the copy's save.
    void expect(const QString& path, const PendingCopy& copy)
    {
        if (copy.recipe.isEmpty())
            return;
        const QMutexLocker lock(&m_mutex);
        m_expected.insert(path, copy);
        m_journal.expect(copy.name, path, copy.recipe, copy.textSetSmaller, copy.contact);
    }
    // The packing's thread, as the copy's document was written.
    void stored(const QString& path)
    {
        const QMutexLocker lock(&m_mutex);
        const PendingCopy copy = m_expected.take(path);
        if (copy.recipe.isEmpty())
            return;
        if (auto made = PersonalizedCopyList::MadeCopy::of(path, copy.recipe, copy.textSetSmaller)) {
            made->contact = copy.contact;
            m_journal.record(copy.name, *made);
        }
    }

private:
    QMutex m_mutex;
    QHash<QString, PendingCopy> m_expected;
    PersonalizedCopyList::Journal m_journal;
};

QString failureLine(const QString& name, const QString& why)
{
    return QStringLiteral("%1: %2").arg(name, why);
}

// The earlier copies a merge finds in the project: those it makes again under their names, those of chosen
// contacts it makes under new names as their details changed, and those of contacts no longer chosen.
struct EarlierCopies {
    QStringList alreadyThere;
    QStringList remade;
    QStringList leftOut;
};

// The counts and the question first, then the names: however many there are, the box shows what it asks.
QString replaceQuestionText(const EarlierCopies& earlier)
{
    QStringList counts;
    QStringList lists;
    const auto tell = [&](const QStringList& copies, const QString& count, const QString& list) {
        if (copies.isEmpty())
            return;
        counts.append(count.arg(copies.size()));
        lists.append(list.arg(copies.join(u'\n')));
    };
    tell(earlier.alreadyThere, kAlreadyThereCount, kAlreadyThereList);
    tell(earlier.remade, kRemadeCount, kRemadeList);
    tell(earlier.leftOut, kLeftOutCount, kLeftOutList);
    const QString question =
        earlier.leftOut.isEmpty() && earlier.remade.isEmpty() ? kReplaceQuestion : kReplaceAndRemoveQuestion;
    return QStringList({counts.join(u'\n'), question, lists.join(QStringLiteral("\n\n"))})
        .join(QStringLiteral("\n\n"));
}

// What a copy is made from: the design's stored bytes, the copy's name (the page carries it), and the values
// the product's tags take from the record. Two merges with the same recipe make the same copy.
QByteArray copyRecipe(const QByteArray& designDigest, const QString& copy, const MergeRecord& record)
{
    QCryptographicHash recipe(QCryptographicHash::Sha256);
    recipe.addData(designDigest);
    const auto add = [&recipe](const QString& text) {
        const QByteArray bytes = text.toUtf8();
        const qint64 size = bytes.size();
        recipe.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
        recipe.addData(bytes);
    };
    add(copy);
    for (const QString& tag : DataCentre::profile().personalizedTagList) {
        add(tag);
        add(record.contains(tag) ? u'=' + record.value(tag) : QStringLiteral("-"));
    }
    return recipe.result();
}

// The digest of the design's stored document; empty when it cannot be read, so no copy counts as made
// from it.
QByteArray designDigest(const QString& path)
{
    QFile design(path);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!design.open(QIODevice::ReadOnly) || !digest.addData(&design))
        return {};
    return digest.result();
}

} // namespace

PersonalizedCopies& PersonalizedCopies::of(SKTWindowController& window)
{
    if (auto* existing = window.findChild<PersonalizedCopies*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new PersonalizedCopies(window);
}

PersonalizedCopies::PersonalizedCopies(SKTWindowController& window)
    : QObject(&window)
    , m_window(window)
{}

QString PersonalizedCopies::copyFileName(const MergeRecord& record, int index, const QString& sourceFileName)
{
    const QString sourceStem = PageNames::stem(sourceFileName);
    const auto unusable = [&](const QString& stem) {
        return !PageNames::isSafeStem(stem) || stem.compare(sourceStem, Qt::CaseInsensitive) == 0 ||
               stem.compare(kBaseTemplateStem, Qt::CaseInsensitive) == 0;
    };
    // The contact's part of the name; the address number alone names nobody.
    const QString contact = DataCentre::generateNewFileName(record.value(QStringLiteral("[FIRST_NAME]")) +
                                                            record.value(QStringLiteral("[LAST_NAME]")) +
                                                            record.value(MergeRecords::kUniqueContactId));
    QString stem =
        contact.isEmpty()
            ? QString()
            : DataCentre::generateNewFileName(contact + u'_' + record.value(MergeRecords::kAddressNumber));
    if (stem.isEmpty() || unusable(stem))
        stem = QStringLiteral("contact%1").arg(index);
    while (unusable(stem))
        stem += QStringLiteral("_copy");
    return stem + u'.' + DataCentre::profile().documentExtension;
}

bool PersonalizedCopies::replacePersonalizedTags(const MergeRecord& record)
{
    const QStringList& tags = DataCentre::profile().personalizedTagList;
    if (tags.isEmpty() || !m_window.document())
        return false;
    bool setSmaller = false;
    for (const std::shared_ptr<SKTGraphic>& graphic : m_window.document()->textAreas()) {
        auto* text = dynamic_cast<SKTText*>(graphic.get());
        if (!text)
            continue;
        const QString before = text->textString();
        const QString after = PersonalizedTags::fill(before, record, tags);
        if (after == before)
            continue;
        text->updateTextString(after);
        // A name longer than the one the design was made with may need more room than its box has.
        setSmaller = TextToBox::fit(*text) || setSmaller;
    }
    return setSmaller;
}

bool PersonalizedCopies::showsPageWithTags()
{
    const QStringList& tags = DataCentre::profile().personalizedTagList;
    const auto holdsTag = [&] {
        const GraphicList texts = m_window.document()->textAreas();
        return std::any_of(texts.cbegin(), texts.cend(), [&](const std::shared_ptr<SKTGraphic>& text) {
            return std::any_of(tags.cbegin(), tags.cend(), [&](const QString& tag) {
                return !tag.isEmpty() && text->textString().contains(tag);
            });
        });
    };
    // Without a tag list a product's copies are plain duplicates under the contacts' names.
    if (tags.isEmpty() || holdsTag())
        return true;
    const QString noTags = kNoTagsText.arg(tags.first());
    const auto tellNoTags = [&] {
        Alert alert(kNoTags, noTags, {QStringLiteral("OK")});
        alert.style = Alert::Informational;
        alert.runModal(&m_window);
        return false;
    };
    const QString page = QFileInfo(m_window.document()->fileLocation()).fileName();
    const QString design = PersonalizedCopyList::designOf(m_window.openWebsiteFolderPath(), page);
    VelkNSButton* designTile = design.isNull() ? nullptr : m_window.grabVelkButtonWithPageName(design);
    if (!designTile)
        return tellNoTags();
    const Alert alert(Question::UseDesign, kUseDesignText.arg(noTags, design));
    if (alert.runModal(&m_window) != Alert::FirstButton)
        return false;
    // The copy is left as any page is when another one is opened: a change that cannot be saved keeps it
    // open, and nothing is made.
    m_window.launchSelected(designTile);
    if (QFileInfo(m_window.document()->fileLocation()).fileName() != design)
        return false;
    return holdsTag() || tellNoTags();
}

PersonalizedCopies::CopyNames
PersonalizedCopies::namesAskingBeforeReplacing(const QList<MergeRecord>& records, const QString& source)
{
    const QDir folder(m_window.openWebsiteFolderPath());
    QStringList names;
    EarlierCopies earlier;
    QSet<QString> chosen;
    for (int i = 0; i < records.size(); ++i) {
        names.append(copyFileName(records[i], i, source));
        if (QFileInfo(folder.filePath(names.last())).isFile())
            earlier.alreadyThere.append(names.last());
        chosen.insert(contactOf(records[i]));
    }
    chosen.remove(QString());
    const PersonalizedCopyList::MadeCopies made = PersonalizedCopyList::madeCopiesOf(folder.path(), source);
    for (const QString& copy : PersonalizedCopyList::copiesOf(folder.path(), source)) {
        if (names.contains(copy))
            continue;
        (chosen.contains(made.value(copy).contact) ? earlier.remade : earlier.leftOut).append(copy);
    }
    const QStringList& existing = earlier.alreadyThere;
    if (existing.isEmpty() && earlier.leftOut.isEmpty() && earlier.remade.isEmpty())
        return {names, {}};
    const Alert alert(Question::ReplaceEarlierDesigns, replaceQuestionText(earlier));
    switch (alert.runModal(&m_window)) {
    case Alert::FirstButton:
        return {names, earlier.remade + earlier.leftOut};
    case Alert::SecondButton:
        break;
    default:
        return {};
    }
    const QString extension = DataCentre::profile().documentExtension;
    for (QString& name : names) {
        if (!existing.contains(name))
            continue;
        const QString stem = PageNames::stem(name);
        QString renamed;
        int n = 2;
        do {
            renamed = QStringLiteral("%1_%2.%3").arg(stem).arg(n++).arg(extension);
        } while (QFileInfo::exists(folder.filePath(renamed)) || names.contains(renamed));
        name = renamed;
    }
    return {names, {}};
}

PersonalizedCopies::CopyOutcome PersonalizedCopies::makeCopy(const QString& source,
                                                             const QString& pageExtension,
                                                             const QString& copy, const MergeRecord& record,
                                                             const BeforeSave& beforeSave)
{
    const QString path = QDir(m_window.openWebsiteFolderPath()).filePath(copy);
    // The copy's working copy is the source page's, under the copy's name; one left by an earlier copy of
    // that name goes. The copy document itself is written once, whole, by the save below.
    const QString workingCopy =
        QDir(m_window.openWebsiteFolderTempPath()).filePath(PageNames::stem(copy) + u'.' + pageExtension);
    if (!WorkingCopyRepair::restoreWebsitePage(QDir(m_window.openWebsiteFolderPath()).filePath(source),
                                               m_window.openWebsiteFolderTempPath(),
                                               QFileInfo(workingCopy).fileName()))
        return {kNotCopied};
    // The merge replaces the document of that name as it finds it now: one an earlier merge made and
    // removed since is no page another program took away.
    StoredPageSignatures::remember(workingCopy, StoredPageSignature::of(path));
    const DocumentResult opened = m_window.openWebsitePage(path);
    if (!opened.ok())
        return {kNotRead.arg(opened.error)};
    const bool textSetSmaller = replacePersonalizedTags(record);
    // A copy whose tags filled nothing is still a new document of its own.
    SKTDocument& document = *m_window.document();
    document.settings().setDocumentChangedCounter(std::max(document.settings().documentChangedCounter(), 1));
    beforeSave(textSetSmaller);
    const DocumentResult written = document.saving().askPageToSaveItself();
    if (!written.ok())
        return {kNotSaved.arg(written.error)};
    return {QString(), textSetSmaller};
}

void PersonalizedCopies::makeCopies(const QString& source, const CopyNames& copies,
                                    const QList<MergeRecord>& records, const ShowProgress& showProgress,
                                    MergeReport& report)
{
    const QStringList& names = copies.names;
    const QString pageExtension = QFileInfo(m_window.document()->settings().pagePath()).suffix();
    const QDir folder(m_window.openWebsiteFolderPath());
    const QByteArray design = designDigest(folder.filePath(source));
    PersonalizedCopyList::MadeCopies made = PersonalizedCopyList::madeCopiesOf(folder.path(), source);
    // The copies saved and still being packed into their documents, by document.
    QHash<QString, PendingCopy> pending;
    const auto settle = [&](const QList<PackingLine::Packed>& ended) {
        for (const PackingLine::Packed& packed : ended) {
            const PendingCopy copy = pending.take(packed.location);
            if (!packed.failure.isEmpty()) {
                report.failures.append(failureLine(copy.name, kNotSaved.arg(packed.failure)));
                continue;
            }
            if (copy.textSetSmaller)
                report.setSmaller.append(copy.name);
            if (auto stored =
                    PersonalizedCopyList::MadeCopy::of(packed.location, copy.recipe, copy.textSetSmaller);
                stored && !copy.recipe.isEmpty()) {
                stored->contact = copy.contact;
                made.insert(copy.name, *stored);
            }
        }
    };
    bool lastCopyShown = false;
    {
        CopiesOnTheirWay onTheirWay(folder.path(), source);
        // Each copy is packed into its document while the next one is filled in and drawn.
        PackingLine packing(m_window, kCopiesPackedAtOnce);
        packing.setStored([&onTheirWay](const QString& location) { onTheirWay.stored(location); });
        for (int i = 0; i < records.size(); ++i) {
            settle(packing.takeEnded());
            if (!showProgress(i, names.at(i))) {
                report.stoppedAfter = i;
                break;
            }
            const QString path = folder.filePath(names.at(i));
            const QByteArray recipe =
                design.isEmpty() ? QByteArray() : copyRecipe(design, names.at(i), records[i]);
            // A copy made earlier from the same design for the same values is left as it is: its bytes would
            // come out the same, and a backup or sync of the project has nothing to move.
            const auto earlier = made.constFind(names.at(i));
            if (!recipe.isEmpty() && earlier != made.constEnd() && earlier->standsAt(path, recipe)) {
                if (earlier->textSetSmaller)
                    report.setSmaller.append(names.at(i));
                lastCopyShown = false;
                continue;
            }
            made.remove(names.at(i));
            const CopyOutcome outcome =
                makeCopy(source, pageExtension, names.at(i), records[i], [&](bool textSetSmaller) {
                    onTheirWay.expect(
                        path, PendingCopy{names.at(i), recipe, textSetSmaller, contactOf(records[i])});
                });
            lastCopyShown = true;
            if (!outcome.failure.isEmpty())
                report.failures.append(failureLine(names.at(i), outcome.failure));
            else
                pending.insert(
                    path, PendingCopy{names.at(i), recipe, outcome.textSetSmaller, contactOf(records[i])});
        }
        settle(packing.takeEnded(true));
    }
    const bool stopped = report.stoppedAfter >= 0;
    const qsizetype gone = stopped ? report.stoppedAfter : records.size();
    // The window ends on the last copy, also when that one was left as it was.
    if (!lastCopyShown && gone > 0)
        m_window.openWebsitePage(folder.filePath(names.at(gone - 1)));
    if (!stopped) {
        showProgress(int(records.size()), QString());
        for (const QString& name : copies.outdated)
            QFile::remove(folder.filePath(name));
    }
    // Copies that could not be removed stay listed, and are offered again at the next merge.
    PersonalizedCopyList::keep(folder.path(), source,
                               PersonalizedCopyList::copiesOf(folder.path(), source) + names.mid(0, gone),
                               made);
}

void PersonalizedCopies::populatePersonalizedDocuments()
{
    SKTDocument* document = m_window.document();
    if (!document || !WindowPrinting::of(m_window).isEditorInMultiDocMode())
        return;
    const QList<MergeRecord> records = selectedContactRecords();
    if (records.isEmpty()) {
        Alert alert(kNoContactList, kNoContactListText, {QStringLiteral("OK")});
        alert.style = Alert::Informational;
        alert.runModal(&m_window);
        return;
    }
    if (!showsPageWithTags())
        return;
    document = m_window.document();
    const QString source = QFileInfo(document->fileLocation()).fileName();
    // The copies are written only while no other running copy takes the project's pages for a print or an
    // export: the merge marks its work before it looks, so that an output starting meanwhile waits for it.
    const QString project = m_window.openWebsiteFolderPath();
    RunningCopies::WorkMark merging(project, RunningCopies::Work::Merge, int(records.size()));
    const auto notStarted = [this] {
        Alert alert(kNotStarted, kNotStartedText, {QStringLiteral("OK")});
        alert.style = Alert::Informational;
        alert.runModal(&m_window);
    };
    if (!OtherCopiesWork::waitFor(project, RunningCopies::Work::Output, kWaitingForOutput, QString(),
                                  notStarted))
        return;
    const CopyNames copies = namesAskingBeforeReplacing(records, source);
    const QStringList& names = copies.names;
    if (names.isEmpty())
        return;
    // A quit, or the window's close, while the copies are made stops the merge; it is asked again once the
    // merge has told what it made.
    RefusedClose refusedClose;
    MergeReport report;
    int failed = 0;
    {
        WindowDuringCopies hidden(m_window);
        CopiesProgress progress(*document, int(records.size()), refusedClose);
        const TilesDuringCopies tiles;
        // The copies reach the folder one by one and the page list reads them once, at the end: it does not
        // follow the folder meanwhile, which would read the project again under the merge's work.
        const std::shared_ptr<void> folderHeld = m_window.pageList().holdFolderFollowing();
        // The copies start from the page as it is shown: an edit, or a page whose document is gone, is saved
        // first. An unedited design stays as it is stored, so that the copies made from it before count as
        // made from it still.
        const DocumentResult saved =
            document->isDocumentEdited() || !QFileInfo::exists(document->fileLocation())
                ? document->saving().saveThisPage(document->fileLocation(), 0)
                : DocumentResult();
        // The page list is out of sight while the copies are made, and read again once they are: its tiles go
        // now, so the copies are made in the memory the list held, and a large project's list is never held
        // twice. That memory is handed back: the copies' large pictures do not fit the small blocks it is
        // made of.
        m_window.pageList().dropTiles();
        FreedMemory::giveBack();
        if (!saved.ok()) {
            report.failures.append(failureLine(source, kSourceNotSaved.arg(saved.error)));
            failed = int(records.size());
        } else {
            makeCopies(
                source, copies, records,
                [&progress, &merging](int made, const QString& copyInHand) {
                    merging.progress(made);
                    return progress.show(made, copyInHand);
                },
                report);
        }
    }
    NotificationCenter::defaultCenter().post(QStringLiteral("websiteUpdated"), document);
    // The pictures drawn and packed for the copies are freed, and so are those the page list decodes as it
    // shows the project again once the events queued meanwhile have run: the process keeps no more than it
    // uses.
    QTimer::singleShot(0, this, [] { FreedMemory::giveBack(); });
    const QStringList& setSmaller = report.setSmaller;
    const QString smaller =
        setSmaller.isEmpty()
            ? QString()
            : kTextSetSmallerText.arg(setSmaller.size()).arg(records.size()).arg(setSmaller.join(u'\n'));
    QStringList parts;
    const bool stopped = report.stoppedAfter >= 0;
    if (stopped) {
        const int made = report.stoppedAfter - int(report.failures.size());
        parts.append(kCopiesStoppedText.arg(made).arg(records.size()).arg(records.size() - made));
    }
    if (!report.failures.isEmpty())
        parts.append(kCopiesFailedText.arg(std::max(failed, int(report.failures.size())))
                         .arg(records.size())
                         .arg(report.failures.join(u'\n')));
    if (!smaller.isEmpty())
        parts.append(smaller);
    if (parts.isEmpty())
        return;
    Alert alert(stopped                      ? kCopiesStopped
                : !report.failures.isEmpty() ? kCopiesFailed
                                             : kTextSetSmaller,
                parts.join(QStringLiteral("\n\n")), {QStringLiteral("OK")});
    if (report.failures.isEmpty())
        alert.style = Alert::Informational;
    alert.runModalWhenBack(m_window);
}
