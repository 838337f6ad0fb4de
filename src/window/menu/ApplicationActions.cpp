/*
 * Keeps one sender for the whole process in a function-local static, empty until setSender fills
 * it, and passes each sent action to it.
 */
#include "window/menu/ApplicationActions.h"

#include <QString>

namespace {

ApplicationActions::Sender& installedSender()
{
    static ApplicationActions::Sender sender;
    return sender;
}

} // namespace

void ApplicationActions::setSender(Sender sender)
{
    installedSender() = std::move(sender);
}

bool ApplicationActions::send(const QString& action)
{
    if (!installedSender())
        return false;
    installedSender()(action);
    return true;
}
