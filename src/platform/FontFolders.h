#pragma once

#include <QString>
#include <QStringList>

// Font folders handed to the system's font configuration before Qt's font database reads it. The database
// then lists their families like installed ones, read from the configuration's cache, instead of opening
// every file at each launch.
namespace FontFolders {

// Only before the application object is created. Notes the folder and loads the font configuration.
void addBeforeLaunch(const QString& folder);

// Adds the folders noted before launch. Call it before anything lays out text: once Qt has read the font
// configuration it no longer sees folders added to it. Asking for a folder's families below calls it too.
void finishAdding();

// Whether the folder was added, and the families it added (none for a missing folder).
bool wasAdded(const QString& folder);
QStringList familiesAddedFrom(const QString& folder);

} // namespace FontFolders
