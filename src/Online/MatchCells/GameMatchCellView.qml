import QtQuick
import Krevelon.Localization
import Krevelon.Match
import Krevelon.Online
import Krevelon.Platform
import Krevelon.Shell

// A roomy row that is one button: the opponent on the left, their emoji beside them over the tag of the turn or the
// result, and the last piece moved with how long ago on the right.
GameMatchCell {
    id: cell

    // The older online menu shows no avatars.
    property bool withAvatar: true

    width: parent ? parent.width - 2 * Sizes.margin : 984
    height: 264
    avatar: opponent
    bkgImage: background
    bkgResultImage: tint
    lastPiece: piece
    lastPieceBkg: pieceBackground
    arrow: arrowImage
    nameLabel: name
    lastMoveLabel: timeAgo
    findingOpponentLabel: finding
    yourMove: turnTag
    resultTag: resultTagItem
    bottomLine: line
    comicBubble: bubble
    emojiBubble: bubbleBackground
    emojiImage: emoji

    Button {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 240
        title: (name.visible ? name.text : finding.text) + ", "
               + (turnTag.visible ? turnTag.title : resultTagItem.title) + ", " + timeAgo.text
        onClicked: cell.SelectCell()

        ButtonFace {
            dip: 6

            Picture { id: background; anchors.fill: parent; radius: Sizes.radius }
            Picture { id: tint; anchors.fill: parent; radius: Sizes.radius }

            AvatarUIView {
                id: opponent
                anchors { left: parent.left; leftMargin: 36; verticalCenter: parent.verticalCenter }
                width: 156
                visible: cell.withAvatar
            }
            Label {
                id: name
                objectName: "opponentName"
                anchors { left: cell.withAvatar ? opponent.right : parent.left; leftMargin: 36 }
                anchors { right: arrowImage.left; rightMargin: Sizes.gap }
                y: 24
                height: 96
                alignment: Qt.AlignLeft | Qt.AlignVCenter
                fontSize: Sizes.heading
                bold: true
                maxLines: 2
            }
            LocalizedText {
                id: finding
                objectName: "findingOpponent"
                anchors.fill: name
                fontSize: Sizes.body
                maxLines: 1
                key: "matchcell_findingOpponent"
            }

            // The tags sit at the bubble's place until an emoji comes, which moves them along.
            YourMove {
                id: turnTag
                objectName: "yourMove"
                readonly property string title: turnText.text
                x: name.x
                y: 128
                width: 300
                height: 76
                bkgImage: turnBackground
                textLabel: turnText

                Picture { id: turnBackground; anchors.fill: parent; radius: height / 2 }
                Label {
                    id: turnText
                    anchors { fill: parent; leftMargin: Sizes.gap; rightMargin: Sizes.gap }
                    alignment: Qt.AlignCenter
                    fontSize: Sizes.caption
                    bold: true
                    maxLines: 1
                }
            }
            ResultTag {
                id: resultTagItem
                objectName: "resultTag"
                readonly property string title: resultText.text
                visible: false
                x: name.x
                y: 128
                width: 300
                height: 76
                bkgImage: resultBackground
                textLabel: resultText

                Picture { id: resultBackground; anchors.fill: parent; radius: height / 2 }
                Label {
                    id: resultText
                    anchors { fill: parent; leftMargin: Sizes.gap; rightMargin: Sizes.gap }
                    alignment: Qt.AlignCenter
                    fontSize: Sizes.caption
                    bold: true
                    maxLines: 1
                }
            }
            Item {
                id: bubble
                objectName: "emojiBubble"
                visible: false
                x: name.x - 6
                y: 120
                width: 80
                height: 92

                Picture { id: bubbleBackground; anchors.fill: parent; radius: Sizes.radius }
                Picture {
                    id: emoji
                    anchors.centerIn: parent
                    width: 64
                    height: 64
                    ownColors: true
                }
            }

            Picture {
                id: pieceBackground
                anchors { right: parent.right; rightMargin: 64; top: parent.top; topMargin: 28 }
                width: 132
                height: 132
                radius: width / 2
            }
            UIPieceView {
                id: piece
                anchors.centerIn: pieceBackground
                width: 120
                height: 120
            }
            Picture {
                id: arrowImage
                anchors { right: pieceBackground.left; rightMargin: 8; verticalCenter: pieceBackground.verticalCenter }
                width: 40
                height: 40
                source: "icons/forward"
            }
            Label {
                id: timeAgo
                objectName: "timeAgo"
                anchors { horizontalCenter: pieceBackground.horizontalCenter; top: pieceBackground.bottom; topMargin: 8 }
                width: 240
                height: 48
                alignment: Qt.AlignHCenter
                fontSize: Sizes.caption
                maxLines: 1
            }
        }
    }
    Picture {
        id: line
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Sizes.radius }
        anchors.bottomMargin: 10
        height: 4
        radius: 2
    }
}
