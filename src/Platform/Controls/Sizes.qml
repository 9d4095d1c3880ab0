pragma Singleton
import QtQml

// The measures that every screen shares, in design units.
QtObject {
    readonly property int margin: 48
    readonly property int gap: 24
    readonly property int radius: 28
    readonly property int buttonHeight: 132
    readonly property int smallestTap: 120

    readonly property int title: 72
    readonly property int heading: 52
    readonly property int body: 42
    readonly property int caption: 34
}
