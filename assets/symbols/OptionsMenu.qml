// Pop-up menu rising from the bottom of the stage. Its origin is the middle of the stage's bottom edge and
// everything is drawn above it: entries at negative y, backdrop and tap-away frame growing upwards with their height.
import QtQuick

Item {
    id: root
    property int theme: 0
    readonly property bool dark: theme === 0
    width: 1080
    height: background.height

    // Transparent tap-away area over the stage behind the menu.
    Rectangle {
        objectName: "borderline"
        x: -540
        y: -height
        width: 1080
        height: 1920
        color: "transparent"
    }

    Rectangle {
        id: background
        objectName: "background"
        x: -540
        y: -height
        width: 1080
        height: 0
        color: root.dark ? "#303030" : "#f5f5f5"
        // The light entries are nearly the screen's own colour: a shadow cast upwards over the screen sets the
        // menu off it, as the darker screen does in the dark theme.
        Rectangle {
            y: -height
            width: parent.width
            height: 40
            visible: !root.dark && parent.height > 0
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#00000000" }
                GradientStop { position: 1.0; color: "#40000000" }
            }
        }
        Rectangle {
            width: parent.width
            height: 4
            color: "#0099cc"
            visible: parent.height > 0
        }
    }

    Item {
        objectName: "container"
        x: -540
        y: 0
        width: 1080
        height: 0
    }
}
