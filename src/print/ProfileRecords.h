#pragma once

#include "platform/Popover.h"
#include "print/AddNewHumanPatientViewController.h"
#include "print/AddNewPatientViewController.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

class ProfileSheetFields;
class QAction;
class SKTWindowController;

// The profile products' records: one page per person or animal in the project folder, its profile kept in
// the page as keyed blocks. New profiles are made from the product's blank template through the two profile
// sheets, and the page shown is edited through the same sheets. The window library cannot see this one:
// the application puts it into the window's responder chain, where its slots answer the profile menu.
class ProfileRecords : public QObject {
    Q_OBJECT

public:
    // The window's records, made on first use and owned by the window.
    static ProfileRecords& of(SKTWindowController& window);

    AddNewPatientViewController* addNewPatientViewController() const { return m_addNewPatientViewController; }
    AddNewHumanPatientViewController* addNewHumanPatientViewController() const
    {
        return m_addNewHumanPatientViewController;
    }
    // The window's general popover while it shows the animal sheet.
    Popover* velkPopOver() const { return m_velkPopOver; }

    // Every field the animal sheet keeps; the other products keep some of them.
    static const QStringList& newPatientBlockKeys();
    // The blocks of the keys with the sheet's values, each after two line breaks.
    static QString joinedBlocks(const ProfileSheetFields& fields, const QStringList& keys);

public Q_SLOTS:
    void showAddNewPatientWindow();
    void showAddNewHumanPatientWindow();
    void saveNewPatientProfile();
    void saveNewHumanPatientProfile();
    void cancelAddNewHumanPatientWindowControllerSheet();
    // Editing the profile of the page shown; the base template is no profile and refuses.
    void showUpdatePatientProfileWindow();
    void showUpdateHumanPatientProfileWindow();
    void saveUpdatedPatientProfile();
    void saveUpdatedHumanPatientProfile();

private:
    explicit ProfileRecords(SKTWindowController& window);
    // Shows the animal sheet in a new general popover beside the canvas.
    void showInVelkPopOver(AddNewPatientViewController* sheet);
    void closeVelkPopOver();
    // The human sheet, 700 wide except where the product keeps the sheet's own width, run on the window.
    AddNewHumanPatientViewController* runHumanSheet();
    // Makes the page of the file-name field from the blank template with the sheet's values of the product's
    // fields and the title, opens it in the window and saves it; false when that failed.
    // The page's picture is packed with the page as its screenshots.
    bool makeProfilePage(const ProfileSheetFields& fields, const QString& title, const QImage& pagePicture);
    // True, after the refusal alert, when the page shown is the base template.
    bool refusedOnBaseTemplate() const;
    // The sheet filled from the page's profile under its page name, the file name left to the user.
    void fillForEdit(ProfileSheetFields& fields) const;
    // Whether the page may take the file name the sheet holds; else says why, the sheet staying open.
    bool renameAccepted(const ProfileSheetFields& fields) const;
    // Stores the keys' values, renames and saves the page, and tells who shows it.
    void saveEdit(const ProfileSheetFields& fields, const QStringList& keys, const QImage* picture);

    SKTWindowController& m_window;
    QPointer<AddNewPatientViewController> m_addNewPatientViewController;
    QPointer<AddNewHumanPatientViewController> m_addNewHumanPatientViewController;
    QPointer<Popover> m_velkPopOver;
    // The photo the human edit sheet was opened with.
    QImage m_photoShownForEdit;
};
