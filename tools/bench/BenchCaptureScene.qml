import QtQuick
import Krevelon.Bench
import Krevelon.Match
import Krevelon.Platform

BenchCapture {
    manager: gameManager

    BenchGameManager { id: gameManager; board: boardView }
    Picture { anchors.fill: parent; color: "#353769" }
    UIBoardView { id: boardView; anchors.centerIn: parent; gameManager: gameManager }
}
