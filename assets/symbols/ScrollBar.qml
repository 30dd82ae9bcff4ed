// The thin scroll bar beside a list; its length and place follow the list, its colour the theme.
import QtQuick

Rectangle {
    property int theme: 0
    width: 10
    height: 100
    radius: 5
    color: theme === 0 ? "#414141" : "#aeaeae"
}
