import QtQuick
import Krevelon.Localization
import Krevelon.Match
import Krevelon.Samples

Item {
    LocalizationManager {}
    SampleGameManager { id: manager; board: boardView }
    UIBoardView { id: boardView; gameManager: manager }
    HistoryPanelView { objectName: "history"; gameManager: manager }
    AnalyzePanelView { objectName: "analyze"; gameManager: manager }
    TurnsPanelView { objectName: "turns"; width: 1080; height: 1200 }
}
