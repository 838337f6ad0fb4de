#include "Chromium.h"
#include "HtmlParsing.h"
#include "PageAssemblyTestSupport.h"
#include "WidgetTables.h"
#include "document/writing/PageSaving.h"

#include <QRegularExpression>
#include <QUrl>

// What a user types into the text elements of the responsive designers is shown as typed on every page the
// product writes of it (export, the publish and preview copy, the mailed page): never run as a script nor
// read as markup. Only the box made for HTML code passes its markup through.

namespace {

using namespace PageObjects;
using namespace WidgetTables;

const QString kTyped = QStringLiteral("Hi <script>document.title='INJECTED'</script> <b>x</b> & more");
const QString kSnippet = QStringLiteral("<i>kept as code</i>");

const char* const kProducts[] = {"Brevold Responsive Website Designer", "Brevold Responsive Email Designer",
                                 "Tazmir Responsive Form Designer"};

// The text as typed into the element of that kind.
QString typedInto(const QString& kind)
{
    return kTyped + u' ' + kind;
}

// Every kind of text element that is not a form field, each in a full-width section of its own.
const QStringList kKinds = {QStringLiteral("box"), QStringLiteral("cell"), QStringLiteral("navigation"),
                            QStringLiteral("carousel"), QStringLiteral("panel")};
// The parts of form fields the form designer writes from what is typed.
const QStringList kFormKinds = {QStringLiteral("label"), QStringLiteral("area label"),
                                QStringLiteral("choice"), QStringLiteral("caption")};

// The ways a page leaves the product.
enum class Road { Export, PublishCopy, Mail };
const struct {
    Road road;
    const char* name;
} kRoads[] = {
    {Road::Export, "export"}, {Road::PublishCopy, "publish and preview copy"}, {Road::Mail, "mail"}};

class ResponsiveTypedTextTest : public ResponsiveDesignerTest,
                                public ::testing::WithParamInterface<const char*> {
protected:
    void addEveryTextKind()
    {
        document.setPageName(QStringLiteral("home"));
        document.setPageOfficialName(typedInto(QStringLiteral("title")));
        add(textBox(typedInto(QStringLiteral("box")), QRectF(20, 20, 400, 60)));
        auto table = std::make_shared<SKTTable>();
        table->initWithProperties(
            {{QStringLiteral("bounds"), QStringLiteral("{{20, 120}, {180, 40}}")},
             {QStringLiteral("numOfColumns"), QStringLiteral("2")},
             {QStringLiteral("numOfRows"), QStringLiteral("1")},
             {QStringLiteral("cellArray"),
              QVariant::fromValue(myTextViewList{textCell(0, 0, typedInto(QStringLiteral("cell"))),
                                                 textCell(0, 1, QStringLiteral("beside"))})}});
        add(table);
        add(widget(QStringLiteral("navbar_centered"), 1, 2, QPointF(0, 200), QSize(300, 50),
                   {{typedInto(QStringLiteral("navigation")), QStringLiteral("#one")},
                    {QStringLiteral("Other"), QStringLiteral("#two")}}));
        add(widget(QStringLiteral("text_carousel"), 3, 2, QPointF(10, 310), QSize(300, 30),
                   {{}, {}, {typedInto(QStringLiteral("carousel"))}, {QStringLiteral("Quote")}}));
        add(widget(QStringLiteral("collapsible_text_panel"), 2, 1, QPointF(10, 410), QSize(300, 40),
                   {{QStringLiteral("Panel")}, {typedInto(QStringLiteral("panel"))}}));
        add(textBox(kSnippet, QRectF(20, 520, 300, 40), QStringLiteral("HTMLSnippet")));
        for (int i = 0; i < 6; ++i)
            add(section(QRectF(0, 100 * i, 900, 100), {sectionColumn(QRectF(0, 100 * i, 900, 100), 12, 12, 12,
                                                                     12, QStringLiteral("FFFFFF"))}));
    }

    // Form fields whose labels, choice and caption are the typed text.
    void addFormFields()
    {
        document.setPageFileType(QStringLiteral("quarnel"));
        document.setPageFileExtension(QStringLiteral("php"));
        const auto field = [this](const QString& formType, int tag, int option, const QString& text,
                                  double y) {
            auto box = textBox(text, QRectF(20, y, 300, 25));
            box->setFormType(formType);
            box->setFormTag(tag);
            box->setFormOptionTag(option);
            add(box);
        };
        field(QStringLiteral("textLabel"), 3, -99, typedInto(QStringLiteral("label")), 620);
        field(QStringLiteral("text"), 3, -99, QStringLiteral("Your name"), 650);
        field(QStringLiteral("textLabel"), 6, -99, typedInto(QStringLiteral("area label")), 680);
        field(QStringLiteral("textarea"), 6, -99, QStringLiteral("Message"), 710);
        field(QStringLiteral("textLabel"), 4, -99, QStringLiteral("Pick"), 760);
        field(QStringLiteral("radio"), 4, 1, typedInto(QStringLiteral("choice")), 790);
        field(QStringLiteral("textLabel"), 4, 1, typedInto(QStringLiteral("choice")), 790);
        field(QStringLiteral("textLabel"), 5, -99, QStringLiteral("Tick"), 820);
        field(QStringLiteral("checkbox"), 5, 1, typedInto(QStringLiteral("caption")), 850);
        field(QStringLiteral("textLabel"), 5, 1, typedInto(QStringLiteral("caption")), 850);
        field(QStringLiteral("submit"), 7, -99, QStringLiteral("Send"), 880);
    }

    QByteArray written(Road road)
    {
        QString path;
        switch (road) {
        case Road::Export:
            path = pathInHome(QStringLiteral("exported/home.html"));
            QDir().mkpath(QFileInfo(path).path());
            EXPECT_TRUE(document.exportPublishVersion(path));
            break;
        case Road::PublishCopy:
            document.setFTPUploadFlag(999);
            path = document.saving().publishPageFilePath();
            EXPECT_TRUE(document.saving().savePageFile(1));
            break;
        case Road::Mail:
            DataCentre::mutableProfile().presentationExportFlag = true;
            path = document.saving().storedPageFilePath();
            EXPECT_TRUE(document.saving().savePageFile(1));
            DataCentre::mutableProfile().presentationExportFlag = false;
            break;
        }
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every kind's typed text is one text of the page, no element comes of it, and the code box's markup is
    // markup.
    static void expectShownAsTyped(const QByteArray& written, const QStringList& kinds)
    {
        ASSERT_FALSE(written.isEmpty());
        // A visitor's browser gets what the form page's PHP prints, never its code (the form's mail).
        const QByteArray page =
            QString::fromUtf8(written)
                .remove(QRegularExpression(QStringLiteral("<\\?php.*?\\?>"),
                                           QRegularExpression::DotMatchesEverythingOption))
                .toUtf8();
        EXPECT_EQ(htmlTexts(page, "//script[contains(., 'INJECTED')]"), QStringList());
        EXPECT_EQ(htmlTexts(page, "//b"), QStringList());
        EXPECT_EQ(htmlTexts(page, "//title"), QStringList{typedInto(QStringLiteral("title"))});
        const QStringList texts = htmlTexts(page, "//body//text() | //body//input/@value");
        for (const QString& kind : kinds) {
            const bool shown = std::any_of(texts.cbegin(), texts.cend(), [&kind](const QString& text) {
                return text.trimmed() == typedInto(kind);
            });
            EXPECT_TRUE(shown) << "the " << kind.toStdString() << " shows the typed text";
        }
        EXPECT_EQ(htmlTexts(page, "//i"), QStringList{QStringLiteral("kept as code")});
    }
};

} // namespace

TEST_P(ResponsiveTypedTextTest, EveryTextKindIsShownAsTypedOnEveryPageThatLeavesTheProduct)
{
    launchAs(QString::fromLatin1(GetParam()));
    addEveryTextKind();
    QStringList kinds = kKinds;
    if (DataCentre::profile().documentExtension == QLatin1String("quarnel")) {
        addFormFields();
        kinds << kFormKinds;
    }
    for (const auto& road : kRoads) {
        SCOPED_TRACE(road.name);
        expectShownAsTyped(written(road.road), kinds);
    }
}

// The published page in a browser: the typed script does not run.
TEST_P(ResponsiveTypedTextTest, ABrowserShowsTheTypedScriptAndDoesNotRunIt)
{
    if (!QFileInfo::exists(Chromium::kPath))
        GTEST_SKIP() << "Chromium is not installed";
    launchAs(QString::fromLatin1(GetParam()));
    addEveryTextKind();
    written(Road::Export);
    const QString url = QUrl::fromLocalFile(pathInHome(QStringLiteral("exported/home.html"))).toString();
    const QByteArray dom =
        Chromium::run(pathInHome(QStringLiteral("chromium/x")).chopped(2),
                      {QStringLiteral("--dump-dom"), QStringLiteral("--virtual-time-budget=2000"), url});
    ASSERT_FALSE(dom.isEmpty());
    EXPECT_EQ(htmlTexts(dom, "//title"), QStringList{typedInto(QStringLiteral("title"))});
    EXPECT_TRUE(dom.contains("Hi &lt;script&gt;document.title='INJECTED'&lt;/script&gt; &lt;b&gt;x&lt;/b&gt; "
                             "&amp; more box"));
}

INSTANTIATE_TEST_SUITE_P(ResponsiveProducts, ResponsiveTypedTextTest, ::testing::ValuesIn(kProducts));
