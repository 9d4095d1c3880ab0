import QtQuick
import Krevelon.Learn
import Krevelon.Platform
import Krevelon.Shell

// The chess basics course: skip and skip all on top, the step's words above the board, the questions and the
// closing words large in the middle, and the answers at the bottom.
ChessBasicsGameplayController {
    id: screen

    animator: FadeAnimator { name: "Gameplay"; target: stage.content }
    gameManager: manager
    turnsPanel: stage.turns
    infoPlayerPanel: stage.infoPlayer
    infoEnemyPanel: stage.infoEnemy
    bkgTop: stage.bkgTop
    bkgBottom: stage.bkgBottom
    tutoInfoPanel: stage.tutoInfo
    audioSource: sound
    tutoBasicsInfoPanel: question
    topBar: top
    basicsBottomBar: answers
    basicsOneBottomBar: next

    ChessBasicsGameManager { id: manager; board: stage.board }
    SoundSource { id: sound }
    SFXOnOffController { audioSources: [sound] }

    TutoStage { id: stage; manager: manager; topSpace: top.height }
    ChessBasicsInfoPanelView {
        id: question
        objectName: "infoPanel"
        anchors {
            left: parent.left; right: parent.right; top: parent.top; bottom: answers.top
            margins: 2 * Sizes.margin; topMargin: top.height + Sizes.margin
        }
    }
    ChessBasicsTopBarView {
        id: top
        objectName: "topBar"
        onSkipClicked: screen.SelectContinue()
        onSkipAllClicked: screen.SelectSkipAll()
    }
    TutoBottomBarView {
        id: answers
        objectName: "answerBar"
        hasRepeat: true
        continueKey: "basics_yes"
        continueName: "yesButton"
        repeatKey: "basics_no"
        repeatName: "noButton"
        onContinueClicked: screen.SelectYesButton()
        onRepeatClicked: screen.SelectNoButton()
    }
    TutoBottomBarView {
        id: next
        objectName: "continueBar"
        continueKey: "basics_continue"
        continueName: "continueButton"
        onContinueClicked: screen.SelectContinue()
    }
}
