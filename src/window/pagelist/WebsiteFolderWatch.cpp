/*
 * Turns bursts of folder changes into single looks at the folder. A directory signal, or the
 * release of the last hold, starts m_settling, and its timeout runs look(), which compares folder
 * and list and calls the rebuild hook if they differ. Starting the running timer again pushes the
 * look back.
 */
#include "window/pagelist/WebsiteFolderWatch.h"

#include "window/pages/ProjectFolder.h"

#include <QFileSystemWatcher>
#include <QPointer>

namespace {

// A copy or a save writes several entries in a row: the folder is looked at once they are done.
constexpr int kSettleMs = 250;

} // namespace

WebsiteFolderWatch::WebsiteFolderWatch(Hooks hooks, QObject* parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
{
    m_settling.setSingleShot(true);
    m_settling.setInterval(kSettleMs);
    connect(&m_settling, &QTimer::timeout, this, &WebsiteFolderWatch::look);
}

WebsiteFolderWatch::~WebsiteFolderWatch() = default;

void WebsiteFolderWatch::watch(const QString& folder)
{
    if (folder == m_folder)
        return;
    if (m_watcher && !m_folder.isEmpty())
        m_watcher->removePath(m_folder);
    m_folder = folder;
    // Drops a look still pending for the previous folder.
    m_settling.stop();
    if (m_folder.isEmpty())
        return;
    if (!m_watcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] { m_settling.start(); });
    }
    m_watcher->addPath(m_folder);
}

bool WebsiteFolderWatch::folderDiffers() const
{
    if (m_folder.isEmpty())
        return false;
    QStringList onDisk = ProjectFolder::listPageDocuments(m_folder);
    QStringList listed = m_hooks.listedDocuments();
    // Both lists are sorted so that a different order alone causes no rebuild.
    onDisk.sort();
    listed.sort();
    return onDisk != listed;
}

std::shared_ptr<void> WebsiteFolderWatch::hold()
{
    ++*m_holds;
    QPointer<WebsiteFolderWatch> self(this);
    // A shared_ptr runs its deleter even for a null pointer. The deleter shares the count, so a
    // hold may outlive the watch.
    return std::shared_ptr<void>(nullptr, [self, holds = m_holds](void*) {
        if (--*holds == 0 && self)
            self->m_settling.start();
    });
}

void WebsiteFolderWatch::look()
{
    if (*m_holds > 0 || m_hooks.busy()) {
        // Tries again every 250 ms, so the change is not lost.
        m_settling.start();
        return;
    }
    if (folderDiffers())
        m_hooks.rebuild();
}
