#pragma once

#include "print/LabelComposition.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One composition of label sheets, gathered on the GUI thread and run on any: the label images are read
// from their files (or given), turned by the canvas rotation, placed on the sheets, and every sheet is
// written to "card.pdf" in the working folder as it is made. Sheets are made one after another, each from
// its own labels only, and a label keeps no more pixels than its spot shows on paper, kept compressed: the
// memory a composition takes does not grow with the number of labels.
struct LabelSheetJob {
    // One label: the page image file, or an image already rendered when `path` is empty.
    struct Label {
        QString path;
        QImage image;
    };

    QList<Label> labels;
    int rotation = 0;
    SheetGrid grid;
    LabelComposition::StartSpot start;
    bool sameLabels = true;
    // Where "card.pdf" is written; none writes it.
    QString workingFolderPath;
    // Pixels a label keeps per point of its spot: 300 dots per inch of paper at the sheet's 144 points per
    // inch. A finer picture gains nothing on paper.
    double pixelsPerPoint = 300.0 / 144.0;
    // Told, on the job's thread, as each sheet is begun: its number from 1 and the number of sheets. False
    // stops the job there: the sheets made so far are its result.
    std::function<bool(int sheet, int sheets)> sheetBegun;
    // Asked, on the job's threads, before each label is read: true stops the job before the sheet in hand,
    // which is not kept, so that a stop is not kept waiting for a whole sheet.
    std::function<bool()> stopRequested;

    // The pixels a label's picture keeps, before it is turned: its spot's at pixelsPerPoint.
    QSize pictureSize() const;

    struct Result {
        QList<PrintRenderingView> sheets;
        // Every page of every sheet, in order.
        PDFDocument document;
        // Page image files that could not be read; their spots stay blank.
        QStringList unreadable;
        // The sheets the labels fill; more than were made when the job was stopped.
        int sheetsPlanned = 0;
        bool stopped() const { return sheets.size() < sheetsPlanned; }
    };
    Result run() const;
};

// The one image file of a label, turned once by the rotation when it is not 0; null when unreadable.
QImage labelImage(const QImage& image, int rotation);

inline const QString kCardPdfName = QStringLiteral("card.pdf");
