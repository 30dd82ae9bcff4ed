// Summary block of a saved document: wrapped HTML caption rows that size themselves.
import QtQuick

Item {
    id: root
    property int theme: 0
    width: 1080
    height: label1.height + 60

    Text {
        id: label1
        objectName: "label_1"
        x: 40
        y: 30
        width: 1000
        wrapMode: Text.Wrap
        font.family: "Roboto"
        font.pixelSize: 44
        color: root.theme === 0 ? "#e6e6e6" : "#2a2a2a"
        textFormat: Text.StyledText
        text: ""
    }
}
