// One entry of the options menu.
import QtQuick

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    width: 1080
    height: 150

    Item {
        objectName: "background"
        anchors.fill: parent
        Rectangle {
            objectName: "normal"
            anchors.fill: parent
            color: root.dark ? "#303030" : "#f5f5f5"
        }
        Rectangle {
            objectName: "pressed"
            anchors.fill: parent
            color: "#0099cc"
            visible: false
        }
    }
    Rectangle {
        x: 60
        y: 148
        width: 960
        height: 2
        color: root.dark ? "#3c3c3c" : "#dcdcdc"
    }
    Text {
        objectName: "label"
        x: 60
        width: 960
        height: 150
        verticalAlignment: Text.AlignVCenter
        font.family: "Roboto"
        font.pixelSize: 52
        color: root.dark ? "#f2f2f2" : "#1f1f1f"
        elide: Text.ElideRight
        text: ""
    }
}
