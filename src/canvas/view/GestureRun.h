#pragma once

#include <QPointF>

#include <memory>

class CanvasContext;
class CanvasGesture;

// The mouse gesture that runs on the canvas, from a press to its release: everything it changes, over
// however many events, is one undo step of the page.
class GestureRun {
public:
    explicit GestureRun(CanvasContext& canvas);
    ~GestureRun();

    bool isRunning() const { return m_gesture != nullptr; }
    void startGesture(std::unique_ptr<CanvasGesture> gesture);
    // Hands the running gesture a location the mouse was dragged or released at.
    void track(const QPointF& point);
    // Finishes the running gesture, if any.
    void endGesture();

private:
    CanvasContext& m_canvas;
    std::unique_ptr<CanvasGesture> m_gesture;
};
