import QtQuick
import Krevelon.Localization
import Krevelon.Online
import Krevelon.Platform
import Krevelon.PlayerInfo
import Krevelon.Puzzles
import Krevelon.Shell

// Stays loaded for the whole run. Screens are loaded over its children, and under those with a z above 0.
Item {
    LocalizationManager {}
    PlayerInfoController {}
    AvatarManager {}
    RankImageManager {}
    EmojiManager {}
    SceneController { bkgImage: background }
    GameController {
        alertTemplate: Component { AlertCanvasView {} }
        rateTemplate: Component { RateAlertCanvasView {} }
        alertLayer: alerts
    }
    AlertManager { alertPanel: Component { AlertPanelView {} } }
    AdsController {}
    AuthenticationController {}
    PlayersController {}
    MultiplayerController {}
    MultiplayerFEN {}
    LevelsOnlineController {}
    ChallengeManager {}
    ChallengeLeaderboard {}

    // Painted in the theme's light-square colour once the profile is read.
    Picture { id: background; anchors.fill: parent; color: "#353769" }
    // Beyond the column of a wide window, as dim as the veils within it, over the screens and under the alerts.
    Repeater {
        model: 2

        Picture {
            required property int index

            x: index * (parent.width - width)
            z: 0.5
            width: (parent.width - 1080) / 2
            height: parent.height
            color: Veils.solidShade
            opacity: Veils.level
            visible: width > 0 && opacity > 0
        }
    }
    Item { id: alerts; anchors.fill: parent; z: 1 }
}
