#pragma once

#include "print/SheetGrid.h"

#include <QDialog>
#include <QList>
#include <QPoint>

class FlippedNSView;
class QPushButton;
class VelkNSButton;

// The label spot chooser: the sheet drawn three times smaller (48 points per inch) with one button per
// spot, rows outer and columns inner. In printing, clicking a spot marks it "Selected" (a second click
// restores its title) and the print button prints the marked spots; in export, a click exports on that spot.
class FontOrnamentWindowController : public QDialog {
    Q_OBJECT

public:
    enum class Mode { PrintChosenSpots, ExportOneSpot };
    static inline const QString kSelectedTitle = QStringLiteral("Selected");

    // `sheetSize` is the grid's size in print points; the buttons lie at the grid frames reduced.
    FontOrnamentWindowController(const SheetGrid& grid, QSizeF sheetSize, int reduction, Mode mode,
                                 QWidget* parent);

    FlippedNSView* mainView() const { return m_mainView; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* printButton() const { return m_printButton; }
    const QList<VelkNSButton*>& buttonArray() const { return m_buttonArray; }
    // The spots titled "Selected" (x column, y row).
    QList<QPoint> selectedSpots() const;

    // "Selected" becomes "row x column" again (from 1); any other title becomes "Selected".
    static void markLabelAsSelected(VelkNSButton& button);

Q_SIGNALS:
    void printMultipleSelectedLabels();
    void exportSelectedSingleLabel(int row, int column);

private:
    FlippedNSView* m_mainView;
    QPushButton* m_cancelButton;
    QPushButton* m_printButton;
    QList<VelkNSButton*> m_buttonArray;
};
