import QtQuick
import Krevelon.Platform
import Krevelon.Samples

Sampler {
    id: sampler

    reportLabel: report
    field: name

    PopAnimator { id: dialogAnimator; name: "Dialog"; target: dialog; backdrop: dim }
    Picture { anchors.fill: parent; color: "#353769" }

    Column {
        anchors { fill: parent; margins: Sizes.margin }
        spacing: Sizes.margin

        Label { id: report; objectName: "report"; width: parent.width; height: 160 }
        TextFieldView { id: name; objectName: "name"; width: parent.width; placeholder: "Your name" }
        Grid {
            columns: 3
            spacing: Sizes.gap

            SampleButton { text: "count"; onClicked: sampler.SelectCount() }
            SampleButton { text: "describe"; onClicked: sampler.SelectDescribe() }
            SampleButton { text: "lock"; onClicked: sampler.SelectLock() }
            SampleButton { text: "work"; onClicked: sampler.SelectWork() }
            SampleButton { text: "share"; onClicked: sampler.SelectShare(true) }
            SampleButton { text: "invite"; onClicked: sampler.SelectShare(false) }
            SampleButton { text: "video"; onClicked: sampler.SelectVideo() }
            SampleButton { text: "support"; onClicked: sampler.SelectSupport() }
            SampleButton { text: "ask"; onClicked: dialogAnimator.Play("Dialog_Show") }
            SampleButton { text: "disabled"; interactable: false; onClicked: sampler.Report("disabled") }
            SampleButton {
                text: "feel"
                onPressed: sampler.Report("down")
                onReleased: sampler.Report("up")
                onClicked: sampler.Report("click")
            }
        }
        Row {
            spacing: Sizes.gap

            Picture { objectName: "mask"; width: 132; height: 132; source: "icons/close"; color: "#00ff80" }
            Picture { width: 132; height: 132; source: "icons/check"; color: "#83cee8"; rotation: 20; alpha: 0.5 }
            Picture {
                objectName: "outlined"
                width: 300; height: 132; radius: Sizes.radius
                color: "#31325f"; outlineColor: "#f7e05c"; outlineWidth: 10
            }
            Label {
                text: "Boom!"; fontSize: 100; bold: true
                color: "#f7e05c"; outlineColor: "#141c33"; outlineWidth: 8
            }
        }
        Picture { objectName: "bar"; width: parent.width; height: 40; radius: 20; color: "#83cee8"; fillAmount: 0.4 }
        Label {
            width: parent.width
            alignment: Qt.AlignJustify
            markedText: "A text may have <color=#FC74A6>coloured and <b>bold</b></color> words, or <s>struck ones</s>. "
                + "Other marks, like <img src='x'>, are only text. Équipe, ação, ¿qué?"
        }
        Label { width: 400; text: "WWWWWWWWWWWWWWWWWW"; fontSize: Sizes.title; bold: true }
    }

    Blocker {
        id: dim
        anchors.fill: parent
        Picture { anchors.fill: parent; color: "#99000000" }
    }
    Picture {
        id: dialog
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 200 }
        width: 800; height: 400; radius: Sizes.radius; color: "#ececec"

        SampleButton {
            anchors.centerIn: parent
            text: "ok"
            onClicked: { sampler.Report("ok"); dialogAnimator.Play("Dialog_Hide") }
        }
    }
}
