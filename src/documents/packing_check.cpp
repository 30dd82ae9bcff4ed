#include "documents/packing_check.h"

#include "core/state/document_templates.h"
#include "documents/client_properties.h"
#include "documents/decimal_text.h"
#include "documents/order_line.h"

#include <QStringList>
#include <array>

namespace {

constexpr std::array<const char*, 3> packingQuantities{"vpe1", "vpe2", "vpe3"};

bool hasPackingQuantity(const OrderLineView& line)
{
    for (const char* name : packingQuantities) {
        const QString text = line.property(name);
        const std::optional<double> value = text.isEmpty() ? 0.0 : parseDecimal(text);
        if (value && *value != 0)
            return true;
    }
    return false;
}

} // namespace

QString emptyMinimumPackingQuantityCodes(
    const pugi::xml_document& items, pugi::xml_node loginData, const QString& clientObject)
{
    const QString division = recordProperty(loginObject(loginData, clientObject), "div");
    if (division.toLower().contains(QLatin1String("kam")))
        return {};
    QStringList codes;
    for (pugi::xml_node node : DocumentItemsView(items).productLines().children("p")) {
        const OrderLineView line(node);
        const QString stock = line.property("stok");
        if (stock != QLatin1String("0") && stock != QLatin1String("1"))
            continue;
        if (!hasPackingQuantity(line))
            codes.append(line.code());
    }
    return codes.join(u',');
}
