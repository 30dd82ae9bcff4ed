// The performance monitor: frames per second, frame time, memory in use and its peak, with a graph of recent
// frame rates. The code fills `label` and `samples` (0 to 1 each).
import QtQuick

Item {
    id: root
    property int theme: 0
    property var samples: []
    width: 300
    height: 150

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: "#cc000000"
    }

    Text {
        id: label
        objectName: "label"
        x: 8
        y: 6
        font.family: "Roboto"
        font.pixelSize: 18
        color: "#00ff66"
        text: ""
    }

    Row {
        x: 8
        y: root.height - 48
        height: 40
        spacing: 1
        Repeater {
            model: root.samples
            Rectangle {
                width: 4
                height: Math.max(1, 40 * modelData)
                y: 40 - height
                color: "#00ccff"
            }
        }
    }
}
