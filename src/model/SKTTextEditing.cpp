#include "model/SKTText.h"

#include "model/text/TextEditorFactory.h"
#include "model/text/TextStorage.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Form fields are filled in on the page, not edited on the canvas.
bool isFormField(const QString& formType)
{
    static const QStringList fields = {QStringLiteral("text"), QStringLiteral("textarea"),
                                       QStringLiteral("checkbox"), QStringLiteral("radio")};
    return fields.contains(formType);
}

// The label of the bot checker's question keeps its fixed text.
constexpr int kBotCheckerOptionTag = -22;

} // namespace

QRectF SKTText::boundsHoldingText()
{
    // Never lower than the box was before the editing in place made it grow: room the text took only for a
    // while of the editing is not kept, as a box left higher than its text lies over what is below it, and
    // a text filled in later would spread into it.
    const double least = m_heightBeforeGrowingInPlace.value_or(bounds().height());
    const double height = std::max(least, std::ceil(heightHoldingText()));
    return QRectF(bounds().topLeft(), QSizeF(bounds().width(), height));
}

bool SKTText::isEditableInPlace() const
{
    if (!selectable() || zoomBubbleFlag() == 1 || isFormField(formType()))
        return false;
    return !(formType() == QLatin1String("textLabel") && formOptionTag() == kBotCheckerOptionTag);
}

TextEditorGeometry SKTText::editingGeometry(const QRectF& superviewBounds)
{
    drawBoxModel();
    // The editor lays the text out in the frame it is drawn in, where it is drawn, so that neither its lines
    // nor their place move when the editing starts or ends.
    const QRectF frame = textFrame();
    TextEditorGeometry geometry;
    geometry.frame = QRectF(QPointF(frame.x(), std::max(frame.y(), glyphOrigin().y())), frame.size());
    geometry.containerWidth = frame.width();
    geometry.minSize = QSizeF(frame.width(), 0);
    geometry.maxSize = QSizeF(frame.width(), superviewBounds.height() - bounds().y());
    return geometry;
}

QWidget* SKTText::newEditingViewWithSuperviewBounds(const QRectF& superviewBounds)
{
    TextEditorFactory* factory = TextEditorFactory::current();
    if (!factory || !isEditableInPlace())
        return nullptr;
    QWidget* editor = factory->newEditor(contents().document(), editingGeometry(superviewBounds));
    if (editor && !m_contentsBeingEditedInPlace) {
        // The document's undo takes the text as it is before the editing.
        m_contentsBeingEditedInPlace = true;
        didChangeValueForKey(kUndoKeysKey);
    }
    return editor;
}

void SKTText::finalizeEditingView(QWidget* editingView)
{
    if (TextEditorFactory* factory = TextEditorFactory::current(); factory && editingView)
        factory->finalizeEditor(editingView);
    if (!m_contentsBeingEditedInPlace)
        return;
    // Everything typed, pasted or undone in the editor becomes one change of the text.
    didChangeValueForKey(QStringLiteral("undoContents"));
    // The page, its mail and its print show the whole text, however long: the box grows to hold it, in
    // the same step of the undo as the text. What it grew while edited is recorded here, from the height
    // the editing found.
    const QRectF grown = boundsHoldingText();
    if (const std::optional<double> before = std::exchange(m_heightBeforeGrowingInPlace, std::nullopt))
        setBoundsUnrecorded(QRectF(grown.topLeft(), QSizeF(grown.width(), *before)));
    setBounds(grown);
    m_contentsBeingEditedInPlace = false;
    didChangeValueForKey(kUndoKeysKey);
}
