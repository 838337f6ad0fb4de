#pragma once

#include <QTemporaryDir>

// A folder of the program's own working files in this copy's working folder (the pages prepared for an
// upload, a preview's copy of a website): it goes with its owner while the program runs, as a QTemporaryDir
// does. Once the program has left its event loop it is left where it is: the copy's working folder then goes
// whole, moved aside at once and emptied by a process of its own (RunningCopies::removeCopyFolder), so a
// quit does not wait on the disk for thousands of files nobody will read again.
class WorkFolder : public QTemporaryDir {
public:
    using QTemporaryDir::QTemporaryDir;
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
};
