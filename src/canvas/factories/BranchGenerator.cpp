#include "canvas/factories/CanvasLines.h"

#include "canvas/commands/CanvasGroups.h"
#include "canvas/factories/MultiplyViewController.h"
#include "canvas/factories/ObjectFactory.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "document/core/GraphicClasses.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTLine.h"
#include "platform/Alert.h"
#include "platform/Format.h"
#include "platform/Popover.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

// The branch generator: one selected text box becomes a chart node, with a larger translucent hub behind
// it and a ring of lines leading to scaled copies of it.

namespace {

constexpr int kBranchLineWidth = 10;
const QString kBranchLineColor = QStringLiteral("555555");
const QString kFallbackFamily = QStringLiteral("Helvetica Neue");
constexpr int kFallbackSize = 15;

struct PopUpItems {
    QStringList titles;
    int preselected;
};

QStringList numberTitles(int from, int to, int step)
{
    QStringList titles;
    for (int value = from; value <= to; value += step)
        titles.append(Format::integer(value));
    return titles;
}

QStringList sizeTitles()
{
    QStringList titles;
    for (int tenths = 1; tenths <= 15; ++tenths)
        titles.append(Format::printf("%d.%d", tenths / 10, tenths % 10));
    return titles;
}

void fill(QComboBox& popUp, const PopUpItems& items)
{
    popUp.clear();
    popUp.addItems(items.titles);
    popUp.setCurrentIndex(items.preselected);
}

// The style every box of a generation takes from its source.
TextBoxArguments branchStyle(const SKTGraphic& source)
{
    TextBoxArguments a;
    a.text = QStringLiteral(" ");
    const QColor fill = source.fillColor();
    a.fillColor = fill.alpha() == 0 ? QString(DataCentre::kClearColorString) : DataCentre::asHexString(fill);
    a.textColor = DataCentre::asHexString(source.fontColor());
    // The stored family is kept even when this machine lacks it; only a box without one falls back.
    const bool hasFamily = !source.fontFamily().isEmpty();
    a.font = QFont(hasFamily ? source.fontFamily() : kFallbackFamily);
    a.font.setPointSizeF(hasFamily && source.fontSize() > 0 ? source.fontSize() : kFallbackSize);
    a.linkType = QString();
    return a;
}

// Where one generation puts its hub, the ends of its lines and its branch boxes, in canvas points.
struct BranchRing {
    QRectF hub;
    QPointF centre;
    QList<QPointF> ends;
    QList<QRectF> boxes;

    // What the ring covers: the hub, which holds the source and the lines' start, and the boxes, which hold
    // the lines' ends.
    QRectF extent() const
    {
        QRectF covered = hub;
        for (const QRectF& box : boxes)
            covered |= box;
        return covered;
    }

    void translate(const QPointF& by)
    {
        hub.translate(by);
        centre += by;
        for (QPointF& end : ends)
            end += by;
        for (QRectF& box : boxes)
            box.translate(by);
    }
};

BranchRing branchRing(const QRectF& source, int count, int degrees, float radius, float scale)
{
    BranchRing ring;
    ring.hub = CanvasLines::generateNewRect(source);
    ring.centre = QPointF(ring.hub.x() + 0.5 * ring.hub.width(), ring.hub.y() + 0.5 * ring.hub.height());
    const float stepRadians = float(SKTLine::DegreesToRadians(degrees / count));
    const int width = int(source.width() * scale);
    const int height = int(source.height() * scale);
    for (int i = 0; i < count; ++i) {
        const float angle = float(i) * stepRadians;
        const QPointF end(int(std::cos(double(angle)) * radius + ring.centre.x()),
                          int(std::sin(double(angle)) * radius + ring.centre.y()));
        ring.ends.append(end);
        ring.boxes.append(QRectF(end.x() - width / 2, end.y() - height / 2, width, height));
    }
    return ring;
}

bool fitsWithin(const QSizeF& size, const QSizeF& page)
{
    return size.width() <= page.width() && size.height() <= page.height();
}

// The whole-point distance along one axis that brings [low, high] inside [0, limit], its low end first when
// it is longer than the limit.
double shiftInto(double low, double high, double limit)
{
    if (low < 0)
        return -low;
    if (high > limit)
        return std::max(std::floor(limit - high), -low);
    return 0;
}

} // namespace

QRectF CanvasLines::generateNewRect(const QRectF& rect)
{
    const int width = int(2 * rect.width());
    const int height = int(2 * rect.height());
    return QRectF(int(rect.x() - (width - rect.width()) * 0.5),
                  int(rect.y() - (height - rect.height()) * 0.5), width, height);
}

MultiplyViewController* CanvasLines::multiplyViewController() const
{
    return m_multiplyViewController;
}

void CanvasLines::multiplyNewShapes()
{
    if (!m_canvas.groups().addBranchShown()) {
        Alert(QCoreApplication::translate("SKTGraphicView", "Nothing Selected"),
              QCoreApplication::translate("SKTGraphicView",
                                          "Please select a text box or shape to generate branch"))
            .runModal(m_canvas.canvasWidget().window());
        return;
    }
    showMultipleNewShapeWindow();
}

void CanvasLines::showMultipleNewShapeWindow()
{
    auto* controller = new MultiplyViewController;
    controller->setFixedSize(220, 300);
    m_multiplyViewController = controller;
    connect(controller->addButton(), &QPushButton::clicked, this, &CanvasLines::addMultipleShapesSelected);
    fill(*controller->popupButton(), {numberTitles(1, 100, 1), 4});
    fill(*controller->sizePopUpButton(), {sizeTitles(), 6});
    fill(*controller->distancePopUpButton(), {numberTitles(50, 950, 50), 5});
    fill(*controller->lineTypePopUpButton(),
         {{QStringLiteral("dashed"), QStringLiteral("dotted"), QStringLiteral("solid")}, 0});
    fill(*controller->degreePopUpButton(),
         {{QStringLiteral("360"), QStringLiteral("270"), QStringLiteral("180"), QStringLiteral("90"),
           QStringLiteral("75"), QStringLiteral("60"), QStringLiteral("45"), QStringLiteral("-45"),
           QStringLiteral("-90"), QStringLiteral("-180"), QStringLiteral("-270")},
          0});
    m_canvas.showInVelkPopOver(controller);
}

void CanvasLines::addMultipleShapesSelected()
{
    const MultiplyViewController* controller = m_multiplyViewController;
    if (!controller)
        return;
    // The last selected text box is the source; with none selected now (the selection changed while the
    // popover was open) there is nothing to branch from, and an earlier source may have left the page.
    std::shared_ptr<SKTGraphic> source;
    for (const std::shared_ptr<SKTGraphic>& graphic : m_canvas.selectedGraphics()) {
        if (GraphicClasses::isKindOfClass(*graphic, GraphicClasses::text))
            source = graphic;
    }
    if (!source)
        return;
    m_canvas.workingState().branchStyleTextbox = source;

    const int count = controller->popupButton()->currentText().toInt();
    const int degrees = controller->degreePopUpButton()->currentText().toInt();
    const QString lineStyle = controller->lineTypePopUpButton()->currentText();
    const double distance = Format::doubleValue(controller->distancePopUpButton()->currentText());
    const QString sizeTitle = controller->sizePopUpButton()->currentText();
    if (count <= 0)
        return;

    const QRectF s = source->bounds();
    const double radiusOfSource = source->cornerRadius();
    const float scale = Format::floatValue(sizeTitle);
    // A branch never leaves the page: the whole branch, its source too, moves onto it with its angles and
    // distances kept; a ring larger than the page is drawn in until it fits.
    const QSizeF page = m_canvas.canvasSize();
    float radius = float(std::max(count / 10, 1)) * float(distance);
    BranchRing ring = branchRing(s, count, degrees, radius, scale);
    while (!fitsWithin(ring.extent().size(), page) && radius > 0) {
        radius = std::floor(radius * 0.9f);
        ring = branchRing(s, count, degrees, radius, scale);
    }
    const QRectF extent = ring.extent();
    const QPointF shift(shiftInto(extent.left(), extent.right(), page.width()),
                        shiftInto(extent.top(), extent.bottom(), page.height()));
    ring.translate(shift);

    const TextBoxArguments style = branchStyle(*source);
    SKTDocument& document = m_canvas.mutableGraphics();
    document.undoManager().beginUndoGrouping();
    if (!shift.isNull())
        source->setBounds(s.translated(shift));

    TextBoxArguments hub = style;
    hub.frame = ring.hub;
    hub.opacity = 0.5f;
    hub.cornerRadius = int(2 * radiusOfSource);
    m_factory.addTextBox(hub);

    for (int i = 0; i < count; ++i) {
        addTrueLine(ring.centre, ring.ends.at(i), kBranchLineColor, lineStyle, kBranchLineWidth,
                    QStringLiteral("0"), QStringLiteral("0"), -99);
        TextBoxArguments branch = style;
        branch.frame = ring.boxes.at(i);
        branch.cornerRadius = int(radiusOfSource * scale);
        m_factory.addTextBox(branch);
    }
    // The source lies in front of its hub, lines and branches.
    const int sourceIndex = int(document.graphics().indexOf(source));
    if (sourceIndex > 0)
        document.moveGraphicsAtIndexes({sourceIndex}, {0});
    m_canvas.nameUndoStep("Add Branches");
    document.undoManager().endUndoGrouping();
    if (Popover* popover = m_canvas.velkPopOver())
        popover->close();
}
