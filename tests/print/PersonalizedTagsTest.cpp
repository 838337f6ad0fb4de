/*
 * Runs one fixed contact record, with a few altered variants, through PersonalizedTags::fill and
 * PersonalizedCopies::copyFileName and compares whole result strings. Both tests walk a table of
 * cases with non-fatal checks, so a failing row is reported by its label and the remaining rows
 * still run. The naming test also depends on the shared profile in DataCentre, whose document
 * extension ends each expected name.
 */
#include "print/PersonalizedTags.h"
#include "print/PersonalizedCopies.h"
#include "profile/DataCentre.h"

#include <gtest/gtest.h>

// Filling the personalisation tags of a text and naming the copies after the contact.

namespace {

const QStringList kPersonalTags = {"[FIRST_NAME]", "[LAST_NAME]", "[TITLE]", "[JOB_TITLE]",
                                   "[STREET]",     "[CITY]",      "[STATE]", "[ZIPCODE]",
                                   "[COUNTRY]",    "[EMAIL]",     "[PHONE]"};
const QStringList kLabelTags = kPersonalTags + QStringList{"[COMPANY_NAME]"};

// Job title and phone are present but empty, while street, city, state, zip code and country have
// no entry at all; the expected texts treat both kinds as unfilled.
const MergeRecord kRecord = {
    {"[FIRST_NAME]", "First"}, {"[LAST_NAME]", "Last"},       {"[TITLE]", ""},
    {"[JOB_TITLE]", ""},       {"[COMPANY_NAME]", "Acme"},    {"[EMAIL]", "f@example.com"},
    {"[PHONE]", ""},           {"[UNIQUE_CONTACT_ID]", "42"}, {"Address_Number", "0"},
};

struct FillCase {
    const char* what;
    QString text;
    QStringList tags;
    MergeRecord record;
    QString expected;
};

} // namespace

TEST(PersonalizedTagsTest, FillsTagsAndDropsOnlyLinesOfUnfilledTags)
{
    // A first name made of tags shows that inserted values are not scanned again: replacing tag
    // after tag over the whole text would turn it into the e-mail address and the last name.
    MergeRecord hostile = kRecord;
    hostile.insert("[FIRST_NAME]", "[EMAIL] [LAST_NAME]");
    MergeRecord withStreet = kRecord;
    withStreet.insert("[STREET]", "1 Main St\nApt 2");
    // With kRecord the first line becomes " First Last", the leading space left by the empty
    // title. The job title and street lines hold only an unfilled tag and go, while the last line
    // keeps the two spaces between its tags and so stays.
    const QString addressBlock =
        "[TITLE] [FIRST_NAME] [LAST_NAME]\n[JOB_TITLE]\n[COMPANY_NAME]\n[STREET]\n[CITY] [STATE] [ZIPCODE]";
    const FillCase cases[] = {
        {"address block of a label product", addressBlock, kLabelTags, kRecord, " First Last\nAcme\n  "},
        {"company stays where the list lacks it", addressBlock, kPersonalTags, kRecord,
         " First Last\n[COMPANY_NAME]\n  "},
        {"a line of only an empty tag goes, the lines around close up", "A\n[JOB_TITLE]\nB", kLabelTags,
         kRecord, "A\nB"},
        {"an empty line stays", "[FIRST_NAME]\n\n[LAST_NAME]", kLabelTags, kRecord, "First\n\nLast"},
        {"a value is never read for tags", "[FIRST_NAME] / [EMAIL]", kLabelTags, hostile,
         "[EMAIL] [LAST_NAME] / f@example.com"},
        {"a value may break the line", "[STREET]\n[CITY]", kLabelTags, withStreet, "1 Main St\nApt 2"},
        {"tags match case and brackets exactly", "[first_name] [FIRST_NAME", kLabelTags, kRecord,
         "[first_name] [FIRST_NAME"},
        {"no list changes nothing", addressBlock, {}, kRecord, addressBlock},
        {"the page number is no personal tag", "Page [PAGE_NUMBER]", kLabelTags, kRecord,
         "Page [PAGE_NUMBER]"},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(PersonalizedTags::fill(c.text, c.record, c.tags), c.expected) << c.what;
}

TEST(PersonalizedTagsTest, CopiesAreNamedAfterTheContactWithinTheFolder)
{
    DataCentre::resetProfile();
    DataCentre::mutableProfile().documentExtension = QStringLiteral("velkpage");
    const auto record = [](const QString& first, const QString& last, const QString& id,
                           const QString& number) {
        return MergeRecord{{"[FIRST_NAME]", first},
                           {"[LAST_NAME]", last},
                           {"[UNIQUE_CONTACT_ID]", id},
                           {"Address_Number", number}};
    };
    struct NameCase {
        MergeRecord record;
        int index;
        QString source;
        QString expected;
    };
    // First, Last, 42 and Address_Number 0 give FirstLast42_0. When cleaning leaves nothing of
    // names and id, as with "..", "/" and ".", the name is contact plus the index, here 3 and not
    // the address number 0. A result equal to the source file's name gives way to the contact
    // form, and that one to a _copy suffix.
    const NameCase cases[] = {
        {record("First", "Last", "42", "0"), 0, "card.velkpage", "FirstLast42_0.velkpage"},
        {record("First", "Last", "42", "1"), 1, "card.velkpage", "FirstLast42_1.velkpage"},
        {record("", "", "", "0"), 0, "card.velkpage", "contact0.velkpage"},
        {record("..", "/", ".", "0"), 3, "card.velkpage", "contact3.velkpage"},
        {record("../../x", "", "", "0"), 0, "card.velkpage", "x_0.velkpage"},
        {record("First", "Last", "42", "0"), 2, "FirstLast42_0.velkpage", "contact2.velkpage"},
        {record("", "", "", "0"), 0, "contact0.velkpage", "contact0_copy.velkpage"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(PersonalizedCopies::copyFileName(c.record, c.index, c.source), c.expected)
            << qPrintable(c.expected);
    DataCentre::resetProfile();
}
