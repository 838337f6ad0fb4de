/*
 * Builds a dialog that shows a section's columns as tiles in a splitter and writes edits straight
 * into those tiles. Callers hand over the tiles, complete them with prepSectionViews, set the
 * column pop-up and then call columnUpdated, since each step reads what the previous one left.
 * Widths live in the tile widgets themselves, while the grid counts travel between the four
 * pop-ups and the selected tile. The splitter is rebuilt for each new column count, but the tiles
 * outlive it. Cancel rejects the dialog here; the receiver of Save is connected from outside.
 */
#include "canvas/tables/SectionEditorWindowController.h"

#include "canvas/tables/SectionView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QSplitterHandle>
#include <QVBoxLayout>

#include <numeric>

namespace {

// Where the tiles are shown: a strip half as wide as a section, below the column count, framed in black.
const QRect kSplitViewFrame(0, 50, 600, 80);
// The height leaves room for the strip, which runs from 50 to 130.
const QSize kMainViewSize(600, 140);
// The border and divider widths must match the style sheet's 5px border and the splitter's handle
// width, because columnUpdated computes the strip's width from them.
constexpr int kStripBorder = 5;
constexpr int kDividerWidth = 1;
const QRect kNewTileFrame(0, 0, 50, 100);
const QRect kTileButtonFrame(10, 10, 30, 30);
const char* const kSplitViewLook = "QSplitter#columnSplitView { border: 5px solid black; }"
                                   "QSplitter#columnSplitView::handle { background-color: black; }";

// Entry 0 reads "1", so a count is the current index plus one throughout this class.
void fillWithCounts(QComboBox& popUp)
{
    for (int count = 1; count <= SectionEditorWindowController::kMaxColumns; ++count)
        popUp.addItem(QString::number(count));
}

} // namespace

SectionEditorWindowController::SectionEditorWindowController(QWidget* parent)
    : QDialog(parent)
    , m_numOfColumnsPopupButton(countPopUp("numOfColumnsPopupButton"))
    , m_saveButton(new QPushButton(tr("Save")))
    , m_cancelButton(new QPushButton(tr("Cancel")))
    , m_mainView(new QWidget)
    , m_columnGridLabel(new QLabel)
    , m_xsPopUpButton(countPopUp("xsPopUpButton"))
    , m_smallPopUpButton(countPopUp("smallPopUpButton"))
    , m_mediumPopUpButton(countPopUp("mediumPopUpButton"))
    , m_largePopUpButton(countPopUp("largePopUpButton"))
{
    setObjectName(QStringLiteral("SectionEditorWindowController"));
    setWindowTitle(tr("Configure Section Grid"));
    setWindowModality(Qt::WindowModal);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_mainView->setFixedSize(kMainViewSize);
    m_columnGridLabel->setObjectName(QStringLiteral("columnGridLabel"));

    auto* columnsLabel = new QLabel(tr("Number of columns:"), m_mainView);
    columnsLabel->move(0, 14);
    // The main view has no layout, so its children are parented and placed by hand; the widgets
    // below get their parent from the dialog's layout.
    m_numOfColumnsPopupButton->setParent(m_mainView);
    m_numOfColumnsPopupButton->move(140, 10);

    auto* counts = new QGridLayout;
    const struct {
        const char* title;
        QComboBox* popUp;
    } screens[] = {{"Extra small (xs):", m_xsPopUpButton},
                   {"Small (sm):", m_smallPopUpButton},
                   {"Medium (md):", m_mediumPopUpButton},
                   {"Large (lg):", m_largePopUpButton}};
    int row = 0;
    for (const auto& screen : screens) {
        counts->addWidget(new QLabel(tr(screen.title)), row, 0);
        counts->addWidget(screen.popUp, row, 1);
        ++row;
    }
    counts->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_saveButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_mainView);
    layout->addWidget(m_columnGridLabel);
    layout->addLayout(counts);
    layout->addLayout(buttons);

    // QComboBox emits activated only for a user's choice, not for setCurrentIndex. Filling the
    // pop-ups from a tile therefore stores nothing back, and code that sets the column count has
    // to call columnUpdated itself.
    connect(m_numOfColumnsPopupButton, &QComboBox::activated, this,
            &SectionEditorWindowController::columnUpdated);
    for (QComboBox* popUp : {m_xsPopUpButton, m_smallPopUpButton, m_mediumPopUpButton, m_largePopUpButton})
        connect(popUp, &QComboBox::activated, this,
                &SectionEditorWindowController::saveSectionViewGridProperties);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The pop-up is returned without a parent; the constructor gives it one through setParent or the
// layout.
QComboBox* SectionEditorWindowController::countPopUp(const char* name)
{
    auto* popUp = new QComboBox;
    popUp->setObjectName(QLatin1String(name));
    fillWithCounts(*popUp);
    return popUp;
}

void SectionEditorWindowController::setSplitViewMutableArray(const QList<SectionView*>& tiles)
{
    // Tiles present in both lists are kept, so passing the current list again deletes nothing.
    for (SectionView* old : std::as_const(m_splitViewMutableArray)) {
        if (!tiles.contains(old))
            delete old;
    }
    // A deleted tile must not stay selected, or the next chosen count would be written through a
    // dangling pointer.
    if (!tiles.contains(m_selectedSectionView))
        m_selectedSectionView = nullptr;
    m_splitViewMutableArray = tiles;
    for (SectionView* tile : tiles) {
        tile->hide();
        tile->setParent(this);
    }
}

// Each run adds a button to every tile, so it belongs once after each handover of fresh tiles. A
// section with 3 columns gets 9 more tiles, numbered 4 to 12.
void SectionEditorWindowController::prepSectionViews()
{
    while (m_splitViewMutableArray.size() < kMaxColumns) {
        auto* tile = new SectionView(kNewTileFrame, this);
        tile->hide();
        m_splitViewMutableArray.append(tile);
    }
    int position = 1;
    for (SectionView* tile : std::as_const(m_splitViewMutableArray)) {
        auto* button = new QPushButton(QString::number(position++), tile);
        button->setObjectName(QStringLiteral("tileButton"));
        button->setGeometry(kTileButtonFrame);
        tile->setButton(button);
        connect(button, &QPushButton::clicked, this, [this, button] { sectionViewButtonClicked(button); });
    }
    if (!m_splitViewMutableArray.isEmpty())
        updateSectionViewGridEditor(m_splitViewMutableArray.first());
}

bool SectionEditorWindowController::dividersMovable() const
{
    // Index 11 stands for 12 columns.
    return m_numOfColumnsPopupButton->currentIndex() != kMaxColumns - 1;
}

void SectionEditorWindowController::columnUpdated()
{
    // The tiles outlive the strip that shows them. Their widths are read before any leaves it: the strip
    // spreads a leaving tile's width over those still in it, which would then pass for their own.
    if (m_columnSplitView) {
        QList<int> ownWidths;
        for (SectionView* tile : std::as_const(m_splitViewMutableArray))
            ownWidths << tile->width();
        for (qsizetype i = 0; i < m_splitViewMutableArray.size(); ++i) {
            SectionView* tile = m_splitViewMutableArray.at(i);
            // Deleting the splitter deletes its children, so the tiles still in it move back to
            // the dialog first.
            if (tile->parentWidget() == m_columnSplitView) {
                tile->hide();
                tile->setParent(this);
            }
            // Undoes any resizing the splitter did while its tiles were leaving.
            tile->resize(ownWidths.at(i), tile->height());
        }
        delete m_columnSplitView;
    }
    auto* splitView = new QSplitter(Qt::Horizontal, m_mainView);
    splitView->setObjectName(QStringLiteral("columnSplitView"));
    splitView->setStyleSheet(QLatin1String(kSplitViewLook));
    splitView->setHandleWidth(kDividerWidth);
    splitView->setChildrenCollapsible(false);
    // With no current entry the index is -1 and no tile is shown; the tile count caps the other
    // end.
    const int shown =
        std::min(m_numOfColumnsPopupButton->currentIndex() + 1, int(m_splitViewMutableArray.size()));
    QList<int> widths;
    for (int column = 0; column < shown; ++column) {
        SectionView* tile = m_splitViewMutableArray.at(column);
        widths << tile->width();
        splitView->addWidget(tile);
        tile->show();
    }
    // The tiles keep the widths they came with: inside its border the strip is exactly as wide as they
    // and the dividers between them are, so nothing is spread over them and an untouched Save writes the
    // section's widths back as they were. A strip wider than the window's row widens the row.
    const int tilesWidth = std::accumulate(widths.cbegin(), widths.cend(), 0) +
                           kDividerWidth * std::max(int(widths.size()) - 1, 0);
    // Three tiles of 200 take 600 plus 2 for the dividers, and the border makes the strip 612
    // wide, so the main view grows from 600 to 612.
    QRect frame = kSplitViewFrame;
    frame.setWidth(tilesWidth + 2 * kStripBorder);
    m_mainView->setFixedSize(std::max(kMainViewSize.width(), frame.width()), kMainViewSize.height());
    splitView->setGeometry(frame);
    // Comes after setGeometry because QSplitter fits the sizes to the width it has at that moment.
    splitView->setSizes(widths);
    // With all 12 columns every column has its smallest width: nothing to drag.
    for (int divider = 1; divider < splitView->count(); ++divider)
        splitView->handle(divider)->setEnabled(dividersMovable());
    // A child added to a parent that is already visible stays hidden until it is shown.
    splitView->show();
    m_columnSplitView = splitView;
}

// The button's parent is its tile, as prepSectionViews created it.
void SectionEditorWindowController::sectionViewButtonClicked(QPushButton* button)
{
    if (auto* tile = qobject_cast<SectionView*>(button->parentWidget()))
        updateSectionViewGridEditor(tile);
}

// Selecting the tile last is harmless to the old one: showing counts emits no activated signal, so
// nothing is stored in between.
void SectionEditorWindowController::updateSectionViewGridEditor(SectionView* tile)
{
    const int position = int(m_splitViewMutableArray.indexOf(tile)) + 1;
    m_columnGridLabel->setText(tr("Grid options for column %1").arg(position));
    showCount(*m_xsPopUpButton, tile->xsGridColumns());
    showCount(*m_smallPopUpButton, tile->smallGridColumns());
    showCount(*m_mediumPopUpButton, tile->mediumGridColumns());
    showCount(*m_largePopUpButton, tile->largeGridColumns());
    m_selectedSectionView = tile;
}

// Index -1 leaves the pop-up blank, which saveSectionViewGridProperties turns back into 0.
void SectionEditorWindowController::showCount(QComboBox& popUp, int count)
{
    popUp.setCurrentIndex(count >= 1 && count <= kMaxColumns ? count - 1 : -1);
}

// All four counts are stored whichever pop-up changed. A blank one gives -1 + 1 = 0, so a count of
// zero survives a choice made in another pop-up.
void SectionEditorWindowController::saveSectionViewGridProperties()
{
    if (!m_selectedSectionView)
        return;
    m_selectedSectionView->setXsGridColumns(m_xsPopUpButton->currentIndex() + 1);
    m_selectedSectionView->setSmallGridColumns(m_smallPopUpButton->currentIndex() + 1);
    m_selectedSectionView->setMediumGridColumns(m_mediumPopUpButton->currentIndex() + 1);
    m_selectedSectionView->setLargeGridColumns(m_largePopUpButton->currentIndex() + 1);
}
