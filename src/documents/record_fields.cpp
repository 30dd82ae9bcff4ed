/*
 * Relies on pugixml's null handles: a missing record, attribute or child reads as empty text,
 * which the number readers turn into 0 through decimalOr.
 */
#include "documents/record_fields.h"

#include "documents/decimal_text.h"

QString recordAttribute(pugi::xml_node record, const char* name)
{
    return QString::fromUtf8(record.attribute(name).value());
}

double recordAttributeNumber(pugi::xml_node record, const char* name)
{
    return decimalOr(std::string_view(record.attribute(name).value()));
}

QString recordChildText(pugi::xml_node record, const char* child)
{
    return QString::fromUtf8(record.child(child).text().get());
}

double recordChildNumber(pugi::xml_node record, const char* child)
{
    return decimalOr(recordChildText(record, child));
}
