#include "AppTestSupport.h"
#include "PageNamedFiles.h"
#include "app/templates/TemplateCategory.h"
#include "codegen/FormFieldCode.h"
#include "document/BundledTemplates.h"
#include "document/PageFixpoint.h"

#include "document/facade/SKTDocument.h"
#include "document/format/PageText.h"
#include "model/SKTImage.h"
#include "model/SKTText.h"
#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "window/SKTWindowController.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

// Every page document the bundle ships, in every product whose template folder holds it: each of its
// pictures is in the document and decodes, its canvas shows what its thumbnail shows, and a save without an
// edit writes the same page file. One test per product, each opening the product once.

namespace {

// The thumbnail and the canvas are compared as a grid of cells, each by its mean colour: a picture missing
// from the canvas leaves white cells where the thumbnail has colour, far past what text drawn with another
// font's hinting moves a cell.
constexpr int kCells = 10;
constexpr int kMostColourDifference = 96;

QColor meanColour(const QImage& image, const QRect& cell)
{
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    qint64 count = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Clear parts of a page show as the white page they lie on.
            const double alpha = colour.alphaF();
            red += qRound(colour.red() * alpha + 255 * (1 - alpha));
            green += qRound(colour.green() * alpha + 255 * (1 - alpha));
            blue += qRound(colour.blue() * alpha + 255 * (1 - alpha));
            ++count;
        }
    }
    if (count == 0)
        return Qt::white;
    return QColor(int(red / count), int(green / count), int(blue / count));
}

// The cells where the two pictures, brought to the thumbnail's size, differ by more than a little in any
// colour, listed as "column,row".
QStringList differingCells(const QImage& thumbnail, const QImage& canvas)
{
    const QImage a = thumbnail.convertToFormat(QImage::Format_ARGB32);
    const QImage b = canvas.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32);
    QStringList cells;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const QRect cell(
                QPoint(column * a.width() / kCells, row * a.height() / kCells),
                QPoint((column + 1) * a.width() / kCells - 1, (row + 1) * a.height() / kCells - 1));
            const QColor x = meanColour(a, cell);
            const QColor y = meanColour(b, cell);
            if (std::abs(x.red() - y.red()) > kMostColourDifference ||
                std::abs(x.green() - y.green()) > kMostColourDifference ||
                std::abs(x.blue() - y.blue()) > kMostColourDifference)
                cells << QStringLiteral("%1,%2").arg(column).arg(row);
        }
    }
    return cells;
}

// A page file with the line that names the product which wrote it left out: a template shared by several
// products is saved by each under its own name, as a time stamp is written anew.
QByteArray withoutWriter(const QByteArray& page)
{
    const QString text = PageText::decoded(page);
    QStringList lines = text.split(u'\n');
    lines.removeIf(
        [](const QString& line) { return line.startsWith(QLatin1String("<meta name='Generator'")); });
    return lines.join(u'\n').toUtf8();
}

// The family the font database draws the text's first character in.
QString drawnFamily(SKTText& text)
{
    const std::optional<QFont> font = TextStorage::fontOfFirstCharacter(text.contents().document());
    return font ? QFontInfo(*font).family() : QString();
}

QString pageFileOf(const PageFixpoint::Entries& entries)
{
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QString suffix = QFileInfo(it.key()).suffix();
        if (!it.key().contains(u'/') && (suffix == u"html" || suffix == u"php"))
            return it.key();
    }
    return {};
}

class ShippedTemplatesTest : public AppTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        SKTWindowController::installAsWindowMaker();
        setUpProductInHome(GetParam());
    }
    void TearDown() override
    {
        SKTDocument::setWindowControllerFactory({});
        AppTest::TearDown();
    }

    // Whether the product offers the template: a page its profile names, a ready-made website or a template
    // of one of its chooser's categories. Products that share a template folder show each other's
    // categories not (a business card is no family tree).
    static bool offered(const QString& path)
    {
        const ProductProfile& profile = DataCentre::profile();
        const QString relative = QDir(QDir(Bundle::defaultResourcesPath()).filePath(profile.templateFolder))
                                     .relativeFilePath(path);
        const QString folder = relative.section(u'/', 0, 0);
        if (!relative.contains(u'/') || folder == u"websiteLevel" || folder == u"blank")
            return true;
        const QList<TemplateCategory> categories =
            TemplateCategories::forProduct(profile.productDisplayName).categories;
        return std::any_of(categories.cbegin(), categories.cend(), [&](const TemplateCategory& category) {
            return category.categoryFolderName == folder;
        });
    }

    // The product's templates it offers, each opened from a copy in a window, as the application opens them.
    void forEachTemplate(const std::function<void(const QString&, SKTDocument&, const QString&)>& check)
    {
        BundledTemplates templates;
        int number = 0;
        for (const QString& path : templates.of(DataCentre::profile())) {
            if (!offered(path))
                continue;
            SCOPED_TRACE(path.toStdString());
            const QString copy =
                pathInHome(QStringLiteral("copies/%1/").arg(++number) + QFileInfo(path).fileName());
            QDir().mkpath(QFileInfo(copy).path());
            ASSERT_TRUE(QFile::copy(path, copy));
            std::unique_ptr<SKTDocument> document = PageFixpoint::open(copy);
            check(path, *document, pathInHome(QStringLiteral("saved/%1/").arg(number)));
        }
        EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'\n').toStdString();
    }
};

TEST_P(ShippedTemplatesTest, EveryPictureIsInThePageDocumentAndTheCanvasShowsTheThumbnail)
{
    forEachTemplate([](const QString& path, SKTDocument& document, const QString&) {
        const PageFixpoint::Entries entries = PageFixpoint::entriesOf(path);
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
            if (!qobject_cast<SKTImage*>(graphic.get()))
                continue;
            SCOPED_TRACE(graphic->imageName().toStdString());
            // The unscaled original, else the double-size copy, as opening looks for them.
            QImage decoded;
            for (const QString& suffix : {QStringLiteral("o."), QStringLiteral("@2x.")}) {
                for (auto it = entries.cbegin(); it != entries.cend() && decoded.isNull(); ++it) {
                    if (QFileInfo(it.key()).fileName() ==
                        graphic->imageName() + suffix + graphic->imageType())
                        decoded = QImage::fromData(it.value());
                }
            }
            EXPECT_FALSE(decoded.isNull()) << "the picture's file is in the page document and decodes";
        }
        const QString pageFile = pageFileOf(entries);
        ASSERT_FALSE(pageFile.isEmpty());
        const QImage thumbnail = QImage::fromData(
            entries.value(QFileInfo(pageFile).completeBaseName() + QStringLiteral("@2x.png")));
        ASSERT_FALSE(thumbnail.isNull());
        // Products that show their icon for every page have no thumbnail of the page to compare with.
        if (DataCentre::profile().hideTotalRefreshWebsite)
            return;
        const QImage canvas = document.imageWithSubviews();
        ASSERT_FALSE(canvas.isNull());
        EXPECT_EQ(differingCells(thumbnail, canvas), QStringList());
    });
}

TEST_P(ShippedTemplatesTest, ASaveWithoutAnEditWritesTheSamePageFile)
{
    if (DataCentre::profile().neverEdited)
        GTEST_SKIP() << "the product never saves";
    forEachTemplate([](const QString& path, SKTDocument& document, const QString& folder) {
        const PageFixpoint::Entries shipped = PageFixpoint::entriesOf(path);
        const QString pageFile = pageFileOf(shipped);
        ASSERT_FALSE(pageFile.isEmpty());
        const QString saved = QDir(folder).filePath(QFileInfo(path).fileName());
        PageFixpoint::save(document, saved);
        const PageFixpoint::Entries again = PageFixpoint::entriesOf(saved);
        EXPECT_EQ(again.keys(), shipped.keys());
        for (auto it = shipped.cbegin(); it != shipped.cend(); ++it) {
            // The screenshots are drawn again by every save, from the product's own look of its pages.
            if (it.key().endsWith(QLatin1String(".png")) && !it.key().contains(u'/'))
                continue;
            const bool page = it.key() == pageFile;
            const QByteArray before = page ? withoutWriter(it.value()) : it.value();
            const QByteArray after = page ? withoutWriter(again.value(it.key())) : again.value(it.key());
            EXPECT_TRUE(after == before) << it.key().toStdString() << '\n'
                                         << PageFixpoint::firstDifferingLine(before, after).toStdString();
        }
    });
}

// Every text is laid out as the canvas draws it, and as print draws it from the same layout: no line is cut
// off at the bottom of its box, and no word is split because it is wider than its box. A check box or choice
// button of a form carries its option's value, not a text to show.
TEST_P(ShippedTemplatesTest, EveryTextShowsWholeInItsBox)
{
    forEachTemplate([](const QString&, SKTDocument& document, const QString&) {
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
            auto* text = qobject_cast<SKTText*>(graphic.get());
            if (!text || FormFieldCode::isChoice(text->formType()))
                continue;
            text->drawBoxModel();
            // The family the text is drawn in, beside the one it names: a bundled family missing from the
            // font database shows as another.
            EXPECT_TRUE(text->laidOutText()->holdsWholeText())
                << '"' << text->textString().toStdString() << "\" in a box of "
                << text->laidOutText()->containerSize().width() << " x "
                << text->laidOutText()->containerSize().height() << ", in "
                << text->fontFamily().toStdString() << " drawn as " << drawnFamily(*text).toStdString();
        }
    });
}

// What the page names is in its document, so a browser shows it as the canvas does; and so it is in a page
// made from the template and saved under a name of its own, as the template chooser starts a page.
TEST_P(ShippedTemplatesTest, EveryFileThePageNamesIsInItsDocumentAndInAPageMadeFromIt)
{
    const bool saves = !DataCentre::profile().neverEdited;
    forEachTemplate([saves](const QString& path, SKTDocument& document, const QString& folder) {
        EXPECT_EQ(PageNamedFiles::missingFrom(path, QDir(folder).filePath(QStringLiteral("shipped"))),
                  QStringList());
        if (!saves)
            return;
        document.setFileLocation({});
        // A name of its own: the working folder keeps the pages made before it.
        const QString made = QDir(folder).filePath(QStringLiteral("Made") + QDir(folder).dirName() + u'.' +
                                                   QFileInfo(path).suffix());
        PageFixpoint::save(document, made);
        EXPECT_EQ(PageNamedFiles::missingFrom(made, QDir(folder).filePath(QStringLiteral("made"))),
                  QStringList());
    });
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, ShippedTemplatesTest, ::testing::ValuesIn(everyProductName()),
                         productTestName);

} // namespace
