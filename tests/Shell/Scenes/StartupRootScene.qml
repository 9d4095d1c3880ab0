import QtQuick
import Krevelon.Localization
import Krevelon.Platform
import Krevelon.PlayerInfo
import Krevelon.Shell

// The long-lived controllers that start-up needs, and nothing else.
Item {
    LocalizationManager {}
    PlayerInfoController {}
    SceneController { bkgImage: background }
    GameController {
        alertTemplate: Component { AlertCanvasView {} }
        rateTemplate: Component { RateAlertCanvasView {} }
        alertLayer: alerts
    }

    AdsController {}

    Picture { id: background; objectName: "background"; anchors.fill: parent }
    Item { id: alerts; anchors.fill: parent; z: 1 }
}
