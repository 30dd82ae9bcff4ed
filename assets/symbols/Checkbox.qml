// Checkbox with four state layers, one shown at a time; drawn centred on its origin.
import QtQuick
import QtQuick.Shapes

Item {
    id: root
    property int theme: 0
    readonly property color frameColor: theme === 0 ? "#8c8c8c" : "#737373"
    readonly property color haloColor: Qt.rgba(0, 0.6, 0.8, 0.28)
    width: 84
    height: 84
    // Drawn around its origin, it takes touches there too, and still in its own box below and to the right.
    containmentMask: Item {
        parent: root
        x: -42
        y: -42
        width: 126
        height: 126
    }

    component Box: Item {
        id: box
        property bool checked: false
        property bool held: false
        x: -42
        y: -42
        width: 84
        height: 84
        Rectangle {
            anchors.fill: parent
            radius: 42
            color: box.held ? root.haloColor : "transparent"
        }
        Rectangle {
            x: 14
            y: 14
            width: 56
            height: 56
            radius: 8
            color: box.checked ? "#0099cc" : "transparent"
            border.width: box.checked ? 0 : 6
            border.color: root.frameColor
        }
        Shape {
            visible: box.checked
            anchors.fill: parent
            ShapePath {
                strokeColor: "#ffffff"
                strokeWidth: 7
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 27; startY: 43
                PathLine { x: 37; y: 53 }
                PathLine { x: 58; y: 31 }
            }
        }
    }

    Box { objectName: "normal" }
    Box { objectName: "normal_pressed"; held: true; visible: false }
    Box { objectName: "selected"; checked: true; visible: false }
    Box { objectName: "selected_pressed"; checked: true; held: true; visible: false }
}
