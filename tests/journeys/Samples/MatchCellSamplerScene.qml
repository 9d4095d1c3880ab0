import QtQuick
import Krevelon.Online
import Krevelon.Platform
import Krevelon.Samples

// The cells of an online list, one in each state, as a list lays them out.
MatchCellSampler {
    id: sampler
    yourTurn: turnCell
    waiting: waitingCell
    seeking: seekingCell
    won: wonCell
    lost: lostCell
    drawn: drawnCell
    resigned: resignedCell
    selected: selectedText
    backdrop: backdropImage

    Picture { id: backdropImage; anchors.fill: parent }
    Column {
        x: Sizes.margin
        y: Sizes.margin
        width: parent.width
        spacing: 0

        GameMatchCellView { id: turnCell; objectName: "turnCell" }
        GameMatchCellView { id: waitingCell; objectName: "waitingCell" }
        GameMatchCellView { id: seekingCell; objectName: "seekingCell" }
        GameMatchCellView { id: wonCell; objectName: "wonCell" }
        GameMatchCellView { id: lostCell; objectName: "lostCell" }
        GameMatchCellView { id: drawnCell; objectName: "drawnCell" }
        GameMatchCellView { id: resignedCell; objectName: "resignedCell" }
        Label { id: selectedText; objectName: "selected"; width: 600; height: 60; fontSize: Sizes.caption }
    }
}
