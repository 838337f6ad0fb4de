#include "window/pagelist/PageListFilling.h"

#include "platform/FillingKeys.h"
#include "window/pages/ProjectFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <utility>

namespace {

// Often enough for the window to follow, seldom enough to cost the reading nothing worth telling.
constexpr qint64 kTurnEveryMs = 40;
// A project of more pages shows its window at once, before it is read.
constexpr int kPagesReadUnseen = 20;

} // namespace

PageListFilling::PageListFilling(QWidget& window, QLabel& summary, int total, const QString& projectPath,
                                 FillingKeys* keys)
    : m_window(window)
    , m_summary(summary)
    , m_total(total)
    , m_projectPath(projectPath)
    , m_keys(keys)
    , m_turnNow(total > kPagesReadUnseen)
{
    m_window.installEventFilter(this);
    m_sinceTurn.start();
}

PageListFilling::~PageListFilling()
{
    m_window.removeEventFilter(this);
}

void PageListFilling::pagesRead(int read)
{
    if (m_keys)
        m_keys->stepped();
    if (!std::exchange(m_turnNow, false) && m_sinceTurn.elapsed() < kTurnEveryMs)
        return;
    m_summary.setText(ProjectFolder::readingSummaryText(read, m_total, m_projectPath));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceTurn.restart();
}

bool PageListFilling::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
