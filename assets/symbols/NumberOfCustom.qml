// Entry of the customer's own document number: one editable field.
import QtQuick

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    width: 1080
    height: 200

    TextInput {
        objectName: "textfield"
        x: 60
        y: 50
        width: 960
        height: 100
        verticalAlignment: TextInput.AlignVCenter
        font.family: "Roboto"
        font.pixelSize: 60
        color: root.dark ? "#ffffff" : "#222222"
        selectionColor: "#0099cc"
        clip: true
        text: ""
    }
    Rectangle {
        x: 60
        y: 154
        width: 960
        height: 4
        radius: 2
        color: "#0099cc"
    }
}
