#pragma once

// The label project a user of "Fennick Label Designer Pro" makes: the product's address label template, with
// its picture, in a project folder, its name and address turned into the merge's tags, and merged with a
// contact list. So the copies are those a merge writes, pictures and screenshots included.
#include "WebsiteWindow.h"

#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/contacts/VCardReader.h"
#include "print/MergeRecords.h"
#include "print/PersonalizedCopies.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace BenchPage {

inline const QString kMergedLabelProduct = QStringLiteral("Fennick Label Designer Pro");

// People with a name, a street, a town and a ZIP code each, as an address book holds them: one merge record
// each.
inline QList<MergeRecord> mergeRecordsOfPeople(int people)
{
    static const char* first[] = {"Anna", "Ben", "Clara", "David", "Elif", "Farid", "Greta", "Hugo", "Ines", "Jonas"};
    static const char* last[] = {"Becker", "Costa", "Dubois", "Eriksen", "Fischer", "Garcia", "Hansen", "Ivanova"};
    static const char* streets[] = {"Oak", "Maple", "Station", "Mill", "Church", "Park"};
    static const char* towns[] = {"Springfield", "Riverton", "Lakeside", "Brookfield", "Fairview"};
    QByteArray cards;
    for (int i = 0; i < people; ++i)
        cards += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:person-%1\r\nN:%2;%3;;;\r\nFN:%3 %2\r\n"
                                "ADR;TYPE=home:;;%4 %5 Street;%6;;%7;\r\nEND:VCARD\r\n")
                     .arg(i)
                     .arg(QString::fromLatin1(last[(i / 10) % 8]), QString::fromLatin1(first[i % 10]))
                     .arg(1 + (i * 7) % 180)
                     .arg(QString::fromLatin1(streets[i % 6]), QString::fromLatin1(towns[i % 5]))
                     .arg(10000 + (i * 37) % 89999)
                     .toUtf8();
    QList<MergeRecord> records;
    for (const Person& person : VCardReader::read(cards, QStringLiteral("people.vcf"))) {
        QStringList addresses;
        for (const PostalAddress& address : person.addresses)
            addresses.append(address.identifier);
        records += MergeRecords::recordsFor(person, addresses);
    }
    return records;
}

// Makes the project in `site`, its working folders in `working`, with one copy per person: the label
// "label.vintrosk" and its copies. Answers the label's path, or empty (told on standard error) when the
// label could not be saved or the merge made fewer copies. Needs a QApplication.
inline QString makeMergedLabelProject(const QString& site, const QString& working, int people)
{
    useLabelProductWithWindows(kMergedLabelProduct, working);
    Alert::setResponder([](const Alert& alert) {
        std::fprintf(stderr, "alert: %s | %s\n", qPrintable(alert.messageText), qPrintable(alert.informativeText));
        return int(Alert::FirstButton);
    });
    QDir().mkpath(site);
    const QString label = QStringLiteral("label.") + DataCentre::profile().documentExtension;
    const QString design =
        QDir(Bundle::defaultResourcesPath()).filePath(QStringLiteral("labels_templates/classic/Address.vintrosk"));
    if (!QFile::copy(design, QDir(site).filePath(label))) {
        std::fprintf(stderr, "the label template %s could not be copied\n", qPrintable(design));
        return {};
    }
    SKTDocument document;
    SKTWindowController& window = websiteWindow(document, site);
    window.refreshWebsite();
    window.launchSelected(window.grabVelkButtonWithPageName(label));
    QApplication::processEvents();
    int top = 20;
    for (const QString& line : {QStringLiteral("[FIRST_NAME] [LAST_NAME]"), QStringLiteral("[STREET]"),
                                QStringLiteral("[CITY] [ZIPCODE]")}) {
        window.addGraphicViewTextBox(line, QString(), -99, QRectF(20, top, 360, 40));
        top += 50;
    }
    if (!document.askPageToSaveItself().ok()) {
        std::fprintf(stderr, "the label could not be saved\n");
        return {};
    }
    selectedContactRecords() = mergeRecordsOfPeople(people);
    PersonalizedCopies::of(window).populatePersonalizedDocuments();
    QEventLoop settling;
    QTimer::singleShot(200, &settling, &QEventLoop::quit);
    settling.exec();
    selectedContactRecords().clear();
    Alert::setResponder({});
    const qsizetype made =
        QDir(site).entryList({QStringLiteral("*.") + DataCentre::profile().documentExtension}, QDir::Files).size();
    if (made != people + 1) {
        std::fprintf(stderr, "the merge made %lld copies of %d\n", qlonglong(made - 1), people);
        return {};
    }
    return QDir(site).filePath(label);
}

} // namespace BenchPage
