import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Samples

// The panels of level play, where its screen puts them.
PanelSampler {
    id: screen

    bkgImage: background
    report: reportLabel
    samples: sampleRow
    topPanel: header
    resultPanel: result
    levelMenuPanel: levelMenu
    bottomPanel: bottom

    Picture { id: background; anchors.fill: parent }
    PanelBoard { objectName: "board"; light: screen.lightColor; dark: screen.darkColor }
    ComputerTopPanelView { id: header; onBackClicked: screen.SelectBack(); onMenuClicked: screen.Select("levelMenu") }
    Label {
        id: reportLabel
        objectName: "report"
        anchors { bottom: bottom.top; horizontalCenter: parent.horizontalCenter }
        width: 984
        alignment: Qt.AlignHCenter
        fontSize: Sizes.caption
    }
    LevelBottomPanelView {
        id: bottom
        objectName: "bottomPanel"
        anchors.bottom: parent.bottom
        onUndoClicked: screen.Select("move1")
        onRetryClicked: screen.Select("move1")
    }
    Samples {
        id: sampleRow
        names: ["move1", "disableUndo", "enableUndo", "askUndo", "denyUndo", "disableHint", "askHint", "finish",
            "share", "next", "retry", "levelMenu", "levelMenuBare", "stalemate", "stalemateBasic", "think", "stop"]
        onPicked: (name) => screen.Select(name)
    }
    LevelMenuPanelView { id: levelMenu }
    ResultPanelView { id: result }
}
