/*
 * Runs whole merges on a project folder and checks what they leave: the files, the texts read back
 * from them, the alerts and the state of the window. A test saves a page with tags through
 * siteWithCard, puts records in selectedContactRecords, queues an alert answer where one is
 * needed, and calls populatePersonalizedDocuments, which has made the copies when it returns.
 * Records are written by hand with record, or read from vCards that recordsOfPeople generates. The
 * selection, the tag list and the publishing factory are shared state, which the fixture sets for
 * each test. The last two tests check page numbers and run no merge.
 */
#include "print/PersonalizedCopies.h"
#include "MergeWatch.h"
#include "document/HtmlParsing.h"
#include "document/files/PageScreenshots.h"
#include "document/reading/PageNumbers.h"
#include "model/SKTText.h"
#include "platform/contacts/VCardReader.h"
#include "platform/transfer/UploadFTPS.h"
#include "publish/PagePublishing.h"
#include "support/FileBytes.h"
#include "window/WebsiteTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

// One personalised copy of a page of a project folder per merge record.

namespace {

// SetUp puts these in the profile's tag list. The record keys "[UNIQUE_CONTACT_ID]" and
// "Address_Number" are not among them: they show up in the name of the copy, not in its text.
const QStringList kStandardTags = {"[FIRST_NAME]", "[LAST_NAME]", "[TITLE]", "[JOB_TITLE]",
                                   "[STREET]",     "[CITY]",      "[STATE]", "[ZIPCODE]",
                                   "[COUNTRY]",    "[EMAIL]",     "[PHONE]", "[COMPANY_NAME]"};
// Shows how empty values are filled. With the values of record, the empty title leaves its space
// before the name, the line holding only the empty job title goes, and the last line keeps the two
// spaces between its three tags: " First Last\nAcme\n1 Main St\n  ".
const QString kAddressBlock = QStringLiteral(
    "[TITLE] [FIRST_NAME] [LAST_NAME]\n[JOB_TITLE]\n[COMPANY_NAME]\n[STREET]\n[CITY] [STATE] [ZIPCODE]");

// Name and contact number are fixed, so only the address number tells two copies apart: "0" gives
// FirstLast42_0.velkpage and "1" gives FirstLast42_1.velkpage. Town, state and ZIP code have no
// entry at all, and their tags are still expected to be filled with nothing.
MergeRecord record(const QString& street, const QString& number)
{
    return {{"[UNIQUE_CONTACT_ID]", "42"}, {"[FIRST_NAME]", "First"}, {"[LAST_NAME]", "Last"},
            {"[COMPANY_NAME]", "Acme"},    {"[TITLE]", ""},           {"[JOB_TITLE]", ""},
            {"[EMAIL]", "f@example.com"},  {"[PHONE]", ""},           {"[STREET]", street},
            {"Address_Number", number}};
}

// The records of people with a street, town and ZIP code each, the first of them with a second address, as
// the contacts sheet makes them with every address chosen.
QList<MergeRecord> recordsOfPeople(int people)
{
    // For n people this gives n + 1 records, since person 0 has two addresses. Person 0 lives at
    // "1 Oak St" and "2 Oak St", both in Town0 with ZIP code 10000; person 2 lives at "1 Oak St",
    // Town2, 10002.
    QByteArray cards;
    for (int i = 0; i < people; ++i) {
        // One arg call fills every %1, so the identifier, the last name and the first name all
        // carry the person's number.
        cards += QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nUID:p%1\nN:Last%1;First%1;;;\n").arg(i).toUtf8();
        for (int a = 0; a < (i == 0 ? 2 : 1); ++a)
            cards +=
                QStringLiteral("ADR:;;%1 Oak St;Town%2;;%3;\n").arg(a + 1).arg(i).arg(10000 + i).toUtf8();
        cards += "END:VCARD\n";
    }
    QList<MergeRecord> records;
    for (const Person& person : VCardReader::read(cards, QStringLiteral("people.vcf"))) {
        QStringList addresses;
        for (const PostalAddress& address : person.addresses)
            addresses.append(address.identifier);
        // Passing the identifiers of all addresses makes one record for each of them; the records
        // of one person stay next to each other, in the order of the people.
        records += MergeRecords::recordsFor(person, addresses);
    }
    return records;
}

// Another window the user goes to, and types in, as soon as the event loop runs: while a merge runs.
struct UserTypingElsewhere {
    // Declared before the text field, which takes it as its parent and is deleted along with it.
    QWidget window;
    QLineEdit* typing = new QLineEdit(&window);
    // Stays false if the merge never lets the event loop run. The tests assert it, since otherwise
    // their keyboard checks would prove nothing.
    bool away = false;

    // Only the showing of the window happens here. The zero timer fires at the first turn of the
    // event loop, so a test can construct this just before the merge and have the user leave in
    // the middle of it.
    UserTypingElsewhere()
    {
        window.show();
        QTimer::singleShot(0, &window, [this] {
            QApplication::setActiveWindow(&window);
            typing->setFocus();
            away = true;
        });
    }
};

} // namespace

// Fixture for a website window with the standard tags. Its helpers make the source page, list the
// page documents in the folder and read a page's texts back.
class PersonalizedCopiesTest : public WebsiteTest {
protected:
    void SetUp() override
    {
        WebsiteTest::SetUp();
        // Set after the base class has done its own set-up and before any window is opened; a test
        // that wants other tags changes the list at its start.
        DataCentre::mutableProfile().personalizedTagList = kStandardTags;
        // The selection outlives a single test, so it is emptied both here and in TearDown: a test
        // that chooses no records must really find none.
        selectedContactRecords().clear();
        PagePublishing::install();
    }
    void TearDown() override
    {
        selectedContactRecords().clear();
        // The factory is static to SKTDocument and would stay in place for whatever test runs
        // next, so it is emptied before the base class tears down.
        SKTDocument::setDocumentPublishingFactory({});
        WebsiteTest::TearDown();
    }

    // The website's window showing "card", whose text boxes hold the texts, saved.
    SKTWindowController& siteWithCard(const QStringList& texts)
    {
        // The page has to be there before the website is opened, because the next step looks up
        // its tile by name.
        page(QStringLiteral("card"), QStringLiteral("Card"));
        SKTWindowController& window = openWebsite();
        window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("card.velkpage")));
        // Boxes are 120 high and start 140 apart, at 10, 150, 290 and so on, so they never
        // overlap.
        int top = 10;
        for (const QString& text : texts) {
            window.addGraphicViewTextBox(text, QString(), -99, QRectF(10, top, 400, 120));
            top += 140;
        }
        // Saved because the tests compare the file of the source page and reopen it later. The
        // check is an EXPECT since an ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(window.document()->askPageToSaveItself().ok());
        return window;
    }

    QString sitePath(const QString& name) const { return QDir(site).filePath(name); }

    // The texts of the page document's text boxes, as the window reads it.
    static QStringList textsOf(SKTWindowController& window, const QString& path)
    {
        // Opening the page changes what the window shows, so checks on the state the merge left in
        // the window have to come before the first call of textsOf.
        EXPECT_TRUE(window.openWebsitePage(path).ok()) << qPrintable(path);
        QStringList texts;
        for (const std::shared_ptr<SKTGraphic>& graphic : window.document()->textAreas())
            texts.append(graphic->textString());
        // Sorting makes the result independent of the order of the boxes, but expected lists must
        // then be sorted too: a leading space comes before "D", and "D" before "[".
        texts.sort();
        return texts;
    }

    // Sorted by name with capitals first, so "FirstLast42_0.velkpage" comes before
    // "card.velkpage". Only files count: a folder with a page document's name is left out.
    QStringList documentsOfSite() const
    {
        return QDir(site).entryList({QStringLiteral("*.") + kExtension}, QDir::Files, QDir::Name);
    }
};

TEST_F(PersonalizedCopiesTest, TwoAddressesOfOnePersonGiveTwoCopiesAndTheSourceStaysAsItWas)
{
    SKTWindowController& window = siteWithCard({kAddressBlock, QStringLiteral("Dear [FIRST_NAME],")});
    // Taken before the merge, so that the comparison afterwards shows that filling the tags never
    // reached the file of the source page.
    const QByteArray source = fileBytes(sitePath(QStringLiteral("card.velkpage")));
    selectedContactRecords() = {record(QStringLiteral("1 Main St"), "0"),
                                record(QStringLiteral("2 High St"), "1")};
    QSignalSpy updated(&window, &SKTWindowController::websiteRefreshed);

    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    EXPECT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u'|'));
    EXPECT_EQ(documentsOfSite(),
              QStringList({"FirstLast42_0.velkpage", "FirstLast42_1.velkpage", "card.velkpage"}));
    EXPECT_EQ(fileBytes(sitePath(QStringLiteral("card.velkpage"))), source);
    // The window ends on the last copy, shown again.
    EXPECT_EQ(QFileInfo(window.document()->fileLocation()).fileName(),
              QStringLiteral("FirstLast42_1.velkpage"));
    // While it works, the merge may hide the window and hold back its painting; both must be
    // undone by the time the call returns.
    EXPECT_EQ(window.windowOpacity(), 1.0);
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_FALSE(updated.isEmpty());
    // No half-written file may stay behind under a temporary name.
    EXPECT_TRUE(QDir(site).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());

    EXPECT_EQ(textsOf(window, sitePath(QStringLiteral("FirstLast42_0.velkpage"))),
              QStringList({" First Last\nAcme\n1 Main St\n  ", "Dear First,"}));
    EXPECT_EQ(textsOf(window, sitePath(QStringLiteral("FirstLast42_1.velkpage"))),
              QStringList({" First Last\nAcme\n2 High St\n  ", "Dear First,"}));
    EXPECT_EQ(textsOf(window, sitePath(QStringLiteral("card.velkpage"))),
              QStringList({QStringLiteral("Dear [FIRST_NAME],"), kAddressBlock}));
}

// The merge ends, one of its texts set smaller, while the user types in another window: its alert does not
// come up over that window, nor take its keyboard; it waits until the user comes back to the page's window.
TEST_F(PersonalizedCopiesTest, TheAlertAtTheEndOfAMergeWaitsForTheUserToComeBack)
{
    // A single box of 400 by 120, so that one long company name is enough to make the text too
    // large for it.
    SKTWindowController& window = siteWithCard({QStringLiteral("[COMPANY_NAME]")});
    window.show();
    MergeRecord longName = record(QStringLiteral("1 Main St"), "0");
    // 36 characters repeated 80 times, 2880 in all: far more than the box holds at its normal
    // size, which brings up the alert this test is about.
    longName["[COMPANY_NAME]"] = QStringLiteral("Wolfeschlegelsteinhausenbergerdorff ").repeated(80);
    // Three people give four records, and the long name makes five. With the source page that is
    // six documents, the number the timer below waits for.
    selectedContactRecords() = recordsOfPeople(3) << longName;
    UserTypingElsewhere user;
    QWidget& elsewhere = user.window;
    QLineEdit* typing = user.typing;
    // A reference and not a copy, because the flag is set only later, while the merge runs.
    const bool& away = user.away;
    // Once the copies are made, what the user sees from the other window; then the user comes back.
    bool ended = false;
    QStringList alertsWhileAway;
    bool keyboardStayed = false;
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, &elsewhere, [&] {
        // Looks only once the user has left, all six documents exist and the window is opaque
        // again, so the copies are done and just the alert is outstanding. Setting ended makes it
        // act a single time.
        if (!away || ended || documentsOfSite().size() != 6 || window.windowOpacity() != 1.0)
            return;
        ended = true;
        alertsWhileAway = alerts.messages();
        keyboardStayed = QApplication::activeWindow() == &elsewhere && QApplication::focusWidget() == typing;
        // Coming back is what lets the waiting alert appear. The alerts and the keyboard focus
        // were noted just before, while the user was still in the other window.
        QApplication::setActiveWindow(&window);
    });
    // The merge call does not return until it is over, so the looking has to be done by a timer
    // that fires in the event loop turns inside that call.
    looking.start(20);
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    ASSERT_TRUE(away) << "the merge gave the user no moment to go elsewhere";
    ASSERT_TRUE(ended) << "the alert did not wait";
    EXPECT_EQ(alertsWhileAway, QStringList());
    EXPECT_TRUE(keyboardStayed);
    EXPECT_EQ(alerts.messages(), QStringList{QStringLiteral("Some filled-in text was set smaller")});
}

// A merge of many contacts counts its copies in the document's progress window while the windows keep
// painting, reads the page list once, at the end, and lets a copy into the project only once it is filled:
// whenever the run is stopped, no copy is left with its tags unfilled.
// The user starts a merge and, while it runs, goes on typing in another window: the merge ends, its copies
// made, without taking the keyboard from there.
TEST_F(PersonalizedCopiesTest, AMergeEndingWhileTheUserTypesElsewhereLeavesTheKeyboardThere)
{
    SKTWindowController& window = siteWithCard({QStringLiteral("[FIRST_NAME] [LAST_NAME]")});
    window.show();
    selectedContactRecords() = recordsOfPeople(4);
    UserTypingElsewhere user;
    QWidget& elsewhere = user.window;
    QLineEdit* typing = user.typing;
    const bool& away = user.away;
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    // Gives anything the merge left for the event loop, such as a late activation of its window,
    // time to happen before the focus is checked.
    QTest::qWait(100);
    ASSERT_TRUE(away) << "the merge gave the user no moment to go elsewhere";
    // Four people give five records, plus the source page.
    EXPECT_EQ(documentsOfSite().size(), 6);
    EXPECT_EQ(QApplication::activeWindow(), &elsewhere);
    EXPECT_EQ(QApplication::focusWidget(), typing);
}

TEST_F(PersonalizedCopiesTest, AMergeOfManyContactsCountsItsCopiesAndOnlyWholeCopiesAppear)
{
    // These texts use exactly the five tags given to the watch below, so a copy seen in the folder
    // with one of them still in it counts as unfilled.
    const QStringList design = {QStringLiteral("[FIRST_NAME] [LAST_NAME]"), QStringLiteral("[STREET]"),
                                QStringLiteral("[CITY] [ZIPCODE]")};
    SKTWindowController& window = siteWithCard(design);
    selectedContactRecords() = recordsOfPeople(8);
    const int total = int(selectedContactRecords().size());
    // Eight people, the first with two addresses. The progress texts below are written for nine
    // copies, so the test stops here if the number differs.
    ASSERT_EQ(total, 9);
    MergeWatch watch(window, {"[FIRST_NAME]", "[LAST_NAME]", "[STREET]", "[CITY]", "[ZIPCODE]"});
    // The merge runs inside the watch, which gathers the copies, list readings and progress texts
    // while it is under way; the results are read afterwards.
    watch.run([&] { PersonalizedCopies::of(window).populatePersonalizedDocuments(); });
    EXPECT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u'|'));

    EXPECT_EQ(watch.unfilledCopies, QStringList());
    EXPECT_EQ(watch.pageListReadings, 1);
    ASSERT_FALSE(watch.progressTexts.isEmpty());
    // The count starts at 0 before the first copy is made and must end on the full number. A value
    // from the middle is checked too, so that a jump straight from 0 to 9 fails.
    EXPECT_EQ(watch.progressTexts.first(), QStringLiteral("Please wait: 0/9 completed"));
    EXPECT_TRUE(watch.progressTexts.contains(QStringLiteral("Please wait: 5/9 completed")))
        << qPrintable(watch.progressTexts.join(u'|'));
    EXPECT_EQ(watch.progressTexts.last(), QStringLiteral("Please wait: 9/9 completed"));
    EXPECT_FALSE(
        PagePublishing::of(*window.document())->upload().progressIndicatorWindowController()->isVisible());
    EXPECT_EQ(window.windowOpacity(), 1.0);

    // The pattern drops names that start with "card", which leaves the copies without their
    // source.
    const QStringList copies = documentsOfSite().filter(QRegularExpression(QStringLiteral("^(?!card)")));
    ASSERT_EQ(copies.size(), total) << qPrintable(documentsOfSite().join(u','));
    // One tile for each copy and one for the source page.
    EXPECT_EQ(tileNames(window).size(), total + 1);
    for (int i = 0; i < total; ++i) {
        const MergeRecord& record = selectedContactRecords()[i];
        // The name depends on the record, its place in the selection and the name of the source
        // page, so the loop must use the same index as the merge did.
        const QString copy = PersonalizedCopies::copyFileName(record, i, QStringLiteral("card.velkpage"));
        QStringList filled = {record["[FIRST_NAME]"] + u' ' + record["[LAST_NAME]"], record["[STREET]"],
                              record["[CITY]"] + u' ' + record["[ZIPCODE]"]};
        // textsOf returns sorted texts. For the first record they are "1 Oak St", "First0 Last0"
        // and "Town0 10000".
        filled.sort();
        EXPECT_EQ(textsOf(window, sitePath(copy)), filled) << qPrintable(copy);
    }
}

// The copies share most of their screenshots' rows, packed once for them all: each copy's screenshot is still
// the picture its own page draws.
TEST_F(PersonalizedCopiesTest, EveryCopysScreenshotIsThePictureOfItsOwnPage)
{
    SKTWindowController& window =
        siteWithCard({QStringLiteral("[FIRST_NAME] [LAST_NAME]"), QStringLiteral("[STREET]")});
    // Gives four records: two for person 0, one each for persons 1 and 2.
    selectedContactRecords() = recordsOfPeople(3);
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    EXPECT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u'|'));

    QList<QImage> screenshots;
    for (int i = 0; i < selectedContactRecords().size(); ++i) {
        const QString copy =
            PersonalizedCopies::copyFileName(selectedContactRecords()[i], i, QStringLiteral("card.velkpage"));
        const QString stem = QFileInfo(copy).completeBaseName();
        // Each copy is unpacked into a folder of its own, named after its stem, and the screenshot
        // inside carries the same stem followed by "@2x.png".
        const QString unpacked = pathInHome(QStringLiteral("unpacked/") + stem);
        ASSERT_TRUE(UploadFTPS().unzipDocument(sitePath(copy), unpacked)) << qPrintable(copy);
        // Both pictures are converted to the same format, because images of different formats do
        // not compare equal even when they look alike.
        const QImage stored = QImage(QDir(unpacked).filePath(stem + QStringLiteral("@2x.png")))
                                  .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(stored.isNull()) << qPrintable(copy);

        ASSERT_TRUE(window.openWebsitePage(sitePath(copy)).ok()) << qPrintable(copy);
        // The page is drawn afresh at the size of the stored picture, so the comparison is pixel
        // by pixel with no scaling.
        EXPECT_EQ(stored, PageScreenshots::drawnPicture(*window.document(), stored.size())
                              .convertToFormat(QImage::Format_RGB32))
            << qPrintable(copy);
        screenshots.append(stored);
    }
    ASSERT_EQ(screenshots.size(), 4);
    // These two belong to different people. Without this check, the test could pass with pages
    // that all draw the same picture.
    EXPECT_NE(screenshots[1], screenshots[2]);
}

// The three answers are tried one after another on the same folder, so each case starts from what
// the one before it left: Keep Both adds a second copy, and Replace then finds and removes it.
TEST_F(PersonalizedCopiesTest, ACopyThatWouldReplaceAnEarlierOneAsksFirst)
{
    SKTWindowController& window = siteWithCard({kAddressBlock});
    selectedContactRecords() = {record(QStringLiteral("1 Main St"), "0")};
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    const QString earlier = sitePath(QStringLiteral("FirstLast42_0.velkpage"));
    const QByteArray firstRun = fileBytes(earlier);
    ASSERT_FALSE(firstRun.isEmpty());
    const QString firstRunText = QStringLiteral(" First Last\nAcme\n1 Main St\n  ");
    const QString secondRunText = QStringLiteral(" First Last\nAcme\n9 New Rd\n  ");

    // Every run starts from the source page, never from an earlier copy.
    const struct {
        QString answer;
        QStringList documents;
        QString earlierText;
        // Empty where the answer makes no copy under a new name.
        QString newCopy;
    } cases[] = {
        {QStringLiteral("Cancel"), {"FirstLast42_0.velkpage", "card.velkpage"}, firstRunText, {}},
        {QStringLiteral("Keep Both"),
         {"FirstLast42_0.velkpage", "FirstLast42_0_2.velkpage", "card.velkpage"},
         firstRunText,
         QStringLiteral("FirstLast42_0_2.velkpage")},
        // The copy kept beside the earlier one is not made by this merge: it goes, so the contact is not
        // printed twice.
        {QStringLiteral("Replace"), {"FirstLast42_0.velkpage", "card.velkpage"}, secondRunText, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        // A merge leaves the window on its last copy, so the source page is opened again before
        // each run.
        window.openWebsitePage(sitePath(QStringLiteral("card.velkpage")));
        // A new street but the same contact and address number, so the copy gets the name of the
        // earlier one and the question has to be asked.
        selectedContactRecords() = {record(QStringLiteral("9 New Rd"), "0")};
        alerts.clear();
        // The answer is queued first, because the question comes up inside the merge call. The
        // alerts are cleared each round so that exactly one is expected.
        alerts.answer(c.answer);
        PersonalizedCopies::of(window).populatePersonalizedDocuments();
        ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Replace Earlier Designs?")});
        EXPECT_TRUE(alerts.records().first().informative.contains(QStringLiteral("FirstLast42_0.velkpage")));
        EXPECT_EQ(documentsOfSite(), c.documents);
        EXPECT_EQ(textsOf(window, earlier), QStringList{c.earlierText});
        if (!c.newCopy.isEmpty()) {
            EXPECT_EQ(textsOf(window, sitePath(c.newCopy)), QStringList{secondRunText});
        }
    }
}

// A Replace merge lets go of the page list it found when it starts making its copies, out of sight: the
// copies are made in the memory the list held, and no tile or cell of the list as it was, the removed copy's
// among them, stays alive beside the new list until the event loop is back, which for a project of a thousand
// copies would hold the list twice.
TEST_F(PersonalizedCopiesTest, AReplaceMergeHoldsOnlyTheListOfTheProjectAsItIsNow)
{
    SKTWindowController& window = siteWithCard({kAddressBlock});
    const QList<MergeRecord> everyone = recordsOfPeople(3);
    selectedContactRecords() = everyone;
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    // The last of the four records has index 3. Its copy is the one the second merge no longer
    // makes.
    const QString gone = PersonalizedCopies::copyFileName(everyone.last(), int(everyone.size()) - 1,
                                                          QStringLiteral("card.velkpage"));
    ASSERT_TRUE(tileNames(window).contains(gone));
    // Back to the source page, since the first merge ended on a copy.
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("card.velkpage")));
    // What the event loop does between the user's clicks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Without the last record, answering Replace removes that person's copy and makes the other
    // three again.
    selectedContactRecords() = everyone.mid(0, everyone.size() - 1);
    alerts.answer(QStringLiteral("Replace"));
    // Counted in the first turn the merge gives the window system, while it makes its copies.
    qsizetype tilesWhileCopying = -1;
    QTimer::singleShot(0, &window, [&] {
        tilesWhileCopying = window.findChildren<VelkNSButton*>(QStringLiteral("velkButton")).size();
    });
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    EXPECT_EQ(tilesWhileCopying, 0);

    ASSERT_FALSE(QFileInfo::exists(sitePath(gone)));
    // Searching the window's children also finds tiles that are no longer listed but not yet
    // deleted, while tileNames gives the current list. The two agree only if nothing of the old
    // list is left.
    QStringList alive;
    for (const VelkNSButton* tile : window.findChildren<VelkNSButton*>(QStringLiteral("velkButton")))
        alive.append(tile->pageName());
    alive.sort();
    QStringList listed = tileNames(window);
    listed.sort();
    EXPECT_EQ(alive, listed) << qPrintable(alive.join(u' '));
    EXPECT_FALSE(alive.contains(gone));
    EXPECT_EQ(window.findChildren<ListingIconView*>().size(), window.pageListingIconViews().size());
}

// The list of a design's earlier copies lies in the project folder, where it may be edited: only page
// documents right in the folder, never the design itself, are taken for copies, asked about and removed.
TEST_F(PersonalizedCopiesTest, AnEditedListOfEarlierCopiesRemovesNothingButPageDocumentsOfTheFolder)
{
    // A real page document of the folder that no merge made. Being in the list is enough for it to
    // be taken for an earlier copy.
    page(QStringLiteral("other"), QStringLiteral("Other"));
    SKTWindowController& window = siteWithCard({kAddressBlock});
    const QString outside = QDir(site).filePath(QStringLiteral("../outside.velkpage"));
    for (const QString& path : {outside, sitePath(QStringLiteral("notes.txt"))}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    QFile list(sitePath(QStringLiteral(".personalized-copies")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The entries cover one case each: a path out of the folder, the design itself, a file that is
    // no page document, a page document of the folder, and one that does not exist. Only the
    // fourth is counted in the question and removed.
    list.write(R"({"card.velkpage": ["../outside.velkpage", "card.velkpage", "notes.txt", "other.velkpage",
                "gone.velkpage"]})");
    list.close();
    selectedContactRecords() = {record(QStringLiteral("1 Main St"), "0")};
    alerts.answer(QStringLiteral("Replace"));
    PersonalizedCopies::of(window).populatePersonalizedDocuments();

    ASSERT_EQ(alerts.messages(), QStringList{QStringLiteral("Replace Earlier Designs?")});
    EXPECT_EQ(
        alerts.records().first().informative,
        QStringLiteral("Designs of earlier merges that this merge does not make (contacts no longer chosen): "
                       "1\n\nReplace the earlier designs with the new ones and remove those this merge does "
                       "not make, or keep them all and give the new designs other names?\n\nNot made by "
                       "this merge:\nother.velkpage"));
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(sitePath(QStringLiteral("notes.txt"))));
    // other.velkpage is gone, the design is still there, and the new copy has been made.
    EXPECT_EQ(documentsOfSite(), QStringList({"FirstLast42_0.velkpage", "card.velkpage"}));
}

// Without tags the text is copied as it stands, brackets included, while the name of the copy is
// still made from the record.
TEST_F(PersonalizedCopiesTest, AProductWithoutTagsMakesPlainDuplicates)
{
    DataCentre::mutableProfile().personalizedTagList.clear();
    SKTWindowController& window = siteWithCard({kAddressBlock});
    selectedContactRecords() = {record(QStringLiteral("1 Main St"), "0")};
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    EXPECT_EQ(textsOf(window, sitePath(QStringLiteral("FirstLast42_0.velkpage"))),
              QStringList({kAddressBlock}));
}

// SetUp has emptied the selection and this test adds nothing to it, so the merge has to stop with
// the alert before it makes a file.
TEST_F(PersonalizedCopiesTest, WithoutRecordsNothingIsMadeAndTheUserIsTold)
{
    SKTWindowController& window = siteWithCard({kAddressBlock});
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Please define contact list"));
    EXPECT_EQ(alerts.records()[0].informative,
              QStringLiteral(
                  "You can add personalized tags to the design, then have this app automatically generate "
                  "customized designs selected from Contacts.\n\nSettings > Contacts > Define Contacts "
                  "List"));
    EXPECT_EQ(documentsOfSite(), QStringList({"card.velkpage"}));
}

TEST_F(PersonalizedCopiesTest, ASingleDocumentWindowAsksForAProjectFolderFirst)
{
    // This window is opened without a project folder, so there is nowhere to put copies. The
    // record is chosen all the same, so that the alert about missing contacts is not the one that
    // comes up.
    SKTWindowController& window = openWindow();
    selectedContactRecords() = {record(QStringLiteral("1 Main St"), "0")};
    alerts.answer(QStringLiteral("Dismiss"));
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    EXPECT_EQ(alerts.messages(), QStringList({"Please launch editor in multi-document mode"}));
}

// One failure must not end the merge: the first record fails, the second is still made, and a
// single alert at the end names what is missing.
TEST_F(PersonalizedCopiesTest, ACopyThatCannotBeMadeIsNamedAtTheEndAndTheOthersAreMade)
{
    SKTWindowController& window = siteWithCard({kAddressBlock});
    // A folder in the copy's place cannot be replaced by a file.
    QDir().mkpath(sitePath(QStringLiteral("FirstLast42_0.velkpage")));
    selectedContactRecords() = {record(QStringLiteral("1 Main St"), "0"),
                                record(QStringLiteral("2 High St"), "1")};
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    ASSERT_EQ(alerts.records().size(), 1);
    EXPECT_EQ(alerts.records()[0].message, QStringLiteral("Some personalized designs were not made"));
    // The copy is written by the save of the filled page.
    EXPECT_TRUE(alerts.records()[0].informative.startsWith(QStringLiteral(
        "1 of 2 designs could not be made:\n\nFirstLast42_0.velkpage: the copy could not be saved: ")))
        << qPrintable(alerts.records()[0].informative);
    // The folder in the way is left alone. documentsOfSite would not show it, so it is checked
    // directly.
    EXPECT_TRUE(QFileInfo(sitePath(QStringLiteral("FirstLast42_0.velkpage"))).isDir());
    EXPECT_EQ(textsOf(window, sitePath(QStringLiteral("FirstLast42_1.velkpage"))),
              QStringList({" First Last\nAcme\n2 High St\n  "}));
}

TEST_F(PersonalizedCopiesTest, HostileContactsGiveSafeCopiesThatReadTheirNamesBack)
{
    // Carriage return, line feed and NUL reach the fields through quoted-printable.
    const QByteArray cards =
        "BEGIN:VCARD\nVERSION:3.0\nUID:../../x\nN:<script>alert(1)</script> & \"Q\";.;;;\n"
        "EMAIL:[EMAIL]\nADR;ENCODING=QUOTED-PRINTABLE:;;Line=0D=0ATwo=0D;To=00wn;;;\nEND:VCARD\n"
        "BEGIN:VCARD\nVERSION:3.0\nUID:.\nN:..;/;;;\nADR:;;\xff\xfe Road;;;;\nEND:VCARD\n";
    // Only the address with identifier "0" is chosen for each contact, so two contacts give two
    // records.
    QList<MergeRecord> records;
    for (const Person& person : VCardReader::read(cards, sitePath(QStringLiteral("hostile.vcf"))))
        records += MergeRecords::recordsFor(person, {QStringLiteral("0")});
    ASSERT_EQ(records.size(), 2);
    selectedContactRecords() = records;

    SKTWindowController& window = siteWithCard(
        {QStringLiteral("[FIRST_NAME] [LAST_NAME]"), QStringLiteral("[EMAIL]\n[STREET] [CITY]")});
    // The scripts of the source page are noted so that each copy can be compared with them: a name
    // holding a script tag must end up as text and not as one more script element.
    const QStringList sourceScripts =
        htmlTexts(pageFileOf(sitePath(QStringLiteral("card.velkpage"))).toUtf8(), "//script");
    // Names and identifiers here contain slashes and dots. The folder above is listed before and
    // after, so a copy or folder that landed there would be noticed.
    const QStringList before = QDir(homePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    EXPECT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u'|'));
    EXPECT_EQ(QDir(homePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    const QStringList copies = documentsOfSite().filter(QRegularExpression(QStringLiteral("^(?!card)")));
    ASSERT_EQ(copies.size(), 2) << qPrintable(documentsOfSite().join(u','));
    for (const QString& copy : copies) {
        const QByteArray page = pageFileOf(sitePath(copy)).toUtf8();
        ASSERT_FALSE(page.isEmpty()) << qPrintable(copy);
        EXPECT_EQ(htmlTexts(page, "//script"), sourceScripts) << qPrintable(copy);
        EXPECT_FALSE(htmlTexts(page, "//body").isEmpty());
    }
    // The copy of the first contact is the one with a "Q" in its file name, from the last name; if
    // no name has one, the first copy is used.
    const QStringList first =
        textsOf(window, sitePath(copies.filter(QStringLiteral("Q")).value(0, copies[0])));
    // The first name is "." and the last name is the markup, which reads back character for
    // character.
    EXPECT_TRUE(first.contains(QStringLiteral(". <script>alert(1)</script> & \"Q\"")))
        << qPrintable(first.join(u'|'));
    // The e-mail value is itself the text of a tag and must not be filled a second time. In the
    // address, carriage return and line feed become one line break, the lone carriage return after
    // "Two" disappears, and so does the NUL in "Town".
    EXPECT_TRUE(first.contains(QStringLiteral("[EMAIL]\nLine\nTwo Town"))) << qPrintable(first.join(u'|'));
}

TEST_F(PersonalizedCopiesTest, TheBaseTemplatesPageNumberShowsEachPagesPlaceOnPrintedSheets)
{
    // The number is filled in only while the profile has this switched on; the end of the test
    // turns it off and finds the tag unchanged.
    DataCentre::mutableProfile().printSheetDesign = true;
    const QStringList useBase = {QStringLiteral("<!--USE BASE TEMPLATE-->")};
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    page(QStringLiteral("first"), QStringLiteral("First"), useBase);
    page(QStringLiteral("second"), QStringLiteral("Second"), useBase);
    // The base template is written last in the order, yet the window is expected to list it first,
    // at index 0, so the other pages are numbered from 1 on.
    ProjectFolder::writeOrderIndex(site, {"first.velkpage", "second.velkpage", "basetemplate.velkpage"});
    SKTWindowController& window = openWebsite();
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("basetemplate.velkpage")));
    window.addGraphicViewTextBox(QStringLiteral("Page [PAGE_NUMBER]"), QString(), -99,
                                 QRectF(10, 10, 250, 30));
    // The number is on the base template alone. It has to be saved before the other pages are
    // opened, as they take the text from there.
    ASSERT_TRUE(window.document()->askPageToSaveItself().ok());

    // Opens the page and returns its texts with the index of its tile in the list, so the expected
    // number comes from the window itself: a page at index 2 must read "Page 2".
    const auto numberShown = [&](const QString& name) {
        const DocumentResult opened = window.openWebsitePage(sitePath(name));
        EXPECT_TRUE(opened.ok()) << qPrintable(opened.error);
        const int index = int(window.siteIconArray().indexOf(window.grabVelkButtonWithPageName(name)));
        QStringList texts;
        for (const std::shared_ptr<SKTGraphic>& graphic : window.document()->textAreas())
            texts.append(graphic->textString());
        return std::pair(texts, index);
    };
    const auto [first, firstIndex] = numberShown(QStringLiteral("first.velkpage"));
    EXPECT_EQ(first, QStringList({QStringLiteral("Page %1").arg(firstIndex)}));
    const auto [second, secondIndex] = numberShown(QStringLiteral("second.velkpage"));
    EXPECT_EQ(second, QStringList({QStringLiteral("Page %1").arg(secondIndex)}));
    EXPECT_EQ(secondIndex, firstIndex + 1);
    EXPECT_GT(firstIndex, 0);

    // The page at the head of the list, and one the list does not show, are numbered 0.
    numberShown(QStringLiteral("basetemplate.velkpage"));
    ASSERT_EQ(window.siteIconArray().indexOf(window.grabVelkButtonWithPageName("basetemplate.velkpage")), 0);
    EXPECT_EQ(PageNumbers::replacePageNumbers(*window.document(), QStringLiteral("[PAGE_NUMBER]")), "0");
    // Changes only the location the open document reports. No tile has that name, so the lookup
    // finds nothing and the number falls back to 0.
    window.document()->setFileLocation(sitePath(QStringLiteral("unlisted.velkpage")));
    EXPECT_EQ(PageNumbers::replacePageNumbers(*window.document(), QStringLiteral("[PAGE_NUMBER]")), "0");

    DataCentre::mutableProfile().printSheetDesign = false;
    EXPECT_EQ(numberShown(QStringLiteral("second.velkpage")).first, QStringList({"Page [PAGE_NUMBER]"}));
}

// Without a list of pages to look in, the number is 0 and not an error or an unfilled tag, and
// every occurrence in the text is replaced.
TEST_F(PersonalizedCopiesTest, APageNumberWithoutTilesIsZero)
{
    SKTWindowController& window = openWindow();
    EXPECT_EQ(
        PageNumbers::replacePageNumbers(*window.document(), QStringLiteral("[PAGE_NUMBER]/[PAGE_NUMBER]")),
        QStringLiteral("0/0"));
    SKTDocument& alone = newDocument();
    EXPECT_EQ(PageNumbers::replacePageNumbers(alone, QStringLiteral("Page [PAGE_NUMBER]")),
              QStringLiteral("Page 0"));
}
