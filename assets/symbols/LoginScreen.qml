// Sign-in screen: the product mark, three input fields, remember-me, Enter and Demo.
import QtQuick
import QtQuick.Shapes

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    readonly property color inkColor: dark ? "#f2f2f2" : "#1f1f1f"
    readonly property color captionColor: dark ? "#8a8a8a" : "#8a8a8a"
    width: 1080
    height: 1920

    // Input field: `label` is the one-line input; the placeholder shows while it is empty.
    component Field: Item {
        id: field
        property string placeholder: ""
        property bool displayAsPassword: false
        width: 840
        height: 120
        TextInput {
            id: input
            objectName: "label"
            y: 22
            width: 840
            height: 80
            verticalAlignment: TextInput.AlignVCenter
            font.family: "Roboto"
            font.pixelSize: 54
            color: root.dark ? "#ffffff" : "#222222"
            selectionColor: "#0099cc"
            echoMode: field.displayAsPassword ? TextInput.Password : TextInput.Normal
            passwordCharacter: "\u2022"
            clip: true
            text: ""
        }
        Text {
            y: 22
            width: 840
            height: 80
            verticalAlignment: Text.AlignVCenter
            visible: input.text.length === 0
            font.family: "Roboto"
            font.pixelSize: 54
            color: root.captionColor
            text: field.placeholder
        }
        Item {
            objectName: "line"
            y: 108
            width: 840
            height: 6
            Rectangle {
                objectName: "normal"
                y: 2
                width: 840
                height: 3
                color: root.dark ? "#4a4a4a" : "#b8b8b8"
            }
            Rectangle {
                objectName: "active"
                width: 840
                height: 6
                radius: 3
                color: "#0099cc"
                visible: false
            }
        }
    }

    component StateLayer: Item {
        id: layer
        property bool checked: false
        property bool held: false
        width: 72
        height: 72
        Rectangle {
            x: -12
            y: -12
            width: 96
            height: 96
            radius: 48
            color: layer.held ? Qt.rgba(0, 0.6, 0.8, 0.28) : "transparent"
        }
        Rectangle {
            x: 8
            y: 8
            width: 56
            height: 56
            radius: 8
            color: layer.checked ? "#0099cc" : "transparent"
            border.width: layer.checked ? 0 : 6
            border.color: root.dark ? "#8c8c8c" : "#737373"
        }
        Shape {
            visible: layer.checked
            anchors.fill: parent
            ShapePath {
                strokeColor: "#ffffff"
                strokeWidth: 7
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 21; startY: 37
                PathLine { x: 31; y: 47 }
                PathLine { x: 52; y: 25 }
            }
        }
    }

    component Button: Item {
        id: button
        property color face: "#0099cc"
        property color held: "#006f94"
        property color ink: "#ffffff"
        property color rim: "transparent"
        width: 840
        height: 140
        Item {
            objectName: "background"
            anchors.fill: parent
            Rectangle {
                objectName: "normal"
                anchors.fill: parent
                radius: 70
                color: button.face
                border.width: 3
                border.color: button.rim
            }
            Rectangle {
                objectName: "pressed"
                anchors.fill: parent
                radius: 70
                color: button.held
                visible: false
            }
        }
        Text {
            objectName: "label"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Roboto"
            font.weight: Font.Medium
            font.pixelSize: 52
            font.letterSpacing: 1
            color: button.ink
            text: ""
        }
    }

    // The product mark: a wind vane in a ring.
    component Mark: Item {
        width: 200
        height: 200
        Rectangle {
            anchors.fill: parent
            radius: 100
            color: "#0099cc"
        }
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "transparent"
                fillColor: "#ffffff"
                startX: 46; startY: 112
                PathLine { x: 160; y: 50 }
                PathLine { x: 104; y: 150 }
                PathLine { x: 94; y: 118 }
                PathLine { x: 46; y: 112 }
            }
            ShapePath {
                strokeColor: "transparent"
                fillColor: "#bfe9f7"
                startX: 94; startY: 118
                PathLine { x: 160; y: 50 }
                PathLine { x: 104; y: 150 }
                PathLine { x: 94; y: 118 }
            }
        }
    }

    component Wordmark: Text {
        font.family: "Roboto"
        font.weight: Font.Bold
        font.pixelSize: 112
        font.letterSpacing: 2
        color: root.inkColor
        text: "Corvane"
    }

    Item {
        objectName: "logo"
        x: 0
        y: 250
        width: 1080
        height: 400
        Mark { x: 440; y: 0 }
        Wordmark { x: 0; y: 230; width: 1080; horizontalAlignment: Text.AlignHCenter }
    }

    Item {
        objectName: "logo_pos"
        x: 0
        y: 250
        width: 1080
        height: 400
        visible: false
        Mark { x: 440; y: 0 }
        Row {
            x: 0
            y: 230
            width: 1080
            spacing: 24
            leftPadding: (1080 - implicitWidth) / 2
            Wordmark { id: posWord }
            Rectangle {
                y: 26
                width: posText.implicitWidth + 40
                height: 84
                radius: 16
                color: "#0099cc"
                Text {
                    id: posText
                    anchors.centerIn: parent
                    font.family: "Roboto"
                    font.weight: Font.Bold
                    font.pixelSize: 56
                    color: "#ffffff"
                    text: "POS"
                }
            }
        }
    }

    Field { objectName: "username"; x: 120; y: 760 }
    Field { objectName: "password"; x: 120; y: 900; displayAsPassword: true }
    Field { objectName: "account_code"; x: 120; y: 1040 }

    Item {
        objectName: "remember_me"
        x: 120
        y: 1200
        width: 840
        height: 72
        Item {
            objectName: "box"
            width: 72
            height: 72
            StateLayer { objectName: "normal" }
            StateLayer { objectName: "normal_pressed"; held: true; visible: false }
            StateLayer { objectName: "selected"; checked: true; visible: false }
            StateLayer { objectName: "selected_pressed"; checked: true; held: true; visible: false }
        }
        Text {
            objectName: "label"
            x: 100
            height: 72
            verticalAlignment: Text.AlignVCenter
            font.family: "Roboto"
            font.pixelSize: 48
            color: root.dark ? "#d2d2d2" : "#3a3a3a"
            text: ""
        }
    }

    Button { objectName: "enter"; x: 120; y: 1350 }
    Button {
        objectName: "demo"
        x: 120
        y: 1530
        face: root.dark ? "#111111" : "#f2f2f2"
        held: "#0099cc"
        ink: root.dark ? "#f2f2f2" : "#1f1f1f"
        rim: root.dark ? "#4a4a4a" : "#b8b8b8"
    }
}
