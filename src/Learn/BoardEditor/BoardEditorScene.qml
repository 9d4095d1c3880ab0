import QtQuick
import Krevelon.Learn
import Krevelon.Platform
import Krevelon.Shell

// The board editor: back, the title and clear on top; the black palette over the board and the white one under it;
// play and the tutorial at the bottom, near the thumb.
BoardEditorController {
    id: screen

    canvas: content
    animator: FadeAnimator { name: "BoardEditor"; target: content }
    board: editorBoard
    whitePieceBox: whiteBox
    blackPieceBox: blackBox
    topPanel: header
    bottomPanel: footer
    loadingText: loadingLine
    topBkg: top
    bottomBkg: bottom

    Item {
        id: content
        anchors.fill: parent

        // The screens below must not show through.
        Picture { anchors.fill: parent; color: top.color }
        Picture { id: top; anchors { left: parent.left; right: parent.right; top: parent.top; bottom: blackBox.top } }
        Picture {
            id: bottom
            anchors { left: parent.left; right: parent.right; top: whiteBox.bottom; bottom: parent.bottom }
        }
        EditorTopPanel {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 200
            titleLabel: title
            backImage: backIcon
            clearButton: clear

            TapArea {
                id: back
                objectName: "editorBackButton"
                anchors { left: parent.left; leftMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
                width: Sizes.smallestTap
                height: Sizes.smallestTap
                Accessible.name: "gameplay_back"
                onClicked: screen.SelectBack()

                Picture {
                    id: backIcon
                    anchors.centerIn: parent
                    width: 68
                    height: 68
                    source: "icons/back"
                    opacity: back.down ? 0.6 : 1
                }
            }
            Label {
                id: title
                objectName: "editorTitle"
                anchors {
                    left: back.right; leftMargin: Sizes.gap; right: clear.left; rightMargin: Sizes.gap
                    verticalCenter: parent.verticalCenter
                }
                fontSize: Sizes.heading
                bold: true
                maxLines: 1
            }
            ButtonTextView {
                id: clear
                objectName: "clearButton"
                anchors { right: parent.right; rightMargin: Sizes.margin; verticalCenter: parent.verticalCenter }
                width: 300
                key: "editor_clear"
                onClicked: screen.SelectClear()
            }
        }
        EditorPiecesBoxView { id: blackBox; objectName: "blackPalette"; black: true; anchors.bottom: editorBoard.top }
        EditorUIBoardView { id: editorBoard; objectName: "editorBoard"; anchors.centerIn: parent; boardWidth: 1080 }
        EditorPiecesBoxView { id: whiteBox; objectName: "whitePalette"; anchors.top: editorBoard.bottom }
        EditorBottomPanel {
            id: footer
            anchors { left: parent.left; right: parent.right; top: whiteBox.bottom; bottom: parent.bottom }
            playButton: play
            tutoButton: tuto

            Row {
                anchors.centerIn: parent
                spacing: Sizes.gap

                ButtonTextView {
                    id: tuto
                    objectName: "tutoButton"
                    width: 420
                    key: "editor_help"
                    onClicked: screen.SelectTuto()
                }
                ButtonTextView {
                    id: play
                    objectName: "playButton"
                    width: 492
                    key: "levels_play"
                    onClicked: screen.SelectPlay()
                }
            }
        }
        Label { id: loadingLine; visible: false }
    }
}
