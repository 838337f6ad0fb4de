#pragma once

#include "document/facade/SKTDocument.h"
#include "profile/DataCentre.h"
#include "publish/ExportFiles.h"
#include "publish/PagePublishing.h"
#include "support/StoredFtpAccount.h"
#include "support/VelkTest.h"
#include "window/SKTWindowController.h"

#include <QDir>
#include <QTest>

#include <memory>
#include <vector>

// The button that lets an upload go ahead.
inline const QString kProceed = QStringLiteral("Proceed");

// Page documents with real windows and the publishing helper, their pages written into working folders in
// the test's home. The product has a 1000 x 800 canvas.
class PublishTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        DataCentre::resetProfile();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.canvasWidth = 1000;
        profile.canvasHeight = 800;
        profile.canvasScale = 1.0f;
        profile.transparentBackgroundAllowed = true;
        profile.workingFolderPath = pathInHome(QStringLiteral("Working"));
        QDir().mkpath(profile.workingFolderPath);
        SKTWindowController::installAsWindowMaker();
        PagePublishing::install();
    }
    void TearDown() override
    {
        documents.clear();
        ExportFiles::setWriter({});
        SKTDocument::setDocumentPublishingFactory({});
        SKTDocument::setWindowControllerFactory({});
        DataCentre::resetProfile();
        VelkTest::TearDown();
    }

    // A document with its window, its page written into a working folder of its own; `saved` gives it a
    // document file.
    SKTDocument& newDocument(const QString& folderName = QStringLiteral("page"), bool saved = true)
    {
        documents.push_back(std::make_unique<SKTDocument>());
        SKTDocument& document = *documents.back();
        document.canvasState() = PageCanvasState::ofLaunchProfile();
        const QString folder = pathInHome(QStringLiteral("Working/ReceivedPages/") + folderName);
        QDir().mkpath(folder);
        document.setTempSavePathLocal(folder);
        document.setPageFileExtension(QStringLiteral("html"));
        document.setPageFileType(QStringLiteral("velkpage"));
        if (saved)
            document.setFileLocation(pathInHome(QStringLiteral("Site/P.velkpage")));
        document.makeWindowControllers();
        window(document).resize(1300, 900);
        return document;
    }

    static SKTWindowController& window(SKTDocument& document)
    {
        return *dynamic_cast<SKTWindowController*>(document.windowController());
    }

    static PagePublishing& publishing(SKTDocument& document)
    {
        return *dynamic_cast<PagePublishing*>(document.publishing());
    }

    // The responsive designer's page: published as its sections' rows; a new section is 1000 x 200.
    static void makeResponsive()
    {
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.responsiveDesign = true;
        profile.sectionWidth = 1000;
        profile.sectionHeight = 200;
    }

    std::vector<std::unique_ptr<SKTDocument>> documents;
};
