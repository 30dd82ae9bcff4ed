/*
 * Rebuilds the request document from the open order, which is only read. The totals and client go
 * in first, then the product lines, then the package lines, which share the ls list with the
 * products and are listed again under pps. Line figures come from storedLineAmounts or directly
 * from the item's stored text.
 */
#include "documents/provision_query.h"

#include "core/state/document_templates.h"
#include "documents/decimal_text.h"
#include "documents/order_amounts.h"
#include "documents/order_line.h"

#include <cmath>

namespace {

// Appends without looking for an existing child, so the order of calls is the order of elements.
void setText(pugi::xml_node node, const char* name, const QString& text)
{
    node.append_child(name).text().set(text.toUtf8().constData());
}

// An amount the query carries; a line not priced yet counts as 0 there.
QString amount(double value)
{
    return decimalText(std::isfinite(value) ? value : 0);
}

} // namespace

void provisionQueryBuild(pugi::xml_document& query, const pugi::xml_document& items, const QString& client,
    const QString& division, PricingSwitches switches, const ProvisionTotals& totals)
{
    query.reset();
    pugi::xml_node order = query.append_child("data").append_child("o");
    // The temporary UTF-8 buffer lasts only for this statement, which is enough because pugixml
    // copies the value.
    order.append_attribute("st") = amount(totals.subTotal).toUtf8().constData();
    order.append_attribute("ap") = amount(totals.total).toUtf8().constData();
    pugi::xml_node clientNode = order.append_child("cl");
    clientNode.append_attribute("i") = client.toUtf8().constData();
    clientNode.append_attribute("div") = division.toUtf8().constData();
    pugi::xml_node lines = order.append_child("ls");
    // Created before the loops so that pps follows ls, although the package loop fills both
    // together.
    pugi::xml_node packages = order.append_child("pps");
    const DocumentItemsView view(items);
    for (pugi::xml_node node : view.productLines().children("p")) {
        const OrderLineView line(node);
        const LineAmounts amounts = storedLineAmounts(node, QString(), switches);
        pugi::xml_node l = lines.append_child("l");
        l.append_attribute("p") = "0";
        setText(l, "q", amounts.quantity);
        setText(l, "p", lineText(node, "p"));
        setText(l, "stdp", lineText(node, "sp"));
        setText(l, "dp", QStringLiteral("0"));
        // Sent as a fraction: 15 percent becomes 0.15, an overcharge of 10 becomes -0.1, and no
        // discount is 0.
        setText(l, "cdp", decimalText(line.specificDiscount().value_or(0) / 100));
        setText(l, "t", amount(amounts.total));
        setText(l, "dg", line.property("dg"));
    }
    for (pugi::xml_node node : view.packageLines().children("pp")) {
        pugi::xml_node l = lines.append_child("l");
        l.append_attribute("p") = "1";
        // Carries the same id as the i of the pp entry below, which ties the line to its package.
        l.append_attribute("ppi") = node.attribute("i").value();
        setText(l, "t", lineText(node, "t"));
        pugi::xml_node package = packages.append_child("pp");
        package.append_attribute("i") = node.attribute("i").value();
        package.append_attribute("c") = node.attribute("c").value();
    }
}
