// A typed text field driven from code: a single-line input, or a wrapping one for notes, with a placeholder that only
// shows while the field is empty and unfocused.
import QtQuick

Item {
    id: root
    property int theme: 0
    property bool multiline: false
    property string placeholder: ""
    property int enterKeyType: Qt.EnterKeyDefault
    readonly property Item input: multiline ? area : line
    width: 600
    height: 100

    TextInput {
        id: line
        objectName: "input"
        visible: !root.multiline
        enabled: !root.multiline
        anchors.fill: parent
        verticalAlignment: TextInput.AlignVCenter
        font.family: "Roboto"
        font.pixelSize: 40
        color: root.theme === 0 ? "#ffffff" : "#222222"
        selectionColor: "#0099cc"
        selectByMouse: true
        clip: true
        EnterKey.type: root.enterKeyType
    }
    TextEdit {
        id: area
        objectName: "area"
        visible: root.multiline
        enabled: root.multiline
        anchors.fill: parent
        font.family: "Roboto"
        font.pixelSize: 40
        color: root.theme === 0 ? "#ffffff" : "#222222"
        selectionColor: "#0099cc"
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        clip: true
        EnterKey.type: root.enterKeyType
    }
    Text {
        objectName: "placeholder"
        anchors.fill: parent
        verticalAlignment: root.multiline ? Text.AlignTop : Text.AlignVCenter
        horizontalAlignment: root.input.horizontalAlignment
        font: root.input.font
        color: root.theme === 0 ? "#8a8a8a" : "#8a8a8a"
        elide: Text.ElideRight
        text: root.placeholder
        visible: root.input.text.length === 0 && !root.input.activeFocus
    }
}
