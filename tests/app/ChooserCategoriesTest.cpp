/*
 * Drives the template chooser by mouse clicks, one launched application per product name. A click
 * on a category button narrows the thumbnails, shownThumbnails() reads back the ones left, and a
 * click on the first of them followed by launchTemplate() opens it as a document. Each round
 * closes its document and reopens the chooser, so the next round starts from the same state.
 */
#include "TemplateTestSupport.h"

#include "model/SKTImage.h"
#include "profile/configurations/Configurations.h"
#include "window/SKTWindowController.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// Every category a product's template chooser shows holds a template of the product, and the first
// template of each opens from the chooser with its pictures; the blank page stays in the product's "Blank"
// category. One test per product, each launching the application once, with the shipped templates.

namespace {

class ChooserCategoriesTest : public TemplateAppTest, public ::testing::WithParamInterface<QString> {
protected:
    void TearDown() override
    {
        // The factory is a static setting that outlives the fixture; emptying it keeps this test's
        // windows out of later tests.
        SKTDocument::setWindowControllerFactory({});
        TemplateAppTest::TearDown();
    }

    QList<TemplateIconButton*> shownThumbnails() const
    {
        QList<TemplateIconButton*> shown;
        // isHidden() is true for a thumbnail hidden explicitly, while isVisible() would also be
        // false when a parent is not on screen.
        for (TemplateIconButton* thumbnail : chooser().thumbnails()) {
            if (!thumbnail->isHidden())
                shown << thumbnail;
        }
        return shown;
    }
};

TEST_P(ChooserCategoriesTest, EveryCategoryShownHoldsATemplateThatOpensWithItsPictures)
{
    SKTWindowController::installAsWindowMaker();
    launchAs(GetParam());
    const ProductProfile& profile = DataCentre::profile();
    openChooser("showTemplate");
    const QList<TemplateCategory> categories = chooser().templateCategoryMutableArray();
    ASSERT_FALSE(categories.isEmpty());
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const TemplateCategory category = categories.at(i);
        SCOPED_TRACE(category.categoryDescription.toStdString());
        // The same index picks the category and its button, so both lists must keep the same
        // order.
        QTest::mouseClick(chooser().templateCategoryButtonArray().at(i), Qt::LeftButton);
        const QList<TemplateIconButton*> shown = shownThumbnails();
        ASSERT_FALSE(shown.isEmpty()) << "the category shows no template";
        // This category filters nothing out, so shown and existing thumbnails must be equal in
        // number. Nothing is opened here, and the chooser stays up for the next round.
        if (category.categoryFolderName == TemplateCategories::kAllFolder) {
            EXPECT_EQ(shown.size(), chooser().thumbnails().size());
            continue;
        }
        QStringList names;
        for (const TemplateIconButton* thumbnail : shown)
            names << thumbnail->fileName();
        if (category.categoryFolderName == u"blank") {
            EXPECT_TRUE(names.contains(QStringLiteral("Blank.") + profile.documentExtension) ||
                        names.contains(QStringLiteral("Blank.quarnel")))
                << names.join(u' ').toStdString();
        }

        QTest::mouseClick(shown.first(), Qt::LeftButton);
        delegate->launchTemplate();
        // Exactly one document, because the round before closed its own.
        ASSERT_EQ(delegate->documentController().documents().size(), 1);
        SKTDocument* opened = delegate->documentController().documents().first();
        EXPECT_FALSE(opened->graphics().isEmpty()) << names.first().toStdString();
        for (const std::shared_ptr<SKTGraphic>& graphic : opened->graphics()) {
            if (auto* picture = qobject_cast<SKTImage*>(graphic.get())) {
                EXPECT_FALSE(picture->_contents().isNull())
                    << names.first().toStdString() << ' ' << picture->imageName().toStdString();
            }
        }
        // A document left open would make the count of the next round 2.
        ASSERT_TRUE(delegate->documentController().closeDocument(opened));
        // Launching hid the chooser; it is opened again for the next category.
        openChooser("showTemplate");
    }
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, ChooserCategoriesTest,
                         ::testing::ValuesIn(Configurations::productChain() +
                                             QStringList{QStringLiteral("Some Other Product")}),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             // Test names may hold only letters, digits and underscores: "Some
                             // Other Product" becomes "SomeOtherProduct". Two products that differ
                             // only in other characters would clash.
                             QString name = info.param;
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QString());
                             return name.toStdString();
                         });

} // namespace
