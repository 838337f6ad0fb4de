#include "profile/print/TemplatePaper.h"
#include "profile/DataCentre.h"
#include "profile/LabelTemplateHelper.h"
#include "profile/print/PrintCanvas.h"
#include "profile/print/PrintSheetCatalogue.h"

#include <gtest/gtest.h>

namespace {

using namespace DataCentre;

std::shared_ptr<LabelTemplateHelper> stock(const char* brand, const char* number, const char* sheet,
                                           const char* paper)
{
    auto entry = std::make_shared<LabelTemplateHelper>();
    entry->setBrand(QString::fromUtf8(brand));
    entry->setTemplateNumber(QString::fromUtf8(number));
    entry->setTemplateDescription(QString::fromUtf8(sheet));
    entry->setPaperSize(QString::fromUtf8(paper));
    return entry;
}

class TemplatePaperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProfile();
        loadPrintLabels();
        // A list whose papers differ from the catalogue's for two sheets, and one entry without a paper.
        mutableProfile().printTemplateList = {
            stock("", "", "Post Card - 4\" x 6\"", "4 x 6"),
            stock("Avery", "5160", "Label - 30 Per Letter Sheet", "A4"),
            stock("", "", "Post Card - 5\" x 7\"", ""),
        };
    }
    void TearDown() override
    {
        resetProfile();
        printSheetCatalogue().clear();
    }
};

TEST_F(TemplatePaperTest, APageTakesThePaperOfTheListEntryOfItsStockAndSheetElseTheSheets)
{
    const struct {
        const char* brand;
        const char* number;
        const char* sheet;
        const char* paper;
    } cases[] = {
        {"", "", "Post Card - 4\" x 6\"", "4 x 6"},
        {"Avery", "5160", "Label - 30 Per Letter Sheet", "A4"},
        // Another stock on the same sheet is not the entry picked.
        {"Avery", "8160", "Label - 30 Per Letter Sheet", "na-letter"},
        {"", "", "Label - 30 Per Letter Sheet", "na-letter"},
        // An entry without a paper leaves the sheet's.
        {"", "", "Post Card - 5\" x 7\"", "na-letter"},
        {"", "", "Post Card - 6\" x 9\"", "A4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.number + " " + c.sheet);
        const std::shared_ptr<const LabelHelper> sheet = grabLabelHelper(QString::fromUtf8(c.sheet));
        ASSERT_TRUE(sheet);
        // The page's own paper, whatever it held, never decides.
        const auto page = stock(c.brand, c.number, c.sheet, "B5");
        EXPECT_EQ(paperOfTemplate(*page, *sheet), QString::fromUtf8(c.paper));
    }
}

} // namespace
