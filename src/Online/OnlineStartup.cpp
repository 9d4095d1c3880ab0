#include "Online/OnlineStartup.h"

#include "Online/User/AuthenticationController.h"
#include "Online/User/PlayersController.h"

void OnlineStartup::Authenticate()
{
    if (AuthenticationController::Controller)
        AuthenticationController::Controller->Authenticate();
}

void OnlineStartup::AddFriendsListener()
{
    if (PlayersController::Controller)
        PlayersController::Controller->AddFriendsListener();
}

void OnlineStartup::AddFriendRequestListener()
{
    if (PlayersController::Controller)
        PlayersController::Controller->AddFriendRequestListener();
}
