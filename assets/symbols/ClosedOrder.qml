// Summary block of a saved document: caption rows, a text to each line, that wrap and size themselves.
import QtQuick

Item {
    id: root
    property int theme: 0
    width: 1080
    height: lines.height + 60

    TextLines {
        id: lines
        objectName: "lines"
        x: 40
        y: 30
        width: 1000
        pixelSize: 44
        color: root.theme === 0 ? "#e6e6e6" : "#2a2a2a"
    }
}
