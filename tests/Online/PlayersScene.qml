import QtQuick
import Krevelon.Online
import Krevelon.PlayerInfo

// The part of the root scene that the player directory needs.
Item {
    PlayerInfoController {}
    AuthenticationController {}
    PlayersController {}
}
