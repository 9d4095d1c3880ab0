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

        readonly property real fullHeight: implicitHeight + 2 * Sizes.margin

        y: Sizes.margin * scale
        anchors.horizontalCenter: parent.horizontalCenter
        width: 984
        spacing: 32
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
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Sizes.gap

            MainSimpleCellView { id: versus; objectName: "versusCell"; icon: "icons/two-players" }
            MainSimpleCellView { id: editor; objectName: "editLevelCell"; icon: "icons/edit" }
            MainSimpleCellView { id: strength; objectName: "difficultyCell"; icon: "icons/computer" }
        }
    }
}
