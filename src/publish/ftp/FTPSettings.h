#pragma once

#include "platform/DefaultsSnapshot.h"
#include "publish/log/LogShower.h"

#include <QObject>
#include <QPointer>

#include <memory>

class FTPConnectionTest;
class PreferenceWindowController;
class QWidget;

// The FTP settings as the application offers them: the settings sheet over the main window, saving the
// account into the saved list, and the test of the account, whose connection log shows in the window
// `showLog` shows. Owned by the application delegate for the life of the application.
class FTPSettings : public QObject {
    Q_OBJECT

public:
    explicit FTPSettings(LogShower showLog, QObject* parent = nullptr);
    ~FTPSettings() override;

    // Null before the sheet is first shown, and after the window it was shown on went away.
    PreferenceWindowController* preferenceWindowController() const;
    FTPConnectionTest& connectionTest() const { return *m_connectionTest; }

    // Shows the sheet over the window, made on first use (and again when its window went away).
    void showPreferencesPanel(QWidget* mainWindow);
    // Closes the sheet and puts the account back as it was when the sheet opened: a saved account chosen in
    // it since is not kept (what is typed or tested there is never stored before it is saved).
    void cancelPreferencesModalSheet();
    // Checks the values; stores and saves the account when the required ones are complete, otherwise asks
    // whether to store and save it anyway. A refused value stores nothing.
    void saveFTPSettings();
    // Closes the sheet, makes the account as shown the current one and adds it to the saved list.
    void saveSettings();
    // Asks, then checks the values and tests the account as the sheet shows it, storing nothing; the sheet
    // stays open, and the test stops as the sheet closes.
    void askToTest();

private:
    PreferenceWindowController* makeSheet(QWidget* mainWindow);
    void closeSheet();

    QPointer<PreferenceWindowController> m_preferenceWindowController;
    std::unique_ptr<FTPConnectionTest> m_connectionTest;
    // The account as the sheet found it when it opened.
    DefaultsSnapshot m_accountAtOpening;
};
