// The desktop program on SDL2: window, renderer, input, audio and URL opening around the engine.
#pragma once
#include "app/CommandLine.h"

namespace sdlbackend {

// Runs the game in a window (or, for --screenshot, renders it offscreen once and exits).
// Returns the process exit status.
int Run(const app::Options& options);

// Lets the headless driver's `shot FILE` render the current frame with SDL's software renderer on
// the offscreen video driver.
void InstallOffscreenShots();

}  // namespace sdlbackend
