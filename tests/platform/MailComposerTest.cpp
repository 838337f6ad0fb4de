/*
 * Sends message drafts through `MailComposer` and checks which way each one left: as arguments to
 * an `xdg-email` found on the path, or as a mailto address handed to `Workspace`. The fixture
 * records opened addresses in place of opening them and restores the path afterwards, so tests
 * choose the way by changing PATH. Composing returns before the desktop's program has finished, so
 * those tests wait for a file, an address or an alert to appear.
 */
#include "platform/MailComposer.h"
#include "platform/Workspace.h"

#include "support/TestMailProgram.h"
#include "support/VelkTest.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QUrlQuery>

// The hand-off of a message to the mail program: the desktop's xdg-email when it is on the path, else a
// mailto: address.
namespace {

class MailComposerTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        // Saved because tests overwrite PATH, which the whole process shares.
        m_path = qgetenv("PATH");
        // Answering true counts as opened. A test that expects the composer to take the message
        // checks that `opened` stayed empty.
        Workspace::setResponder([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        qputenv("PATH", m_path);
        Workspace::setResponder({});
        VelkTest::TearDown();
    }

    MailDraft draft() const
    {
        MailDraft message;
        message.to = QStringList{QStringLiteral("support@velk.app")};
        message.subject = QStringLiteral("Feedback - HTML Velk Pro v3.2");
        // Space, newline, `&`, `#`, `?`, `=` and `%` would each end, split or alter a query value
        // if left unencoded.
        message.body = QStringLiteral("a < b & c\n#1 ?x=100%");
        return message;
    }

    QList<QUrl> opened;

private:
    QByteArray m_path;
};

TEST_F(MailComposerTest, TheMailtoAddressCarriesEveryCharacterOfSubjectAndBody)
{
    const QUrl address = MailComposer::mailtoAddress(draft());
    EXPECT_EQ(address.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(address.path(), QStringLiteral("support@velk.app"));
    const QUrlQuery query(address);
    // `QUrlQuery` does not turn a plus sign into a space, so spaces written as "+" would fail this
    // comparison; they have to be %20.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Feedback - HTML Velk Pro v3.2"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("a < b & c\n#1 ?x=100%"));
    EXPECT_FALSE(address.toEncoded().contains(' '));
}

TEST_F(MailComposerTest, WithoutTheDesktopComposerTheMailtoAddressIsOpened)
{
    // PATH becomes a single empty folder, so no `xdg-email` can be found.
    qputenv("PATH", pathInHome(QStringLiteral("empty/x")).chopped(2).toLocal8Bit());
    EXPECT_TRUE(MailComposer::compose(draft()));
    EXPECT_EQ(opened, QList<QUrl>{MailComposer::mailtoAddress(draft())});
}

TEST_F(MailComposerTest, TheDesktopComposerGetsSubjectBodyAttachmentsAndAddress)
{
    // A stand-in for the desktop's composer on the path writes down what it was given, one argument a line.
    const QString bin = pathInHome(QStringLiteral("bin/x")).chopped(2);
    const QString record = pathInHome(QStringLiteral("arguments.txt"));
    const QString script = QDir(bin).filePath(QStringLiteral("xdg-email"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The arguments go to a `.part` file that is then renamed, so the record does not exist under
    // its own name until it is complete. The wait below can rely on existence alone.
    file.write(
        QStringLiteral(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.part'\nmv '%1.part' '%1'\n")
            .arg(record)
            .toUtf8());
    // Linux refuses to run a file that is still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Put in front so this script is found before an installed one; the rest of the path stays
    // because the script calls `mv`.
    qputenv("PATH", bin.toLocal8Bit() + ':' + qgetenv("PATH"));

    MailDraft message = draft();
    // One line only: a newline inside an argument would look like two arguments in the record.
    message.body = QStringLiteral("a < b & c");
    message.attachments = QStringList{QStringLiteral("/tmp/page image.png")};
    EXPECT_TRUE(MailComposer::compose(message));
    ASSERT_TRUE(waitUntil([&record] { return QFile::exists(record); }, 5000));
    QFile written(record);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The last line's newline leaves an empty part, which is skipped. The order matters as well:
    // options first, the address last.
    EXPECT_EQ(QString::fromUtf8(written.readAll()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{"--utf8", "--subject", "Feedback - HTML Velk Pro v3.2", "--body", "a < b & c",
                           "--attach", "/tmp/page image.png", "support@velk.app"}));
    EXPECT_TRUE(opened.isEmpty());
}

// The desktop's own composer and a mail program of the desktop: a message with no text of its own (a page not
// published has no link to write) still reaches it, with its subject and attachment.
TEST_F(MailComposerTest, TheDesktopsMailProgramGetsAMessageWithoutBody)
{
    TestMailProgram desktop(pathInHome(QStringLiteral("desktop/x")).chopped(2),
                            TestMailProgram::Desktop::WithMailProgram);
    MailDraft message;
    message.subject = QStringLiteral("Shared work from Blue Skellow Business Card Designer");
    message.attachments = QStringList{pathInHome(QStringLiteral("card.png"))};
    // A real picture, so that the attachment exists when the desktop's composer is given its path.
    QImage card(20, 10, QImage::Format_RGB32);
    card.fill(Qt::blue);
    ASSERT_TRUE(card.save(message.attachments.first()));
    EXPECT_TRUE(MailComposer::compose(message));
    const QUrl address(desktop.receivedAddress(20000));
    EXPECT_EQ(address.scheme(), QStringLiteral("mailto"));
    const QUrlQuery fields(address);
    EXPECT_EQ(fields.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), message.subject);
    EXPECT_EQ(fields.queryItemValue(QStringLiteral("attach"), QUrl::FullyDecoded),
              message.attachments.first());
    // An alert means the hand-off failed somewhere; its text is added to the failure to say where.
    for (const ScriptedAlerts::Record& alert : alerts.records())
        ADD_FAILURE() << alert.message.toStdString() << ": " << alert.informative.toStdString();
}

TEST_F(MailComposerTest, WithoutAMailProgramTheUserIsToldSoInTheComposersWords)
{
    TestMailProgram desktop(pathInHome(QStringLiteral("desktop/x")).chopped(2),
                            TestMailProgram::Desktop::WithoutMailProgram);
    // Still true, since the composer could be started. That it found no mail program becomes known
    // later, through the alert awaited below.
    EXPECT_TRUE(MailComposer::compose(draft()));
    ASSERT_TRUE(waitUntil([this] { return !alerts.records().isEmpty(); }, 20000));
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records().first().message, QStringLiteral("No mail program"));
    EXPECT_TRUE(alerts.records().first().informative.contains(QLatin1String("no method available")))
        << alerts.records().first().informative.toStdString();
    EXPECT_TRUE(opened.isEmpty());

    // Where nothing can even be asked, the user is told at once.
    qputenv("PATH", pathInHome(QStringLiteral("empty/x")).chopped(2).toLocal8Bit());
    Workspace::setResponder([](const QUrl&) { return false; });
    // Removes the first alert, so the list compared below holds only the new one.
    alerts.clear();
    EXPECT_FALSE(MailComposer::compose(draft()));
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("No mail program")});
}

} // namespace
