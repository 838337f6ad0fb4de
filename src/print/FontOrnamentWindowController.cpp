/*
 * Builds a reduced picture of a label sheet out of buttons, one per spot, and reports which spots
 * the user wants. The mode given at construction decides what a click does: in printing it toggles
 * the button's title through markLabelAsSelected(), in export it sends the spot's row and column
 * at once. The title is the only record of a choice: painting, toggling and selectedSpots() all
 * compare it with kSelectedTitle. The dialog itself prints and exports nothing; it sends signals,
 * and neither of them closes it.
 */
#include "print/FontOrnamentWindowController.h"

#include "platform/DialogKeys.h"
#include "window/pages/VelkNSButton.h"
#include "window/views/FlippedNSView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

namespace {

const QString kPrompt = QStringLiteral(
    "Please choose one or multiple available spots, choose \"Print Preview\" when ready to proceed");

QString spotTitle(int row, int column)
{
    return QStringLiteral("%1 x %2").arg(row + 1).arg(column + 1);
}

// A spot of the sheet: outlined, its title written across it; the one with the keyboard outlined in the
// selection's colour.
class LabelSpotButton : public VelkNSButton {
public:
    using VelkNSButton::VelkNSButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The base class paints first, so that the tint, outline and title lie on top of it.
        VelkNSButton::paintEvent(event);
        QPainter painter(this);
        const bool chosen = text() == FontOrnamentWindowController::kSelectedTitle;
        painter.fillRect(rect(), chosen ? QColor(0x3D, 0x91, 0x40, 80) : QColor(0, 0, 0, 0));
        painter.setPen(hasFocus() ? QPen(QColor(0x3D, 0x91, 0x40), 3) : QPen(Qt::darkGray));
        // The inset keeps the 3 pixel focus outline inside the button: at a width of 100 the lines
        // run at x = 1 and x = 98 and cover pixels 0 to 2 and 97 to 99.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
        painter.setPen(Qt::darkGray);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text());
    }

    // Return chooses the spot with the keyboard, as Space does.
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter on the number pad arrives with KeypadModifier, which is left out of the test; with
        // Shift or another modifier the key goes to the base class.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Takes the same path as a mouse click. The event stays accepted, so the dialog does
            // not act on the key as well.
            click();
            return;
        }
        VelkNSButton::keyPressEvent(event);
    }
};

} // namespace

FontOrnamentWindowController::FontOrnamentWindowController(const SheetGrid& grid, QSizeF sheetSize,
                                                           int reduction, Mode mode, QWidget* parent)
    : QDialog(parent)
    , m_mainView(new FlippedNSView(this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
    , m_printButton(new QPushButton(tr("Print Preview"), this))
{
    setObjectName(QStringLiteral("FontOrnamentWindowController"));
    setWindowModality(Qt::WindowModal);
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_printButton->setObjectName(QStringLiteral("printButton"));
    const float d = static_cast<float>(reduction);

    auto* spots = new FlippedNSView(m_mainView);
    spots->setObjectName(QStringLiteral("labelSpotView"));
    // Rounded up so that no part of a pixel is cut off: 595 points reduced by 3 give 198.33, so
    // 199 pixels. The reduction must not be 0.
    spots->setGeometry(0, 0, qCeil(sheetSize.width() / d), qCeil(sheetSize.height() / d));
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            auto* button = new LabelSpotButton(spots);
            button->setGeometry(grid.spotFrame(row, column, d).toRect());
            // Counts the spots row by row from 0, as m_buttonArray does: with 3 columns, row 2 and
            // column 1 give 7.
            button->setProperty("tag", row * grid.columns + column);
            button->setText(spotTitle(row, column));
            // The row and column are kept on the button because its title no longer tells them
            // once it reads "Selected".
            button->setRowNumber(row);
            button->setColumnNumber(column);
            // In export, where the chooser has no button of its own, the spots take the keyboard: the first
            // has it as the chooser opens, so Return exports on it and what is typed next goes to the file's
            // panel.
            if (mode == Mode::ExportOneSpot)
                button->setFocusPolicy(Qt::StrongFocus);
            connect(button, &QAbstractButton::clicked, this, [this, button, mode] {
                if (mode == Mode::PrintChosenSpots)
                    markLabelAsSelected(*button);
                else
                    Q_EMIT exportSelectedSingleLabel(button->rowNumber(), button->columnNumber());
            });
            m_buttonArray.append(button);
        }
    }
    auto* prompt = new QLabel(kPrompt, m_mainView);
    prompt->setObjectName(QStringLiteral("promptTextField"));
    prompt->setGeometry(420, 30, 180, 250);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = prompt->font();
    font.setPointSize(12);
    prompt->setFont(font);
    prompt->setStyleSheet(QStringLiteral("color: #555555; background: transparent;"));
    prompt->setTextInteractionFlags(Qt::NoTextInteraction);
    // The children are placed by hand, so the layout cannot work out the room they need. A spot
    // view of 204 x 264 gives 600 x 280, set by the prompt's right and lower edges.
    m_mainView->setMinimumSize(qMax(spots->width(), 420 + 180), qMax(spots->height(), 30 + 250));

    m_printButton->setVisible(mode == Mode::PrintChosenSpots);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // One signal sets off the other, without the spots; the receiver can ask selectedSpots() for
    // them.
    connect(m_printButton, &QPushButton::clicked, this, &FontOrnamentWindowController::printMultipleSelectedLabels);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_printButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_mainView);
    layout->addLayout(buttons);
    // Choosing spots prints them with Return; in export, where a spot exports at its click, Return exports on
    // the spot that has the keyboard.
    DialogKeys{mode == Mode::PrintChosenSpots ? m_printButton : nullptr, m_cancelButton, {}}.install(*this);
}

// Lists the spots row by row, whatever order they were clicked in; empty when none is marked.
QList<QPoint> FontOrnamentWindowController::selectedSpots() const
{
    QList<QPoint> spots;
    for (const VelkNSButton* button : m_buttonArray) {
        if (button->text() == kSelectedTitle)
            spots.append(QPoint(button->columnNumber(), button->rowNumber()));
    }
    return spots;
}

void FontOrnamentWindowController::markLabelAsSelected(VelkNSButton& button)
{
    // The spot at row 1, column 2 goes from "2 x 3" to "Selected" and back to "2 x 3".
    button.setText(button.text() == kSelectedTitle ? spotTitle(button.rowNumber(), button.columnNumber())
                                                   : kSelectedTitle);
}
