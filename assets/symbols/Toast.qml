// Short message box near the bottom of the stage. The label sizes itself; the code sizes the box and frame around it.
import QtQuick

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    width: borderline.width
    height: borderline.height

    // Full-width frame: its width is the toast's reference width.
    Rectangle {
        id: borderline
        objectName: "borderline"
        width: 1080
        height: background.height + 110
        color: "transparent"
    }

    Rectangle {
        id: background
        objectName: "background"
        x: (1080 - width) / 2
        y: 0
        width: label.width + 100
        height: label.height + 43
        radius: Math.min(48, height / 2)
        color: root.dark ? "#e6e6e6" : "#323232"
        border.width: root.dark ? 0 : 0
    }

    Text {
        id: label
        objectName: "label"
        x: Math.ceil((1080 - width) / 2)
        y: background.y + 21
        font.family: "Roboto"
        font.pixelSize: 44
        horizontalAlignment: Text.AlignHCenter
        color: root.dark ? "#161616" : "#ffffff"
        textFormat: Text.StyledText
        text: ""
    }
}
