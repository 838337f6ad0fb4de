/*
 * Drives the save, PDF export and new website commands against a launched application and then
 * compares folder listings with what was typed. The fixture points HOME at a folder of its own,
 * launches the application and records what that home holds. A test sets up a PanelTyping with the
 * full path before it calls the command, then hands it to expectOnlyWritten, which reads the
 * outcome from the panel and from the disk.
 */
#include "AppTestSupport.h"

#include "app/launch/ApplicationLaunch.h"
#include "profile/LaunchInitialisation.h"
#include "support/PanelTyping.h"
#include "window/SKTWindowController.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// A name with quotes, "<", ">" and letters beyond ASCII typed into the real panels of saving, exporting and
// starting a website is written under that very name in the folder typed, and nothing appears in the folder
// the panel started in or in the home folder.

namespace {

class TypedPanelNamesTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_previousHome = qgetenv("HOME");
        // HOME has to be changed before the product is set up and launched, so that both already
        // find the test's home.
        qputenv("HOME", userHome().toUtf8());
        runAs(QStringLiteral("HTML Velk Pro"));
        DataCentre::initializeData();
        pagePath = savedPage(QStringLiteral("home"), QStringLiteral("Hello from the page"));
        QDir().mkpath(chosen());
        delegate = std::make_unique<SKTAppDelegate>();
        launchApplication(*delegate, {});
        // Listed after the launch, so that what starting up leaves in the home does not count as
        // written by a panel.
        homeBefore = entriesOfHome();
    }
    void TearDown() override
    {
        // The application goes while HOME still names the test's home; only then is the former
        // value put back.
        delegate.reset();
        qputenv("HOME", m_previousHome);
        AppTest::TearDown();
    }

    // Dropping the last two characters turns a path ending in "user/x" into the folder "user".
    QString userHome() const { return pathInHome(QStringLiteral("user/x")).chopped(2); }
    QString chosen() const { return pathInHome(QStringLiteral("Chosen/x")).chopped(2); }
    QStringList entriesOfHome() const
    {
        // Hidden entries count too, so a stray dot file in the home fails the comparison.
        return QDir(userHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    SKTDocument* openPage()
    {
        SKTDocument* document = delegate->documentController().openDocumentWithContentsOfURL(pagePath);
        if (auto* window = delegate->documentController().windowForDocument(document)) {
            QApplication::setActiveWindow(window);
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return document;
    }

    // Only the typed name is new in the chosen folder, and the panel's first folder and the home are as
    // they were.
    void expectOnlyWritten(const PanelTyping& typing, const QString& name)
    {
        EXPECT_TRUE(typing.answered());
        EXPECT_FALSE(typing.stayedOpen());
        EXPECT_EQ(QDir(chosen()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u'|').toStdString(),
                  name.toStdString());
        EXPECT_EQ(entriesOfHome().join(u'|').toStdString(), homeBefore.join(u'|').toStdString());
        // Only these two folders are compared above; a panel that started anywhere else could have
        // written there unnoticed, so that is a failure in itself.
        if (typing.startFolder() != userHome() && typing.startFolder() != chosen())
            ADD_FAILURE() << "the panel started in " << typing.startFolder().toStdString();
    }

    QString pagePath;
    QStringList homeBefore;
    std::unique_ptr<SKTAppDelegate> delegate;

private:
    QByteArray m_previousHome;
};

} // namespace

TEST_F(TypedPanelNamesTest, SaveAsWritesTheDocumentUnderTheTypedName)
{
    ASSERT_NE(openPage(), nullptr);
    const QString name = QStringLiteral("Kontakt \"Tür\" <b>.velkpage");
    PanelTyping typing(QDir(chosen()).filePath(name));
    delegate->documentController().saveDocumentAs();
    expectOnlyWritten(typing, name);
    // A second document reads the file back from disk, so the check does not lean on the page
    // still open.
    SKTDocument copy;
    copy.setFileLocation(QDir(chosen()).filePath(name));
    ASSERT_TRUE(copy.refreshDocument());
    EXPECT_EQ(copy.graphics().size(), 1);
}

TEST_F(TypedPanelNamesTest, APdfExportIsWrittenUnderTheTypedName)
{
    SKTDocument* document = openPage();
    ASSERT_NE(document, nullptr);
    PanelTyping typing(QDir(chosen()).filePath(QStringLiteral("Jane \"Doe\" <b>ü 北京")));
    document->exportPDFPage();
    const QStringList written = QDir(chosen()).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    // The name was typed without a suffix. The dot ending the prefix means the suffix follows the
    // typed name directly: a name with " 1" added before ".pdf" would fail.
    EXPECT_TRUE(written.first().startsWith(QStringLiteral("Jane \"Doe\" <b>ü 北京.")));
    EXPECT_EQ(QFileInfo(written.first()).suffix().toLower(), QStringLiteral("pdf"));
    expectOnlyWritten(typing, written.first());
}

TEST_F(TypedPanelNamesTest, ANewWebsiteIsMadeInTheFolderOfTheTypedName)
{
    const QString name = QStringLiteral("My \"quoted\" site");
    PanelTyping typing(QDir(chosen()).filePath(name));
    delegate->addNewWebsite();
    expectOnlyWritten(typing, name);
    // The listing above is also satisfied by an empty folder; a website needs at least one file
    // directly in it.
    EXPECT_FALSE(QDir(QDir(chosen()).filePath(name)).entryList(QDir::Files).isEmpty());
}
