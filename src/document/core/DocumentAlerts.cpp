/*
 * Shows the user the outcome of opening and saving a page and asks what to do when the stored page
 * has changed or gone. Results come in as a DocumentResult, and their fields decide which alerts
 * appear and in what order. Two functions do more than show: opening also sets how missing fonts
 * are drawn, and saving can change the document's settings. The two questions about a stored page
 * just return the chosen answer, and acting on it is left to the caller.
 */
#include "document/core/DocumentAlerts.h"

#include "document/core/DocumentResult.h"
#include "document/core/PageContent.h"
#include "platform/Alert.h"
#include "platform/Questions.h"
#include "platform/ReadableFonts.h"

#include <QDateTime>
#include <QLocale>

namespace {

// %1 is the page's name and %2 the time it was stored.
const QString kStoredPageChangedText = QStringLiteral(
    "\"%1\" was stored again at %2, by another program or another running copy, after this window read it. "
    "Saving here would replace that version.\n\nSave this version under another name, keep the stored "
    "version and show it (the changes made here are dropped), or replace the stored version with this one?");
// In the order of the question's answers.
constexpr StoredPageAnswer kStoredPageAnswers[] = {StoredPageAnswer::SaveAs, StoredPageAnswer::Reopen,
                                                   StoredPageAnswer::SaveOver};
const QString kStoredPageGoneText = QStringLiteral(
    "\"%1\" is no longer where this window read it: another program or another running copy renamed or "
    "removed it. Saving here would store the page under its old name again.\n\nSave this version under "
    "another name, keep it here unsaved, or store it under its old name?");
// In the order of this question's answers. The middle one keeps the page unsaved where the other
// question reopens it, because there is no stored version under that name to show.
constexpr StoredPageAnswer kStoredPageGoneAnswers[] = {
    StoredPageAnswer::SaveAs, StoredPageAnswer::KeepUnsaved, StoredPageAnswer::SaveOver};

// The family a page's text takes in place of one the machine lacks.
const QString kReplacingFamily = QStringLiteral("Helvetica Neue");

// Changes the settings either way: one answer raises the change counter, the other sets the flag
// that ignores image errors.
void askToSaveImagesAgain(PageSettings& settings)
{
    const Alert alert(
        Question::SaveImagesAgain,
        QStringLiteral("Sorry, images may not have saved properly, please review and try saving "
                       "this file again."));
    // Trying again makes the next save write everything; ignoring stops the question for this document.
    if (alert.runModal() == Alert::FirstButton)
        settings.setDocumentChangedCounter(settings.documentChangedCounter() + 1);
    else
        settings.setIgnoreImageSaveErrorFlag(true);
}

} // namespace

namespace DocumentAlerts {

void showOpenResult(const DocumentResult& result)
{
    // Returns before the fonts are looked at, so a page that did not open changes nothing in how
    // fonts are drawn.
    if (result.outcome == DocumentResult::NotOpened) {
        // Which file and what was wrong follow, so that the user learns it without a terminal.
        QString informative = QStringLiteral("This file can not be opened.");
        if (!result.fileName.isEmpty())
            informative += QStringLiteral(" \"%1\":").arg(result.fileName);
        if (!result.error.isEmpty())
            informative += u' ' + result.error;
        Alert alert(QStringLiteral("Not able to open"), informative, {QStringLiteral("Dismiss")});
        alert.style = Alert::Warning;
        alert.runModal();
        return;
    }
    // Runs before the alerts because they name the family that is really drawn. Without missing
    // fonts it returns a null string and the loop below shows nothing.
    const QString shown = drawMissingFonts(result);
    for (const QString& family : result.missingFonts) {
        Alert alert(
            QStringLiteral("Font Not Supported"),
            QStringLiteral("Font %1 is not installed on this computer, it will be replaced with font %2")
                .arg(family, shown),
            {QStringLiteral("OK")});
        alert.runModal();
    }
}

// Can be called by itself to set the fonts without showing an alert. The result is the family
// drawn in place of the missing ones, or a null string if none is missing.
QString drawMissingFonts(const DocumentResult& result)
{
    if (result.missingFonts.isEmpty())
        return {};
    // The page keeps the families it names; the screen draws them as it draws the default family, in a
    // look-alike where this computer lacks that too.
    const QString shown = ReadableFonts::shownFamily(kReplacingFamily);
    ReadableFonts::drawMissingFamiliesAs(result.missingFonts, shown);
    return shown;
}

void showSaveResult(PageContent& document, const DocumentResult& result)
{
    // A refused save always shows its alert, while a page that was not saved shows one only if
    // there is an error text. NotSaved without a text therefore passes in silence.
    if (result.outcome == DocumentResult::Refused) {
        Alert alert(QStringLiteral("Not able to save"), result.error, {QStringLiteral("OK")});
        alert.style = Alert::Warning;
        alert.runModal();
    } else if (result.outcome == DocumentResult::NotSaved && !result.error.isEmpty()) {
        Alert(QStringLiteral("The page could not be saved"), result.error).runModal();
    }
    // Tested apart from the outcome, so this question can also follow one of the alerts above.
    if (result.imagesMayBeUnsaved)
        askToSaveImagesAgain(document.settings());
}

StoredPageAnswer askAboutChangedStoredPage(const QString& documentName, const QDateTime& storedAt,
                                           QWidget* window)
{
    // Both values are filled in by one call to arg(), which does not search inserted text again: a
    // page named "a%2" keeps its name and the time lands in its own place.
    Alert alert(Question::StoredPageChanged,
                kStoredPageChangedText.arg(documentName, QLocale().toString(storedAt, QLocale::ShortFormat)));
    alert.style = Alert::Warning;
    // The answer serves directly as an index, so the question must offer three answers, counted
    // from 0 and in the order of the array. Changing the buttons means changing the array.
    return kStoredPageAnswers[alert.runModal(window)];
}

// Takes no time, unlike the question about a changed page, as there is no stored file left to
// date. The answer is looked up in this question's own array.
StoredPageAnswer askAboutGoneStoredPage(const QString& documentName, QWidget* window)
{
    Alert alert(Question::StoredPageGone, kStoredPageGoneText.arg(documentName));
    alert.style = Alert::Warning;
    return kStoredPageGoneAnswers[alert.runModal(window)];
}

} // namespace DocumentAlerts
