import QtQuick
import Krevelon.Platform
import Krevelon.Samples
import Krevelon.Shell

EffectSampler {
    id: screen
    bkgImage: background
    board: squares
    explodeTemplate: Component { PieceExplodeView {} }
    avatar: face
    levelPanel: level
    notification: popup
    loadingPanel: waiting
    infoPanel: info

    Picture { id: background; anchors.fill: parent }
    AvatarUIView { id: face; objectName: "avatar"; x: 48; y: 300; width: 180 }
    LevelXPPanelView { id: level; objectName: "levelPanel"; x: 280; y: 350; width: 752 }
    Item { id: squares; objectName: "board"; anchors.centerIn: parent; width: 1080; height: 1080 }
    Flow {
        anchors { left: parent.left; right: parent.right; top: squares.bottom; margins: Sizes.margin }
        spacing: Sizes.gap

        SampleButton { text: "capture"; onClicked: screen.SelectCapture() }
        SampleButton { text: "wait"; onClicked: screen.SelectWait() }
        SampleButton { text: "succeed"; onClicked: screen.SelectLoad(true) }
        SampleButton { text: "fail"; onClicked: screen.SelectLoad(false) }
        SampleButton { text: "gain10"; onClicked: screen.SelectGain(10) }
        SampleButton { text: "gain30"; onClicked: screen.SelectGain(30) }
    }
    PlayerXPNotificationView { id: popup; objectName: "popup" }
    LoadingPanelView { id: waiting; objectName: "waiting" }
    LoadingInfoPanelView { id: info }
}
