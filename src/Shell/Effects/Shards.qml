import QtQuick
import Krevelon.Platform

// Fragments that fly from this point, tumbling, and dwindle to nothing as `progress` runs from 0 to 1.
Item {
    id: shards

    property real progress
    property real reach: 190
    property real grain: 1
    // How far they have sunk by the end, and the direction of that in degrees, for a parent that is turned.
    property real fall: 0
    property real down: 90

    readonly property real flight: reach * (0.08 + 0.62 * (1 - Math.pow(1 - progress, 6)) + 0.3 * progress)
    readonly property real sunkX: fall * progress * progress * Math.cos(down * Math.PI / 180)
    readonly property real sunkY: fall * progress * progress * Math.sin(down * Math.PI / 180)

    component Shard: Picture {
        required property real angle
        // The share of the reach that it flies, and of the time that it lasts.
        required property real speed
        required property real size
        required property real spin

        x: parent.flight * speed * Math.cos(angle * Math.PI / 180) + parent.sunkX - width / 2
        y: parent.flight * speed * Math.sin(angle * Math.PI / 180) + parent.sunkY - height / 2
        width: size * parent.grain
        height: width
        rotation: angle + spin * parent.progress
        scale: Math.max(0, Math.min(1, 2.5 * (0.4 + 0.6 * speed - parent.progress)))
        visible: scale > 0
        cached: true
    }

    visible: progress > 0

    Shard { source: "burst/shard"; angle: 4; speed: 1; size: 44; spin: 420 }
    Shard { source: "burst/chip"; angle: 41; speed: 0.74; size: 30; spin: -360 }
    Shard { source: "burst/splinter"; angle: 72; speed: 0.95; size: 48; spin: 200 }
    Shard { source: "burst/shard"; angle: 112; speed: 0.8; size: 34; spin: -500 }
    Shard { source: "burst/chip"; angle: 146; speed: 0.98; size: 38; spin: 320 }
    Shard { source: "burst/splinter"; angle: 183; speed: 0.76; size: 38; spin: -240 }
    Shard { source: "burst/shard"; angle: 214; speed: 0.92; size: 48; spin: 380 }
    Shard { source: "burst/chip"; angle: 255; speed: 0.82; size: 26; spin: -440 }
    Shard { source: "burst/splinter"; angle: 288; speed: 1; size: 44; spin: -180 }
    Shard { source: "burst/shard"; angle: 326; speed: 0.72; size: 30; spin: 540 }
}
