#include "Online/OnlineStartup.h"

#include "Online/User/AuthenticationController.h"

void OnlineStartup::Authenticate()
{
    if (AuthenticationController::Controller)
        AuthenticationController::Controller->Authenticate();
}
