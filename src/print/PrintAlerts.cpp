/*
 * Each function words one message and shows it modally over the parent. The questions run an Alert
 * and turn the number of the pressed button into the caller's answer; the notices return nothing.
 * Plain notices go through Alert::show, while those about a stopped job build the Alert
 * themselves, because its style has to be set before it runs. No function checks whether its
 * message applies: that is decided before the call.
 */
#include "print/PrintAlerts.h"

#include "platform/Alert.h"
#include "platform/Questions.h"
#include "profile/services/JobProgress.h"

namespace PrintAlerts {

namespace {

// Title shared by the notices that explain why no printing can start; the text below it gives the
// reason.
const QString kNothingToPrint = QStringLiteral("Nothing to print");

} // namespace

bool askForMultiDocumentMode(QWidget* parent)
{
    Alert alert(
        Question::MultiDocumentMode,
        QStringLiteral("You're currently running in single document editor.  This feature requires the "
                       "editor to be launched in multi-document mode:\nPlease choose \"Open in "
                       "multi-document mode\" and select the \"directory\" (folder) containing saved "
                       "files"));
    // Only the first button counts as yes; any other way of ending the alert gives false.
    return alert.runModal(parent) == Alert::FirstButton;
}

CardTab askCardTab(QWidget* parent)
{
    Alert alert(Question::CardTab, QStringLiteral("Please select card tab"));
    // The button number is cast unchecked, so the order of CardTab's enumerators is part of the
    // contract: 0 is FrontAndBack, 1 Inside and 2 Cancel. Reordering them would swap the answers
    // without a compile error.
    return static_cast<CardTab>(alert.runModal(parent));
}

BusinessCardChoice askBusinessCardChoice(QWidget* parent)
{
    Alert alert(Question::BusinessCardPrint, QStringLiteral("Please select how you would like to print"));
    alert.style = Alert::Informational;
    // Here too the enumerators follow the button numbers: 0 SingleCard, 1 FullSheet, 2 Cancel.
    return static_cast<BusinessCardChoice>(alert.runModal(parent));
}

MergeSourceChoice askLeaveOutMergeSources(int sources, int designs, const QString& tag, QWidget* parent)
{
    // The tag is filled in last: each arg searches the whole text so far, so a tag holding
    // something like "%2" would be changed by a later call.
    Alert alert(Question::LeaveOutMergeSources,
                QStringLiteral("%1 of the %2 designs in this project still show personalization tags such as "
                               "%3: they are the designs personalized copies are made from, not copies for "
                               "a contact.\n\nLeave them out of the sheets, or print them with their tags?")
                    .arg(sources)
                    .arg(designs)
                    .arg(tag));
    return static_cast<MergeSourceChoice>(alert.runModal(parent));
}

void noPrintSheet(QWidget* parent)
{
    Alert::show(kNothingToPrint,
                QStringLiteral("This design is not laid out on a sheet of labels or cards, so there are no "
                               "labels to print or export."),
                parent);
}

void startSpotBeyondSheet(int row, int column, int rows, int columns, QWidget* parent)
{
    // Each arg replaces the lowest numbered marker left, so the calls must keep the order row,
    // column, rows, columns. The numbers are shown as passed, with nothing added, so a caller that
    // counts from zero must add one first.
    Alert::show(
        kNothingToPrint,
        QStringLiteral("The first spot to print, row %1 and column %2, lies beyond the sheet of %3 rows "
                       "and %4 columns. Please choose another starting spot in the print settings.")
            .arg(row)
            .arg(column)
            .arg(rows)
            .arg(columns),
        parent);
}

void unreadablePageImages(const QStringList& paths, QWidget* parent)
{
    // One path stands on each line. An empty list would still open the alert, with no path below
    // its heading.
    Alert::show(QStringLiteral("Some labels were left blank"),
                QStringLiteral("These page images could not be read:\n%1").arg(paths.join(u'\n')), parent);
}

void pagesPrintedStopped(int made, int total, QWidget* parent)
{
    // The advice to print again passes through afterStop instead of being joined directly, since
    // it does not suit a user who is quitting.
    const QString text =
        QStringLiteral("%1 of %2 pages were printed before you stopped.").arg(made).arg(total) +
        JobProgress::afterStop(QStringLiteral(" Print again to have every page."));
    Alert alert(QStringLiteral("Printing stopped"), text, {QStringLiteral("OK")});
    alert.style = Alert::Informational;
    alert.runModal(parent);
}

void pagesSavedStopped(int made, int total, const QString& path, QWidget* parent)
{
    // With made 3 and total 10 the text reads "3 of 10 pages were saved to" and the path. With
    // made 0 the other wording takes only the total, as its %1, and names no path because no file
    // exists.
    QString text =
        made > 0 ? QStringLiteral("%1 of %2 pages were saved to\n%3\nbefore you stopped.")
                       .arg(made)
                       .arg(total)
                       .arg(path)
                 : QStringLiteral("You stopped before the first of %1 pages was made: no file was written.")
                       .arg(total);
    text +=
        JobProgress::afterStop(made > 0 ? QStringLiteral(" Export again to have every page.") : QString());
    Alert alert(QStringLiteral("Export stopped"), text, {QStringLiteral("OK")});
    alert.style = Alert::Informational;
    alert.runModal(parent);
}

void pdfNotWritten(const QString& path, QWidget* parent)
{
    Alert::show(QStringLiteral("The PDF file could not be saved"),
                QStringLiteral("Could not write \"%1\".").arg(path), parent);
}

void nothingToExport(QWidget* parent)
{
    Alert::show(QStringLiteral("Nothing to export"),
                QStringLiteral("There are no pages to put into the PDF file."), parent);
}

void noComposedSheet(QWidget* parent)
{
    Alert::show(
        kNothingToPrint,
        QStringLiteral("No sheet has been composed in this window yet. Print a sheet of labels or cards "
                       "first; its last sheet is shown and printed here."),
        parent);
}

void noCardSides(QWidget* parent)
{
    Alert::show(kNothingToPrint,
                QStringLiteral("The card's sides are pages of its project: \"1\" the front, \"2\" the back, "
                               "\"3\" and \"4\" the inside. This project has none of the sides chosen."),
                parent);
}

void noSpotChosen(QWidget* parent)
{
    Alert::show(
        QStringLiteral("No spot chosen"),
        QStringLiteral("Please click the spots of the sheet to print on, then choose \"Print Preview\"."),
        parent);
}

void noPagesToPrint(QWidget* parent)
{
    Alert::show(kNothingToPrint, QStringLiteral("There are no pages to print."), parent);
}

} // namespace PrintAlerts
