#include "AppTestSupport.h"
#include "document/BundledTemplates.h"
#include "document/PageFixpoint.h"

#include "app/menus/MenuSetup.h"
#include "app/menus/MenuStepNames.h"
#include "app/menus/ResponderChain.h"
#include "canvas/drop/LibraryDropCodes.h"
#include "canvas/view/SKTGraphicView.h"
#include "inspector/library/ObjectCatalogue.h"
#include "inspector/panel/FloatWindowController.h"
#include "inspector/panel/InspectorPanel.h"
#include "model/SKTTable.h"
#include "model/drawing/DrawingView.h"
#include "platform/NotificationCenter.h"
#include "profile/LaunchInitialisation.h"
#include "window/SKTWindowController.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

// Every object a product lets the user add, from its Add New menu (with the text styles and shapes its
// pickers offer) and from its object library, is saved, opened and saved again byte for byte; and the page
// as first saved is not written again when it is opened and left without an edit.

namespace {

// A product's page to fill: a plain page, or a form page where the product offers form fields.
struct AddedPage {
    QString product;
    bool form = false;
    std::string name;
};

void PrintTo(const AddedPage& page, std::ostream* out)
{
    *out << page.product.toStdString() << (page.form ? ", form page" : ", plain page");
}

// The page file extension a page of the kind has.
QString pageExtension(bool form)
{
    return form ? QStringLiteral("php") : QStringLiteral("html");
}

QStringList libraryCodes(const ProductProfile& profile, bool form)
{
    QStringList codes;
    for (const ObjectCatalogueItem& item : objectCatalogueItems()) {
        if (isShownInLibrary(item, profile.objectCatalogName, pageExtension(form)))
            codes << item.dragAndDropCodeName;
    }
    return codes;
}

// Every product that edits pages, with a plain page unless its pages are forms, and a form page where its
// library offers form fields.
std::vector<AddedPage> addedPages()
{
    std::vector<AddedPage> pages;
    for (const QString& product : everyProductName()) {
        const ProductProfile profile = launchProfile(product);
        if (profile.neverEdited)
            continue;
        std::string name;
        for (const QChar c : product) {
            if (c.isLetterOrNumber() && c.unicode() < 128)
                name += char(c.unicode());
        }
        const bool formDocuments = profile.documentExtension == u"quarnel";
        const QStringList plain = libraryCodes(profile, false);
        const QStringList form = libraryCodes(profile, true);
        if (!formDocuments)
            pages.push_back({product, false, name + "_plain"});
        if (formDocuments || form != plain)
            pages.push_back({product, true, name + "_form"});
    }
    return pages;
}

// Items of the Add New menu that choose where new objects go, not objects.
const QStringList kPlacementActions = {QStringLiteral("switchAddNewLayout_Current"),
                                       QStringLiteral("switchAddNewLayout_End")};
// Items that open a picker of ready-styled objects, by the picker's name.
const QMap<QString, QString> kPickerActions = {
    {QStringLiteral("showTextViewPopOver"), QStringLiteral("textViewPickerView")},
    {QStringLiteral("showShapePopOver"), QStringLiteral("shapePickerView")}};

class AddedObjectsFixpointTest : public AppTest, public ::testing::WithParamInterface<AddedPage> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        SKTWindowController::installAsWindowMaker();
        InspectorPanel::installInDocumentWindows();
        setUpProductInHome(GetParam().product);
        DataCentre::buildDefaultTextStyles(DataCentre::mutableProfile());
        m_picture = pathInHome(QStringLiteral("pictures/photo.png"));
        QDir().mkpath(QFileInfo(m_picture).path());
        QImage photo(120, 80, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        ASSERT_TRUE(photo.save(m_picture));
        m_pdf = pathInHome(QStringLiteral("pictures/page.pdf"));
        QPdfWriter writer(m_pdf);
        writer.setPageSize(QPageSize(QSizeF(200, 100), QPageSize::Point));
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 100, 50), Qt::red);
    }
    void TearDown() override
    {
        m_document.reset();
        SKTWindowController::setInspectorMaker({});
        SKTDocument::setWindowControllerFactory({});
        AppTest::TearDown();
    }

    // A new page of the product in its window, as the user starts one: a copy of the product's blank page
    // (or blank form), opened from the received pages with no file of its own; a new document where the
    // product has no blank page of the kind.
    void newPage()
    {
        const bool form = GetParam().form;
        const ProductProfile& profile = DataCentre::profile();
        const QDir resources(Bundle::defaultResourcesPath());
        const QString extension = form ? QStringLiteral("quarnel") : profile.documentExtension;
        QString blank =
            resources.filePath(profile.templateFolder + QStringLiteral("/blank/Blank.") + extension);
        if (form && !QFileInfo::exists(blank))
            blank = resources.filePath(QStringLiteral("templates/forms/Blank.quarnel"));
        if (QFileInfo::exists(blank)) {
            const QString received =
                pathInHome(QStringLiteral("work/0000Received_Pages/Blank.") + QFileInfo(blank).suffix());
            EXPECT_TRUE(QFile::copy(blank, received));
            m_document = PageFixpoint::open(received);
            m_document->setOpeningFromWebsiteFlag(false);
            m_document->setFileLocation({});
        } else {
            m_document = std::make_unique<SKTDocument>();
            m_document->setTempSavePathLocal(pathInHome(QStringLiteral("work/made")));
            QDir().mkpath(m_document->tempSavePathLocal());
            m_document->setPageFileType(form ? QStringLiteral("quarnel") : profile.documentExtension);
            m_document->setPageFileExtension(pageExtension(form));
            m_document->makeWindowControllers();
        }
        m_window = static_cast<SKTWindowController*>(m_document->windowController());
        m_window->resize(1400, 900);
        m_window->show();
    }

    QList<QObject*> chain() const { return {m_window->graphicView(), m_window, m_document.get()}; }

    // Where the next object goes: spread over the page, so that few of them overlap.
    QPointF nextPoint()
    {
        const ProductProfile& profile = DataCentre::profile();
        const int columns = std::max(1, int(profile.canvasWidth / 300));
        const int rows = std::max(1, int(profile.canvasHeight / 250));
        const int at = m_added++;
        return QPointF(20 + (at % columns) * 300, 20 + ((at / columns) % rows) * 250);
    }

    // Every item of the product's library dropped on the page, each with a file for a panel that asks.
    void dropEveryLibraryItem()
    {
        for (const ObjectCatalogueItem& item : objectCatalogueItems()) {
            if (!isShownInLibrary(item, DataCentre::profile().objectCatalogName,
                                  pageExtension(GetParam().form)))
                continue;
            panels.choose({item.dragAndDropCodeName == u"velk_pdf" ? m_pdf : m_picture});
            runLibraryDropCode(*m_window->graphicView(), item.dragAndDropCodeName, nextPoint(),
                               item.objectTitle);
            m_made << QStringLiteral("library ") + item.dragAndDropCodeName;
        }
    }

    // Every item of the product's Add New menu the page enables, each chosen once; a picker's every choice.
    void chooseEveryAddNewItem()
    {
        MainMenu menu(GetParam().product);
        MenuSetup::runAppSpecificMenuSetups(menu, DataCentre::mutableProfile());
        QList<QAction*> items;
        collect(*menu.menu(QStringLiteral("insertMenu")), items);
        for (QAction* item : std::as_const(items)) {
            const QString action = MainMenu::actionName(item);
            if (action.isEmpty() || kPlacementActions.contains(action) || !menu.isReachable(item))
                continue;
            ResponderChain::validateItem(chain(), item);
            if (!item->isEnabled())
                continue;
            if (kPickerActions.contains(action)) {
                chooseEveryPreset(*item, kPickerActions.value(action));
                continue;
            }
            panels.choose({m_picture});
            MenuStepNames::send(chain(), *item, &m_document->undoManager());
            closeWindowsOpened();
            m_made << QStringLiteral("Add New ") + action;
        }
    }

    // Saves the page made as the user does: the session's first save of the page.
    QString saveMade()
    {
        const QString location = pathInHome(
            QStringLiteral("documents/made.") +
            (GetParam().form ? QStringLiteral("quarnel") : DataCentre::profile().documentExtension));
        QDir().mkpath(QFileInfo(location).path());
        const DocumentResult saved = m_document->saveThisPage(location, 0);
        EXPECT_TRUE(saved.ok()) << saved.error.toStdString();
        return location;
    }

    QString m_picture;
    QString m_pdf;
    std::unique_ptr<SKTDocument> m_document;
    SKTWindowController* m_window = nullptr;
    QStringList m_made;

private:
    static void collect(QMenu& menu, QList<QAction*>& items)
    {
        for (QAction* item : menu.actions()) {
            if (item->menu())
                collect(*item->menu(), items);
            else if (!item->isSeparator())
                items << item;
        }
    }

    void chooseEveryPreset(QAction& item, const QString& pickerName)
    {
        for (int preset = 0;; ++preset) {
            MenuStepNames::send(chain(), item, &m_document->undoManager());
            FloatWindowController* sheet = InspectorPanel::of(*m_window)->floatWindowController();
            QWidget* picker = sheet ? sheet->findChild<QWidget*>(pickerName) : nullptr;
            QPushButton* button =
                picker ? picker->findChild<QPushButton*>(QStringLiteral("preset%1").arg(preset)) : nullptr;
            if (!button) {
                closeWindowsOpened();
                return;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            closeWindowsOpened();
            m_made << QStringLiteral("Add New %1 %2").arg(MainMenu::actionName(&item)).arg(preset);
        }
    }

    // A sheet or dialog an item left open is closed as the user would dismiss it.
    void closeWindowsOpened()
    {
        QCoreApplication::processEvents();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget != m_window && widget->isVisible() && widget->isWindow() &&
                widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip)
                widget->close();
        }
        QCoreApplication::processEvents();
    }

    int m_added = 0;
};

// The files `expected` holds are in `actual` with the same bytes; the screenshots, pictures of the canvas of
// the session that saved, only when `screenshots` is set.
void expectSameFiles(const PageFixpoint::Entries& expected, const PageFixpoint::Entries& actual,
                     bool screenshots)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!screenshots && !it.key().contains(u'/') && it.key().endsWith(QStringLiteral(".png")))
            continue;
        EXPECT_TRUE(actual.value(it.key()) == it.value())
            << it.key().toStdString() << '\n'
            << PageFixpoint::firstDifferingLine(it.value(), actual.value(it.key())).toStdString();
    }
}

// Runs what is left to run: queued calls and timers due now, and the work handed to other threads.
void settle()
{
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QByteArray checksumOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

TEST_P(AddedObjectsFixpointTest, EveryAddableObjectSurvivesSaveOpenAndSaveAndAnOpenWithoutAnEditWritesNothing)
{
    newPage();
    dropEveryLibraryItem();
    chooseEveryAddNewItem();
    ASSERT_FALSE(m_document->graphics().isEmpty()) << "the product adds objects";
    const QString first = saveMade();
    const PageFixpoint::Entries made = PageFixpoint::entriesOf(first);
    ASSERT_FALSE(made.isEmpty());
    m_document.reset();

    // The next session opens the page and leaves it: its window losing the focus saves nothing new, nor does
    // it after the open's later work has run (text heights settling, pictures decoding, layouts made on other
    // threads), after the page's tile picture is refreshed, or after its page list is read again; nor for a
    // copy of the page document under another name, which reads the page under that name.
    const QString copy =
        QFileInfo(first).dir().filePath(QStringLiteral("Renamed copy.") + QFileInfo(first).suffix());
    ASSERT_TRUE(QFile::copy(first, copy));
    for (const QString& document : {first, copy}) {
        SCOPED_TRACE(QFileInfo(document).fileName().toStdString());
        const QDateTime written = QFileInfo(document).lastModified();
        const QByteArray checksum = checksumOf(document);
        std::unique_ptr<SKTDocument> reopened = PageFixpoint::open(document);
        auto* window = static_cast<SKTWindowController*>(reopened->windowController());
        ASSERT_NE(window, nullptr);
        window->show();
        const auto leaveWindow = [window] {
            QEvent resigned(QEvent::ActivationChange);
            QApplication::sendEvent(window, &resigned);
        };
        const std::pair<const char*, std::function<void()>> paths[] = {
            {"the window left", [] {}},
            {"the open's later work run", settle},
            {"the tile picture refreshed",
             [&reopened] {
                 NotificationCenter::defaultCenter().post(QStringLiteral("refreshDocIcon"), reopened.get());
             }},
            {"the page list read again",
             [window] {
                 window->refreshWebsiteKeepingOpenPage();
                 settle();
             }},
        };
        for (const auto& [path, run] : paths) {
            run();
            leaveWindow();
            EXPECT_EQ(QFileInfo(document).lastModified(), written)
                << "an unedited page is written again: " << path;
            EXPECT_EQ(checksumOf(document), checksum) << path;
        }
        expectSameFiles(made, PageFixpoint::entriesOf(document), true);
    }

    // Saved again in other sessions, it stays the same bytes, and so do its objects.
    PageFixpoint::expectFixpoint(first, pathInHome(QStringLiteral("fix/x")).chopped(2));
    const QString name = QFileInfo(first).fileName();
    const PageFixpoint::Entries again = PageFixpoint::entriesOf(pathInHome(QStringLiteral("fix/A/") + name));
    EXPECT_EQ(made.keys(), again.keys());
    expectSameFiles(made, again, false);
    if (HasFailure())
        ADD_FAILURE() << "objects added: " << m_made.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Products, AddedObjectsFixpointTest, ::testing::ValuesIn(addedPages()),
                         [](const ::testing::TestParamInfo<AddedPage>& info) { return info.param.name; });

namespace {

class ObjectOpacityFixpointTest : public AddedObjectsFixpointTest {};

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// A text box and a picture made see-through in one session are published the same from the next: an opacity
// read back from the page gives the percentage it was written with.
TEST_P(ObjectOpacityFixpointTest, ASeeThroughObjectIsWrittenAndPublishedTheSameInEverySession)
{
    newPage();
    const qsizetype before = m_document->graphics().size();
    for (const char* code : {"velk_textbox", "velk_photo"}) {
        panels.choose({m_picture});
        runLibraryDropCode(*m_window->graphicView(), QString::fromLatin1(code), nextPoint());
    }
    ASSERT_EQ(m_document->graphics().size(), before + 2);
    for (const std::shared_ptr<SKTGraphic>& graphic : m_document->graphics())
        graphic->setOpacity(0.7);
    const QString first = saveMade();
    const QString published = pathInHome(QStringLiteral("published/first.html"));
    QDir().mkpath(QFileInfo(published).path());
    ASSERT_TRUE(m_document->exportPublishVersion(published));
    EXPECT_TRUE(readAll(published).contains(QStringLiteral("alpha(opacity=70.000000)")));
    m_document.reset();

    std::unique_ptr<SKTDocument> next = PageFixpoint::open(first);
    const QString again = pathInHome(QStringLiteral("published/again.html"));
    ASSERT_TRUE(next->exportPublishVersion(again));
    EXPECT_EQ(readAll(again), readAll(published))
        << PageFixpoint::firstDifferingLine(readAll(published).toUtf8(), readAll(again).toUtf8())
               .toStdString();
    const PageFixpoint::Entries made = PageFixpoint::entriesOf(first);
    const QString resaved = pathInHome(QStringLiteral("resaved/") + QFileInfo(first).fileName());
    QDir().mkpath(QFileInfo(resaved).path());
    PageFixpoint::save(*next, resaved);
    expectSameFiles(made, PageFixpoint::entriesOf(resaved), false);
}

INSTANTIATE_TEST_SUITE_P(WebsiteDesigner, ObjectOpacityFixpointTest,
                         ::testing::Values(AddedPage{QStringLiteral("HTML Velk Pro"), false, "HTMLVelkPro"}));

namespace {

class SectionBackgroundFixpointTest : public AddedObjectsFixpointTest {};

// The page's section that lies lowest: the one added last.
SKTTable* lowestSection(const SKTDocument& document)
{
    SKTTable* lowest = nullptr;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
        auto* table = qobject_cast<SKTTable*>(graphic.get());
        if (table && table->gridType() == u"section" &&
            (!lowest || table->bounds().y() > lowest->bounds().y()))
            lowest = table;
    }
    return lowest;
}

// The section drawn alone, at its place on the page.
QImage drawnSection(SKTTable& section)
{
    const QRect box = section.bounds().toAlignedRect();
    QImage image(box.right() + 1, box.bottom() + 1, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawingView view(painter);
    section.drawContentsInView(view, false);
    return image;
}

} // namespace

// A picture the library puts behind a section is still there, in its file and on the canvas, after the page
// is saved and opened, and again after it is saved once more.
TEST_P(SectionBackgroundFixpointTest, ASectionBackgroundPictureSurvivesSaveAndOpen)
{
    newPage();
    // An empty section, so that the picture lands on the free space of its cell.
    const SKTTable* above = lowestSection(*m_document);
    runLibraryDropCode(*m_window->graphicView(), QStringLiteral("velk_section1"),
                       QPointF(20, above ? above->bounds().bottom() + 20 : 20));
    SKTTable* section = lowestSection(*m_document);
    ASSERT_TRUE(section && section != above) << "a section is added";
    panels.choose({m_picture});
    runLibraryDropCode(*m_window->graphicView(), QStringLiteral("velk_backgroundpattern"),
                       section->bounds().center());
    ASSERT_NE(section->tableBackgroundImage(), nullptr);
    const QString imageName = section->tableBackgroundImage()->imageName();
    const QPoint inside = section->noMarginRect().topLeft().toPoint() + QPoint(2, 2);
    ASSERT_EQ(drawnSection(*section).pixelColor(inside), QColor(Qt::darkCyan));
    const QString first = saveMade();
    m_document.reset();

    std::unique_ptr<SKTDocument> reopened = PageFixpoint::open(first);
    SKTTable* read = lowestSection(*reopened);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->tableBackgroundImage(), nullptr) << "the background picture is read back";
    EXPECT_EQ(read->tableBackgroundImage()->imageName(), imageName);
    EXPECT_EQ(drawnSection(*read).pixelColor(inside), QColor(Qt::darkCyan));

    const QString again = pathInHome(QStringLiteral("again/") + QFileInfo(first).fileName());
    QDir().mkpath(QFileInfo(again).path());
    PageFixpoint::save(*reopened, again);
    const QStringList files = PageFixpoint::entriesOf(again).keys();
    EXPECT_TRUE(std::any_of(files.cbegin(), files.cend(),
                            [&](const QString& file) { return QFileInfo(file).baseName() == imageName; }))
        << "the picture's file is kept: " << files.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Responsive, SectionBackgroundFixpointTest,
    ::testing::Values(AddedPage{QStringLiteral("Brevold Responsive Website Designer"), false, "Website"},
                      AddedPage{QStringLiteral("Brevold Responsive Email Designer"), false, "Email"},
                      AddedPage{QStringLiteral("Tazmir Responsive Form Designer"), true, "Form"}));
