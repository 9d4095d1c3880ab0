import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// Fills its parent. The two kings play out the result: the winner rises under its laurels, the loser reels.
ResultPanel {
    id: panel

    // From 0 to 1, for each king: how far it has risen, and how far it has been knocked off balance.
    property real playerRise
    property real playerFall
    property real enemyRise
    property real enemyFall
    property real laurels

    objectName: "result"
    anchors.fill: parent
    visible: false
    animator: StateAnimator {
        AnimationState {
            name: "ResultPanel_Win"
            PropertyAction { target: frame.animator; property: "shown"; value: true }
            PropertyAction { target: panel; properties: "playerRise,playerFall,enemyRise,enemyFall,laurels"; value: 0 }
            NumberAnimation { target: frame.animator; property: "progress"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
            SequentialAnimation {
                PauseAnimation { duration: 250 }
                ParallelAnimation {
                    NumberAnimation { target: panel; property: "playerRise"; to: 1; duration: 450; easing.type: Easing.OutBack }
                    NumberAnimation { target: panel; property: "enemyFall"; to: 1; duration: 550; easing.type: Easing.OutBounce }
                }
                NumberAnimation { target: panel; property: "laurels"; to: 1; duration: 350; easing.type: Easing.OutBack }
            }
        }
        AnimationState {
            name: "ResultPanel_Lose"
            PropertyAction { target: frame.animator; property: "shown"; value: true }
            PropertyAction { target: panel; properties: "playerRise,playerFall,enemyRise,enemyFall,laurels"; value: 0 }
            NumberAnimation { target: frame.animator; property: "progress"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
            SequentialAnimation {
                PauseAnimation { duration: 250 }
                ParallelAnimation {
                    NumberAnimation { target: panel; property: "enemyRise"; to: 1; duration: 450; easing.type: Easing.OutBack }
                    NumberAnimation { target: panel; property: "playerFall"; to: 1; duration: 550; easing.type: Easing.OutBounce }
                }
                NumberAnimation { target: panel; property: "laurels"; to: 0.5; duration: 350; easing.type: Easing.OutCubic }
            }
        }
        AnimationState {
            name: "ResultPanel_Draw"
            PropertyAction { target: frame.animator; property: "shown"; value: true }
            PropertyAction { target: panel; properties: "playerRise,playerFall,enemyRise,enemyFall,laurels"; value: 0 }
            NumberAnimation { target: frame.animator; property: "progress"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
            SequentialAnimation {
                PauseAnimation { duration: 250 }
                ParallelAnimation {
                    NumberAnimation { target: panel; properties: "playerRise,enemyRise"; to: 0.5; duration: 450; easing.type: Easing.OutBack }
                    NumberAnimation { target: panel; property: "laurels"; to: 0.75; duration: 450; easing.type: Easing.OutCubic }
                }
            }
        }
    }
    textLabel: title
    bkgImage: frame.card
    piecePlayer: player
    pieceEnemy: enemy
    laurelLeft: left
    laurelRight: right
    okBtnText: ok

    // Stars circling the crown of a king that reels, so that it reads as knocked about rather than laid aside.
    component Daze: Repeater {
        id: daze

        required property KingView king

        model: 3
        delegate: Component {
            Picture {
                required property int index

                x: daze.king.crown.x + 48 * (index - 1) - width / 2
                y: daze.king.crown.y - 40 - (index === 1 ? 22 : 0) - height / 2
                width: index === 1 ? 44 : 32
                height: width
                source: "icons/star-filled"
                color: daze.king.color
                opacity: daze.king.fall
                scale: 0.4 + 0.6 * daze.king.fall
                rotation: 25 * (index - 1) + 40 * daze.king.fall
            }
        }
    }

    DialogFrame {
        id: frame

        name: "ResultPanelFrame"

        Label {
            id: title
            objectName: "resultText"
            width: parent.width
            alignment: Qt.AlignHCenter
            fontSize: Sizes.title
            bold: true
            maxLines: 2
        }
        Item {
            id: stage

            // The laurels hug the king that rises, or both in a draw.
            readonly property real wreathCentre: panel.playerRise > panel.enemyRise ? width / 2 - 150
                                               : panel.enemyRise > panel.playerRise ? width / 2 + 150 : width / 2
            readonly property real wreathHalf: panel.playerRise === panel.enemyRise ? 290 : 135
            // Where a king's foot rests until it rises.
            readonly property real floor: player.restY + 0.89 * player.height

            width: parent.width
            height: 300

            Picture {
                id: left
                x: stage.wreathCentre - stage.wreathHalf - width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                height: 200
                source: "icons/laurel"
                opacity: panel.laurels
                scale: 0.6 + 0.4 * panel.laurels
            }
            Picture {
                id: right
                x: stage.wreathCentre + stage.wreathHalf - width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                height: 200
                source: "icons/laurel"
                opacity: panel.laurels
                scale: 0.6 + 0.4 * panel.laurels
                transform: Scale { origin.x: 55; xScale: -1 }
            }
            // The floor that both kings stand on.
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: stage.floor - height / 2
                width: 740
                height: 12
                radius: height / 2
                color: title.color
                opacity: 0.18 * frame.animator.progress
            }
            KingView {
                id: player
                objectName: "playerKing"
                x: parent.width / 2 - 150 - width / 2
                rise: panel.playerRise
                fall: panel.playerFall
                leans: -1
                outline: frame.card.color
            }
            KingView {
                id: enemy
                objectName: "enemyKing"
                x: parent.width / 2 + 150 - width / 2
                rise: panel.enemyRise
                fall: panel.enemyFall
                leans: 1
                outline: frame.card.color
            }
            Daze { king: player }
            Daze { king: enemy }
            // Where each crown is, for a test to see who stands taller.
            Item { objectName: "playerCrown"; x: player.crown.x; y: player.crown.y; width: 1; height: 1 }
            Item { objectName: "enemyCrown"; x: enemy.crown.x; y: enemy.crown.y; width: 1; height: 1 }
        }
        ButtonTextView {
            id: ok
            objectName: "resultButton"
            width: parent.width
            key: "default_ok"
            // Only once the card stands in full: a tap meant for the board as the game ends would take it away
            // before it could be seen.
            enabled: frame.animator.progress >= 1
            onClicked: panel.SelectButton()
        }
    }
}
