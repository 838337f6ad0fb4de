/*
 * Gathers unreadable paths and the furthest sheet from several threads under one mutex; the
 * getters return copies made under that lock.
 */
#include "print/ComposedSheets.h"

#include <QMutexLocker>

void ComposedSheets::noteUnreadable(const QStringList& paths)
{
    const QMutexLocker locker(&m_mutex);
    for (const QString& path : paths) {
        if (!m_unreadable.contains(path))
            m_unreadable.append(path);
    }
}

QStringList ComposedSheets::unreadable() const
{
    const QMutexLocker locker(&m_mutex);
    return m_unreadable;
}

void ComposedSheets::keepLast(int index, const LabelSheetJob::Result& result)
{
    const QMutexLocker locker(&m_mutex);
    // Sheets may finish in any order: with sheet 4 kept, sheet 2 is dropped and sheet 5 replaces
    // it.
    if (index < m_lastIndex)
        return;
    m_lastIndex = index;
    m_last = result;
}

std::optional<LabelSheetJob::Result> ComposedSheets::last() const
{
    const QMutexLocker locker(&m_mutex);
    return m_last;
}
