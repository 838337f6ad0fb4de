/*
 * Runs one scenario for each row of a template table: launch the product, start a site from the
 * template, compare the toolbar's combo box with the document's stock, choose another stock, then
 * save, close and reopen. The document is the reference throughout, so the box's text and the
 * stock number are checked separately. The canvas size read before the choice must still hold
 * after it and after reopening.
 */
#include "MainRoadSupport.h"

#include "profile/LabelTemplateHelper.h"
#include "window/toolbar/PrintTemplates.h"

#include <QComboBox>

// The stock box of the label products' toolbar, over every template they offer: it shows the stock of the
// page, another stock can be chosen there, and the page keeps it through saving, closing and opening again.

namespace {

struct LabelTemplate {
    const char* product;
    const char* category;
    const char* thumbnail;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LabelTemplate.
void PrintTo(const LabelTemplate& entry, std::ostream* os)
{
    *os << entry.product << " " << entry.thumbnail;
}

// No row may start on the stock in kOtherStock, since the test stops when that stock is already
// selected.
const LabelTemplate kTemplates[] = {
    {"Fennick Label Designer Pro", "Blank", "Blank."},
    {"Fennick Label Designer Pro", "Classic", "Address."},
    {"Fennick Label Designer Pro", "Single Labels", "Jam."},
    {"Fennick Label Designer Pro", "Personalized Labels", "Name."},
    {"Tazmir Label Maker", "Blank", "Blank."},
};

// Stocks are printed on the same sheet as this one; choosing one changes no canvas.
const QString kOtherStock = QStringLiteral("Avery 8160 Label - 30 Per Letter Sheet");

class StockBoxRoadTest : public MainRoadTest, public ::testing::WithParamInterface<LabelTemplate> {
protected:
    // Returns null when the window has no such box, so callers assert on the result. Visibility is
    // only an EXPECT because a fatal ASSERT can't be used in a function that returns a value.
    static QComboBox* stockBox(const SKTWindowController& window)
    {
        auto* box = control<QComboBox>(&window, QStringLiteral("templateSelectionPopupButton"));
        if (box) {
            EXPECT_TRUE(box->isVisibleTo(&window)) << "the toolbar shows the stock box";
        }
        return box;
    }
};

TEST_P(StockBoxRoadTest, TheBoxShowsThePagesStockAndKeepsTheOneChosen)
{
    const LabelTemplate& entry = GetParam();
    launchAs(QString::fromLatin1(entry.product));
    const QString site = pathInHome(QStringLiteral("Sites/Labels"));
    SKTWindowController* window =
        startNewWebsiteFrom(site, QString::fromUtf8(entry.category), QString::fromUtf8(entry.thumbnail));
    ASSERT_NE(window, nullptr);
    QComboBox* box = stockBox(*window);
    ASSERT_NE(box, nullptr);
    ASSERT_GT(box->count(), 1) << "the box offers stocks";
    const std::shared_ptr<LabelTemplateHelper> stock = window->document()->labelTemplateHelper();
    ASSERT_NE(stock, nullptr) << "the page names its stock";
    EXPECT_GE(box->currentIndex(), 0);
    EXPECT_EQ(box->currentText(), PrintTemplates::templateTitle(*stock));
    const QSizeF canvas = window->graphicView()->canvasSize();

    // findText gives -1 when no item has exactly this text.
    const int other = box->findText(kOtherStock);
    ASSERT_GE(other, 0);
    ASSERT_NE(other, box->currentIndex());
    // As the box's list does when the user picks the item.
    box->setCurrentIndex(other);
    // setCurrentIndex doesn't emit activated, which Qt keeps for a user's choice, so the signal is
    // sent by hand.
    Q_EMIT box->activated(other);
    EXPECT_EQ(window->document()->labelTemplateHelper()->templateNumber(), QStringLiteral("8160"));
    EXPECT_EQ(window->graphicView()->canvasSize(), canvas);
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();

    SKTWindowController* reopened = saveCloseAndReopen(window, site);
    ASSERT_NE(reopened, nullptr);
    // The box is looked up again because the earlier pointer belongs to the window that was
    // closed.
    box = stockBox(*reopened);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), kOtherStock);
    ASSERT_NE(reopened->document()->labelTemplateHelper(), nullptr);
    EXPECT_EQ(reopened->document()->labelTemplateHelper()->templateNumber(), QStringLiteral("8160"));
    EXPECT_EQ(reopened->graphicView()->canvasSize(), canvas);
}

INSTANTIATE_TEST_SUITE_P(LabelTemplates, StockBoxRoadTest, ::testing::ValuesIn(kTemplates),
                         [](const ::testing::TestParamInfo<LabelTemplate>& info) {
                             // Test names must be unique and free of spaces and punctuation:
                             // "Tazmir Label Maker" with "Blank." becomes TazmirLabelMakerBlank.
                             // The category is left out, so two rows that differ only there would
                             // clash.
                             QString name = QString::fromLatin1(info.param.product) +
                                            QString::fromLatin1(info.param.thumbnail);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return name.toStdString();
                         });

} // namespace
