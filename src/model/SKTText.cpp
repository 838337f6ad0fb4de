#include "model/SKTText.h"
#include "model/SKTTextPending.h"

#include "model/ColorTarget.h"
#include "model/GraphicPropertyTable.h"
#include "model/NoNumber.h"
#include "model/drawing/BorderStroke.h"
#include "model/text/SharedTextLayout.h"
#include "model/text/TextSnapshot.h"
#include "model/text/TextStorage.h"

#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace GraphicProperties;

namespace {

const QString kUndoContentsKey = QStringLiteral("undoContents");
const QString kBoundsKey = QStringLiteral("bounds");
// The text type of a box of markup, which the page lays out itself.
const QString kSnippetTextType = QStringLiteral("HTMLSnippet");

// Written for a text without characters, which has no font to name.
const QString kEmptyTextFontFamily = QStringLiteral("Helvetica Neue");
// The size of a font asked for at no size.
constexpr int kDefaultFontSize = 12;

// The paragraph alignments of `fontAlignment`: 0 left, 1 centred, 2 right, anything else justified.
Qt::Alignment alignmentOf(int fontAlignment)
{
    switch (fontAlignment) {
    case 0:
        return Qt::AlignLeft;
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignJustify;
    }
}

// The dictionary's "fontAlignment" of a paragraph alignment: justified text is written as left.
int fontAlignmentOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return 1;
    if (alignment & Qt::AlignRight)
        return 2;
    return 0;
}

QString textWhenNone(const QString& value)
{
    return value.isNull() ? QStringLiteral("text") : value;
}

} // namespace

SKTText::SKTText() = default;

SKTText::~SKTText()
{
    if (m_contents)
        m_contents->setEditingObserver(nullptr);
}

QString SKTText::className() const
{
    return QStringLiteral("SKTText");
}

std::shared_ptr<SKTGraphic> SKTText::newGraphicOfSameKind() const
{
    return std::make_shared<SKTText>();
}

void SKTText::valueDidChange(const QString& key)
{
    // Kept in the model, not left to the drawing: a window draws only what it shows, and the page must
    // save the same width whichever window drew what.
    if (BorderStroke::canLeaveBorderWithoutWidth(key) && borderWidth() == 0 && isDrawingStroke() &&
        BorderStroke::styleNamed(borderStyle()))
        setBorderWidth(1);
    if (movesLines(key))
        growToHoldText();
}

bool SKTText::movesLines(const QString& key)
{
    // The font and its line height, the room the border takes, and the corners a text keeps away from on
    // products that inset it; a change of width comes through setBounds.
    static const QSet<QString> keys = {QStringLiteral("fontFamily"),  QStringLiteral("fontSize"),
                                       QStringLiteral("lineSpacing"), QStringLiteral("borderWidth"),
                                       QStringLiteral("borderStyle"), QStringLiteral("cornerRadius")};
    return keys.contains(key);
}

void SKTText::growToHoldText()
{
    // A box the user changes: a box being read keeps the size it stores (it is selectable only once read),
    // a text edited in place grows its box as it goes, and what is not written in the box (a snippet's
    // markup, a form field, a callout, a table's cell) keeps its own size.
    if (!graphicContext() || !isEditableInPlace() || m_contentsBeingEditedInPlace || partOfTableFlag() ||
        textType() == kSnippetTextType || hasNoText())
        return;
    // Measured in the style the graphic's values give, which its text takes when the change is applied.
    // A box of no width holds no line: sized so by a command (Make Same Size from an empty box), it keeps it.
    const QRectF b = bounds();
    if (b.width() <= 0)
        return;
    const double height = heightHoldingText(textStyle());
    if (height > b.height())
        setBounds(QRectF(b.topLeft(), QSizeF(b.width(), std::ceil(height))));
}

std::shared_ptr<SKTGraphic> SKTText::copy() const
{
    std::shared_ptr<SKTGraphic> graphic = SKTGraphic::copy();
    auto* text = static_cast<SKTText*>(graphic.get());
    if (m_contents || m_pendingText)
        text->contents().setFormattedText(storage().document());
    return graphic;
}

QString SKTText::textString() const
{
    return m_contents || m_pendingText ? storage().string() : QString();
}

// ---- Text storage

TextStorage& SKTText::contents()
{
    return storage();
}

TextStorage& SKTText::storage() const
{
    if (!m_contents) {
        auto* self = const_cast<SKTText*>(this);
        const bool keptOfPendingText = m_pendingText && m_laidOutPending == m_pendingText.get();
        self->adoptStorage(m_pendingText ? m_pendingText->makeStorage() : std::make_unique<TextStorage>());
        // The storage holds what the waiting text held: a layout made of that text, or its lines, are the
        // storage's.
        if (keptOfPendingText)
            self->noteKeptText(m_keptContainer);
    }
    return *m_contents;
}

bool SKTText::hasNoText() const
{
    // A shape read from a page holds no text: drawing it need not make its storage.
    return m_pendingText && !m_contents ? m_pendingText->text.isEmpty() : storage().isEmpty();
}

void SKTText::adoptStorage(std::unique_ptr<TextStorage> storage)
{
    dropPendingText();
    m_contents = std::move(storage);
    observeEdits(*m_contents);
}

void SKTText::dropPendingText()
{
    m_pendingText.reset();
    m_laidOutPending = nullptr;
}

void SKTText::observeEdits(TextStorage& storage)
{
    storage.setEditingObserver([this] { textStorageDidProcessEditing(); });
}

TextStyle SKTText::textStyle() const
{
    return textStyleAtSize(fontSize());
}

TextStyle SKTText::textStyleAtSize(int size) const
{
    TextStyle style;
    if (!fontFamily().isEmpty())
        style.font.setFamilies({fontFamily()});
    style.font.setPixelSize(size > 0 ? size : kDefaultFontSize);
    style.alignment = alignmentOf(fontAlignment());
    if (fontColor().isValid()) {
        style.color = fontColor();
        style.color.setAlphaF(float(std::clamp(opacity(), 0.0, 1.0)));
    }
    style.lineHeight = double(lineSpacing() * float(size));
    return style;
}

void SKTText::refreshStyle()
{
    contents().applyStyle(textStyle());
    setBounds(bounds());
}

void SKTText::updateTextString(const QString& string)
{
    if (m_contents)
        m_contents->setEditingObserver(nullptr);
    dropPendingText();
    m_contents = std::make_unique<TextStorage>(string);
    refreshStyle();
}

void SKTText::textStorageDidProcessEditing()
{
    QTimer::singleShot(0, this, [this] { setHeightToMatchContents(); });
}

// ---- Property table

const GraphicPropertyTable& SKTText::propertyTable() const
{
    using T = SKTText;
    using namespace PropertyRows;
    static const GraphicPropertyTable table = [] {
        GraphicPropertyTable t = basePropertyTable();
        t.redraw(Redraw::Contents, {"opacity", "shadowFlag", "borderStyle", "borderWidth",
                                    "borderHexColorString", "lineSpacing"});
        t.replace(text<T>("linkType", &T::linkType, &T::setLinkType, QStringLiteral("text"), Write::Always,
                          textWhenNone));
        // The font and the paragraph of the first character stand for the whole text.
        t.writeAs<T>("fontFamily",
                     [](T& g) {
                         const std::optional<QFont> font =
                             TextStorage::fontOfFirstCharacter(g.contents().document());
                         return QVariant(font ? font->family() : kEmptyTextFontFamily);
                     })
            .writeAs<T>("fontAlignment",
                        [](T& g) {
                            const TextStorage& storage = g.contents();
                            return QVariant(integerText(
                                storage.isEmpty() ? 0
                                                  : fontAlignmentOf(TextStorage::alignmentOfFirstParagraph(
                                                        storage.document()))));
                        })
            .writeAs<T>("fontSize",
                        [](T& g) {
                            const std::optional<QFont> font =
                                TextStorage::fontOfFirstCharacter(g.contents().document());
                            return QVariant(realText(font ? TextStorage::fontSize(*font) : 0.0));
                        })
            .writeAs<T>("slideShowNumber", [](T&) { return QVariant(integerText(kNoNumber)); });
        // The text takes the style of the keys read before it; a dictionary without text makes an empty box.
        t << custom<T>(
                 "textString",
                 [](T& g, const QVariant* value) {
                     if (g.m_contents)
                         g.m_contents->setEditingObserver(nullptr);
                     g.m_contents.reset();
                     g.applyTextPaletteRule();
                     g.dropPendingText();
                     g.m_pendingText = std::make_unique<PendingText>(
                         PendingText{value && isText(*value) ? value->toString() : QString(), g.textStyle()});
                 },
                 [](T& g) { return QVariant(g.contents().string()); })
          << integer<T>("zoomBubbleFlag", &T::zoomBubbleFlag, &T::setZoomBubbleFlag, 0)
          // Kept with the text, so that a page's indented text stays indented when it is opened again.
          << integer<T>("indentFlag", &T::indentFlag, &T::setIndentFlag, 0)
          << text<T>("bubbleShape", &T::bubbleShape, &T::setBubbleShape, QStringLiteral(""))
          << value("reflection", &T::reflection, &T::setReflection).redrawing(Redraw::Contents)
          << value("undoContents", &T::undoContents, &T::setUndoContents).namedForUndo("Text");
        return t;
    }();
    return table;
}

// ---- Geometry and measuring

QRectF SKTText::drawingBounds()
{
    return SKTGraphic::drawingBounds().united(bounds().adjusted(-1, -1, 1, 1));
}

void SKTText::setBounds(const QRectF& bounds)
{
    const bool newWidth = bounds.width() != this->bounds().width();
    SKTGraphic::setBounds(bounds);
    // A narrower box breaks its text into more lines, which it grows to hold, as when the text was pasted.
    if (newWidth)
        growToHoldText();
}

SharedTextLayout& SKTText::sharedLayoutManager()
{
    static SharedTextLayout* layout = new SharedTextLayout;
    return *layout;
}

QSizeF SKTText::naturalSize()
{
    // Measured in the one layout of the text, at the width its lines take in the box.
    return wholeTextLaidOut()->usedRect().size();
}

void SKTText::setHeightToMatchContents()
{
    if (!m_contentsBeingEditedInPlace) {
        setBoundsUnrecorded(bounds());
        return;
    }
    // The box follows the text while it is edited, down to the height it had before.
    const QRectF grown = boundsHoldingText();
    if (grown != bounds() && !m_heightBeforeGrowingInPlace)
        m_heightBeforeGrowingInPlace = bounds().height();
    setBoundsUnrecorded(grown);
}

void SKTText::setBoundsUnrecorded(const QRectF& bounds)
{
    m_boundsBeingChangedToMatchContents = true;
    didChangeValueForKey(kUndoKeysKey);
    setBounds(bounds);
    m_boundsBeingChangedToMatchContents = false;
    didChangeValueForKey(kUndoKeysKey);
}

// ---- Scripting and undo of the text

TextStorage& SKTText::scriptingContents()
{
    willChangeScriptingContents();
    QTimer::singleShot(0, this, [this] { didChangeScriptingContents(); });
    return contents();
}

QVariant SKTText::coerceValueForScriptingContents(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QString)
        return value;
    return QVariant(value.toString());
}

void SKTText::setScriptingContents(const QString& text)
{
    willChangeScriptingContents();
    contents().setString(text);
    didChangeValueForKey(kUndoContentsKey);
    didChangeScriptingContents();
}

void SKTText::setScriptingContents(const QTextDocument& formattedText)
{
    willChangeScriptingContents();
    contents().setFormattedText(formattedText);
    didChangeValueForKey(kUndoContentsKey);
    didChangeScriptingContents();
}

void SKTText::willChangeScriptingContents()
{
    // The undo takes the text as it is now when the key joins the watched set.
    m_contentsBeingChangedByScripting = true;
    didChangeValueForKey(kUndoKeysKey);
}

void SKTText::didChangeScriptingContents()
{
    m_contentsBeingChangedByScripting = false;
    didChangeValueForKey(kUndoKeysKey);
}

QVariant SKTText::undoContents() const
{
    return QVariant::fromValue(TextSnapshot::of(storage().document()));
}

void SKTText::setUndoContents(const QVariant& text)
{
    if (text.metaType() == QMetaType::fromType<TextSnapshot>()) {
        const TextSnapshot snapshot = text.value<TextSnapshot>();
        if (!snapshot.isNull() && snapshot != undoContents().value<TextSnapshot>())
            setScriptingContents(snapshot.document());
        return;
    }
    if (text.toString() != textString())
        setScriptingContents(text.toString());
}

QSet<QString> SKTText::keysForValuesToObserveForUndo() const
{
    QSet<QString> keys = SKTGraphic::keysForValuesToObserveForUndo();
    if (m_contentsBeingChangedByScripting || m_contentsBeingEditedInPlace)
        keys.insert(kUndoContentsKey);
    if (m_boundsBeingChangedToMatchContents)
        keys.remove(kBoundsKey);
    return keys;
}
