import QtQuick
import Krevelon.Localization
import Krevelon.Puzzles

Item {
    LocalizationManager {}
    FENBoardView { objectName: "board"; boardWidth: 400 }
    LevelSelectorView { objectName: "selector" }
}
