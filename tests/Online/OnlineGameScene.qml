import QtQuick
import Krevelon.Localization
import Krevelon.Match
import Krevelon.Online
import Krevelon.PlayerInfo

// The online game's manager and its board, with the profile that stores the match.
Item {
    LocalizationManager {}
    PlayerInfoController {}
    OnlineGameManager { id: manager; board: boardView }
    UIBoardView { id: boardView; gameManager: manager }
}
