#include "NamedPageAppTest.h"
#include "support/FileBytes.h"
#include "support/WaitUntil.h"

#include "platform/InputClock.h"
#include "window/SKTWindowController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

// A question takes only the keys typed at it, in the real box: a question of a window the user has left waits
// until the user is back there, while the window the user moved to keeps the keyboard; and no question is
// answered by a key typed before it came up.

namespace {

const QString kRenamedAwayQuestion = QStringLiteral("This page was renamed or removed by another program");
const QString kKeepItUnsaved = QStringLiteral("Keep Unsaved");

// A key as the window system hands it over, stamped with the time it was typed at, to what has the keyboard
// in the window that has it then.
void typeStampedKey(int key, quint64 typedAt)
{
    QObject* keyboard = QGuiApplication::focusObject();
    if (!keyboard)
        return;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent typed(type, key, Qt::NoModifier);
        typed.setTimestamp(typedAt);
        QApplication::sendEvent(keyboard, &typed);
    }
}

// The window whose keyboard the keys go to.
const QWidget* keyboardWindow()
{
    const auto* keyboard = qobject_cast<const QWidget*>(QGuiApplication::focusObject());
    return keyboard ? keyboard->window() : nullptr;
}

// The question's box that is up, if one is.
QMessageBox* questionBoxUp()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Steps taken one after the other from whichever event loop spins (a question's, or the one it waits in),
// each as soon as what it waits for holds.
class StepsWhileAsked : public QObject {
public:
    struct Step {
        const char* name;
        std::function<bool()> ready;
        std::function<void()> take;
    };

    explicit StepsWhileAsked(std::vector<Step> steps)
        : m_steps(std::move(steps))
    {
        connect(&m_ticks, &QTimer::timeout, this, [this] {
            if (m_next < m_steps.size() && m_steps[m_next].ready())
                m_steps[m_next++].take();
        });
        m_ticks.start(10);
    }
    bool done() const { return m_next == m_steps.size(); }
    // The step that waits still.
    std::string waiting() const { return done() ? "none" : m_steps[m_next].name; }

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
    QTimer m_ticks;
};

class QuestionKeysTest : public NamedPageAppTest {
protected:
    void type(SKTWindowController& window, const QString& text)
    {
        window.addGraphicViewTextBox(text, {}, -99, QRectF(40, 40 + 50 * typed++, 300, 40));
    }
    static void activate(QWidget& window)
    {
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static bool shows(const SKTWindowController& window, const QString& text)
    {
        for (const std::shared_ptr<SKTGraphic>& graphic : window.document()->graphics()) {
            const auto box = std::dynamic_pointer_cast<SKTText>(graphic);
            if (box && box->textString() == text)
                return true;
        }
        return false;
    }
    // The page's document renamed by another program.
    static void renameAway(const QString& document)
    {
        const QFileInfo stored(document);
        EXPECT_TRUE(
            QFile::rename(document, stored.dir().filePath(QStringLiteral("Renamed.") + stored.suffix())));
    }
    // The questions answered by the script again, for the windows that close as the test ends.
    void answerByScriptAgain() { scriptedAgain.emplace(); }

    int typed = 0;
    std::optional<ScriptedAlerts> scriptedAgain;
};

} // namespace

namespace {

// How the user's time in the other window ends.
enum class ThenTheUser {
    ComesBack, // activates the left window again
    ClosesIt,  // closes the left window
    Quits,     // quits the program
};

struct LeftWindowRoad {
    const char* name;
    ThenTheUser then;
};

const LeftWindowRoad kLeftWindowRoads[] = {
    {"ComesBack", ThenTheUser::ComesBack},
    {"ClosesTheLeftWindow", ThenTheUser::ClosesIt},
    {"Quits", ThenTheUser::Quits},
};

class LeftWindowQuestionTest : public QuestionKeysTest,
                               public ::testing::WithParamInterface<LeftWindowRoad> {};

void PrintTo(const LeftWindowRoad& road, std::ostream* out)
{
    *out << road.name;
}

} // namespace

// Two windows: the user leaves a page another program renamed, with an edit, for another page's window, and
// types there. The question about the left page does not come up in front of the window the user moved to,
// which keeps the keys; it comes up over its own window once the user is back there, or at once as the user
// closes that window or quits, whose close is asked again after it; the edit stays unsaved.
TEST_P(LeftWindowQuestionTest, KeysTypedInTheWindowMovedToDoNotAnswerTheLeftWindowsQuestion)
{
    launchAs(QStringLiteral("HTML Velk Pro"));
    ASSERT_FALSE(DataCentre::profile().singleDocumentMode);
    SKTWindowController* left = openNewPageFromChooser();
    ASSERT_NE(left, nullptr);
    const QString document = left->document()->fileLocation();
    SKTDocument* other = delegate->documentController().openNamedDocument(
        savedPage(QStringLiteral("Other"), QStringLiteral("Hi")));
    ASSERT_NE(other, nullptr);
    SKTWindowController* movedTo = delegate->documentController().windowForDocument(other);
    ASSERT_NE(movedTo, nullptr);
    ASSERT_NE(movedTo, left);
    activate(*left);
    type(*left, QStringLiteral("Edit of the left page"));
    renameAway(document);

    Alert::setResponder({});
    StepsWhileAsked steps({
        {"the user in the other window",
         [&] { return QApplication::activeWindow() == movedTo || questionBoxUp(); },
         [&] {
             // Down, Down, Return: what would choose the question's third answer, typed after the switch.
             for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
                 typeStampedKey(key, InputClock::now() + 1);
         }},
        {"the keys taken", [] { return true; },
         [&] {
             EXPECT_EQ(questionBoxUp(), nullptr) << "the question came up in front of the other window";
             EXPECT_EQ(QApplication::activeWindow(), movedTo);
             EXPECT_EQ(keyboardWindow(), movedTo);
             EXPECT_FALSE(QFileInfo::exists(document)) << "the page came back under its old name";
             EXPECT_TRUE(left->document()->isDocumentEdited());
             switch (GetParam().then) {
             case ThenTheUser::ComesBack:
                 left->activateWindow();
                 break;
             case ThenTheUser::ClosesIt:
                 left->close();
                 break;
             case ThenTheUser::Quits:
                 delegate->sendActionNamed(QStringLiteral("terminate"));
                 break;
             }
         }},
        {"the question over its own window",
         [&] { return questionBoxUp() && questionBoxUp()->isActiveWindow(); },
         [&] {
             QMessageBox* asked = questionBoxUp();
             EXPECT_EQ(asked->text(), kRenamedAwayQuestion);
             EXPECT_EQ(asked->parentWidget() ? asked->parentWidget()->window() : nullptr, left);
             // The close asked again keeps the window.
             answerByScriptAgain();
             scriptedAgain->answer(QStringLiteral("Cancel"));
             for (QAbstractButton* button : asked->buttons()) {
                 if (button->text() == kKeepItUnsaved)
                     button->click();
             }
         }},
    });
    movedTo->activateWindow();
    EXPECT_TRUE(waitUntil([&] { return steps.done() && !questionBoxUp(); }, 20000))
        << "waiting for " << steps.waiting();
    ASSERT_TRUE(scriptedAgain);
    const QStringList closeAskedAgain =
        GetParam().then == ThenTheUser::ComesBack ? QStringList() : QStringList{"This file has changed"};
    EXPECT_TRUE(waitUntil([&] { return scriptedAgain->messages() == closeAskedAgain; }, 5000))
        << scriptedAgain->messages().join(u'|').toStdString();
    EXPECT_TRUE(left->isVisible());
    EXPECT_FALSE(QFileInfo::exists(document));
    EXPECT_TRUE(shows(*left, QStringLiteral("Edit of the left page")));
    EXPECT_TRUE(left->document()->isDocumentEdited());
}

INSTANTIATE_TEST_SUITE_P(EveryWayBack, LeftWindowQuestionTest, ::testing::ValuesIn(kLeftWindowRoads),
                         [](const ::testing::TestParamInfo<LeftWindowRoad>& info) {
                             return info.param.name;
                         });

namespace {

// How the page comes to the command that asks.
enum class BeforeTheCommand {
    StoredByAnother, // another copy stored the page after this window read it
    RenamedAway,     // another program renamed the page's document
    Edited,          // the page holds an edit
    NoResponseEmail, // a form page, edited, without a response address
};

// A question that comes up as a command ends, where the user may have typed on.
struct UnaskedQuestion {
    const char* name;
    const char* product;
    BeforeTheCommand before;
    const char* action;
    const char* message;
};

const UnaskedQuestion kUnaskedQuestions[] = {
    {"StoredPageChanged", "HTML Velk Pro", BeforeTheCommand::StoredByAnother, "saveDocument",
     "This page was changed by another program"},
    {"StoredPageGone", "HTML Velk Pro", BeforeTheCommand::RenamedAway, "saveDocument",
     "This page was renamed or removed by another program"},
    {"SaveChangesOnClose", "HTML Velk Pro", BeforeTheCommand::Edited, "performClose",
     "This file has changed"},
    {"ResponseEmailAfterSave", "Quarnel Pro", BeforeTheCommand::NoResponseEmail, "saveDocument",
     "Check Form Response Email"},
    {"ResponseEmailBeforePublish", "Quarnel Pro", BeforeTheCommand::NoResponseEmail,
     "publishSinglePageWithImages", "Check Form Response Email"},
};

class UnaskedQuestionKeysTest : public QuestionKeysTest,
                                public ::testing::WithParamInterface<UnaskedQuestion> {};

void PrintTo(const UnaskedQuestion& question, std::ostream* out)
{
    *out << question.name;
}

std::string unaskedQuestionName(const ::testing::TestParamInfo<UnaskedQuestion>& info)
{
    return info.param.name;
}

} // namespace

// The user types the command, and a Return meant for the page after it, before the question has come up (the
// command still busy): the Return does not answer the question. A Return typed at the question does.
TEST_P(UnaskedQuestionKeysTest, AReturnTypedBeforeTheQuestionCameUpDoesNotAnswerIt)
{
    const UnaskedQuestion& question = GetParam();
    launchAs(QString::fromLatin1(question.product));
    SKTWindowController* window = openNewPageFromChooser();
    ASSERT_NE(window, nullptr);
    SKTDocument& page = *window->document();
    ASSERT_FALSE(page.fileLocation().isEmpty());
    switch (question.before) {
    case BeforeTheCommand::StoredByAnother: {
        type(*window, QStringLiteral("Theirs"));
        delegate->sendActionNamed(QStringLiteral("saveDocument"));
        const QByteArray theirs = fileBytes(page.fileLocation());
        type(*window, QStringLiteral("Mine"));
        delegate->sendActionNamed(QStringLiteral("saveDocument"));
        ASSERT_TRUE(storeAsAnotherProgram(page.fileLocation(), theirs));
        break;
    }
    case BeforeTheCommand::RenamedAway:
        renameAway(page.fileLocation());
        break;
    case BeforeTheCommand::Edited:
        break;
    case BeforeTheCommand::NoResponseEmail:
        ASSERT_TRUE(page.isFormPage());
        page.setSiteFeedbackEmail({});
        break;
    }
    type(*window, QStringLiteral("Typed on"));
    ASSERT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    activate(*window);

    Alert::setResponder({});
    // The user types on as the command starts: the clock of the keys reads then.
    const quint64 typedWithTheCommand = InputClock::now() + 1000;
    typeStampedKey(Qt::Key_Shift, typedWithTheCommand);
    QString message;
    bool stayedUp = false;
    StepsWhileAsked steps({
        {"the question up", [] { return questionBoxUp() && questionBoxUp()->isActiveWindow(); },
         [&] {
             message = questionBoxUp()->text();
             typeStampedKey(Qt::Key_Return, typedWithTheCommand);
         }},
        {"the Return typed before", [] { return true; },
         [&] {
             stayedUp = questionBoxUp() && !questionBoxUp()->clickedButton();
             // What the answer leads to is answered by the script.
             answerByScriptAgain();
             if (stayedUp)
                 typeStampedKey(Qt::Key_Return, InputClock::now() + 1);
         }},
    });
    delegate->sendActionNamed(QString::fromLatin1(question.action));
    EXPECT_TRUE(waitUntil([&] { return steps.done() && !questionBoxUp(); }, 20000))
        << "waiting for " << steps.waiting();
    EXPECT_EQ(message, QString::fromLatin1(question.message));
    EXPECT_TRUE(stayedUp) << "the Return typed before the question came up answered it";
}

INSTANTIATE_TEST_SUITE_P(EveryUnaskedQuestion, UnaskedQuestionKeysTest,
                         ::testing::ValuesIn(kUnaskedQuestions), unaskedQuestionName);
