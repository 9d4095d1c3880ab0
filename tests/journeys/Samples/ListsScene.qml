import QtQuick
import Krevelon.Platform
import Krevelon.Samples

Picture {
    color: "#353769"

    Row {
        x: Sizes.margin
        y: Sizes.margin
        spacing: Sizes.gap

        SampleButton { text: "last"; onClicked: pager.GoToPage(99) }
        SampleButton { text: "remove"; onClicked: pager.RemovePage(0) }
        Label { id: report; objectName: "report"; width: 300; height: Sizes.buttonHeight }
    }
    PagingView {
        id: pager
        objectName: "pager"
        anchors { fill: parent; topMargin: 240 }
        onPanelSelected: report.text = "page " + TargetPage()

        ScrollView {
            objectName: "list"

            Column {
                objectName: "rows"

                Repeater {
                    model: 40

                    SampleButton {
                        required property int index
                        width: parent.width
                        height: 160
                        text: "row" + index
                        color: index % 2 ? "#31325f" : "#3f4179"
                        textColor: "#ececec"
                        onClicked: report.text = text
                    }
                }
            }
        }
        Label { objectName: "second"; text: "Second page"; alignment: Qt.AlignHCenter }
        Label { objectName: "third"; text: "Third page"; alignment: Qt.AlignHCenter }
    }
}
