#include "NamedPageAppTest.h"

#include "document/files/StoredPageSignature.h"
#include "platform/FilePanel.h"
#include "print/PrintPanel.h"
#include "publish/PagePublishing.h"
#include "publish/upload/DocumentUpload.h"
#include "support/FileBytes.h"
#include "support/OpenedWindows.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"

#include <QDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTimer>

// Two running copies show one page; the other one stores it, and this one, holding no edit of the page, puts
// it out with every item of every product's output menus, at once, and the user goes over to the other copy:
// no output writes the page's document, then or when its window is left. Its bytes and its time stay those
// the other copy stored, so the other copy's next save finds its own write.

namespace {

// The menus whose every item puts the page out, and the output items of other menus.
const char* const kOutputMenus[] = {"exportPDFMenu", "publishMenu", "publishMenuMail", "printMenu"};
const char* const kOutputItems[] = {"printPageMenuItem", "webPreviewMenuItem", "shareMenuItem"};

struct OutputItem {
    QString place;
    QPointer<QAction> action;
    QList<QPointer<QMenu>> menusOnTheWay;
};

// Stores the bytes as another running copy of the program stores a page: written beside it and renamed over
// it, at once.
bool storeAsAnotherCopy(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

class UneditedPageUnwrittenTest : public NamedPageAppTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        NamedPageAppTest::SetUp();
        PrintPanel::setResponder([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir(outFolder).filePath(QStringLiteral("printed.pdf")));
            return true;
        });
    }
    // From now on every panel goes where the output writes: a new file, or a folder of its own.
    void answerPanelsWithOutFolder()
    {
        FilePanel::setResponder([this](const FilePanelRequest& request) {
            if (request.kind == FilePanelRequest::Save)
                return QStringList{QDir(outFolder).filePath(QStringLiteral("made"))};
            return request.canChooseDirectories ? QStringList{outFolder} : QStringList();
        });
    }
    void TearDown() override
    {
        FilePanel::setResponder({});
        PrintPanel::setResponder({});
        NamedPageAppTest::TearDown();
    }

    // The output items the product's menus show and enable, each menu validated as it opens.
    QList<OutputItem> offeredOutputs() const
    {
        QList<OutputItem> items;
        const MainMenu& menus = delegate->mainMenu();
        const std::function<void(QMenu*, const QString&, QList<QPointer<QMenu>>)> walk =
            [&](QMenu* menu, const QString& place, QList<QPointer<QMenu>> way) {
                way << menu;
                Q_EMIT menu->aboutToShow();
                for (QAction* action : menu->actions()) {
                    if (action->isSeparator() || !menus.isReachable(action))
                        continue;
                    const QString here = place + QStringLiteral(" > ") + action->text().remove(u'&');
                    if (action->menu())
                        walk(action->menu(), here, way);
                    else if (action->isEnabled())
                        items << OutputItem{here, action, way};
                }
            };
        delegate->validateAllMenuItems();
        for (const char* name : kOutputMenus) {
            if (QMenu* menu = menus.menu(QString::fromLatin1(name)))
                walk(menu, QString::fromLatin1(name), {});
        }
        for (const char* outlet : kOutputItems) {
            QAction* item = menus.item(QString::fromLatin1(outlet));
            if (item && menus.isReachable(item) && item->isEnabled())
                items << OutputItem{QString::fromLatin1(outlet), item, {}};
        }
        return items;
    }

    // Whether an output still works: a dialog of its own open, files copied or sent in the background.
    bool working() const
    {
        if (QApplication::activeModalWidget() || window->isExporting())
            return true;
        const PagePublishing* publishing = PagePublishing::of(*window->document());
        return publishing && publishing->upload().isUploading();
    }

    QString outFolder;
};

} // namespace

TEST_P(UneditedPageUnwrittenTest, NoOutputWritesAPageAnotherCopyStoredAndThisOneHoldsNoEditOf)
{
    launchAs(GetParam());
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    SKTDocument* document = window->document();
    saveUnnamedPage(*document);
    const QString stored = document->fileLocation();
    ASSERT_FALSE(stored.isEmpty());
    // The two versions the other copy stores in turn: with a text box, and without it again.
    type(QStringLiteral("Storedbyanothercopy"));
    save();
    const QByteArray withBox = fileBytes(stored);
    delegate->sendActionNamed(QStringLiteral("undo"));
    save();
    const QByteArray withoutBox = fileBytes(stored);
    ASSERT_NE(withBox, withoutBox);
    ASSERT_FALSE(document->isDocumentEdited());

    answerPanelsWithOutFolder();
    // The other running copy's window, as this copy's window manager shows it beside this one's.
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    const QList<QWidget*> before = visibleWindows();
    const QList<OutputItem> items = offeredOutputs();
    ASSERT_FALSE(items.isEmpty());
    int stores = 0;
    for (const OutputItem& item : items) {
        SCOPED_TRACE(item.place.toStdString());
        // Each item as the user chooses it: the menus validated again on the way.
        for (const QPointer<QMenu>& menu : item.menusOnTheWay) {
            if (menu)
                Q_EMIT menu->aboutToShow();
        }
        if (!item.action || !item.action->isEnabled())
            continue;
        outFolder = pathInHome(QStringLiteral("out/%1").arg(stores));
        QDir().mkpath(outFolder);
        ASSERT_TRUE(storeAsAnotherCopy(stored, ++stores % 2 ? withBox : withoutBox));
        const QByteArray theirs = fileBytes(stored);
        const std::optional<StoredFileIdentity> theirFile = StoredFileIdentity::of(stored);
        ASSERT_TRUE(theirFile.has_value());
        QApplication::setActiveWindow(window);
        // A window of the output's own (a sheet, a preview, the share window) is closed once it shows.
        QTimer closing;
        QObject::connect(&closing, &QTimer::timeout, &closing, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && !before.contains(modal))
                closeWindowsSince(before);
        });
        closing.start(50);
        item.action->trigger();
        EXPECT_TRUE(waitUntil([&] { return !working(); }, 60000));
        closing.stop();
        closeWindowsSince(before);

        // The user goes over to the other copy's window: a page this window holds no edit of stays as it is.
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        QCoreApplication::processEvents();
        elsewhere.hide();

        EXPECT_EQ(fileBytes(stored), theirs);
        EXPECT_EQ(StoredFileIdentity::of(stored), theirFile);
        EXPECT_FALSE(document->isDocumentEdited());
        alerts.clear();
    }
    EXPECT_GT(stores, 0);
}

INSTANTIATE_TEST_SUITE_P(Products, UneditedPageUnwrittenTest,
                         ::testing::ValuesIn(productsThatEditTheirPages()), productTestName);
