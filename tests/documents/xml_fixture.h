// Small XML documents for the document rule tests.
#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

inline void loadXml(pugi::xml_document& document, const char* text)
{
    const pugi::xml_parse_result parsed = document.load_string(text);
    EXPECT_TRUE(parsed) << parsed.description();
}

// The product lines of a document's items.
inline pugi::xml_node productLines(pugi::xml_document& items)
{
    return items.child("data").child("ps");
}

inline QString attributeOf(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

inline std::string savedText(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}
