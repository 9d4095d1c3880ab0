import QtQuick
import Krevelon.Platform
import Krevelon.Samples

LevelCatalogueSampler {
    report: reportLabel

    Picture { anchors.fill: parent; color: "#353769" }
    Label { id: reportLabel; objectName: "catalogue"; x: Sizes.margin; y: 300; width: 984; color: "#ececec"; text: "…" }
}
