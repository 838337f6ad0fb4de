/*
 * Covers the sheets that offer presets, the print layout sheet, the pen and path of a preset's
 * shape, and the text styles that each product starts with. PresetPickersTest fills the profile
 * with known presets, opens sheets by way of the window's signals and fetches the open sheet from
 * the panel's floatWindowController(). ProductTextStylesTest repeats the launch steps once per
 * product name instead and then works through the toolbar. Both act on the process-wide profile
 * and bundle, so what a test changes there has to be set up and put back in order.
 */
#include "InspectorTestSupport.h"

#include "inspector/panel/FloatWindowController.h"
#include "inspector/presets/PresetPickers.h"
#include "model/SKTText.h"
#include "platform/Bundle.h"
#include "profile/LabelTemplateHelper.h"
#include "profile/LaunchInitialisation.h"
#include "profile/ProductSelection.h"
#include "profile/ShapeSelectionView.h"
#include "profile/configurations/Configurations.h"
#include "profile/print/PrintSheetCatalogue.h"
#include "profile/services/DefaultShapes.h"
#include "window/views/FlippedNSView.h"

#include <QAction>
#include <QComboBox>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>

namespace {

class PresetPickersTest : public InspectorTest {
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        ProductProfile& profile = DataCentre::mutableProfile();
        // Each colour yields a batch of seven shapes, so six colours make the 42 buttons the shape
        // test counts. The presets are appended, and the tests number them from 0, so the list
        // must be empty at this point.
        for (const char* color : {"8B0000", "FF8C00", "FFFFFF", "555555", "4682B4", "228B22"})
            profile.defaultShapePresets.append(DataCentre::createBatchOfShapes(QString::fromLatin1(color)));
        // Twelve styles are two more than fit in the height of the text picker, which lets a test
        // look at one below the visible area.
        for (int i = 0; i < 12; ++i) {
            profile.defaultTextViewPresets.append(DataCentre::createDefaultTextView(
                QStringLiteral("FFFFFF"), QStringLiteral("333333"), QFont(QStringLiteral("Arial"), 14),
                QStringLiteral("Style %1").arg(i)));
        }
    }

    // Buttons are named by a tag that runs on from row to row: in rows of seven, tag 9 is the
    // third button of the second row. The result is null if the picker has no such button.
    static QPushButton* preset(const QWidget& picker, int tag)
    {
        return picker.findChild<QPushButton*>(QStringLiteral("preset%1").arg(tag));
    }
};

TEST_F(PresetPickersTest, SixBatchesOfShapesFillSixRowsOfSeven)
{
    // The picker is created without a parent here, so the test owns it and has to delete it.
    std::unique_ptr<FlippedNSView> picker(PresetPickers::createShapePicker());
    EXPECT_EQ(picker->size(), QSize(500, 500));
    ASSERT_EQ(picker->findChildren<QPushButton*>().size(), 42);
    // Columns are 73 apart and rows 75: column 3 starts at 5 + 3 * 73 = 224 and column 6 at 443.
    // The three columns checked have different sizes, so a wrong order of shapes within a batch
    // shows up as well.
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(preset(*picker, row * 7)->geometry(), QRect(5, 75 * row, 70, 70)) << row;
        EXPECT_EQ(preset(*picker, row * 7 + 3)->geometry(), QRect(224, 75 * row, 70, 52)) << row;
        EXPECT_EQ(preset(*picker, row * 7 + 6)->geometry(), QRect(443, 75 * row, 7, 70)) << row;
    }
    EXPECT_EQ(preset(*picker, 41)->geometry().topLeft(), QPoint(443, 375));
}

TEST_F(PresetPickersTest, TextBoxPresetsStackDownThePicker)
{
    std::unique_ptr<FlippedNSView> picker(PresetPickers::createTextViewPicker());
    EXPECT_EQ(picker->size(), QSize(400, 480));
    // Buttons are 42 high and 47 apart, so the tenth starts at 5 + 9 * 47 = 428 and ends at 470,
    // just inside the 480 of the picker.
    EXPECT_EQ(preset(*picker, 0)->geometry(), QRect(0, 5, 400, 42));
    EXPECT_EQ(preset(*picker, 9)->geometry(), QRect(0, 428, 400, 42));
    EXPECT_EQ(preset(*picker, 9)->text(), QStringLiteral("Style 9"));
    // Presets past the tenth lie below the visible area.
    EXPECT_GT(preset(*picker, 10)->geometry().bottom(), 480);
}

TEST_F(PresetPickersTest, ChoosingAPresetClosesTheSheetBeforeTheObjectIsAdded)
{
    const struct {
        void (SKTWindowController::*open)();
        int tag;
    } cases[] = {{&SKTWindowController::showShapePopOver, 9}, {&SKTWindowController::showTextViewPopOver, 2}};
    for (const auto& c : cases) {
        SKTWindowController& window = openWindow();
        (window.*c.open)();
        FloatWindowController* sheet = panel(window).floatWindowController();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        // Starts at -1 so that a sheet that never finished is not mistaken for one that finished
        // with no graphics in the document.
        qsizetype countWhenClosed = -1;
        // Records the number of graphics at the moment the sheet finishes. Zero then and one after
        // the click prove the order: the sheet closes first, and the object is added afterwards.
        QObject::connect(sheet, &QDialog::finished, sheet,
                         [&] { countWhenClosed = window.document()->graphics().size(); });
        QTest::mouseClick(preset(*sheet->mainView(), c.tag), Qt::LeftButton);
        EXPECT_EQ(countWhenClosed, 0);
        EXPECT_FALSE(sheet->isVisible());
        ASSERT_EQ(window.document()->graphics().size(), 1);
        // Holds for both pickers: a preset from the shape picker also arrives as an SKTText.
        EXPECT_NE(std::dynamic_pointer_cast<SKTText>(window.document()->graphics().first()), nullptr);
    }
}

TEST_F(PresetPickersTest, ThePrintLayoutSheetLendsTheProductsPopUpAndShowsTheCurrentTemplate)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.productDisplayName = QStringLiteral("Blue Skellow Envelope Designer");
    for (const char* description : {"Envelope #10 4.125\" x 9.5\"", "Envelope A7 5.25\" x 7.25\""}) {
        auto entry = std::make_shared<LabelTemplateHelper>();
        entry->setTemplateDescription(QString::fromUtf8(description));
        profile.printTemplateList.append(entry);
    }
    SKTWindowController& window = openWindow();
    // The document gets a copy of the second template, not the entry itself, so the pop-up cannot
    // find its current index by comparing pointers.
    window.document()->setLabelTemplateHelper(
        std::make_shared<LabelTemplateHelper>(*profile.printTemplateList.at(1)));
    Q_EMIT window.setupPrintLayoutView();
    FloatWindowController* sheet = panel(window).floatWindowController();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    auto* envelope =
        sheet->mainView()->findChild<QComboBox*>(QStringLiteral("blueSkellowEnvelopePopupButton"));
    ASSERT_NE(envelope, nullptr);
    EXPECT_TRUE(envelope->isVisible());
    EXPECT_EQ(envelope->geometry(), QRect(10, 0, 280, 50));
    EXPECT_EQ(envelope->currentIndex(), 1);
    // The second pop-up is also inside the sheet while it is open, but hidden, since the product's
    // name calls for the envelope one.
    auto* cards =
        sheet->mainView()->findChild<QComboBox*>(QStringLiteral("quorvikBusinessCardDesignerPopupButton"));
    ASSERT_NE(cards, nullptr);
    EXPECT_FALSE(cards->isVisible());
    // The pop-ups go back to the window when the sheet ends.
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    // The same pointers are used after the sheet has ended: the pop-ups belong to the window and
    // must outlive each sheet that borrows them.
    EXPECT_EQ(envelope->parentWidget(), &window);
    EXPECT_EQ(cards->parentWidget(), &window);
    EXPECT_EQ(window.templatePopups().size(), 7);

    // Opened again, the sheet lends the pop-up again: the sheet that ended keeps nothing of it.
    Q_EMIT window.setupPrintLayoutView();
    // Fetched anew, as the first pointer stands for a sheet that has ended.
    FloatWindowController* again = panel(window).floatWindowController();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    // Lets events left over from the first sheet run now, so that if one of them took the pop-up
    // away from the second sheet, the checks below would see it.
    QCoreApplication::processEvents();
    EXPECT_EQ(envelope->parentWidget(),
              again->mainView()->findChild<QWidget*>(QStringLiteral("printLayoutView")));
    EXPECT_TRUE(envelope->isVisible());
    QTest::mouseClick(again->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(envelope->parentWidget(), &window);
}

TEST_F(PresetPickersTest, BorderStylesDashTheOutline)
{
    // No pattern at all means that there is no pen, whereas an empty pattern means a pen with a
    // solid line. An unknown or empty style must not fall back to solid.
    const struct {
        const char* style;
        std::optional<QList<qreal>> pattern;
        qreal phase;
    } cases[] = {
        {"solid", QList<qreal>{}, 0},
        {"dashed", QList<qreal>{5, 5}, 5},
        {"dotted", QList<qreal>{3, 1}, 3},
        {"none", std::nullopt, 0},
        {"", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        ShapeSelectionView preset(QRectF(0, 0, 70, 70));
        preset.setBorderStyle(QString::fromLatin1(c.style));
        preset.setBorderWidth(2);
        const std::optional<QPen> pen = preset.borderPen();
        ASSERT_EQ(pen.has_value(), c.pattern.has_value());
        if (!pen)
            continue;
        EXPECT_EQ(pen->widthF(), 2);
        if (c.pattern->isEmpty()) {
            EXPECT_EQ(pen->style(), Qt::SolidLine);
            continue;
        }
        // The pen counts in line widths: two points wide, the pattern is half as long in its units.
        QList<qreal> points;
        for (const qreal length : pen->dashPattern())
            points << length * pen->widthF();
        // For "dashed" the pen holds 2.5 and 2.5, which times the width of 2 gives 5 and 5. For
        // "dotted" it holds 1.5 and 0.5, giving 3 and 1. Halves are exact in floating point, so a
        // plain comparison will do.
        EXPECT_EQ(points, *c.pattern);
        EXPECT_DOUBLE_EQ(pen->dashOffset() * pen->widthF(), c.phase);
    }
}

TEST_F(PresetPickersTest, AFullRadiusOnASquarePresetDrawsACircle)
{
    ShapeSelectionView preset(QRectF(0, 0, 70, 70));
    preset.setCornerRadius(100);
    preset.setFillColor(QColor(0x8B, 0, 0));
    preset.setOpacity(1);
    preset.setIsDrawingFill(true);
    // An alpha channel cleared to transparent lets untouched pixels be told from painted ones.
    QImage image(70, 70, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // This call paints the shape as well as returning its path, so both the path and the image can
    // be checked after it.
    const QPainterPath path = preset.bezierPathForDrawing(painter);
    painter.end();
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 70, 70));
    EXPECT_EQ(image.pixelColor(35, 35), QColor(0x8B, 0, 0));
    // The circle has its centre at 35 and a radius of 35. The middle of pixel (35, 1) is about
    // 33.5 from the centre and so is filled, while that of (3, 3) is about 44.5 away and stays
    // clear.
    EXPECT_EQ(image.pixelColor(35, 1).alpha(), 255);
    // The corners of the square stay empty.
    EXPECT_EQ(image.pixelColor(3, 3).alpha(), 0);
    EXPECT_EQ(image.pixelColor(66, 66).alpha(), 0);
}

} // namespace

namespace {

const QString kDisplayNameKey = QStringLiteral("CFBundleDisplayName");

// Each product as it launches: its profile and the text styles made from it.
class ProductTextStylesTest : public InspectorTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        // The order matters: the bundle's name is saved, then replaced by the product's, then the
        // setups run under that name, and the text styles are built last from the profile they
        // leave.
        InspectorTest::SetUp();
        m_displayName = Bundle::main().infoValue(kDisplayNameKey);
        Bundle::main().setInfoValue(kDisplayNameKey, QString::fromStdString(GetParam()));
        DataCentre::runAppSpecificSetups();
        DataCentre::buildDefaultTextStyles(DataCentre::mutableProfile());
    }
    void TearDown() override
    {
        // The name goes back first, so that the print labels are loaded again under the original
        // one and not under the product just tested.
        Bundle::main().setInfoValue(kDisplayNameKey, m_displayName);
        DataCentre::loadPrintLabels();
        InspectorTest::TearDown();
    }

private:
    QString m_displayName;
};

// Every configuration of the chain, and the name that launches the default one.
std::vector<std::string> everyProduct()
{
    // Called when the tests are registered, before any SetUp, so it can use nothing that a fixture
    // prepares.
    std::vector<std::string> names;
    for (const QString& name : Configurations::productChain() + QStringList{QStringLiteral("Velk")})
        names.push_back(name.toStdString());
    return names;
}

} // namespace

// The toolbar's Text Box (and Add New > Text Box, which sends the same action) opens the chooser of text
// styles: wherever the item is offered it offers styles, and a chosen style adds a text box.
TEST_P(ProductTextStylesTest, WhereverTheTextBoxItemIsOfferedItOffersTextStyles)
{
    SKTWindowController& window = openWindow();
    QToolBar* toolbar = window.productToolbar();
    QAction* item =
        toolbar ? toolbar->findChild<QAction*>(QStringLiteral("addNewTextboxToolbarItem")) : nullptr;
    // A product may have no toolbar, no such item or a hidden one. All three skip the test, since
    // there is nothing to offer styles.
    if (!item || !item->isVisible())
        GTEST_SKIP() << "the product's toolbar has no Text Box";
    item->trigger();
    FloatWindowController* sheet = panel(window).floatWindowController();
    ASSERT_NE(sheet, nullptr);
    QWidget* picker = sheet->findChild<QWidget*>(QStringLiteral("textViewPickerView"));
    ASSERT_NE(picker, nullptr);
    ASSERT_FALSE(picker->findChildren<QPushButton*>().isEmpty()) << "the chooser offers text styles";
    QPushButton* first = picker->findChild<QPushButton*>(QStringLiteral("preset0"));
    ASSERT_NE(first, nullptr);
    // A copy taken before the click, so the new graphic can be picked out by its absence here,
    // whatever position it was inserted at and whatever the document already held.
    const GraphicList before = window.document()->graphics();
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_EQ(window.document()->graphics().size(), before.size() + 1);
    for (const std::shared_ptr<SKTGraphic>& graphic : window.document()->graphics()) {
        if (!before.contains(graphic)) {
            EXPECT_NE(qobject_cast<SKTText*>(graphic.get()), nullptr) << "the style added a text box";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Products, ProductTextStylesTest, ::testing::ValuesIn(everyProduct()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. "Blue Skellow Envelope Designer"
                             // would become BlueSkellowEnvelopeDesigner, and two products that
                             // differ only in spaces or punctuation would clash.
                             QString name = QString::fromStdString(info.param);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return name.toStdString();
                         });
