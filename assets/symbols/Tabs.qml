// Two tabs under the action bar; the active one shows its underline.
import QtQuick

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    width: 1080
    height: 140

    Rectangle {
        anchors.fill: parent
        color: root.dark ? "#1a1a1a" : "#e6e6e6"
    }
    Rectangle {
        y: 137
        width: 1080
        height: 3
        color: root.dark ? "#2a2a2a" : "#cfcfcf"
    }

    component Tab: Item {
        width: 540
        height: 140
        property bool active: false
        Text {
            objectName: "label"
            width: 540
            height: 134
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Roboto"
            font.weight: Font.Medium
            font.pixelSize: 44
            font.letterSpacing: 1.5
            color: root.dark ? "#f2f2f2" : "#1f1f1f"
            elide: Text.ElideRight
            text: ""
        }
        Rectangle {
            objectName: "line"
            x: 40
            y: 132
            width: 460
            height: 8
            radius: 4
            color: "#0099cc"
            visible: parent.active
        }
    }

    Tab { objectName: "button_1"; x: 0; active: true }
    Tab { objectName: "button_2"; x: 540 }
}
