// "Please wait" caption shown where a list is about to appear; sizes itself to its label.
import QtQuick

Item {
    id: root
    property int theme: 0
    width: label.width
    height: label.height

    Text {
        id: label
        objectName: "label"
        font.family: "Roboto"
        font.pixelSize: 46
        font.italic: false
        color: root.theme === 0 ? "#9a9a9a" : "#777777"
        text: ""
    }
}
