/*
 * Holds the core of every page object: its stored drawing state, the comparisons that decide
 * whether a set counts as a change, and access to properties by key. A setter goes through
 * storeValue, which calls didChangeValueForKey; that lets the kind mend its values, then signals
 * the key and the keys derived from it. What a key redraws, how it is read or set and what its
 * undo step is called come from the kind's propertyTable. Questions about the document go to the
 * graphic's context, with a fallback when there is none.
 */
#include "model/SKTGraphic.h"

#include "model/GraphicContext.h"
#include "model/GraphicPropertyTable.h"
#include "model/geometry/Handles.h"
#include "platform/StringsTable.h"

#include <QImage>

namespace GraphicValues {

bool same(const QString& stored, const QString& value)
{
    // Qt's == calls a null and an empty string equal, so the null state is compared separately.
    return stored == value && stored.isNull() == value.isNull();
}

// Compared member by member because Qt's own == on rectangles is approximate and could swallow a
// tiny move.
bool same(const QRectF& stored, const QRectF& value)
{
    return stored.x() == value.x() && stored.y() == value.y() && stored.width() == value.width() &&
           stored.height() == value.height();
}

bool same(const QPointF& stored, const QPointF& value)
{
    return stored.x() == value.x() && stored.y() == value.y();
}

bool same(const QImage& stored, const QImage& value)
{
    // Copies sharing their data have the same key; the same file loaded twice gives two keys and
    // counts as a change.
    return stored.cacheKey() == value.cacheKey();
}

} // namespace GraphicValues

SKTGraphic::SKTGraphic() = default;

SKTGraphic::~SKTGraphic() = default;

QString SKTGraphic::className() const
{
    return QStringLiteral("SKTGraphic");
}

// copy() builds on this, so a kind that did not override it would be copied as a plain SKTGraphic.
std::shared_ptr<SKTGraphic> SKTGraphic::newGraphicOfSameKind() const
{
    return std::make_shared<SKTGraphic>();
}

std::shared_ptr<SKTGraphic> SKTGraphic::copy() const
{
    // Members are written directly, so no signal is sent and no kind's setBounds rule runs. The
    // document context is not copied: the copy stays loose until a document inserts it.
    std::shared_ptr<SKTGraphic> graphic = newGraphicOfSameKind();
    graphic->m_bounds = m_bounds;
    graphic->m_drawingFill = m_drawingFill;
    graphic->m_fillColor = m_fillColor;
    graphic->m_drawingStroke = m_drawingStroke;
    graphic->m_strokeColor = m_strokeColor;
    graphic->m_strokeWidth = m_strokeWidth;
    return graphic;
}

void SKTGraphic::setBounds(const QRectF& bounds)
{
    storeValue(m_bounds, bounds, QStringLiteral("bounds"));
}

void SKTGraphic::setXPosition(double x)
{
    const QRectF r = bounds();
    // A new rectangle keeps the size. QRectF::setX would hold the right edge instead: x from 10 to
    // 30 would cut a width of 100 to 80.
    setBounds(QRectF(x, r.y(), r.width(), r.height()));
}

void SKTGraphic::setYPosition(double y)
{
    const QRectF r = bounds();
    setBounds(QRectF(r.x(), y, r.width(), r.height()));
}

void SKTGraphic::setWidth(double width)
{
    const QRectF r = bounds();
    setBounds(QRectF(r.x(), r.y(), width, r.height()));
}

void SKTGraphic::setHeight(double height)
{
    const QRectF r = bounds();
    setBounds(QRectF(r.x(), r.y(), r.width(), height));
}

QSet<QString> SKTGraphic::keyPathsForValuesAffectingDrawingBounds() const
{
    return propertyTable().keysRedrawing(Redraw::Bounds);
}

QSet<QString> SKTGraphic::keyPathsForValuesAffectingDrawingContents() const
{
    return propertyTable().keysRedrawing(Redraw::Contents);
}

bool SKTGraphic::announcesEverySet(const QString& key)
{
    // Setting the bounds to themselves is how a graphic asks the canvas to redraw it and how a text box
    // re-measures its text, so that set is heard although nothing moved. The undo records nothing for it:
    // it compares the values.
    return key == QLatin1String("bounds");
}

void SKTGraphic::didChangeValueForKey(const QString& key)
{
    // Must come before the signals, or observers would read values the kind has not mended yet.
    valueDidChange(key);
    Q_EMIT valueChanged(key);
    // The four views of the bounds have no notification of their own: they change exactly with "bounds".
    if (key == QLatin1String("bounds")) {
        static const QString views[] = {QStringLiteral("xPosition"), QStringLiteral("yPosition"),
                                        QStringLiteral("width"), QStringLiteral("height")};
        // All four are sent whichever one moved, so setWidth also announces "xPosition".
        for (const QString& view : views)
            Q_EMIT valueChanged(view);
    }
    // A key without a row in the table has announced only itself by now and redraws nothing.
    const GraphicProperty* row = propertyTable().find(key);
    if (row && row->redraw == Redraw::Bounds)
        Q_EMIT valueChanged(QStringLiteral("drawingBounds"));
    if (row && row->redraw == Redraw::Contents)
        Q_EMIT valueChanged(QStringLiteral("drawingContents"));
}

QString SKTGraphic::presentablePropertyNameForKey(const QString& key) const
{
    const GraphicProperty* row = propertyTable().find(key);
    if (!row || !row->undoName)
        return {};
    return StringsTable::localizedString(QString::fromLatin1(row->undoName), QString(),
                                         QStringLiteral("UndoStrings"));
}

QSet<QString> SKTGraphic::keysForValuesToObserveForUndo() const
{
    return propertyTable().watchedKeys();
}

QVariant SKTGraphic::valueForKey(const QString& key) const
{
    const GraphicProperty* row = propertyTable().find(key);
    return row && row->get ? row->get(*this) : QVariant();
}

void SKTGraphic::setValueForKey(const QString& key, const QVariant& value)
{
    const GraphicProperty* row = propertyTable().find(key);
    // Goes through the setter, so a value restored by the undo is announced like any other change.
    if (row && row->set)
        row->set(*this, value);
}

void SKTGraphic::setValuesForKeysWithDictionary(const QVariantMap& values)
{
    // A QVariantMap runs in ascending key order, not the order of insertion, and each key is set
    // and announced on its own. Values that depend on each other therefore pass through
    // intermediate states.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        setValueForKey(it.key(), it.value());
}

QString SKTGraphic::description()
{
    // Not const, because properties() may correct fields of the graphic before writing them.
    return GraphicProperties::description(properties());
}

GraphicContext* SKTGraphic::graphicContext() const
{
    // May still be null when no context is current, so each caller here tests it.
    return m_documentContext ? m_documentContext : GraphicContext::current();
}

float SKTGraphic::handleScale() const
{
    const GraphicContext* context = graphicContext();
    return context ? context->handleScale() : Handles::canvasScale();
}

QString SKTGraphic::getNextImageName() const
{
    const GraphicContext* context = graphicContext();
    return context ? context->grabNextImageName() : QString();
}

QString SKTGraphic::getCurrentDocPath() const
{
    const GraphicContext* context = graphicContext();
    return context ? context->grabCurrentDocPath() : QString();
}

QPointF SKTGraphic::getLastTouchPoint() const
{
    const GraphicContext* context = graphicContext();
    // Without a context the answer is (0, 0), which a caller cannot tell from a touch at the
    // origin.
    return context ? context->grabLastTouchPoint() : QPointF();
}
