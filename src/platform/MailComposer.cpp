#include "platform/MailComposer.h"

#include "platform/Alert.h"
#include "platform/Workspace.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace {

const QString kComposer = QStringLiteral("xdg-email");
const QString kNoMailProgram = QStringLiteral("No mail program");
const QString kNoMailProgramText =
    QStringLiteral("No mail program took the message, so it was not written. Please set up a mail program as "
                   "this computer's program for e-mail links, then try again.");

MailComposer::Responder& responder()
{
    static MailComposer::Responder installed;
    return installed;
}

QByteArray encoded(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

void tellNoMailProgram(QWidget* parent, const QString& details = {})
{
    Alert::show(kNoMailProgram,
                details.isEmpty() ? kNoMailProgramText
                                  : kNoMailProgramText + QStringLiteral("\n\n") + details,
                parent);
}

// The composer's conclusion, after what it tried on the way.
QString lastLine(const QByteArray& output)
{
    const QStringList lines = QString::fromLocal8Bit(output).trimmed().split(u'\n');
    return lines.last().trimmed();
}

QStringList composerArguments(const MailDraft& draft)
{
    // The composer refuses an option given an empty text, so an empty field is left out.
    QStringList arguments{QStringLiteral("--utf8")};
    if (!draft.subject.isEmpty())
        arguments << QStringLiteral("--subject") << draft.subject;
    if (!draft.body.isEmpty())
        arguments << QStringLiteral("--body") << draft.body;
    for (const QString& file : draft.attachments)
        arguments << QStringLiteral("--attach") << file;
    return arguments << draft.to;
}

// The composer runs as long as the mail program it starts may; it is not waited for. When it ends without
// having handed the message over, its own words say why.
bool composeWithDesktop(const QString& program, const MailDraft& draft, QWidget* parent)
{
    auto* composer = new QProcess(QCoreApplication::instance());
    composer->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(composer, &QProcess::finished, composer,
                     [composer, window = QPointer<QWidget>(parent)](int code, QProcess::ExitStatus status) {
                         composer->deleteLater();
                         // A mail program still running when the application quits is ended with it, which
                         // is no failure to tell of, and there is no window left to tell it in.
                         if (QCoreApplication::closingDown() || (status == QProcess::NormalExit && code == 0))
                             return;
                         tellNoMailProgram(window, lastLine(composer->readAllStandardError()));
                     });
    composer->start(program, composerArguments(draft));
    if (composer->waitForStarted())
        return true;
    delete composer;
    return false;
}

} // namespace

namespace MailComposer {

QUrl mailtoAddress(const MailDraft& draft)
{
    QByteArrayList recipients;
    for (const QString& address : draft.to)
        recipients << encoded(address);
    const QByteArray address = "mailto:" + recipients.join(',') + "?subject=" + encoded(draft.subject) +
                               "&body=" + encoded(draft.body);
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

bool compose(const MailDraft& draft, QWidget* parent)
{
    bool taken = false;
    if (responder()) {
        taken = responder()(draft);
    } else {
        const QString program = QStandardPaths::findExecutable(kComposer);
        taken = (!program.isEmpty() && composeWithDesktop(program, draft, parent)) ||
                Workspace::openURL(mailtoAddress(draft));
    }
    if (!taken)
        tellNoMailProgram(parent);
    return taken;
}

void setResponder(Responder newResponder)
{
    responder() = std::move(newResponder);
}

} // namespace MailComposer
