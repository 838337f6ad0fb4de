#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QFileSystemWatcher;

// Keeps a page list in step with its website folder while other programs add, rename or remove page
// documents in it: a change of the folder is looked at once it has settled, and the list is rebuilt only when
// the folder's page documents are not the ones it lists. A rebuild waits while the window is busy with the
// pages, and while a hold is kept (an upload reading the pages' working copies).
class WebsiteFolderWatch : public QObject {
public:
    struct Hooks {
        // The page documents the list shows.
        std::function<QStringList()> listedDocuments;
        // True while a rebuild now would pull the pages from under the window's work.
        std::function<bool()> busy;
        std::function<void()> rebuild;
    };

    explicit WebsiteFolderWatch(Hooks hooks, QObject* parent = nullptr);
    ~WebsiteFolderWatch() override;

    // Watches the folder from now on; an empty path watches nothing.
    void watch(const QString& folder);
    // Whether the folder holds other page documents than the list shows.
    bool folderDiffers() const;
    // While the returned hold lives, rebuilds wait; the last hold to go lets a waiting one run.
    std::shared_ptr<void> hold();

private:
    void look();

    const Hooks m_hooks;
    // Made for the first folder watched: each takes a handle of the system's few.
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QTimer m_settling;
    QString m_folder;
    std::shared_ptr<int> m_holds = std::make_shared<int>(0);
};
