/*
 * Checks that the property table of each graphic kind agrees with how the kind behaves. Most tests
 * walk every row of a freshly made graphic, read a value through the row, set it again and use a
 * signal spy to see which keys were announced. Others compare the tables with the keys that record
 * conversion writes, with the base table that kinds build on, and with misspelt or repeated keys.
 * Since the loops run over whatever GraphicKinds lists, a new kind or row is covered without a new
 * test.
 */
#include "ModelTestSupport.h"

#include "model/RecordConversion.h"
#include "model/records/GalleryGridView.h"
#include "model/records/LineView.h"
#include "model/records/OuterSlideShow.h"
#include "model/records/TableGridView.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

namespace {

// A value of the same type that differs from `value`.
QVariant otherValue(const QVariant& value)
{
    // Each case must give a value that compares unequal to its input, because setting an equal
    // value is silent. The rectangle changes both origin and size: (0, 0, 0, 0) becomes (3, 4, 7,
    // 8).
    switch (value.typeId()) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
        return value.toInt() + 1;
    case QMetaType::Float:
        return value.toFloat() + 1.5f;
    case QMetaType::Double:
        return value.toDouble() + 1.5;
    case QMetaType::QString:
        return value.toString() + QStringLiteral("x");
    case QMetaType::QColor:
        return value.value<QColor>() == QColor(Qt::red) ? QColor(Qt::blue) : QColor(Qt::red);
    case QMetaType::QRectF:
        return value.toRectF().adjusted(3, 4, 10, 12);
    case QMetaType::QPointF:
        return value.toPointF() + QPointF(3, 4);
    default:
        break;
    }
    // The id of this type is not a compile-time constant, so it cannot be a case label above. The
    // list differs by being one element longer.
    if (value.metaType() == QMetaType::fromType<TransformViewList>())
        return QVariant::fromValue(value.value<TransformViewList>() << std::make_shared<TransformView>());
    // An invalid result means the type is not handled. The redraw test asserts on it, so a
    // property of a new type needs a case here first.
    return {};
}

// Takes the first argument of each recorded signal as the key, keeping order and repeats.
QStringList announcedKeys(const QSignalSpy& spy)
{
    QStringList keys;
    for (const QList<QVariant>& arguments : spy)
        keys << arguments.at(0).toString();
    return keys;
}

// Every kind of the page model, each made fresh.
GraphicList everyKind()
{
    GraphicList graphics;
    for (const QString& name : GraphicKinds::names())
        graphics << GraphicKinds::make(name);
    return graphics;
}

TEST(GraphicPropertyTableTest, EveryUndoableKeyOfEveryKindHasAValueAndAName)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : everyKind()) {
        const QString kind = graphic->className();
        for (const GraphicProperty& row : graphic->propertyTable().rows()) {
            if (!row.undoName && !row.watchedForUndo)
                continue;
            // A key with only an undo name (a slideshow's text) is never watched, so it needs no value.
            if (row.watchedForUndo) {
                EXPECT_TRUE(row.get && row.set) << qPrintable(kind) << " " << qPrintable(row.key);
            }
            EXPECT_FALSE(graphic->presentablePropertyNameForKey(row.key).isEmpty())
                << qPrintable(kind) << " " << qPrintable(row.key);
        }
        // The same rule seen from the other side: whatever a kind asks to have observed must lead
        // back to a complete row. The ASSERT on the row ends the test before a null pointer is
        // dereferenced.
        for (const QString& key : graphic->keysForValuesToObserveForUndo()) {
            const GraphicProperty* row = graphic->propertyTable().find(key);
            ASSERT_NE(row, nullptr) << qPrintable(kind) << " " << qPrintable(key);
            EXPECT_TRUE(row->undoName && row->get && row->set) << qPrintable(kind) << " " << qPrintable(key);
        }
    }
}

TEST(GraphicPropertyTableTest, EveryKeyThatRedrawsIsAnnouncedByItsSetterWithWhatItRedraws)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : everyKind()) {
        for (const GraphicProperty& row : graphic->propertyTable().rows()) {
            if (row.redraw == Redraw::None)
                continue;
            const QString where = graphic->className() + u' ' + row.key;
            ASSERT_TRUE(row.get && row.set) << qPrintable(where);
            // Derived from the current value, so the setter sees a real change whatever the
            // default is. The new value stays on the graphic while later rows are tested.
            const QVariant changed = otherValue(row.get(*graphic));
            ASSERT_TRUE(changed.isValid()) << qPrintable(where) << " has a type this test cannot change";

            // A new spy for each row keeps announcements of earlier rows out of the count.
            QSignalSpy spy(graphic.get(), &SKTGraphic::valueChanged);
            row.set(*graphic, changed);
            const QStringList keys = announcedKeys(spy);
            EXPECT_TRUE(keys.contains(row.key)) << qPrintable(where);
            // Rows with Redraw::None were skipped above, so whatever is not Bounds must announce
            // drawingContents.
            const QString redraw = row.redraw == Redraw::Bounds ? QStringLiteral("drawingBounds")
                                                                : QStringLiteral("drawingContents");
            EXPECT_TRUE(keys.contains(redraw)) << qPrintable(where);
        }
    }
}

TEST(GraphicPropertyTableTest, SettingAnyKeyOfAnyKindToTheValueItHoldsIsSilentButForTheBounds)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : everyKind()) {
        for (const GraphicProperty& row : graphic->propertyTable().rows()) {
            if (!row.set)
                continue;
            QSignalSpy spy(graphic.get(), &SKTGraphic::valueChanged);
            // A row with a setter must have a getter too, as it is called here unchecked. The
            // expectation below compares two booleans: for "bounds" the spy must hold something,
            // for other keys it must be empty.
            row.set(*graphic, row.get(*graphic));
            // Setting the bounds to themselves is the request for a redraw.
            EXPECT_EQ(spy.isEmpty(), row.key != QLatin1String("bounds"))
                << qPrintable(graphic->className()) << " " << qPrintable(row.key) << " "
                << qPrintable(announcedKeys(spy).join(u','));
        }
    }
}

TEST(GraphicPropertyTableTest, EveryKeyARecordConvertsIntoIsReadByItsKind)
{
    myTextView text;
    TransformView image;
    LineView line;
    OuterSlideShow slideshow;
    GalleryGridView gallery;
    TableGridView table;
    // The records keep their defaults because the loop looks at keys, and at no value except
    // className. Each case pairs a converted dictionary with the keys excused from being read.
    const struct {
        GraphicPropertyDictionary converted;
        // Keys the conversion writes though the kind keeps nothing of them.
        QSet<QString> unread;
    } cases[] = {
        {RecordConversion::textProperties(text, {}), {"imageLastModDate"}},
        {RecordConversion::imageProperties(image, {}), {}},
        {RecordConversion::lineProperties(line, {}), {}},
        {RecordConversion::slideshowProperties(slideshow, {}, {}),
         {"imageLastModDate", "textString", "totalNumofSlide"}},
        {RecordConversion::galleryProperties(gallery, {}, {}), {}},
        {RecordConversion::tableProperties(table, {}, {}), {"reflection"}},
    };
    for (const auto& c : cases) {
        // className picks the kind to build, which is why the loop excuses it from needing a row.
        const QString kind = c.converted.value(QStringLiteral("className")).toString();
        const auto graphic = GraphicKinds::make(kind);
        ASSERT_TRUE(graphic) << qPrintable(kind);
        for (auto it = c.converted.constBegin(); it != c.converted.constEnd(); ++it) {
            const GraphicProperty* row = graphic->propertyTable().find(it.key());
            // A row may exist and still have no read, which counts as unread just like a missing
            // row.
            const bool read = row && row->read;
            EXPECT_TRUE(read || c.unread.contains(it.key()) || it.key() == QLatin1String("className"))
                << qPrintable(kind) << " " << qPrintable(it.key());
        }
    }
}

TEST(GraphicPropertyTableTest, KindsChangeTheBaseRowsTheyShareAndAddTheirOwn)
{
    const GraphicPropertyTable& base = SKTGraphic::basePropertyTable();
    const auto line = GraphicKinds::make(QStringLiteral("SKTLine"));
    const GraphicPropertyTable& lines = line->propertyTable();
    EXPECT_EQ(lines.rows().first().key, base.rows().first().key) << "the base keys are read first";
    // Both tables are checked for the same key to show that a kind's change stays in its own table
    // and does not leak into the shared base.
    EXPECT_TRUE(base.find(QStringLiteral("bounds"))->watchedForUndo);
    EXPECT_FALSE(lines.find(QStringLiteral("bounds"))->watchedForUndo);
    EXPECT_EQ(base.find(QStringLiteral("opacity"))->redraw, Redraw::None);
    EXPECT_EQ(lines.find(QStringLiteral("opacity"))->redraw, Redraw::Contents);
    EXPECT_EQ(base.find(QStringLiteral("beginPoint")), nullptr);
    // Rows that a line redefines replace the base ones instead of being appended, so only its four
    // new keys add to the count.
    EXPECT_EQ(lines.rows().size(), base.rows().size() + 4);
}

TEST(GraphicPropertyTableTest, AKeyIsDescribedOncePerKindAndAMisspeltKeyFailsLoudly)
{
    GraphicPropertyTable table{PropertyRows::value("opacity", &SKTGraphic::opacity, &SKTGraphic::setOpacity)};
    EXPECT_THROW(table << PropertyRows::value("opacity", &SKTGraphic::opacity, &SKTGraphic::setOpacity),
                 std::logic_error);
    // The key is misspelt on purpose. row() and redraw() throw for an unknown key, while find()
    // answers null, as the test above relies on.
    EXPECT_THROW(table.row(QStringLiteral("opacty")), std::logic_error);
    EXPECT_THROW(table.redraw(Redraw::Contents, {"opacty"}), std::logic_error);
    // The refused duplicate must leave the table as it was, with its single row.
    EXPECT_EQ(table.rows().size(), 1);
}

TEST(GraphicPropertyTableTest, ValuesGoThroughTheKindsGetterAndSetter)
{
    TestShape shape;
    shape.setValueForKey(QStringLiteral("bounds"), QRectF(1, 2, 3, 4));
    EXPECT_EQ(shape.setBoundsCalls, 1) << "the kind's own setter";
    // An unknown key in the dictionary is passed over without stopping the known one from being
    // applied.
    shape.setValuesForKeysWithDictionary(
        {{QStringLiteral("fillColor"), QColor(Qt::green)}, {QStringLiteral("noSuchKey"), 5}});
    EXPECT_EQ(shape.fillColor(), QColor(Qt::green));
    EXPECT_EQ(shape.valueForKey(QStringLiteral("bounds")), QVariant(QRectF(1, 2, 3, 4)));
    EXPECT_FALSE(shape.valueForKey(QStringLiteral("noSuchKey")).isValid());
}

} // namespace
