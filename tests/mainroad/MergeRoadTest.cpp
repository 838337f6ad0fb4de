#include "ContactMergeRoad.h"

#include "print/PersonalizedCopies.h"
#include "support/FileBytes.h"
#include "support/PageDocumentText.h"

#include <QDateTime>

// A year of mail merges of a label design as its user makes them: a project from the product's own
// personalised label template, the address tags typed onto it, and the contacts of the desktop's vCard folder
// chosen in File > Contacts... and generated, again and again, answering "Replace", while the list changes:
// people move, and cards without a UID that share a name come and go. Every merge gives each chosen address
// exactly one copy, filled for it, and never asks about a copy it makes or removes itself; a copy whose
// contact and design did not change keeps its name, its bytes and its time; and the design, never edited
// after its first save, is never written, also when the project is opened in the other label product.

namespace {

const QString kDesigner = QStringLiteral("Fennick Label Designer Pro");
const QString kMaker = QStringLiteral("Tazmir Label Maker");
const QString kAddressBlock = QStringLiteral("[FIRST_NAME] [LAST_NAME]\n[STREET]\n[ZIPCODE] [CITY]");

// A copy as the file manager shows it.
struct StoredCopy {
    QByteArray bytes;
    QDateTime modified;
};

class MergeRoadTest : public ContactMergeRoadTest {
protected:
    // The page documents of the project but those named.
    static QMap<QString, StoredCopy> pagesIn(const QString& site, const QStringList& leftOut = {})
    {
        QMap<QString, StoredCopy> pages;
        for (const QFileInfo& file : QDir(site).entryInfoList({QStringLiteral("*.vintrosk")}, QDir::Files)) {
            if (!leftOut.contains(file.fileName()))
                pages.insert(file.fileName(), {fileBytes(file.filePath()), file.lastModified()});
        }
        return pages;
    }

    // The copy of each record of the last merge, by the record's street.
    static QMap<QString, QString> copyByStreet(const QString& design)
    {
        QMap<QString, QString> copies;
        for (int i = 0; i < selectedContactRecords().size(); ++i) {
            const MergeRecord& record = selectedContactRecords()[i];
            copies.insert(record.value(QStringLiteral("[STREET]")),
                          PersonalizedCopies::copyFileName(record, i, design));
        }
        return copies;
    }
};

TEST_F(MergeRoadTest, AYearOfReplaceMergesKeepsTheDesignAndEveryUnchangedCopyAndGivesEveryAddressOneCopy)
{
    launchAs(kDesigner);
    const QString site = QDir(homePath()).filePath(QStringLiteral("Labels"));
    SKTWindowController* window =
        startNewWebsiteFrom(site, QStringLiteral("Personalized Labels"), QStringLiteral("Name."));
    ASSERT_NE(window, nullptr);
    window->addGraphicViewTextBox(kAddressBlock, QString(), -99, QRectF(20, 20, 400, 150));
    chooseFileMenuItemInFront(*window, QStringLiteral("saveDocument"));
    const QString designPath = window->document()->fileLocation();
    const QString design = QFileInfo(designPath).fileName();
    ASSERT_TRUE(QFileInfo(designPath).isFile());
    // The design and the pages the project started with.
    const QMap<QString, StoredCopy> projectPages = pagesIn(site);
    ASSERT_TRUE(projectPages.contains(design));

    QList<Card> cards;
    for (int i = 0; i < 4; ++i)
        cards.append({QStringLiteral("Anna Person%1").arg(i), QStringLiteral("person-%1").arg(i),
                      QStringLiteral("%1 Rue Longue").arg(i + 1)});
    const Card juergen = {QStringLiteral("J\u00fcrgen Petrovi\u0107"), {}, QStringLiteral("5 Quai Ouest")};
    const Card juergenToo = {juergen.name, {}, QStringLiteral("6 Place Est")};
    const Card elodie = {QStringLiteral("\u00c9lodie Kowalski"), {}, QStringLiteral("7 Rue Haute")};
    const Card elodieToo = {elodie.name, {}, QStringLiteral("8 Quai Bas")};
    cards << juergen << elodie;

    const struct {
        const char* change;
        std::function<void()> makeChange;
        QStringList rewritten; // the streets whose copies are written anew or made
    } steps[] = {
        {"the first merge",
         [] {},
         {"1 Rue Longue", "2 Rue Longue", "3 Rue Longue", "4 Rue Longue", "5 Quai Ouest", "7 Rue Haute"}},
        {"a namesake of \u00c9lodie added", [&] { cards << elodieToo; }, {"8 Quai Bas"}},
        {"a namesake of J\u00fcrgen added", [&] { cards << juergenToo; }, {"6 Place Est"}},
        {"J\u00fcrgen's namesake deleted", [&] { cards.removeAll(juergenToo); }, {}},
        {"J\u00fcrgen's namesake back", [&] { cards << juergenToo; }, {"6 Place Est"}},
        {"the project opened in the label maker, no edit, one person moved",
         [&] {
             window = launchWith(kMaker, designPath);
             ASSERT_NE(window, nullptr);
             ASSERT_EQ(window->document()->fileLocation(), designPath);
             cards[1].street = QStringLiteral("9 Rue Neuve");
         },
         {"9 Rue Neuve"}},
        // The namesake that stays takes the name's own copy, the one of the card deleted.
        {"the first J\u00fcrgen deleted", [&] { cards.removeAll(juergen); }, {"6 Place Est"}},
        {"nothing changed", [] {}, {}},
    };
    QMap<QString, StoredCopy> before;
    QMap<QString, QString> copiesBefore; // by street
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.makeChange();
        ASSERT_NE(window, nullptr);
        mergeFromContacts(*window, design, cards, {QStringLiteral("Replace")});
        QStringList expectedAlerts = {QStringLiteral("%1 records selected").arg(cards.size())};
        if (!before.isEmpty())
            expectedAlerts << QStringLiteral("Replace Earlier Designs?");
        EXPECT_EQ(alerts.messages().join(u'|').toStdString(), expectedAlerts.join(u'|').toStdString());

        const QMap<QString, StoredCopy> after = pagesIn(site, projectPages.keys());
        const QMap<QString, QString> copies = copyByStreet(design);
        QStringList made = copies.values();
        made.sort();
        EXPECT_EQ(after.keys(), made) << "one copy per address, and no other";
        for (auto copy = copies.cbegin(); copy != copies.cend(); ++copy) {
            const QString& name = copy.value();
            SCOPED_TRACE(qPrintable(name));
            EXPECT_TRUE(pageFileOf(QDir(site).filePath(name)).contains(copy.key()));
            if (step.rewritten.contains(copy.key())) {
                if (before.contains(name)) {
                    EXPECT_NE(after.value(name).bytes, before.value(name).bytes);
                }
                continue;
            }
            ASSERT_TRUE(copiesBefore.contains(copy.key()));
            EXPECT_EQ(name, copiesBefore.value(copy.key())) << "the copy keeps its name";
            EXPECT_EQ(after.value(name).bytes, before.value(name).bytes);
            EXPECT_EQ(after.value(name).modified, before.value(name).modified);
        }
        const QMap<QString, StoredCopy> pages = pagesIn(site);
        for (auto page = projectPages.cbegin(); page != projectPages.cend(); ++page) {
            EXPECT_EQ(pages.value(page.key()).bytes, page.value().bytes) << qPrintable(page.key());
            EXPECT_EQ(pages.value(page.key()).modified, page.value().modified) << qPrintable(page.key());
        }
        before = after;
        copiesBefore = copies;
    }
}

} // namespace
