import QtQuick
import Krevelon.Platform
import Krevelon.Samples

Item {
    id: scene

    FadeAnimator { id: animator; name: "Broken"; target: scene; shown: true }
    SoundSource { id: sound; clip: "nothing" }
    Picture { id: picture }

    Column {
        SampleButton { text: "state"; onClicked: animator.Play("Broken_Dance") }
        SampleButton { text: "picture"; onClicked: picture.source = "nowhere" }
        SampleButton { text: "sound"; onClicked: sound.Play() }
        SampleButton { text: "script"; onClicked: scene.NoSuchHandler() }
    }
}
