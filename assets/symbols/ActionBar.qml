// Top bar of every screen but the login screen: back button, title, icon group and search field.
import QtQuick
import QtQuick.Shapes

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    readonly property color barColor: dark ? "#212121" : "#dddddd"
    readonly property color inkColor: dark ? "#f2f2f2" : "#222222"
    readonly property color captionColor: dark ? "#9a9a9a" : "#777777"
    width: 1080
    height: 150

    Rectangle {
        anchors.fill: parent
        color: root.barColor
    }

    Text {
        objectName: "label"
        x: 150
        y: 0
        width: 900
        height: 150
        verticalAlignment: Text.AlignVCenter
        font.family: "Roboto"
        font.weight: Font.Medium
        // One size for every title; the code cuts one too long for its room under the soft end before the icons.
        font.pixelSize: 44
        wrapMode: Text.NoWrap
        clip: true
        color: root.inkColor
        textFormat: Text.PlainText
        text: ""
    }

    Item {
        objectName: "icons"
        x: 1080
        y: 0
        width: 150
        height: 150

        // Backdrop of the icon group: its right edge stays at the group's origin, so setting its width grows it leftwards.
        Rectangle {
            objectName: "background"
            x: -width
            width: 150
            height: 150
            color: root.barColor
        }
        // Left end piece: a short soft edge between the title and the icons. Right-aligned to its own origin; the
        // title stops before it.
        Item {
            objectName: "end"
            // How far the soft edge reaches left; a cut title fades out over a longer one.
            property real fade: 20
            x: -150
            width: 20
            height: 150
            Rectangle {
                x: -parent.fade
                width: parent.fade
                height: 150
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Qt.rgba(root.barColor.r, root.barColor.g, root.barColor.b, 0) }
                    GradientStop { position: 0.7; color: root.barColor }
                }
            }
        }
        Item {
            objectName: "container"
            width: 0
            height: 150
        }
    }

    Item {
        objectName: "back"
        x: 0
        y: 0
        width: 150
        height: 150
        Item {
            objectName: "background"
            anchors.fill: parent
            Rectangle {
                objectName: "normal"
                anchors.fill: parent
                color: root.barColor
            }
            Rectangle {
                objectName: "pressed"
                anchors.fill: parent
                color: "#0099cc"
                visible: false
            }
        }
        Shape {
            objectName: "pointer"
            x: 45
            y: 45
            width: 60
            height: 60
            ShapePath {
                strokeColor: root.inkColor
                strokeWidth: 7
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 52; startY: 30
                PathLine { x: 8; y: 30 }
                PathMove { x: 28; y: 9 }
                PathLine { x: 7; y: 30 }
                PathLine { x: 28; y: 51 }
            }
        }
    }

    Item {
        objectName: "search"
        x: 150
        y: 0
        width: 756
        height: 150
        visible: false

        // The open field hides the title under it whole, round its rounded ends too.
        Rectangle {
            width: parent.width
            height: parent.height
            color: root.barColor
        }
        Rectangle {
            x: 0
            y: 25
            width: 756
            height: 100
            radius: 50
            color: root.dark ? "#333333" : "#f7f7f7"
            border.color: root.dark ? "#3d3d3d" : "#c4c4c4"
            border.width: 2
        }
        Image {
            x: 30
            y: 45
            width: 60
            height: 60
            sourceSize.width: 60
            sourceSize.height: 60
            source: "image://icon/search/" + (root.dark ? "9a9a9a" : "777777")
        }
        Item {
            objectName: "placeholder"
            x: 110
            y: 25
            width: 530
            height: 100
            Text {
                objectName: "label"
                width: 530
                height: 100
                verticalAlignment: Text.AlignVCenter
                font.family: "Roboto"
                font.pixelSize: 50
                color: root.captionColor
                elide: Text.ElideRight
                text: ""
            }
        }
        // Frame over which the native search input is laid.
        Item {
            objectName: "label"
            x: 110
            y: 25
            width: 530
            height: 100
        }
        Item {
            objectName: "clear"
            x: 646
            y: 25
            width: 100
            height: 100
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: root.dark ? "#bebebe" : "#666666"
                    strokeWidth: 6
                    capStyle: ShapePath.RoundCap
                    fillColor: "transparent"
                    startX: 32; startY: 32
                    PathLine { x: 68; y: 68 }
                    PathMove { x: 68; y: 32 }
                    PathLine { x: 32; y: 68 }
                }
            }
        }
    }

    Rectangle {
        x: 0
        y: 147
        width: 1080
        height: 3
        color: root.dark ? "#0b0b0b" : "#c8c8c8"
    }
}
