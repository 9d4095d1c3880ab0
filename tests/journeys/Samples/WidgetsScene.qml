import QtQuick
import Krevelon.Platform
import Krevelon.Samples
import Krevelon.Shell

WidgetSampler {
    id: screen
    bkgImage: background
    report: reportLabel
    playerButtons: [play, retry, icon, disabled, either]
    enemyButtons: [wordy, add]
    bareButtons: [close, skip]
    plainButton: history
    switcher: tabs

    Picture { id: background; anchors.fill: parent }
    Flow {
        anchors { fill: parent; margins: Sizes.margin }
        spacing: Sizes.gap

        ButtonTextView { id: play; objectName: "play"; width: 480; title: "Play"; onClicked: screen.Report("play") }
        ButtonTextView { id: wordy; width: 480; title: "Annuler la proposition de nulle" }
        ButtonTextSubtitleView { id: retry; width: 984; title: "Retry"; subtitle: "3 attempts left" }
        ButtonImageView { id: icon; icon: "icons/check" }
        ButtonImageTextView { id: add; icon: "icons/check"; title: "Add friend" }
        ButtonTextView {
            id: disabled
            objectName: "disabled"
            width: 384
            title: "Undo"
            interactable: false
            onClicked: screen.Report("disabled")
        }
        SimplyButtonView { id: close; icon: "icons/close"; key: "sheet_close" }
        SimplyButtonView { id: skip; title: "Skip" }
        ButtonView { id: history; icon: "icons/check"; title: "History" }
        ButtonIconOrTextView { id: either; title: "Play" }
        SwitcherButtonBadgeView { id: tabs; objectName: "switcher"; width: 984 }
        Label { id: reportLabel; objectName: "report"; width: 984 }
    }
}
