#include "MenuOpening.h"
#include "NamedPageAppTest.h"
#include "TextBoxTyping.h"

#include "support/PageDocumentText.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "window/SKTWindowController.h"

#include <QImage>
#include <QTest>
#include <QUndoStack>

// File > Open of another file, one that opens and one of the wrong kind, in every product that offers it:
// the page in front keeps what the user typed into it and its undo steps. Where the other file opens in a
// window of its own, the page left behind is written as the product writes a page whose window is left;
// otherwise it stays unsaved and Quit still asks about it.

namespace {

enum class OtherFile { Readable, WrongKind };

using OpenCase = std::tuple<QString, OtherFile>;

const QString kTyped = QStringLiteral("Typed before the open");

class OpenLeavesOpenDocumentsTest : public NamedPageAppTest, public ::testing::WithParamInterface<OpenCase> {
protected:
    // The first item of File > Open the user sees, of a page or form or else of a website folder; null when
    // the product offers none.
    QAction* fileOpenItem() const
    {
        for (const char* outlet : {"openPageMenuItem", "openFormMenuItem", "openGroupMenuItem"}) {
            if (QAction* item =
                    offeredItem(delegate->mainMenu(), {"fileMenu", "openMenu"}, QString::fromLatin1(outlet)))
                return item;
        }
        return nullptr;
    }

    // What the open panel of the item answers for the file: the file, or the folder it lies in.
    static QString chosenFor(const QAction& item, const QString& file)
    {
        return MainMenu::actionName(&item) == QLatin1String("openWebsite") ? QFileInfo(file).path() : file;
    }

    // A page document of the product in a folder of its own: the open page's file copied there.
    QString readableDocument(const SKTDocument& open)
    {
        const QFileInfo file(open.fileLocation());
        const QString copy = pathInHome(QStringLiteral("elsewhere/") + file.fileName());
        EXPECT_TRUE(QFile::copy(file.filePath(), copy));
        return copy;
    }

    // A picture named as the product's page document.
    QString wrongKindDocument()
    {
        const QString path =
            pathInHome(QStringLiteral("pictures/Picture.") + DataCentre::profile().documentExtension);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
};

std::string openCaseName(const ::testing::TestParamInfo<OpenCase>& info)
{
    const auto& [product, other] = info.param;
    return productTestName({product, info.index}) +
           (other == OtherFile::Readable ? "_ReadableFile" : "_WrongKindOfFile");
}

} // namespace

TEST_P(OpenLeavesOpenDocumentsTest, TheOpenPageKeepsItsEditsItsUndoAndTheQuestionBeforeQuitting)
{
    const auto& [product, other] = GetParam();
    launchAs(product);
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    QAction* open = fileOpenItem();
    if (!open)
        GTEST_SKIP() << "the product offers no File > Open";
    SKTDocument& document = *window->document();
    SKTGraphicView& canvas = *window->graphicView();
    const QUndoStack& undoSteps = *document.undoManager().stack();
    saveUnnamedPage(document);

    // The viewers show pages they never change: theirs stays the page it was, the same objects.
    const bool edits = !DataCentre::profile().neverEdited;
    std::shared_ptr<SKTText> box;
    QString before;
    if (edits) {
        box = TextBoxTyping::textBoxToType(canvas);
        ASSERT_NE(box, nullptr) << "the first page shows a text box";
        before = box->textString();
        QWidget* editor = TextBoxTyping::startEditing(canvas, *box);
        ASSERT_NE(editor, nullptr);
        TextBoxTyping::typeOver(editor, kTyped);
        TextBoxTyping::clickBeside(canvas, *box);
        ASSERT_EQ(box->textString(), kTyped);
        ASSERT_TRUE(document.isDocumentEdited());
    }
    const auto shown = document.graphics();
    const int steps = undoSteps.index();
    alerts.clear();

    const QString path = other == OtherFile::Readable ? readableDocument(document) : wrongKindDocument();
    panels.choose({chosenFor(*open, path)});
    open->trigger();
    if (other == OtherFile::Readable) {
        EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
        EXPECT_EQ(delegate->documentController().documents().size(), 2)
            << "the file opens in a window of its own";
        // The new window takes the activation as the desktop hands it over, whenever that comes: the page
        // left behind is then written where the product writes pages on leaving their window.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QWidget* active = QApplication::activeWindow();
            return active && active != window;
        }));
    } else {
        EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Not able to open")});
        EXPECT_EQ(delegate->documentController().documents().size(), 1);
    }

    // The page in front was not read again: the same objects, the typed words, the same undo steps.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(document.graphics() == shown) << "the open page was read again from its file";
    EXPECT_EQ(undoSteps.index(), steps);
    if (!edits)
        return;
    EXPECT_EQ(box->textString(), kTyped);
    const bool writtenOnLeaving = other == OtherFile::Readable && !DataCentre::profile().singleDocumentMode;
    if (writtenOnLeaving) {
        EXPECT_FALSE(document.isDocumentEdited());
        EXPECT_TRUE(pageFileOf(document.fileLocation()).contains(kTyped)) << "the typed words are on disk";
    } else {
        EXPECT_TRUE(document.isDocumentEdited());
        alerts.clear();
        alerts.answer(QStringLiteral("Cancel"));
        delegate->sendActionNamed(QStringLiteral("terminate"));
        EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("This file has changed")});
        EXPECT_TRUE(delegate->documentController().documents().contains(&document));
    }

    window->undo();
    EXPECT_EQ(box->textString(), before);
    window->redo();
    EXPECT_EQ(box->textString(), kTyped);

    alerts.answer(QStringLiteral("No"));
    delegate->sendActionNamed(QStringLiteral("terminate"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return delegate->documentController().documents().isEmpty(); }));
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, OpenLeavesOpenDocumentsTest,
                         ::testing::Combine(::testing::ValuesIn(everyProductName()),
                                            ::testing::Values(OtherFile::Readable, OtherFile::WrongKind)),
                         openCaseName);
