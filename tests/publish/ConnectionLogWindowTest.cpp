/*
 * Drives the window that shows a job's log: showLog sets title and text and brings the window up,
 * and its button puts the text on the pasteboard and confirms with an alert. The same window
 * object serves one log after another, so each call must replace what the last one left.
 */
#include "publish/log/ConnectionLogWindowController.h"

#include "platform/Pasteboard.h"
#include "support/VelkTest.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ConnectionLogWindowTest : public VelkTest {};

// Blank lines and line breaks are part of the text, so the equality checks also show that they
// survive the text view and the copy.
const QString kLog = QStringLiteral("Connection Log\n\n**Not able to connect to 127.0.0.1 on port 1.\n\nRaw Log:\n\n"
                                    "connect() failed: Connection refused");

TEST_F(ConnectionLogWindowTest, ShowsTheLogUnderTheGivenTitleReplacingTheLastOne)
{
    ConnectionLogWindowController window;
    // An earlier text goes in first, so that a log appended to it instead of replacing it would be
    // noticed.
    window.showLog(QStringLiteral("Connection log"), QStringLiteral("an earlier job"));
    window.showLog(QStringLiteral("Connection log"), kLog);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Connection log"));
    EXPECT_EQ(window.findChild<QPlainTextEdit*>(QStringLiteral("textView"))->toPlainText(), kLog);
    // The mail job shows its log in the same window under its own title.
    window.showLog(QStringLiteral("Error log"), QStringLiteral("mail"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Error log"));
    EXPECT_EQ(window.textView()->toPlainText(), QStringLiteral("mail"));
}

TEST_F(ConnectionLogWindowTest, TheButtonCopiesExactlyTheLogThenConfirms)
{
    ConnectionLogWindowController window;
    window.showLog(QStringLiteral("Connection log"), kLog);
    // Other text is put on the pasteboard first, so that a match afterwards can only come from the
    // click.
    Pasteboard::general().setText(QStringLiteral("something else"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("button")), Qt::LeftButton);
    EXPECT_EQ(Pasteboard::general().text(), kLog);
    // Exactly one alert is expected, and the lines below read it by index.
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().at(0).message, QStringLiteral("Copied to Clipboard"));
    EXPECT_EQ(alerts.records().at(0).informative, QString());
    EXPECT_EQ(alerts.records().at(0).buttons, QStringList{QStringLiteral("OK")});
}

} // namespace
