#include "NamedPageAppTest.h"

#include "document/facade/SKTDocument.h"
#include "model/SKTText.h"
#include "platform/WriteProgress.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <csignal>
#include <cstring>

#include <unistd.h>

// A save killed on the way leaves its hidden files beside the page document; the next opening of the
// document takes them away, whichever road the product opens it by, and the document opens whole, as it was
// before the save. The save runs in a child process, this test program itself running the disabled test
// below: it stops itself (SIGSTOP) once the new document lies written beside the old one, and the test
// kills it there (SIGKILL). While it is only stopped, a running copy is still writing: its files stay.

namespace {

const QString kKilledSaveProduct = QStringLiteral("VELK_KILLED_SAVE_PRODUCT");
const QString kKilledSaveDocument = QStringLiteral("VELK_KILLED_SAVE_DOCUMENT");
const char kKilledSaveStopStep[] = "archive written beside its target";
constexpr int kKilledSaveTextBoxes = 300;

void stopAtTheArchiveBesideItsTarget(const char* step)
{
    if (std::strcmp(step, kKilledSaveStopStep) != 0)
        return;
    const char line[] = "stopped\n";
    if (write(STDOUT_FILENO, line, sizeof line - 1) < 0)
        std::abort();
    raise(SIGSTOP);
}

class KilledSaveOpeningTest : public NamedPageAppTest, public ::testing::WithParamInterface<QString> {
protected:
    // The hidden files beside the document.
    QStringList hiddenBeside() const
    {
        const QDir folder = QFileInfo(document).dir();
        QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        names.removeIf([](const QString& name) { return !name.startsWith(u'.'); });
        return names;
    }

    // What the page shows: the texts of its text boxes.
    static QStringList shown(const SKTDocument& page)
    {
        QStringList texts;
        for (const std::shared_ptr<SKTGraphic>& graphic : page.graphics()) {
            if (const auto* box = dynamic_cast<const SKTText*>(graphic.get()))
                texts << box->textString();
        }
        texts.sort();
        return texts;
    }

    // The document opened by the product's road for a page the user names (the command line, Open Page,
    // Open Recent), in a fresh launch.
    SKTDocument* openAgain()
    {
        delegate.reset();
        launchAs(GetParam());
        return delegate->documentController().openNamedDocument(document);
    }

    std::unique_ptr<QProcess> startKilledSave()
    {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(kKilledSaveProduct, GetParam());
        environment.insert(kKilledSaveDocument, document);
        child->setProcessEnvironment(environment);
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=*KilledSaveOpeningTest.DISABLED_SaveForTheKill/*"),
                      QStringLiteral("--gtest_also_run_disabled_tests")});
        EXPECT_TRUE(child->waitForStarted()) << child->errorString().toStdString();
        return child;
    }

    QString document;
};

TEST_P(KilledSaveOpeningTest, WhatAKilledSaveLeftGoesAtTheNextOpeningAndTheDocumentIsWhole)
{
    launchAs(GetParam());
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < kKilledSaveTextBoxes; ++i)
        window->addGraphicViewTextBox(QStringLiteral("Box %1").arg(i), {}, -99,
                                      QRectF(20 + (i % 6) * 120, 20 + (i / 6) * 30, 110, 24));
    SKTDocument& page = *window->document();
    saveUnnamedPage(page);
    delegate->sendActionNamed(QStringLiteral("saveDocument"));
    document = page.fileLocation();
    ASSERT_FALSE(page.isDocumentEdited());
    const QStringList before = shown(page);
    ASSERT_GE(before.size(), kKilledSaveTextBoxes);

    const std::unique_ptr<QProcess> child = startKilledSave();
    QByteArray printed;
    while (!printed.contains("stopped\n") && child->waitForReadyRead(60000))
        printed += child->readAllStandardOutput();
    ASSERT_TRUE(printed.contains("stopped\n"))
        << printed.toStdString() << child->readAllStandardError().toStdString();
    const QStringList left = hiddenBeside();
    ASSERT_FALSE(left.isEmpty());
    ASSERT_TRUE(std::any_of(left.cbegin(), left.cend(), [](const QString& name) {
        return name.endsWith(QStringLiteral(".part"));
    })) << left.join(u' ').toStdString();

    // Stopped, the save is still a running copy's: opening leaves its files.
    ASSERT_NE(openAgain(), nullptr);
    EXPECT_EQ(hiddenBeside(), left);

    child->kill();
    ASSERT_TRUE(child->waitForFinished(60000));
    ASSERT_EQ(child->exitStatus(), QProcess::CrashExit);
    const SKTDocument* opened = openAgain();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(hiddenBeside(), QStringList());
    EXPECT_EQ(shown(*opened), before);
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

// The save of the test above, in a process of its own: one more text box, saved as File > Save does.
TEST_P(KilledSaveOpeningTest, DISABLED_SaveForTheKill)
{
    if (qEnvironmentVariable(qPrintable(kKilledSaveProduct)) != GetParam())
        GTEST_SKIP();
    launchAs(GetParam());
    SKTDocument* page = delegate->documentController().openNamedDocument(
        qEnvironmentVariable(qPrintable(kKilledSaveDocument)));
    ASSERT_NE(page, nullptr);
    SKTWindowController* window = documentWindowInFront();
    ASSERT_NE(window, nullptr);
    window->addGraphicViewTextBox(QStringLiteral("Never stored"), {}, -99, QRectF(20, 600, 110, 24));
    WriteProgress::setObserver(stopAtTheArchiveBesideItsTarget);
    delegate->sendActionNamed(QStringLiteral("saveDocument"));
    WriteProgress::setObserver(nullptr);
    ADD_FAILURE() << "the save ended without being stopped";
}

// A product that keeps single documents, and one that opens a page as the website its folder is.
INSTANTIATE_TEST_SUITE_P(OpeningRoads, KilledSaveOpeningTest,
                         ::testing::Values(QStringLiteral("Quarnel Pro 2"), QStringLiteral("HTML Velk Pro")),
                         productTestName);

} // namespace
