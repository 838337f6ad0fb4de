#pragma once

#include "platform/contacts/ContactStore.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

// One reading of the contact files on a worker of its own, so the window that waits for them keeps
// answering; the count of files read and the result come back on the GUI thread. Going away stops the
// reading after the file in hand and waits for it; its result is then never delivered.
class ContactReadJob : public QObject {
    Q_OBJECT

public:
    ContactReadJob(const QString& folder, const QStringList& addedFiles, QObject* parent = nullptr);
    ~ContactReadJob() override;

    // Tests: called on the worker as each file is reached, before the count goes to the window, so that a
    // test reads as slowly as a loaded machine does.
    using Observer = std::function<void(int filesRead, int filesTotal)>;
    static void setObserver(Observer observer);

Q_SIGNALS:
    void progress(int filesRead, int filesTotal);
    void finished(const ContactStore::Contents& contents);

private:
    std::atomic_bool m_stopRequested{false};
    std::thread m_worker;
};
