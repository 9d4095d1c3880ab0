import QtQuick
import Krevelon.Online
import Krevelon.PlayerInfo

// The part of the root scene that the match service needs.
Item {
    PlayerInfoController {}
    AuthenticationController {}
    MultiplayerController {}
}
