#pragma once

#include "App/Options.h"
#include "Platform/Device/Device.h"
#include "Platform/Window/Stage.h"

/// The whole game, put together the same way for players and for journey tests. Its maker shows the window and runs
/// the frames.
class App {
public:
    /// Throws a DeviceError when the game can't start.
    App(const Options& options, Host& host);
    ~App();

    Stage& Window() { return stage_; }

private:
    // The scenes use the device to their last moment, so it is made first and goes last.
    Device device_;
    Stage stage_;
};
