#include "NamedPageAppTest.h"
#include "support/FileBytes.h"
#include "support/PageDocumentText.h"

#include "model/SKTText.h"
#include "window/SKTWindowController.h"

#include <QApplication>
#include <QTest>

// Every command of the page list that reads the website again leaves the page shown as the user left it, in
// every product that keeps websites: its unsaved changes stay, even over a version another program stored
// meanwhile, and its next save asks before it writes over that one.

namespace {

const char* const kListRescans[] = {"refreshWebsite", "sortByFileName", "sortByDate"};

const QString kStoredElsewhereQuestion = QStringLiteral("This page was changed by another program");

class RescanKeepsEditsTest : public NamedPageAppTest, public ::testing::WithParamInterface<QString> {};

} // namespace

TEST_P(RescanKeepsEditsTest, TheUnsavedChangesOfThePageShownStayAndItsNextSaveAsks)
{
    launchAs(GetParam());
    if (DataCentre::profile().singleDocumentMode || DataCentre::profile().simplifiedWindow)
        GTEST_SKIP() << "the product keeps no websites";
    window = openWebsiteOfShippedPage(QStringLiteral("rescanned"));
    ASSERT_NE(window, nullptr);
    saveUnnamedPage(*window->document());
    const QString document = window->document()->fileLocation();
    // The version another program stores while the window holds its edits, one this window wrote before its
    // last save.
    type(QStringLiteral("Theirs"));
    save();
    const QByteArray theirs = fileBytes(document);
    type(QStringLiteral("Mine"));
    save();
    ASSERT_NE(fileBytes(document), theirs);
    alerts.clear();

    for (const char* command : kListRescans) {
        SCOPED_TRACE(command);
        const QString edit = QStringLiteral("Unsaved before ") + QString::fromLatin1(command);
        type(edit);
        ASSERT_TRUE(window->document()->isDocumentEdited());
        ASSERT_TRUE(storeAsAnotherProgram(document, theirs));

        sendFromWindow(QString::fromLatin1(command));
        EXPECT_TRUE(shows(edit));
        EXPECT_TRUE(window->document()->isDocumentEdited());
        EXPECT_EQ(window->document()->fileLocation(), document);
        EXPECT_EQ(window->pageList().siteIconArray().size(), 1);
        EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
        EXPECT_EQ(fileBytes(document), theirs);

        alerts.clear();
        alerts.answer(QStringLiteral("Replace Stored Version"));
        save();
        EXPECT_EQ(alerts.messages().join(u'|').toStdString(), kStoredElsewhereQuestion.toStdString());
        EXPECT_TRUE(pageFileOf(document).contains(edit));
        EXPECT_FALSE(window->document()->isDocumentEdited());
        alerts.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, RescanKeepsEditsTest, ::testing::ValuesIn(productsThatEditTheirPages()),
                         productTestName);
