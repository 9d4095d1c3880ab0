import QtQuick
import Krevelon.Platform
import Krevelon.Shell
import Krevelon.Home

// The home page: the player on top, the two challenges side by side, the current level, and the plain tiles.
MainScreenController {
    id: screen

    objectName: "mainPage"
    playerPanel: player
    dailyCell: daily
    weeklyCell: weekly
    separator: line
    levelsCell: levels
    versusCell: versus
    editLevelCell: editor
    difficultyCell: strength

    Column {
        id: content

        readonly property real blocksHeight: player.height + line.height + daily.height + levels.height + tiles.height
        readonly property real fullHeight: blocksHeight + 4 * 32 + 2 * Sizes.margin

        y: Sizes.margin * scale
        anchors.horizontalCenter: parent.horizontalCenter
        width: 984
        // A tall window spreads the blocks rather than leave a gap under them.
        spacing: 32 + Math.min(20, Math.max(0, screen.height - fullHeight) / 6)
        // A short window shrinks the page rather than cut it.
        scale: Math.min(1, screen.height / fullHeight)
        transformOrigin: Item.Top

        MainPlayerPanelView { id: player; objectName: "playerPanel"; onEditClicked: screen.SelectEditUsername() }
        Picture { id: line; width: parent.width; height: 4; radius: 2; opacity: 0.5 }
        Row {
            spacing: Sizes.gap

            ChallengeCellView { id: daily; objectName: "dailyCell"; type: 0 }
            ChallengeCellView { id: weekly; objectName: "weeklyCell"; type: 1 }
        }
        LevelsCellView { id: levels; objectName: "levelsCell" }
        Row {
            id: tiles

            // The tiles that show share the row.
            readonly property int shown: [versus, editor, strength].filter(tile => tile.visible).length
            readonly property real tileWidth: (content.width - (shown - 1) * spacing) / Math.max(1, shown)

            spacing: Sizes.gap

            MainSimpleCellView {
                id: versus; objectName: "versusCell"; icon: "icons/two-players"; width: tiles.tileWidth
            }
            MainSimpleCellView { id: editor; objectName: "editLevelCell"; icon: "icons/edit"; width: tiles.tileWidth }
            MainSimpleCellView {
                id: strength; objectName: "difficultyCell"; icon: "icons/computer"; width: tiles.tileWidth
            }
        }
    }
}
