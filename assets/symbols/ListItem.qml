// One list row: texts, left and right icon holders, an optional checkbox or radio button, its faces and separator.
// The separator's y is the row height; faces, touch area and end fades follow it.
import QtQuick

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    readonly property color rowColor: dark ? "#111111" : "#f2f2f2"
    width: 1080
    height: line.y + line.height

    Item {
        objectName: "background"
        width: root.width
        height: line.y
        Rectangle {
            objectName: "normal"
            anchors.fill: parent
            color: root.rowColor
        }
        Rectangle {
            objectName: "pressed"
            anchors.fill: parent
            color: "#0099cc"
            visible: false
        }
    }

    Text {
        objectName: "label"
        x: 20
        y: 36
        width: 1040
        font.family: "Roboto"
        font.pixelSize: 54
        lineHeight: 1.0
        color: root.dark ? "#f2f2f2" : "#1f1f1f"
        textFormat: Text.StyledText
        wrapMode: Text.NoWrap
        text: ""
    }

    Text {
        objectName: "sub_label"
        x: 20
        y: 94
        width: 1040
        font.family: "Roboto"
        font.pixelSize: 40
        color: root.dark ? "#bebebe" : "#707070"
        textFormat: Text.StyledText
        wrapMode: Text.NoWrap
        text: ""
    }

    // End fades that hide cut texts under the right icons; `color` is the colour they fade into.
    Item {
        id: endItem
        objectName: "end"
        x: 1010
        y: 5
        width: 50
        height: line.y - 10
        Item {
            id: endNormal
            objectName: "normal"
            property color color: root.rowColor
            width: 50
            height: parent.height
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Qt.rgba(endNormal.color.r, endNormal.color.g, endNormal.color.b, 0) }
                    GradientStop { position: 0.706; color: endNormal.color }
                }
            }
            // The texts run on under the first right icon by this much; the block hides them there.
            Rectangle {
                x: 50
                width: Math.max(0, Math.min(24, root.width - endItem.x - 50))
                height: parent.height
                color: endNormal.color
            }
        }
        Item {
            id: endPressed
            objectName: "pressed"
            property color color: "#0099cc"
            visible: false
            width: 50
            height: parent.height
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Qt.rgba(endPressed.color.r, endPressed.color.g, endPressed.color.b, 0) }
                    GradientStop { position: 0.706; color: endPressed.color }
                }
            }
            // The texts run on under the first right icon by this much; the block hides them there.
            Rectangle {
                x: 50
                width: Math.max(0, Math.min(24, root.width - endItem.x - 50))
                height: parent.height
                color: endPressed.color
            }
        }
    }

    Item {
        objectName: "left_icons"
        x: 5
        y: 0
        width: 0
        height: 150
        Rectangle {
            objectName: "borderline"
            width: 0
            height: 150
            color: "transparent"
        }
    }

    Item {
        objectName: "right_icons"
        x: 1060
        y: 0
        width: 0
        height: 150
        Rectangle {
            objectName: "borderline"
            width: 0
            height: 150
            color: "transparent"
        }
    }

    // Holder of a checkbox or radio button; the control is drawn centred on the holder's origin.
    Item {
        objectName: "component"
        x: 1018
        y: line.y / 2
        width: 84
        height: 84
    }

    Rectangle {
        objectName: "active_area"
        width: root.width
        height: line.y
        color: "transparent"
    }

    Rectangle {
        id: line
        objectName: "line"
        x: 0
        y: 150
        width: 1080
        height: 3
        color: root.dark ? "#242424" : "#dadada"
    }
}
