import QtQuick
import Krevelon.Platform

TextField {
    id: field

    property alias placeholder: hint.text
    // For a scene that follows the typing.
    readonly property alias text: line.text
    property alias maximumLength: line.maximumLength
    // Room for a button at the right end.
    property alias rightPadding: line.rightPadding

    implicitWidth: 720
    implicitHeight: Sizes.buttonHeight
    input: line
    bkgImage: box
    placeholderLabel: hint

    Picture {
        id: box
        anchors.fill: parent
        radius: Sizes.radius
        outlineColor: line.selectionColor
        outlineWidth: line.focus ? 5 : 0
    }
    Label {
        id: hint
        anchors { fill: line; rightMargin: line.rightPadding }
        visible: line.displayText === ""
        maxLines: 1
        color: "#80000000"
    }
    TextInput {
        id: line
        anchors { fill: parent; leftMargin: 36; rightMargin: 36 }
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: Sizes.body
        font.weight: Font.Medium
        maximumLength: 200
        selectByMouse: true
        selectedTextColor: color
        selectionColor: "#fc74a6"
        Accessible.role: Accessible.EditableText
        Accessible.name: hint.text

        cursorDelegate: Picture {
            width: 5
            color: line.selectionColor
            visible: line.cursorVisible
        }
    }
}
