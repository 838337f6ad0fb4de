/*
 * Runs save, open and folder panels while a PanelTyping object enters a name, then compares the
 * path answered with the one expected. Running a panel blocks until it is answered, so the
 * PanelTyping is made before the call and asked afterwards what it saw: the start folder, the name
 * field and whether the panel stayed open. Questions and refusals go through the scripted alerts,
 * whose records show what the user would have read. One test answers its panels from the script
 * instead of by typing.
 */
#include "platform/FilePanel.h"
#include "support/PanelTyping.h"
#include "support/VelkTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// A name typed into a real panel is taken as typed: quotes, "<", ">", "&" and letters beyond ASCII are parts
// of a Linux file name, never a list of names, in the folder shown or the folder typed.

namespace {

// Gives each test a home of its own with two folders: Shown, where the panels start, and
// Elsewhere, which is reached only by typing its path.
class FilePanelTypingTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        // HOME belongs to the whole process, so the old value is kept for TearDown to put back.
        m_previousHome = qgetenv("HOME");
        qputenv("HOME", home().toUtf8());
        QDir().mkpath(shown());
        QDir().mkpath(elsewhere());
    }
    void TearDown() override
    {
        qputenv("HOME", m_previousHome);
        VelkTest::TearDown();
    }

    // Cuts the two characters "/x" off the end, so ".../user/x" becomes ".../user".
    QString home() const { return pathInHome(QStringLiteral("user/x")).chopped(2); }
    QString shown() const { return QDir(home()).filePath(QStringLiteral("Shown")); }
    QString elsewhere() const { return QDir(home()).filePath(QStringLiteral("Elsewhere")); }

    static FilePanelRequest saveRequest(const QString& folder, const QStringList& types = {})
    {
        FilePanelRequest request;
        request.kind = FilePanelRequest::Save;
        request.directory = folder;
        // No test types this name, so an answer containing it would mean the typed text had not
        // replaced the proposal.
        request.nameFieldValue = QStringLiteral("Proposed");
        request.allowedFileTypes = types;
        return request;
    }
    static FilePanelRequest folderRequest(const QString& folder)
    {
        FilePanelRequest request;
        request.directory = folder;
        request.canChooseFiles = false;
        request.canChooseDirectories = true;
        return request;
    }

    // Hidden entries are listed too, so that a dot file left behind by a panel would also be
    // noticed.
    QStringList entriesOf(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QByteArray m_previousHome;
};

// Each kind of panel: a save panel of a document or an export, of a new project folder, and a folder chooser.
TEST_F(FilePanelTypingTest, ASavePanelAnswersTheTypedNameWholeInTheFolderShownOrTyped)
{
    struct Case {
        const char* what;
        QStringList types;
        QString typed;
        QString expected;
    };
    // In the first case the type is added in the request's own letter case, giving ".PDF". In the
    // second the name already ends in ".quarnel", so nothing is added. The two folder cases offer
    // no type and must come back exactly as typed.
    const QList<Case> cases = {
        {"export as PDF",
         {"PDF"},
         QStringLiteral("Jane \"Doe\" <b>ü 北京"),
         QDir(shown()).filePath(QStringLiteral("Jane \"Doe\" <b>ü 北京.PDF"))},
        {"save as",
         {"quarnel"},
         QStringLiteral("Kontakt \"Tür\" <b>.quarnel"),
         QDir(shown()).filePath(QStringLiteral("Kontakt \"Tür\" <b>.quarnel"))},
        // What a save writes opens again: the panel's type is added to a name ending in another one, and kept
        // in the letter case typed.
        {"save as a form named like a page",
         {"quarnel"},
         QStringLiteral("Form.velkpage"),
         QDir(shown()).filePath(QStringLiteral("Form.velkpage.quarnel"))},
        {"save as with the type in capitals",
         {"quarnel"},
         QStringLiteral("Form.QUARNEL"),
         QDir(shown()).filePath(QStringLiteral("Form.QUARNEL"))},
        {"new website folder typed with its folder",
         {},
         QDir(elsewhere()).filePath(QStringLiteral("My \"quoted\" site")),
         QDir(elsewhere()).filePath(QStringLiteral("My \"quoted\" site"))},
        {"new label folder",
         {},
         QStringLiteral("Jam \"Labels\" & <b>x"),
         QDir(shown()).filePath(QStringLiteral("Jam \"Labels\" & <b>x"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelTyping typing(c.typed);
        const QString chosen = FilePanel::runSave(saveRequest(shown(), c.types));
        EXPECT_TRUE(typing.answered());
        EXPECT_EQ(typing.startFolder().toStdString(), shown().toStdString());
        // A panel that refused the name at first would have stayed open, so this shows the name
        // was accepted straight away.
        EXPECT_FALSE(typing.stayedOpen());
        EXPECT_EQ(chosen.toStdString(), c.expected.toStdString());
    }
    // None of these names is taken and each one's folder exists, so no case may raise a question
    // or a refusal.
    EXPECT_TRUE(alerts.records().isEmpty());
}

// A name is one the file system takes once the program adds its marks to it (counted in UTF-8 bytes), and no
// line break pasted with it stays a part of it.
TEST_F(FilePanelTypingTest, ASavePanelTakesNoNameTooLongAndNoControlCharacter)
{
    struct Case {
        const char* what;
        QString entered;
        PanelTyping::Entry entry;
        QString expected; // none: refused as too long
    };
    const QString news = QStringLiteral("News \"ü\" <b>");
    // Each ü takes two bytes in UTF-8. 110 of them make 220 bytes, or 223 with ".qz", and are
    // refused although Linux file systems commonly allow 255: the difference is the room kept for
    // the marks. 100 of them make 200 bytes, or 203 with ".qz", and are accepted.
    const QList<Case> cases = {
        {"300 letters", QString(300, u'n'), PanelTyping::Entry::Typed, {}},
        {"short in letters, long in bytes", QString(110, u'ü'), PanelTyping::Entry::Typed, {}},
        {"long in letters, short enough in bytes", QString(100, u'ü'), PanelTyping::Entry::Typed,
         QString(100, u'ü') + QStringLiteral(".qz")},
        {"a pasted line break", news + u'\n', PanelTyping::Entry::Pasted, news + QStringLiteral(".qz")},
        {"a pasted tab and carriage return", QStringLiteral("\tNews\r\n"), PanelTyping::Entry::Pasted,
         QStringLiteral("News.qz")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Records add up over the loop, and the checks below compare the whole list of messages
        // with this case's alone.
        alerts.clear();
        PanelTyping typing(c.entered, c.entry);
        const QString chosen = FilePanel::runSave(saveRequest(shown(), {"qz"}));
        EXPECT_TRUE(typing.answered());
        EXPECT_FALSE(typing.nameField().contains(u'\n'));
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(chosen.isNull());
            // A refusal tells the user and leaves the panel up for another try; the null answer
            // comes only when the panel is finally given up.
            EXPECT_TRUE(typing.stayedOpen());
            EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("The name is too long.")});
        } else {
            EXPECT_EQ(chosen.toStdString(), QDir(shown()).filePath(c.expected).toStdString());
            EXPECT_TRUE(alerts.messages().isEmpty());
        }
    }
    // A save panel only answers a path. Even the accepted names must leave no file behind, as
    // writing is the caller's work.
    EXPECT_TRUE(entriesOf(shown()).isEmpty());
}

TEST_F(FilePanelTypingTest, ASavePanelRefusesANameInAFolderThatIsNotThereAndNamesTheFolder)
{
    // The slash of "</b>" makes "Net "quoted" <b>x<" a folder, which does not exist.
    PanelTyping typing(QDir(elsewhere()).filePath(QStringLiteral("Net \"quoted\" <b>x</b>")));
    // The last slash splits the path, leaving "b>" as the file name and everything before it as
    // the folder to look for.
    EXPECT_TRUE(FilePanel::runSave(saveRequest(shown())).isNull());
    EXPECT_TRUE(typing.stayedOpen());
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message.toStdString(),
              QStringLiteral("The folder \"%1\" does not exist.")
                  .arg(QDir(elsewhere()).filePath(QStringLiteral("Net \"quoted\" <b>x<")))
                  .toStdString());
    // The missing folder must not be created on the way, neither where the panel started nor where
    // the path pointed.
    EXPECT_TRUE(entriesOf(shown()).isEmpty());
    EXPECT_TRUE(entriesOf(elsewhere()).isEmpty());
}

TEST_F(FilePanelTypingTest, ASavePanelAsksBeforeReplacingTheFileOfTheTypedName)
{
    // The file carries the full name with its type, while the tests below type it without: the
    // clash appears only once ".quarnel" has been added.
    const QString existing = QDir(shown()).filePath(QStringLiteral("Kontakt \"Tür\".quarnel"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // Declining the replacement must bring the user back to the panel, not end it with the
    // existing path.
    alerts.answer(QStringLiteral("Cancel"));
    {
        // The inner block ends this PanelTyping before the next one is made for the second panel.
        PanelTyping typing(QStringLiteral("Kontakt \"Tür\""));
        EXPECT_TRUE(FilePanel::runSave(saveRequest(shown(), {"quarnel"})).isNull());
        EXPECT_TRUE(typing.stayedOpen());
    }
    alerts.answer(QStringLiteral("Replace"));
    PanelTyping typing(QStringLiteral("Kontakt \"Tür\""));
    EXPECT_EQ(FilePanel::runSave(saveRequest(shown(), {"quarnel"})).toStdString(), existing.toStdString());
    // One question for each of the two panels: the earlier "Replace" or "Cancel" is not
    // remembered.
    ASSERT_EQ(alerts.records().size(), 2);
    EXPECT_EQ(alerts.records().first().message,
              QStringLiteral("\"Kontakt \"Tür\".quarnel\" already exists."));
    EXPECT_EQ(alerts.records().first().buttons, (QStringList{"Replace", "Cancel"}));
}

TEST_F(FilePanelTypingTest, ASavePanelAsksAboutTheFileItWritesWhenItAddsTheType)
{
    const QString existing = QDir(shown()).filePath(QStringLiteral("Form.velkpage.quarnel"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    alerts.answer(QStringLiteral("Replace"));
    // No file is called just "Form.velkpage", so a check made before the type is added would find
    // nothing and replace the other file without asking.
    PanelTyping typing(QStringLiteral("Form.velkpage"));
    EXPECT_EQ(FilePanel::runSave(saveRequest(shown(), {"quarnel"})).toStdString(), existing.toStdString());
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("\"Form.velkpage.quarnel\" already exists."));
}

TEST_F(FilePanelTypingTest, AnAnsweredSavePanelWritesUnderATypeItOffers)
{
    const QString typed = QDir(shown()).filePath(QStringLiteral("Form.velkpage"));
    // One scripted answer for each of the three panels below, all choosing the same path.
    for (int i = 0; i < 3; ++i)
        panels.choose({typed});
    // The rule for types holds for a scripted answer as well: "Form.velkpage" gains ".quarnel"
    // here, but stays as it is when velkpage is the type offered or when the request names none.
    EXPECT_EQ(FilePanel::runSave(saveRequest(shown(), {"quarnel"})), typed + QStringLiteral(".quarnel"));
    EXPECT_EQ(FilePanel::runSave(saveRequest(shown(), {"velkpage"})), typed);
    EXPECT_EQ(FilePanel::runSave(saveRequest(shown())), typed);
}

TEST_F(FilePanelTypingTest, AFolderPanelChoosesTheTypedFolderWholeAndRefusesOneThatIsNotThere)
{
    // A folder named like the quoted part stands beside it, as the one a list reading would choose.
    const QString wanted = QDir(shown()).filePath(QStringLiteral("Jam \"Labels\" <b>x"));
    QDir().mkpath(wanted);
    QDir().mkpath(QDir(shown()).filePath(QStringLiteral("Labels")));
    {
        PanelTyping typing(QStringLiteral("Jam \"Labels\" <b>x"));
        // Joining with "|" makes an answer of several folders differ from the single path wanted.
        EXPECT_EQ(FilePanel::runOpen(folderRequest(shown())).join(u'|').toStdString(), wanted.toStdString());
        EXPECT_FALSE(typing.stayedOpen()) << alerts.messages().join(u'|').toStdString();
    }
    // The folder Labels still exists, so reading the quoted part as a name of its own would find
    // it. The refusal shows that the whole text was looked up.
    PanelTyping typing(QStringLiteral("Jam \"Labels\" missing"));
    EXPECT_TRUE(FilePanel::runOpen(folderRequest(shown())).isEmpty());
    EXPECT_TRUE(typing.stayedOpen());
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message.toStdString(),
              QStringLiteral("The folder \"%1\" does not exist.")
                  .arg(QDir(shown()).filePath(QStringLiteral("Jam \"Labels\" missing")))
                  .toStdString());
}

TEST_F(FilePanelTypingTest, AnOpenPanelOpensTheFileOfTheTypedName)
{
    const QString page = QDir(shown()).filePath(QStringLiteral("Karte \"Zoë\".velkpage"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The kind and the choosing flags keep their defaults, which let an open panel choose a file.
    FilePanelRequest request;
    request.directory = shown();
    request.allowedFileTypes = {QStringLiteral("velkpage")};
    PanelTyping typing(QStringLiteral("Karte \"Zoë\".velkpage"));
    EXPECT_EQ(FilePanel::runOpen(request).join(u'|').toStdString(), page.toStdString());
}

} // namespace
