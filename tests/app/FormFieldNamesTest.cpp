#include "FormMailServers.h"
#include "FormTemplateTestSupport.h"

#include "canvas/view/SKTGraphicView.h"
#include "document/files/PagePackaging.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"
#include "window/sheets/AddNewPageViewController.h"
#include "window/views/FlippedNSView.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>

// Fields that come onto a form by any way the products that design forms offer (paste, duplicate, paste from
// another form's window, the object library, a form dropped into the form group) post under names no other
// field of the form uses: the exported page names each field once, and the mail of a visitor's post brings
// every answer.

namespace {

const QString kResponseAddress = QStringLiteral("owner@example.com");

class FormFieldNamesTest;

// One way fields come onto the form a second time.
struct FieldRoute {
    const char* name;
    void (*bringFields)(FormFieldNamesTest& test, SKTWindowController& form);
};

class FormFieldNamesTest : public FormDesignerAppTest,
                           public ::testing::WithParamInterface<std::tuple<const char*, FieldRoute>> {
protected:
    void SetUp() override
    {
        FormDesignerAppTest::SetUp();
        launchAs(QString::fromLatin1(std::get<0>(GetParam())));
    }

    // The window of a new form from the first of the templates the chooser offers, kept in the folder; where
    // the chooser offers none of them, a blank form added to a new website with Add > New Blank Form.
    SKTWindowController* newForm(const QStringList& templateFiles, const QString& folder)
    {
        const QList<QPair<QString, QString>> offered = offeredTemplates();
        const auto chosen =
            std::find_first_of(offered.cbegin(), offered.cend(), templateFiles.cbegin(), templateFiles.cend(),
                               [](const auto& t, const QString& file) { return t.second == file; });
        SKTDocument* made =
            newFormFrom(chosen == offered.cend() ? offered.value(0) : *chosen, pathInHome(folder));
        SKTWindowController* window = made ? delegate->documentController().windowForDocument(made) : nullptr;
        if (window && chosen == offered.cend()) {
            window->showAddNewFormWindow();
            QTest::mouseClick(window->addNewPageViewController()->addNewPageButton(), Qt::LeftButton);
        }
        if (!window || !window->document()->isFormPage()) {
            ADD_FAILURE() << "no form of " << templateFiles.join(u' ').toStdString() << " in "
                          << DataCentre::profile().productDisplayName.toStdString();
            return nullptr;
        }
        return window;
    }

    // A new blank form holding a text field, an e-mail address field and a submit button, built on the
    // canvas.
    SKTWindowController* formOfThreeFields(const QString& folder)
    {
        SKTWindowController* window = newForm({QStringLiteral("Blank.quarnel")}, folder);
        if (window)
            addThreeFields(*window);
        return window;
    }

    static void addThreeFields(SKTWindowController& window)
    {
        window.graphicView()->addTextField_drag(QPointF(40, 200));
        window.graphicView()->addEmailTextField_drag(QPointF(40, 300));
        window.graphicView()->addSubmitButton_drag(QPointF(40, 400));
    }

    // The named action of the Edit menu, sent in the window as its menu or its key sends it.
    void edit(SKTWindowController& window, const char* action)
    {
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        delegate->sendActionNamed(QString::fromLatin1(action));
    }

    void copyEveryObject(SKTWindowController& window)
    {
        edit(window, "selectAll");
        edit(window, "copy");
    }

    // Another form, from a template with fields where the product has one, its fields completed on the canvas
    // where it has none.
    SKTWindowController* otherForm()
    {
        SKTWindowController* other =
            newForm({QStringLiteral("Guestbook.quarnel"), QStringLiteral("Signup.quarnel"),
                     QStringLiteral("Blank.quarnel")},
                    QStringLiteral("other"));
        if (other &&
            std::none_of(other->document()->graphics().cbegin(), other->document()->graphics().cend(),
                         [](const auto& g) { return g->formType() == u"text"; }))
            addThreeFields(*other);
        return other;
    }

    // The form document dropped onto the page list of the window, as a copy the user agrees to.
    void dropOnPageList(SKTWindowController& window, const QString& document)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(document)});
        QWidget& list = *window.pageListingClipView();
        const QPointF point(10, 10);
        QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&list, &enter);
        ASSERT_TRUE(enter.isAccepted());
        alerts.answer(QStringLiteral("Proceed"));
        QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&list, &dropped);
    }

public:
    // ---- The ways

    static void pasteIntoItsOwnForm(FormFieldNamesTest& test, SKTWindowController& form)
    {
        test.copyEveryObject(form);
        test.edit(form, "paste");
    }

    static void duplicate(FormFieldNamesTest& test, SKTWindowController& form)
    {
        test.edit(form, "selectAll");
        test.edit(form, "duplicate");
    }

    static void pasteFromAnotherFormsWindow(FormFieldNamesTest& test, SKTWindowController& form)
    {
        SKTWindowController* other = test.otherForm();
        ASSERT_NE(other, nullptr);
        ASSERT_NE(other, &form);
        test.copyEveryObject(*other);
        test.edit(form, "paste");
    }

    static void dragFromTheObjectLibrary(FormFieldNamesTest&, SKTWindowController& form)
    {
        int y = 500;
        for (const char* code : {"velk_textfield", "velk_emailtextfield", "velk_submitbutton"}) {
            form.graphicView()->concludeDragOperation({QString::fromLatin1(code)}, QPointF(40, y));
            y += 100;
        }
    }

    // A form dropped into the group of forms is another page of the window: its fields are copied there
    // and pasted into the form. A product of single forms keeps no group: the other form is in a window of
    // its own.
    static void pasteFromAFormDroppedIntoTheGroup(FormFieldNamesTest& test, SKTWindowController& form)
    {
        if (DataCentre::profile().singleDocumentMode) {
            pasteFromAnotherFormsWindow(test, form);
            return;
        }
        ASSERT_TRUE(form.document()->saveDocumentWithDelegate());
        const QString formPage = QFileInfo(form.document()->fileLocation()).fileName();
        SKTWindowController* other = test.otherForm();
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(other->document()->saveDocumentWithDelegate());
        // Kept under a name of its own: both websites name their first form after the product's noun.
        const QString dropped = test.pathInHome(QStringLiteral("kept/Other.quarnel"));
        ASSERT_TRUE(DataCentre::copyPageDocument(other->document()->fileLocation(), dropped));
        test.dropOnPageList(form, dropped);
        VelkNSButton* tile = form.grabVelkButtonWithPageName(QFileInfo(dropped).fileName());
        ASSERT_NE(tile, nullptr) << test.alerts.messages().join(u'|').toStdString();
        form.launchSelected(tile);
        test.copyEveryObject(form);
        form.launchSelected(form.grabVelkButtonWithPageName(formPage));
        ASSERT_EQ(QFileInfo(form.document()->fileLocation()).fileName(), formPage);
        test.edit(form, "paste");
    }

protected:
    // The form exported, served by PHP and posted to with a distinct answer in every field: each name of the
    // page belongs to one field, and the mail brings every answer once.
    void expectEveryFieldPostedUnderItsOwnName(SKTDocument& form, const QString& route)
    {
        form.setSiteFeedbackEmail(kResponseAddress);
        ASSERT_TRUE(form.saveDocumentWithDelegate()) << alerts.messages().join(u'|').toStdString();
        const QString site = pathInHome(QStringLiteral("site/") + route);
        QDir().mkpath(site);
        const QString page = form.pageName() + QStringLiteral(".php");
        ASSERT_TRUE(form.exportPublishVersion(QDir(site).filePath(page)));
        FormMailServers servers(site, pathInHome(QStringLiteral("mail/") + route));
        ASSERT_TRUE(servers.smtp().listening()) << servers.smtp().output().toStdString();
        ASSERT_TRUE(servers.web().listening()) << servers.web().output().toStdString();
        const QList<Control> controls = controlsOf(servers.get(page).toUtf8());

        // A name is one input's, or one choice group's.
        QMap<QString, QStringList> typesByName;
        for (const Control& control : controls)
            typesByName[control.name] << control.type;
        for (auto named = typesByName.cbegin(); named != typesByName.cend(); ++named) {
            const QStringList& types = named.value();
            const bool choices = types.count(types.first()) == types.size() &&
                                 (types.first() == u"radio" || types.first() == u"checkbox");
            EXPECT_TRUE(types.size() == 1 || choices)
                << named.key().toStdString() << " names " << types.join(u' ').toStdString();
        }
        const auto inputs = [](const GraphicList& graphics, const char* type) {
            return std::count_if(graphics.cbegin(), graphics.cend(),
                                 [&](const auto& g) { return g->formType() == QLatin1String(type); });
        };
        // More than the form's own two text inputs: the fields came.
        EXPECT_GT(inputs(form.graphics(), "text"), 2);
        EXPECT_EQ(std::count_if(controls.cbegin(), controls.cend(),
                                [](const Control& c) { return c.type == u"text"; }),
                  inputs(form.graphics(), "text"));

        QList<QPair<QString, QString>> posted;
        QStringList answers;
        for (const Control& control : controls) {
            if (control.type == u"text" || control.type == u"textarea") {
                answers << QStringLiteral("visitor%1@example.com").arg(posted.size());
                posted.append({control.name, answers.last()});
            } else if (control.type != u"radio" && control.type != u"checkbox") {
                posted.append({control.name, control.value});
            }
        }
        servers.post(FormMailServers::formBody(posted), page);
        const QList<FormMailServers::Mail> mails = servers.delivered(1);
        ASSERT_EQ(mails.size(), 1) << servers.web().output().toStdString();
        // Pasted copies lie over the fields they were copied from, and the mail lists the fields from the top
        // down: an answer's place beside the others says little here, its presence everything.
        for (const QString& answer : answers) {
            EXPECT_EQ(mails.first().body.count(u'>' + answer + u'<'), 1) << answer.toStdString() << "\n"
                                                                         << mails.first().body.toStdString();
        }
    }
};

} // namespace

TEST_P(FormFieldNamesTest, FieldsThatComeOntoAFormPostUnderNamesOfTheirOwn)
{
    SKTWindowController* form = formOfThreeFields(QStringLiteral("form"));
    ASSERT_NE(form, nullptr);
    const FieldRoute& route = std::get<1>(GetParam());
    route.bringFields(*this, *form);
    if (HasFatalFailure())
        return;
    expectEveryFieldPostedUnderItsOwnName(*form->document(), QString::fromLatin1(route.name));
}

// The products whose object library offers form fields, and every way a field comes onto a form.
INSTANTIATE_TEST_SUITE_P(
    FormDesigners, FormFieldNamesTest,
    ::testing::Combine(::testing::Values("HTML Velk Pro", "Brevold Responsive Website Designer",
                                         "Quarnel Pro", "Quarnel Pro 2", "Tazmir Responsive Form Designer"),
                       ::testing::Values(FieldRoute{"Pasted", &FormFieldNamesTest::pasteIntoItsOwnForm},
                                         FieldRoute{"Duplicated", &FormFieldNamesTest::duplicate},
                                         FieldRoute{"PastedFromAnotherWindow",
                                                    &FormFieldNamesTest::pasteFromAnotherFormsWindow},
                                         FieldRoute{"DraggedFromTheLibrary",
                                                    &FormFieldNamesTest::dragFromTheObjectLibrary},
                                         FieldRoute{"PastedFromADroppedForm",
                                                    &FormFieldNamesTest::pasteFromAFormDroppedIntoTheGroup})),
    [](const ::testing::TestParamInfo<std::tuple<const char*, FieldRoute>>& info) {
        return QString::fromLatin1(std::get<0>(info.param))
                   .remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")))
                   .toStdString() +
               "_" + std::get<1>(info.param).name;
    });
