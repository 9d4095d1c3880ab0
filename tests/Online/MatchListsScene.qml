import QtQuick
import Krevelon.Localization
import Krevelon.Online

// The two lists of the online page, bare: a cell template and a column for each.
Item {
    property Component cell: Component { GameMatchCellView {} }

    LocalizationManager {}
    Column { objectName: "active"; width: 1080 }
    Column { objectName: "completed"; width: 1080 }
}
