#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

TEST(OnlineGame, ANewMatchOpensOnTheBoard)
{
    ServerProcess server;
    server.Start();
    TestDevice device({.server = server.Url().toString()});
    device.WaitFor("MenuScene");
    device.WaitUntil("the account",
                     [&] { return device.Log().join('\n').contains("User email updated successfully."); });
    device.LoadScene("OnlineGameplayScene");
    device.WaitFor("OnlineGameplayScene");
    device.WaitUntilBoardAtRest();
    device.Advance(600ms);
    device.Screenshot("online-new-0");
}
