#pragma once

// Qt's image format plug-ins, loaded ahead of the first picture. The first picture a process reads loads
// every one of them, each being asked whether it reads the format: about 8 ms the GUI thread would wait
// for when the user first opens or places a picture.
namespace ImageCodecs {

// Starts loading them on a worker thread, once per process. A picture read meanwhile waits for the
// plug-ins it needs. Only once the application object exists: plug-ins belong to the GUI thread.
void loadInBackground();

} // namespace ImageCodecs
