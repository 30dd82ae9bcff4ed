// Header between groups of list rows; the label is upper-case HTML.
import QtQuick

Item {
    id: root
    property int theme: 0
    width: 1080
    height: 96

    Text {
        objectName: "label"
        x: 20
        y: 34
        width: 1040
        font.family: "Roboto"
        font.weight: Font.Medium
        font.pixelSize: 38
        font.letterSpacing: 1.5
        color: "#0099cc"
        textFormat: Text.StyledText
        text: ""
    }
    Rectangle {
        x: 20
        y: 93
        width: 1040
        height: 3
        color: root.theme === 0 ? "#1f3b47" : "#b3dcea"
    }
}
