#include "App/App.h"

#include "Platform/Device/DeviceError.h"

App::App(const Options& options, Host& host) : device_(options.dataFolder, host)
{
    stage_.setTitle("Krevelon");
    if (!stage_.OpenRootScene("RootScene"))
        throw DeviceError("The first scene could not be loaded. Is every package of packages.txt installed?");
}
