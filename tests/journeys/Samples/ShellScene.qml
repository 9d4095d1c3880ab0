import QtQuick
import Krevelon.Platform
import Krevelon.Samples

ShellSampler {
    id: screen
    report: reportLabel

    Picture { anchors.fill: parent; color: "#353769" }
    Flow {
        anchors { fill: parent; margins: Sizes.margin; topMargin: 300 }
        spacing: Sizes.gap

        Repeater {
            model: ["noInternet", "error", "privacy", "rateMe", "levelWon", "shareBasic", "shareLevel", "shareWeekly",
                    "share", "video", "replace", "count", "state"]
            SampleButton { text: modelData; onClicked: screen.Select(modelData) }
        }
        Label { id: reportLabel; objectName: "report"; width: 984; color: "#ececec" }
    }
}
