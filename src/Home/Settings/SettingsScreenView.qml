import QtQuick
import Krevelon.Home

SettingsScreenController {
    objectName: "settingsPage"
}
