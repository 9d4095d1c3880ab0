import QtQuick
import Krevelon.Localization
import Krevelon.Match
import Krevelon.Samples

Item {
    LocalizationManager {}
    SampleGameManager { id: manager; board: boardView }
    UIBoardView { id: boardView; gameManager: manager }
}
