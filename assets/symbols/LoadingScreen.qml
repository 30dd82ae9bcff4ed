// Busy panel drawn around its origin: a paper plane circling its track, and an optional Cancel button.
// The plane's picture is a pure function of `plane.currentFrame` (1 to 239, a quarter turn per 60 frames).
import QtQuick
import QtQuick.Shapes

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    readonly property color panelColor: dark ? "#282828" : "#efefef"
    readonly property color inkColor: dark ? "#f2f2f2" : "#222222"
    width: 640
    height: 640

    Item {
        objectName: "background"
        Rectangle {
            objectName: "with_button"
            x: -320
            y: -300
            width: 640
            height: 640
            radius: 28
            color: root.panelColor
            border.width: 2
            border.color: root.dark ? "#343434" : "#dcdcdc"
        }
        Rectangle {
            objectName: "without_button"
            x: -320
            y: -300
            width: 640
            height: 520
            radius: 28
            color: root.panelColor
            border.width: 2
            border.color: root.dark ? "#343434" : "#dcdcdc"
            visible: false
        }
    }

    Item {
        id: plane
        objectName: "plane"
        property int currentFrame: 1
        readonly property real turn: (Math.max(1, Math.min(239, currentFrame)) - 1) / 238
        readonly property real angle: turn * 360 - 90
        readonly property real radius: 150
        readonly property real cx: 0
        readonly property real cy: -40
        x: 0
        y: 0

        Shape {
            x: -200
            y: -240
            width: 400
            height: 400
            // Track.
            ShapePath {
                strokeColor: root.dark ? "#3a3a3a" : "#d6d6d6"
                strokeWidth: 6
                fillColor: "transparent"
                PathAngleArc { centerX: 200; centerY: 200; radiusX: plane.radius; radiusY: plane.radius; startAngle: 0; sweepAngle: 360 }
            }
            // Long faint trail.
            ShapePath {
                strokeColor: Qt.rgba(0, 0.6, 0.8, 0.3)
                strokeWidth: 10
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc { centerX: 200; centerY: 200; radiusX: plane.radius; radiusY: plane.radius; startAngle: plane.angle - 120; sweepAngle: 100 }
            }
            // Short bright trail.
            ShapePath {
                strokeColor: "#0099cc"
                strokeWidth: 10
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc { centerX: 200; centerY: 200; radiusX: plane.radius; radiusY: plane.radius; startAngle: plane.angle - 45; sweepAngle: 27 }
            }
        }

        // Four beacons on the track; each lights while the plane is near it.
        Repeater {
            model: 4
            Rectangle {
                required property int index
                readonly property real a: (index * 90 - 90) * Math.PI / 180
                readonly property real d: Math.abs(((plane.angle + 90 - index * 90) % 360 + 360) % 360)
                readonly property real glow: Math.max(0, 1 - Math.min(d, 360 - d) / 70)
                width: 22 + 10 * glow
                height: width
                radius: width / 2
                x: plane.cx + plane.radius * Math.cos(a) - width / 2
                y: plane.cy + plane.radius * Math.sin(a) - height / 2
                color: glow > 0 ? Qt.rgba(0, 0.6, 0.8, 0.35 + 0.65 * glow) : (root.dark ? "#4a4a4a" : "#c2c2c2")
            }
        }

        // The paper plane, heading along the track.
        Item {
            readonly property real a: plane.angle * Math.PI / 180
            x: plane.cx + plane.radius * Math.cos(a)
            y: plane.cy + plane.radius * Math.sin(a)
            rotation: plane.angle + 90
            scale: 1 + 0.08 * Math.sin(plane.turn * Math.PI * 8)
            Shape {
                x: -52
                y: -40
                width: 104
                height: 80
                rotation: 30
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: root.dark ? "#ffffff" : "#0099cc"
                    startX: 0; startY: 34
                    PathLine { x: 104; y: 0 }
                    PathLine { x: 36; y: 48 }
                    PathLine { x: 0; y: 34 }
                }
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: root.dark ? "#9fdcf0" : "#006f94"
                    startX: 36; startY: 48
                    PathLine { x: 104; y: 0 }
                    PathLine { x: 48; y: 80 }
                    PathLine { x: 42; y: 56 }
                    PathLine { x: 36; y: 48 }
                }
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: root.dark ? "#58b9d9" : "#00587a"
                    startX: 36; startY: 48
                    PathLine { x: 42; y: 56 }
                    PathLine { x: 30; y: 70 }
                    PathLine { x: 36; y: 48 }
                }
            }
        }
    }

    Item {
        objectName: "cancel"
        x: -320
        y: 220
        width: 640
        height: 120
        Rectangle {
            x: 0
            y: 0
            width: 640
            height: 2
            color: root.dark ? "#3a3a3a" : "#d2d2d2"
        }
        Item {
            objectName: "background"
            x: 2
            y: 2
            width: 636
            height: 116
            Rectangle {
                objectName: "normal"
                anchors.fill: parent
                color: root.dark ? "#272727" : "#efefef"
                radius: 26
                // Square top corners; only the panel's bottom corners are round.
                Rectangle { width: parent.width; height: parent.height / 2; color: parent.color }
            }
            Rectangle {
                objectName: "pressed"
                anchors.fill: parent
                color: "#0099cc"
                radius: 26
                // Square top corners; only the panel's bottom corners are round.
                Rectangle { width: parent.width; height: parent.height / 2; color: parent.color }
                visible: false
            }
        }
        Text {
            objectName: "label"
            width: 640
            height: 120
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Roboto"
            font.weight: Font.Medium
            font.pixelSize: 48
            color: root.inkColor
            text: ""
        }
    }
}
