// Free-text note of a document: a wrapping, self-sizing text field in a framed box.
import QtQuick

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    width: 1080
    height: Math.max(200, textfield.height + 80)

    Rectangle {
        x: 20
        y: 20
        width: 1040
        height: root.height - 40
        radius: 16
        color: root.dark ? "#1c1c1c" : "#ffffff"
        border.width: 2
        border.color: root.dark ? "#3a3a3a" : "#cccccc"
    }
    Text {
        id: textfield
        objectName: "textfield"
        x: 50
        y: 40
        width: 980
        wrapMode: Text.Wrap
        font.family: "Roboto"
        font.pixelSize: 48
        lineHeight: 1.1
        color: root.dark ? "#ffffff" : "#222222"
        text: ""
    }
}
