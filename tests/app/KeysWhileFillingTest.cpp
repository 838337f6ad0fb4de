#include "NamedPageAppTest.h"

#include "canvas/view/SKTGraphicView.h"
#include "model/SKTGraphic.h"
#include "platform/FillingKeys.h"
#include "platform/contacts/ContactReadJob.h"
#include "platform/contacts/PeoplePickerView.h"
#include "print/ContactViewController.h"
#include "window/pagelist/PageList.h"
#include "window/sheets/WebsiteSettingsWindowController.h"

#include <QApplication>
#include <QTableWidget>
#include <QThread>

#include <functional>
#include <ostream>

// Keys typed while a list or sheet fills act on it once it is filled, in the order typed; none is dropped,
// none acts on the half-filled view or on the window behind it. Each view is filled by its own command,
// slowly as on a loaded machine where it reads on a worker, and the test types at a point of the filling at
// whatever control has the keyboard then, as the user's keys arrive.

namespace {

constexpr int kFillingPages = 12;
constexpr int kContactFiles = 8;
// A contact file read on a loaded machine.
constexpr unsigned long kContactFileMs = 60;

class KeysWhileFillingTest;

struct FillingView {
    const char* name;
    const char* product;
    // Whether this point of the filling is where the test types.
    bool (*typeNow)(QWidget& view, int step);
    QList<QKeyCombination> keys;
    // Sets up what the view fills from, gives the command that fills it with the keys typed, and checks
    // what the keys did once it is filled.
    void (KeysWhileFillingTest::*fillAndCheck)();
};

void PrintTo(const FillingView& view, std::ostream* out)
{
    *out << view.name;
}

// Once the sheet is in front: the user sees it read and types at it.
bool sheetInFront(QWidget& view, int)
{
    return QApplication::activeWindow() == view.window();
}

bool halfTheRowsRead(QWidget&, int step)
{
    return step == kFillingPages / 2;
}

// Before the view has shown: typed at the window it was asked from.
bool atTheStart(QWidget&, int step)
{
    return step == 0;
}

class KeysWhileFillingTest : public NamedPageAppTest, public ::testing::WithParamInterface<FillingView> {
public:
    // The contacts sheet over a label design: Ctrl+A, Space ticks every person and every address.
    void contactsSheet()
    {
        for (int file = 0; file < kContactFiles; ++file) {
            QFile cards(pathInHome(QStringLiteral("contacts/%1.vcf").arg(file)));
            ASSERT_TRUE(cards.open(QIODevice::WriteOnly));
            cards.write(
                QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nUID:%1\nN:Last%1;First%1;;;\n"
                               "ADR;TYPE=home:;;%1 Main St;Town;;;\nADR;TYPE=work:;;%1 High St;City;;;\n"
                               "END:VCARD\n")
                    .arg(file)
                    .toUtf8());
        }
        ContactReadJob::setObserver([](int, int) { QThread::msleep(kContactFileMs); });
        ASSERT_NE(openNewPageFromChooser(), nullptr);
        fill("launchContactList");
        ContactViewController* sheet = delegate->contactViewController();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->isReading(); }, 20000));
        const PeoplePickerView& picker = *sheet->peoplePickerView();
        ASSERT_EQ(picker.topLevelItemCount(), kContactFiles);
        QStringList unticked;
        for (int person = 0; person < picker.topLevelItemCount(); ++person) {
            const QTreeWidgetItem* row = picker.topLevelItem(person);
            if (row->checkState(0) != Qt::Checked)
                unticked << row->text(0);
            for (int address = 0; address < row->childCount(); ++address) {
                if (row->child(address)->checkState(0) != Qt::Checked)
                    unticked << row->child(address)->text(0);
            }
        }
        EXPECT_EQ(unticked, QStringList());
    }

    // The record index ("Database Index"), read again as it opens: Down, Down goes to the second record.
    void recordIndex()
    {
        SKTWindowController* window = openWebsiteOfPages();
        ASSERT_NE(window, nullptr);
        fill("showWebsitePreferences");
        WebsiteSettingsWindowController* sheet = window->websiteSettingsWindowController();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->rows().size(), kFillingPages);
        EXPECT_EQ(sheet->focusWidget(), sheet->tableView());
        EXPECT_EQ(sheet->tableView()->currentIndex().row(), 1);
    }

    // The page list read again (Refresh) with the page's canvas at the keyboard: Ctrl+A, Down moves every
    // object of the page shown one point down.
    void pageList()
    {
        SKTWindowController* window = openWebsiteOfPages();
        ASSERT_NE(window, nullptr);
        window->graphicView()->setFocus();
        QList<QRectF> moved;
        for (const std::shared_ptr<SKTGraphic>& graphic : window->document()->graphics())
            moved << graphic->bounds().translated(0, 1);
        ASSERT_FALSE(moved.isEmpty());
        fill("refreshWebsite");
        QList<QRectF> shown;
        for (const std::shared_ptr<SKTGraphic>& graphic : window->document()->graphics())
            shown << graphic->bounds();
        EXPECT_EQ(shown, moved);
    }

    // The template chooser asked for from the page's window: Down goes to the second category.
    void templateChooser()
    {
        ASSERT_NE(openWebsiteOfPages(), nullptr);
        armed = true;
        openChooser("showTemplate");
        const QList<QPushButton*>& categories = chooser().templateCategoryButtonArray();
        ASSERT_GE(categories.size(), 2);
        EXPECT_TRUE(categories.at(1)->isChecked());
        EXPECT_EQ(chooser().categoryFolder(),
                  chooser().templateCategoryMutableArray().at(1).categoryFolderName);
    }

protected:
    void SetUp() override
    {
        NamedPageAppTest::SetUp();
        // The desktop's contact folder of this test's home.
        m_dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", homePath().toUtf8());
        FillingKeys::setObserver([this](QWidget& view, int step) {
            if (!armed || typed || !GetParam().typeNow(view, step))
                return;
            typed = true;
            for (const QKeyCombination key : GetParam().keys) {
                QWidget* keyboard =
                    QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
                ASSERT_NE(keyboard, nullptr);
                QTest::keyClick(keyboard, key.key(), key.keyboardModifiers());
            }
        });
    }
    void TearDown() override
    {
        FillingKeys::setObserver({});
        ContactReadJob::setObserver({});
        if (m_dataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_dataHome);
        NamedPageAppTest::TearDown();
    }

    // Gives the command that fills the view; the fillings before it are the test's setting up.
    void fill(const char* action)
    {
        armed = true;
        delegate->sendActionNamed(QString::fromLatin1(action));
    }

    // A website folder of pages the product ships, opened as Open Recent opens one of them.
    SKTWindowController* openWebsiteOfPages()
    {
        SKTWindowController* window = openWebsiteOfShippedPage(QStringLiteral("pages"));
        if (!window)
            return nullptr;
        const QFileInfo first(window->document()->fileLocation());
        for (int i = 1; i < kFillingPages; ++i) {
            const QString copy = QStringLiteral("page%1.%2").arg(i, 2, 10, QChar(u'0')).arg(first.suffix());
            EXPECT_TRUE(QFile::copy(first.filePath(), first.dir().filePath(copy)));
        }
        window->pageList().refreshWebsite();
        EXPECT_EQ(window->pageList().siteIconArray().size(), kFillingPages);
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    bool armed = false;
    bool typed = false;

private:
    QByteArray m_dataHome;
};

const FillingView kFillingViews[] = {
    {"ContactsSheet",
     "Fennick Label Designer Pro",
     sheetInFront,
     {QKeyCombination(Qt::ControlModifier, Qt::Key_A), QKeyCombination(Qt::Key_Space)},
     &KeysWhileFillingTest::contactsSheet},
    {"RecordIndex",
     "All My Wendrils 2",
     halfTheRowsRead,
     {QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_Down)},
     &KeysWhileFillingTest::recordIndex},
    {"PageList",
     "HTML Velk Pro",
     halfTheRowsRead,
     {QKeyCombination(Qt::ControlModifier, Qt::Key_A), QKeyCombination(Qt::Key_Down)},
     &KeysWhileFillingTest::pageList},
    {"TemplateChooser",
     "HTML Velk Pro",
     atTheStart,
     {QKeyCombination(Qt::Key_Down)},
     &KeysWhileFillingTest::templateChooser},
};

TEST_P(KeysWhileFillingTest, KeysTypedWhileItFillsActOnItOnceFilled)
{
    launchAs(QString::fromLatin1(GetParam().product));
    (this->*GetParam().fillAndCheck)();
    EXPECT_TRUE(typed) << "the view was never at that point of its filling";
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(FillingViews, KeysWhileFillingTest, ::testing::ValuesIn(kFillingViews),
                         [](const ::testing::TestParamInfo<FillingView>& info) { return info.param.name; });

} // namespace
