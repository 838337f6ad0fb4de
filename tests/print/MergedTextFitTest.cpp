#include "document/BundledTemplates.h"
#include "model/SKTText.h"
#include "model/text/LaidOutText.h"
#include "print/PersonalizedCopies.h"
#include "profile/configurations/Configurations.h"
#include "publish/PagePublishing.h"
#include "window/WebsiteTestSupport.h"
#include "window/pages/ProjectFolder.h"

// A personalised copy whose filled text needs more room than its box keeps the box and sets the text
// smaller to fit it, and the merge says which copies needed it.

namespace {

const QString kDisplayNameKey = QStringLiteral("CFBundleDisplayName");
const QString kTextSetSmaller = QStringLiteral("Some filled-in text was set smaller");
// An address label's lines, given in turn to the texts of a design.
const QStringList kAddressLines = {QStringLiteral("[FIRST_NAME] [LAST_NAME]"), QStringLiteral("[STREET]"),
                                   QStringLiteral("[CITY] [ZIPCODE]")};

MergeRecord contact(const QString& first, const QString& last, const QString& id,
                    const QString& street = QStringLiteral("12 Orchard Road"),
                    const QString& city = QStringLiteral("Bristol"))
{
    return {{"[UNIQUE_CONTACT_ID]", id}, {"[FIRST_NAME]", first}, {"[LAST_NAME]", last},
            {"[STREET]", street},        {"[CITY]", city},        {"[ZIPCODE]", "BS1"},
            {"Address_Number", "0"}};
}

// What a text box shows and where, as the window reads its page.
struct Box {
    QRectF bounds;
    int fontSize = 0;
    double heightHoldingText = 0;
    bool holdsWholeText = false;
};

QList<Box> boxesOf(SKTDocument& document)
{
    QList<Box> boxes;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.textAreas()) {
        auto* text = dynamic_cast<SKTText*>(graphic.get());
        if (!text)
            continue;
        const double height = text->heightHoldingText();
        boxes.append({text->bounds(), text->fontSize(), height, text->laidOutText()->holdsWholeText()});
    }
    return boxes;
}

} // namespace

class MergedTextFitTest : public WebsiteTest {
protected:
    void SetUp() override
    {
        WebsiteTest::SetUp();
        m_displayName = Bundle::main().infoValue(kDisplayNameKey);
        selectedContactRecords().clear();
        PagePublishing::install();
    }
    void TearDown() override
    {
        selectedContactRecords().clear();
        SKTDocument::setDocumentPublishingFactory({});
        Bundle::main().setInfoValue(kDisplayNameKey, m_displayName);
        WebsiteTest::TearDown();
    }

    // The product's profile as it launches, working in the test's home.
    void launchAs(const QString& product)
    {
        Bundle::main().load(Bundle::defaultResourcesPath());
        Bundle::main().setInfoValue(kDisplayNameKey, product);
        DataCentre::mutableProfile() = ProductProfile();
        DataCentre::runAppSpecificSetups();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.workingFolderPath = pathInHome(QStringLiteral("working"));
        profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
        profile.tempSaveFolder = pathInHome(QStringLiteral("working/tempSave000000"));
        QDir().mkpath(QDir(profile.workingFolderPath).filePath(profile.receivedPagesFolderName));
    }

    // A project folder of its own holding the design as "label", open in a window that shows it.
    SKTWindowController& projectWith(const QString& design, int number)
    {
        site = pathInHome(QStringLiteral("projects/%1").arg(number));
        QDir().mkpath(site);
        const QString name = QStringLiteral("label.") + DataCentre::profile().documentExtension;
        EXPECT_TRUE(QFile::copy(design, QDir(site).filePath(name)));
        ProjectFolder::writeOrderIndex(site, {name});
        SKTWindowController& window = openWebsite();
        window.launchSelected(window.grabVelkButtonWithPageName(name));
        return window;
    }

    // Every copy of the merge as the window reads it, named as the merge names it.
    QList<QList<Box>> copiesOf(SKTWindowController& window, const QString& source)
    {
        QList<QList<Box>> copies;
        for (int i = 0; i < selectedContactRecords().size(); ++i) {
            const QString copy = PersonalizedCopies::copyFileName(selectedContactRecords()[i], i, source);
            EXPECT_TRUE(window.openWebsitePage(QDir(site).filePath(copy)).ok()) << qPrintable(copy);
            copies.append(boxesOf(*window.document()));
        }
        return copies;
    }

private:
    QString m_displayName;
};

// Three boxes of a label, each one line high: a name longer than the box's line is set smaller in its
// copies only, the boxes keep their place, and the merge names the copies that needed it.
TEST_F(MergedTextFitTest, ANameLongerThanItsBoxIsSetSmallerInThatCopyOnly)
{
    DataCentre::mutableProfile().personalizedTagList = {"[FIRST_NAME]", "[LAST_NAME]", "[STREET]", "[CITY]",
                                                        "[ZIPCODE]"};
    page(QStringLiteral("card"), QStringLiteral("Card"));
    SKTWindowController& window = openWebsite();
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("card.velkpage")));
    for (int line = 0; line < kAddressLines.size(); ++line)
        window.addGraphicViewTextBox(kAddressLines[line], QString(), -99,
                                     QRectF(10, 10 + line * 60, 240, 56));
    for (const std::shared_ptr<SKTGraphic>& text : window.document()->textAreas()) {
        const QRectF frame = text->bounds();
        text->setFontSize(36);
        static_cast<SKTText&>(*text).refreshStyle();
        // The larger type grew the boxes to hold their tags; the design keeps them as small as it drew them.
        text->setBounds(frame);
    }
    ASSERT_TRUE(window.document()->askPageToSaveItself().ok());
    const QList<Box> source = boxesOf(*window.document());
    const QString street = QStringLiteral("1 Elm St");
    const QString city = QStringLiteral("Bath");
    selectedContactRecords() = {
        contact(QStringLiteral("Al"), QStringLiteral("Li"), QStringLiteral("1"), street, city),
        contact(QStringLiteral("Dariusz"), QStringLiteral("Schmidt63"), QStringLiteral("2"), street, city),
        contact(QStringLiteral("Ingrid"), QStringLiteral("Ångström88"), QStringLiteral("3"), street, city)};

    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    ASSERT_EQ(alerts.records().size(), 1) << qPrintable(alerts.messages().join(u'|'));
    EXPECT_EQ(alerts.records().first().message, kTextSetSmaller);
    EXPECT_EQ(
        alerts.records().first().informative,
        QStringLiteral("In 2 of 3 designs a filled-in text needed more room than its text box. Each box "
                       "kept its place and size, and its text was set in smaller type to fit it:\n\n"
                       "DariuszSchmidt632_0.velkpage\nIngridngstrm883_0.velkpage"));

    const QList<QList<Box>> copies = copiesOf(window, QStringLiteral("card.velkpage"));
    ASSERT_EQ(copies.size(), 3);
    for (int c = 0; c < copies.size(); ++c) {
        ASSERT_EQ(copies[c].size(), source.size());
        for (int b = 0; b < source.size(); ++b) {
            SCOPED_TRACE(QStringLiteral("copy %1, box %2").arg(c).arg(b).toStdString());
            EXPECT_EQ(copies[c][b].bounds, source[b].bounds);
            EXPECT_LE(copies[c][b].heightHoldingText, copies[c][b].bounds.height());
            EXPECT_TRUE(copies[c][b].holdsWholeText);
            // Only the long names needed smaller type, and no smaller than the box asks for.
            if (c > 0 && copies[c][b].bounds.top() == 10)
                EXPECT_LT(copies[c][b].fontSize, 36);
            else
                EXPECT_EQ(copies[c][b].fontSize, 36);
            EXPECT_GT(copies[c][b].fontSize, 18);
        }
    }
}

// Every design the print products ship takes a long name and address in each of its texts: in every copy
// each text lies whole within its box, and every box is where the design put it.
class PrintTemplatesMergeTest : public MergedTextFitTest,
                                public ::testing::WithParamInterface<ProductPages> {};

TEST_P(PrintTemplatesMergeTest, EveryTextOfEveryCopyFitsItsBox)
{
    launchAs(GetParam().product);
    int number = 0;
    for (const QString& design : GetParam().pages) {
        // The base template is the frame of a project's pages, not a design of its own.
        if (QFileInfo(design).completeBaseName() == QLatin1String("basetemplate"))
            continue;
        SCOPED_TRACE(design.toStdString());
        SKTWindowController& window = projectWith(design, ++number);
        QList<SKTText*> texts;
        for (const std::shared_ptr<SKTGraphic>& graphic : window.document()->textAreas()) {
            auto* text = dynamic_cast<SKTText*>(graphic.get());
            if (text && !text->textString().trimmed().isEmpty())
                texts.append(text);
        }
        if (texts.isEmpty()) {
            window.close();
            continue;
        }
        for (int i = 0; i < texts.size(); ++i)
            texts[i]->updateTextString(kAddressLines[i % kAddressLines.size()]);
        ASSERT_TRUE(window.document()->askPageToSaveItself().ok());
        const QList<Box> source = boxesOf(*window.document());
        selectedContactRecords() = {
            contact(QStringLiteral("Dariusz"), QStringLiteral("Schmidt63"), QStringLiteral("1")),
            contact(QStringLiteral("Ingrid"), QStringLiteral("Ångström88"), QStringLiteral("2")),
            contact(QStringLiteral("Maximiliane"), QStringLiteral("Featherstonehaugh-Wittgenstein"),
                    QStringLiteral("3"), QStringLiteral("1234 Great Western Orchard Road"),
                    QStringLiteral("Weston-super-Mare"))};
        alerts.clear();

        PersonalizedCopies::of(window).populatePersonalizedDocuments();
        const QString sourceName = QStringLiteral("label.") + DataCentre::profile().documentExtension;
        const QList<QList<Box>> copies = copiesOf(window, sourceName);
        bool setSmaller = false;
        for (const QList<Box>& copy : copies) {
            ASSERT_EQ(copy.size(), source.size());
            for (int b = 0; b < source.size(); ++b) {
                EXPECT_EQ(copy[b].bounds, source[b].bounds) << "text " << b;
                EXPECT_LE(copy[b].heightHoldingText, copy[b].bounds.height()) << "text " << b;
                EXPECT_TRUE(copy[b].holdsWholeText) << "text " << b;
                setSmaller = setSmaller || copy[b].fontSize < source[b].fontSize;
            }
        }
        EXPECT_EQ(alerts.messages(), setSmaller ? QStringList{kTextSetSmaller} : QStringList());
        window.close();
    }
}

INSTANTIATE_TEST_SUITE_P(Products, PrintTemplatesMergeTest,
                         ::testing::ValuesIn(pagesByProduct(
                             Configurations::productChain(),
                             [](const ProductProfile& profile) {
                                 // The products that design on sheets of labels, cards and paper and fill
                                 // tags in them.
                                 return profile.personalizedTagList.isEmpty() ||
                                        !(profile.printSheetDesign || !profile.selectedPrintSheet.isEmpty());
                             },
                             100)),
                         shareName);
