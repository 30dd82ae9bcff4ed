// Welcome banners, one per frame; the application shows frame "lumesta".
import QtQuick
import QtQuick.Shapes

Item {
    id: root
    property int theme: 0
    property string frame: "lumesta"
    width: 1080
    height: 1440

    Item {
        objectName: "lumesta"
        anchors.fill: parent
        visible: root.frame === "lumesta"

        Rectangle {
            anchors.fill: parent
            radius: 48
            gradient: Gradient {
                GradientStop { position: 0.0; color: root.theme === 0 ? "#0b3d52" : "#00a8e0" }
                GradientStop { position: 1.0; color: root.theme === 0 ? "#071820" : "#006f94" }
            }
        }
        // Flight paths across the card.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: Qt.rgba(1, 1, 1, 0.16)
                strokeWidth: 6
                fillColor: "transparent"
                strokeStyle: ShapePath.DashLine
                dashPattern: [4, 4]
                startX: -40; startY: 1180
                PathCubic { x: 1120; y: 260; control1X: 300; control1Y: 700; control2X: 700; control2Y: 1100 }
            }
            ShapePath {
                strokeColor: Qt.rgba(1, 1, 1, 0.10)
                strokeWidth: 4
                fillColor: "transparent"
                startX: -40; startY: 420
                PathCubic { x: 1120; y: 980; control1X: 380; control1Y: 120; control2X: 640; control2Y: 1100 }
            }
        }
        Repeater {
            model: [[150, 220, 30], [880, 160, 18], [960, 1240, 24], [120, 1300, 14], [700, 1340, 10]]
            Rectangle {
                required property var modelData
                x: modelData[0]
                y: modelData[1]
                width: modelData[2]
                height: width
                radius: width / 2
                color: Qt.rgba(1, 1, 1, 0.22)
            }
        }
        // The mark, large.
        Item {
            x: 340
            y: 300
            width: 400
            height: 400
            Rectangle {
                anchors.fill: parent
                radius: 200
                color: "#ffffff"
            }
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: "#0099cc"
                    startX: 92; startY: 224
                    PathLine { x: 320; y: 100 }
                    PathLine { x: 208; y: 300 }
                    PathLine { x: 188; y: 236 }
                    PathLine { x: 92; y: 224 }
                }
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: "#006f94"
                    startX: 188; startY: 236
                    PathLine { x: 320; y: 100 }
                    PathLine { x: 208; y: 300 }
                    PathLine { x: 188; y: 236 }
                }
            }
        }
        Text {
            x: 0
            y: 760
            width: 1080
            horizontalAlignment: Text.AlignHCenter
            font.family: "Roboto"
            font.weight: Font.Bold
            font.pixelSize: 150
            font.letterSpacing: 3
            color: "#ffffff"
            text: "Corvane"
        }
        Rectangle {
            x: 440
            y: 970
            width: 200
            height: 8
            radius: 4
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        Row {
            x: (1080 - width) / 2
            y: 1060
            spacing: 60
            Repeater {
                model: ["order", "payments", "warehouse", "visit"]
                Rectangle {
                    required property string modelData
                    width: 150
                    height: 150
                    radius: 75
                    color: Qt.rgba(1, 1, 1, 0.14)
                    Image {
                        x: 39
                        y: 39
                        width: 72
                        height: 72
                        sourceSize.width: 72
                        sourceSize.height: 72
                        source: "image://icon/" + parent.modelData + "/ffffff"
                    }
                }
            }
        }
    }
}
