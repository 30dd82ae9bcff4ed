// Radio button with four state layers, one shown at a time; drawn centred on its origin.
import QtQuick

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

    component Dot: Item {
        id: dot
        property bool checked: false
        property bool held: false
        x: -42
        y: -42
        width: 84
        height: 84
        Rectangle {
            anchors.fill: parent
            radius: 42
            color: dot.held ? root.haloColor : "transparent"
        }
        Rectangle {
            x: 14
            y: 14
            width: 56
            height: 56
            radius: 28
            color: "transparent"
            border.width: 6
            border.color: dot.checked ? "#0099cc" : root.frameColor
        }
        Rectangle {
            visible: dot.checked
            x: 27
            y: 27
            width: 30
            height: 30
            radius: 15
            color: "#0099cc"
        }
    }

    Dot { objectName: "normal" }
    Dot { objectName: "normal_pressed"; held: true; visible: false }
    Dot { objectName: "selected"; checked: true; visible: false }
    Dot { objectName: "selected_pressed"; checked: true; held: true; visible: false }
}
