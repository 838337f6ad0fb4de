#pragma once

class CanvasContext;

// Horizontal placement of the selection: text boxes spanning the browser window's width, and centring on
// the page's content, within the rest of a group, or on the canvas.
class CanvasCentring {
public:
    explicit CanvasCentring(CanvasContext& canvas);

    // Whether the selection is one text box that does not span the width yet, or one that does.
    bool matchScreenWidthShown() const;
    bool unMatchScreenWidthShown() const;
    bool centerGroupShown() const;

    // Selected text boxes span the browser window's width (x 0, width 9999), or stop doing so (x 200,
    // width 200).
    void matchScreenWidth();
    void unMatchScreenWidth();
    // Horizontal centring of the selection: on the page's content, within the rest of the first selected
    // graphic's group, or on the canvas.
    void centerGroup();
    void centerWithinGroup();
    void centerOnCanvas();

private:
    CanvasContext& m_canvas;
};
