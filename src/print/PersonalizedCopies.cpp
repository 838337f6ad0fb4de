#include "print/PersonalizedCopies.h"

#include "document/facade/SKTDocument.h"
#include "document/reading/StringServices.h"
#include "model/SKTText.h"
#include "platform/Alert.h"
#include "platform/NotificationCenter.h"
#include "print/PersonalizedTags.h"
#include "print/WindowPrinting.h"
#include "profile/DataCentre.h"
#include "profile/services/ProgressWindow.h"
#include "window/SKTWindowController.h"
#include "window/pages/PageNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
const QString kBaseTemplateStem = QStringLiteral("basetemplate");
const QString kReplaceCopies = QStringLiteral("Replace Earlier Designs?");
const QString kReplaceCopiesText = QStringLiteral(
    "These personalized designs are already in the project:\n\n%1\n\nReplace them with the new "
    "designs, or keep them and give the new designs other names?");
const QString kReplace = QStringLiteral("Replace");
const QString kKeepBoth = QStringLiteral("Keep Both");

// The window stays out of sight and unpainted while its page moves from copy to copy.
class HiddenWhileCopying {
public:
    explicit HiddenWhileCopying(QWidget& window)
        : m_window(window)
    {
        m_window.setWindowOpacity(0.0);
        m_window.setUpdatesEnabled(false);
    }
    ~HiddenWhileCopying()
    {
        m_window.setUpdatesEnabled(true);
        m_window.setWindowOpacity(1.0);
    }
    HiddenWhileCopying(const HiddenWhileCopying&) = delete;
    HiddenWhileCopying& operator=(const HiddenWhileCopying&) = delete;

private:
    QWidget& m_window;
};

QString failureLine(const QString& name, const QString& why)
{
    return QStringLiteral("%1: %2").arg(name, why);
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

bool PersonalizedCopies::duplicateDocument(const QString& source, const QString& target)
{
    const QDir folder(m_window.openWebsiteFolderPath());
    const QString from = folder.filePath(source);
    const QString to = folder.filePath(target);
    if (QFileInfo(from).absoluteFilePath() == QFileInfo(to).absoluteFilePath() || !QFileInfo(from).isFile())
        return false;
    // Until the copy is whole, a file of the target's name keeps its old content.
    const QString passing = to + QStringLiteral(".part");
    QFile::remove(passing);
    if (!QFile::copy(from, passing))
        return false;
    if ((QFileInfo::exists(to) && !QFile::remove(to)) || !QFile::rename(passing, to)) {
        QFile::remove(passing);
        return false;
    }
    NotificationCenter::defaultCenter().post(QStringLiteral("websiteUpdated"), m_window.document());
    return true;
}

void PersonalizedCopies::replacePersonalizedTags(const MergeRecord& record)
{
    const QStringList& tags = DataCentre::profile().personalizedTagList;
    if (tags.isEmpty() || !m_window.document())
        return;
    for (const std::shared_ptr<SKTGraphic>& graphic : m_window.document()->textAreas()) {
        auto* text = dynamic_cast<SKTText*>(graphic.get());
        if (!text)
            continue;
        const QString before = text->textString();
        const QString after = PersonalizedTags::fill(before, record, tags);
        if (after != before)
            text->updateTextString(after);
    }
}

QStringList PersonalizedCopies::namesAskingBeforeReplacing(const QList<MergeRecord>& records,
                                                           const QString& source)
{
    const QDir folder(m_window.openWebsiteFolderPath());
    QStringList names;
    QStringList existing;
    for (int i = 0; i < records.size(); ++i) {
        names.append(copyFileName(records[i], i, source));
        if (QFileInfo(folder.filePath(names.last())).isFile())
            existing.append(names.last());
    }
    if (existing.isEmpty())
        return names;
    const Alert alert(kReplaceCopies, kReplaceCopiesText.arg(existing.join(u'\n')),
                      {kReplace, kKeepBoth, QStringLiteral("Cancel")});
    switch (alert.runModal(&m_window)) {
    case Alert::FirstButton:
        return names;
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
    return names;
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
    const QString source = QFileInfo(document->fileLocation()).fileName();
    const QStringList names = namesAskingBeforeReplacing(records, source);
    if (names.isEmpty())
        return;
    const QDir folder(m_window.openWebsiteFolderPath());
    QStringList failures;
    int failed = 0;
    {
        HiddenWhileCopying hidden(m_window);
        DataCentre::showProgressIndicator();
        // The copies start from the page as it is shown.
        const DocumentResult saved = document->saving().saveThisPage(document->fileLocation(), 0);
        if (!saved.ok()) {
            failures.append(failureLine(source, kSourceNotSaved.arg(saved.error)));
            failed = int(records.size());
        } else {
            for (int i = 0; i < records.size(); ++i) {
                const QString copy = names.at(i);
                DataCentre::updateProgressBar(i, int(records.size()), copy);
                if (!duplicateDocument(source, copy)) {
                    failures.append(failureLine(copy, kNotCopied));
                    continue;
                }
                const DocumentResult opened = m_window.openWebsitePage(folder.filePath(copy));
                if (!opened.ok()) {
                    failures.append(failureLine(copy, kNotRead.arg(opened.error)));
                    continue;
                }
                replacePersonalizedTags(records[i]);
                const DocumentResult written = document->saving().askPageToSaveItself();
                if (!written.ok())
                    failures.append(failureLine(copy, kNotSaved.arg(written.error)));
            }
        }
        DataCentre::dismissProgressIndicator();
    }
    NotificationCenter::defaultCenter().post(QStringLiteral("websiteUpdated"), document);
    if (!failures.isEmpty()) {
        Alert alert(kCopiesFailed,
                    kCopiesFailedText.arg(std::max(failed, int(failures.size())))
                        .arg(records.size())
                        .arg(failures.join(u'\n')),
                    {QStringLiteral("OK")});
        alert.runModal(&m_window);
    }
}
