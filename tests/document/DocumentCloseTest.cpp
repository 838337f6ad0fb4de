/*
 * Follows a document from the question asked on closing to the answer its delegate hears, and
 * checks the names it goes by in its window, its questions and its files. The fixture's save
 * operation only counts its calls and answers `saveSucceeds`, so a test decides whether a save
 * works without writing a file. Answers to the question are scripted through `alerts` before the
 * close is asked for. Some tests change the shared product profile or the window factory, which
 * DocumentTest puts back afterwards.
 */
#include "DocumentTestSupport.h"

#include "platform/Alert.h"

#include <optional>

namespace {

class DocumentCloseTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // `saveSucceeds` is read at each save, so a test can still change it after this. The
        // operation leaves the edited state alone.
        document.setSaveOperation([this](SKTDocument&) {
            ++saves;
            return saveSucceeds;
        });
    }
    // One insertion with its undo group closed, which is enough for the document to count as
    // edited.
    void edit()
    {
        document.insertGraphics({graphicAt(QRectF(0, 0, 5, 5))}, {0});
        document.undoManager().checkpoint();
    }

    SKTDocument document;
    int saves = 0;
    bool saveSucceeds = true;
};

TEST_F(DocumentCloseTest, AnUneditedDocumentClosesWithoutAsking)
{
    bool heard = false;
    // The delegate hears the decision before the call returns, and the same answer is the return
    // value.
    EXPECT_TRUE(document.canCloseDocumentWithDelegate(
        [&](SKTDocument& doc, bool shouldClose) { heard = shouldClose && &doc == &document; }));
    EXPECT_TRUE(heard);
    EXPECT_TRUE(alerts.records().isEmpty());
    EXPECT_EQ(saves, 0);
}

TEST_F(DocumentCloseTest, AnEditedDocumentAsksTheQuestionAndFollowsTheAnswer)
{
    // Only "Yes" saves. When that save fails the document stays open, so the last case differs
    // from the one before it in the outcome but not in the number of saves.
    const struct {
        const char* answer;
        bool saveSucceeds;
        bool closes;
        int saves;
    } cases[] = {
        {"Cancel", true, false, 0},
        {"No", true, true, 0},
        {"Yes", true, true, 1},
        {"Yes", false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case gets its own document and save counter, so edits and saves of one case cannot
        // reach the next.
        SKTDocument doc;
        int saved = 0;
        doc.setSaveOperation([&](SKTDocument&) {
            ++saved;
            return c.saveSucceeds;
        });
        doc.insertGraphics({graphicAt(QRectF())}, {0});
        alerts.clear();
        alerts.answer(QString::fromLatin1(c.answer));
        // Left empty until the delegate is called, so a delegate that is never called fails the
        // comparison below instead of passing for false.
        std::optional<bool> heard;
        EXPECT_EQ(
            doc.canCloseDocumentWithDelegate([&](SKTDocument&, bool shouldClose) { heard = shouldClose; }),
            c.closes);
        EXPECT_EQ(heard, c.closes);
        EXPECT_EQ(saved, c.saves);
        ASSERT_EQ(alerts.records().size(), 1);
        const auto& alert = alerts.records().first();
        EXPECT_EQ(alert.message, QStringLiteral("This file has changed"));
        // A page without a window or a file goes by the name of a page never saved.
        EXPECT_EQ(alert.informative, QStringLiteral("Do you want to save the changes to \"Untitled\"?"));
        EXPECT_EQ(alert.buttons, QStringList({"Yes", "No", "Cancel"}));
    }
}

// What a document's window and questions call it: never blank, so no window goes without a name.
TEST_F(DocumentCloseTest, TheDocumentIsNamedByItsRecordItsTitleOrItsFile)
{
    // The names are tried in turn. "Pet Name" is not in the record, and a title of two blanks
    // counts as none, so that case falls back to the file name. A real title is followed by the
    // file name in brackets unless `titleAlone` is set or there is no file.
    const struct {
        const char* what;
        QStringList recordKeys;
        bool titleAlone;
        QString title;
        QString file;
        QString expected;
    } cases[] = {
        {"a record",
         {"Owner First Name", "Owner Last Name"},
         true,
         "  ",
         "/r/North/profile1.dovrinprofile",
         "Jane Doe"},
        {"a record of no name yet",
         {"Pet Name"},
         true,
         "  ",
         "/r/North/profile1.dovrinprofile",
         "profile1.dovrinprofile"},
        {"a titled page",
         {},
         false,
         "Contact us",
         "/s/Site/contact.velkpage",
         "Contact us (contact.velkpage)"},
        {"a page titled alone", {}, true, "card", "/p/Gift/card.vavivu", "card"},
        {"a form without a title", {}, false, "", "/f/form.quarnel", "form.quarnel"},
        {"a page never saved", {}, false, "", "", "Untitled"},
        {"a titled page never saved", {}, false, "Blank", "", "Blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The profile is shared by the whole program, so both fields are set in every case to keep
        // the case before from showing through.
        DataCentre::mutableProfile().pageTitleProfileKeys = c.recordKeys;
        DataCentre::mutableProfile().useOfficialPageName = c.titleAlone;
        SKTDocument page;
        // The last name is stored with a blank in front, yet the expected "Jane Doe" has just one
        // blank between its parts.
        page.setProfileDictionary({{"Owner First Name", "Jane"}, {"Owner Last Name", " Doe"}});
        page.setPageOfficialName(c.title);
        page.setFileLocation(c.file);
        page.updateWindowTitle();
        EXPECT_EQ(page.windowTitle(), c.expected);
    }
}

TEST_F(DocumentCloseTest, ASavedDocumentIsNoLongerEdited)
{
    edit();
    // Takes the place of the fixture's operation, because here the save itself has to clear the
    // edited state.
    document.setSaveOperation([](SKTDocument& doc) {
        doc.setDocumentEdited(false);
        return true;
    });
    alerts.answer(QStringLiteral("Yes"));
    EXPECT_TRUE(document.canCloseDocumentWithDelegate());
    EXPECT_FALSE(document.isDocumentEdited());
    EXPECT_TRUE(document.canCloseDocumentWithDelegate());
    // Still the one question from the first close; the second close found nothing to save.
    EXPECT_EQ(alerts.records().size(), 1);
}

TEST_F(DocumentCloseTest, ProductsWhosePagesAreNeverEditedNeverAsk)
{
    // This profile setting wins over both an undoable edit and an edited mark set by hand.
    DataCentre::mutableProfile().neverEdited = true;
    edit();
    document.setDocumentEdited(true);
    EXPECT_FALSE(document.isDocumentEdited());
    EXPECT_FALSE(document.isDraft());
    EXPECT_TRUE(document.canCloseDocumentWithDelegate());
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(DocumentCloseTest, ClosingHidesTheDocumentsPanelsFirst)
{
    PlainDocumentWindow* window = nullptr;
    // `window` is filled in when the factory runs, so it is null until makeWindowControllers() has
    // been called.
    usePlainWindows(window);
    document.makeWindowControllers();
    ASSERT_NE(window, nullptr);
    edit();
    alerts.answer(QStringLiteral("Cancel"));
    EXPECT_FALSE(document.canCloseDocumentWithDelegate());
    // The panels are hidden even though the answer was to keep the document open.
    EXPECT_EQ(window->calls, QStringList({"hideAllDocPanels"}));
}

TEST_F(DocumentCloseTest, ADocumentGetsOneWindow)
{
    int made = 0;
    SKTDocument::setWindowControllerFactory([&](SKTDocument&) {
        ++made;
        return std::make_unique<PlainDocumentWindow>();
    });
    document.makeWindowControllers();
    DocumentWindow* window = document.windowController();
    // The second call neither runs the factory nor replaces the window, so pointers to the first
    // stay good.
    document.makeWindowControllers();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(document.windowController(), window);
    // The document passes this question on to its window, and the plain window answers "image7".
    EXPECT_EQ(document.grabNextImageName(), QStringLiteral("image7"));
    EXPECT_TRUE(SKTDocument::canConcurrentlyReadDocumentsOfType(QStringLiteral("quarnel")));
}

TEST_F(DocumentCloseTest, FileNamesComeFromTheLocationTheTemplateOrUntitled)
{
    EXPECT_EQ(document.createFileName(), QStringLiteral("untitled"));
    document.setMainTemplateName(QStringLiteral("Business"));
    EXPECT_EQ(document.createFileName(), QStringLiteral("Business"));
    document.setFileLocation(QStringLiteral("/home/me/pages/my.page.dovrinprofile"));
    // The location now wins over the template name, and only the last suffix is dropped:
    // my.page.dovrinprofile gives my.page.
    EXPECT_EQ(document.createFileName(), QStringLiteral("my.page"));
}

} // namespace
