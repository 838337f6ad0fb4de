#pragma once

#include <functional>

class QString;

// The application's responder chain as the windows reach it: the application installs the sender.
namespace ApplicationActions {
using Sender = std::function<void(const QString& action)>;
void setSender(Sender sender);
// Sends the action when a sender is installed; answers whether one was.
bool send(const QString& action);
} // namespace ApplicationActions
