import QtQuick
import Krevelon.Home
import Krevelon.Platform
import Krevelon.Samples
import Krevelon.Shell

// The settings page in a menu's slot, above two objects whose sounds follow the sound switch; the second is only
// enabled when asked.
SettingsSampler {
    id: screen
    bkgImage: background
    report: reportLabel
    page: view

    Picture { id: background; anchors.fill: parent }
    Item {
        anchors { fill: parent; bottomMargin: 300 }

        SettingsScreenView { id: view; anchors.fill: parent }
    }
    SFXOnOffController {
        id: early
        audioSources: [earlySound]

        SoundSource { id: earlySound; clip: "move" }
    }
    SFXOnOffController {
        id: late
        visible: false
        audioSources: [lateSound]

        SoundSource { id: lateSound; clip: "select" }
    }
    Row {
        anchors { left: parent.left; bottom: parent.bottom; margins: Sizes.gap }
        spacing: Sizes.gap

        SampleButton { text: "playEarly"; width: 240; onClicked: earlySound.Play() }
        SampleButton { text: "enableLate"; width: 240; onClicked: late.visible = true }
        SampleButton { text: "playLate"; width: 240; onClicked: lateSound.Play() }
        Label { id: reportLabel; objectName: "report"; width: 240; fontSize: Sizes.caption }
    }
}
