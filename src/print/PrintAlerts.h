#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What printing and PDF output tell the user.
namespace PrintAlerts {

// "Please launch editor in multi-document mode"; true when the user chose to open a website.
bool askForMultiDocumentMode(QWidget* parent);
enum class CardTab { FrontAndBack, Inside, Cancel };
CardTab askCardTab(QWidget* parent);
enum class BusinessCardChoice { SingleCard, FullSheet, Cancel };
BusinessCardChoice askBusinessCardChoice(QWidget* parent);
// Some designs of the project still show a personalisation tag (such as the one named) beside the
// personalised copies: whether those designs go on the sheets too.
enum class MergeSourceChoice { LeaveOut, PrintAll, Cancel };
MergeSourceChoice askLeaveOutMergeSources(int sources, int designs, const QString& tag, QWidget* parent);

// A label or card command in a design that lies on no sheet of labels or cards.
void noPrintSheet(QWidget* parent);
// The start spot of the print settings lies beyond the sheet, so no label would be placed.
void startSpotBeyondSheet(int row, int column, int rows, int columns, QWidget* parent);
// Page images that could not be read; their labels were left blank.
void unreadablePageImages(const QStringList& paths, QWidget* parent);
// A print of many pages the user stopped after `made` of its `total` pages: those were printed. A user who
// stopped it by quitting is not told to print again.
void pagesPrintedStopped(int made, int total, QWidget* parent);
// A PDF file of many pages the user stopped after `made` of its `total` pages: those were saved to the path,
// or, with none made, no file was written. A user who stopped it by quitting is not told to export again.
void pagesSavedStopped(int made, int total, const QString& path, QWidget* parent);
void pdfNotWritten(const QString& path, QWidget* parent);
void nothingToExport(QWidget* parent);
// The preview or the direct print of the last composed sheet before any sheet was composed.
void noComposedSheet(QWidget* parent);
// A folded card whose project holds none of the pages of the sides to print.
void noCardSides(QWidget* parent);
// The spot chooser's print button before any spot was marked.
void noSpotChosen(QWidget* parent);
// A manual without pages (the base template alone, or a single document without a page list).
void noPagesToPrint(QWidget* parent);

} // namespace PrintAlerts
