#include "WindowPrintingSupport.h"

#include "platform/Bundle.h"
#include "profile/ProductSelection.h"
#include "profile/LabelTemplateHelper.h"

#include <QComboBox>

#include <algorithm>

using namespace PrintTestSupport;

// Every paper the flyer designer's sheet pop-up offers reaches the printer at its own size.

namespace {

// The paper sizes in points, the shorter side first, as the paper makers give them.
const QHash<QString, QSizeF> kPaperPoints = {
    {QStringLiteral("na-letter"), {612, 792}},
    {QStringLiteral("na-legal"), {612, 1008}},
    {QStringLiteral("Tabloid"), {792, 1224}},
    {QStringLiteral("Tabloid-Oversize"), {864, 1296}},
    {QStringLiteral("A3"), {841.89, 1190.55}},
    {QStringLiteral("A4"), {595.28, 841.89}},
    {QStringLiteral("A5"), {419.53, 595.28}},
    {QStringLiteral("B5"), {498.9, 708.66}},
    {QStringLiteral("4 x 6"), {288, 432}},
    {QStringLiteral("5 x 7"), {360, 504}},
    {QStringLiteral("6 x 9"), {432, 648}},
    {QStringLiteral("6 x 11"), {432, 792}},
};

QSizeF upright(const QSizeF& size)
{
    return size.width() <= size.height() ? size : size.transposed();
}

// The sheet list of the flyer designer as its launch builds it.
LabelTemplateList flyerSheets()
{
    const ProductProfile kept = DataCentre::profile();
    const QString name = Bundle::main().infoValue(QStringLiteral("CFBundleDisplayName"));
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), QStringLiteral("Tazmir Flyer Maker Pro"));
    DataCentre::runAppSpecificSetups();
    const LabelTemplateList sheets = DataCentre::profile().printTemplateList;
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), name);
    DataCentre::mutableProfile() = kept;
    return sheets;
}

} // namespace

TEST_F(WindowPrintingTest, EveryPaperTheFlyerDesignerOffersPrintsOnPaperOfItsOwnSize)
{
    const LabelTemplateList sheets = flyerSheets();
    ASSERT_FALSE(sheets.isEmpty());
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.printTemplateList = sheets;
    profile.pageNoun = QStringLiteral("flyer");
    // A sheet the pop-up does not list, so that every item chosen is a change.
    SKTWindowController& window = openDesigns({{QStringLiteral("a"), Qt::red}}, QStringLiteral("A4 - Portrait HD"));
    auto* popup = child<QComboBox>(window, "flyerTemplateSelectionPopupButton");
    ASSERT_EQ(popup->count(), sheets.size());
    WindowPrinting& printing = WindowPrinting::of(window);

    for (int index = 0; index < popup->count(); ++index) {
        const QString paper = sheets.at(index)->paperSize();
        SCOPED_TRACE(popup->itemText(index).toStdString() + " on " + paper.toStdString());
        ASSERT_TRUE(kPaperPoints.contains(paper)) << "a paper of unknown size";
        alerts.answer(QStringLiteral("Change"));
        popup->setCurrentIndex(index);
        Q_EMIT popup->activated(index);
        ASSERT_EQ(window.document()->labelTemplateHelper()->paperSize(), paper);

        QFile::remove(printedPath());
        printing.printPage();
        const auto printed = readPdf(printedPath());
        ASSERT_TRUE(printed);
        ASSERT_EQ(printed->numPages(), 1);
        const QSizeF expected = kPaperPoints.value(paper);
        const QSizeF sheet = upright(printed->page(0)->pageSizeF());
        EXPECT_NEAR(sheet.width(), expected.width(), 1);
        EXPECT_NEAR(sheet.height(), expected.height(), 1);
    }
}
