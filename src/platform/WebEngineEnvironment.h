#pragma once

// The embedded browser engine of the preview windows reads its set-up from the environment when it first
// starts, and needs the widgets' graphics context shared; both must be settled before the application
// object is made.
namespace WebEngineEnvironment {

// Shares the graphics contexts; turns the engine's sandbox off for the root user, whom it refuses to start
// for otherwise, and its GPU use off on a platform without a screen, where it has no graphics device. What
// the user set in the environment is kept.
void prepareBeforeLaunch();

} // namespace WebEngineEnvironment
