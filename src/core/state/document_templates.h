// The empty XML documents that open documents start from, and typed views of their parts.
#pragma once

#include <pugixml.hpp>

// Root data with empty ps, bps and pps: the lines of an order or an offer.
pugi::xml_document itemsTemplate();
// Root data with empty ps: the lines of a transfer, a warehouse receipt, a stock count or a picking.
pugi::xml_document linesTemplate();
// Root data with empty eo and dls: the server copy of an edited document and its removed lines.
pugi::xml_document editTemplate();

// The lines of an open document; a part its template lacks reads as an empty node.
class DocumentItemsView {
public:
    explicit DocumentItemsView(const pugi::xml_document& document)
        : root_(document.child("data"))
    {
    }
    pugi::xml_node productLines() const { return root_.child("ps"); }
    pugi::xml_node bonusLines() const { return root_.child("bps"); }
    pugi::xml_node packageLines() const { return root_.child("pps"); }

private:
    pugi::xml_node root_;
};

// The edit state of an open document: an empty server copy means the document is new.
class EditStateView {
public:
    explicit EditStateView(const pugi::xml_document& document)
        : root_(document.child("data"))
    {
    }
    pugi::xml_node serverCopy() const { return root_.child("eo"); }
    pugi::xml_node deletedLines() const { return root_.child("dls"); }
    bool isNewDocument() const { return !serverCopy().first_child(); }

private:
    pugi::xml_node root_;
};
