import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Samples

// A level card's board, a challenge card's, and the smallest that a row could take.
FENBoardSampler {
    large: first
    medium: second
    small: third
    smallest: fourth

    Picture { anchors.fill: parent; color: "#777777" }
    Column {
        x: Sizes.margin
        y: Sizes.margin
        spacing: Sizes.margin

        FENBoardView { id: first; objectName: "largeBoard"; boardWidth: 640 }
        Row {
            spacing: Sizes.margin

            FENBoardView { id: second; boardWidth: 420 }
            FENBoardView { id: third; boardWidth: 300 }
            FENBoardView { id: fourth; boardWidth: 160 }
        }
    }
}
