#pragma once

#include "platform/FilePanel.h"

#include <QFileDialog>

// The dialog of every open and save panel. Qt's own dialog reads a typed text holding double quotes as a
// list of names ("a" "b"), so a save panel given `Jane "Doe" x` would answer `Doe` in the folder it started
// in. This one takes the text as the one name the user typed, in the folder shown (or the folder typed),
// and refuses with an alert what it cannot take (a folder that is not there, a name too long for the file
// system); control characters (a pasted line break) leave the name as they come in. Only an open panel for
// several files still reads a quoted list, which is how it shows several chosen files.
class PanelDialog : public QFileDialog {
public:
    PanelDialog(const FilePanelRequest& request, QWidget* parent);

    // The chosen paths once the dialog was accepted.
    QStringList chosenPaths() const;

    // The path that `typed`, typed into a panel showing `folder`, names: the text whole as one name,
    // relative to the folder unless it is absolute or starts with "~/".
    static QString typedPath(const QString& folder, const QString& typed);

protected:
    void accept() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString typedText() const;
    // A line break pasted with a name is no part of it.
    void dropControlCharacters();
    void enableAcceptButton();
    bool acceptSavePath(const QString& path);
    bool acceptFolderPath(const QString& path);
    bool isChoosableFolder(const QString& path) const;

    QStringList m_chosen;
    // A save panel's file types: the name written carries one of them.
    QStringList m_saveTypes;
    std::function<bool(const QString&)> m_choosableFolder;
    QString m_acceptText;
};
