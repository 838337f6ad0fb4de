#pragma once

#include "app/documents/DocumentController.h"
#include "app/launch/SKTAppDelegate.h"
#include "app/menus/MainMenu.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTText.h"
#include "platform/Bundle.h"
#include "platform/Format.h"
#include "platform/Workspace.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "profile/configurations/Configurations.h"
#include "support/VelkTest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QRegularExpression>
#include <QUrl>
#include <QWidget>

// Each test runs as a product of its choice, in a home of its own, with the addresses the application
// opens recorded instead of opened.
class AppTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        m_displayName = Bundle::main().infoValue(kDisplayNameKey);
        DataCentre::resetProfile();
        Workspace::setResponder([this](const QUrl& url) {
            openedURLs << url;
            return true;
        });
    }
    void TearDown() override
    {
        Workspace::setResponder({});
        Bundle::main().setInfoValue(kDisplayNameKey, m_displayName);
        DataCentre::resetProfile();
        VelkTest::TearDown();
    }

    void runAs(const QString& product) { Bundle::main().setInfoValue(kDisplayNameKey, product); }

    // The product's profile as its launch sets it up, with its working folders in the test's home.
    void setUpProductInHome(const QString& product)
    {
        runAs(product);
        DataCentre::runAppSpecificSetups();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.workingFolderPath = pathInHome(QStringLiteral("work/x")).chopped(2);
        profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
        profile.tempSaveFolder = pathInHome(QStringLiteral("work/tempSave000000"));
        QDir().mkpath(QDir(profile.workingFolderPath).filePath(profile.receivedPagesFolderName));
    }

    // A page of one text box, saved as a page document of the product.
    QString savedPage(const QString& name, const QString& text)
    {
        SKTDocument page;
        page.setTempSavePathLocal(pathInHome(QStringLiteral("pages/") + name));
        QDir().mkpath(page.tempSavePathLocal());
        page.setPageFileExtension(QStringLiteral("html"));
        GraphicPropertyDictionary properties = {
            {QStringLiteral("bounds"), Format::rect(QRectF(40, 40, 300, 60))},
            {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
            {QStringLiteral("opacity"), QStringLiteral("1.0")},
            {QStringLiteral("textString"), text},
            {QStringLiteral("textType"), QStringLiteral("Text")},
            {QStringLiteral("fontFamily"), QStringLiteral("Lato")},
            {QStringLiteral("fontSize"), QStringLiteral("18")},
        };
        auto box = std::make_shared<SKTText>();
        box->initWithProperties(properties);
        page.insertGraphics({box}, {0});
        const QString location =
            pathInHome(QStringLiteral("documents/") + name + u'.' + DataCentre::profile().documentExtension);
        EXPECT_TRUE(page.saveThisPage(location, 0));
        return location;
    }

    // The visible top-level windows, menus aside.
    static QList<QWidget*> visibleWindows()
    {
        QList<QWidget*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowType() != Qt::Popup)
                windows << widget;
        }
        return windows;
    }

    static inline const QString kDisplayNameKey = QStringLiteral("CFBundleDisplayName");
    QList<QUrl> openedURLs;

private:
    QString m_displayName;
};

// Every product, the plain page designer among them, for tests that run once per product.
inline QStringList everyProductName()
{
    QStringList all = Configurations::productChain();
    all << QStringLiteral("Some Other Product");
    return all;
}

// The products whose pages the user edits: the viewers open pages read-only, and nothing typed or pasted
// in them is ever an edit of the page.
inline QStringList productsThatEditTheirPages()
{
    QStringList products;
    for (const QString& product : everyProductName()) {
        if (product != QLatin1String("All My Wendrils Viewer") &&
            product != QLatin1String("Velkpage Web Design Document Viewer"))
            products << product;
    }
    return products;
}

// The product's name as a test's name: its letters and digits.
inline std::string productTestName(const ::testing::TestParamInfo<QString>& info)
{
    QString name = info.param;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QString());
    return name.toStdString();
}
