import QtQuick
import Krevelon.Platform
import Krevelon.Samples
import Krevelon.Shell

// Every piece, burst, face, badge and icon in the current theme. Lengths are pixels at a window 1080 wide.
ArtSampler {
    id: screen

    readonly property var backRank: [3, 2, 1, 4, 5, 1, 2, 3]

    explodeTemplate: Component { PieceExplodeView {} }
    playerCaptures: [p0, p1, p2, p3]
    enemyCaptures: [e0, e1, e2, e3]

    // Body over outline, and an open piece's inside over both, in the tones of the board.
    component Piece: Item {
        property int kind
        property bool isPlayer
        readonly property color inside: isPlayer ? screen.playerInside : screen.enemyInside
        readonly property color cuts: isPlayer ? screen.playerCuts : screen.enemyCuts

        Picture {
            anchors.fill: parent
            source: screen.Outline(parent.kind)
            color: parent.isPlayer ? screen.playerOutline : screen.enemyOutline
        }
        Picture { anchors.fill: parent; source: screen.Cuts(parent.kind); color: parent.cuts; visible: parent.cuts.a > 0 }
        Picture { anchors.fill: parent; source: screen.Body(parent.kind); color: parent.isPlayer ? screen.player : screen.enemy }
        Picture { anchors.fill: parent; source: screen.Inside(parent.kind); color: parent.inside; visible: parent.inside.a > 0 }
    }
    // The six pieces of each side, each on a light and on a dark square.
    component Pieces: Grid {
        id: pieces

        property real square

        columns: 6
        Repeater {
            model: 24

            Picture {
                width: pieces.square
                height: width
                color: (index + Math.floor(index / 6)) % 2 ? screen.dark : screen.light

                Piece { anchors.fill: parent; kind: index % 6; isPlayer: index < 12 }
            }
        }
    }
    // The opening position, as on a preview.
    component Board: Grid {
        id: board

        property real square

        columns: 8
        Repeater {
            model: 64

            Picture {
                readonly property int rank: Math.floor(index / 8)

                width: board.square
                height: width
                color: (index + rank) % 2 ? screen.dark : screen.light

                Piece {
                    anchors.fill: parent
                    visible: parent.rank < 2 || parent.rank > 5
                    kind: parent.rank === 1 || parent.rank === 6 ? 0 : screen.backRank[index % 8]
                    isPlayer: parent.rank > 5
                }
            }
        }
    }
    // A rank of the board, where the pieces of every other square have just been cleared.
    component Rank: Row {
        id: rank

        property bool isPlayer
        property int shift

        Repeater {
            model: 8

            Picture {
                width: 135
                height: width
                color: (index + rank.shift) % 2 ? screen.dark : screen.light

                Piece {
                    anchors.fill: parent
                    visible: index % 2 === 1
                    kind: [2, 5, 0, 3][Math.floor(index / 2)]
                    isPlayer: rank.isPlayer
                }
            }
        }
    }

    Picture { anchors.fill: parent; color: screen.light }

    Pieces { x: 0; y: 24; square: 135 }
    Column {
        x: 858
        y: 24
        spacing: 24

        Picture { width: 192; height: 192; source: "app/icon"; ownColors: true }
        Row {
            spacing: 24
            Picture { width: 64; height: 64; source: "app/icon"; ownColors: true }
            Picture { width: 32; height: 32; source: "app/icon"; ownColors: true }
            Picture { width: 16; height: 16; source: "app/icon"; ownColors: true }
        }
    }

    Row {
        y: 588
        spacing: 24

        Pieces { square: 54 }
        Board { square: 16 }
        Board { square: 20 }
        Board { square: 24 }
    }

    Column {
        y: 940

        Rank { isPlayer: false; shift: 0 }
        Rank { isPlayer: true; shift: 1 }
    }
    Item { id: p0; x: 0; y: 940; width: 135; height: 135 }
    Item { id: p1; x: 270; y: 940; width: 135; height: 135 }
    Item { id: p2; x: 540; y: 940; width: 135; height: 135 }
    Item { id: p3; x: 810; y: 940; width: 135; height: 135 }
    Item { id: e0; x: 0; y: 1075; width: 135; height: 135 }
    Item { id: e1; x: 270; y: 1075; width: 135; height: 135 }
    Item { id: e2; x: 540; y: 1075; width: 135; height: 135 }
    Item { id: e3; x: 810; y: 1075; width: 135; height: 135 }

    Column {
        y: 1340
        spacing: 16

        Row {
            spacing: 10
            Repeater {
                model: 12
                Picture { width: 80; height: 80; source: screen.Emoji(index); ownColors: true }
            }
        }
        Row {
            spacing: 5
            Repeater {
                model: 14
                Picture { width: 72; height: 72; source: screen.Rank(15 * (index % 7) + 14 * Math.floor(index / 7)); ownColors: true }
            }
        }
        Row {
            spacing: 8
            Repeater {
                model: 15
                Picture { width: 64; height: 64; source: screen.Rank(30 + index); ownColors: true }
            }
        }
        Flow {
            width: 1080
            spacing: 16
            Repeater {
                model: screen.icons
                Picture { width: 56; height: 56; source: modelData; color: screen.ink }
            }
        }
    }
    Flow {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        spacing: 24

        SampleButton { text: "theme"; onClicked: screen.SelectNextTheme() }
        SampleButton { text: "burst"; onClicked: screen.SelectBurst() }
    }
}
