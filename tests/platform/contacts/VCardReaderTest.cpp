/*
 * Passes vCard text straight to VCardReader::read and checks the Person fields it returns. Each
 * test writes its cards as byte literals, so line ends, escapes and encodings are exactly those
 * under test. The cases cover version 3.0 escapes and folding, version 2.1 encodings, ids and card
 * positions, and odd values that must end up as plain text.
 */
#include "platform/contacts/VCardReader.h"

#include <gtest/gtest.h>

// Reading people from vCard text of every version the desktop writes.

namespace {

// Only a label: the reader gets the bytes directly, and the path reappears as sourceFile.
const QString kFile = QStringLiteral("/contacts/people.vcf");

// For cards that should give exactly one person. ASSERT is not possible in a function that returns
// a value, so a wrong count is only recorded, and value(0) yields a default Person for an empty
// list instead of an invalid access.
Person only(const QByteArray& data)
{
    const QList<Person> people = VCardReader::read(data, kFile);
    EXPECT_EQ(people.size(), 1);
    return people.value(0);
}

} // namespace

TEST(VCardReaderTest, AVersion3CardGivesEveryFieldUnfoldedAndUnescaped)
{
    const Person p = only("BEGIN:VCARD\r\n"
                          "VERSION:3.0\r\n"
                          "UID:42\r\n"
                          "FN:Dr. First Last\r\n"
                          "N:Last;First;Middle;Dr.;Jr.\r\n"
                          "TITLE:Head of\r\n"
                          "  Sales\\, North\r\n"
                          "ORG:Acme\\; Sons;Dept\r\n"
                          "EMAIL;TYPE=work:second@example.com\r\n"
                          "EMAIL;TYPE=home,pref:first@example.com\r\n"
                          "TEL;TYPE=cell:+1 555 0100\r\n"
                          "item1.ADR;TYPE=home:;;1 Main St\\nApt 2;Springfield;IL;62701;USA\r\n"
                          "ADR;TYPE=work:;;;Shelbyville;;;\r\n"
                          "END:VCARD\r\n");
    EXPECT_EQ(p.uniqueId, "42");
    EXPECT_EQ(p.formattedName, "Dr. First Last");
    EXPECT_EQ(p.firstName, "First");
    EXPECT_EQ(p.lastName, "Last");
    // The title comes from the fourth part of N, the name prefix, while the TITLE property goes
    // into jobTitle.
    EXPECT_EQ(p.title, "Dr.");
    // A line break followed by one space is a fold and both are removed. The second space of the
    // continued line is content, which keeps "of" and "Sales" apart.
    EXPECT_EQ(p.jobTitle, "Head of Sales, North");
    // The escaped semicolon belongs to the name, while the plain one ends it, so "Dept" is not
    // part of the organization.
    EXPECT_EQ(p.organization, "Acme; Sons");
    ASSERT_EQ(p.emails.size(), 2);
    // The list keeps the stored order, whichever value is marked preferred.
    EXPECT_EQ(p.emails[0].value, "second@example.com");
    EXPECT_EQ(p.emails[0].label, "work");
    // "pref" stands beside "home" in the type list but does not become part of the label.
    EXPECT_EQ(p.emails[1].label, "home");
    ASSERT_EQ(p.phones.size(), 1);
    EXPECT_EQ(p.phones[0].value, "+1 555 0100");
    ASSERT_EQ(p.addresses.size(), 2);
    // The "item1." before ADR is a group name and must not hide the property. The street is the
    // third part of the value, and its escaped line break becomes a real one.
    EXPECT_EQ(p.addresses[0].street, "1 Main St\nApt 2");
    EXPECT_EQ(p.addresses[0].city, "Springfield");
    EXPECT_EQ(p.addresses[0].state, "IL");
    EXPECT_EQ(p.addresses[0].zip, "62701");
    EXPECT_EQ(p.addresses[0].country, "USA");
    EXPECT_EQ(p.addresses[0].label, "home");
    EXPECT_EQ(p.addresses[1].city, "Shelbyville");
    EXPECT_TRUE(p.addresses[1].street.isEmpty());
    EXPECT_NE(p.addresses[0].identifier, p.addresses[1].identifier);
    EXPECT_EQ(p.sourceFile, kFile);
}

TEST(VCardReaderTest, AVersion21CardDecodesQuotedPrintableInItsCharacterSet)
{
    const Person p = only("BEGIN:VCARD\n"
                          "VERSION:2.1\n"
                          "N;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=F6rg\n"
                          "ADR;HOME;QUOTED-PRINTABLE:;;Stra=C3=9Fe 1=0D=0AHinterhaus;K=C3=B6l=\n"
                          "n;;50667;\n"
                          "EMAIL;INTERNET:jm@example.de\n"
                          "END:VCARD\n");
    EXPECT_EQ(p.lastName, QStringLiteral("M\u00fcller"));
    EXPECT_EQ(p.firstName, QStringLiteral("J\u00f6rg"));
    ASSERT_EQ(p.addresses.size(), 1);
    // The encoded pair 0D 0A becomes a single line break.
    EXPECT_EQ(p.addresses[0].street, QStringLiteral("Stra\u00dfe 1\nHinterhaus"));
    // An equals sign at the end of the line continues the value on the next one: "K=C3=B6l=" and
    // "n" together give the city.
    EXPECT_EQ(p.addresses[0].city, QStringLiteral("K\u00f6ln"));
    EXPECT_EQ(p.addresses[0].zip, "50667");
    // Version 2.1 allows the bare word HOME without "TYPE=", and QUOTED-PRINTABLE beside it is
    // taken as the encoding and not as a label.
    EXPECT_EQ(p.addresses[0].label, "home");
    ASSERT_EQ(p.emails.size(), 1);
    // INTERNET tells the kind of address, not where it is used, so no label results.
    EXPECT_TRUE(p.emails[0].label.isEmpty());
}

// The id of a card without a UID depends on the other cards of every file read (ContactStore gives it).
TEST(VCardReaderTest, OnlyAUidGivesACardItsIdAndEveryCardKnowsItsPlace)
{
    const QByteArray data = "BEGIN:VCARD\nVERSION:4.0\nFN:A\nN:A;;;;\nEND:VCARD\n"
                            "BEGIN:VCARD\nVERSION:4.0\nUID:urn:uuid:7\nFN:B\nN:B;;;;\nEND:VCARD\n";
    const QList<Person> people = VCardReader::read(data, kFile);
    ASSERT_EQ(people.size(), 2);
    // The id stays empty although the card has a name; a caller has to fill it in.
    EXPECT_TRUE(people[0].uniqueId.isEmpty());
    EXPECT_EQ(people[1].uniqueId, QStringLiteral("urn:uuid:7"));
    // Positions count from 0, so the second card of the file has index 1.
    EXPECT_EQ(people[1].cardIndex, 1);
    EXPECT_EQ(people[1].sourceFile, kFile);
}

TEST(VCardReaderTest, HostileValuesArePlainTextOfOneLine)
{
    QByteArray data = "BEGIN:VCARD\nVERSION:3.0\n"
                      "N:<script>alert(1)</script> & \"Q\";Fi\\nrst\\r;;;\n"
                      "EMAIL:a@b.c\rTEL:5\n"
                      "TITLE:Bad \xff\xfe bytes\n"
                      "ORG:x";
    // The zero byte is appended separately because the conversion from a literal stops at the
    // first one.
    data.append('\0');
    data.append("y\n"
                "AGENT:BEGIN:VCARD\n"
                "BEGIN:VCARD\nFN:Inner\nEND:VCARD\n"
                "END:VCARD\n"
                "FN:after the end\n");
    // The nested BEGIN and END must not close the outer card early or add a second person.
    const QList<Person> people = VCardReader::read(data, kFile);
    ASSERT_EQ(people.size(), 1);
    const Person& p = people[0];
    EXPECT_EQ(p.lastName, QStringLiteral("<script>alert(1)</script> & \"Q\""));
    // An escaped "n" is a line break, which becomes a space in a name. An escaped "r" has no such
    // meaning, so only its backslash goes: "Fi\nrst\r" gives "Fi rstr".
    EXPECT_EQ(p.firstName, QStringLiteral("Fi rstr"));
    EXPECT_EQ(p.organization, QStringLiteral("xy"));
    // The bytes FF and FE can never occur in UTF-8, so they are replaced while the text around
    // them is kept.
    EXPECT_TRUE(p.jobTitle.contains(QChar::ReplacementCharacter));
    ASSERT_EQ(p.emails.size(), 1);
    // A lone carriage return ends a line too, so TEL:5 becomes a property of its own and not part
    // of the e-mail address.
    EXPECT_EQ(p.emails[0].value, "a@b.c");
    ASSERT_EQ(p.phones.size(), 1);
    // The embedded card is no person of the file, and nothing outside a card counts.
    EXPECT_TRUE(p.formattedName.isEmpty());
}
