// Detail block of a product, package or payment: a title, caption blocks and the quantity and pay entries.
// Parts stack from the top; a hidden part takes no room.
import QtQuick

Item {
    id: root
    property int theme: 0
    // The product and package cards put the quantity between the captions and the price block.
    property bool quantityFirst: false
    // With the quantity first: the room above the quantity part and above the block under it.
    property int quantityGap: 30
    readonly property bool dark: theme === 0
    readonly property color inkColor: dark ? "#f2f2f2" : "#1f1f1f"
    readonly property color captionColor: dark ? "#bebebe" : "#777777"
    width: 1080
    height: pay.visible ? pay.y + pay.height + 40 : quantityFirst ? Math.max(below(label3, 40), below(quantity, 40)) : quantity.visible ? quantity.y + quantity.height + 40 : label3.y + (label3.visible ? label3.height : 0) + 40

    function below(item, gap) {
        return item.visible ? item.y + item.height + gap : item.y
    }

    // Entry with a caption and an input field clip (its `label` shows the value; the native input is laid over it).
    // The product and package cards put their quantity field on the caption's line, 10 to the right of it; the pay
    // entry keeps its field under the caption.
    component Entry: Item {
        id: entry
        readonly property bool beside: root.quantityFirst && objectName === "quantity"
        width: 1000
        height: beside ? field.height : 210
        Text {
            id: caption
            objectName: "label"
            width: entry.beside ? Math.min(implicitWidth, 600) : 1000
            height: 60
            // Beside the field, the caption's middle meets the middle of the field's text.
            y: entry.beside ? shown.y + (shown.height - height) / 2 : 0
            verticalAlignment: entry.beside ? Text.AlignVCenter : Text.AlignTop
            font.family: "Roboto"
            font.pixelSize: 40
            color: root.captionColor
            textFormat: Text.StyledText
            text: ""
        }
        Item {
            id: field
            objectName: "textfield"
            x: entry.beside ? caption.width + 10 : 0
            y: entry.beside ? 0 : 70
            width: 1000 - x
            height: 120
            Text {
                id: shown
                objectName: "label"
                y: 10
                width: field.width
                height: 96
                verticalAlignment: Text.AlignVCenter
                font.family: "Roboto"
                font.pixelSize: 60
                color: root.dark ? "#ffffff" : "#222222"
                clip: true
                text: ""
            }
            Item {
                objectName: "line"
                y: 110
                width: field.width
                height: 6
                Rectangle {
                    objectName: "normal"
                    y: 2
                    width: field.width
                    height: 3
                    color: root.dark ? "#4a4a4a" : "#b8b8b8"
                }
                Rectangle {
                    objectName: "active"
                    width: field.width
                    height: 6
                    radius: 3
                    color: "#0099cc"
                    visible: false
                }
            }
        }
    }

    Text {
        id: label1
        objectName: "label_1"
        x: 40
        y: 40
        width: 1000
        wrapMode: Text.Wrap
        font.family: "Roboto"
        font.weight: Font.Medium
        font.pixelSize: 54
        lineHeight: 1.1
        color: root.inkColor
        textFormat: Text.StyledText
        text: ""
    }
    // Caption rows, a text to each line: within one text of several lines the text drawing may repeat a caption's
    // underline under the value of another line. Empty, a block takes no room.
    TextLines {
        id: label2
        objectName: "label_2"
        x: 40
        y: root.below(label1, 30)
        width: 1000
        visible: lines.length > 0
        pixelSize: 42
        lineHeight: 1.15
        color: root.dark ? "#d8d8d8" : "#333333"
    }
    TextLines {
        id: label3
        objectName: "label_3"
        x: 40
        y: root.quantityFirst ? root.below(quantity, root.quantityGap) : root.below(label2, 30)
        width: 1000
        visible: lines.length > 0
        pixelSize: 42
        lineHeight: 1.15
        color: root.dark ? "#d8d8d8" : "#333333"
    }
    Entry {
        id: quantity
        objectName: "quantity"
        x: 40
        y: root.quantityFirst ? root.below(label2, root.quantityGap) : root.below(label3, 50)
    }
    Entry {
        id: pay
        objectName: "pay"
        x: 40
        y: root.below(quantity, 30)
    }
}
