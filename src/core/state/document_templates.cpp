/*
 * Builds the skeleton XML that open documents start from, a new independent tree on each call.
 */
#include "core/state/document_templates.h"

#include <initializer_list>

namespace {

pugi::xml_document templateWith(std::initializer_list<const char*> children)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("data");
    for (const char* child : children)
        root.append_child(child);
    return document;
}

} // namespace

pugi::xml_document itemsTemplate()
{
    return templateWith({"ps", "bps", "pps"});
}
pugi::xml_document linesTemplate()
{
    return templateWith({"ps"});
}
pugi::xml_document editTemplate()
{
    // eo starts without children, which is what EditStateView takes as a new document.
    return templateWith({"eo", "dls"});
}
