/*
 * Runs the profile sheets from typing to disk: it fills their fields, saves, and reads the result
 * back from the page file, the document and the tile in the window. The fixture sets product name,
 * field keys and icon in the shared profile, writes an index page and opens the website;
 * ProfileRecords then shows a popover for animals or a separate sheet for people. What is typed
 * becomes keyed blocks in the page file and returns as the document's profile dictionary, so tests
 * check both ends. Refused names are checked by what must stay unchanged, such as files, open
 * sheets and typed text.
 */
#include "print/ProfileRecords.h"
#include "PrintTestSupport.h"
#include "document/format/PageFileFormat.h"
#include "platform/NotificationCenter.h"
#include "platform/SegmentedControl.h"
#include "print/AddNewHumanPatientViewController.h"
#include "print/AddNewPatientViewController.h"
#include "print/ProfilePhotoView.h"
#include "print/ProfileSheetFields.h"
#include "window/WebsiteTestSupport.h"
#include "window/pages/VelkNSButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

// New profile pages made through the profile sheets, and the page shown edited through them.

namespace {

// Given to the product as its field keys and also compared, in this order, with the blocks found
// in a saved page.
const QStringList kVetKeys = {"Owner First Name",
                              "Owner Last Name",
                              "Owner Home Phone Number",
                              "Owner Cell Phone Number",
                              "Owner Email",
                              "Owner Address",
                              "Pet Name",
                              "Pet Sex",
                              "Pet Breed",
                              "Pet Microchip Number",
                              "Pet Chart Number",
                              "Pet Birth Date",
                              "Pet Color",
                              "Pet Neuter Status",
                              "Notes",
                              "Birth Date Status"};
// Eleven of the sixteen keys: pet name, breed, microchip number, colour and neuter status are left
// out. Sex, chart number and birth date keep their Pet prefix for people too, so the key text must
// not be adapted to the product.
const QStringList kHumanKeys = {"Owner First Name",
                                "Owner Last Name",
                                "Owner Home Phone Number",
                                "Owner Cell Phone Number",
                                "Owner Email",
                                "Owner Address",
                                "Pet Sex",
                                "Pet Chart Number",
                                "Pet Birth Date",
                                "Notes",
                                "Birth Date Status"};

// The notifications of the names posted while it lives, in order.
class Heard : public QObject {
public:
    // Listening starts at construction, so an instance has to be created right before the action
    // under test; anything posted earlier is not recorded.
    explicit Heard(const QStringList& names)
    {
        for (const QString& name : names)
            NotificationCenter::defaultCenter().addObserver(
                this, name, [this](const Notification& n) { posted << n.name; });
    }
    QStringList posted;
};

class ProfileRecordsTest : public WebsiteTest {
protected:
    // The profile is filled in and the index page written before the website opens, so the window
    // starts with both. Pages a test adds to the folder afterwards need refreshWebsite to get a
    // tile. The plain red icon is there to be recognised by its colour in a tile.
    SKTWindowController& profileProduct(const QString& product, const QStringList& keys)
    {
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.productDisplayName = product;
        profile.profileFieldKeys = keys;
        profile.showProfilePopoverOnOpen = true;
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        profile.productIcon = icon;
        page(QStringLiteral("index"), QStringLiteral("Home"));
        return openWebsite();
    }
    // The values of the keyed blocks of the page file, in the order they stand.
    static QStringList blockKeysIn(const QString& source, const QStringList& keys)
    {
        // The map sorts by position in the file, so its values come out in file order whatever the
        // order of keys. A key without a block is left out, and since indexOf stops at the first
        // match, a repeated block does not show here.
        QMap<qsizetype, QString> at;
        for (const QString& key : keys) {
            const qsizetype found = source.indexOf(DataCentre::generateStartString(key));
            if (found >= 0)
                at.insert(found, key);
        }
        return at.values();
    }
};

} // namespace

// The user's language for the length of a test.
class DefaultLocale {
public:
    // Members are initialised before this body runs, so m_before already holds the previous
    // default when the new one is set.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_before); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    // A default-constructed QLocale is a copy of the current default locale, which is how the
    // value to restore is captured without an initialiser.
    const QLocale m_before;
};

TEST_F(ProfileRecordsTest, ANewAnimalProfileIsAPageOfSixteenBlocksOnTheBaseTemplateOpenInTheWindow)
{
    // A German user's page carries the same birth date text as anyone else's.
    const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    // The German locale is already in force here, so the sheet is built, saved and read back under
    // it.
    SKTWindowController& window = profileProduct(QStringLiteral("All My Wendrils Vet Edition"), kVetKeys);
    ProfileRecords& records = ProfileRecords::of(window);
    records.showAddNewPatientWindow();
    AddNewPatientViewController* sheet = records.addNewPatientViewController();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(records.velkPopOver(), nullptr);
    EXPECT_TRUE(records.velkPopOver()->isVisible());
    // While the file name is generated from the other fields the name field is disabled.
    EXPECT_FALSE(sheet->pageFileNameTextField()->isEnabled());

    // keyClicks sends real key events, so the sheet reacts as it does to a user; the file name
    // proposal is expected to follow each field that counts towards it.
    QTest::keyClicks(sheet->firstNameTextField(), QStringLiteral("Ada"));
    QTest::keyClicks(sheet->lastNameTextField(), QStringLiteral("Lovelace"));
    const QString proposed = sheet->pageFileNameTextField()->text();
    EXPECT_FALSE(proposed.isEmpty());
    // A pet name takes over from the owner's names in the proposal, and the space is dropped: "Rex
    // 2" gives Rex2. The phone number typed next must not alter it.
    QTest::keyClicks(sheet->petNameTextField(), QStringLiteral("Rex 2"));
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), QStringLiteral("Rex2"));
    QTest::keyClicks(sheet->cellPhoneTextField(), QStringLiteral("555"));
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), QStringLiteral("Rex2"));
    QTest::keyClicks(sheet->petBreedTextField(), QStringLiteral("Beagle"));
    // The address has a line break, a tag and "-->", which ends an HTML comment. Written as typed
    // it could break the page file, so the test later expects no raw tag in the source and the
    // exact text in the dictionary.
    sheet->addressTextView()->setPlainText(QStringLiteral("1 Lane\n<b>Town</b> -->"));
    sheet->petSexSegmentedControl()->setSelectedSegment(1);
    sheet->petBirthdateDatePicker()->setDate(QDate(2020, 3, 5));
    // Marking the date as not available disables the picker but does not discard its date: the
    // saved profile holds both the status 1 and Mar 05 2020.
    sheet->birthdateNotAvailableCheckbox()->setChecked(true);
    EXPECT_FALSE(sheet->petBirthdateDatePicker()->isEnabled());
    sheet->saveButton()->click();

    const QString added = QDir(site).filePath(QStringLiteral("Rex2.velkpage"));
    ASSERT_TRUE(QFileInfo::exists(added));
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
    // After a successful save the popover may be either gone or just hidden; both count as closed.
    EXPECT_TRUE(!records.velkPopOver() || !records.velkPopOver()->isVisible());
    const QString source = pageFileOf(added);
    EXPECT_EQ(blockKeysIn(source, ProfileRecords::newPatientBlockKeys()), kVetKeys)
        << "one block per field the product keeps, in its order";
    EXPECT_TRUE(source.contains(QStringLiteral("<!--USE BASE TEMPLATE-->")));
    // The title joins owner names, pet name and breed with spaces and keeps the space inside "Rex
    // 2", unlike the file name.
    EXPECT_TRUE(
        source.contains(QStringLiteral("<!--PAGETITLESTART==Ada Lovelace Rex 2 Beagle==PAGETITLEEND-->")));
    EXPECT_FALSE(source.contains(QStringLiteral("<b>Town</b>")));

    // Fetched only after the save, because the window has moved on to the new page by then; a
    // reference taken earlier would not have to be this document.
    SKTDocument& document = *window.document();
    EXPECT_EQ(document.fileLocation(), added);
    const ProfileDictionary& profile = document.profileDictionary();
    EXPECT_EQ(profile.value("Birth Date Status"), QStringLiteral("1"));
    // The month is the English abbreviation despite the German locale, and the day has two digits.
    // The next line parses the text under the same locale, so writing and reading have to agree on
    // a fixed format.
    EXPECT_EQ(profile.value("Pet Birth Date"), QStringLiteral("Mar 05 2020"));
    EXPECT_EQ(ProfileFormats::birthDateOf(QStringLiteral("Mar 05 2020")), QDate(2020, 3, 5));
    EXPECT_EQ(profile.value("Pet Sex"), QStringLiteral("1"));
    // The neuter status was never touched, so this is the value a control left alone saves.
    EXPECT_EQ(profile.value("Pet Neuter Status"), QStringLiteral("0"));
    EXPECT_EQ(profile.value("Owner Address"), QStringLiteral("1 Lane\n<b>Town</b> -->"));
}

TEST_F(ProfileRecordsTest, ATypedFileNameIsLeftAloneAndATakenOneKeepsThePopoverOpen)
{
    SKTWindowController& window = profileProduct(QStringLiteral("All My Wendrils Vet Edition"), kVetKeys);
    ProfileRecords& records = ProfileRecords::of(window);
    records.showAddNewPatientWindow();
    AddNewPatientViewController* sheet = records.addNewPatientViewController();
    sheet->fileNameGenerationSegmentedControl()->setSelectedSegment(1);
    sheet->setFileNameGenerationType();
    EXPECT_TRUE(sheet->pageFileNameTextField()->isEnabled());
    // The index page exists already, so this name is free to type but must be refused on saving.
    sheet->pageFileNameTextField()->setText(QStringLiteral("index"));
    QTest::keyClicks(sheet->petNameTextField(), QStringLiteral("Rex"));
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), QStringLiteral("index"));

    sheet->saveButton()->click();
    EXPECT_EQ(alerts.records().size(), 1);
    // The list of tiles still holds the index page alone, so the refused save has added no page.
    EXPECT_EQ(tileNames(window), QStringList({"index.velkpage"}));
    ASSERT_NE(records.velkPopOver(), nullptr);
    EXPECT_EQ(sheet->petNameTextField()->text(), QStringLiteral("Rex"));
}

TEST_F(ProfileRecordsTest, AHumanProfileWithoutAPhotoHasTheProductIconAndARefusedNameKeepsTheSheet)
{
    SKTWindowController& window = profileProduct(QStringLiteral("All My Wendrils"), kHumanKeys);
    ProfileRecords& records = ProfileRecords::of(window);
    records.showAddNewHumanPatientWindow();
    // A QPointer turns null if closing deletes the sheet, which lets the test ask about it after
    // the save without touching freed memory.
    QPointer<AddNewHumanPatientViewController> sheet = records.addNewHumanPatientViewController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->width(), 700);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    ProfileSheetFields& fields = sheet->fields();
    QTest::keyClicks(fields.firstNameTextField(), QStringLiteral("Ada"));
    QTest::keyClicks(fields.lastNameTextField(), QStringLiteral("Lovelace"));
    QTest::keyClicks(fields.petChartNumberTextField(), QStringLiteral("7"));
    // For people the proposal joins first name, last name and chart number: Ada, Lovelace and 7
    // give AdaLovelace7.
    EXPECT_EQ(fields.pageFileNameTextField()->text(), QStringLiteral("AdaLovelace7"));

    fields.fileNameGenerationSegmentedControl()->setSelectedSegment(1);
    fields.pageFileNameTextField()->setText(QStringLiteral("index"));
    fields.saveButton()->click();
    EXPECT_EQ(alerts.records().size(), 1);
    ASSERT_TRUE(sheet->isVisible()) << "a refused name keeps the sheet with what was typed";
    EXPECT_EQ(fields.firstNameTextField()->text(), QStringLiteral("Ada"));

    // The same sheet is saved a second time with only the name changed, which works because the
    // refusal lost none of the other fields.
    fields.pageFileNameTextField()->setText(QStringLiteral("ada"));
    fields.saveButton()->click();
    const QString added = QDir(site).filePath(QStringLiteral("ada.velkpage"));
    ASSERT_TRUE(QFileInfo::exists(added));
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    const QString source = pageFileOf(added);
    // The search uses the longer vet list on purpose: a block for a pet field this product does
    // not keep would turn up in the result and fail the comparison.
    EXPECT_EQ(blockKeysIn(source, kVetKeys), kHumanKeys);
    EXPECT_TRUE(source.contains(QStringLiteral("<!--PAGETITLESTART==Ada Lovelace==PAGETITLEEND-->")));
    const VelkNSButton* tile = window.findCurrentlySelectedVelkButton(QStringLiteral("ada.velkpage"));
    ASSERT_NE(tile, nullptr);
    // The tile reads its picture once it is shown.
    ASSERT_TRUE(QTest::qWaitFor([tile] { return !tile->image().isNull(); }));
    // Without a photo the tile falls back on the product icon, which profileProduct filled with
    // red.
    EXPECT_EQ(tile->image().pixelColor(tile->image().rect().center()), QColor(Qt::red));
}

TEST_F(ProfileRecordsTest, TheSecondWendrilsKeepsItsSheetWidth)
{
    SKTWindowController& window = profileProduct(QStringLiteral("All My Wendrils 2"), kHumanKeys);
    ProfileRecords& records = ProfileRecords::of(window);
    records.showAddNewHumanPatientWindow();
    // The 700 wide sheet belongs to the product without the 2, so the two display names must be
    // told apart exactly and not by a common beginning.
    EXPECT_NE(records.addNewHumanPatientViewController()->width(), 700);
}

TEST_F(ProfileRecordsTest, TheBaseTemplateRefusesEditingWithOnlyItsAlert)
{
    SKTWindowController& window = profileProduct(QStringLiteral("All My Wendrils Vet Edition"), kVetKeys);
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    // The base template was written after the window had opened, so the website is read again
    // before its tile is looked up.
    window.refreshWebsite();
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("basetemplate.velkpage")));
    ASSERT_EQ(window.document()->pageName(), QStringLiteral("basetemplate"));
    ProfileRecords& records = ProfileRecords::of(window);
    records.showUpdatePatientProfileWindow();
    records.showUpdateHumanPatientProfileWindow();
    // One alert for each of the two commands and nothing else. The null pointers below show that
    // the refusal comes before a popover or sheet is created.
    EXPECT_EQ(alerts.messages(), QStringList({"This is the base template", "This is the base template"}));
    EXPECT_EQ(records.velkPopOver(), nullptr);
    EXPECT_EQ(records.addNewHumanPatientViewController(), nullptr);
}

TEST_F(ProfileRecordsTest, AnEditUnderItsOwnNameShowsTheSummaryAndATakenNameKeepsTheSheetOpen)
{
    SKTWindowController& window = profileProduct(QStringLiteral("All My Wendrils Vet Edition"), kVetKeys);
    page(QStringLiteral("other"), QStringLiteral("Other"));
    window.refreshWebsite();
    SKTDocument& document = *window.document();
    const QString location = document.fileLocation();
    // The dictionary is set on the open document, with most keys missing and a birth date that
    // cannot be parsed. A missing key gives an empty field and the unreadable date gives today in
    // the picker.
    document.setProfileDictionary({{"Pet Name", "Rex"}, {"Pet Birth Date", "no date"}});
    ProfileRecords& records = ProfileRecords::of(window);

    records.showUpdatePatientProfileWindow();
    AddNewPatientViewController* sheet = records.addNewPatientViewController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), document.pageName());
    EXPECT_EQ(sheet->petNameTextField()->text(), QStringLiteral("Rex"));
    EXPECT_EQ(sheet->firstNameTextField()->text(), QString()) << "a missing key shows an empty field";
    EXPECT_EQ(sheet->petBirthdateDatePicker()->date(), QDate::currentDate());
    // The keys are added behind the text already there, so Rex becomes Rexie.
    QTest::keyClicks(sheet->petNameTextField(), QStringLiteral("ie"));
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), document.pageName()) << "an edit keeps the file name";
    {
        // The inner scope ends this listener before the second edit. An edit under the same name
        // adds no page, so websiteUpdated must be absent and the summary is asked for exactly
        // once.
        Heard heard({"websiteUpdated", "displayProfilePopover"});
        sheet->saveButton()->click();
        EXPECT_EQ(heard.posted, QStringList({"displayProfilePopover"}));
    }
    EXPECT_EQ(document.profileDictionary().value("Pet Name"), QStringLiteral("Rexie"));
    // generateFullString takes the value first and the key second; both are strings, so swapping
    // them would still compile.
    EXPECT_TRUE(pageFileOf(location).contains(DataCentre::generateFullString("Rexie", "Pet Name")));

    // A name another page has is refused before anything is written: the popover stays with what was typed,
    // the keyboard in the name.
    records.showUpdatePatientProfileWindow();
    // Fetched again because showing the window a second time need not reuse the earlier
    // controller.
    sheet = records.addNewPatientViewController();
    sheet->fileNameGenerationSegmentedControl()->setSelectedSegment(ProfileSheetFields::kTypedFileNameSegment);
    sheet->setFileNameGenerationType();
    sheet->pageFileNameTextField()->setText(QStringLiteral("other"));
    sheet->petBreedTextField()->setText(QStringLiteral("Beagle"));
    Heard heard({"websiteUpdated"});
    sheet->saveButton()->click();
    // The list covers the whole test, so it also shows that the first save raised no alert.
    EXPECT_EQ(alerts.messages(), QStringList({"File Conflict"}));
    EXPECT_TRUE(heard.posted.isEmpty());
    EXPECT_EQ(document.fileLocation(), location);
    // The breed is looked for as a complete block, since its absence proves that the refusal came
    // before the current page was rewritten.
    EXPECT_FALSE(pageFileOf(location).contains(DataCentre::generateFullString("Beagle", "Pet Breed")));
    ASSERT_NE(records.velkPopOver(), nullptr);
    EXPECT_TRUE(records.velkPopOver()->isVisible());
    EXPECT_EQ(sheet->petBreedTextField()->text(), QStringLiteral("Beagle"));
    // focusWidget names the child that holds the focus within its window, even if the test window
    // is not the active one, where hasFocus would be false.
    EXPECT_EQ(sheet->focusWidget(), sheet->pageFileNameTextField());
}

// The shape pages took when typed blocks were added after a blank template's empty ones: the typed values
// are found again, and the next save leaves one block per field.
TEST_F(ProfileRecordsTest,
       APageWithEmptyBlocksBeforeTheTypedOnesOpensFilledAndIsWrittenBackWithOneBlockPerKey)
{
    // All the empty blocks come first, so a reader that stops at the first block of a key would
    // find an empty value for each field.
    QStringList blocks;
    for (const QString& key : kHumanKeys)
        blocks << DataCentre::generateFullString(QStringLiteral(""), key);
    // Each value contains its own key, so values that change places are noticed, and an accented
    // letter, so the encoding is tested on the way in and out.
    for (const QString& key : kHumanKeys)
        blocks << DataCentre::generateFullString(key + QStringLiteral(" \u00e9"), key);
    const QString location = page(QStringLiteral("ada"), QStringLiteral("Ada"), blocks);
    SKTWindowController& window = profileProduct(QStringLiteral("All My Wendrils"), kHumanKeys);
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("ada.velkpage")));
    SKTDocument& document = *window.document();
    ASSERT_EQ(document.fileLocation(), location);
    for (const QString& key : kHumanKeys)
        EXPECT_EQ(document.profileDictionary().value(key), key + QStringLiteral(" \u00e9"));

    ASSERT_TRUE(document.saving().askPageToSaveItself().ok());
    const QString source = pageFileOf(location);
    // blockKeysIn sees just the first block of a key and so proves presence and order; the count
    // in the loop below is what rules out a second one.
    EXPECT_EQ(blockKeysIn(source, kHumanKeys), kHumanKeys);
    for (const QString& key : kHumanKeys) {
        EXPECT_EQ(source.count(DataCentre::generateStartString(key)), 1) << key.toStdString();
        EXPECT_EQ(DataCentre::grabKeyedValue(key, source), key + QStringLiteral(" \u00e9"));
    }
}

TEST_F(ProfileRecordsTest, ThePhotoTakesDroppedAndPastedPicturesAndNothingElse)
{
    ProfilePhotoView view;
    const QString picture = pathInHome(QStringLiteral("photo.png"));
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(picture));
    // The name ends in png but the content is plain text, so the photo view has to judge by
    // whether the data can be read as a picture and not by the extension.
    const QString notAPicture = pathInHome(QStringLiteral("notes.png"));
    QFile text(notAPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture here");
    text.close();

    // Hands the view what a drop from a file manager would carry, a list of local file addresses,
    // without simulating the drag itself.
    const auto drop = [&view](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        view.takePicture(data);
    };
    drop(picture);
    ASSERT_FALSE(view.image().isNull());
    EXPECT_EQ(view.image().pixelColor(5, 5), QColor(Qt::blue));
    drop(notAPicture);
    EXPECT_EQ(view.image().pixelColor(5, 5), QColor(Qt::blue)) << "no readable picture leaves the photo";

    // The clipboard takes ownership of the object passed to setMimeData, so it is created on the
    // heap and not deleted here.
    auto* pasted = new QMimeData;
    pasted->setText(QStringLiteral("text"));
    QApplication::clipboard()->setMimeData(pasted);
    EXPECT_FALSE(view.paste());
    EXPECT_EQ(view.image().pixelColor(5, 5), QColor(Qt::blue));
    // A colour other than the blue already shown, so the check proves that the pasted picture
    // replaced the old one.
    QImage green(20, 20, QImage::Format_RGB32);
    green.fill(Qt::green);
    QApplication::clipboard()->setImage(green);
    EXPECT_TRUE(view.paste());
    EXPECT_EQ(view.image().pixelColor(5, 5), QColor(Qt::green));
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_TRUE(view.image().isNull());
}

TEST_F(ProfileRecordsTest, ADroppedPhotoIsSavedWithTheNewProfileAndComesBackAfterReopening)
{
    SKTWindowController& window = profileProduct(QStringLiteral("Student Varrows"), kHumanKeys);
    ProfileRecords& records = ProfileRecords::of(window);
    records.showAddNewHumanPatientWindow();
    QPointer<AddNewHumanPatientViewController> sheet = records.addNewHumanPatientViewController();
    ASSERT_NE(sheet, nullptr);
    // Two halves of clearly different colours: the pixels tell the photo and its way round.
    QImage photo(64, 48, QImage::Format_RGB32);
    // The left half, columns 0 to 31, is blue and the right half, 32 to 63, yellow, so a photo
    // mirrored left to right would fail.
    photo.fill(QColor(0x20, 0x40, 0xD0));
    for (int y = 0; y < photo.height(); ++y)
        for (int x = photo.width() / 2; x < photo.width(); ++x)
            photo.setPixelColor(x, y, QColor(0xE0, 0xC0, 0x10));
    const QString photoFile = pathInHome(QStringLiteral("student.png"));
    ASSERT_TRUE(photo.save(photoFile));
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(photoFile)});
    sheet->photoImageView()->takePicture(dropped);
    ProfileSheetFields& fields = sheet->fields();
    // Only the first name is typed, so the generated file name is just Ada.
    QTest::keyClicks(fields.firstNameTextField(), QStringLiteral("Ada"));
    fields.saveButton()->click();
    const QString added = QDir(site).filePath(QStringLiteral("Ada.velkpage"));
    ASSERT_TRUE(QFileInfo::exists(added));
    // The window is closed before anything is read back, so what follows depends on what was saved
    // and not on its state in memory.
    window.close();

    // The page document itself holds the photo as the page's picture.
    QTemporaryDir unpacked;
    ASSERT_TRUE(UploadFTPS().unzipDocument(added, unpacked.path()));
    // The page's picture lies beside its page file, under the page file's name.
    const QStringList pageFiles = QDir(unpacked.path()).entryList({QStringLiteral("*.html")}, QDir::Files);
    // The picture's name is derived from the page file, so there has to be exactly one for first()
    // to be the right one.
    ASSERT_EQ(pageFiles.size(), 1);
    const QImage packed(
        QDir(unpacked.path())
            .filePath(QFileInfo(pageFiles.first()).completeBaseName() + QStringLiteral(".png")));
    ASSERT_FALSE(packed.isNull());
    // The image is brought to 64 by 48 and compared at columns 8 and 56, well inside each half and
    // away from the edge at 32, where scaling may blend the colours. A tolerance of 8 per channel
    // allows for small changes through scaling and saving.
    const auto sameHalves = [&photo](const QImage& image) {
        const QImage scaled = image.scaled(photo.size());
        return PrintTestSupport::near(scaled.pixelColor(8, 24), photo.pixelColor(8, 24), 8) &&
               PrintTestSupport::near(scaled.pixelColor(56, 24), photo.pixelColor(56, 24), 8);
    };
    EXPECT_TRUE(sameHalves(packed));

    // Opened again, the profile's tile shows the same photo.
    SKTWindowController& again = openWebsite();
    // Looked up in the reopened window, so both the tile and its picture come from the saved
    // document.
    const VelkNSButton* tile = again.findCurrentlySelectedVelkButton(QStringLiteral("Ada.velkpage"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->pageName(), QStringLiteral("Ada.velkpage"));
    ASSERT_TRUE(QTest::qWaitFor([tile] { return !tile->image().isNull(); }));
    EXPECT_TRUE(sameHalves(tile->image()));
}
