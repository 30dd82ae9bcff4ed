// Error dialog: a title, a wrapped text and an OK button along the panel's bottom.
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
        height: information.height + 506
        radius: 24
        color: root.panelColor
        border.width: 2
        border.color: root.dark ? "#333333" : "#dedede"
    }

    Text {
        objectName: "label"
        x: 60
        y: 62
        width: 840
        height: 96
        verticalAlignment: Text.AlignVCenter
        font.family: "Roboto"
        font.weight: Font.Medium
        font.pixelSize: 58
        color: root.inkColor
        textFormat: Text.PlainText
        clip: true
        text: ""
    }

    // Fade over the end of a cut title, shown with the full-title icon.
    Item {
        id: labelEnd
        objectName: "label_end"
        x: 658
        y: 62
        width: 146
        height: 96
        visible: false
        property color color: root.dark ? "#282828" : "#efefef"
        Rectangle {
            width: 50
            height: 96
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Qt.rgba(labelEnd.color.r, labelEnd.color.g, labelEnd.color.b, 0) }
                GradientStop { position: 0.706; color: labelEnd.color }
            }
        }
        Rectangle {
            x: 50
            width: 96
            height: 96
            color: labelEnd.color
        }
    }

    // Shows the whole title as a toast; built like an icon button on its "info" frame.
    Item {
        id: fullIcon
        objectName: "show_full_label_icon"
        property string frame: "info"
        x: 804
        y: 62
        width: 96
        height: 96
        visible: false
        Item {
            objectName: "background"
            anchors.fill: parent
            Rectangle {
                objectName: "normal"
                anchors.fill: parent
                radius: 48
                color: root.dark ? "#111111" : "#f2f2f2"
            }
            Rectangle {
                objectName: "pressed"
                anchors.fill: parent
                radius: 48
                color: "#0099cc"
                visible: false
            }
        }
        Image {
            x: 18
            y: 18
            width: 60
            height: 60
            sourceSize.width: 60
            sourceSize.height: 60
            source: "image://icon/" + fullIcon.frame + "/" + (root.dark ? "e8e8e8" : "3c3c3c")
        }
    }

    Rectangle {
        x: 60
        y: 196
        width: 840
        height: 2
        color: root.lineColor
    }

    Text {
        id: information
        objectName: "information"
        x: 60
        y: 250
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
