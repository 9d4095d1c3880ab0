#pragma once

#include "App/Options.h"
#include "Online/OnlineStartup.h"
#include "Platform/Cloud/Cloud.h"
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
    // The scenes use the device and the clients to their last moment, so those are made first and go last.
    Device device_;
    CloudSession cloud_;
    OnlineStartup online_;
    Stage stage_;
};
