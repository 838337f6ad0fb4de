#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>


class CanvasContext;
class MultiplyViewController;
class ObjectFactory;

// Straight lines made by the program, the arrow heads of the selected lines, and the branch generator: one
// selected text box becomes a chart node with a hub, lines and scaled copies of it around it, set up in the
// canvas's popover. It keeps that popover's content.
class CanvasLines : public QObject {
public:
    CanvasLines(CanvasContext& canvas, ObjectFactory& factory);

    // A line from `begin` to `end` in front of every other graphic, as one undo step; style "solid",
    // "dashed" or "dotted", arrow flags "1" or "0", group -99 for none. The selection stays as it is.
    void addTrueLine(const QPointF& begin, const QPointF& end, const QString& colorString,
                     const QString& style, int width, const QString& beginArrow, const QString& endArrow,
                     int groupNumber);
    // A 200 x 200 diagonal from the insertion point, arrow head at its begin.
    void addLine();
    void addLineDashed();
    void addLineDotted();

    // Whether some selected line lacks (draw...) or has (showHide...) the arrow head; whether the selection
    // holds lines only.
    bool showDrawStartArrow() const;
    bool showHideStartArrow() const;
    bool showDrawEndArrow() const;
    bool showHideEndArrow() const;
    bool arrowOptionsShown() const;
    // Arrows on or off for every selected line, each switch one undo step.
    void drawStartArrow();
    void hideStartArrow();
    void drawEndArrow();
    void hideEndArrow();

    // The hub is twice the rectangle, on the same centre, in whole points.
    static QRectF generateNewRect(const QRectF& rect);
    void multiplyNewShapes();
    void showMultipleNewShapeWindow();
    void addMultipleShapesSelected();
    MultiplyViewController* multiplyViewController() const;

private:
    CanvasContext& m_canvas;
    ObjectFactory& m_factory;
    QPointer<MultiplyViewController> m_multiplyViewController;
};
