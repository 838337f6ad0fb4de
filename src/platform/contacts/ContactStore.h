#pragma once

#include "platform/contacts/Person.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The people of the desktop's vCard folder and of the vCard files the user added for this run. A file too
// large to be a contact list, or one that cannot be read, is left out and named in problems(); the other
// files are read all the same.
class ContactStore {
public:
    // Larger files are refused: no contact list comes near it, and a huge file would stall the sheet.
    static constexpr qint64 kMaxFileSize = 20 * 1024 * 1024;

    // "contacts" in the user's data folder ($XDG_DATA_HOME, else ~/.local/share).
    static QString desktopContactsFolder();

    explicit ContactStore(QString folder = desktopContactsFolder());

    QString folder() const { return m_folder; }
    // A file read at every reload from now on; a file already listed is not added twice.
    void addFile(const QString& path);
    QStringList addedFiles() const { return m_addedFiles; }

    // What one reading of the files found: the people, and one line per file left out naming it and why.
    struct Contents {
        QList<Person> people;
        QStringList problems;
    };
    // Hears, after each file, how many of the files have been read, of how many.
    using ReadProgress = std::function<void(int filesRead, int filesTotal)>;

    // Reads the ".vcf" and ".vcard" files of the folder (and its subfolders) by name, then the added files;
    // a card without a UID is given an id from what names the person (ContactKeys).
    void reload();
    // The reading of reload(), touching no store, so that it may run on any thread; a stop request ends it
    // after the file in hand, with what was read so far.
    static Contents read(const QString& folder, const QStringList& addedFiles,
                         const ReadProgress& progress = {}, const std::atomic_bool* stopRequested = nullptr);
    // Takes what a reading found, as reload() does.
    void setContents(Contents contents);
    const QList<Person>& people() const { return m_people; }
    // One line per file left out at the last reload, naming the file and why.
    QStringList problems() const { return m_problems; }

private:
    QString m_folder;
    QStringList m_addedFiles;
    QList<Person> m_people;
    QStringList m_problems;
};
