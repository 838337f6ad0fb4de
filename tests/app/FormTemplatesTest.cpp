#include "FormMailServers.h"
#include "FormTemplateTestSupport.h"
#include "MenuOpening.h"

#include "app/menus/MainMenu.h"
#include "support/SmtpTestServer.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/core/FormSettingsPanel.h"
#include "document/facade/SKTDocument.h"
#include "document/format/PageCharset.h"
#include "document/format/PageText.h"
#include "platform/transfer/ZipArchive.h"
#include "support/FileBytes.h"
#include "support/PhpSyntax.h"
#include "support/Typing.h"
#include "window/SKTWindowController.h"
#include "window/sheets/AddNewPageViewController.h"
#include "window/sheets/FormSettingsWindowController.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <QTextDocumentFragment>

#include <functional>

// Every form the form designers offer in their template chooser, taken as a new user takes it: a new form
// from the template, kept in a folder of its own, its response address set, exported, served by PHP's own web
// server and posted to with every field filled in. The form's mail brings every value to the owner.

namespace {

const QString kOwner = QStringLiteral("owner@example.com");
const QString kSender = QStringLiteral("zoe@example.com");
const QString kTitle = QStringLiteral("Gästebuch für Zoë 北京");
const QString kMarkup = QStringLiteral("<b>fett</b> & \"mehr\"");

// A visitor's text as the mail shows it: as typed, its markup characters escaped.
QString escaped(QString text)
{
    text.replace(u'&', QLatin1String("&amp;"));
    text.replace(u'<', QLatin1String("&lt;"));
    text.replace(u'>', QLatin1String("&gt;"));
    text.replace(u'"', QLatin1String("&quot;"));
    return text.replace(u'\'', QLatin1String("&#039;"));
}

// A post that gives every control a value, words beyond ASCII included, and the words the mail must bring.
struct Post {
    QList<QPair<QString, QString>> fields;
    QStringList expected;
    // The control each expected text was posted in, in step with `expected`; empty for the further lines of
    // a paragraph, which follow its first.
    QStringList postedIn;

    void expect(const QString& control, const QString& text)
    {
        expected << text;
        postedIn << control;
    }
};

Post everyFieldFilled(const QList<Control>& controls, const QStringList& emailFields)
{
    Post post;
    QSet<QString> groups;
    for (const Control& control : controls) {
        const qsizetype n = post.fields.size();
        if (control.type == u"radio" || control.type == u"checkbox") {
            if (groups.contains(control.name))
                continue;
            groups.insert(control.name);
            // The last choice of a group; of check boxes the first and the last.
            QStringList values;
            for (const Control& option : controls) {
                if (option.name == control.name)
                    values << option.value;
            }
            if (control.type == u"checkbox" && values.size() > 1) {
                post.fields.append({control.name, values.first()});
                post.expect(control.name, values.first() + QStringLiteral(", ") + values.last());
            } else {
                post.expect(control.name, values.last());
            }
            post.fields.append({control.name, values.last()});
        } else if (control.type == u"textarea") {
            post.fields.append({control.name, QStringLiteral("Grüße aus Köln %1,\nzweite Zeile ✓").arg(n)});
            post.expect(control.name, QStringLiteral("Grüße aus Köln %1,").arg(n));
            post.expect(QString(), QStringLiteral("zweite Zeile ✓"));
        } else if (emailFields.contains(control.name)) {
            post.fields.append({control.name, kSender});
            post.expect(control.name, kSender);
        } else if (control.type == u"text") {
            const QString words = QStringLiteral("Zoë Ångström %1 — 北京").arg(n);
            post.fields.append({control.name, words});
            post.expect(control.name, words);
        } else {
            post.fields.append({control.name, control.value});
        }
    }
    return post;
}

// The label the canvas shows for the control of the name ("form" and the form tag): the label of its field,
// of its e-mail address field or of its choice group.
QString labelOf(const SKTDocument& form, const QString& control)
{
    // Check boxes post their ticks under the group's name with "[]" added.
    const QString name = control.endsWith(QStringLiteral("[]")) ? control.chopped(2) : control;
    for (const auto& graphic : form.graphics()) {
        if (graphic->formType() == u"textLabel" &&
            QStringLiteral("form") + QString::number(graphic->formTag()) == name &&
            (graphic->formOptionTag() == -99 || graphic->formOptionTag() == -11))
            return graphic->textString().simplified();
    }
    return QStringLiteral("no label for ") + control;
}

// The mail's values under their labels: each "<b>label</b><p>value<p>", the label as a reader reads it.
QList<QPair<QString, QString>> labelledValues(const QString& body)
{
    static const QRegularExpression heading(QStringLiteral("<b>(.*?)</b><p>(.*?)<p>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QList<QPair<QString, QString>> values;
    for (const QRegularExpressionMatch& match : heading.globalMatch(body))
        values.append({QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().simplified(),
                       match.captured(2)});
    return values;
}

// The inputs the page's check takes for e-mail addresses.
QStringList emailFieldsOf(const QString& page)
{
    QStringList names;
    static const QRegularExpression check(
        QStringLiteral(R"(emailX=document\.forms\['[^']*'\]\['(form\d+)'\])"));
    for (const QRegularExpressionMatch& match : check.globalMatch(page))
        names << match.captured(1);
    return names;
}

// Whether the bytes are UTF-8 without a byte-order mark; `text` takes what they say.
bool plainUtf8(const QByteArray& bytes, QString& text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError() && !bytes.startsWith("\xEF\xBB\xBF") && !bytes.startsWith("\xFF\xFE") &&
           !bytes.startsWith("\xFE\xFF");
}

class FormTemplatesTest : public FormDesignerAppTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        FormDesignerAppTest::SetUp();
        launchAs(QString::fromLatin1(GetParam()));
    }

    // The response address typed into the form settings, as publishing asks for it.
    static void setResponseAddress(SKTDocument& document)
    {
        document.showFormPreferences();
        auto* settings = dynamic_cast<FormSettingsWindowController*>(document.formSettingsWindowController());
        ASSERT_NE(settings, nullptr);
        QLineEdit* field = settings->field(FormSetting::PrimaryResponseEmail);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, kOwner);
        document.saveFormPreferences();
    }

    // The texts typed into the form settings and saved, as a user does.
    static void typeSettings(SKTDocument& document, const QList<QPair<FormSetting, QString>>& typed)
    {
        document.showFormPreferences();
        auto* settings = dynamic_cast<FormSettingsWindowController*>(document.formSettingsWindowController());
        ASSERT_NE(settings, nullptr);
        for (const auto& [setting, text] : typed) {
            QLineEdit* field = settings->field(setting);
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            typeText(field, text);
        }
        QTest::mouseClick(settings->saveButton(), Qt::LeftButton);
    }

    // A form without a submit button (a blank one) is given every kind of field first.
    static void completeForm(SKTDocument& form, SKTWindowController& window)
    {
        if (std::none_of(form.graphics().cbegin(), form.graphics().cend(),
                         [](const auto& g) { return g->formType() == u"submit"; }))
            addEveryField(form, window);
    }

    // Export This Form into the folder, as the menu does it; the exported page's path, or none when the
    // export did not complete.
    QString exportThroughMenu(SKTDocument& form, const QString& site)
    {
        QDir().mkpath(site);
        panels.choose({site});
        alerts.answer(QStringLiteral("OK"));
        form.exportFileTo();
        if (alerts.messages().isEmpty() || alerts.messages().last() != QStringLiteral("Export Complete")) {
            ADD_FAILURE() << alerts.messages().join(u'|').toStdString();
            return {};
        }
        return QDir(site).filePath(form.createFileName() + QStringLiteral(".php"));
    }

    // What the blank form is given before it can be posted: every kind of field, from the canvas's builders,
    // and the e-mail input marked as the address to answer.
    static void addEveryField(SKTDocument& document, SKTWindowController& window)
    {
        SKTGraphicView* view = window.findChild<SKTGraphicView*>();
        ASSERT_NE(view, nullptr);
        view->addTextField_drag(QPointF(40, 200));
        view->addEmailTextField_drag(QPointF(40, 300));
        view->addParagraph_drag(QPointF(40, 400));
        view->addCheckboxes_drag(QPointF(70, 600));
        view->addSubmitButton_drag(QPointF(40, 850));
        const GraphicList& graphics = document.graphics();
        const auto email = std::find_if(graphics.cbegin(), graphics.cend(), [](const auto& g) {
            return g->formType() == u"text" && g->formOptionTag() == -11;
        });
        ASSERT_NE(email, graphics.cend());
        view->changeSelectionIndexes({int(email - graphics.cbegin())});
        view->markAsReplyTo();
    }

    // What a user does to the form before it is exported: nothing, or moves and settings of their own.
    using Arrangement = std::function<void(SKTDocument&, SKTWindowController&)>;

    // `forms` is how many whole forms the page holds when it goes out (a copy of the form beside it).
    void expectEveryFieldMailed(const QPair<QString, QString>& chosen, int number,
                                const Arrangement& arrange = {}, int forms = 1)
    {
        SCOPED_TRACE(chosen.first.toStdString() + "/" + chosen.second.toStdString());
        const QString folder = pathInHome(QStringLiteral("forms/%1").arg(number));
        SKTDocument* form = newFormFrom(chosen, folder);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->isFormPage());
        ASSERT_FALSE(form->fileLocation().isEmpty()) << alerts.messages().join(u'|').toStdString();
        EXPECT_TRUE(form->fileLocation().startsWith(folder));
        SKTWindowController* window = delegate->documentController().windowForDocument(form);
        ASSERT_NE(window, nullptr);
        completeForm(*form, *window);
        setResponseAddress(*form);
        if (arrange)
            arrange(*form, *window);

        const QString site = pathInHome(QStringLiteral("exported/%1").arg(number));
        const QString exported = exportThroughMenu(*form, site);
        ASSERT_FALSE(exported.isEmpty());
        ASSERT_TRUE(QFileInfo::exists(exported));
        const QString page = QFileInfo(exported).fileName();

        FormMailServers servers(site, pathInHome(QStringLiteral("mail/%1").arg(number)));
        ASSERT_TRUE(servers.smtp().listening()) << servers.smtp().output().toStdString();
        ASSERT_TRUE(servers.web().listening()) << servers.web().output().toStdString();
        const QString served = servers.get(page);
        const QList<Control> controls = controlsOf(served.toUtf8());
        const QStringList emails = emailFieldsOf(served);
        // A form of every kind of field: text, e-mail, paragraph, a choice or check boxes, and the button.
        const auto has = [&](const QStringList& types) {
            return std::any_of(controls.cbegin(), controls.cend(),
                               [&](const Control& c) { return types.contains(c.type); });
        };
        EXPECT_TRUE(has({"text"}));
        EXPECT_EQ(emails.size(), forms) << served.toStdString();
        EXPECT_TRUE(has({"textarea"}));
        EXPECT_TRUE(has({"radio", "checkbox"}));
        EXPECT_TRUE(has({"submit"}));

        const Post post = everyFieldFilled(controls, emails);
        const QString answer = servers.post(FormMailServers::formBody(post.fields), page);
        EXPECT_FALSE(answer.contains(QStringLiteral("Warning"))) << answer.toStdString();
        const QList<FormMailServers::Mail> mails = servers.delivered(1);
        ASSERT_EQ(mails.size(), 1) << servers.web().output().toStdString() << answer.toStdString();
        const FormMailServers::Mail& mail = mails.first();
        EXPECT_EQ(FormMailServers::headerLines(mail, QStringLiteral("To")), QStringList{kOwner});
        EXPECT_EQ(FormMailServers::headerLines(mail, QStringLiteral("Reply-To")), QStringList{kSender});
        // Each value right under the label the visitor saw beside or above its field; a copy's answer under
        // the copy's own question, not counted under its original's.
        QList<QPair<QString, QString>> labelled = labelledValues(mail.body);
        for (qsizetype i = 0; i < post.expected.size(); ++i) {
            const QString value = escaped(post.expected.at(i));
            EXPECT_TRUE(mail.body.contains(value)) << value.toStdString() << "\n" << mail.body.toStdString();
            if (post.postedIn.at(i).isEmpty())
                continue;
            const QString label = labelOf(*form, post.postedIn.at(i));
            const auto under = std::find_if(labelled.begin(), labelled.end(), [&](const auto& pair) {
                return pair.first == label && pair.second.startsWith(value);
            });
            EXPECT_NE(under, labelled.end()) << label.toStdString() << ": " << value.toStdString() << "\n"
                                             << mail.body.toStdString();
            if (under != labelled.end())
                labelled.erase(under);
        }
    }

    // The form's SMTP account as the user types it into the form settings.
    static void setSmtpAccount(SKTDocument& document, const QString& server, const QString& port,
                               const QString& user, const QString& password)
    {
        document.showFormPreferences();
        auto* settings = dynamic_cast<FormSettingsWindowController*>(document.formSettingsWindowController());
        ASSERT_NE(settings, nullptr);
        for (const auto& [setting, text] :
             {std::pair{FormSetting::EmailServer, server}, std::pair{FormSetting::EmailPort, port},
              std::pair{FormSetting::EmailUsername, user}, std::pair{FormSetting::EmailPassword, password}}) {
            QLineEdit* field = settings->field(setting);
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, text);
        }
        document.saveFormPreferences();
    }

    // A form of the template, with a title beyond ASCII, mailing through a local SMTP server from a host with
    // PHP alone: the mail arrives whole and the visitor is thanked; with the server refusing the owner's
    // address, or no server at all, the visitor is told the form was not sent.
    void expectMailedThroughSmtp(const QPair<QString, QString>& chosen, int number)
    {
        SCOPED_TRACE(chosen.first.toStdString() + "/" + chosen.second.toStdString());
        SKTDocument* form = newFormFrom(chosen, pathInHome(QStringLiteral("forms/%1").arg(number)));
        ASSERT_NE(form, nullptr);
        SKTWindowController* window = delegate->documentController().windowForDocument(form);
        ASSERT_NE(window, nullptr);
        completeForm(*form, *window);
        setResponseAddress(*form);
        form->setPageOfficialName(kTitle);

        // The servers' kinds take turns over the templates.
        using S = SmtpTestServer::Security;
        const struct {
            S security;
            const char* server;
            bool portField;
            bool login;
        } kinds[] = {{S::StartTls, "127.0.0.1:%1", false, true},
                     {S::Plain, "127.0.0.1", true, false},
                     {S::ImplicitTls, "ssl://127.0.0.1:%1", false, true}};
        const auto& kind = kinds[number % 3];
        SmtpTestServer smtp({kind.security});
        ASSERT_TRUE(smtp.listening()) << smtp.output().toStdString();
        const QString user = kind.login ? SmtpTestServer::kUser : QString();
        const QString password = kind.login ? SmtpTestServer::kPassword : QString();
        // The port with the server, or in its own field.
        const QString port = QString::number(smtp.port());
        const QString server = QString::fromLatin1(kind.server);
        setSmtpAccount(*form, kind.portField ? server : server.arg(port), kind.portField ? port : QString(),
                       user, password);

        const QString site = pathInHome(QStringLiteral("published/%1").arg(number));
        QDir().mkpath(site);
        const QString page = form->pageName() + QStringLiteral(".php");
        ASSERT_TRUE(form->exportPublishVersion(QDir(site).filePath(page)));
        FormMailServers servers(site, pathInHome(QStringLiteral("mail/%1").arg(number)),
                                FormMailServers::MailProgram::Absent);
        ASSERT_TRUE(servers.web().listening()) << servers.web().output().toStdString();
        const QString served = servers.get(page);
        Post post = everyFieldFilled(controlsOf(served.toUtf8()), emailFieldsOf(served));
        // The first line of text the visitor types carries markup.
        for (auto& [name, value] : post.fields) {
            const qsizetype at = post.expected.indexOf(value);
            if (value.startsWith(QStringLiteral("Zoë")) && at >= 0) {
                value = post.expected[at] = kMarkup;
                break;
            }
        }
        ASSERT_TRUE(post.expected.contains(kMarkup)) << served.toStdString();

        // A form whose thank-you is left empty thanks the visitor in the default words.
        const QString sent = form->formSentResponse().isEmpty()
                                 ? QStringLiteral("Thank you for submitting this form.")
                                 : form->formSentResponse();
        const QString thanks = QStringLiteral("<script>alert('%1');</script>").arg(sent);
        const QString answer = servers.post(FormMailServers::formBody(post.fields), page);
        EXPECT_TRUE(answer.contains(thanks)) << answer.toStdString() << servers.web().output().toStdString();
        EXPECT_FALSE(answer.contains(QStringLiteral("Warning"))) << answer.toStdString();
        const QList<QJsonObject> messages = smtp.messages(1);
        ASSERT_EQ(messages.size(), 1) << servers.web().output().toStdString() << smtp.output().toStdString();
        EXPECT_EQ(smtp.logins(), kind.login ? QStringList{user} : QStringList());
        const QJsonObject headers = messages.first()["headers"].toObject();
        EXPECT_EQ(headers["Subject"].toString(), QStringLiteral("Feedback from ") + kTitle);
        EXPECT_EQ(headers["To"].toString(), kOwner);
        EXPECT_EQ(headers["Reply-To"].toString(), kSender);
        EXPECT_EQ(headers["MIME-Version"].toString(), QStringLiteral("1.0"));
        const QJsonObject part = messages.first()["parts"].toArray().first().toObject();
        EXPECT_EQ(part["type"].toString(), QStringLiteral("text/html"));
        EXPECT_EQ(part["charset"].toString(), QStringLiteral("utf-8"));
        const QString body = QString::fromUtf8(smtp.partContent(part["file"].toString()));
        for (const QString& value : post.expected)
            EXPECT_TRUE(body.contains(escaped(value))) << value.toStdString() << "\n" << body.toStdString();

        // Refused, and nowhere: the same post is answered "not sent", never with the thanks.
        SmtpTestServer refusing({S::Plain, true, kOwner});
        ASSERT_TRUE(refusing.listening()) << refusing.output().toStdString();
        for (const quint16 faulty : {refusing.port(), LocalServers::freePort()}) {
            form->setFormEmailServer(QStringLiteral("127.0.0.1"));
            form->setFormEmailPort(QString::number(faulty));
            ASSERT_TRUE(form->exportPublishVersion(QDir(site).filePath(page)));
            const QString refused = servers.post(FormMailServers::formBody(post.fields), page);
            EXPECT_TRUE(refused.contains(QStringLiteral("Your form was not sent."))) << refused.toStdString();
            EXPECT_FALSE(refused.contains(thanks));
        }
        EXPECT_TRUE(refusing.messages(0).isEmpty());
        EXPECT_EQ(smtp.messages(1).size(), 1);
    }
};

TEST_P(FormTemplatesTest, EveryFormOfTheChooserMailsEveryFieldAVisitorFillsIn)
{
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    ASSERT_FALSE(offered.isEmpty());
    for (int i = 0; i < offered.size(); ++i)
        expectEveryFieldMailed(offered.at(i), i);
    EXPECT_TRUE(std::none_of(alerts.records().cbegin(), alerts.records().cend(), [](const auto& r) {
        return r.message != u"Export Complete";
    })) << alerts.messages().join(u'|').toStdString();
}

// A form without a response address would mail its answers to no one: File > Save keeps it and says so,
// Export This Form and Publish This Form do not let it go out; each offers the form settings.
TEST_P(FormTemplatesTest, AFormWithoutAResponseAddressIsSavedButNotSentOutAndEachCommandSaysSo)
{
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    ASSERT_FALSE(offered.isEmpty());
    SKTDocument* form = newFormFrom(offered.first(), pathInHome(QStringLiteral("forms/unaddressed")));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->siteFeedbackEmail().isEmpty());
    SKTWindowController* window = delegate->documentController().windowForDocument(form);
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QStringList kSave{QStringLiteral("fileMenu")};
    const struct {
        QStringList menus;
        const char* outlet;
        QStringList buttons;
    } commands[] = {
        {kSave, "saveMenuItem", {"OK", "Form Settings"}},
        {{"fileMenu", "exportPDFMenu", "exportSourceFilesMenu"},
         "exportToRawFilesMenuItem",
         {"Form Settings", "Cancel"}},
        {{"publishMenu"}, "publishThisPageMenuItem", {"Form Settings", "Cancel"}},
    };
    // The item as the user finds it; not every form designer offers Export and Publish.
    const auto menuItem = [this](const QStringList& menus, const char* outlet) {
        delegate->validateAllMenuItems();
        return offeredItem(delegate->mainMenu(), menus, QString::fromLatin1(outlet));
    };
    // Each alert names the way to the form settings that the product has: the item of its Settings menu, or,
    // where its menus have none, the alert's own Form Settings button.
    const QString way = menuItem({QStringLiteral("settingsMenu")}, "formPreferencesMenuItem")
                            ? QStringLiteral("(available under Settings)")
                            : QStringLiteral("(available through the Form Settings button below)");
    for (const auto& command : commands) {
        SCOPED_TRACE(command.outlet);
        form->setDocumentEdited(true);
        QAction* item = menuItem(command.menus, command.outlet);
        if (!item && command.menus != kSave)
            continue;
        ASSERT_NE(item, nullptr);
        alerts.clear();
        alerts.answer(QStringLiteral("Form Settings"));
        const int panelsBefore = panels.requestCount();
        item->trigger();
        ASSERT_EQ(alerts.messages(), QStringList{"Check Form Response Email"});
        EXPECT_EQ(alerts.records()[0].buttons, command.buttons);
        EXPECT_TRUE(alerts.records()[0].informative.contains(way))
            << alerts.records()[0].informative.toStdString();
        EXPECT_EQ(panels.requestCount(), panelsBefore);
        // Saved all the same; nothing else went out.
        EXPECT_EQ(form->isDocumentEdited(), command.outlet != std::string("saveMenuItem"));
        auto* settings = dynamic_cast<QWidget*>(form->formSettingsWindowController());
        ASSERT_TRUE(settings && settings->isVisible());
        form->hideAllDocPanels();
    }

    // With an address, a save says nothing more.
    setResponseAddress(*form);
    form->setDocumentEdited(true);
    alerts.clear();
    QAction* save = menuItem(kSave, "saveMenuItem");
    ASSERT_NE(save, nullptr);
    save->trigger();
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    EXPECT_FALSE(form->isDocumentEdited());
}

// A form kept as its own document opens again through File > Open, whose panel offers form documents.
TEST_P(FormTemplatesTest, ASavedFormOpensAgainThroughFileOpen)
{
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    ASSERT_FALSE(offered.isEmpty());
    SKTDocument* form = newFormFrom(offered.first(), pathInHome(QStringLiteral("forms/kept")));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->saveDocumentWithDelegate());
    const QString location = form->fileLocation();
    ASSERT_TRUE(location.endsWith(QStringLiteral(".quarnel"))) << location.toStdString();
    const qsizetype graphics = form->graphics().size();
    ASSERT_TRUE(delegate->documentController().closeDocument(form));
    ASSERT_TRUE(QTest::qWaitFor([this] { return delegate->documentController().documents().isEmpty(); }));

    panels.choose({location});
    delegate->sendActionNamed(QStringLiteral("openDocument"));
    EXPECT_TRUE(panels.lastAllowedTypes().contains(QStringLiteral("quarnel")))
        << panels.lastAllowedTypes().join(u' ').toStdString();
    const QList<SKTDocument*> opened = delegate->documentController().documents();
    ASSERT_EQ(opened.size(), 1) << alerts.messages().join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(opened.first()->fileLocation()).canonicalFilePath(),
              QFileInfo(location).canonicalFilePath());
    EXPECT_TRUE(opened.first()->isFormPage());
    EXPECT_EQ(opened.first()->graphics().size(), graphics);
}

// A form titled beyond ASCII, with an SMTP account in its settings, leaves the program as the page its head
// declares: UTF-8 without a byte-order mark in the export and in the saved form document, valid PHP that PHP
// runs, so a visitor never sees the settings it keeps.
TEST_P(FormTemplatesTest, AFormTitledBeyondAsciiLeavesAsUtf8PhpThatKeepsItsSettingsToItself)
{
    const QString title = QStringLiteral("G\u00e4stebuch \u2713");
    const QString password = QStringLiteral("x?>LEAK\u00e4PW");
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    ASSERT_FALSE(offered.isEmpty());
    for (int i = 0; i < offered.size(); ++i) {
        SCOPED_TRACE(offered.at(i).first.toStdString() + "/" + offered.at(i).second.toStdString());
        SKTDocument* form = newFormFrom(offered.at(i), pathInHome(QStringLiteral("titled/%1").arg(i)));
        ASSERT_NE(form, nullptr);
        form->setPageOfficialName(title);
        typeSettings(*form, {{FormSetting::PrimaryResponseEmail, kOwner},
                             {FormSetting::EmailServer, QStringLiteral("127.0.0.1")},
                             {FormSetting::EmailUsername, QStringLiteral("f\u00f6rm-user")},
                             {FormSetting::EmailPassword, password}});
        ASSERT_TRUE(form->saveDocumentWithDelegate());

        const QString site = pathInHome(QStringLiteral("titledExport/%1").arg(i));
        const QString exported = exportThroughMenu(*form, site);
        ASSERT_FALSE(exported.isEmpty());
        const QString page = QFileInfo(exported).fileName();

        // The copy inside the saved form document, as a user unpacking it finds it.
        const QString unpacked = pathInHome(QStringLiteral("titledUnpacked/%1").arg(i));
        ZipArchive archive;
        ASSERT_TRUE(archive.openZip(form->fileLocation()));
        ASSERT_GE(archive.unzip(unpacked), 0);
        for (const QString& path : {exported, QDir(unpacked).filePath(page)}) {
            SCOPED_TRACE(path.toStdString());
            QString text;
            EXPECT_TRUE(plainUtf8(fileBytes(path), text));
            EXPECT_TRUE(text.contains(QStringLiteral("<title>") + title)) << text.left(400).toStdString();
            EXPECT_EQ(PageCharset::declaredIn(QStringView(text)), PageCharset::Charset::Utf8);
            EXPECT_EQ(phpSyntaxErrors(path), QString());
        }

        FormMailServers servers(site, pathInHome(QStringLiteral("titledMail/%1").arg(i)));
        ASSERT_TRUE(servers.web().listening()) << servers.web().output().toStdString();
        const QString served = servers.get(page);
        EXPECT_TRUE(served.contains(title)) << served.left(400).toStdString();
        for (const QString& secret :
             {QStringLiteral("SMTP_EMAIL_"), QStringLiteral("LEAK"), QStringLiteral("<?php")})
            EXPECT_FALSE(served.contains(secret)) << secret.toStdString();
    }
}

// File > Open of the welcome window's menus and of a form's window offers the open panel, which lists form
// documents.
TEST_P(FormTemplatesTest, FileOpenIsOfferedWithAndWithoutAFormOpen)
{
    const auto expectOpenOffered = [this](const char* where) {
        SCOPED_TRACE(where);
        delegate->validateAllMenuItems();
        QAction* open = delegate->mainMenu().item(QStringLiteral("openMenuItem"));
        ASSERT_TRUE(open->isVisible());
        EXPECT_TRUE(open->isEnabled());
        QAction* offered = nullptr;
        for (QAction* item : open->menu()->actions()) {
            if (item->isVisible() && item->isEnabled() && MainMenu::actionName(item) == u"openDocument")
                offered = item;
        }
        ASSERT_NE(offered, nullptr);
        const int requests = panels.requestCount();
        offered->trigger();
        EXPECT_EQ(panels.requestCount(), requests + 1) << offered->text().toStdString();
        EXPECT_TRUE(panels.lastAllowedTypes().contains(QStringLiteral("quarnel")));
    };
    expectOpenOffered("welcome");
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    ASSERT_FALSE(offered.isEmpty());
    SKTDocument* form = newFormFrom(offered.first(), pathInHome(QStringLiteral("forms/open")));
    ASSERT_NE(form, nullptr);
    SKTWindowController* window = delegate->documentController().windowForDocument(form);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    expectOpenOffered("form window");
}

// A submit button on a new blank form shows "Submit" on the canvas and in the page, and the caption typed
// into the form settings reaches every submit button of the canvas and of the page, and comes back on
// reopening.
TEST_P(FormTemplatesTest, TheSubmitCaptionOfTheFormSettingsIsTheButtonsOnCanvasAndPage)
{
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    const auto blank =
        std::find_if(offered.cbegin(), offered.cend(), [](const auto& t) { return t.first == u"blank"; });
    ASSERT_NE(blank, offered.cend());
    SKTDocument* form = newFormFrom(*blank, pathInHome(QStringLiteral("forms/blank")));
    ASSERT_NE(form, nullptr);
    SKTWindowController* window = delegate->documentController().windowForDocument(form);
    ASSERT_NE(window, nullptr);
    SKTGraphicView* view = window->findChild<SKTGraphicView*>();
    ASSERT_NE(view, nullptr);
    view->addSubmitButton_drag(QPointF(40, 300));
    const auto buttonText = [](const SKTDocument& document) {
        QStringList captions;
        for (const auto& graphic : document.graphics()) {
            if (graphic->formType() == u"submit")
                captions << graphic->textString();
        }
        return captions;
    };
    const auto pageValues = [](const SKTDocument& document) {
        const QString text = PageText::read(
            QDir(document.tempSavePathLocal()).filePath(document.pageName() + QStringLiteral(".php")));
        QStringList values;
        static const QRegularExpression submit(QStringLiteral(R"re(type="submit" value="([^"]*)")re"));
        for (const QRegularExpressionMatch& match : submit.globalMatch(text))
            values << match.captured(1);
        return values;
    };
    EXPECT_EQ(buttonText(*form), QStringList{QStringLiteral("Submit")});
    ASSERT_TRUE(form->saveDocumentWithDelegate());
    EXPECT_EQ(pageValues(*form), QStringList{QStringLiteral("Submit")});

    const QString caption = QStringLiteral("Senden \u2713");
    typeSettings(*form, {{FormSetting::SubmitButtonValue, caption}});
    EXPECT_EQ(buttonText(*form), QStringList{caption});
    ASSERT_TRUE(form->saveDocumentWithDelegate());
    EXPECT_EQ(pageValues(*form), QStringList{caption});
    const QString location = form->fileLocation();
    ASSERT_TRUE(delegate->documentController().closeDocument(form));
    ASSERT_TRUE(QTest::qWaitFor([this] { return delegate->documentController().documents().isEmpty(); }));

    SKTDocument* reopened = delegate->documentController().openDocumentWithContentsOfURL(location);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(buttonText(*reopened), QStringList{caption});
    EXPECT_EQ(reopened->formSubmitButtonValue(), caption);
}

TEST_P(FormTemplatesTest, EveryFormOfTheChooserMailsThroughItsSmtpServerOnAHostWithPhpAlone)
{
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    ASSERT_FALSE(offered.isEmpty());
    for (int i = 0; i < offered.size(); ++i)
        expectMailedThroughSmtp(offered.at(i), i);
}

std::string productName(const ::testing::TestParamInfo<const char*>& info)
{
    return QString::fromLatin1(info.param)
        .remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(FormDesigners, FormTemplatesTest,
                         ::testing::Values("Quarnel Pro", "Quarnel Pro 2", "Tazmir Responsive Form Designer"),
                         productName);

// A website's sign-up page, a form page among the site's pages, mails its fields as the form designers' do.
class WebsiteFormMailTest : public FormTemplatesTest {};

TEST_P(WebsiteFormMailTest, TheSignUpPageMailsEveryFieldUnderItsLabel)
{
    expectEveryFieldMailed({QStringLiteral("forms"), QStringLiteral("Signup.quarnel")}, 0);
}

INSTANTIATE_TEST_SUITE_P(WebsiteDesigners, WebsiteFormMailTest, ::testing::Values("HTML Velk Pro"),
                         productName);

// A text field dropped to the right of a question of the form: in the mail each answer comes right after its
// question, whether the form lists its fields as a person reads the page or in their layer order (a question
// is added before its field, and the templates keep their questions behind their fields too).
class FormMailOrderTest : public FormTemplatesTest {
protected:
    // A new text field beside the first choice group's question (the first question where there is none),
    // and the field order of the form settings chosen as a user chooses it.
    static Arrangement fieldBesideAQuestion(int order)
    {
        return [order](SKTDocument& form, SKTWindowController& window) {
            const GraphicList& graphics = form.graphics();
            const auto heads = [&](const std::shared_ptr<SKTGraphic>& g, bool choice) {
                return g->formType() == u"textLabel" && g->formOptionTag() == -99 &&
                       (!choice || std::any_of(graphics.cbegin(), graphics.cend(), [&](const auto& option) {
                           return (option->formType() == u"radio" || option->formType() == u"checkbox") &&
                                  option->formTag() == g->formTag();
                       }));
            };
            auto question = std::find_if(graphics.cbegin(), graphics.cend(),
                                         [&](const auto& g) { return heads(g, true); });
            if (question == graphics.cend())
                question = std::find_if(graphics.cbegin(), graphics.cend(),
                                        [&](const auto& g) { return heads(g, false); });
            ASSERT_NE(question, graphics.cend());
            const QRectF beside = (*question)->bounds();
            SKTGraphicView* view = window.findChild<SKTGraphicView*>();
            ASSERT_NE(view, nullptr);
            view->addTextField_drag(QPointF(beside.right() + 40, beside.top()));

            form.showFormPreferences();
            auto* settings = dynamic_cast<FormSettingsWindowController*>(form.formSettingsWindowController());
            ASSERT_NE(settings, nullptr);
            auto* options = settings->emailDisplayOptionMatrix()->findChild<QButtonGroup*>();
            ASSERT_NE(options, nullptr);
            ASSERT_NE(options->button(order), nullptr);
            QTest::mouseClick(options->button(order), Qt::LeftButton);
            QTest::mouseClick(settings->saveButton(), Qt::LeftButton);
            EXPECT_EQ(form.formOrderLayoutOption(), order);
        };
    }

    // How a user puts a copy of the whole form beside it: Select All, then Copy and Paste, Duplicate, or
    // Group from the canvas's context menu before Copy and Paste.
    enum class Copy { Pasted, Duplicated, Grouped };

    // The field beside a question and the order chosen, then the whole form copied and the page saved.
    static Arrangement copiedWhole(int order, Copy how)
    {
        return [order, how](SKTDocument& form, SKTWindowController& window) {
            fieldBesideAQuestion(order)(form, window);
            QApplication::setActiveWindow(&window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            SKTGraphicView* canvas = window.graphicView();
            ASSERT_NE(canvas, nullptr);
            canvas->setFocus();
            const auto fieldCount = [&form] {
                return std::count_if(form.graphics().cbegin(), form.graphics().cend(),
                                     [](const auto& g) { return !g->formType().isEmpty(); });
            };
            const auto fields = fieldCount();
            QTest::keyClick(canvas, Qt::Key_A, Qt::ControlModifier);
            ASSERT_EQ(canvas->selectedGraphics().size(), form.graphics().size());
            if (how == Copy::Grouped) {
                canvas->menuForEvent(form.graphics().first()->bounds().center());
                QAction* group = canvas->menu()->findChild<QAction*>(QStringLiteral("groupObjects"));
                ASSERT_NE(group, nullptr);
                ASSERT_TRUE(group->isVisible() && group->isEnabled());
                group->trigger();
            }
            if (how == Copy::Duplicated) {
                QTest::keyClick(canvas, Qt::Key_D, Qt::ControlModifier);
            } else {
                QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier);
                QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
            }
            EXPECT_EQ(fieldCount(), 2 * fields);
            QTest::keyClick(canvas, Qt::Key_S, Qt::ControlModifier);
            EXPECT_FALSE(form.isDocumentEdited());
        };
    }
};

TEST_P(FormMailOrderTest, EachAnswerFollowsItsQuestionFromTopToBottomAndInLayerOrder)
{
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    ASSERT_FALSE(offered.isEmpty());
    int number = 0;
    for (const int order : {0, 1}) {
        SCOPED_TRACE(order == 0 ? "Top to Bottom" : "Layer Order");
        for (const QPair<QString, QString>& chosen : offered)
            expectEveryFieldMailed(chosen, number++, fieldBesideAQuestion(order));
    }
}

// A copy of the whole form, pasted, duplicated or grouped and pasted, mails each of its answers under its own
// question as the form it was copied from does, in either order of the form settings.
TEST_P(FormMailOrderTest, EachAnswerOfACopiedFormFollowsItsOwnQuestionInEitherOrder)
{
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    ASSERT_FALSE(offered.isEmpty());
    const struct {
        Copy how;
        const char* name;
    } copies[] = {{Copy::Pasted, "pasted"}, {Copy::Duplicated, "duplicated"}, {Copy::Grouped, "grouped"}};
    int number = 0;
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.name);
        for (const int order : {0, 1}) {
            SCOPED_TRACE(order == 0 ? "Top to Bottom" : "Layer Order");
            for (const QPair<QString, QString>& chosen : offered)
                expectEveryFieldMailed(chosen, number++, copiedWhole(order, copy.how), 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FormDesigners, FormMailOrderTest, ::testing::Values("Quarnel Pro", "Quarnel Pro 2"),
                         productName);

// A form kept as a document of its own leaves the program under one name in every session: exported as its
// document's name from its first save on, however that name is written; the page's form and its mail subject
// stay as they were, and the page posts to itself.
class FormDocumentNameTest : public FormTemplatesTest {
protected:
    // What an export through the menu wrote into a new folder: the page file's name, its form's name and its
    // mail subject.
    struct Exported {
        QString file;
        QString form;
        QString subject;
        QString site;
    };
    Exported exported(SKTDocument& form)
    {
        const QString site = pathInHome(QStringLiteral("exported/%1").arg(++m_exports));
        exportThroughMenu(form, site);
        const QStringList pages = QDir(site).entryList({QStringLiteral("*.php")}, QDir::Files);
        EXPECT_EQ(pages.size(), 1) << pages.join(u'|').toStdString();
        const QString page = PageText::read(QDir(site).filePath(pages.value(0)));
        static const QRegularExpression form(QStringLiteral("<form name=(\\S+)"));
        static const QRegularExpression subject(QStringLiteral("\\$mail_subject=\"([^\"]*)\";"));
        return {pages.value(0), form.match(page).captured(1), subject.match(page).captured(1), site};
    }

    // The document closed and opened again, as in the next session, and exported again: under the name, with
    // the form and the subject, of the export before.
    Exported exportedInNextSession(SKTDocument*& form, const Exported& before)
    {
        const QString location = form->fileLocation();
        EXPECT_TRUE(delegate->documentController().closeDocument(form));
        EXPECT_TRUE(QTest::qWaitFor([this] { return delegate->documentController().documents().isEmpty(); }));
        form = delegate->documentController().openDocumentWithContentsOfURL(location);
        if (!form) {
            ADD_FAILURE() << "the form opens again";
            return {};
        }
        const Exported next = exported(*form);
        EXPECT_EQ(next.file, before.file);
        EXPECT_EQ(next.form, before.form);
        EXPECT_EQ(next.subject, before.subject);
        return next;
    }

private:
    int m_exports = 0;
};

TEST_P(FormDocumentNameTest, AFormIsExportedUnderItsDocumentsNameInEverySession)
{
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    const auto contact = std::find_if(offered.cbegin(), offered.cend(),
                                      [](const auto& t) { return t.second == u"Contact.quarnel"; });
    ASSERT_NE(contact, offered.cend());
    const QString name = QStringLiteral("Kontakt \"T\u00fcr\" <b>");
    SKTDocument* form =
        newFormFrom(*contact, pathInHome(QStringLiteral("forms/named")), name + QStringLiteral(".quarnel"));
    ASSERT_NE(form, nullptr);
    setResponseAddress(*form);
    ASSERT_TRUE(form->saveDocumentWithDelegate());
    const Exported first = exported(*form);
    EXPECT_EQ(first.file, name + QStringLiteral(".php"));
    EXPECT_FALSE(first.form.isEmpty());
    EXPECT_FALSE(first.subject.isEmpty());

    const Exported next = exportedInNextSession(form, first);

    // The page under that name posts to itself, and the visitor's post is mailed.
    FormMailServers servers(next.site, pathInHome(QStringLiteral("mail/named")));
    ASSERT_TRUE(servers.web().listening()) << servers.web().output().toStdString();
    const QString address = QString::fromLatin1(QUrl::toPercentEncoding(next.file));
    const QString served = servers.get(address);
    const Post post = everyFieldFilled(controlsOf(served.toUtf8()), emailFieldsOf(served));
    servers.post(FormMailServers::formBody(post.fields), address);
    EXPECT_EQ(servers.delivered(1).size(), 1) << servers.web().output().toStdString();
}

// Save As under another name renames the exported page in this session as the next session names it.
TEST_P(FormDocumentNameTest, AFormSavedAsAnotherNameIsExportedUnderThatNameInEverySession)
{
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    ASSERT_FALSE(offered.isEmpty());
    SKTDocument* form = newFormFrom(offered.first(), pathInHome(QStringLiteral("forms/renamed")),
                                    QStringLiteral("First.quarnel"));
    ASSERT_NE(form, nullptr);
    setResponseAddress(*form);
    ASSERT_TRUE(form->saveDocumentWithDelegate());
    EXPECT_EQ(exported(*form).file, QStringLiteral("First.php"));

    SKTWindowController* window = delegate->documentController().windowForDocument(form);
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    panels.choose({pathInHome(QStringLiteral("forms/renamed/Second.quarnel"))});
    delegate->sendActionNamed(QStringLiteral("saveDocumentAs"));
    ASSERT_TRUE(form->fileLocation().endsWith(QStringLiteral("Second.quarnel")))
        << form->fileLocation().toStdString() << alerts.messages().join(u'|').toStdString();
    const Exported renamed = exported(*form);
    EXPECT_EQ(renamed.file, QStringLiteral("Second.php"));
    exportedInNextSession(form, renamed);
}

INSTANTIATE_TEST_SUITE_P(FormDesigners, FormDocumentNameTest, ::testing::Values("Quarnel Pro 2"),
                         productName);

// New Blank Form of the Add menu, in the products that offer it, starts a blank form page from the bundle.
class NewBlankFormTest : public FormTemplatesTest {};

TEST_P(NewBlankFormTest, NewBlankFormAddsAFormPage)
{
    const QList<QPair<QString, QString>> offered = offeredTemplates();
    ASSERT_FALSE(offered.isEmpty());
    SKTDocument* first = newFormFrom(offered.first(), pathInHome(QStringLiteral("forms/first")));
    ASSERT_NE(first, nullptr);
    SKTWindowController* window = delegate->documentController().windowForDocument(first);
    ASSERT_NE(window, nullptr);
    const QString firstPage = first->fileLocation();
    const QList<SKTDocument*> before = delegate->documentController().documents();
    window->showAddNewFormWindow();
    ASSERT_NE(window->addNewPageViewController(), nullptr);
    QTest::mouseClick(window->addNewPageViewController()->addNewPageButton(), Qt::LeftButton);
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    // The new form opens in a window of its own, or in the website's window in place of the first.
    SKTDocument* added = window->document();
    for (SKTDocument* document : delegate->documentController().documents()) {
        if (!before.contains(document))
            added = document;
    }
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added != first || added->fileLocation() != firstPage);
    EXPECT_TRUE(added->isFormPage());
}

INSTANTIATE_TEST_SUITE_P(FormDesigners, NewBlankFormTest, ::testing::Values("Quarnel Pro", "Quarnel Pro 2"),
                         productName);

// "New Form" of the form designer that keeps single forms offers its form templates, as its welcome window's
// New does, not the ready-made websites it has no folder for.
class NewFormMenuTest : public FormTemplatesTest {};

TEST_P(NewFormMenuTest, NewFormOpensTheChooserOfTheFormTemplates)
{
    QAction* item = delegate->mainMenu().item(QStringLiteral("addNewTemplateGroupMenuItem"));
    ASSERT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), QStringLiteral("New Form"));
    QSignalSpy displayed(&delegate->templateChooser(), &TemplateChooser::templatesDisplayed);
    delegate->validateAllMenuItems();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    ASSERT_TRUE(displayed.wait(20000));
    QStringList files;
    for (const TemplateIconButton* thumbnail : chooser().thumbnails())
        files << thumbnail->fileName();
    EXPECT_TRUE(files.contains(QStringLiteral("Guestbook.quarnel"))) << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("Contact.quarnel"))) << files.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(FormDesigners, NewFormMenuTest, ::testing::Values("Quarnel Pro 2"), productName);

} // namespace
