#include "NamedPageAppTest.h"
#include "support/FileBytes.h"
#include "support/PageDocumentText.h"

#include "model/SKTText.h"
#include "window/SKTWindowController.h"

#include <QApplication>
#include <QFile>
#include <QTest>

// Another copy of the program stores the page while this window has it open: a save, and the write of the
// page when its window is left, ask before they write over that, and do what the user chose. The window's
// own writes never make it ask.

namespace {

const QString kChangedMessage = QStringLiteral("This page was changed by another program");
const QString kReopen = QStringLiteral("Reopen Stored Version");
const QString kReplace = QStringLiteral("Replace Stored Version");
const QString kSaveAs = QStringLiteral("Save As...");

class StoredPageChangedTest : public NamedPageAppTest, public ::testing::WithParamInterface<QString> {
protected:
    void type(const QString& text)
    {
        window->addGraphicViewTextBox(text, {}, -99, QRectF(40, 40 + 50 * typed++, 300, 40));
    }
    // File > Save in the window.
    void save()
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        delegate->sendActionNamed(QStringLiteral("saveDocument"));
    }
    // The window stops being the active one, as when another program's window is clicked.
    void leave()
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QApplication::setActiveWindow(nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isActiveWindow(); }));
    }
    // The other copy writes its version of the page document, later than this window's last writing.
    static void storeFromAnotherCopy(const QString& path, const QByteArray& bytes)
    {
        const QDateTime later = QFileInfo(path).lastModified().addSecs(2);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(later, QFileDevice::FileModificationTime));
    }
    bool shows(const QString& text) const
    {
        for (const std::shared_ptr<SKTGraphic>& graphic : window->document()->graphics()) {
            const auto box = std::dynamic_pointer_cast<SKTText>(graphic);
            if (box && box->textString() == text)
                return true;
        }
        return false;
    }
    // The one alert since the last look was the question about the changed page; it is forgotten.
    void expectAskedOnce()
    {
        ASSERT_EQ(alerts.messages(), QStringList{kChangedMessage});
        const ScriptedAlerts::Record& asked = alerts.records().first();
        EXPECT_TRUE(asked.informative.startsWith(u'"' + QFileInfo(document).fileName() + u'"'))
            << asked.informative.toStdString();
        EXPECT_EQ(asked.buttons, (QStringList{kSaveAs, kReopen, kReplace}));
        alerts.clear();
    }
    void expectNotAsked()
    {
        EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
        alerts.clear();
    }

    SKTWindowController* window = nullptr;
    QString document;
    int typed = 0;
};

} // namespace

TEST_P(StoredPageChangedTest, SavesAndLeavingWritesAskBeforeWritingOverAPageAnotherCopyStored)
{
    launchAs(GetParam());
    const bool writesOnLeaving = !DataCentre::profile().singleDocumentMode;
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    saveUnnamedPage(*window->document());
    document = window->document()->fileLocation();
    ASSERT_TRUE(QFileInfo(document).isFile());

    // Two versions of the page as saved here; the window's own saves, and leaving, never ask.
    type(QStringLiteral("Stored there"));
    save();
    const QByteArray theirs = fileBytes(document);
    type(QStringLiteral("Written here"));
    save();
    const QByteArray mine = fileBytes(document);
    ASSERT_NE(theirs, mine);
    type(QStringLiteral("Left"));
    leave();
    expectNotAsked();

    // The page opened again, as the next session opens it by its file.
    DocumentController& documents = delegate->documentController();
    ASSERT_TRUE(documents.closeDocument(window->document()));
    ASSERT_TRUE(QTest::qWaitFor([&documents] { return documents.documents().isEmpty(); }));
    ASSERT_NE(documents.openNamedDocument(document), nullptr);
    window = documentWindowInFront();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(shows(QStringLiteral("Written here")));
    expectNotAsked();

    // Save, kept from the other copy: the stored version is shown, and nothing is written.
    storeFromAnotherCopy(document, theirs);
    const QByteArray stored = fileBytes(document);
    type(QStringLiteral("Dropped"));
    alerts.answer(kReopen);
    save();
    expectAskedOnce();
    EXPECT_EQ(fileBytes(document), stored);
    EXPECT_TRUE(shows(QStringLiteral("Stored there")));
    EXPECT_FALSE(shows(QStringLiteral("Written here")));
    EXPECT_FALSE(shows(QStringLiteral("Dropped")));
    EXPECT_FALSE(window->document()->isDocumentEdited());

    // Leaving the window (Save where leaving writes nothing), over the other copy's: this version is stored.
    storeFromAnotherCopy(document, mine);
    type(QStringLiteral("Replacing"));
    alerts.answer(kReplace);
    writesOnLeaving ? leave() : save();
    expectAskedOnce();
    EXPECT_TRUE(pageFileOf(document).contains(QStringLiteral("Replacing")));
    EXPECT_FALSE(pageFileOf(document).contains(QStringLiteral("Written here")));

    // Save As: this version goes elsewhere, the other copy's stays.
    storeFromAnotherCopy(document, mine);
    const QByteArray othersVersion = fileBytes(document);
    const QString elsewhere =
        pathInHome(QStringLiteral("elsewhere/Kept.") + window->document()->settings().documentExtension());
    QDir().mkpath(QFileInfo(elsewhere).path());
    type(QStringLiteral("Elsewhere"));
    alerts.answer(kSaveAs);
    panels.choose({elsewhere});
    save();
    expectAskedOnce();
    EXPECT_EQ(fileBytes(document), othersVersion);
    EXPECT_TRUE(pageFileOf(elsewhere).contains(QStringLiteral("Elsewhere")));
    EXPECT_FALSE(window->document()->isDocumentEdited());

    // Its own writes after the question ask nothing.
    type(QStringLiteral("Plain"));
    save();
    type(QStringLiteral("Plain again"));
    leave();
    expectNotAsked();
}

INSTANTIATE_TEST_SUITE_P(EveryProductThatSavesPages, StoredPageChangedTest,
                         ::testing::ValuesIn(productsThatEditTheirPages()), productTestName);
