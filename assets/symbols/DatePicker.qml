// Date input of three drag sliders (day, month, year). Each slider holds five values 150 apart and rests at y -114,
// which puts `current` in the highlighted band; the picker clips what a dragged slider moves out of its window.
import QtQuick

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    readonly property color pageColor: dark ? "#111111" : "#f2f2f2"
    readonly property color inkColor: dark ? "#ffffff" : "#1a1a1a"
    readonly property color dimColor: dark ? "#8a8a8a" : "#8a8a8a"
    width: 1080
    height: 540
    clip: true

    Rectangle {
        anchors.fill: parent
        color: root.pageColor
    }
    // Highlighted band of the chosen values.
    Rectangle {
        x: 40
        y: 152
        width: 1000
        height: 146
        radius: 24
        color: root.dark ? "#1d2a30" : "#dcecf2"
    }

    component Value: Text {
        property bool main: false
        width: 320
        height: 150
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: "Roboto"
        font.weight: main ? Font.Medium : Font.Normal
        font.pixelSize: main ? 76 : 60
        color: main ? root.inkColor : root.dimColor
        text: ""
    }

    component Slider: Item {
        y: -114
        width: 320
        height: 750
        Value { objectName: "lower_2"; y: -36 }
        Value { objectName: "lower_1"; y: 114 }
        Value { objectName: "current"; y: 264; main: true }
        Value { objectName: "higher_1"; y: 414 }
        Value { objectName: "higher_2"; y: 564 }
    }

    Slider { objectName: "date_slider"; x: 60 }
    Slider { objectName: "month_slider"; x: 380 }
    Slider { objectName: "year_slider"; x: 700 }

    // Neighbouring values fade towards the window's edges.
    Rectangle {
        x: 0
        y: 0
        width: 1080
        height: 130
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.pageColor }
            GradientStop { position: 1.0; color: Qt.rgba(root.pageColor.r, root.pageColor.g, root.pageColor.b, 0) }
        }
    }
    Rectangle {
        x: 0
        y: 320
        width: 1080
        height: 130
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(root.pageColor.r, root.pageColor.g, root.pageColor.b, 0) }
            GradientStop { position: 1.0; color: root.pageColor }
        }
    }
    Rectangle {
        x: 0
        y: 450
        width: 1080
        height: 90
        color: root.pageColor
    }

    Text {
        objectName: "limit_date_label"
        x: 60
        y: 450
        width: 960
        height: 80
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: "Roboto"
        font.pixelSize: 42
        // The date is in the picker's own ink; the markup colours the caption before it.
        color: root.inkColor
        textFormat: Text.StyledText
        visible: false
        text: ""
    }
}
