#include "WindowPrintingSupport.h"

#include "platform/Bundle.h"
#include "profile/ProductSelection.h"
#include "profile/LabelTemplateHelper.h"

#include <QComboBox>

#include <algorithm>

using namespace PrintTestSupport;

// Every paper the flyer designer's sheet pop-up offers reaches the printer at its own size, and a page keeps
// it when it is saved and opened again.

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

// Chooses the pop-up's item as the user does, agreeing to the change.
void pick(ScriptedAlerts& alerts, QComboBox& popup, int index)
{
    alerts.answer(QStringLiteral("Change"));
    popup.setCurrentIndex(index);
    Q_EMIT popup.activated(index);
}

// The paper of a one-page print of the open page, the shorter side first; empty when nothing printed.
QSizeF printedPaper(WindowPrinting& printing, const QString& path)
{
    QFile::remove(path);
    printing.printPage();
    const auto printed = readPdf(path);
    if (!printed || printed->numPages() != 1)
        return {};
    return upright(printed->page(0)->pageSizeF());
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
        pick(alerts, *popup, index);
        ASSERT_EQ(window.document()->labelTemplateHelper()->paperSize(), paper);

        const QSizeF sheet = printedPaper(printing, printedPath());
        ASSERT_FALSE(sheet.isEmpty());
        const QSizeF expected = kPaperPoints.value(paper);
        EXPECT_NEAR(sheet.width(), expected.width(), 1);
        EXPECT_NEAR(sheet.height(), expected.height(), 1);
    }
}

// The page file keeps the sheet but not the paper: an opened post card must still print on the paper it
// was picked with, not on the larger paper the catalogue gives its sheet.
TEST_F(WindowPrintingTest, APostCardPrintsOnThePaperItWasPickedWithAfterSavingAndOpeningAgain)
{
    const LabelTemplateList sheets = flyerSheets();
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.printTemplateList = sheets;
    profile.pageNoun = QStringLiteral("flyer");
    profile.printSheetDesign = true;
    SKTWindowController& window =
        openDesigns({{QStringLiteral("card"), Qt::red}, {QStringLiteral("other"), Qt::blue}},
                    QStringLiteral("A4 - Portrait HD"));
    auto* popup = child<QComboBox>(window, "flyerTemplateSelectionPopupButton");
    WindowPrinting& printing = WindowPrinting::of(window);
    const QString card = QStringLiteral("card.") + kExtension;
    const QString other = QStringLiteral("other.") + kExtension;

    int postCards = 0;
    for (int index = 0; index < popup->count(); ++index) {
        if (!popup->itemText(index).startsWith(QLatin1String("Post Card")))
            continue;
        ++postCards;
        const QString paper = sheets.at(index)->paperSize();
        SCOPED_TRACE(popup->itemText(index).toStdString() + " on " + paper.toStdString());
        const QString sheet = sheets.at(index)->templateDescription();
        ASSERT_NE(DataCentre::grabLabelHelper(sheet)->paperSize(), paper) << "the catalogue agrees";
        pick(alerts, *popup, index);
        const QSizeF picked = printedPaper(printing, printedPath());
        ASSERT_FALSE(picked.isEmpty());
        EXPECT_NEAR(picked.width(), kPaperPoints.value(paper).width(), 1);
        EXPECT_NEAR(picked.height(), kPaperPoints.value(paper).height(), 1);

        // Picking saved the page; it is opened again, printed, saved a second time, and so once more.
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE("opening " + std::to_string(opening));
            window.launchSelected(window.grabVelkButtonWithPageName(other));
            window.launchSelected(window.grabVelkButtonWithPageName(card));
            ASSERT_EQ(window.document()->canvasState().selectedPrintSheet, sheet);
            ASSERT_TRUE(window.document()->labelTemplateHelper());
            EXPECT_EQ(window.document()->labelTemplateHelper()->paperSize(), paper);
            EXPECT_EQ(popup->currentIndex(), index);
            const QSizeF reopened = printedPaper(printing, printedPath());
            EXPECT_NEAR(reopened.width(), picked.width(), 0.5);
            EXPECT_NEAR(reopened.height(), picked.height(), 0.5);
            ASSERT_TRUE(window.document()->askPageToSaveItself().ok());
        }
    }
    EXPECT_EQ(postCards, 4);
}
