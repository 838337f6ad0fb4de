#pragma once

#include "print/MergeRecords.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class SKTDocument;
class SKTWindowController;

// One personalised copy of the window's page per merge record, in the project folder beside the page: the
// copy is named after the contact, its tags are filled from the record and it is saved. The window library
// cannot see this one, so the application puts the object into the responder chain after the window.
class PersonalizedCopies : public QObject {
    Q_OBJECT

public:
    // The window's object, made on first use and owned by the window.
    static PersonalizedCopies& of(SKTWindowController& window);

    // The copy's file name: first name, last name, id and "_" address number, cleaned into a file name, with
    // the product's document extension. "contact" and the record's index stand in for a name that is empty,
    // unsafe, the source page's own or the base template's.
    static QString copyFileName(const MergeRecord& record, int index, const QString& sourceFileName);

    // Fills the product's personalisation tags of every text box of the page from the record. A filled text
    // that needs more room than its box is set smaller to fit it; answers whether any was.
    bool replacePersonalizedTags(const MergeRecord& record);

public Q_SLOTS:
    // Copies for every record of selectedContactRecords, counted in the document's progress window, whose
    // Cancel (or Escape, or its close box) stops the merge after the copy in hand; the page list is read
    // again once, at the end. A copy appears in the project only whole: copies that could not
    // be made, read or saved are not there, and are named in an alert at the end, as are the copies whose
    // filled text was set smaller to fit its box.
    void populatePersonalizedDocuments();

private:
    explicit PersonalizedCopies(SKTWindowController& window);

    struct CopyNames {
        QStringList names;    // one per record; none when the user cancelled
        QStringList outdated; // earlier copies of the design that go once the new ones are made
    };
    // Names of designs already in the project are given to new copies only when the user lets them be
    // replaced, and the earlier copies of the design this merge does not make then go with them, so the
    // project holds the copies of the chosen contacts as they are now. "Keep Both" names the new copies
    // that would replace one anew and keeps every earlier copy.
    CopyNames namesAskingBeforeReplacing(const QList<MergeRecord>& records, const QString& source);
    // Whether the window's page holds a tag to fill; copies of a page without one would all be alike. A
    // merge copy, whose tags were filled, offers to open its design in its place. False (after telling the
    // user) when no page with tags is shown.
    bool showsPageWithTags();
    struct CopyOutcome {
        // Why the copy was not made; empty when it was.
        QString failure;
        bool textSetSmaller = false;
    };
    // Opens the source page (the working copy of whose page file has the extension) under the copy's name,
    // fills its tags and saves it as the copy.
    // `beforeSave` is told, just before the copy is saved, whether its text was set smaller.
    using BeforeSave = std::function<void(bool textSetSmaller)>;
    CopyOutcome makeCopy(const QString& source, const QString& pageExtension, const QString& copy,
                         const MergeRecord& record, const BeforeSave& beforeSave);
    // What a merge tells at its end: the copies not made, with why, and those whose filled text was set
    // smaller; and, when the user stopped it, how many records it had gone through.
    struct MergeReport {
        QStringList failures;
        QStringList setSmaller;
        int stoppedAfter = -1;
    };
    // Shows the records done and the copy in hand; false once the user stopped the merge.
    using ShowProgress = std::function<bool(int made, const QString& copyInHand)>;
    // Makes the copy of each record under its name from the saved source page, but for those an earlier merge
    // made from the same design for the same values, removes the outdated copies and keeps the project's list
    // of copies; the window ends on the last copy. A merge the user stops keeps the copies it made, listed as
    // made, and removes nothing.
    void makeCopies(const QString& source, const CopyNames& copies, const QList<MergeRecord>& records,
                    const ShowProgress& showProgress, MergeReport& report);

    SKTWindowController& m_window;
};
