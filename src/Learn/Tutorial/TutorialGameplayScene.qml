import QtQuick
import Krevelon.Learn
import Krevelon.Platform
import Krevelon.Shell

// The tutorial: the step's words above the board, and repeat and continue at the bottom once the capture is made.
TutorialGameplayController {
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
    bottomBar: bar

    TutorialGameManager { id: manager; board: stage.board }
    SoundSource { id: sound }
    SFXOnOffController { audioSources: [sound] }

    TutoStage { id: stage; manager: manager; topSpace: 2 * Sizes.margin }
    TutoBottomBarView {
        id: bar
        objectName: "bottomBar"
        hasRepeat: true
        continueKey: "tuto_continue"
        continueName: "continueButton"
        repeatKey: "tuto_repeat"
        repeatName: "repeatButton"
        onContinueClicked: screen.SelectContinue()
        onRepeatClicked: screen.SelectRepeat()
    }
}
