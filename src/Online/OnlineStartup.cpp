/*
 * Passes each request of the game's start on to the online controller that handles it; a request
 * whose controller does not exist yet is dropped, not kept for later.
 */
#include "Online/OnlineStartup.h"

#include "Online/Multiplayer/MultiplayerController.h"
#include "Online/User/AuthenticationController.h"
#include "Online/User/PlayersController.h"

void OnlineStartup::Authenticate()
{
    // Signing in does not hang on this call alone: the controller also tries by itself when the
    // link to the server comes up.
    if (AuthenticationController::Controller)
        AuthenticationController::Controller->Authenticate();
}

void OnlineStartup::AddFriendsListener()
{
    if (PlayersController::Controller)
        PlayersController::Controller->AddFriendsListener();
}

void OnlineStartup::AddTriggerToOnlineMatches()
{
    if (MultiplayerController::Controller)
        MultiplayerController::Controller->AddTriggerToOnlineMatches();
}

void OnlineStartup::ManagePrivateOnlineMatches()
{
    if (MultiplayerController::Controller)
        MultiplayerController::Controller->ManagePrivateOnlineMatches();
}

void OnlineStartup::ManageOutOfTimeMatches()
{
    if (MultiplayerController::Controller)
        MultiplayerController::Controller->ManageOutOfTimeMatches();
}

void OnlineStartup::AddFriendRequestListener()
{
    if (PlayersController::Controller)
        PlayersController::Controller->AddFriendRequestListener();
}
