#include "MainRoadSupport.h"

#include "document/format/PageFileFormat.h"
#include "document/format/PageText.h"
#include "platform/transfer/UploadFTPS.h"
#include "print/ProfilePhotoView.h"
#include "support/FileBytes.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrl>

// The record-keeping products keep what their user typed into a profile: through the new-profile sheet,
// clicks in the page list, a relaunch and the Update Profile sheet, every field and the photo stay as typed,
// and a page is written only when the user changed something.

namespace {

enum class Sheet { Human, Animal };

struct RecordProduct {
    const char* name;
    Sheet sheet;
};

const RecordProduct kRecordProducts[] = {
    {"All My Wendrils", Sheet::Human},
    {"All My Wendrils 2", Sheet::Human},
    {"All My Wendrils Vet Edition", Sheet::Animal},
    {"Student Varrows", Sheet::Human},
};

// What the user types into every field the sheet shows, by the field's name.
struct TypedField {
    const char* field;
    const char* key;
    QString value;
};

const QList<TypedField>& typedFields()
{
    static const QList<TypedField> fields = {
        {"firstNameTextField", "Owner First Name", QStringLiteral("Zoë-Anaïs")},
        {"lastNameTextField", "Owner Last Name", QStringLiteral("Müller Øster")},
        {"homePhoneTextField", "Owner Home Phone Number", QStringLiteral("+44 20 7946 0018")},
        {"cellPhoneTextField", "Owner Cell Phone Number", QStringLiteral("07700 900461")},
        {"emailTextField", "Owner Email", QStringLiteral("zoe@example.org")},
        {"petChartNumberTextField", "Pet Chart Number", QStringLiteral("A-1042")},
        {"petNameTextField", "Pet Name", QStringLiteral("Émile")},
        {"petBreedTextField", "Pet Breed", QStringLiteral("Bichon Frisé")},
        {"petColorTextField", "Pet Color", QStringLiteral("crème")},
        {"petMicrochipNumberTextField", "Pet Microchip Number", QStringLiteral("985112004")},
    };
    return fields;
}

const QString kAddress = QStringLiteral("12 Rue de l'Église\nSaint-Étienne <42000>");
const QString kNotes = QStringLiteral("Allergic to penicillin & latex.\nSecond line -- kept.");
const QDate kBirthDate(1987, 4, 12);

class ProfileRoad : public MainRoadTest {
protected:
    RecordProduct current = kRecordProducts[0];
    QString product() const { return QString::fromUtf8(current.name); }
    bool human() const { return current.sheet == Sheet::Human; }
    QString addAction() const
    {
        return human() ? QStringLiteral("showAddNewHumanPatientWindow")
                       : QStringLiteral("showAddNewPatientWindow");
    }
    QString updateAction() const
    {
        return human() ? QStringLiteral("showUpdateHumanPatientProfileWindow")
                       : QStringLiteral("showUpdatePatientProfileWindow");
    }

    // The sheet the product shows for a profile: the human sheet's window or the animal sheet in its popover.
    static QWidget* openSheet(const SKTWindowController& window)
    {
        for (const QString& name : {QStringLiteral("AddNewHumanPatientViewController"),
                                    QStringLiteral("AddNewPatientViewController")}) {
            for (QWidget* sheet : window.findChildren<QWidget*>(name)) {
                if (sheet->isVisible())
                    return sheet;
            }
        }
        return nullptr;
    }

    // The values the product stores for what was typed, by key.
    QMap<QString, QString> expectedValues() const
    {
        QMap<QString, QString> values;
        for (const TypedField& typed : typedFields())
            values.insert(QString::fromLatin1(typed.key), typed.value);
        values.insert(QStringLiteral("Owner Address"), kAddress);
        values.insert(QStringLiteral("Notes"), kNotes);
        values.insert(QStringLiteral("Pet Sex"), QStringLiteral("1"));
        values.insert(QStringLiteral("Pet Neuter Status"), QStringLiteral("1"));
        values.insert(QStringLiteral("Pet Birth Date"), QStringLiteral("Apr 12 1987"));
        values.insert(QStringLiteral("Birth Date Status"), QStringLiteral("0"));
        return values;
    }

    // Fills every field the sheet shows, as typed by the user, and drops the photo on the photo well.
    void fillEverything(QWidget& sheet, const QString& photoFile)
    {
        for (const TypedField& typed : typedFields()) {
            auto* field = sheet.findChild<QLineEdit*>(QString::fromLatin1(typed.field));
            ASSERT_NE(field, nullptr) << typed.field;
            if (!field->isVisibleTo(&sheet))
                continue;
            field->setFocus();
            typeText(field, typed.value);
        }
        control<QPlainTextEdit>(&sheet, QStringLiteral("addressTextView"))->setPlainText(kAddress);
        control<QPlainTextEdit>(&sheet, QStringLiteral("petNotesTextView"))->setPlainText(kNotes);
        clickSegmentAt(sheet, QStringLiteral("petSexSegmentedControl"), 1);
        if (!human())
            clickSegmentAt(sheet, QStringLiteral("petNeuterSegmentedControl"), 1);
        control<QDateEdit>(&sheet, QStringLiteral("petBirthdateDatePicker"))->setDate(kBirthDate);
        if (!human())
            return;
        auto* photo = control<ProfilePhotoView>(&sheet, QStringLiteral("photoImageView"));
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(photoFile)});
        const QPoint middle = photo->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(photo, &enter);
        ASSERT_TRUE(enter.isAccepted()) << "the photo well takes a dragged picture file";
        QDropEvent drop(QPointF(middle), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(photo, &drop);
        ASSERT_FALSE(photo->image().isNull());
    }

    // Types as a keyboard does, letters beyond ASCII included (QTest's own typing knows only ASCII keys).
    static void typeText(QWidget* field, const QString& text)
    {
        for (const QChar letter : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(field, &release);
        }
    }

    static void clickSegmentAt(const QWidget& sheet, const QString& name, int index)
    {
        auto* segments = control<SegmentedControl>(&sheet, name);
        ASSERT_NE(segments, nullptr);
        const QList<QToolButton*> buttons = segments->findChildren<QToolButton*>();
        ASSERT_GT(buttons.size(), index);
        click(buttons.at(index));
        ASSERT_EQ(segments->selectedSegment(), index);
    }

    // A picture of two clearly different halves, so its pixels tell the photo and its way round.
    QString photoFile() const
    {
        QImage photo(120, 90, QImage::Format_RGB32);
        photo.fill(QColor(0x20, 0x40, 0xD0));
        for (int y = 0; y < photo.height(); ++y)
            for (int x = photo.width() / 2; x < photo.width(); ++x)
                photo.setPixelColor(x, y, QColor(0xE0, 0xC0, 0x10));
        const QString path = pathInHome(QStringLiteral("photo.png"));
        EXPECT_TRUE(photo.save(path));
        return path;
    }
    static bool isThePhoto(const QImage& image)
    {
        if (image.isNull())
            return false;
        const QImage scaled = image.scaled(120, 90);
        const auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
                   std::abs(a.blue() - b.blue()) < 12;
        };
        return near(scaled.pixelColor(15, 45), QColor(0x20, 0x40, 0xD0)) &&
               near(scaled.pixelColor(105, 45), QColor(0xE0, 0xC0, 0x10));
    }

    // The page file and its picture inside a page document.
    struct Packed {
        QString source;
        QImage picture;
    };
    static Packed unpacked(const QString& document)
    {
        QTemporaryDir folder;
        EXPECT_TRUE(UploadFTPS().unzipDocument(document, folder.path()));
        const QStringList pages = QDir(folder.path()).entryList({QStringLiteral("*.html")}, QDir::Files);
        if (pages.size() != 1)
            return {};
        const QString page = QDir(folder.path()).filePath(pages.first());
        return {PageText::read(page), QImage(page.chopped(5) + QStringLiteral(".png"))};
    }

    // The keys of the keyed blocks of a page file, in the order they stand, with their values.
    static QList<std::pair<QString, QString>> blocksIn(const QString& source)
    {
        static const QRegularExpression block(
            QStringLiteral("<!====(.+?)STARTSTRING--(.*?)--\\1ENDSTRING====>"),
            QRegularExpression::DotMatchesEverythingOption);
        QList<std::pair<QString, QString>> blocks;
        for (auto it = block.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch found = it.next();
            blocks.append(
                {found.captured(1), DataCentre::grabKeyedValue(found.captured(1), found.captured(0))});
        }
        return blocks;
    }

    void expectOneFilledBlockPerKey(const QString& source)
    {
        const QMap<QString, QString> expected = expectedValues();
        QList<std::pair<QString, QString>> wanted;
        for (const QString& key : DataCentre::profile().profileFieldKeys)
            wanted.append({key, expected.value(key)});
        EXPECT_EQ(blocksIn(source), wanted);
    }

    // Clicks every tile of the page list in turn, the profile's own among them.
    void selectEveryTile(SKTWindowController& window)
    {
        QStringList names;
        for (const VelkNSButton* tile : window.siteIconArray())
            names << tile->pageName();
        ASSERT_GE(names.size(), 2);
        for (const QString& name : names + names.first(1)) {
            for (VelkNSButton* tile : window.siteIconArray()) {
                if (tile->pageName() == name) {
                    click(tile);
                    break;
                }
            }
            EXPECT_EQ(QFileInfo(window.document()->fileLocation()).fileName(), name);
        }
    }

    void quitAndRelaunch(SKTWindowController* window)
    {
        chooseFileMenuItemInFront(*window, QStringLiteral("performClose"));
        EXPECT_TRUE(waitUntil([this] { return delegate->documentController().documents().isEmpty(); }))
            << "nothing is left to save";
        delegate.reset();
        DataCentre::resetProfile();
        launchAs(product());
    }

    // Closes every window with the File menu and quits; launches the product again and opens the website
    // from the welcome window, then the page from its tile.
    SKTWindowController* quitRelaunchAndOpen(SKTWindowController* window)
    {
        quitAndRelaunch(window);
        QWidget* welcome = delegate->welcomeWindow();
        EXPECT_TRUE(welcome && welcome->isVisible());
        panels.choose({site()});
        click(control<QAbstractButton>(welcome, QStringLiteral("openNewWebsiteButton")));
        SKTWindowController* reopened = delegate->mainDocumentWindow();
        if (!reopened)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(reopened));
        bringToFront(*reopened);
        for (VelkNSButton* tile : reopened->siteIconArray()) {
            if (tile->pageName() == pageFile)
                click(tile);
        }
        EXPECT_EQ(QFileInfo(reopened->document()->fileLocation()).fileName(), pageFile)
            << alerts.messages().join(u'|').toStdString();
        return reopened;
    }

    // Launches the product on a new database from its blank page and adds a profile with every field of its
    // sheet filled; answers the window showing it.
    SKTWindowController* addFilledProfile()
    {
        launchAs(product());
        SKTWindowController* window = startNewWebsiteFromBlank(site());
        if (!window)
            return nullptr;
        chooseMenuItem(*window, addAction());
        QWidget* sheet = openSheet(*window);
        EXPECT_NE(sheet, nullptr) << "the new-profile sheet shows";
        if (!sheet)
            return nullptr;
        fillEverything(*sheet, photoFile());
        const QString fileName = control<QLineEdit>(sheet, QStringLiteral("pageFileNameTextField"))->text();
        click(control<QPushButton>(sheet, QStringLiteral("saveButton")));
        EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
        pageFile = fileName + u'.' + DataCentre::profile().documentExtension;
        document = QDir(site()).filePath(pageFile);
        EXPECT_TRUE(QFileInfo::exists(document));
        EXPECT_EQ(window->document()->fileLocation(), document) << "the window shows the new profile";
        return window;
    }

    void expectTheTypedProfileIn(const SKTDocument& shown)
    {
        const QMap<QString, QString> expected = expectedValues();
        for (const QString& key : DataCentre::profile().profileFieldKeys)
            EXPECT_EQ(shown.profileDictionary().value(key), expected.value(key)) << key.toStdString();
    }

    QString site() const { return pathInHome(QStringLiteral("Sites/Records")); }
    // The new profile's page document, and its file name.
    QString document;
    QString pageFile;
};

class ProfileRoadTest : public ProfileRoad, public ::testing::WithParamInterface<RecordProduct> {
protected:
    void SetUp() override
    {
        ProfileRoad::SetUp();
        current = GetParam();
    }
};

TEST_P(ProfileRoadTest, EveryTypedFieldAndThePhotoSurviveClicksARelaunchAndUpdateProfile)
{
    SKTWindowController* window = addFilledProfile();
    ASSERT_NE(window, nullptr);
    expectOneFilledBlockPerKey(unpacked(document).source);
    if (human()) {
        EXPECT_TRUE(isThePhoto(unpacked(document).picture)) << "the photo is the page's picture";
    }

    // Clicking around and saving write nothing: nothing was edited.
    const QByteArray saved = fileBytes(document);
    const QString savedSource = unpacked(document).source;
    selectEveryTile(*window);
    EXPECT_EQ(unpacked(document).source.toStdString(), savedSource.toStdString());
    EXPECT_TRUE(fileBytes(document) == saved) << "selecting pages rewrote the profile";
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    EXPECT_TRUE(fileBytes(document) == saved) << "File > Save of the unchanged profile rewrote it";

    window = quitRelaunchAndOpen(window);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(fileBytes(document) == saved) << "quitting, launching or opening rewrote the profile";
    expectTheTypedProfileIn(*window->document());

    // Update Profile shows every value and the photo; saved without a change, the page stays as it is.
    chooseMenuItem(*window, updateAction());
    QWidget* sheet = openSheet(*window);
    ASSERT_NE(sheet, nullptr) << "the profile sheet shows";
    // Every field the sheet offers comes back as it was typed: none is offered that is not kept.
    for (const TypedField& typed : typedFields()) {
        auto* field = control<QLineEdit>(sheet, QString::fromLatin1(typed.field));
        if (field && field->isVisibleTo(sheet)) {
            EXPECT_EQ(field->text(), typed.value) << typed.field;
        }
    }
    EXPECT_EQ(control<QPlainTextEdit>(sheet, QStringLiteral("addressTextView"))->toPlainText(), kAddress);
    EXPECT_EQ(control<QPlainTextEdit>(sheet, QStringLiteral("petNotesTextView"))->toPlainText(), kNotes);
    EXPECT_EQ(control<QDateEdit>(sheet, QStringLiteral("petBirthdateDatePicker"))->date(), kBirthDate);
    EXPECT_EQ(control<SegmentedControl>(sheet, QStringLiteral("petSexSegmentedControl"))->selectedSegment(),
              1);
    if (human()) {
        EXPECT_TRUE(isThePhoto(control<ProfilePhotoView>(sheet, QStringLiteral("photoImageView"))->image()));
    }
    click(control<QPushButton>(sheet, QStringLiteral("saveButton")));
    EXPECT_TRUE(fileBytes(document) == saved) << "an update without a change rewrote the profile";
    const Packed unchanged = unpacked(document);
    expectOneFilledBlockPerKey(unchanged.source);
    if (human()) {
        EXPECT_TRUE(isThePhoto(unchanged.picture)) << "the photo stays the page's picture";
    }

    // One field changed: only its value changes in the page.
    chooseMenuItem(*window, updateAction());
    sheet = openSheet(*window);
    ASSERT_NE(sheet, nullptr);
    auto* cell = control<QLineEdit>(sheet, QStringLiteral("cellPhoneTextField"));
    cell->selectAll();
    typeText(cell, QStringLiteral("07700 900999"));
    click(control<QPushButton>(sheet, QStringLiteral("saveButton")));
    QString wanted = unchanged.source;
    wanted.replace(DataCentre::generateFullString(QStringLiteral("07700 900461"),
                                                  QStringLiteral("Owner Cell Phone Number")),
                   DataCentre::generateFullString(QStringLiteral("07700 900999"),
                                                  QStringLiteral("Owner Cell Phone Number")));
    const Packed changed = unpacked(document);
    EXPECT_EQ(changed.source, wanted);
    if (!human())
        return;
    EXPECT_TRUE(isThePhoto(changed.picture));

    // Another photo pasted in Update Profile becomes the page's picture.
    chooseMenuItem(*window, updateAction());
    sheet = openSheet(*window);
    ASSERT_NE(sheet, nullptr);
    QImage green(120, 90, QImage::Format_RGB32);
    green.fill(QColor(0x10, 0xB0, 0x40));
    QApplication::clipboard()->setImage(green);
    auto* photoView = control<ProfilePhotoView>(sheet, QStringLiteral("photoImageView"));
    photoView->setFocus();
    QTest::keyClick(photoView, Qt::Key_V, Qt::ControlModifier);
    click(control<QPushButton>(sheet, QStringLiteral("saveButton")));
    const QImage picture = unpacked(document).picture;
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(picture.rect().center()), QColor(0x10, 0xB0, 0x40));
    EXPECT_EQ(unpacked(document).source, wanted) << "only the picture changed";
}

// A new profile's page is titled by the person's names, or the owner's names with the pet's name and breed;
// the page, its window and its tile in the page list show that title, and a later edit keeps it.
TEST_P(ProfileRoadTest, ANewProfileIsTitledByItsNames)
{
    SKTWindowController* window = addFilledProfile();
    ASSERT_NE(window, nullptr);
    const QString title = human() ? QStringLiteral("Zoë-Anaïs Müller Øster")
                                  : QStringLiteral("Zoë-Anaïs Müller Øster Émile Bichon Frisé");
    const auto expectTitled = [&] {
        EXPECT_TRUE(unpacked(document).source.contains(PageFile::Trailer::pageTitle.written(title)))
            << "the page's title";
        EXPECT_EQ(window->document()->settings().pageOfficialName(), title);
        const VelkNSButton* tile = nullptr;
        for (const VelkNSButton* candidate : window->siteIconArray()) {
            if (candidate->pageName() == pageFile)
                tile = candidate;
        }
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->pageTitle(), title);
        EXPECT_EQ(tile->pageTitleLabel()->text(), title) << "the page list shows the title";
    };
    expectTitled();

    chooseMenuItem(*window, updateAction());
    QWidget* sheet = openSheet(*window);
    ASSERT_NE(sheet, nullptr);
    auto* cell = control<QLineEdit>(sheet, QStringLiteral("cellPhoneTextField"));
    cell->selectAll();
    typeText(cell, QStringLiteral("07700 900999"));
    click(control<QPushButton>(sheet, QStringLiteral("saveButton")));
    expectTitled();
}

// A record is titled by the names in its profile, written at every save: the Page Title sheet shows the title
// without taking a typed one, says where the names are changed, and the names changed there title the page.
TEST_P(ProfileRoadTest, ThePageTitleSheetShowsTheRecordsTitleAndSendsTheUserToUpdateProfile)
{
    SKTWindowController* window = addFilledProfile();
    ASSERT_NE(window, nullptr);
    const QByteArray saved = fileBytes(document);
    const QString title = window->document()->settings().pageOfficialName();
    const auto openTitleSheet = [window]() -> QDialog* {
        chooseMenuItem(*window, QStringLiteral("showAdjustPageNumberSheet"));
        for (auto* sheet : window->findChildren<QDialog*>(QStringLiteral("PageNumberWindowController"))) {
            if (sheet->isVisible())
                return sheet;
        }
        return nullptr;
    };

    QDialog* sheet = openTitleSheet();
    ASSERT_NE(sheet, nullptr) << "Settings > Page Title... shows its sheet";
    auto* field = control<QLineEdit>(sheet, QStringLiteral("pageTitleTextField"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), title);
    auto* note = sheet->findChild<QLabel*>(QStringLiteral("pageTitleNoteLabel"));
    ASSERT_NE(note, nullptr) << "the sheet says where the title comes from";
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(QStringLiteral("Profile > Update Profile")))
        << note->text().toStdString();
    field->setFocus();
    field->selectAll();
    typeText(field, QStringLiteral("Benjamin X"));
    EXPECT_EQ(field->text(), title) << "the title is not typed over";
    click(control<QPushButton>(sheet, QStringLiteral("saveButton")));
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(fileBytes(document) == saved) << "nothing was changed, nothing is written";
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();

    // The names changed in Update Profile title the page, and the sheet shows that title.
    chooseMenuItem(*window, updateAction());
    QWidget* profileSheet = openSheet(*window);
    ASSERT_NE(profileSheet, nullptr);
    for (const auto& [name, value] :
         {std::pair{"firstNameTextField", "Benjamin"}, {"lastNameTextField", "X"}}) {
        auto* names = control<QLineEdit>(profileSheet, QString::fromLatin1(name));
        ASSERT_NE(names, nullptr);
        names->setFocus();
        names->selectAll();
        typeText(names, QString::fromLatin1(value));
    }
    click(control<QPushButton>(profileSheet, QStringLiteral("saveButton")));
    const QString renamed =
        human() ? QStringLiteral("Benjamin X") : QStringLiteral("Benjamin X Émile Bichon Frisé");
    EXPECT_TRUE(unpacked(document).source.contains(PageFile::Trailer::pageTitle.written(renamed)));
    sheet = openTitleSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(control<QLineEdit>(sheet, QStringLiteral("pageTitleTextField"))->text(), renamed);
}

// The database's index (the website settings sheet, from the page list's settings button) lists the records
// by their titles: a title cell takes no typed title, which the next save would write over with the names,
// and the sheet says where the names are changed; saved, the record keeps its title and its page.
TEST_P(ProfileRoadTest, TheDatabaseIndexShowsTheRecordsTitleAndSendsTheUserToUpdateProfile)
{
    SKTWindowController* window = addFilledProfile();
    ASSERT_NE(window, nullptr);
    const QByteArray saved = fileBytes(document);
    const QString title = window->document()->settings().pageOfficialName();
    click(control<QToolButton>(window, QStringLiteral("pageListingMenuButton")));
    auto* sheet = window->findChild<QDialog*>(QStringLiteral("WebsiteSettingsWindowController"));
    ASSERT_TRUE(sheet && sheet->isVisible()) << "the index shows";
    auto* note = sheet->findChild<QLabel*>(QStringLiteral("pageTitleNoteLabel"));
    EXPECT_TRUE(note && note->isVisible()) << "the index says where the titles come from";
    if (note) {
        EXPECT_TRUE(note->text().contains(QStringLiteral("Profile > Update Profile")))
            << note->text().toStdString();
    }
    const QList<QLineEdit*> cells = sheet->findChildren<QLineEdit*>(QStringLiteral("pageTitleTextField"));
    ASSERT_FALSE(cells.isEmpty());
    QLineEdit* cell = nullptr;
    for (QLineEdit* candidate : cells) {
        EXPECT_TRUE(candidate->isReadOnly()) << candidate->text().toStdString();
        if (candidate->text() == title)
            cell = candidate;
    }
    ASSERT_NE(cell, nullptr) << "the record is listed by its title";
    cell->setFocus();
    cell->selectAll();
    typeText(cell, QStringLiteral("Benjamin X"));
    EXPECT_EQ(cell->text(), title) << "the title is not typed over";
    click(control<QPushButton>(sheet, QStringLiteral("saveButton")));
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'|').toStdString();
    EXPECT_TRUE(fileBytes(document) == saved) << "nothing was changed, nothing is written";
    EXPECT_TRUE(unpacked(document).source.contains(PageFile::Trailer::pageTitle.written(title)));
    for (const VelkNSButton* tile : window->siteIconArray()) {
        if (tile->pageName() == pageFile) {
            EXPECT_EQ(tile->pageTitleLabel()->text(), title) << "the page list shows the record's title";
        }
    }
}

// The profile sheet keeps what was typed while the user clicks in another window (to look something up, or
// to fetch a photo from a file manager): it goes only with its Save or Cancel.
TEST_P(ProfileRoadTest, TheSheetStaysWhileTheUserWorksInAnotherWindow)
{
    launchAs(product());
    SKTWindowController* window = startNewWebsiteFromBlank(site());
    ASSERT_NE(window, nullptr);
    chooseMenuItem(*window, addAction());
    QWidget* sheet = openSheet(*window);
    ASSERT_NE(sheet, nullptr);
    auto* firstName = control<QLineEdit>(sheet, QStringLiteral("firstNameTextField"));
    firstName->setFocus();
    typeText(firstName, QStringLiteral("Ann"));
    auto* chart = control<QLineEdit>(sheet, QStringLiteral("petChartNumberTextField"));
    chart->setFocus();
    typeText(chart, QStringLiteral("7 B"));

    QWidget elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("Files"));
    elsewhere.resize(300, 200);
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    QTest::mouseClick(&elsewhere, Qt::LeftButton, {}, QPoint(150, 100));
    elsewhere.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(openSheet(*window), sheet) << "the sheet went with a click in another window";
    EXPECT_EQ(firstName->text(), QStringLiteral("Ann"));
    EXPECT_EQ(chart->text(), QStringLiteral("7 B"));
    elsewhere.close();

    bringToFront(*window);
    const QString fileName = control<QLineEdit>(sheet, QStringLiteral("pageFileNameTextField"))->text();
    click(control<QPushButton>(sheet, QStringLiteral("saveButton")));
    EXPECT_EQ(openSheet(*window), nullptr) << "Save closes the sheet";
    const QString saved = QDir(site()).filePath(fileName + u'.' + DataCentre::profile().documentExtension);
    ASSERT_TRUE(QFileInfo::exists(saved)) << alerts.messages().join(u'|').toStdString();
    const QList<std::pair<QString, QString>> blocks = blocksIn(unpacked(saved).source);
    EXPECT_TRUE(blocks.contains(std::pair(QStringLiteral("Owner First Name"), QStringLiteral("Ann"))));
    EXPECT_TRUE(blocks.contains(std::pair(QStringLiteral("Pet Chart Number"), QStringLiteral("7 B"))));

    // Cancel closes a sheet and makes nothing.
    const QStringList pages = QDir(site()).entryList(QDir::Files);
    chooseMenuItem(*window, addAction());
    sheet = openSheet(*window);
    ASSERT_NE(sheet, nullptr);
    click(control<QPushButton>(sheet, QStringLiteral("cancelButton")));
    EXPECT_EQ(openSheet(*window), nullptr);
    EXPECT_EQ(QDir(site()).entryList(QDir::Files), pages);
}

// The viewer reads a record that a patient-records product made, and never writes it.
TEST_F(ProfileRoad, TheViewerReadsARecordAndNeverWritesIt)
{
    SKTWindowController* window = addFilledProfile();
    ASSERT_NE(window, nullptr);
    const QByteArray saved = fileBytes(document);

    // The viewer's welcome window opens a profile page.
    current = {"All My Wendrils Viewer", Sheet::Animal};
    quitAndRelaunch(window);
    panels.choose({document});
    click(control<QAbstractButton>(delegate->welcomeWindow(), QStringLiteral("addNewWebsiteButton")));
    window = delegate->mainDocumentWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->document()->fileLocation(), document) << alerts.messages().join(u'|').toStdString();
    expectTheTypedProfileIn(*window->document());
    chooseFileMenuItemInFront(*window, QStringLiteral("performClose"));
    EXPECT_TRUE(waitUntil([this] { return delegate->documentController().documents().isEmpty(); }));
    EXPECT_TRUE(fileBytes(document) == saved) << "the viewer wrote the record";
}

INSTANTIATE_TEST_SUITE_P(RecordProducts, ProfileRoadTest, ::testing::ValuesIn(kRecordProducts),
                         [](const ::testing::TestParamInfo<RecordProduct>& info) {
                             QString name = QString::fromUtf8(info.param.name);
                             name.remove(u' ');
                             return name.toStdString();
                         });

} // namespace
