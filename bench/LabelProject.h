#pragma once

// A label project as its user makes one for a mail merge: a page from the product's own personalised label
// template, its pictures with it, whose texts are turned into the address tags, saved into the project
// folder; and an address book of people with names, streets, towns and ZIP codes.
#include "model/SKTText.h"
#include "platform/Bundle.h"
#include "platform/contacts/VCardReader.h"
#include "print/MergeRecords.h"
#include "profile/DataCentre.h"
#include "window/SKTWindowController.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace LabelProject {

// The address block a user types over the template's texts, one line per text box.
inline const QStringList kTagLines = {QStringLiteral("[FIRST_NAME] [LAST_NAME]"), QStringLiteral("[STREET]"),
                                      QStringLiteral("[CITY] [ZIPCODE]")};
inline const QStringList kTags = {QStringLiteral("[FIRST_NAME]"), QStringLiteral("[LAST_NAME]"),
                                  QStringLiteral("[STREET]"), QStringLiteral("[CITY]"),
                                  QStringLiteral("[ZIPCODE]")};

// The number of pictures a page document holds, beside the screenshots of its page.
inline int picturesIn(const QString& document)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), document});
    unzip.waitForFinished(-1);
    const QString stem = QFileInfo(document).completeBaseName();
    const QStringList screenshots = {stem + QStringLiteral(".png"), stem + QStringLiteral("@2x.png")};
    int pictures = 0;
    for (const QByteArray& entry : unzip.readAllStandardOutput().split('\n')) {
        const QString name = QString::fromUtf8(entry).trimmed();
        const QString type = QFileInfo(name).suffix().toLower();
        if (!screenshots.contains(name) && (type == u"jpg" || type == u"jpeg" || type == u"png"))
            ++pictures;
    }
    return pictures;
}

// The product's personalised label template, else its first template with pictures; a product that offers
// none (its templates are blank pages) opens the one its user brings from the label designer.
inline QString templateOf(const QString& templateFolder)
{
    const QDir resources(Bundle::main().resourcesPath());
    const auto withPictures = [&](const QString& folder) {
        QStringList found;
        QDirIterator it(resources.filePath(folder), {QStringLiteral("*.vintrosk")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains(QStringLiteral("basetemplate")) && picturesIn(path) > 0)
                found.append(path);
        }
        found.sort();
        const auto personalised = std::find_if(found.cbegin(), found.cend(), [](const QString& path) {
            return path.contains(QStringLiteral("/personalized/"));
        });
        return personalised != found.cend() ? *personalised : found.value(0);
    };
    const QString own = withPictures(templateFolder);
    return own.isEmpty() ? withPictures(QStringLiteral("labels_templates")) : own;
}

// The template copied into the window's project folder as `name`, opened, its texts (and boxes added where
// it has too few) turned into the address tags, and saved. Answers the template's path; empty when the
// design could not be made.
inline QString makeDesign(SKTWindowController& window, const QString& name)
{
    const QString chosen = templateOf(DataCentre::profile().templateFolder);
    const QString design = QDir(window.openWebsiteFolderPath()).filePath(name);
    if (chosen.isEmpty() || !QFile::copy(chosen, design))
        return {};
    window.refreshWebsite();
    window.launchSelected(window.grabVelkButtonWithPageName(name));
    SKTDocument* document = window.document();
    if (!document || QFileInfo(document->fileLocation()).fileName() != name)
        return {};
    // The template's texts from the top down.
    QList<SKTText*> texts;
    for (const std::shared_ptr<SKTGraphic>& graphic : document->textAreas()) {
        auto* text = dynamic_cast<SKTText*>(graphic.get());
        if (text && !text->textString().trimmed().isEmpty())
            texts.append(text);
    }
    std::sort(texts.begin(), texts.end(),
              [](const SKTText* a, const SKTText* b) { return a->bounds().top() < b->bounds().top(); });
    int line = 0;
    for (SKTText* text : texts) {
        if (line < kTagLines.size())
            text->updateTextString(kTagLines.at(line++));
    }
    for (int top = 20; line < kTagLines.size(); top += 50)
        window.addGraphicViewTextBox(kTagLines.at(line++), QString(), -99, QRectF(20, top, 360, 40));
    return document->saving().saveThisPage(document->fileLocation(), 0).ok() ? chosen : QString();
}

// People of an address book, one in 25 with a second address; in round `round` of a year of merges, one
// in `movedEvery` of them has moved house, a different one each round.
inline QByteArray peopleCards(int people, int round = 0, int movedEvery = 30)
{
    static const char* first[] = {"Anna", "Ben",  "Clara", "David", "Elif", "Farid", "Greta",
                                  "Hugo", "Ines", "Jonas", "Kira",  "Lars", "Mira",  "Noah",
                                  "Olga", "Paul", "Rosa",  "Sven",  "Tara", "Umar"};
    static const char* last[] = {"Becker",  "Costa",  "Dubois",   "Eriksen", "Fischer", "Garcia", "Hansen",
                                 "Ivanova", "Jensen", "Kowalski", "Lambert", "Moreau",  "Novak",  "Olsen",
                                 "Petrov",  "Quinn",  "Rossi",    "Schmidt", "Tanaka",  "Weber"};
    static const char* streets[] = {"Oak", "Maple", "Station", "Mill", "Church", "Park", "Harbour", "Linden"};
    static const char* towns[] = {"Springfield", "Riverton", "Lakeside", "Brookfield", "Fairview", "Ashford"};
    QByteArray cards;
    for (int i = 0; i < people; ++i) {
        cards += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:person-%1\r\nN:%2;%3;;;\r\nFN:%3 %2\r\n")
                     .arg(i)
                     .arg(QString::fromLatin1(last[(i / 20) % 20]), QString::fromLatin1(first[i % 20]))
                     .toUtf8();
        // Each round moves the people of its own remainder, who stay at their new street.
        int moves = 0;
        for (int r = 1; r <= round; ++r)
            moves += i % movedEvery == (r - 1) % movedEvery ? 1 : 0;
        const int addresses = i % 25 == 0 ? 2 : 1;
        for (int a = 0; a < addresses; ++a) {
            cards +=
                QStringLiteral("ADR;TYPE=%1:;;%2 %3 Street;%4;;%5;\r\n")
                    .arg(a == 0 ? QStringLiteral("home") : QStringLiteral("work"))
                    .arg(1 + (i * 7 + a) % 180 + moves * 500)
                    .arg(QString::fromLatin1(streets[(i + a) % 8]), QString::fromLatin1(towns[(i + a) % 6]))
                    .arg(10000 + (i * 37 + a * 11) % 89999)
                    .toUtf8();
        }
        cards += "END:VCARD\r\n";
    }
    return cards;
}

// Every address of every person, as a save of the contacts sheet with all of them chosen makes them.
inline QList<MergeRecord> recordsOf(const QByteArray& cards, const QString& file)
{
    QList<MergeRecord> records;
    for (const Person& person : VCardReader::read(cards, file)) {
        QStringList addresses;
        for (const PostalAddress& address : person.addresses)
            addresses.append(address.identifier);
        records += MergeRecords::recordsFor(person, addresses);
    }
    return records;
}

} // namespace LabelProject
