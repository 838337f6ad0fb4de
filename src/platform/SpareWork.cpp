/*
 * Hands out ownership tokens and keeps a one-way quit flag that pool threads read.
 */
#include "platform/SpareWork.h"

#include <atomic>

namespace {

std::atomic_bool g_quits = false;

} // namespace

namespace SpareWork {

Interest newInterest()
{
    return std::make_shared<char>();
}

void programQuits()
{
    g_quits = true;
}

bool isSkipped()
{
    return g_quits;
}

} // namespace SpareWork
