// Entry of a specific discount or overcharge: the value field and its unit ("%" or the currency).
import QtQuick

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    width: 1080
    height: 200

    Text {
        objectName: "textfield"
        x: 60
        y: 50
        width: 760
        height: 100
        verticalAlignment: Text.AlignVCenter
        font.family: "Roboto"
        font.pixelSize: 64
        color: root.dark ? "#ffffff" : "#222222"
        clip: true
        text: ""
    }
    Rectangle {
        x: 60
        y: 154
        width: 760
        height: 4
        radius: 2
        color: "#0099cc"
    }
    Text {
        objectName: "label"
        x: 850
        y: 50
        height: 100
        verticalAlignment: Text.AlignVCenter
        font.family: "Roboto"
        font.weight: Font.Medium
        font.pixelSize: 56
        color: root.dark ? "#bebebe" : "#777777"
        text: ""
    }
}
