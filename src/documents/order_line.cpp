/*
 * Reads the attributes of stored lines as numbers or texts and writes a whole product line from a
 * record. The readers keep two cases apart: a missing or empty number is 0, while "null" or
 * unreadable text is no value. The writer produces the same "null" for prices without a value, so
 * what it writes reads back as unpriced.
 */
#include "documents/order_line.h"

#include "documents/decimal_text.h"

namespace {

void setText(pugi::xml_node element, const char* name, const QString& value)
{
    // Appends without looking for an existing attribute, so the element must be new; a second
    // write of one name would leave a duplicate.
    element.append_attribute(name).set_value(value.toUtf8().constData());
}

void setNumber(pugi::xml_node element, const char* name, double value)
{
    setText(element, name, decimalText(value));
}

void setAmount(pugi::xml_node element, const char* name, std::optional<double> value)
{
    setText(element, name, value ? decimalText(*value) : nullText);
}

void setOptional(pugi::xml_node element, const char* name, const std::optional<QString>& value)
{
    if (value)
        setText(element, name, *value);
}

} // namespace

std::optional<double> lineNumber(pugi::xml_node line, const char* attribute)
{
    // A missing attribute gives an empty text in pugixml, so it takes the same path as an empty
    // one.
    const std::string_view text = line.attribute(attribute).value();
    if (text.empty())
        return 0.0;
    if (text == "null")
        return std::nullopt;
    return parseDecimal(text);
}

QString lineText(pugi::xml_node line, const char* attribute)
{
    return QString::fromUtf8(line.attribute(attribute).value());
}

bool lineHolds(pugi::xml_node line, const char* attribute, std::string_view text)
{
    // A missing attribute therefore equals an empty text.
    return text == line.attribute(attribute).value();
}

QString OrderLineView::property(const char* name) const
{
    // Steps through missing children give empty nodes, so no check is needed on the way.
    return QString::fromUtf8(node_.child("ccs").child(name).child_value());
}

void writeOrderLine(pugi::xml_node element, const OrderLineRecord& record)
{
    setText(element, "i", record.productId);
    setText(element, "c", record.code);
    setText(element, "aq", record.freeQuantity);
    setOptional(element, "atp", record.availableQuantity);
    setNumber(element, "q", record.quantity);
    setNumber(element, "dq", record.defaultQuantity);
    setNumber(element, "sp", record.standardPrice);
    setAmount(element, "p", record.listPrice);
    setAmount(element, "d", record.netPrice);
    setNumber(element, "sd", record.specificDiscount);
    setAmount(element, "t", record.total);
    setText(element, "s", record.store);
    setOptional(element, "sn", record.storeName);
    setText(element, "sl", record.storageLocation);
    setOptional(element, "sln", record.storageLocationName);
    setText(element, "l", record.lot);
    setText(element, "ln", record.lotName);
    setText(element, "mu", record.unit);
    setText(element, "dmu", record.defaultUnit);
    setOptional(element, "dmun", record.defaultUnitName);
    if (record.properties)
        element.append_copy(record.properties);
    // The name is a text child of the line itself, next to ccs, which is where OrderLineView::name
    // reads it.
    element.text().set(record.name.toUtf8().constData());
}

std::optional<double> lineTotal(double quantity, std::optional<double> unitPrice)
{
    // No price must not become a total of 0, which would read as a free line.
    if (!unitPrice)
        return std::nullopt;
    return quantity * *unitPrice;
}
