import QtQuick
import Krevelon.Online
import Krevelon.PlayerInfo

// The part of the root scene that signing in needs.
Item {
    PlayerInfoController {}
    AuthenticationController {}
}
