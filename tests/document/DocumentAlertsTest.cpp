/*
 * Checks which alerts DocumentAlerts puts up for the result of opening or saving a document, down
 * to their wording and buttons. Two table tests hand it results made by hand and compare what the
 * inherited `alerts` recorded, flattened by shown(), with the expected lines. The last test takes
 * the responder away so that real message boxes come up, and a timer reads and answers them while
 * the call that shows them is still running.
 */
#include "DocumentTestSupport.h"

#include "document/core/DocumentAlerts.h"
#include "platform/Alert.h"
#include "platform/ReadableFonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace {

using Outcome = DocumentResult::Outcome;

class DocumentAlertsTest : public DocumentTest {
protected:
    // Stands for the document being saved in one test and reads a file that is no page in another.
    SKTDocument document;
};

// Each alert as message | informative | buttons.
QStringList shown(const ScriptedAlerts& alerts)
{
    QStringList texts;
    for (const auto& alert : alerts.records())
        texts << alert.message + u'|' + alert.informative + u'|' + alert.buttons.join(u',');
    return texts;
}

// failed() takes the outcome and the error alone, so the file name is set on the result
// afterwards. The alert then puts it in quotes before the error, as in "Notes.txt": The page
// document could not be unpacked.
DocumentResult namedFailure(const QString& fileName, const QString& error)
{
    DocumentResult result = DocumentResult::failed(Outcome::NotOpened, error);
    result.fileName = fileName;
    return result;
}

// The replacement family is asked of ReadableFonts at run time, so the expected text follows
// whatever family it answers on this machine.
QString fontAlert(const QString& family)
{
    // The alert names the family the screen draws in its place.
    return QStringLiteral("Font Not Supported|Font ") + family +
           QStringLiteral(" is not installed on this computer, it will be replaced with font ") +
           ReadableFonts::shownFamily(QStringLiteral("Helvetica Neue")) + QStringLiteral("|OK");
}

TEST_F(DocumentAlertsTest, OpeningTellsWhatFailedOrWhichFontsAreReplaced)
{
    // A result that did not fail can still hold missing fonts: two families give two alerts, in
    // the order of the list.
    DocumentResult withFonts;
    withFonts.missingFonts = {"Gone", "Lost Face"};
    const struct {
        DocumentResult result;
        QStringList alerts;
    } cases[] = {
        {DocumentResult(), {}},
        {DocumentResult::failed(Outcome::NotOpened, "The page file could not be read."),
         {"Not able to open|This file can not be opened. The page file could not be read.|Dismiss"}},
        {DocumentResult::failed(Outcome::NotOpened, ""),
         {"Not able to open|This file can not be opened.|Dismiss"}},
        {namedFailure("Notes.txt", "The page document could not be unpacked or holds no page file."),
         {"Not able to open|This file can not be opened. \"Notes.txt\": The page document could not be "
          "unpacked or holds no page file.|Dismiss"}},
        {withFonts, {fontAlert("Gone"), fontAlert("Lost Face")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result.outcome);
        // Records pile up from case to case, so without this a case would also be compared with
        // the alerts of those before it.
        alerts.clear();
        DocumentAlerts::showOpenResult(c.result);
        EXPECT_EQ(shown(alerts), c.alerts);
    }
}

TEST_F(DocumentAlertsTest, SavingTellsWhyItWasRefusedOrFailedAndNothingElse)
{
    // A cancelled save is silent, and so is a failed one that brings no error text. A failure with
    // a text and a refusal each give one alert, under different titles.
    const struct {
        DocumentResult result;
        QStringList alerts;
    } cases[] = {
        {DocumentResult(), {}},
        {DocumentResult::failed(Outcome::Cancelled, {}), {}},
        {DocumentResult::failed(Outcome::NotSaved, {}), {}},
        {DocumentResult::failed(Outcome::NotSaved, "The page file could not be written: /x"),
         {"The page could not be saved|The page file could not be written: /x|OK"}},
        {DocumentResult::failed(Outcome::Refused, "This file could not be opened, so it is not saved over."),
         {"Not able to save|This file could not be opened, so it is not saved over.|OK"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result.outcome);
        alerts.clear();
        DocumentAlerts::showSaveResult(document, c.result);
        EXPECT_EQ(shown(alerts), c.alerts);
    }
    // Telling the user must leave the document as it was: no change counted and no flag set.
    EXPECT_EQ(document.documentChangedCounter(), 0);
    EXPECT_FALSE(document.ignoreImageSaveErrorFlag());
}

// The texts of every label of each alert box the real dialog shows, and whether each was shown as plain text;
// each box is answered by its first button as soon as it is up.
struct ShownLabels {
    QStringList texts;
    // Stays true when no label was seen at all, so a caller has to check the texts as well.
    bool allPlain = true;
};

// A real box holds up showAlerts() until it is answered, so the answers come from a timer that
// fires in the box's own event loop.
ShownLabels showInRealBoxes(const std::function<void()>& showAlerts)
{
    ShownLabels shown;
    // With no responder set, alerts go to the real dialog instead of being recorded.
    Alert::setResponder({});
    // The answers stop with this context, so none outlives the alerts.
    QObject context;
    // The function captures itself by reference to queue its next run, so it has to live as long
    // as the timers can fire.
    std::function<void()> answer = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            for (QLabel* label : box->findChildren<QLabel*>()) {
                // A message box can hold labels without text, such as the one for its icon; their
                // format says nothing about the alert.
                if (label->text().isEmpty())
                    continue;
                shown.texts << label->text();
                shown.allPlain = shown.allPlain && label->textFormat() == Qt::PlainText;
            }
            // The click closes the box, which lets showAlerts() go on, perhaps to another box.
            box->buttons().constFirst()->click();
        }
        // Queued again whether or not a box was up, since the first may not be there yet and more
        // may follow.
        QTimer::singleShot(0, &context, answer);
    };
    // Has to be queued before showAlerts(), which does not return while a box waits.
    QTimer::singleShot(0, &context, answer);
    showAlerts();
    return shown;
}

TEST_F(DocumentAlertsTest, MarkupInAFileNameOrAFontNameIsShownAsItStands)
{
    // A file name cannot hold a slash, so the link spells its slashes as character references; a
    // label read as rich text would turn them into a working link.
    const QString link = QStringLiteral("<a href=\"https:&#47;&#47;example.test\">Click here</a>");
    // A page document named with markup that is no page document at all.
    const QString named = pathInHome(link + QStringLiteral(" to repair the page.velkpage"));
    QFile file(named);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a page");
    file.close();
    document.setFileLocation(named);
    const DocumentResult opened = document.refreshDocument();
    ASSERT_EQ(opened.outcome, Outcome::NotOpened);
    DocumentResult withFont;
    withFont.missingFonts = {link};

    const ShownLabels shown = showInRealBoxes([&] {
        DocumentAlerts::showOpenResult(opened);
        DocumentAlerts::showOpenResult(withFont);
    });
    // The format alone is not enough: the texts below must also hold the markup character for
    // character, neither escaped nor stripped.
    EXPECT_TRUE(shown.allPlain);
    const QString texts = shown.texts.join(u'\n');
    EXPECT_TRUE(texts.contains(QStringLiteral("\"") + QFileInfo(named).fileName() + QStringLiteral("\":")))
        << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Font ") + link + QStringLiteral(" is not installed")))
        << texts.toStdString();
}

} // namespace
