#pragma once

#include "model/SKTGraphic.h"
#include "model/text/LaidOutText.h"

#include <QFont>
#include <QPainterPath>

#include <optional>

class QTextDocument;
class SharedTextLayout;
class TextStorage;
struct TextEditorGeometry;
struct TextStyle;

// The page object that holds text: text boxes, the text of buttons and the web-form fields (text field,
// text area, check box, radio button, label). Its characters live in a text storage with one style over
// the whole text, taken from the graphic's font, alignment, colour and line spacing; it paints its own
// background, border, shadow and callout outline and hands the canvas an in-place editor.
class SKTText : public SKTGraphic {
    Q_OBJECT

public:
    SKTText();
    ~SKTText() override;

    QString className() const override;
    // The base object's copy with the same formatted characters.
    std::shared_ptr<SKTGraphic> copy() const override;
    // The plain characters.
    QString textString() const override;

    // ---- Text storage
    // The storage, made empty on first use; edits of it schedule setHeightToMatchContents.
    TextStorage& contents();
    // The style the graphic's properties give its text.
    TextStyle textStyle() const;
    // The same style at another font size.
    TextStyle textStyleAtSize(int size) const;
    // Gives the whole text the graphic's style again, then sets the bounds to themselves so observers redraw.
    void refreshStyle();
    // Replaces the storage by a new one holding the string; edits of the new one schedule nothing.
    void updateTextString(const QString& string);

    // ---- Property table: the base keys, the font of the first character, "textString", "bubbleShape",
    // "zoomBubbleFlag", and the text's undo under "undoContents"
    const GraphicPropertyTable& propertyTable() const override;

    // ---- Geometry and measuring
    // The base drawing bounds joined with the bounds grown by 1 on every side.
    QRectF drawingBounds() override;
    // A box given another width grows to hold its text (growToHoldText).
    void setBounds(const QRectF& bounds) override;
    bool canSetDrawingStroke() const override { return true; }
    // A text box never resizes itself to its text.
    void makeNaturalSize() override {}
    // The size the whole text takes laid out in its container's width without a height limit.
    QSizeF naturalSize();
    // The height at which the box shows its whole text, as it is drawn at its width: the lines laid out
    // in the text's container without a height limit, with the box model around them.
    double heightHoldingText();
    // The same for the text in another style, as it would stand once given that style.
    double heightHoldingText(const TextStyle& style);
    // Whether the box shows the whole text in the style: every line within its height, no word running past
    // its line and no line ending inside a word.
    bool showsWholeText(const TextStyle& style);
    // The whole text laid out in its container's width without a height limit, as the box would show it
    // were it high enough.
    std::unique_ptr<LaidOutText> wholeTextLaidOut();
    // Sets the bounds to themselves, unseen by the undo: the canvas redraws the text after an edit. While the
    // text is edited in place the box also grows to hold it, so that a save, a picture or a print made
    // meanwhile shows the whole text; the finalising of the editing records that growth with the text.
    void setHeightToMatchContents();
    // The layout that measures and draws every text graphic.
    static SharedTextLayout& sharedLayoutManager();
    // The text laid out in the container it is drawn in, kept while neither the text nor the graphic
    // changes: later paints, and the other windows of the page, draw it without laying it out again.
    std::shared_ptr<const LaidOutText> laidOutText();
    // The layouts of many texts for one paint, their documents built ahead on several threads while the
    // canvas draws (model/SKTTextLayoutBatch.h).
    class LayoutBatch;
    // Where the text breaks into lines in the container it is drawn in: those of the kept layout, or those
    // a batch found for a text not laid out here (model/SKTTextLineBatch.h), kept alike while neither the
    // text nor the graphic changes, else those of the text laid out now. The box model comes first.
    QList<LaidOutText::LineRange> lineRanges();
    // The lines of many texts for one writing of the page, found on other threads.
    class LineBatch;
    // Where the canvas draws each placed line of the text, in page points, as LaidOutText::lineBoxes (the
    // text's turn left out).
    QList<QRectF> drawnLineBoxes();
    // Measures `textHeight`, the height the glyphs take in the box as it stands: the page writes a snippet's
    // spacing from it, so it is measured when written as well as when drawn, and saves the same either way.
    void settleTextHeight();

    // ---- Drawing
    // Paints the background, border, shadow, canvas outline, form-field fill and box-model guides into the
    // view when one is given, and answers the outline. Choosing a callout outline may set `bubbleShape`.
    BezierPath bezierPathForDrawing(DrawingView* view = nullptr) override;
    // The outline as above, then the glyphs.
    void drawContentsInView(DrawingView& view, bool beingCreatedOrEdited) override;

    // ---- In-place editing
    // Whether the canvas may open an editor on the text: not for texts that cannot be selected, form fields,
    // the bot checker's question and zoom callouts.
    bool isEditableInPlace() const;
    // Where the editor stands and how far it may grow on a canvas of the bounds given.
    TextEditorGeometry editingGeometry(const QRectF& superviewBounds);
    // A plain-text editor of the storage made by the installed editor factory; null when the text is not
    // edited in place or no factory is installed. From the editor's making to its finalising, the document
    // watches the text for its undo, and the finalising announces what the editing changed as one change.
    QWidget* newEditingViewWithSuperviewBounds(const QRectF& superviewBounds) override;
    // Also with no editor, for an editor that went before it was finalised.
    void finalizeEditingView(QWidget* editingView) override;

    // ---- Scripting and undo of the text
    // Announces a change of the text, to be closed as soon as control returns to the event loop.
    TextStorage& scriptingContents();
    // A string stays as it is; any other value becomes its text.
    static QVariant coerceValueForScriptingContents(const QVariant& value);
    // Replaces the whole text: a plain string takes the style of the text, a document brings its formats.
    void setScriptingContents(const QString& text);
    void setScriptingContents(const QTextDocument& formattedText);
    // The text as the page document's undo records and restores it: a snapshot of its characters with their
    // character and paragraph formats (TextSnapshot). Set, a snapshot brings its formats back; a plain string
    // takes the style of the text.
    QVariant undoContents() const;
    void setUndoContents(const QVariant& text);
    QSet<QString> keysForValuesToObserveForUndo() const override;

    // Where the text's one layout stands in the box, on the canvas, in the in-place editor, in its picture,
    // on paper and on the page: inside the borders and paddings, and inset from rounded corners on products
    // that inset text. Its lines take its width less the line fragment padding on either side. Read after
    // the box model is drawn (drawBoxModel).
    QRectF textFrame() const;
    // The size of the container the text is laid out in: the text frame's.
    QSizeF textContainerSize() const;
    // A border of a style that draws none takes no room: the page's browser gives it no width either.
    int countedBorderWidth() const override;

    // ---- Own fields
    // The text is a cell of a table on the page; never stored in the dictionary.
    SKT_GRAPHIC_PROPERTY(bool, partOfTableFlag, setPartOfTableFlag)
    // 1: a zoom callout, drawn with a shadow and never edited in place.
    SKT_GRAPHIC_PROPERTY(int, zoomBubbleFlag, setZoomBubbleFlag)
    // The outline of the current `bubbleShape` name as last fetched, in the shape's own 100 x 100 square.
    SKT_GRAPHIC_PROPERTY(QPainterPath, bubbleShapeBezierPath, setBubbleShapeBezierPath)

protected:
    std::shared_ptr<SKTGraphic> newGraphicOfSameKind() const override;
    // A stroked border is at least one point wide.
    void valueDidChange(const QString& key) override;

private:
    // Whether a change of the key can move the text's lines.
    static bool movesLines(const QString& key);
    // A box whose text no longer fits after a change that moves its lines grows to hold them, as it grows
    // when a text is pasted: what the page shows below a box the canvas would hide.
    void growToHoldText();
    // The height at which the box shows the whole text laid out.
    double heightHolding(const LaidOutText& whole) const;
    // A copy of the text in the style.
    std::unique_ptr<QTextDocument> textInStyle(const TextStyle& style);
    void storeTextHeightOf(const LaidOutText& layout);
    void willChangeScriptingContents();
    void didChangeScriptingContents();
    void textStorageDidProcessEditing();
    // The bounds made as high as the whole text needs, never lower than they were before the editing in
    // place made them grow.
    QRectF boundsHoldingText();
    // Sets the bounds without the undo seeing the change.
    void setBoundsUnrecorded(const QRectF& bounds);
    void observeEdits(TextStorage& storage);
    // Palette rules: the colour picked for the text on load, for the fill on drawing.
    void applyTextPaletteRule();
    void applyFillPaletteRule();
    // The callout outline the bubble shape and zoom flag ask for; none to keep the box outline.
    std::optional<QPainterPath> calloutOutline(const QTransform& rotation);
    // Where the container's corner is placed for drawing: the text frame's top, middle or bottom, as the
    // text is aligned.
    QPointF glyphOrigin() const;
    // Whether what is kept (a layout, or the lines alone) is of the text as it is now, in the container it
    // is drawn in; whether that is a layout.
    bool keptTextHolds() const;
    bool keptLayoutHolds() const;
    void keepLayout(std::shared_ptr<const LaidOutText> text);
    // Keeps the lines of the text as it is now in the container, found without a layout of this thread.
    void keepLines(QList<LaidOutText::LineRange> lines, const QSizeF& container);
    // Notes the text kept as it is now: the text still waiting for its storage, or the storage.
    void noteKeptText(const QSizeF& container);

    // The storage, made on first use: from the text read from a dictionary when that still waits, else
    // empty. Const because the plain characters are read through it.
    TextStorage& storage() const;
    // Whether the text has no characters, answered without making the storage of a text read from a page.
    bool hasNoText() const;
    // Takes the storage as the text's own, in place of any text still waiting for one.
    void adoptStorage(std::unique_ptr<TextStorage> storage);
    // Lets go of the text waiting for its storage, and of the mark that the kept layout was made of it.
    void dropPendingText();

    // Text read from a dictionary, with the style it was read in. An opened page holds thousands of text
    // boxes, most of them neither measured nor edited before they are drawn, so their storage waits.
    struct PendingText;
    mutable std::unique_ptr<PendingText> m_pendingText;
    mutable std::unique_ptr<TextStorage> m_contents;
    // The kept layout, or the lines alone, and the text and container they were made of: the text still
    // waiting for its storage, or the storage's document and its count of changes.
    std::shared_ptr<const LaidOutText> m_laidOutText;
    QList<LaidOutText::LineRange> m_keptLines;
    QSizeF m_keptContainer;
    bool m_linesKept = false;
    const PendingText* m_laidOutPending = nullptr;
    const QTextDocument* m_laidOutDocument = nullptr;
    quint64 m_laidOutGeneration = 0;
    QFont m_laidOutDefaultFont;
    bool m_boundsBeingChangedToMatchContents = false;
    bool m_contentsBeingChangedByScripting = false;
    bool m_contentsBeingEditedInPlace = false;
    // The height the box had before it grew with the text being edited in place; none while it has not.
    std::optional<double> m_heightBeforeGrowingInPlace;
};
