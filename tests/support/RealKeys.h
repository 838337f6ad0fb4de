#pragma once

#include <QString>
#include <QStringList>

// Keys typed on the X screen the test runs on, as a keyboard types them: through the X server, to whatever
// window the window manager gave the keyboard, with the time the server stamps. Only under the X window
// system (the xcb platform); `available` says whether it can type here.
namespace RealKeys {

bool available();

// Presses and releases each key in turn, at once: "alt+f", "Up", "Return", "ctrl+a", "space" (X key names;
// "ctrl", "alt" and "shift" hold their key around the one after the "+").
void type(const QStringList& keys);

} // namespace RealKeys
