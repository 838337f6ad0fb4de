#pragma once

#include "InspectorTestSupport.h"

#include "inspector/panel/FloatWindowController.h"
#include "model/SKTText.h"
#include "platform/Bundle.h"
#include "platform/Format.h"
#include "profile/LaunchInitialisation.h"
#include "profile/configurations/Configurations.h"
#include "support/QtPrinters.h"
#include "window/toolbar/ProductToolbars.h"
#include "window/views/FlippedNSView.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <optional>
#include <string>

// The products whose pages the user changes: every product with a toolbar but the viewers.
inline QStringList productsThatChangePages()
{
    QStringList products;
    for (const QString& product : Configurations::productChain()) {
        const std::optional<ProductToolbars::Row> row = ProductToolbars::rowFor(product);
        if (row && !row->toolbarName.contains(QStringLiteral("Viewer")))
            products << product;
    }
    return products;
}

// Far above what any machine takes for the work a command leaves for later.
constexpr int kDeferredWorkEndsWithinMs = 60000;

// Whether a graphic of the page still waits for the overlap check that follows its last move (the products
// that keep objects apart check 0.2 s after it).
inline bool anyOverlapCheckPending(const SKTDocument& document)
{
    const GraphicList graphics = document.graphics();
    return std::any_of(graphics.cbegin(), graphics.cend(), [](const std::shared_ptr<SKTGraphic>& graphic) {
        const QList<QTimer*> timers = graphic->findChildren<QTimer*>();
        return std::any_of(timers.cbegin(), timers.cend(),
                           [](const QTimer* timer) { return timer->isActive(); });
    });
}

// The product's name as a test's name: its letters and digits.
inline std::string productTestName(const ::testing::TestParamInfo<QString>& info)
{
    QString name = info.param;
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return name.toStdString();
}

// A document window of the product of the test's parameter, set up as the product launches, in front.
class ProductWindowTest : public InspectorTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        DataCentre::resetProfile();
        Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), GetParam());
        DataCentre::initializeData();
        window = &openDocumentWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        InspectorTest::TearDown();
        Bundle::main().load(Bundle::defaultResourcesPath());
    }

    SKTGraphicView& canvas() const { return *window->graphicView(); }
    SKTDocument& document() const { return *window->document(); }

    void clickToolbarItem(const char* name)
    {
        auto* toolbar = window->findChild<QToolBar*>(ProductToolbars::rowFor(GetParam())->toolbarName);
        ASSERT_NE(toolbar, nullptr);
        auto* item = toolbar->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        QTest::mouseClick(toolbar->widgetForAction(item), Qt::LeftButton);
    }

    // A toolbar item that opens the presets, and the first preset.
    void addFirstPreset(const char* toolbarItem)
    {
        clickToolbarItem(toolbarItem);
        FloatWindowController* sheet = panel(*window).floatWindowController();
        ASSERT_NE(sheet, nullptr);
        auto* first = sheet->mainView()->findChild<QPushButton*>(QStringLiteral("preset0"));
        ASSERT_NE(first, nullptr);
        QTest::mouseClick(first, Qt::LeftButton);
    }

    // A selectable text box holding the text, in front of the page, as one undo step of its own.
    std::shared_ptr<SKTText> addBox(const QRectF& bounds, const QString& text)
    {
        auto box = std::make_shared<SKTText>();
        box->initWithProperties({{QStringLiteral("bounds"), Format::rect(bounds)},
                                 {QStringLiteral("textString"), text},
                                 {QStringLiteral("textType"), QStringLiteral("Text")}});
        box->setSelectable(true);
        document().insertGraphics({box}, {0});
        document().undoManager().checkpoint();
        return box;
    }

    SKTWindowController* window = nullptr;
};
