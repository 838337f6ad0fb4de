#pragma once

#include "AppTestSupport.h"

#include "app/launch/ApplicationLaunch.h"
#include "app/templates/PageListing.h"
#include "app/templates/TemplateChooser.h"
#include "app/templates/TemplateIconButton.h"
#include "app/templates/TemplateWindowController.h"
#include "platform/transfer/ZipArchive.h"
#include "window/SKTWindowController.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The application launched as a product on a bundle of the test's own: the shipped resources, with a
// templates folder the test fills.
class TemplateAppTest : public AppTest {
protected:
    void TearDown() override
    {
        delegate.reset();
        Bundle::main().load(Bundle::defaultResourcesPath());
        AppTest::TearDown();
    }

    // A bundle whose entries are the shipped ones except the named template folder, which starts empty.
    void useBundleWithOwnTemplates(const QString& templateFolder)
    {
        bundle = pathInHome(QStringLiteral("bundle/x")).chopped(2);
        const QDir shipped(Bundle::defaultResourcesPath());
        for (const QString& entry : shipped.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry != templateFolder)
                QFile::link(shipped.filePath(entry), QDir(bundle).filePath(entry));
        }
        QDir().mkpath(QDir(bundle).filePath(templateFolder));
        Bundle::main().load(bundle);
    }

    void launchAs(const QString& product)
    {
        runAs(product);
        delegate = std::make_unique<SKTAppDelegate>();
        launchApplication(*delegate, {});
    }

    // A folder of one photo, the folder the next open panel chooses.
    void chooseFolderOfOnePhoto()
    {
        const QString photo = pathInHome(QStringLiteral("photos/one.jpg"));
        QDir().mkpath(QFileInfo(photo).path());
        QImage image(QSize(40, 30), QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(photo));
        panels.choose({QFileInfo(photo).path()});
    }

    // A folder of one photo chosen for the photo timeline, its scan's summary answered "Next": the settings
    // asked for before photos are added come next.
    void scanFolderOfOnePhoto()
    {
        chooseFolderOfOnePhoto();
        alerts.answer(QStringLiteral("Next"));
        delegate->sendActionNamed(QStringLiteral("selectInputPhotoFolder"));
    }

    // A template document of a page file and its previews, the larger one of the size given.
    static void writeTemplate(const QString& path, const QSize& preview)
    {
        QTemporaryDir parts;
        const QString name = QFileInfo(path).completeBaseName();
        QFile page(QDir(parts.path()).filePath(name + QStringLiteral(".html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body></body></html>");
        page.close();
        QImage image(preview, QImage::Format_ARGB32);
        image.fill(Qt::white);
        image.setPixelColor(0, 0, Qt::blue);
        ASSERT_TRUE(image.save(QDir(parts.path()).filePath(name + QStringLiteral("@2x.png"))));
        ASSERT_TRUE(
            image.scaled(preview / 2).save(QDir(parts.path()).filePath(name + QStringLiteral(".png"))));
        QDir().mkpath(QFileInfo(path).path());
        ZipArchive zip;
        ASSERT_TRUE(zip.newZip(path));
        zip.setAppendFromDir(parts.path());
        ASSERT_TRUE(zip.appendFiles(parts.path() + QStringLiteral("/*"), true));
        ASSERT_TRUE(zip.writeZipAndClose());
    }

    // Opens the chooser through the action and waits until it shows its thumbnails.
    void openChooser(const char* action = "showTemplateWebsite")
    {
        QSignalSpy displayed(&delegate->templateChooser(), &TemplateChooser::templatesDisplayed);
        delegate->sendActionNamed(QString::fromLatin1(action));
        ASSERT_TRUE(displayed.wait(20000));
    }

    // The thumbnails the chooser shows, in their order.
    QList<TemplateIconButton*> shownThumbnails() const
    {
        QList<TemplateIconButton*> shown;
        for (TemplateIconButton* thumbnail : chooser().thumbnails()) {
            if (thumbnail->isVisibleTo(thumbnail->window()))
                shown << thumbnail;
        }
        std::sort(shown.begin(), shown.end(), [](const TemplateIconButton* a, const TemplateIconButton* b) {
            return a->property("tag").toInt() < b->property("tag").toInt();
        });
        return shown;
    }

    // New in the chooser, as a new user makes the product's first page: a new project's folder with its
    // starter pages, the first template in a single-document product, or, in a catalogue product, whose
    // pages the catalogue makes, its first template. Answers the document window, in front.
    SKTWindowController* openNewPageFromChooser()
    {
        openChooser();
        const ProductProfile& profile = DataCentre::profile();
        const QList<TemplateIconButton*> shown = shownThumbnails();
        EXPECT_FALSE(shown.isEmpty());
        if (shown.isEmpty())
            return nullptr;
        // A product of single documents asks for no folder: its page is named at its first save.
        if (profile.singleDocumentMode) {
            QTest::mouseClick(shown.first(), Qt::LeftButton);
        } else {
            panels.choose({pathInHome(QStringLiteral("projects/First"))});
            QDir().mkpath(pathInHome(QStringLiteral("projects")));
        }
        chooserWindow().selectButton()->click();
        if (profile.simplifiedWindow) {
            EXPECT_TRUE(delegate->documentController().documents().isEmpty());
            EXPECT_FALSE(visibleWindows().isEmpty());
            // The catalogue's settings come to the front in the chooser's place before the user goes on.
            QCoreApplication::processEvents();
            EXPECT_FALSE(chooserWindow().isVisible());
            QTest::mouseClick(shown.first(), Qt::LeftButton);
            delegate->launchTemplate();
        }
        EXPECT_EQ(delegate->documentController().documents().size(), 1);
        return documentWindowInFront();
    }

    // The chooser's template of the thumbnail, designed into a new folder in the home. Answers the document
    // window, in front; null when the chooser shows no such thumbnail.
    SKTWindowController* designFromTemplateNamed(const QString& thumbnailFile)
    {
        openChooser();
        TemplateIconButton* thumbnail = thumbnailNamed(thumbnailFile);
        EXPECT_NE(thumbnail, nullptr) << thumbnailFile.toStdString();
        if (!thumbnail)
            return nullptr;
        QTest::mouseClick(thumbnail, Qt::LeftButton);
        panels.choose({pathInHome(QStringLiteral("sites/design"))});
        QTest::mouseClick(chooserWindow().selectButton(), Qt::LeftButton);
        return documentWindowInFront();
    }

    // The main document window, made the active one; null when there is none.
    SKTWindowController* documentWindowInFront()
    {
        SKTWindowController* window = delegate->mainDocumentWindow();
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    TemplateChooser& chooser() const { return delegate->templateChooser(); }
    TemplateWindowController& chooserWindow() const { return *chooser().window(); }

    TemplateIconButton* thumbnailNamed(const QString& fileName) const
    {
        for (TemplateIconButton* thumbnail : chooser().thumbnails()) {
            if (thumbnail->fileName() == fileName)
                return thumbnail;
        }
        return nullptr;
    }

    QString receivedPagesFolder() const
    {
        const ProductProfile& profile = DataCentre::profile();
        return QDir(profile.workingFolderPath).filePath(profile.receivedPagesFolderName);
    }

    QString bundle;
    std::unique_ptr<SKTAppDelegate> delegate;
};
