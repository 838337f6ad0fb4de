#include "TemplateTestSupport.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTText.h"
#include "window/SKTWindowController.h"

#include <QTest>

// A save changes nothing on screen: the page designed from a template, a picture on it nudged, and File >
// Save.

namespace {

struct TemplatePage {
    const char* product;
    const char* thumbnail;
};

const TemplatePage kPages[] = {
    {"Fennick Label Designer Pro", "Name.vintrosk"},
    {"Fennick Label Designer Pro", "Address.vintrosk"},
    {"Tazmir Greeting Card Designer", "Thanks.vintrosk"},
};

class SaveShowsTheSameTest : public TemplateAppTest, public ::testing::WithParamInterface<TemplatePage> {};

// Moves the first object that holds no text one point right with the arrow key, so that the save writes.
void nudgeAPicture(SKTGraphicView& canvas)
{
    const GraphicList graphics = canvas.graphics();
    for (int i = 0; i < graphics.size(); ++i) {
        if (!std::dynamic_pointer_cast<SKTText>(graphics.at(i)) && graphics.at(i)->selectable()) {
            canvas.changeSelectionIndexes({i});
            QTest::keyClick(&canvas, Qt::Key_Right);
            canvas.changeSelectionIndexes({});
            return;
        }
    }
    ADD_FAILURE() << "the page holds an object besides its texts";
}

} // namespace

TEST_P(SaveShowsTheSameTest, TheCanvasShowsAfterASaveWhatItShowedBefore)
{
    launchAs(QString::fromLatin1(GetParam().product));
    SKTWindowController* window = designFromTemplateNamed(QString::fromLatin1(GetParam().thumbnail));
    ASSERT_NE(window, nullptr);
    SKTGraphicView& canvas = *window->graphicView();
    SKTDocument& document = *window->document();

    nudgeAPicture(canvas);
    ASSERT_TRUE(document.isDocumentEdited());
    // The canvas as it stays while nothing changes: drawn a few times over, as the window is shown.
    for (int paint = 0; paint < 3; ++paint) {
        canvas.repaint();
        QTest::qWait(20);
    }
    const QImage before = canvas.grab().toImage();

    delegate->sendActionNamed(QStringLiteral("saveDocument"));
    EXPECT_FALSE(document.isDocumentEdited()) << alerts.messages().join(u'|').toStdString();
    QTest::qWait(50);
    const QImage after = canvas.grab().toImage();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x)
            changed += after.pixel(x, y) != before.pixel(x, y);
    }
    EXPECT_EQ(changed, 0) << "pixels changed by the save";
}

INSTANTIATE_TEST_SUITE_P(Templates, SaveShowsTheSameTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<TemplatePage>& info) {
                             QString name = QString::fromLatin1(info.param.product) +
                                            QString::fromLatin1(info.param.thumbnail).section(u'.', 0, 0);
                             name.remove(u' ');
                             return name.toStdString();
                         });
