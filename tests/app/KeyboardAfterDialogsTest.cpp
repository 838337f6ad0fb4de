#include "NamedPageAppTest.h"

#include "app/menus/MenuMnemonics.h"
#include "print/PrintPanel.h"
#include "support/FtpTestServer.h"
#include "support/StoredFtpAccount.h"
#include "support/Typing.h"
#include "window/SKTWindowController.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>

// Every dialog and panel that the print, export and publish commands open gives the keyboard back to the
// document window as it closes: right after, Alt with a title's letter opens that window's menu and File >
// Close is offered, without a click into the window first. The dialogs are the real ones, answered with the
// keys as their user answers them; alerts are shown as boxes too.

namespace {

struct OutputCommand {
    const char* product;
    const char* action;
};

const OutputCommand kOutputCommands[] = {
    {"Tazmir Label Maker", "printSheetWithSameLabels"},         // print panel, then the sheets' progress
    {"Fennick Label Designer Pro", "printSheetWithSameLabels"}, // print panel, then the sheets' progress
    {"HTML Velk Pro", "printPage"},                             // print panel
    {"HTML Velk Pro", "exportPDFPage"},                         // save panel
    {"HTML Velk Pro", "exportFileTo"},                          // save panel
    {"HTML Velk Pro", "exportAllFileTo"},                       // folder panel, the pages' progress
    {"HTML Velk Pro", "publishSinglePageWithImages"},           // the upload's progress, the share window
};

// Answers every dialog that comes to the front, as its user does with the keys: a print panel prints into a
// PDF file, a save panel takes a name in the home, a folder panel the home's folder, a box its first button,
// and a window that tells how the command went is closed.
class DialogAnswers : public QObject {
public:
    explicit DialogAnswers(const QString& folder)
        : m_folder(folder)
    {
        connect(&m_look, &QTimer::timeout, this, [this] { answer(); });
        m_look.start(20);
    }
    int answered() const { return m_answered; }

private:
    void answer()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || m_answering)
            return;
        m_answering = true;
        ++m_answered;
        QApplication::setActiveWindow(dialog);
        if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
            auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
            if (printers)
                printers->setCurrentIndex(printers->count() - 1);
            if (auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename")))
                file->setText(QDir(m_folder).filePath(QStringLiteral("printed.pdf")));
            QTest::keyClick(dialog, Qt::Key_Return);
        } else if (auto* panel = qobject_cast<QFileDialog*>(dialog)) {
            auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setFocus();
            name->selectAll();
            QTest::keyClick(name, Qt::Key_Backspace);
            const bool folders = panel->fileMode() == QFileDialog::Directory;
            typeText(name, folders ? m_folder : QDir(m_folder).filePath(QStringLiteral("Answer")));
            QTest::keyClick(name, Qt::Key_Return);
        } else if (qobject_cast<QMessageBox*>(dialog)) {
            QTest::keyClick(dialog, Qt::Key_Return);
        } else {
            // A window that tells how the command went (the share window), closed with its close box.
            dialog->close();
        }
        m_answering = false;
    }

    QString m_folder;
    QTimer m_look;
    int m_answered = 0;
    bool m_answering = false;
};

class KeyboardAfterDialogsTest : public NamedPageAppTest, public testing::WithParamInterface<OutputCommand> {
protected:
    void TearDown() override
    {
        Alert::setResponder({});
        NamedPageAppTest::TearDown();
    }
};

std::string outputCommandName(const testing::TestParamInfo<OutputCommand>& info)
{
    return productTestName({QString::fromLatin1(info.param.product), info.index}) + "_" + info.param.action;
}

} // namespace

TEST_P(KeyboardAfterDialogsTest, TheDocumentWindowHasTheKeyboardOnceTheDialogsClose)
{
    const OutputCommand& command = GetParam();
    launchAs(QString::fromLatin1(command.product));
    window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    FtpTestServer ftp;
    storeFtpAccount(ftp.port(), FtpTestServer::kUser, FtpTestServer::kPassword,
                    QStringLiteral("http://127.0.0.1/"));
    const QString folder = pathInHome(QStringLiteral("out"));
    QDir().mkpath(folder);
    // The real dialogs, boxes and panels.
    PrintPanel::setResponder({});
    FilePanel::setResponder({});
    Alert::setResponder([](const Alert&) { return Alert::kShowTheBox; });
    const DialogAnswers answers(folder);
    QAction* item = menuItem(command.action);
    ASSERT_NE(item, nullptr);
    delegate->validateAllMenuItems();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    // The command has ended once no window of it is left open and its work is done.
    QString left;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            left.clear();
            for (QWidget* shown : visibleWindows()) {
                if (shown != window && shown->objectName() != QLatin1String("welcomeWindow"))
                    left += shown->objectName() + u' ';
            }
            return left.isEmpty();
        },
        60000))
        << "still open: " << left.toStdString();
    QTest::qWait(200);
    EXPECT_GT(answers.answered(), 0) << "no dialog came";

    EXPECT_EQ(QApplication::activeWindow(), window);
    delegate->validateAllMenuItems();
    EXPECT_TRUE(menuItem("performClose")->isEnabled());
    // Typed as the window system hands the keys over: to the window that has the keyboard.
    QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(opened, nullptr) << "Alt+F opened no menu";
    EXPECT_EQ(MenuMnemonics::plainTitle(opened->title()), QStringLiteral("File"));
    QTest::keyClick(opened, Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(PrintExportPublish, KeyboardAfterDialogsTest, testing::ValuesIn(kOutputCommands),
                         outputCommandName);
