#pragma once

#include <QObject>
#include <QPointF>
#include <QStringList>

#include <memory>

class CanvasContext;
class myTextView;
struct TextBoxArguments;

// The canvas's makers of plain objects: text boxes made of arguments, the palettes' presets, web-form
// field records, zoom bubble boxes and library sections; and the snippet box whose markup follows its size.
// Each goes in front of the other graphics (a section behind them) through the page's list operations.
class ObjectFactory : public QObject {
public:
    explicit ObjectFactory(CanvasContext& canvas);

    // A text box made of the arguments goes in front of every other graphic, as one undo step of the
    // document; on a responsive page it joins the section cell under its corner. The selection stays as it
    // is. Called from another thread, the box is added on the canvas's thread once its loop gets to it.
    void addTextBox(const TextBoxArguments& arguments);
    // From the palettes: a text box of the text-box preset at the index, or a shape of the shape preset,
    // at the insertion point.
    void addNewSelectedTextView(int tag);
    void addNewShape(int tag);
    // A text graphic of the element record (a web-form field), in front of the others; on a responsive page
    // it joins the section cell under the record's corner. Fills the record's missing link, family name and
    // form type first.
    void convertTextViewToSKTGraphic(myTextView& element);
    // Whether the selection is one HTML snippet box on a page that is not responsive; it becomes
    // selectedSnippet.
    bool showAutoAdjustSnippetSize();
    void autoAdjustSnippetSize();
    void addZoomBubbleTextbox_drag(const QPointF& point, int cornerRadius, const QString& bubbleShape,
                                   int zoomFlag);
    void addSection(const QStringList& spans, int count, const QPointF& point);
    void addSectionTemplate(int count, const QPointF& point);

private:
    // Lays a new box out as the responsive page will: as wide as the cell under its corner and as high as
    // its whole text with its paddings, with the objects below it in the cell moved down to make room.
    void fitIntoSection(TextBoxArguments& arguments);
    // The height at which a box made of the arguments shows its whole text.
    static double heightHoldingText(const TextBoxArguments& arguments);

    CanvasContext& m_canvas;
};
