/*
 * Living objects form a stack linked through m_outer, so they must be destroyed in the reverse
 * order of their making.
 */
#include "platform/AskedAgain.h"

#include <utility>

namespace {

AskedAgain* g_innermost = nullptr;

} // namespace

AskedAgain::AskedAgain(QString why)
    : m_outer(g_innermost)
    , m_why(std::move(why))
{
    g_innermost = this;
}

AskedAgain::~AskedAgain()
{
    g_innermost = m_outer;
}

QString AskedAgain::take()
{
    // Only the innermost reason is looked at; once taken, it hides an outer one until its object
    // goes.
    return g_innermost ? std::exchange(g_innermost->m_why, QString()) : QString();
}
