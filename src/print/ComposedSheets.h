#pragma once

#include "print/LabelSheetJob.h"

#include <QMutex>
#include <QStringList>

#include <optional>

// What the sheets of a run, composed on several cores at once, leave for the window once the run has ended:
// the label files that could not be read, and the last sheet made (the one furthest in the run).
class ComposedSheets {
public:
    void noteUnreadable(const QStringList& paths);
    QStringList unreadable() const;
    // Keeps the sheet unless one further in the run is kept already.
    void keepLast(int index, const LabelSheetJob::Result& result);
    std::optional<LabelSheetJob::Result> last() const;

private:
    mutable QMutex m_mutex;
    QStringList m_unreadable;
    std::optional<LabelSheetJob::Result> m_last;
    int m_lastIndex = -1;
};
