// Writes the bundled templates into the resource folder: for every product the blank pages its profile
// names, the designed templates of designs.json and the ready-made websites. Every page is made with the
// application's own document code, as a user would make it: objects on a canvas, saved as a page document.
//
// Usage: velk-templates <designs.json> <resource folder>

#include "PageRecipes.h"
#include "Pictures.h"

#include "app/launch/CommandLine.h"
#include "app/launch/MissingFonts.h"
#include "app/menus/ProductMenuTable.h"
#include "canvas/drop/LibraryDropCodes.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/core/DocumentWindow.h"
#include "document/core/PageCanvasState.h"
#include "document/facade/SKTDocument.h"
#include "document/files/PageScreenshots.h"
#include "inspector/color/ColorApplication.h"
#include "model/ColorTarget.h"
#include "model/DrawnTextLines.h"
#include "model/GraphicPropertyDictionary.h"
#include "model/NoNumber.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"
#include "platform/Bundle.h"
#include "profile/DataCentre.h"
#include "profile/LabelTemplateHelper.h"
#include "profile/LaunchInitialisation.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "profile/services/HexColor.h"
#include "window/SKTWindowController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QString kFormExtension = QStringLiteral("quarnel");
const QSizeF kFallbackPageSize(1000, 800);
// The chooser shows previews 200 points long; the "@2x" preview is twice that.
constexpr int kScreenshotSize = 200;

QString hex(const QColor& colour)
{
    return colour.alpha() == 0 ? QString(DataCentre::kClearColorString) : DataCentre::asHexString(colour);
}

void fail(const QString& message)
{
    std::fprintf(stderr, "velk-templates: %s\n", qPrintable(message));
    std::exit(1);
}

// Boxes and ovals of a page are text boxes without text: filled, rounded and bordered like any text box.
TextBoxArguments shape(const Piece& piece)
{
    TextBoxArguments box;
    box.frame = piece.frame;
    box.groupNumber = piece.group;
    box.fillColor = hex(piece.fill);
    box.cornerRadius = piece.kind == Piece::Oval
                           ? int(std::min(piece.frame.width(), piece.frame.height()) / 2)
                           : piece.radius;
    if (piece.border.alpha() > 0) {
        box.borderStyle = QStringLiteral("solid");
        box.borderWidth = 1;
        box.borderColor = hex(piece.border);
    }
    return box;
}

// The lines each text of a page is designed on, by its words.
using DesignedLines = QHash<QString, int>;

// The lines of the text that carry characters to see.
int shownLines(const LaidOutText& text)
{
    const QStringList lines = text.lineTexts();
    return int(std::count_if(lines.cbegin(), lines.cend(),
                             [](const QString& line) { return !line.trimmed().isEmpty(); }));
}

// Every text of the page gets the largest size up to the design's at which its box shows the whole text with
// room to spare, so that the text still fits where glyphs come out a little wider (another printer, another
// hinting). The sizes are tried on the side, in the box the design gave: a box set in a size too large for
// it grows to hold its text, and the text fitted to the grown box would lie over the texts below it. The
// parts of form fields keep the sizes the canvas's field builders give them. Answers the lines each text is
// designed on.
DesignedLines fitTexts(SKTDocument& document)
{
    constexpr double kRoom = 0.92;
    constexpr int kSmallest = 5;
    DesignedLines designed;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
        auto* box = qobject_cast<SKTText*>(graphic.get());
        if (!box || !box->formType().isEmpty() || box->textString().trimmed().isEmpty())
            continue;
        box->drawBoxModel();
        const QSizeF container = box->laidOutText()->containerSize();
        const auto laidOutAt = [box](int size, const QSizeF& room) {
            std::unique_ptr<QTextDocument> text(box->contents().document().clone());
            TextStorage::applyStyle(*text, box->textStyleAtSize(size));
            return std::make_unique<LaidOutText>(std::move(text), room);
        };
        int size = box->fontSize();
        while (!laidOutAt(size, container * kRoom)->holdsWholeText()) {
            if (size <= kSmallest)
                fail(QStringLiteral("\"%1\" does not fit its box").arg(box->textString()));
            --size;
        }
        if (size != box->fontSize()) {
            box->setFontSize(size);
            box->refreshStyle();
        }
        designed.insert(box->textString(), shownLines(*laidOutAt(size, container)));
    }
    return designed;
}

// A picture goes in as the product's image command puts it: its original is kept in the page folder at once,
// so the page document carries it whether or not the product writes picture copies of its own.
void addPicture(SKTGraphicView& view, const Piece& piece)
{
    const QImage drawn = Pictures::draw(piece.picture, piece.frame.size().toSize(), piece.palette);
    view.addImageIntoArray(drawn, QStringLiteral("JPG"), piece.frame.topLeft(), false, QString(),
                           QSizeF(drawn.size()), kNoNumber, QSizeF(drawn.size()), 0, QStringLiteral("none"),
                           QStringLiteral("FFFFFF"), 0, 0, 0, QString(), piece.frame);
}

// A piece of a form field put in its place, with the design's words; null words keep the builder's.
void dress(SKTGraphic& graphic, const QString& words, const QRectF& frame)
{
    graphic.setBounds(frame);
    if (auto* text = dynamic_cast<SKTText*>(&graphic); text && !words.isNull())
        text->contents().setString(words);
}

// A colour given as the inspector's swatch gives it.
void colour(const std::shared_ptr<SKTGraphic>& graphic, int target, const QColor& colour)
{
    ColorApplication::applyPickedColor(target, hex(colour), {graphic});
}

// The text colour, font and size of the design's piece.
void letter(const std::shared_ptr<SKTGraphic>& graphic, const Piece& piece)
{
    colour(graphic, ColorTarget::Text, piece.color);
    graphic->setFontFamily(piece.font);
    graphic->setFontSize(piece.size);
    if (auto* text = dynamic_cast<SKTText*>(graphic.get()))
        text->refreshStyle();
}

// A section dropped from the object library as the user drops one, in the design's colour.
void addSection(SKTDocument& document, SKTGraphicView& view, const Piece& piece)
{
    static const QMap<int, QString> codes = {{1, QStringLiteral("velk_section1")},
                                             {2, QStringLiteral("velk_section2")},
                                             {3, QStringLiteral("velk_section3")}};
    if (!codes.contains(piece.columns))
        fail(QStringLiteral("no section of %1 columns").arg(piece.columns));
    const GraphicList before = document.graphics();
    if (!runLibraryDropCode(view, codes.value(piece.columns), piece.frame.topLeft()))
        fail(QStringLiteral("the section could not be dropped"));
    for (const std::shared_ptr<SKTGraphic>& made : document.graphics()) {
        if (!before.contains(made) && made->isSectionContainer())
            colour(made, ColorTarget::ShapeFill, piece.fill);
    }
}

// A form field put on the canvas as the user puts one, with the canvas's own builder, then given the design's
// words, frame and colours. Options the design does not name go again; the e-mail input is the address the
// form's mail is answered to.
void addField(SKTDocument& document, SKTGraphicView& view, const Piece& piece)
{
    using namespace PageRecipes;
    static const QMap<QString, void (SKTGraphicView::*)(const QPointF&)> builders = {
        {QStringLiteral("text"), &SKTGraphicView::addTextField_drag},
        {QStringLiteral("email"), &SKTGraphicView::addEmailTextField_drag},
        {QStringLiteral("paragraph"), &SKTGraphicView::addParagraph_drag},
        {QStringLiteral("choice"), &SKTGraphicView::addMultipleChoice_drag},
        {QStringLiteral("checkboxes"), &SKTGraphicView::addCheckboxes_drag},
        {QStringLiteral("submit"), &SKTGraphicView::addSubmitButton_drag}};
    const auto builder = builders.constFind(piece.field);
    if (builder == builders.constEnd())
        fail(QStringLiteral("no form field \"%1\"").arg(piece.field));
    // The button shows the caption the page posts.
    if (piece.field == QLatin1String("submit"))
        document.setFormSubmitButtonValue(piece.text);
    const GraphicList before = document.graphics();
    (view.*builder.value())(piece.frame.topLeft());

    IndexSet unnamed;
    for (int i = 0; i < document.graphics().size(); ++i) {
        const std::shared_ptr<SKTGraphic>& made = document.graphics().at(i);
        if (before.contains(made))
            continue;
        const int option = made->formOptionTag();
        const bool label = made->formType() == QLatin1String("textLabel");
        if (made->formType() == QLatin1String("submit")) {
            dress(*made, QString(), piece.frame);
            colour(made, ColorTarget::ShapeFill, piece.fill);
            colour(made, ColorTarget::Border, piece.fill);
            letter(made, piece);
            made->setCornerRadius(piece.radius);
        } else if (option >= 1 && option > piece.options.size()) {
            unnamed.insert(i);
        } else if (option >= 1) {
            // A button posts its option's words and stands by its label, where the canvas places it.
            dress(*made, piece.options.at(option - 1),
                  label ? FieldLayout::optionFrame(piece.frame, option) : made->bounds());
            if (label)
                letter(made, piece);
        } else if (label) {
            dress(*made, piece.text, FieldLayout::labelFrame(piece.frame));
            letter(made, piece);
        } else {
            dress(*made, QString(), FieldLayout::inputFrame(piece.frame));
            colour(made, ColorTarget::Border, piece.border);
            if (option == -11)
                made->setMarkAsReplyToEmailFlag(1);
        }
    }
    document.removeGraphicsAtIndexes(unnamed);
    view.reAlignFormOptions();
}

// The canvas a page of the running product is laid out on: on a print sheet, the sheet's label or card;
// otherwise the product's own.
struct PageSetup {
    PageCanvasState canvas = PageCanvasState::ofLaunchProfile();
    QString sheet; // the print sheet's description; empty outside the print products

    QSizeF size() const
    {
        if (!sheet.isEmpty())
            return QSizeF(canvas.canvasWidth, canvas.canvasHeight);
        if (canvas.defaultPageWidth > 0 && canvas.defaultPageHeight > 0)
            return QSizeF(canvas.defaultPageWidth, canvas.defaultPageHeight);
        return kFallbackPageSize;
    }
};

// The product's record of the sheet, as its template pop-up lists it.
std::shared_ptr<LabelTemplateHelper> sheetRecord(const QString& sheet, const QString& paperSize)
{
    const ProductProfile& profile = DataCentre::profile();
    LabelTemplateList known = profile.printTemplateList;
    known << profile.defaultLabelTemplate;
    auto record = std::make_shared<LabelTemplateHelper>();
    record->setBrand(QStringLiteral(""));
    record->setTemplateNumber(QStringLiteral(""));
    record->setTemplateDescription(sheet);
    for (const std::shared_ptr<LabelTemplateHelper>& entry : known) {
        if (entry && entry->templateDescription() == sheet) {
            record->setBrand(entry->brand());
            record->setTemplateNumber(entry->templateNumber());
        }
    }
    record->setPaperSize(paperSize);
    return record;
}

// Print products lay every page out on a sheet: the one designs.json names for the page's category, else the
// product's own sheet.
PageSetup setupOf(const QJsonObject& source, const QString& product, const QString& page)
{
    const ProductProfile& profile = DataCentre::profile();
    PageSetup setup;
    if (!profile.printSheetDesign && profile.selectedPrintSheet.isEmpty())
        return setup;
    const QString category = QFileInfo(page).path();
    setup.sheet = source.value(QStringLiteral("sheets"))
                      .toObject()
                      .value(product)
                      .toObject()
                      .value(category)
                      .toString();
    if (setup.sheet.isEmpty())
        setup.sheet = profile.selectedPrintSheet;
    if (setup.sheet.isEmpty() && profile.defaultLabelTemplate)
        setup.sheet = profile.defaultLabelTemplate->templateDescription();
    const std::shared_ptr<const LabelHelper> sheet = setup.canvas.grabLabelHelper(setup.sheet);
    if (!sheet)
        fail(QStringLiteral("%1 of %2 names the unknown sheet \"%3\"").arg(page, product, setup.sheet));
    setup.canvas.resetPrintCanvas(sheet);
    return setup;
}

std::unique_ptr<SKTDocument> opened(const QString& path)
{
    auto document = std::make_unique<SKTDocument>();
    document->setFileLocation(path);
    const DocumentResult result = document->refreshDocument();
    if (!result.ok())
        fail(QStringLiteral("%1 could not be opened again: %2").arg(path, result.error));
    document->makeWindowControllers();
    return document;
}

void save(SKTDocument& document, const QString& target)
{
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    const DocumentResult result = document.saveThisPage(target, 0);
    if (!result.ok())
        fail(QStringLiteral("%1 could not be saved: %2").arg(target, document.lastSaveError()));
}

// The written page, opened again as the chooser's choice opens it, shows each text on the lines it was
// designed on and no text over another, in the chooser's picture and on the canvas.
void checkDrawnTexts(const QString& target, const DesignedLines& designed)
{
    std::unique_ptr<SKTDocument> document = opened(target);
    document->canvasState().screenshotSize = kScreenshotSize;
    DocumentWindow* window = document->windowController();
    const QSizeF page = PageScreenshots::pagePictureSize(*document);
    const double chooserScale = PageScreenshots::drawnScreenshot(*document).height() / page.height();
    const QList<SKTText*> texts = DrawnTextLines::shownTexts(document->graphics());
    const struct {
        const char* name;
        DrawnTextLines::Drawing draw;
        double scale;
    } pictures[] = {
        {"the chooser's picture", [&] { return PageScreenshots::drawnScreenshot(*document); }, chooserScale},
        {"the canvas", [&] { return window->renderCanvas(QRectF(QPointF(), page)); }, 1.0},
    };
    for (const auto& picture : pictures) {
        const QList<DrawnTextLines::DrawnText> drawn =
            DrawnTextLines::find(texts, picture.draw, picture.scale);
        QStringList faults = DrawnTextLines::faults(drawn);
        for (const DrawnTextLines::DrawnText& text : drawn) {
            if (designed.contains(text.words) && designed.value(text.words) != text.laidOutLines)
                faults << QStringLiteral("\"%1\" is laid out on %2 lines where it is designed on %3")
                              .arg(text.words)
                              .arg(text.laidOutLines)
                              .arg(designed.value(text.words));
        }
        if (!faults.isEmpty())
            fail(QStringLiteral("%1 in %2: %3").arg(target, QLatin1String(picture.name), faults.join(u"; ")));
    }
}

// Writes one page document as the product makes a page: its objects put on the canvas of its window, saved,
// then opened and saved again, so the template holds what the product writes of it and an open and a save
// without an edit change nothing. The screenshots come from the window's canvas.
void writePage(const QString& target, const PageDesign& design, const QString& title, const PageSetup& setup,
               const QString& workRoot)
{
    static int pageCount = 0;
    const QString name = QFileInfo(target).completeBaseName();
    const QString saveFolder = QDir(workRoot).filePath(QStringLiteral("page%1").arg(++pageCount));
    QDir().mkpath(QDir(saveFolder).filePath(name));
    const QString extension = QFileInfo(target).suffix();
    const QString made = QDir(saveFolder).filePath(QStringLiteral("made/") + QFileInfo(target).fileName());
    DesignedLines designed;
    {
        SKTDocument document;
        document.canvasState() = setup.canvas;
        document.canvasState().screenshotSize = kScreenshotSize;
        if (!setup.sheet.isEmpty())
            document.setLabelTemplateHelper(
                sheetRecord(setup.sheet, DataCentre::grabLabelHelper(setup.sheet)->paperSize()));
        document.makeWindowControllers();
        auto* window = dynamic_cast<SKTWindowController*>(document.windowController());
        SKTGraphicView* view = window ? window->findChild<SKTGraphicView*>() : nullptr;
        if (!view)
            fail(QStringLiteral("no canvas for %1").arg(target));
        document.setPageFileType(extension);
        document.setPageFileExtension(extension == kFormExtension ? QStringLiteral("php")
                                                                  : QStringLiteral("html"));
        document.setPageOfficialName(title);
        // The page's working copy, whose folder keeps the pictures' originals as they are added.
        document.setPageName(name);
        document.setPagePath(QDir(saveFolder).filePath(name + u'.' + document.pageFileExtension()));
        document.setTempSavePathLocal(saveFolder);
        if (setup.sheet.isEmpty()) {
            document.setDocSpecificFixedCanvasFlag(1);
            document.setDocSpecificPageWidth(int(design.size.width()));
            document.setDocSpecificPageHeight(int(design.size.height()));
            window->setConfirmedCanvasSize(int(design.size.width()), int(design.size.height()));
        } else {
            window->setConfirmedCanvasSize(setup.canvas.canvasWidth, setup.canvas.canvasHeight);
        }
        document.setPageColor(design.background);
        document.setPageColorHexString(DataCentre::asHexString(design.background));
        window->refreshPageBackgroundColor();

        for (const Piece& piece : design.pieces) {
            switch (piece.kind) {
            case Piece::Text: {
                TextBoxArguments text;
                text.text = piece.text;
                text.frame = piece.frame;
                text.groupNumber = piece.group;
                text.textColor = hex(piece.color);
                text.font = QFont(piece.font);
                text.font.setPointSize(piece.size);
                text.alignment = piece.align;
                if (piece.fill.alpha() > 0) {
                    text.fillColor = hex(piece.fill);
                    text.cornerRadius = piece.radius;
                }
                // On a responsive page a text goes into the column under it, as a library text box dropped
                // there does: the column's width, room made below it.
                if (DataCentre::profile().responsiveDesign) {
                    text.frame = view->grabSectionRect(piece.frame.topLeft(), piece.frame);
                    view->shiftObjectsInSection(piece.frame.topLeft(), text.frame);
                }
                view->addTextBox(text);
                break;
            }
            case Piece::Section:
                addSection(document, *view, piece);
                break;
            case Piece::Box:
            case Piece::Oval:
                view->addTextBox(shape(piece));
                break;
            case Piece::Line:
                // Drawn with the canvas's line command: solid, opaque, two points wide, no arrows.
                view->addTrueLine(piece.frame.topLeft(), piece.frame.bottomRight(), hex(piece.color),
                                  QStringLiteral("solid"), 2, QStringLiteral("0"), QStringLiteral("0"), -99);
                break;
            case Piece::Picture:
                addPicture(*view, piece);
                break;
            case Piece::Field:
                addField(document, *view, piece);
                break;
            }
        }
        designed = fitTexts(document);
        save(document, made);
    }
    std::unique_ptr<SKTDocument> again = opened(made);
    again->canvasState().screenshotSize = kScreenshotSize;
    save(*again, target);
    checkDrawnTexts(target, designed);
    std::printf("%s\n", qPrintable(target));
}

QList<QColor> paletteOf(const QJsonObject& source, const QString& name)
{
    QList<QColor> colours;
    for (const QJsonValue& value : source.value(QStringLiteral("palettes")).toObject().value(name).toArray())
        colours << QColor(value.toString());
    if (colours.isEmpty())
        fail(QStringLiteral("no palette %1").arg(name));
    return colours;
}

// Runs as the product: its profile, with the working folders of this run. Answers whether the product saves
// pages of its own.
bool launchAs(const QString& displayName, const ProductProfile& base)
{
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), displayName);
    // A product's table sets only what it stores: the one before it must leave nothing behind.
    DataCentre::mutableProfile() = ProductProfile();
    DataCentre::runAppSpecificSetups();
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.workingFolderPath = base.workingFolderPath;
    profile.tempSaveFolder = base.tempSaveFolder;
    profile.receivedPagesFolderName = base.receivedPagesFolderName;
    profile.zoomFactors = base.zoomFactors;
    // The viewer never saves; its sample is made all the same.
    const bool saves = !profile.neverEdited;
    profile.neverEdited = false;
    // Template previews always show the page itself, whatever the product shows for its own pages.
    profile.pageTileScreenshots = false;
    profile.hideTotalRefreshWebsite = false;
    return saves;
}

// The pages a product's profile names: starter pages, getting-started, sample and base template, the blank
// page of its "blank" category and the blank form of its menu's New Blank Form.
QStringList namedPages(const ProductProfile& profile)
{
    QStringList pages = profile.starterPages;
    pages << profile.gettingStartedFile << profile.samplePage << profile.baseTemplateFile
          << QStringLiteral("blank/Blank.") + profile.documentExtension;
    // New Blank Form starts its form from the blank form of the "forms" category, where the product offers it
    // (the form designer that starts forms from its own blank page shares its folder with one that does not).
    const int configuration = ProductMenuTable::configurationNumber(profile.productDisplayName);
    if (!ProductMenuTable::hiddenItems(configuration).contains(QStringLiteral("addInNewBlankForm")))
        pages << QStringLiteral("forms/Blank.quarnel");
    pages.removeAll(QString());
    pages.removeDuplicates();
    return pages;
}

// The products a design is made for: one, or several that share its categories.
QStringList productsOf(const QJsonObject& design)
{
    QStringList products;
    if (design.contains(QStringLiteral("product")))
        products << design.value(QStringLiteral("product")).toString();
    for (const QJsonValue& product : design.value(QStringLiteral("products")).toArray())
        products << product.toString();
    return products;
}

// A design goes into one file, or into the same place of several categories (one per card or sheet size).
QStringList filesOf(const QJsonObject& design)
{
    QStringList files;
    if (design.contains(QStringLiteral("file")))
        files << design.value(QStringLiteral("file")).toString();
    for (const QJsonValue& file : design.value(QStringLiteral("files")).toArray())
        files << file.toString();
    return files;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3)
        fail(QStringLiteral("usage: velk-templates <designs.json> <resource folder>"));
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(file.fileName()));
    const QJsonObject source = QJsonDocument::fromJson(file.readAll()).object();
    const QString resources = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();

    QTemporaryDir work;
    qputenv("TMPDIR", work.path().toLocal8Bit());
    Bundle::main().load(resources);
    DataCentre::initializeData();
    SKTWindowController::installAsWindowMaker();
    const ProductProfile base = DataCentre::profile();

    QSet<QString> written;
    QStringList products = Configurations::productChain();
    products << CommandLine::defaultProductName; // the plain page designer
    // A page keeps a title only where every product that offers it keeps one: a product without page titles
    // saves its pages without, so a title would go at its first save.
    QSet<QString> untitledFolders;
    for (const QString& product : products) {
        if (launchAs(product, base) && !DataCentre::profile().pageTitlesEnabled)
            untitledFolders.insert(DataCentre::profile().templateFolder);
    }
    for (const QString& product : products) {
        launchAs(product, base);
        // The pictures show the families as the product's canvas draws them, look-alikes in place of those
        // that come with another system.
        MissingFonts().substituteMissingFonts();
        const ProductProfile& profile = DataCentre::profile();
        const bool titled = !untitledFolders.contains(profile.templateFolder);
        const auto titleOf = [titled](const QString& title) { return titled ? title : QString(); };
        const QDir folder(QDir(resources).filePath(profile.templateFolder));
        for (const QString& page : namedPages(profile)) {
            const QString target = QDir::cleanPath(folder.filePath(page));
            if (written.contains(target))
                continue;
            written.insert(target);
            const PageSetup setup = setupOf(source, product, page);
            // A responsive page that is no form shows only what lies in its sections (a form page shows its
            // fields wherever they lie).
            const bool inSections = profile.responsiveDesign && QFileInfo(page).suffix() != kFormExtension;
            const PageDesign design =
                inSections
                    ? PageRecipes::make({{QStringLiteral("recipe"), QStringLiteral("responsiveBlank")}}, {},
                                        QSizeF(profile.sectionWidth, profile.sectionHeight))
                    : PageRecipes::make({}, {}, setup.size());
            writePage(target, design, titleOf(QFileInfo(page).completeBaseName()), setup, work.path());
        }
        for (const QJsonValue& value : source.value(QStringLiteral("designs")).toArray()) {
            const QJsonObject design = value.toObject();
            if (!productsOf(design).contains(product))
                continue;
            const QList<QColor> palette =
                paletteOf(source, design.value(QStringLiteral("palette")).toString());
            // Each size category lays the design out on its own sheet.
            for (const QString& file : filesOf(design)) {
                const PageSetup setup = setupOf(source, product, file);
                // A responsive page is laid out section by section.
                const QSizeF size = profile.responsiveDesign
                                        ? QSizeF(profile.sectionWidth, profile.sectionHeight)
                                        : setup.size();
                writePage(QDir::cleanPath(folder.filePath(file)), PageRecipes::make(design, palette, size),
                          titleOf(design.value(QStringLiteral("title")).toString()), setup, work.path());
            }
        }
    }

    // The ready-made websites are website designer pages.
    launchAs(QStringLiteral("HTML Velk Pro"), base);
    const QDir sites(QDir(resources).filePath(QStringLiteral("templates/websiteLevel")));
    for (const QJsonValue& value : source.value(QStringLiteral("themes")).toArray()) {
        const QJsonObject theme = value.toObject();
        QDir site(sites.filePath(theme.value(QStringLiteral("folder")).toString()));
        site.removeRecursively();
        QDir().mkpath(site.path());
        const QList<QColor> palette = paletteOf(source, theme.value(QStringLiteral("palette")).toString());
        for (const QJsonValue& pageValue : theme.value(QStringLiteral("pages")).toArray()) {
            QJsonObject page = pageValue.toObject();
            for (const QString& shared :
                 {QStringLiteral("title"), QStringLiteral("picture"), QStringLiteral("items")}) {
                if (!page.contains(shared))
                    page.insert(shared, theme.value(shared));
            }
            page.insert(QStringLiteral("recipe"), QStringLiteral("web"));
            writePage(site.filePath(page.value(QStringLiteral("file")).toString()),
                      PageRecipes::make(page, palette, kFallbackPageSize),
                      page.value(QStringLiteral("subtitle")).toString(), PageSetup(), work.path());
        }
        QFile settings(site.filePath(QStringLiteral("site.velks")));
        if (!settings.open(QIODevice::WriteOnly))
            fail(QStringLiteral("cannot write %1").arg(settings.fileName()));
        settings.write(QStringLiteral("##WEBSITE_TITLE_START##%1##WEBSITE_TITLE_END##\n"
                                      "##WEBSITE_DESCRIPTION_START##%2##WEBSITE_DESCRIPTION_END##\n")
                           .arg(theme.value(QStringLiteral("title")).toString(),
                                theme.value(QStringLiteral("description")).toString())
                           .toLatin1());
    }
    return 0;
}
