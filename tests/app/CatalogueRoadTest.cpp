/*
 * Drives the catalogue products end to end under GoogleTest and Qt Test: a product is launched, a
 * catalogue folder gets its settings window, a source folder is chosen, and the alerts, pages and
 * copied files that result are checked. The tests share the delegate, the scripted panels and the
 * scripted alerts, so panel choices and alert answers have to be queued before the click or
 * command that uses them. Waiting is done by running the event loop until a named alert is
 * recorded, which is why records of an earlier scan are cleared before a second one in the same
 * test. Two parameterised fixtures extend the common one to cover scans that meet copies made by a
 * catalogue.
 */
#include "ActionDuringJob.h"
#include "CatalogueTestSupport.h"
#include "TemplateTestSupport.h"
#include "support/PanelTyping.h"
#include "support/ProgressStops.h"

#include "app/catalogues/CatalogueRoad.h"
#include "app/catalogues/FileCatalogSettingsWindowController.h"
#include "app/catalogues/PhotoCatalogSettingsWindowController.h"
#include "app/templates/TemplateLibrary.h"
#include "platform/SegmentedControl.h"
#include "profile/services/CatalogueFiles.h"
#include "profile/services/FolderScan.h"
#include "support/WaitUntil.h"
#include "window/SKTWindowController.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The road of the catalogue products, from the settings window of a new catalogue folder to the closing
// alert, on real folders.

namespace {

// Adds to the application fixture the steps most scans here share: reaching the road, starting a
// scan from a settings window, and looking up a recorded alert by its message.
class CatalogueRoadTest : public TemplateAppTest {
protected:
    void TearDown() override
    {
        // The list is reached through a static call and does not belong to the delegate, so its
        // records would outlast the test. Some tests read it directly and would then see folders
        // or photos of an earlier one.
        DataCentre::catalogFileList().clear();
        TemplateAppTest::TearDown();
    }

    // Dereferences the delegate, so after delegate.reset() a new launchAs has to come before the
    // next call.
    CatalogueRoad& road() const { return delegate->catalogueRoad(); }

    // Chooses the folder in the settings window and waits for the alert of that message.
    void scan(CatalogueSettingsWindow& window, const QString& folder, const QString& awaited)
    {
        // The choice is queued first because the click on the next line is what asks for a folder.
        panels.choose({folder});
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("selectInputPhotoFolderButton")),
                          Qt::LeftButton);
        // The limit is 30 seconds, but the wait ends as soon as the message is recorded. It looks
        // through the records made so far, so a message left from an earlier scan would end it at
        // once. A failed ASSERT here returns from this helper only; the calling test goes on to
        // its own checks.
        ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.messages().contains(awaited); }, 30000));
    }

    // Gives the first record with this message. Callers read a member of it in the same
    // expression, before the alerts are cleared or added to.
    const ScriptedAlerts::Record& alertNamed(const QString& message) const
    {
        for (const ScriptedAlerts::Record& record : alerts.records()) {
            if (record.message == message)
                return record;
        }
        // Static because a reference is returned. An alert that was not shown gives this empty
        // record, so the caller's comparison fails with readable text instead of the lookup
        // crashing.
        static const ScriptedAlerts::Record none;
        return none;
    }
};

TEST_F(CatalogueRoadTest, ANewFolderCatalogueOpensItsSettingsWindowNotADocument)
{
    launchAs(QStringLiteral("Folder Size Ombrel"));
    const QString site = pathInHome(QStringLiteral("catalogues/Sizes"));
    panels.choose({site});
    delegate->sendActionNamed(QStringLiteral("saveNewWebsite"));

    FileCatalogSettingsWindowController* settings = road().fileCatalogSettingsWindowController();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->openWebsiteFolderPath(), site);
    EXPECT_EQ(settings->openWebsiteFolderPathLabel()->text(), site);
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Folder Size Ombrel"));
    EXPECT_TRUE(QFileInfo(site).isDir());
    // The command that makes a website in other products must open no document here, and the road
    // makes only the settings window that suits the product: the folder catalogue's, not the photo
    // one.
    EXPECT_TRUE(delegate->documentController().documents().isEmpty());
    EXPECT_EQ(road().photoCatalogSettingsWindowController(), nullptr);
}

// New in the welcome window opens the chooser; Return there chooses, and the folder named in the panel
// becomes a catalogue whose settings window takes the chooser's place, in front with the keyboard, as a new
// website's window does in the other products.
TEST_F(CatalogueRoadTest, ANewCatalogueFromTheChooserComesInItsPlaceWithTheKeyboard)
{
    // Counted so that a loop which skipped the products, and so checked nothing, could not pass.
    int catalogueProducts = 0;
    for (const QString& product : everyProductName()) {
        // The product has to be set before the profile is reset and set up, since the flag read
        // below must be that of this product.
        runAs(product);
        DataCentre::resetProfile();
        DataCentre::runAppSpecificSetups();
        // Catalogue products are picked by this profile flag rather than by a list of names; the
        // count after the loop then says how many there should be.
        if (!DataCentre::profile().simplifiedWindow)
            continue;
        SCOPED_TRACE(product.toStdString());
        ++catalogueProducts;
        launchAs(product);
        openChooser();
        panels.choose({pathInHome(QStringLiteral("catalogues/") + product)});
        QTest::keyClick(&chooserWindow(), Qt::Key_Return);
        // The two kinds of settings window are kept apart by the road, and the one that was not
        // made is null, so whichever exists is taken.
        CatalogueSettingsWindow* settings = road().fileCatalogSettingsWindowController();
        if (!settings)
            settings = road().photoCatalogSettingsWindowController();
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(settings));
        EXPECT_FALSE(chooserWindow().isVisible());
        EXPECT_EQ(visibleWindows(), QList<QWidget*>{settings});
        // Ends this product's run before the next turn switches the profile under it.
        delegate.reset();
    }
    EXPECT_EQ(catalogueProducts, 3);
}

TEST_F(CatalogueRoadTest, TheFolderCatalogueListsFoldersAboveTheThresholdAndLaunches)
{
    launchAs(QStringLiteral("Folder Size Ombrel"));
    const QString scanned = pathInHome(QStringLiteral("scanned"));
    // The sizes stand around the 1 MB limit: 1000001 bytes is listed, exactly 1000000 is skipped,
    // two files of 600000 make 1200000 and are listed only as a sum, and the empty folder is
    // skipped. That gives 4 folders, 2 indexed and 2 skipped.
    writeBytes(scanned + QStringLiteral("/over/a.bin"), 1000001);
    writeBytes(scanned + QStringLiteral("/exact/a.bin"), 1000000);
    // The name holds characters with a meaning in HTML and in URLs, so the page is right only if
    // it escapes them.
    writeBytes(scanned + QStringLiteral("/a <b> & \"c\" #1/a.bin"), 600000);
    writeBytes(scanned + QStringLiteral("/a <b> & \"c\" #1/b.bin"), 600000);
    QDir().mkpath(scanned + QStringLiteral("/empty"));
    const QString catalogue = pathInHome(QStringLiteral("catalogue"));
    QDir().mkpath(catalogue);
    delegate->launchSimplifiedWindowController(catalogue);
    FileCatalogSettingsWindowController& settings = *road().fileCatalogSettingsWindowController();
    // The first segment is the preset one; the page's summary below shows that it stands for the 1
    // MB criterion.
    EXPECT_EQ(settings.skipFolderSizeSegmentedControl()->selectedSegment(), 0);

    // Answers are queued in the order the alerts come: Next for the summary, then Launch Now for
    // the closing alert.
    alerts.answer(QStringLiteral("Next"));
    alerts.answer(QStringLiteral("Launch Now"));
    scan(settings, scanned, QStringLiteral("Done!"));

    // The summary counts the four folders found; the size limit shows only later, in what the page
    // lists.
    EXPECT_TRUE(
        alertNamed(QStringLiteral("Summary")).informative.startsWith(QStringLiteral("Total count: 4\n")));
    const QString page = QDir(catalogue).filePath(QStringLiteral("catalog1.html"));
    EXPECT_EQ(alertNamed(QStringLiteral("Done!")).informative,
              QStringLiteral("Saved at selected path:\n ") + page);
    // Launch Now opens the page that was just written, as a file URL. The photo grid test answers
    // Dismiss and expects no URL.
    EXPECT_EQ(openedURLs, QList<QUrl>{QUrl::fromLocalFile(page)});
    const ParsedPage parsed(page);
    // Rows are numbered by what is listed, 1 and 2, with no gaps for the two skipped folders.
    EXPECT_EQ(parsed.texts("//tbody/tr/td[1]"), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    // The parser undoes the escaping, so getting the raw path back shows that the special
    // characters reached the page as text and not as markup.
    EXPECT_EQ(parsed.texts("//tbody/tr/td[3]"), QStringList({scanned + QStringLiteral("/a <b> & \"c\" #1"),
                                                             scanned + QStringLiteral("/over")}));
    const QStringList summary = parsed.texts("//div[@class='jumbotron']/ul/li");
    for (const char* line :
         {"Total: 4 folders", "Indexed: 2 folders", "Skipped: 2 folders", "Skip criteria selected: 1 MB"})
        EXPECT_TRUE(summary.contains(QString::fromLatin1(line))) << line;
    EXPECT_EQ(parsed.texts("//title"), QStringList{QStringLiteral("Folder Size Ombrel")});
}

// "Subfolders are not included": a folder is as large as the files directly inside it.
TEST_F(CatalogueRoadTest, AFolderIsAsLargeAsTheFilesDirectlyInsideIt)
{
    launchAs(QStringLiteral("Folder Size Ombrel"));
    const QString scanned = pathInHome(QStringLiteral("drive"));
    writeBytes(scanned + QStringLiteral("/c/d/a.bin"), 1500);
    writeBytes(scanned + QStringLiteral("/e/b.bin"), 700);
    QDir().mkpath(scanned + QStringLiteral("/e/f"));
    const QString catalogue = pathInHome(QStringLiteral("catalogue"));
    QDir().mkpath(catalogue);
    delegate->launchSimplifiedWindowController(catalogue);
    FileCatalogSettingsWindowController& settings = *road().fileCatalogSettingsWindowController();
    SegmentedControl& skip = *settings.skipFolderSizeSegmentedControl();
    // The last segment is found by count and its label asserted next, so a change in the segments
    // fails here and not in the results further down.
    skip.setSelectedSegment(skip.segmentCount() - 1);
    ASSERT_EQ(skip.segmentLabel(skip.selectedSegment()), QStringLiteral("Empty folders only"));

    alerts.answer(QStringLiteral("Next"));
    alerts.answer(QStringLiteral("Dismiss"));
    scan(settings, scanned, QStringLiteral("Done!"));

    QHash<QString, quint64> sizes;
    // The list still holds the folders the criterion leaves off the page, so the sizes of all four
    // can be compared there. Paths are made relative to keep the expected table short.
    for (const auto& record : std::as_const(DataCentre::catalogFileList()))
        sizes.insert(QDir(scanned).relativeFilePath(record->filePath()), record->fileSizeBytes());
    // Neither c nor e/f has a file of its own, so both are 0, although c contains d with its 1500
    // bytes.
    EXPECT_EQ(sizes, (QHash<QString, quint64>{{"c", 0}, {"c/d", 1500}, {"e", 700}, {"e/f", 0}}));
    const ParsedPage parsed(QDir(catalogue).filePath(QStringLiteral("catalog1.html")));
    EXPECT_EQ(parsed.texts("//tbody/tr/td[3]"),
              QStringList({scanned + QStringLiteral("/c/d"), scanned + QStringLiteral("/e")}));
    // Sizes are shown in whole units: 1500 bytes reads as 2 KB, while 700 stays in bytes.
    EXPECT_EQ(parsed.texts("//tbody/tr/td[2]"),
              QStringList({QStringLiteral("2 KB"), QStringLiteral("700 bytes")}));
    const QStringList summary = parsed.texts("//div[@class='jumbotron']/ul/li");
    // The two skipped are c and e/f, the folders whose own size is 0.
    EXPECT_TRUE(summary.contains(QStringLiteral("Skipped: 2 folders")));
}

// A video grid takes every video the window names, and the summary says what the scan left out.
TEST_F(CatalogueRoadTest, AVideoScanTakesTheExtensionsTheWindowNamesAndCountsTheFilesLeftOut)
{
    launchAs(QStringLiteral("Kestrand Video Grid"));
    const QString scanned = pathInHome(QStringLiteral("films"));
    // The suffixes mix upper and lower case and one film lies in a subfolder, so the test also
    // covers case and the descent into folders.
    const QStringList videos = {"clip1.mp4", "clip2.MOV",  "clip3.ogv",
                                "clip4.ogg", "clip5.webm", "more/clip6.AVI"};
    // Ten bytes are no playable film; the video scan takes these files by their extension.
    for (const QString& name : videos)
        writeBytes(scanned + u'/' + name, 10);
    // Four files that must be left out: two .txt in different folders, which are counted together,
    // one kind of video the window does not name, and one file with no extension at all.
    for (const char* name : {"notes.txt", "more/list.txt", "clip7.mkv", "README"})
        writeBytes(scanned + u'/' + QLatin1String(name), 10);
    const QString catalogue = pathInHome(QStringLiteral("grid"));
    QDir().mkpath(catalogue);
    delegate->launchSimplifiedWindowController(catalogue);
    PhotoCatalogSettingsWindowController& settings = *road().photoCatalogSettingsWindowController();
    const auto* label = settings.findChild<QLabel*>(QStringLiteral("supportedExtensionsLabel"));
    ASSERT_NE(label, nullptr);
    // The label is compared in lower case, since the films above spell some suffixes in capitals.
    const QString named = label->text();
    for (const QString& name : videos)
        EXPECT_TRUE(named.contains(u'.' + QFileInfo(name).suffix().toLower())) << name.toStdString();

    alerts.answer(QStringLiteral("Next"));
    alerts.answer(QStringLiteral("Dismiss"));
    scan(settings, scanned, QStringLiteral("Done!"));

    EXPECT_TRUE(
        alertNamed(QStringLiteral("Summary")).informative.startsWith(QStringLiteral("Total count: 6\n")));
    EXPECT_TRUE(alertNamed(QStringLiteral("Summary"))
                    .informative.endsWith(QStringLiteral(
                        "\n\nLeft out: 4 file(s) of other kinds (2 .txt, 1 without extension, 1 .mkv).")));
    const ParsedPage page(QDir(catalogue).filePath(QStringLiteral("video1.html")));
    const QStringList sources = page.texts("//video/source/@src");
    EXPECT_EQ(sources.size(), 6);
    // Both queries return the source elements in page order, so the index of a path among the
    // sources finds the type of the same element. The paths are absolute because this run was not
    // told to copy the films.
    const qsizetype ogv = sources.indexOf(scanned + QStringLiteral("/clip3.ogv"));
    ASSERT_GE(ogv, 0);
    // The .ogv suffix must be announced as video/ogg, not as a type made up from the suffix.
    EXPECT_EQ(page.texts("//video/source/@type").value(ogv), QStringLiteral("video/ogg"));
}

TEST_F(CatalogueRoadTest, AScanThatTakesNothingSaysWhatItLeftOut)
{
    launchAs(QStringLiteral("Kestrand Photo Grid"));
    const QString scanned = pathInHome(QStringLiteral("documents"));
    // The third file is counted among the other kinds under its extension as spelled, .Jpg, and
    // not among the pictures that could not be read.
    for (const char* name : {"a.pdf", "b.pdf", "c.Jpg"})
        writeBytes(scanned + u'/' + QLatin1String(name), 10);
    delegate->launchSimplifiedWindowController(pathInHome(QStringLiteral("grid")));
    // Waits for the summary and not for the closing alert, because a scan that found nothing goes
    // no further.
    scan(*road().photoCatalogSettingsWindowController(), scanned, QStringLiteral("Summary"));
    EXPECT_EQ(
        alertNamed(QStringLiteral("Summary")).informative,
        QStringLiteral("Did not find any supported files in this folder\n\nLeft out: 3 file(s) of other "
                       "kinds (2 .pdf, 1 .Jpg)."));
}

TEST_F(CatalogueRoadTest, AnEmptyScanEndsAtTheSummaryAndWritesNothing)
{
    launchAs(QStringLiteral("Folder Size Ombrel"));
    const QString scanned = pathInHome(QStringLiteral("flat"));
    // The file lies directly in the scanned folder. The catalogue lists the folders below the
    // chosen one, not the chosen one itself, so nothing is found.
    writeBytes(scanned + QStringLiteral("/only-a-file.txt"), 10);
    const QString catalogue = pathInHome(QStringLiteral("catalogue"));
    QDir().mkpath(catalogue);
    delegate->launchSimplifiedWindowController(catalogue);
    scan(*road().fileCatalogSettingsWindowController(), scanned, QStringLiteral("Summary"));
    // A second alert or a page might still come once the event loop runs again. The short wait
    // gives it the chance, so that the checks for one alert and an empty folder mean something.
    QTest::qWait(50);

    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().informative,
              QStringLiteral("Did not find any supported files in this folder"));
    // Without a Next button the user cannot go on to write an empty catalogue.
    EXPECT_EQ(alerts.records().first().buttons, QStringList{QStringLiteral("Cancel")});
    EXPECT_TRUE(QDir(catalogue).isEmpty());
}

TEST_F(CatalogueRoadTest, APhotoGridCopiesThePhotosAndPagesThem)
{
    launchAs(QStringLiteral("Kestrand Photo Grid"));
    const QString scanned = pathInHome(QStringLiteral("album"));
    // Thirty-one is one more than the thirty a page holds, the smallest count that needs a second
    // page. Names are padded to two digits, p00 to p30.
    for (int n = 0; n < 31; ++n) {
        const QString path = QStringLiteral("%1/p%2.jpg").arg(scanned).arg(n, 2, 10, QChar(u'0'));
        writePhoto(path, n);
        // The modification date follows the number: p00 is January 1 and p30 is January 31, which
        // gives both the order of the photos and the dates in the summary.
        setModified(path, QDateTime(QDate(2020, 1, 1).addDays(n), QTime(9, 0)));
    }
    const QString catalogue = pathInHome(QStringLiteral("grid"));
    QDir().mkpath(catalogue);
    delegate->launchSimplifiedWindowController(catalogue);
    PhotoCatalogSettingsWindowController& settings = *road().photoCatalogSettingsWindowController();
    // isVisibleTo asks whether the box would show when its window does, so the answer is about the
    // box itself and not about the window being on screen.
    EXPECT_FALSE(settings.filePathCheckbox()->isVisibleTo(&settings));
    // The third segment, thirty photos a page, is the preset; the page sizes checked below depend
    // on it.
    EXPECT_EQ(settings.photosPerPageSegmentedControl()->selectedSegment(), 2);
    settings.photoCatalogTitleTextField()->setText(QStringLiteral("Our year"));
    // The second segment makes the scan copy the photos into the catalogue folder, so the pages
    // refer to photo/photo0.jpg and not to the album.
    settings.duplicateOptionSegmentedControl()->setSelectedSegment(1);

    alerts.answer(QStringLiteral("Next"));
    alerts.answer(QStringLiteral("Dismiss"));
    scan(settings, scanned, QStringLiteral("Done!"));

    EXPECT_EQ(alertNamed(QStringLiteral("Summary")).informative,
              QStringLiteral("Total count: 31\nEarliest date: Jan 01 2020\nLatest date: Jan 31 2020"));
    EXPECT_TRUE(openedURLs.isEmpty());
    const ParsedPage first(QDir(catalogue).filePath(QStringLiteral("photo1.html")));
    const ParsedPage second(QDir(catalogue).filePath(QStringLiteral("photo2.html")));
    const QStringList sources = first.texts("//li/img/@src");
    ASSERT_EQ(sources.size(), 30);
    EXPECT_EQ(sources.first(), QStringLiteral("photo/photo0.jpg"));
    // Copies are numbered from 0 across the pages and not anew on each: photo0 to photo29 are on
    // the first, photo30 alone on the second.
    EXPECT_EQ(second.texts("//li/img/@src"), QStringList{QStringLiteral("photo/photo30.jpg")});
    // Oldest first: the copy numbered 30 is the last day's photo.
    EXPECT_EQ(QFileInfo(QDir(catalogue).filePath(QStringLiteral("photo/photo30.jpg"))).size(),
              QFileInfo(scanned + QStringLiteral("/p30.jpg")).size());
    EXPECT_EQ(first.texts("//h1"), QStringList{QStringLiteral("Our year")});
}

// A file named as a photo that holds no picture would be shown as a broken one: the scan leaves it out, and
// its summary names it.
TEST_F(CatalogueRoadTest, AFileNamedAsAPhotoThatHoldsNoPictureIsLeftOutAndNamed)
{
    launchAs(QStringLiteral("Kestrand Photo Grid"));
    const QString scanned = pathInHome(QStringLiteral("album"));
    writePhoto(scanned + QStringLiteral("/beach.jpg"));
    writePhoto(scanned + QStringLiteral("/hill.png"));
    const QString note = scanned + QStringLiteral("/photo.jpg");
    QFile text(note);
    // The file must really exist with text in it, or the scan would have nothing to reject and the
    // test would prove nothing.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("A list of the shots, not a shot.\n");
    text.close();
    const QString catalogue = pathInHome(QStringLiteral("grid"));
    QDir().mkpath(catalogue);
    delegate->launchSimplifiedWindowController(catalogue);
    PhotoCatalogSettingsWindowController& settings = *road().photoCatalogSettingsWindowController();
    // With copying on, the rejected file could turn up both on the page and among the copies; both
    // places are checked at the end.
    settings.duplicateOptionSegmentedControl()->setSelectedSegment(1);

    alerts.answer(QStringLiteral("Next"));
    alerts.answer(QStringLiteral("Dismiss"));
    scan(settings, scanned, QStringLiteral("Done!"));

    const QString summary = alertNamed(QStringLiteral("Summary")).informative;
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Total count: 2\n"))) << summary.toStdString();
    // The sentence about unreadable pictures is separate from the one about other kinds of files,
    // and it names the path, so the user can find the file.
    EXPECT_TRUE(summary.endsWith(
        QStringLiteral("\n\n1 file(s) could not be read as pictures and were left out, the first:\n ") +
        note))
        << summary.toStdString();
    EXPECT_EQ(
        ParsedPage(QDir(catalogue).filePath(QStringLiteral("photo1.html"))).texts("//li/img/@src").size(), 2);
    // The rejected file must not be copied either, so the folder holds as many copies as the page
    // shows.
    EXPECT_EQ(QDir(QDir(catalogue).filePath(QStringLiteral("photo"))).entryList(QDir::Files).size(), 2);
}

TEST_F(CatalogueRoadTest, AScanIntoAFolderOfAnEarlierCatalogueReplacesItWholeAndSaysSo)
{
    launchAs(QStringLiteral("Kestrand Photo Grid"));
    // Writes count photos named p00, p01 and so on into a folder of that name and returns the
    // folder, ready to be scanned.
    const auto photos = [this](const QString& name, int count, const char* extension) {
        const QString folder = pathInHome(name);
        for (int n = 0; n < count; ++n)
            writePhoto(QStringLiteral("%1/p%2.%3")
                           .arg(folder)
                           .arg(n, 2, 10, QChar(u'0'))
                           .arg(QLatin1String(extension)),
                       n);
        return folder;
    };
    const QString catalogue = pathInHome(QStringLiteral("grid"));
    // Two files no catalogue made. The second lies among the copies but is not named photo and a
    // number, so it must survive each replacement as well.
    writeBytes(catalogue + QStringLiteral("/notes.txt"), 5);
    writeBytes(catalogue + QStringLiteral("/photo/cover.png"), 5);
    delegate->launchSimplifiedWindowController(catalogue);
    PhotoCatalogSettingsWindowController& settings = *road().photoCatalogSettingsWindowController();
    settings.duplicateOptionSegmentedControl()->setSelectedSegment(1);
    const auto listing = [&] {
        QStringList names;
        // Hidden and system files are listed too, so that a leftover temporary file would show up
        // in the comparison. The iterator promises no order, hence the sort.
        QDirIterator it(catalogue, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QDir(catalogue).relativeFilePath(it.next());
        names.sort();
        return names;
    };
    const auto run = [&](const QString& scanned, int perPageSegment) {
        // The closing alert of the previous run would otherwise end the wait in scan() at once,
        // and its text would be returned in place of the new one.
        alerts.clear();
        settings.photosPerPageSegmentedControl()->setSelectedSegment(perPageSegment);
        alerts.answer(QStringLiteral("Next"));
        alerts.answer(QStringLiteral("Dismiss"));
        scan(settings, scanned, QStringLiteral("Done!"));
        return alertNamed(QStringLiteral("Done!")).informative;
    };
    const QString firstPage = QDir(catalogue).filePath(QStringLiteral("photo1.html"));
    const auto copies = [](int count, const char* extension) {
        QStringList names;
        for (int n = 0; n < count; ++n)
            names << QStringLiteral("photo/photo%1.%2").arg(n).arg(QLatin1String(extension));
        return names;
    };
    // The expected names are made in number order, but as strings photo/photo10.jpg comes before
    // photo/photo2.jpg, so they need the same sort as the listing.
    const auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };

    // Fourteen at ten a page, then thirty-five at thirty a page: the same two page names, other copies.
    EXPECT_EQ(run(photos(QStringLiteral("first"), 14, "png"), 0),
              QStringLiteral("Saved at selected path:\n ") + firstPage);
    // The first run put 14 photos on 2 pages and mentioned no replacement, as the two foreign
    // files do not count as a catalogue. This one puts 35 on 2 pages. The earlier copies are .png
    // and the new ones .jpg, so no old copy is simply overwritten: each has to be removed.
    const QString replaced = run(photos(QStringLiteral("second"), 35, "jpg"), 2);
    EXPECT_EQ(replaced,
              QStringLiteral("Saved at selected path:\n %1\n\nIt replaced the catalogue that was in this "
                             "folder: 2 page(s) and 14 copied file(s).")
                  .arg(firstPage));
    // Expected are the 35 new copies, the two pages and the two foreign files; a single .png copy
    // left from the first run would break the match.
    EXPECT_EQ(listing(), sorted(copies(35, "jpg") +
                                QStringList{QStringLiteral("notes.txt"), QStringLiteral("photo/cover.png"),
                                            QStringLiteral("photo1.html"), QStringLiteral("photo2.html")}));

    // A shorter catalogue leaves none of the longer one's pages or copies.
    EXPECT_TRUE(run(photos(QStringLiteral("third"), 5, "jpg"), 2)
                    .contains(QStringLiteral("2 page(s) and 35 copied file(s)")));
    // Five photos fill one page, so photo2.html and the copies photo5 to photo34 of the run before
    // have to be gone.
    EXPECT_EQ(listing(), sorted(copies(5, "jpg") + QStringList{QStringLiteral("notes.txt"),
                                                               QStringLiteral("photo/cover.png"),
                                                               QStringLiteral("photo1.html")}));
    const ParsedPage page(firstPage);
    EXPECT_EQ(page.texts("//li/img/@src").size(), 5);
}

// After a relaunch a catalogue is reached only through New: its folder, typed into the save panel, is chosen
// rather than entered, and after a question that names it the catalogue is made again there. The half copy a
// killed run left beside the copies goes with the earlier catalogue; the folder's other files stay.
TEST_F(CatalogueRoadTest, NewMakesACatalogueAgainInItsOwnFolder)
{
    launchAs(QStringLiteral("Kestrand Photo Grid"));
    const QString album = pathInHome(QStringLiteral("album"));
    for (int n = 0; n < 3; ++n)
        writePhoto(QStringLiteral("%1/p%2.png").arg(album).arg(n), n);
    const QString catalogue = pathInHome(QStringLiteral("grid"));
    QDir().mkpath(catalogue);
    // The photos' folder as chosen in the panels given.
    const auto makeIn = [&](PhotoCatalogSettingsWindowController& settings, ScriptedFilePanels& chosen) {
        // Copying is switched on for each window, since a second window after the relaunch does
        // not share the setting made in the first.
        settings.duplicateOptionSegmentedControl()->setSelectedSegment(1);
        alerts.answer(QStringLiteral("Next"));
        alerts.answer(QStringLiteral("Dismiss"));
        chosen.choose({album});
        QTest::mouseClick(settings.findChild<QPushButton*>(QStringLiteral("selectInputPhotoFolderButton")),
                          Qt::LeftButton);
        // An EXPECT and not an ASSERT, because the lambda returns a string and ASSERT can only be
        // used where nothing is returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return alerts.messages().contains(QStringLiteral("Done!")); }, 30000));
        return alertNamed(QStringLiteral("Done!")).informative;
    };
    delegate->launchSimplifiedWindowController(catalogue);
    makeIn(*road().photoCatalogSettingsWindowController(), panels);
    const QDir copies(QDir(catalogue).filePath(QStringLiteral("photo")));
    ASSERT_EQ(copies.entryList(QDir::Files).size(), 3);
    // Written after the first run so that the second one finds it. Its leading dot hides it on
    // Unix systems, which is why the last listing asks for hidden files.
    writeBytes(copies.filePath(QStringLiteral(".photo1.png.k3x9q2")), 40);
    writeBytes(QDir(catalogue).filePath(QStringLiteral("notes.txt")), 5);

    // Relaunched: the settings window of the catalogue went with the program.
    delegate.reset();
    launchAs(QStringLiteral("Kestrand Photo Grid"));
    // The relaunch brings no settings window back, so the one found later must come from the
    // command.
    ASSERT_EQ(road().photoCatalogSettingsWindowController(), nullptr);
    alerts.clear();
    // Queued before the command, because the question about the existing catalogue comes up while
    // the command runs.
    alerts.answer(QStringLiteral("Make Again"));
    {
        // Set up before the command that opens the panel, and gone with the end of the block,
        // before scripted panels are used again.
        PanelTyping typing(catalogue);
        delegate->sendActionNamed(QStringLiteral("saveNewWebsite"));
        EXPECT_TRUE(typing.answered());
        EXPECT_FALSE(typing.stayedOpen()) << "the panel entered the catalogue's folder";
    }
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("Make the catalogue in \"grid\" again?"));
    // Three photos fit on one page, so the question speaks of 1 page and 3 copies. The half copy
    // is not counted as a fourth.
    EXPECT_TRUE(alerts.records().first().informative.contains(QStringLiteral("1 page(s) and 3 copied file(s)")))
        << alerts.records().first().informative.toStdString();
    // Escape has to mean Cancel here, since the other answer replaces files.
    EXPECT_EQ(alerts.records().first().escape, QStringLiteral("Cancel"));
    PhotoCatalogSettingsWindowController* settings = road().photoCatalogSettingsWindowController();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->openWebsiteFolderPath(), catalogue);

    // The save panel was the real one; the photos' folder is chosen as scripted again.
    ScriptedFilePanels folders;
    alerts.clear();
    const QString replaced = makeIn(*settings, folders);
    EXPECT_TRUE(replaced.contains(QStringLiteral("It replaced the catalogue that was in this folder")))
        << replaced.toStdString();
    // The names come sorted, and hidden files are included: exactly three copies means that the
    // half copy has been removed.
    EXPECT_EQ(copies.entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({QStringLiteral("photo0.png"), QStringLiteral("photo1.png"), QStringLiteral("photo2.png")}));
    EXPECT_TRUE(QFileInfo::exists(QDir(catalogue).filePath(QStringLiteral("notes.txt"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(catalogue).filePath(QStringLiteral("photo1.html"))));
}

TEST_F(CatalogueRoadTest, PagesThatCannotBeWrittenAreNamedInTheClosingAlert)
{
    launchAs(QStringLiteral("Kestrand Video Grid"));
    const QString scanned = pathInHome(QStringLiteral("films"));
    writeBytes(scanned + QStringLiteral("/a.mp4"), 10);
    // The folder is not created, so the page has nowhere to go while the scan itself succeeds.
    const QString missing = pathInHome(QStringLiteral("no such folder"));
    delegate->launchSimplifiedWindowController(missing);
    PhotoCatalogSettingsWindowController& settings = *road().photoCatalogSettingsWindowController();
    // The video grid offers the file path box that the photo grid hides.
    EXPECT_TRUE(settings.filePathCheckbox()->isVisibleTo(&settings));
    EXPECT_TRUE(
        settings.supportedFileTypeLabel()->text().endsWith(QStringLiteral("MP4, MOV, AVI, OGG and WEBM.")));

    alerts.answer(QStringLiteral("Next"));
    alerts.answer(QStringLiteral("Launch Now"));
    scan(settings, scanned, QStringLiteral("Done!"));

    const QString page = QDir(missing).filePath(QStringLiteral("video1.html"));
    // One film makes one page, and that page is the single failed file. arg() replaces both places
    // marked %1, so the path is expected twice, as the place of saving and as the first failure.
    EXPECT_EQ(alertNamed(QStringLiteral("Done!")).informative,
              QStringLiteral(
                  "Saved at selected path:\n %1\n\n1 file(s) could not be written or copied, the first:\n %1")
                  .arg(page));
}

// Each wait of the road says how far it is (done of total, or what it counted so far while the total is
// unknown), and every way of stopping it from its progress window stops it: the alert says what was done,
// and no page is written.
struct StoppedWait {
    const char* product;
    const char* extension; // of the files scanned
    // How many files are scanned; large enough that work remains after the reported step.
    int count;
    // Whether the window is set to copy the files, which decides what the wait consists of.
    bool copies;
    const char* reportedText; // the wait is stopped as the job reports this step
    // The amount done that the job reports at that moment, compared together with the text.
    int reportedStep;
    // What the progress window must show when the wait is stopped.
    const char* status;
    // The title of the alert that follows the stop, also used to find its record.
    const char* message;
    const char* text;
};

// In the two grids the item after the reported step is still finished before the job ends: stopped
// at 10 of 30, the alert speaks of 11 copies, and at 5 of 20 of 6 videos. The folder count has no
// known total, so its status says 500 so far, and its 1100 files leave more to count after that.
const StoppedWait kStoppedWaits[] = {
    {"Folder Size Ombrel", "bin", 1100, false, "Counted 500 files and folders", 500,
     "Please wait: 500 so far", "Scan Stopped",
     "The scan was stopped after it had looked at 500 files and folders. Nothing was catalogued."},
    {"Kestrand Photo Grid", "png", 30, true, "Step 1: Preparing to generate grid", 10,
     "Please wait: 10/30 completed", "Catalogue Stopped",
     "Stopped after 11 of 30 files were copied. No page was written, and the catalogue folder is as it was."},
    {"Kestrand Video Grid", "mp4", 20, false, "Generating Grid", 5, "Please wait: 5/20 completed",
     "Catalogue Stopped",
     "Stopped after 6 of 20 videos were prepared. No page was written, and nothing was removed from the "
     "folder."},
};

// A way of stopping a wait: those of the progress window, and the close of the settings window the wait came
// from.
struct WaitStop {
    std::string how;
    // Gets both windows, since one of the ways acts on the settings window and the others on the
    // progress window.
    std::function<void(ProgressIndicatorWindowController&, QWidget& settings)> stop;
    // The program ends after this way, so the test has to run the loop until it quits.
    bool quits = false;
    // The settings window must be hidden afterwards; after the other ways that do not quit it must
    // stay usable.
    bool closesSettings = false;
};

std::vector<WaitStop> waitStops()
{
    std::vector<WaitStop> ways;
    // The lambda keeps its own copy of the action, as the loop variable is only a reference. The
    // unused second argument lets the shared stops fit the signature of this table.
    for (const ProgressStop& way : kProgressStops)
        ways.push_back({way.how, [stop = way.stop](auto& progress, QWidget&) { stop(progress); }});
    ways.push_back(
        {"settings window closed", [](auto&, QWidget& settings) { settings.close(); }, false, true});
    ways.push_back(
        {kQuitFromProgress.how, [](auto& progress, QWidget&) { kQuitFromProgress.stop(progress); }, true});
    return ways;
}

// Escape, Cancel and the close box leave the settings window answering; closing the settings window stops the
// wait as they do, has the same said, and only then closes the window; Ctrl+Q in the progress window stops
// the wait as they do, has the same said, and only then quits the program.
TEST_F(CatalogueRoadTest, EveryWaitSaysHowFarItIsAndEveryWayOfStoppingItSaysWhatWasDone)
{
    for (const WaitStop& way : waitStops()) {
        for (const StoppedWait& wait : kStoppedWaits) {
            SCOPED_TRACE(std::string(wait.product) + " " + way.how);
            // The alerts of the round before carry the same titles for the same product and would
            // satisfy the wait too early.
            alerts.clear();
            launchAs(QString::fromLatin1(wait.product));
            // Product and way together give each round its own folders, so that nothing written in
            // one round can be found in another.
            const QString name = QLatin1String(wait.product) + u' ' + QString::fromStdString(way.how);
            const QString scanned = pathInHome(QStringLiteral("scanned/") + name);
            for (int n = 0; n < wait.count; ++n)
                writePhoto(QStringLiteral("%1/f%2.%3").arg(scanned).arg(n).arg(QLatin1String(wait.extension)), n);
            const QString catalogue = pathInHome(QStringLiteral("catalogues/") + name);
            QDir().mkpath(catalogue);
            delegate->launchSimplifiedWindowController(catalogue);
            CatalogueSettingsWindow* settings = road().fileCatalogSettingsWindowController();
            if (PhotoCatalogSettingsWindowController* photos = road().photoCatalogSettingsWindowController()) {
                photos->duplicateOptionSegmentedControl()->setSelectedSegment(wait.copies ? 1 : 0);
                settings = photos;
            }
            // Turns null if the window is destroyed, which the plain pointer cannot tell. It is
            // checked before the plain pointer is used again after the wait.
            const QPointer<QWidget> settingsWindow = settings;

            // Set up before the click, since the job may reach the step while the click is
            // handled. The condition ignores the total and compares amount and text, because
            // another step of the same job could report the same number.
            const ActionDuringJob stop(
                [&](int done, int, const QString& text) {
                    return done == wait.reportedStep && text == QLatin1String(wait.reportedText);
                },
                [&way, settings] { way.stop(*DataCentre::sharedProgressWindow(), *settings); });
            // The user clicks in the settings window, which has the keyboard by then.
            ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
            // The two grids report their step only after the summary has been answered, so without
            // Next there would be nothing to stop.
            alerts.answer(QStringLiteral("Next"));
            // When the stop quits the program, the click is made here and not through scan(),
            // because the loop has to run to the end of the program and not just to an alert. The
            // alert is then looked for among the records.
            if (way.quits) {
                panels.choose({scanned});
                QTest::mouseClick(
                    settings->findChild<QPushButton*>(QStringLiteral("selectInputPhotoFolderButton")),
                    Qt::LeftButton);
                EXPECT_TRUE(runUntilTheProgramQuits());
                EXPECT_TRUE(alerts.messages().contains(QString::fromLatin1(wait.message)))
                    << alerts.messages().join(u'|').toStdString();
                EXPECT_TRUE(visibleWindows().isEmpty()) << visibleWindows().size() << " windows still shown";
            } else {
                scan(*settings, scanned, QString::fromLatin1(wait.message));
                ASSERT_TRUE(settingsWindow);
                // The alert is recorded before the window closes, so the closing needs a wait of
                // its own.
                if (way.closesSettings)
                    EXPECT_TRUE(QTest::qWaitFor([settings] { return !settings->isVisible(); }, 5000));
                else
                    EXPECT_TRUE(settings->isVisible() && settings->isEnabled());
                // The progress window may be gone or only hidden; both are right, but it must not
                // stay in view.
                EXPECT_TRUE(DataCentre::sharedProgressWindow() == nullptr ||
                            !DataCentre::sharedProgressWindow()->isVisible());
            }

            // Shows that the job did report the step and the stop was carried out. The status
            // checked below was taken at that moment.
            EXPECT_TRUE(stop.acted());
            EXPECT_TRUE(stop.progressWindowActive());
            EXPECT_EQ(stop.status(), QLatin1String(wait.status));
            EXPECT_EQ(alertNamed(QString::fromLatin1(wait.message)).informative, QLatin1String(wait.text));
            EXPECT_TRUE(QDir(catalogue).entryList({QStringLiteral("*.html")}).isEmpty());
            // Nor is a copy: the folder is as it was.
            EXPECT_TRUE(QDir(catalogue).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                << QDir(catalogue)
                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                       .join(u' ')
                       .toStdString();
            // Gives a job that went on in spite of the stop the time to report its end, which the
            // next line then rules out.
            QTest::qWait(50);
            EXPECT_FALSE(alerts.messages().contains(QStringLiteral("Done!")));
        }
    }
}

TEST_F(CatalogueRoadTest, ThePhotoTimelineChoosesItsFolderFromTheMenu)
{
    launchAs(QStringLiteral("My Photos Drimble"));
    QAction* item = delegate->mainMenu().item(QStringLiteral("selectPhotosInputFolderMenuItem"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(MainMenu::actionName(item), QStringLiteral("selectInputPhotoFolder"));
    // Validation sets the state of the items, so it runs before the item is asked whether it is
    // enabled.
    delegate->validateAllMenuItems();
    EXPECT_TRUE(item->isEnabled());
    // The panel is answered with Cancel, so the command must ask exactly once and leave the input
    // folder empty.
    panels.cancel();
    delegate->sendAction(item);
    EXPECT_EQ(panels.requestCount(), 1);
    EXPECT_FALSE(panels.lastRequest().canChooseFiles);
    EXPECT_TRUE(panels.lastRequest().canChooseDirectories);
    EXPECT_TRUE(road().catalogueInputFolder().isEmpty());
}

TEST_F(CatalogueRoadTest, TheDocumentWindowsOwnCatalogueSettingsWriteTheCatalogueIntoItsWebsite)
{
    launchAs(QStringLiteral("Kestrand Photo Grid"));
    const ProductProfile& profile = DataCentre::profile();
    const QString site = pathInHome(QStringLiteral("sites/Trip"));
    QDir().mkpath(site);
    // A website needs a document to be opened. The bundled blank template, copied as the index
    // file with the product's own extension, is enough.
    const QString blank = QStringLiteral("Blank.") + profile.documentExtension;
    ASSERT_TRUE(QFile::copy(TemplateLibrary::bundleTemplatePath(QStringLiteral("blank"), blank),
                            QDir(site).filePath(QStringLiteral("index.") + profile.documentExtension)));
    panels.choose({site});
    delegate->sendActionNamed(QStringLiteral("openWebsite"));
    SKTWindowController* window = delegate->mainDocumentWindow();
    ASSERT_NE(window, nullptr);

    auto* item = window->findChild<QAction*>(QStringLiteral("photoCatalogSettingsToolbarItem"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Catalogue Settings"));
    item->trigger();
    // This settings window is a child of the document window, so it is looked for there and not on
    // the road.
    auto* settings = window->findChild<PhotoCatalogSettingsWindowController*>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    // Unlike the window the road opens, this one has no title of its own.
    EXPECT_TRUE(settings->windowTitle().isEmpty());
    EXPECT_EQ(settings->openWebsiteFolderPathLabel()->text(), window->openWebsiteFolderPath());
    EXPECT_EQ(settings->openWebsiteFolderPath(), site);
    // Triggering the item again after hiding must bring the same window back. A second one would
    // show in the count below.
    settings->hide();
    item->trigger();
    EXPECT_EQ(window->findChildren<PhotoCatalogSettingsWindowController*>().size(), 1);
    EXPECT_TRUE(settings->isVisible());

    const QString scanned = pathInHome(QStringLiteral("album"));
    writePhoto(scanned + QStringLiteral("/p1.jpg"));
    settings->photoCatalogTitleTextField()->setText(QStringLiteral("Our trip"));
    alerts.answer(QStringLiteral("Next"));
    alerts.answer(QStringLiteral("Dismiss"));
    scan(*settings, scanned, QStringLiteral("Done!"));
    // The page goes into the folder of the open website, named by the product's noun and the page
    // number.
    const ParsedPage first(QDir(site).filePath(profile.pageNoun + QStringLiteral("1.html")));
    EXPECT_EQ(first.texts("//h1"), QStringList{QStringLiteral("Our trip")});
}

// The two products that copy what they catalogue, with where their items' sources stand on a page.
struct CopyingProduct {
    const char* product;
    const char* extension;
    // The XPath of the source attributes, which finds the items on a page of this product.
    const char* sources;
};

const CopyingProduct kCopyingProducts[] = {
    {"Kestrand Photo Grid", "jpg", "//li/img/@src"},
    {"Kestrand Video Grid", "mp4", "//video/source/@src"},
};

// What is scanned once a catalogue with copies stands in "Pictures/Katalog", made from "Pictures": the
// catalogue's own folder, its parent "Pictures" again, or "Pictures" for a new catalogue elsewhere, beside
// the earlier one.
enum class Rescan { OwnFolder, Parent, BesideAnEarlierCatalogue };

// Combines a product with a kind of second scan, and adds a run that can also end at the summary
// and a reading of the bytes the page really shows.
class CatalogueCopiesTest : public CatalogueRoadTest,
                            public testing::WithParamInterface<std::tuple<CopyingProduct, Rescan>> {
protected:
    // Scans the folder into the catalogue of the window and answers Next and Dismiss; waits for the closing
    // alert, or for a summary that offers no Next.
    void run(CatalogueSettingsWindow& settings, const QString& folder)
    {
        // Both messages waited for below may be left from the first run, so the records have to go
        // before the second.
        alerts.clear();
        alerts.answer(QStringLiteral("Next"));
        alerts.answer(QStringLiteral("Dismiss"));
        panels.choose({folder});
        QTest::mouseClick(settings.findChild<QPushButton*>(QStringLiteral("selectInputPhotoFolderButton")),
                          Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QStringList messages = alerts.messages();
                // A summary with Next is only a stage on the way to the closing alert. One without
                // it is the end, which is what a scan of the catalogue's own folder comes to.
                return messages.contains(QStringLiteral("Done!")) ||
                       (messages.contains(QStringLiteral("Summary")) &&
                        !alertNamed(QStringLiteral("Summary")).buttons.contains(QStringLiteral("Next")));
            },
            30000));
    }

    // The bytes of every item the catalogue's first page shows, in the page's order.
    static QList<QByteArray> shownBytes(const QString& catalogue, const char* sources)
    {
        QList<QByteArray> shown;
        // Only the first page is read, so the caller has to choose a page size that holds every
        // item.
        const ParsedPage page(
            QDir(catalogue).filePath(DataCentre::profile().pageNoun + QStringLiteral("1.html")));
        for (const QString& source : page.texts(sources)) {
            QFile file(QDir(catalogue).filePath(source));
            // A source that cannot be opened still adds an entry, an empty one, so a broken
            // reference fails the comparison and does not just shorten the list.
            shown << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        // Sorted by content, as the originals are in the test, so the comparison asks which items
        // are shown and how often, whatever their place on the page.
        std::sort(shown.begin(), shown.end());
        return shown;
    }
};

std::string copiesTestName(const testing::TestParamInfo<std::tuple<CopyingProduct, Rescan>>& info)
{
    // Indexed by the value of the enum, so the two have to keep the same order. GoogleTest allows
    // no spaces in test names, hence their removal from the product.
    static const char* const kRescans[] = {"OwnFolder", "Parent", "BesideAnEarlierCatalogue"};
    return QString::fromLatin1(std::get<0>(info.param).product).remove(u' ').toStdString() +
           kRescans[int(std::get<1>(info.param))];
}

// A catalogue never takes in copies a catalogue made: neither its own, scanned from its folder or the folder
// above, nor an earlier catalogue's. Each item is shown once, each copy holds its own item's bytes, and the
// summary says what was left out and where.
TEST_P(CatalogueCopiesTest, AScanLeavesOutTheCopiesOfCataloguesAndSaysSo)
{
    const auto& [copying, rescan] = GetParam();
    launchAs(QString::fromLatin1(copying.product));
    const QString pictures = pathInHome(QStringLiteral("Pictures"));
    QList<QByteArray> originals;
    // Even numbers go to one folder and odd ones to the other. The dates run backwards, p11 being
    // the oldest, so the order by date differs from the order of the names and a copy holding
    // another item's bytes can be noticed.
    for (int n = 0; n < 12; ++n) {
        const QString path = QStringLiteral("%1/%2/p%3.%4")
                                 .arg(pictures)
                                 .arg(n % 2 ? "trip" : "home")
                                 .arg(n)
                                 .arg(copying.extension);
        // Photos have to be readable pictures. For films any bytes will do, and the lengths 10 to
        // 21 make each one different.
        if (QLatin1String(copying.extension) == QLatin1String("jpg"))
            writePhoto(path, n);
        else
            writeBytes(path, 10 + n);
        setModified(path, QDateTime(QDate(2020, 1, 1).addDays(11 - n), QTime(9, 0)));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        originals << file.readAll();
    }
    std::sort(originals.begin(), originals.end());
    const QString katalog = pictures + QStringLiteral("/Katalog");
    QDir().mkpath(katalog);
    delegate->launchSimplifiedWindowController(katalog);
    PhotoCatalogSettingsWindowController* settings = road().photoCatalogSettingsWindowController();
    settings->duplicateOptionSegmentedControl()->setSelectedSegment(1);
    // Twelve items would not fit at ten a page; the second segment keeps them on the first page,
    // the only one that is read.
    settings->photosPerPageSegmentedControl()->setSelectedSegment(1);
    run(*settings, pictures);
    // The starting point has to be right before the second scan, or a fault in the first catalogue
    // would look like one of the rescan.
    ASSERT_EQ(shownBytes(katalog, copying.sources), originals);

    QString written = katalog;
    QString scanned = pictures;
    if (rescan == Rescan::OwnFolder)
        scanned = katalog;
    if (rescan == Rescan::BesideAnEarlierCatalogue) {
        written = pathInHome(QStringLiteral("grid"));
        QDir().mkpath(written);
        delegate->launchSimplifiedWindowController(written);
        // The window for the new folder is fetched afresh and its options are set again before it
        // is used.
        settings = road().photoCatalogSettingsWindowController();
        settings->duplicateOptionSegmentedControl()->setSelectedSegment(1);
        settings->photosPerPageSegmentedControl()->setSelectedSegment(1);
    }
    run(*settings, scanned);

    const QString summary = alertNamed(QStringLiteral("Summary")).informative;
    // Whichever folder is scanned, the twelve copies met are those in the first catalogue, so the
    // same sentence is expected in all three cases.
    const QString leftOut =
        QStringLiteral(
            "\n\nLeft out: 12 file(s) a catalogue copied, so that none is catalogued twice, in:\n ") +
        katalog;
    EXPECT_TRUE(summary.endsWith(leftOut)) << summary.toStdString();
    // The catalogue's own folder holds nothing but copies and pages, so nothing is left to list.
    // In the other two cases the twelve originals are counted, not 24 files.
    if (rescan == Rescan::OwnFolder)
        EXPECT_TRUE(summary.startsWith(QStringLiteral("Did not find any supported files in this folder")))
            << summary.toStdString();
    else
        EXPECT_TRUE(summary.startsWith(QStringLiteral("Total count: 12\n"))) << summary.toStdString();
    // After a scan of its own folder the catalogue must still show what it did before, because
    // that run ended at the summary and replaced nothing.
    EXPECT_EQ(shownBytes(written, copying.sources), originals);
    // The first catalogue stays whole too when the new one was written beside it.
    EXPECT_EQ(shownBytes(katalog, copying.sources), originals);
}

// Two products and three kinds of rescan make six tests.
INSTANTIATE_TEST_SUITE_P(CopyingProducts, CatalogueCopiesTest,
                         testing::Combine(testing::ValuesIn(kCopyingProducts),
                                          testing::Values(Rescan::OwnFolder, Rescan::Parent,
                                                          Rescan::BesideAnEarlierCatalogue)),
                         copiesTestName);

// A catalogue stopped while it copied, before it wrote a page, left its first copies in "Pictures/Alt" beside
// the photos. A scan of "Pictures" knows them by the test a catalogue made again knows its folder by, leaves
// them out and says so: in the photo grid, in the photo timeline (whose folder choice is a menu command) and
// in the video grid.
struct StoppedCatalogueScan {
    const char* product;
    const char* extension;
    // Whether the folder is chosen by the menu command; otherwise a settings window is opened and
    // its button clicked.
    bool fromMenu;
};

const StoppedCatalogueScan kStoppedCatalogueScans[] = {
    {"Kestrand Photo Grid", "jpg", false},
    {"My Photos Drimble", "jpg", true},
    {"Kestrand Video Grid", "mp4", false},
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// the struct. Failures then print the product's name and not the bytes of the struct.
void PrintTo(const StoppedCatalogueScan& scan, std::ostream* out)
{
    *out << scan.product;
}

class StoppedCatalogueCopiesTest : public CatalogueRoadTest,
                                   public testing::WithParamInterface<StoppedCatalogueScan> {};

TEST_P(StoppedCatalogueCopiesTest, AScanLeavesOutTheCopiesOfACatalogueStoppedBeforeItsPages)
{
    const StoppedCatalogueScan& scanned = GetParam();
    launchAs(QString::fromLatin1(scanned.product));
    const QString noun = DataCentre::profile().pageNoun;
    const QString extension = QString::fromLatin1(scanned.extension);
    const QString pictures = pathInHome(QStringLiteral("Pictures"));
    constexpr int kPhotos = 12;
    constexpr int kCopied = 5;
    QStringList photos;
    for (int n = 0; n < kPhotos; ++n) {
        photos << QStringLiteral("%1/home/p%2.%3").arg(pictures).arg(n).arg(extension);
        if (extension == QLatin1String("jpg"))
            writePhoto(photos.last(), n);
        else
            writeBytes(photos.last(), 10 + n);
    }
    const QString alt = pictures + QStringLiteral("/Alt");
    // Folder and file names come from the functions of the program itself, so the copies planted
    // here carry the names it gives its own. No page is written beside them, as after an early
    // stop.
    const QDir copies(CatalogueFiles::copiesFolder(alt, noun));
    QDir().mkpath(copies.path());
    // The first five photos are copied byte for byte as numbers 0 to 4, which makes 17 files in
    // the scanned tree.
    for (int k = 0; k < kCopied; ++k)
        ASSERT_TRUE(QFile::copy(photos.at(k), copies.filePath(CatalogueFiles::copyName(noun, k, extension))));

    // Cancel ends the run at the summary; what the scan found is enough, and no catalogue is
    // written.
    alerts.answer(QStringLiteral("Cancel"));
    panels.choose({pictures});
    if (scanned.fromMenu) {
        // Starts the same scan without a settings window, since the choice of folder was queued
        // above for either way.
        delegate->sendActionNamed(QStringLiteral("selectInputPhotoFolder"));
    } else {
        const QString katalog = pictures + QStringLiteral("/Katalog");
        QDir().mkpath(katalog);
        delegate->launchSimplifiedWindowController(katalog);
        QTest::mouseClick(road().photoCatalogSettingsWindowController()->findChild<QPushButton*>(
                              QStringLiteral("selectInputPhotoFolderButton")),
                          Qt::LeftButton);
    }
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return alerts.messages().contains(QStringLiteral("Summary")); }, 30000));

    const QString summary = alertNamed(QStringLiteral("Summary")).informative;
    // Twelve and not 17: the five copies must not enter the total.
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Total count: %1\n").arg(kPhotos)))
        << summary.toStdString();
    EXPECT_TRUE(summary.endsWith(
        QStringLiteral(
            "\n\nLeft out: %1 file(s) a catalogue copied, so that none is catalogued twice, in:\n %2")
            .arg(kCopied)
            .arg(alt)))
        << summary.toStdString();
    QStringList catalogued;
    // The records of the scan are still in the list after Cancel, so they show exactly which files
    // were taken.
    for (const auto& record : std::as_const(DataCentre::catalogFileList()))
        catalogued << record->filePath();
    // Both lists are sorted as text, since the scan has its own order and p10 comes before p2 in
    // this one.
    catalogued.sort();
    photos.sort();
    EXPECT_EQ(catalogued, photos);
}

INSTANTIATE_TEST_SUITE_P(CataloguingProducts, StoppedCatalogueCopiesTest,
                         testing::ValuesIn(kStoppedCatalogueScans),
                         [](const testing::TestParamInfo<StoppedCatalogueScan>& info) {
                             // Test names may not contain spaces, so they are taken out of the
                             // product's name.
                             return QString::fromLatin1(info.param.product).remove(u' ').toStdString();
                         });

} // namespace
