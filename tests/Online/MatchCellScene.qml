import QtQuick
import Krevelon.Localization
import Krevelon.Online

// A match cell with the texts that it looks up.
Item {
    LocalizationManager {}
    GameMatchCellView { objectName: "cell" }
}
