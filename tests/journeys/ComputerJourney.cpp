#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

TEST(ComputerGame, Smoke)
{
    TestDevice device;
    device.LoadScene("ComputerGameplayScene");
    device.Advance(1s);
    device.Screenshot("computer-open");
    device.Tap("e2");
    device.Tap("e4");
    device.Advance(600ms);
    device.Screenshot("computer-moved");
    device.Tap("submitButton");
    device.Advance(100ms);
    device.Screenshot("computer-thinking");
    device.Advance(5s);
    device.Screenshot("computer-replied");
}

} // namespace
