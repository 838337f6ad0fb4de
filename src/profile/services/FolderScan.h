#pragma once

#include "profile/VelkFileHelper.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class JobProgress;

// The folder scan of the catalogue products: the folders (with sizes), photos or videos of a chosen
// folder, at every depth, as the profile's catalogue mode says, and numbered copies of them for a gallery.
// Both run on a background thread and report to the progress window.
namespace DataCentre {

// The records of the last scan, in scan order until the caller sorts them. Not locked: the scanning
// thread hands the list over before anyone else reads it.
VelkFileHelperList& catalogFileList();

// The extensions the profile's photo or video mode takes, in small letters; each is taken in capitals too.
QStringList catalogExtensions();

// The files a scan of photos or videos passed over, at every depth: how many, and how many of each
// extension as written ("" for a name without one); the files named as photos that hold no picture the
// photo formats read, in scan order; and the copies catalogues made, with the catalogue folders that hold
// them, in scan order.
struct LeftOutFiles {
    int count = 0;
    QMap<QString, int> byExtension;
    QStringList notPictures;
    int catalogueCopies = 0;
    QStringList catalogueFolders;
};

// Replaces catalogFileList by the records of the folder's entries and answers the files it left out. It
// tells the progress window how many entries it met while it walks, then how far it came through them.
// Stopped through `progress`, it leaves the list empty, and `progress` tells how many entries it met.
// The copies of a catalogue are never taken, so that a photo is not catalogued twice and no copy is
// written over the photo it is being made from: those in the copies folder of `catalogueFolder`, the
// folder the catalogue is written into, and those of every catalogue the scan meets (a folder holding a
// first catalogue page), named as the profile's page noun says.
LeftOutFiles countNumberOfFiles(const QUrl& folder, JobProgress* progress = nullptr,
                                const QString& catalogueFolder = {});
// Copies every catalogued file into "<outputFolder>/<pageNoun>" as "<pageNoun><index>.<extension>",
// replacing stale copies whole once each new copy is whole, and sets each record's updatedFilePath to the
// copy's relative path (also for a file that could not be copied). A copy's place that is one of the
// catalogued files (reached through a link) is never written over, nor one that is the file itself. With
// `writtenAt`, each copy is written where it answers for the copy's relative path instead, for the
// catalogue to put in place. Answers the files that could not be copied. Stopped through `progress`, it
// copies no further file; `progress` tells how many it did.
QStringList duplicatePhotoRepository(const QString& outputFolder, JobProgress* progress = nullptr,
                                     const std::function<QString(const QString&)>& writtenAt = {});

} // namespace DataCentre
