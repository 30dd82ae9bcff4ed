// Lines of styled text, each drawn as a text of its own: within one text of several lines the text drawing may
// repeat a caption's underline on another line. A long line still wraps within the width.
import QtQuick

Column {
    id: root
    // The styled text of each line, in order; an empty entry is an empty line.
    property var lines: []
    property int pixelSize: 44
    property int weight: Font.Normal
    property real lineHeight: 1.0
    property color color: "#000000"

    Repeater {
        model: root.lines
        Text {
            width: root.width
            wrapMode: Text.Wrap
            font.family: "Roboto"
            font.weight: root.weight
            font.pixelSize: root.pixelSize
            lineHeight: root.lineHeight
            color: root.color
            textFormat: Text.StyledText
            // A blank keeps an empty line as tall as the others.
            text: modelData.length > 0 ? modelData : "&nbsp;"
        }
    }
}
