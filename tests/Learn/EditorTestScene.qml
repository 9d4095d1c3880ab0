import QtQuick
import Krevelon.Learn
import Krevelon.Localization

Item {
    width: 1080
    height: 1500

    LocalizationManager {}
    EditorPiecesBoxView { objectName: "white" }
    EditorPiecesBoxView { objectName: "black"; black: true; y: 200 }
    EditorUIBoardView { objectName: "board"; y: 400 }
}
