#pragma once

#include "MainRoadSupport.h"

#include "platform/contacts/PeoplePickerView.h"
#include "print/ContactViewController.h"
#include "print/MergeRecords.h"

#include <QFile>

// Mail merges as their user makes them: the contacts written as a vCard file into the desktop's contact
// folder of the test's home, chosen in File > Contacts... and generated from a design of the project.

// One card of the contact file: a name, a UID or none, one address whose street tells it apart.
struct Card {
    QString name;
    QString uid;
    QString street;

    bool operator==(const Card&) const = default;
    QByteArray text() const
    {
        const QStringList names = name.split(u' ');
        QString card = QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nFN:%1\nN:%2;%3;;;\n")
                           .arg(name, names.last(), names.first());
        if (!uid.isEmpty())
            card += QStringLiteral("UID:%1\n").arg(uid);
        card += QStringLiteral("ADR:;;%1;Lyon;;69001;\nEND:VCARD\n").arg(street);
        return card.toUtf8();
    }
};

class ContactMergeRoadTest : public MainRoadTest {
protected:
    void SetUp() override
    {
        MainRoadTest::SetUp();
        // The desktop's contact folder of this test's home.
        m_dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", homePath().toUtf8());
    }
    void TearDown() override
    {
        selectedContactRecords().clear();
        MainRoadTest::TearDown();
        if (m_dataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_dataHome);
    }

    // Writes the cards into the contact folder, clicks the design's tile, chooses File > Contacts..., ticks
    // every address, saves and answers "Generate", then the merge's own questions with `answers`.
    void mergeFromContacts(SKTWindowController& window, const QString& design, const QList<Card>& cards,
                           const QStringList& answers)
    {
        QByteArray text;
        for (const Card& card : cards)
            text += card.text();
        mergeFromContactFile(window, design, text, answers);
        ASSERT_EQ(selectedContactRecords().size(), cards.size());
    }

    // The same with a contact file as its user keeps it, whose people may have more than one address.
    void mergeFromContactFile(SKTWindowController& window, const QString& design, const QByteArray& text,
                              const QStringList& answers)
    {
        const QString file = QDir(homePath()).filePath(QStringLiteral("contacts/people.vcf"));
        QDir().mkpath(QFileInfo(file).path());
        QFile contacts(file);
        ASSERT_TRUE(contacts.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(contacts.write(text), text.size());
        contacts.close();
        click(window.grabVelkButtonWithPageName(design));
        ASSERT_EQ(QFileInfo(window.document()->fileLocation()).fileName(), design);
        chooseFileMenuItemInFront(window, QStringLiteral("launchContactList"));
        ContactViewController* sheet = delegate->contactViewController();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(waitUntil([sheet] { return !sheet->isReading(); }, 120000));
        PeoplePickerView& picker = *sheet->peoplePickerView();
        ASSERT_EQ(picker.topLevelItemCount(), text.count("BEGIN:VCARD"));
        qsizetype addresses = 0;
        for (int person = 0; person < picker.topLevelItemCount(); ++person) {
            for (int address = 0; address < picker.topLevelItem(person)->childCount(); ++address, ++addresses)
                picker.setValueSelected(person, address, true);
        }
        alerts.clear();
        alerts.answer(QStringLiteral("Generate"));
        for (const QString& answer : answers)
            alerts.answer(answer);
        QTest::mouseClick(sheet->saveContactsButton(), Qt::LeftButton);
        ASSERT_EQ(selectedContactRecords().size(), addresses);
    }

private:
    QByteArray m_dataHome;
};
