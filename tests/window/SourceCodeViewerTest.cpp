/*
 * Generates the code of a page document, shows it in a source-code window and checks the text, the
 * reuse of the window, the clipboard and typed input. The fixture installs the window type before
 * each test; a test then has the document show its code and fetches the window back through
 * viewerOf. The viewer factory and the profile are shared beyond a single test, so both are put
 * back afterwards.
 */
#include "document/facade/SKTDocument.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "support/VelkTest.h"
#include "window/source/SourceCodeWindowController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Page documents whose code is shown in real source-code windows.
class SourceCodeViewerTest : public VelkTest {
protected:
    // The base fixture is set up first and torn down last, so the profile and the viewer are
    // handled while it is in place.
    void SetUp() override
    {
        VelkTest::SetUp();
        DataCentre::resetProfile();
        SourceCodeWindowController::install();
    }
    void TearDown() override
    {
        // The factory is static and would outlive this test; an empty one takes the installed
        // viewer away again.
        SKTDocument::setSourceCodeViewerFactory({});
        DataCentre::resetProfile();
        VelkTest::TearDown();
    }

    // Call it after the code has been shown. The document hands out its viewer under a general
    // type, and the cast confirms that it is the real window.
    static SourceCodeWindowController& viewerOf(const SKTDocument& document)
    {
        auto* viewer = dynamic_cast<SourceCodeWindowController*>(document.sourceCodeController());
        EXPECT_NE(viewer, nullptr);
        return *viewer;
    }

    // As a member it exists before SetUp and is destroyed only after TearDown has run.
    SKTDocument document;
};

} // namespace

TEST_F(SourceCodeViewerTest, AnUnsavedPageIsGeneratedAsUntitledAndShown)
{
    const QString code = document.showSourceCode(true);
    EXPECT_EQ(document.pageName(), QStringLiteral("untitled"));
    EXPECT_EQ(document.FTPUploadFlag(), 0) << "written as for publishing only while the code is made";
    EXPECT_TRUE(code.contains(QStringLiteral("<html")));
    SourceCodeWindowController& viewer = viewerOf(document);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Source Code"));
    // The returned text and the text in the window must be the same, so neither may be altered on
    // its way.
    EXPECT_EQ(viewer.textView()->toPlainText(), code);
}

TEST_F(SourceCodeViewerTest, TheMenuCommandsReuseTheWindowAndReplaceItsText)
{
    document.setPageName(QStringLiteral("about"));
    // The command is called by its name, as a string. The call returns false if the document has
    // no invokable method of that name, so a renamed one fails here and not at compile time.
    ASSERT_TRUE(QMetaObject::invokeMethod(&document, "showOrHideSourceCode"));
    SourceCodeWindowController* first = &viewerOf(document);
    // The marker text shows that the second command really replaces the content. The equal address
    // below shows that it did so in the same window.
    first->textView()->setPlainText(QStringLiteral("edited"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&document, "showOrHideSourceCodeStatic"));
    EXPECT_EQ(&viewerOf(document), first);
    EXPECT_EQ(document.pageName(), QStringLiteral("about"));
    EXPECT_TRUE(first->textView()->toPlainText().contains(QStringLiteral("<html")));
}

TEST_F(SourceCodeViewerTest, NoCodeAsksTheUserToRequestAgain)
{
    SourceCodeWindowController viewer(document);
    // Empty code is replaced by a message, so the window is never left blank.
    viewer.showCode(QStringLiteral("Source Code"), QString());
    EXPECT_EQ(viewer.code(), QStringLiteral("Oops, no source code generated, please request again"));
}

TEST_F(SourceCodeViewerTest, TheCopyButtonPutsTheCodeOnTheClipboard)
{
    const QString code = document.showSourceCode(true);
    // Cleared first, so that text left from earlier cannot pass for the copied code.
    QGuiApplication::clipboard()->clear();
    viewerOf(document).grabCodeButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code);
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Copied to Clipboard")});
}

TEST_F(SourceCodeViewerTest, QuotesTypedIntoTheCodeStayStraight)
{
    document.showSourceCode(true);
    QPlainTextEdit* text = viewerOf(document).textView();
    text->clear();
    // Key events are sent one by one because a substitution of quotes would act on typing; setting
    // the text in one go would not go through the key handling.
    QTest::keyClicks(text, QStringLiteral("a=\"b\" 'c'"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("a=\"b\" 'c'"));
}

TEST_F(SourceCodeViewerTest, TheImageReminderIsSilencedInTheUserDefaults)
{
    // The setting must be off at the start, or the check after the command would prove nothing.
    EXPECT_FALSE(UserDefaults::standard().boolForKey(QStringLiteral("disableImageReminder")));
    ASSERT_TRUE(QMetaObject::invokeMethod(&document, "disableImageReminder"));
    EXPECT_TRUE(UserDefaults::standard().boolForKey(QStringLiteral("disableImageReminder")));
    EXPECT_EQ(document.documentWindow(), nullptr) << "a document without a window";
}
