// A summary card of caption lines, headings and empty lines, each line a text of its own.
import QtQuick

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    width: 1080
    height: column.height + 80

    TextLines {
        id: column
        objectName: "lines"
        x: 40
        y: 40
        width: 1000
        weight: Font.Medium
        pixelSize: 54
        lineHeight: 1.1
        color: root.dark ? "#f2f2f2" : "#1f1f1f"
    }
}
