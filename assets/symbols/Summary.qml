// A summary card of caption lines, headings and empty lines, each line a text of its own: within one text of
// several lines the text drawing may repeat a caption's underline on another line.
import QtQuick

Item {
    id: root
    property int theme: 0
    // The styled text of each line, in order; an empty entry is an empty line.
    property var lines: []
    readonly property bool dark: theme === 0
    width: 1080
    height: column.height + 80

    Column {
        id: column
        objectName: "lines"
        x: 40
        y: 40
        width: 1000
        Repeater {
            model: root.lines
            Text {
                width: 1000
                wrapMode: Text.Wrap
                font.family: "Roboto"
                font.weight: Font.Medium
                font.pixelSize: 54
                lineHeight: 1.1
                color: root.dark ? "#f2f2f2" : "#1f1f1f"
                textFormat: Text.StyledText
                // A blank keeps an empty line as tall as the others.
                text: modelData.length > 0 ? modelData : "&nbsp;"
            }
        }
    }
}
