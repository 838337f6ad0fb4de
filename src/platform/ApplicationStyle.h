#pragma once

// The platform's style for every window, with one difference: the overflow arrows of menu and tool bars are
// drawn in code. The style reads them from picture files, and the first picture a process reads loads every
// image format plug-in, so each menu bar cost the first window of a launch several milliseconds.
namespace ApplicationStyle {

// Once the application object exists, before the first menu bar.
void install();

} // namespace ApplicationStyle
