#include "NamedPageAppTest.h"

#include "canvas/factories/ObjectFactory.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/SKTGraphicView.h"
#include "inspector/library/ObjectCatalogue.h"
#include "publish/PageSnapshot.h"
#include "support/TextLines.h"

#include <QBuffer>
#include <QClipboard>

// A new user's first page in every product, ninety words pasted into a text box so that it grows (the
// profile card's details where the product offers the card), the box dragged down the page with the mouse,
// the page saved and pictured; closed, opened again and pictured again: the two pictures are the same,
// byte for byte. A page opened again is the page as it was saved, every box its size and place.

namespace {

const QString kCardCode = QStringLiteral("velk_individual");
const QString kCardDetails = QStringLiteral("Profile Details");

bool offersTheCard(const ProductProfile& profile)
{
    for (const ObjectCatalogueItem& item : objectCatalogueItems()) {
        if (item.dragAndDropCodeName == kCardCode &&
            isShownInLibrary(item, profile.objectCatalogName, QStringLiteral("html")))
            return true;
    }
    return false;
}

class ReopenedPageOutputTest : public NamedPageAppTest, public testing::WithParamInterface<QString> {
protected:
    // The box the words go into: the card's details, or a text box of the product's own making.
    std::shared_ptr<SKTText> boxForTheWords()
    {
        SKTGraphicView& canvas = *window->graphicView();
        if (offersTheCard(DataCentre::profile())) {
            canvas.addIndividual_drag(QPointF(40, 40));
            for (const std::shared_ptr<SKTGraphic>& graphic : window->document()->graphics()) {
                if (graphic->textString().contains(kCardDetails))
                    return std::dynamic_pointer_cast<SKTText>(graphic);
            }
            return nullptr;
        }
        TextBoxArguments box;
        box.text = QStringLiteral("Title");
        box.frame = QRectF(40, 40, 300, 40);
        box.font = QFont(QStringLiteral("Helvetica Neue"));
        box.font.setPointSizeF(15);
        canvas.objectFactory().addTextBox(box);
        return std::dynamic_pointer_cast<SKTText>(window->document()->graphics().front());
    }

    // The words pasted over the box's text in its editor on the canvas, and the editing ended.
    void pasteTheWords(const std::shared_ptr<SKTText>& text)
    {
        SKTGraphicView& canvas = *window->graphicView();
        canvas.startEditingGraphic(text);
        QWidget* editor = canvas.editingView();
        ASSERT_NE(editor, nullptr) << "the box is edited on the canvas";
        QApplication::clipboard()->setText(kLongParagraph);
        // The card's last line, its details, or the whole text of a box of one word.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        canvas.stopEditing();
        QTest::qWait(50);
    }

    // The box dragged with the mouse by its middle, at a zoom of 75%, in steps of whole pixels of the screen
    // until its top is near 400: a pixel is a fraction of a point there.
    void dragDown(const SKTText& text)
    {
        SKTGraphicView& canvas = *window->graphicView();
        window->setZoomFactor(0.75);
        QCoreApplication::processEvents();
        const QTransform toWidget = canvas.canvasTransform();
        const QPoint from =
            toWidget.map(QPointF(text.bounds().center().x(), text.bounds().top() + 10)).toPoint();
        const QPoint to = from + QPoint(0, int((400 - text.bounds().top()) * canvas.canvasScale()) + 1);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 20; ++step)
            QTest::mouseMove(&canvas, from + (to - from) * step / 20);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
        QTest::qWait(300);
    }

    // File > Export > Image into the file named; the page image every other output draws where the product
    // offers no image export.
    QByteArray exportedImage(const QString& name)
    {
        QAction* item = delegate->mainMenu().item(QStringLiteral("exportToPNGMenuItem"));
        if (!item || !delegate->mainMenu().isReachable(item)) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            PageSnapshot::generatePNG(*window->document(), false).save(&buffer, "PNG");
            return bytes;
        }
        const QString path = pathInHome(QStringLiteral("out/") + name + QStringLiteral(".png"));
        QDir().mkpath(QFileInfo(path).path());
        panels.choose({path});
        sendFromWindow(QStringLiteral("exportPNGPage"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly))
            << "no picture; alerts: " << alerts.messages().join(u'|').toStdString();
        return file.readAll();
    }

    // Every box's place and size, for the message of a failure.
    std::string boxes() const
    {
        QString said;
        for (const std::shared_ptr<SKTGraphic>& graphic : window->document()->graphics()) {
            const QRectF b = graphic->bounds();
            said += QStringLiteral("%1,%2 %3x%4; ").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
        }
        return said.toStdString();
    }
};

} // namespace

TEST_P(ReopenedPageOutputTest, APageOpenedAgainIsPicturedAsItWasSaved)
{
    launchAs(GetParam());
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    const std::shared_ptr<SKTText> text = boxForTheWords();
    ASSERT_NE(text, nullptr);
    const double before = text->bounds().height();
    pasteTheWords(text);
    ASSERT_GT(text->bounds().height(), before) << "the box grows to hold the words";
    dragDown(*text);
    ASSERT_GT(text->bounds().top(), 300) << "the box was dragged down";
    saveUnnamedPage(*window->document());
    save();
    const QString location = window->document()->fileLocation();
    const QByteArray saved = exportedImage(QStringLiteral("saved"));
    const std::string savedBoxes = boxes();

    DocumentController& documents = delegate->documentController();
    ASSERT_TRUE(documents.closeDocument(window->document()));
    ASSERT_TRUE(QTest::qWaitFor([&documents] { return documents.documents().isEmpty(); }));
    ASSERT_NE(documents.openNamedDocument(location), nullptr);
    window = documentWindowInFront();
    ASSERT_NE(window, nullptr);
    QTest::qWait(50);
    const QByteArray reopened = exportedImage(QStringLiteral("reopened"));
    EXPECT_EQ(boxes(), savedBoxes);

    EXPECT_EQ(QImage::fromData(reopened).size(), QImage::fromData(saved).size());
    EXPECT_TRUE(reopened == saved) << "the picture of the page opened again differs";
}

INSTANTIATE_TEST_SUITE_P(Products, ReopenedPageOutputTest, testing::ValuesIn(productsThatEditTheirPages()),
                         productTestName);
