// One icon button; `frame` names the glyph. Drawn to the left of its origin (x from -width to 0),
// so that icon rows and the action bar can be laid out from their right end.
import QtQuick

Item {
    id: root
    property int theme: 0
    property string frame: "info"
    readonly property string ink: theme === 0 ? "e8e8e8" : "3c3c3c"
    width: 150
    height: 150
    // Touches land on the drawn square left of the origin.
    containmentMask: touchArea

    Item {
        id: touchArea
        objectName: "background"
        x: -150
        width: 150
        height: 150
        Rectangle {
            objectName: "normal"
            anchors.fill: parent
            color: root.theme === 0 ? "#212121" : "#dddddd"
        }
        Rectangle {
            objectName: "pressed"
            anchors.fill: parent
            color: "#0099cc"
            visible: false
        }
    }

    Image {
        objectName: "glyph"
        x: -111
        y: 39
        width: 72
        height: 72
        sourceSize.width: 72
        sourceSize.height: 72
        smooth: true
        source: root.frame.length > 0 ? "image://icon/" + root.frame + "/" + root.ink : ""
    }
}
