#pragma once

#include "platform/RefusedClose.h"

#include <QObject>

#include <functional>
#include <memory>

class GroupFormCheck;
class JobProgress;
class PageList;
class QTemporaryDir;
class QThread;
class QWidget;
struct SourceExportJob;
struct SourceExportResult;

// The export of the website's source files into a folder the user chooses: the open page is saved first, the
// files are copied on a thread of their own, page after page told in the progress window, whose Cancel (or
// Escape, or its close box) stops it before the next page; the end is shown on the window.
class SourceFileExport : public QObject {
public:
    // The export reads the website from the page list, its forms checked by `forms` first; on a responsive
    // product `loopThroughPages` first has every page write its publish version.
    SourceFileExport(QWidget& window, PageList& pages, GroupFormCheck& forms,
                     std::function<void()> loopThroughPages);

    void exportAllFileTo();
    // Starts the file work of a source export on a thread of its own; its end is shown on this thread.
    // `versions` holds the publish versions the job reads; it goes once the job is done.
    void moveFilesToExportedLocation(const SourceExportJob& job,
                                     const std::shared_ptr<QTemporaryDir>& versions);
    // "Export Complete" when every file was written, else what was not.
    void showExportCompleteAlert(const QString& destination, const QStringList& problems);
    bool isExporting() const { return m_exportThread != nullptr; }
    // An export still copying stops after the page it writes; its end is not shown any more.
    void endSourceExport();

private:
    // How many of the pages were written whole before the user stopped, and where.
    void showExportStoppedAlert(const QString& destination, const SourceExportResult& result, int total);

    QWidget& m_window;
    PageList& m_pageList;
    GroupFormCheck& m_forms;
    const std::function<void()> m_loopThroughPages;
    QThread* m_exportThread = nullptr;
    std::shared_ptr<JobProgress> m_progress;
    // The window closed while the files are copied, also as the program quits, stops the export as Cancel
    // does: the pages exported are told, and the close is asked again after.
    RefusedClose m_refusedClose;
};
