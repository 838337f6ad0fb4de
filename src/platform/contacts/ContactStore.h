#pragma once

#include "platform/contacts/Person.h"

#include <QList>
#include <QString>
#include <QStringList>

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

    // Reads the ".vcf" and ".vcard" files of the folder (and its subfolders) by name, then the added files;
    // a card without a UID is given an id from what names the person (ContactKeys).
    void reload();
    const QList<Person>& people() const { return m_people; }
    // One line per file left out at the last reload, naming the file and why.
    QStringList problems() const { return m_problems; }

private:
    void readFile(const QString& path);

    QString m_folder;
    QStringList m_addedFiles;
    QList<Person> m_people;
    QStringList m_problems;
};
