// Notice dialog without a title: a wrapped text and an OK button.
import QtQuick

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    readonly property color panelColor: dark ? "#282828" : "#efefef"
    readonly property color inkColor: dark ? "#f2f2f2" : "#1f1f1f"
    readonly property color lineColor: dark ? "#3a3a3a" : "#d2d2d2"
    width: 960
    height: background.height

    // Frame around the panel, 60 wider on each side and 55 taller above and below.
    Rectangle {
        objectName: "borderline"
        x: -60
        y: -55
        width: 1080
        height: background.height + 110
        color: "transparent"
    }

    Rectangle {
        id: background
        objectName: "background"
        width: 960
        height: information.height + 315
        radius: 24
        color: root.panelColor
        border.width: 2
        border.color: root.dark ? "#333333" : "#dedede"
    }

    Text {
        id: information
        objectName: "information"
        x: 60
        y: 90
        width: 840
        wrapMode: Text.Wrap
        font.family: "Roboto"
        font.pixelSize: 46
        lineHeight: 1.1
        color: root.dark ? "#d2d2d2" : "#3a3a3a"
        textFormat: Text.PlainText
        text: ""
    }

    Item {
        objectName: "ok"
        x: 0
        y: background.height - 116
        width: 960
        height: 116
        Item {
            objectName: "background"
            anchors.fill: parent
            Rectangle {
                objectName: "normal"
                anchors.fill: parent
                radius: 24
                color: root.dark ? "#272727" : "#efefef"
                Rectangle { width: parent.width; height: parent.height / 2; color: parent.color }
            }
            Rectangle {
                objectName: "pressed"
                anchors.fill: parent
                radius: 24
                color: "#0099cc"
                visible: false
                Rectangle { width: parent.width; height: parent.height / 2; color: parent.color }
            }
        }
        Rectangle {
            width: parent.width
            height: 2
            color: root.lineColor
        }
        Text {
            objectName: "label"
            width: parent.width
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Roboto"
            font.weight: Font.Medium
            font.pixelSize: 48
            color: root.inkColor
            elide: Text.ElideRight
            text: ""
        }
    }
}
