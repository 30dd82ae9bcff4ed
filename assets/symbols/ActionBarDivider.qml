// Thin vertical separator between two action-bar icons; drawn to the left of its origin like the icons.
import QtQuick

Item {
    id: root
    property int theme: 0
    width: 2
    height: 150

    Rectangle {
        x: -2
        y: 40
        width: 2
        height: 70
        color: root.theme === 0 ? "#4a4a4a" : "#a8a8a8"
    }
}
