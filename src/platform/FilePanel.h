#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Open and save panels. Like alerts, tests install a responder that answers in place of the dialog.
struct FilePanelRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    QString title;
    QString message;
    QString prompt;               // the title of the button that accepts; empty for the platform's own
    QString directory;            // empty: the folder of the last choice in this run, else the home folder
    QString nameFieldValue;       // save panels: the proposed file name
    QStringList allowedFileTypes; // extensions without the dot; empty allows every file
    bool canChooseFiles = true;
    bool canChooseDirectories = false;
    bool allowsMultipleSelection = false;
    // Save panels: an existing folder that this answers true for is chosen, as a name would be, rather than
    // entered. None: every folder is entered.
    std::function<bool(const QString& folder)> choosableFolder;
};

class FilePanel {
public:
    // The chosen paths; empty when the user cancelled.
    static QStringList runOpen(const FilePanelRequest& request, QWidget* parent = nullptr);
    // The chosen path; a null string when the user cancelled. With file types, the path carries one of them
    // (see withAllowedExtension): what a save writes is what the program opens again.
    static QString runSave(const FilePanelRequest& request, QWidget* parent = nullptr);
    // The path as a save writes it: kept when its extension is one of the types (in any letter case), else
    // with the first type added; kept whole without types. A name ending in another document's extension
    // ("Form.velkpage" for a form) thus keeps what the user typed and gains its own.
    static QString withAllowedExtension(const QString& path, const QStringList& allowedFileTypes);

    using Responder = std::function<QStringList(const FilePanelRequest&)>;
    static void setResponder(Responder responder);
};
