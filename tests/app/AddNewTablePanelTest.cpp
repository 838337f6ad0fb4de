#include "MenuOpening.h"
#include "TemplateTestSupport.h"

#include "canvas/view/SKTGraphicView.h"
#include "canvas/view/SKTZoomingScrollView.h"
#include "document/facade/SKTDocument.h"
#include "window/SKTWindowController.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

// Add New > Table in the chart designer, on its team chart, with the style inspector shown: the window's
// right-hand panel keeps its controls and the canvas its zoom, after the command and after its Undo.

namespace {

class AddNewTablePanelTest : public TemplateAppTest {
protected:
    // What the user sees of the window: the zoom and the inspector's shown controls, named.
    static QStringList panelAndZoom(SKTWindowController& window)
    {
        QStringList seen{window.zoomingScrollView()->factorPopUpButton()->currentText()};
        for (const QWidget* control : window.inspectorView()->findChildren<QWidget*>()) {
            if (control->isVisible() && !control->objectName().isEmpty())
                seen << control->objectName();
        }
        return seen;
    }
};

} // namespace

TEST_F(AddNewTablePanelTest, ThePanelAndTheZoomStayThroughTheTableAndItsUndo)
{
    launchAs(QStringLiteral("Tamble Chart Designer Pro"));
    SKTWindowController* window = designFromTemplateNamed(QStringLiteral("Team.vintrosk"));
    ASSERT_NE(window, nullptr);
    QAction* styleEditor =
        offeredItem(delegate->mainMenu(), {"viewMenu"}, QStringLiteral("styleEditorMenuItem"));
    ASSERT_NE(styleEditor, nullptr);
    styleEditor->trigger();
    ASSERT_TRUE(window->isInspectorShown());
    QCoreApplication::processEvents();
    const QStringList before = panelAndZoom(*window);
    ASSERT_GT(before.size(), 5) << before.join(u' ').toStdString();

    const qsizetype objects = window->document()->graphics().size();
    QAction* table =
        offeredItem(delegate->mainMenu(), {"insertMenu", "tableMenu"}, QStringLiteral("addNewTableMenuItem"));
    ASSERT_NE(table, nullptr) << "Add New > Table is offered";
    table->trigger();
    ASSERT_EQ(window->document()->graphics().size(), objects + 1);
    EXPECT_TRUE(window->isInspectorShown());
    EXPECT_EQ(panelAndZoom(*window), before);

    window->document()->undoManager().undo();
    EXPECT_EQ(window->document()->graphics().size(), objects);
    EXPECT_TRUE(window->isInspectorShown());
    EXPECT_EQ(panelAndZoom(*window), before);
}

TEST_F(AddNewTablePanelTest, TypingAtTheSelectedNewTableLeavesTheZoom)
{
    launchAs(QStringLiteral("Tamble Chart Designer Pro"));
    SKTWindowController* window = designFromTemplateNamed(QStringLiteral("Team.vintrosk"));
    ASSERT_NE(window, nullptr);
    QAction* table =
        offeredItem(delegate->mainMenu(), {"insertMenu", "tableMenu"}, QStringLiteral("addNewTableMenuItem"));
    ASSERT_NE(table, nullptr);
    table->trigger();
    window->graphicView()->manuallySelectObject(0);
    ASSERT_EQ(window->graphicView()->selectedGraphics().size(), 1);

    // A new user types a cell's words at the table before opening the cell for editing.
    QTest::keyClicks(window->graphicView(), QStringLiteral("Design - Build - Care"));
    EXPECT_EQ(window->zoomingScrollView()->factorPopUpButton()->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(window->zoomFactor(), 1.0);
}
