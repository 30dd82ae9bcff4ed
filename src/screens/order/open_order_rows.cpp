/*
 * Turns one stored line of the open document into a row description: the text is put together at
 * once from the line, while taps and icons are kept as callbacks. The callbacks hold the line's
 * id, and for products its lot, instead of the node, and those that open a screen look the line up
 * again through liveLine. Removal passes the same keys on to the clearing functions together with
 * the screen to build next.
 */
#include "screens/order/open_order_rows.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "documents/order_line.h"
#include "screens/login/login_data_choices.h"
#include "screens/order/open_order_clear.h"
#include "screens/order/open_order_document.h"
#include "screens/products/product_rows.h"
#include "screens/products/promo_packages.h"
#include "ui/dialogs.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

namespace {

QString withoutLotName(const Core& core)
{
    return bilingualText(basketLotsList[static_cast<std::size_t>(LotMethod::WithoutLot)].name, core.user.language);
}

// A line without a lot name shows the name of the WithoutLot method in the user's language, so the
// lot part is not left blank.
QString codeAndLot(Core& core, pugi::xml_node line)
{
    const QString lotName = lineText(line, "ln");
    return labelOf(core, Label::Code) + QStringLiteral(": ") + lineText(line, "c") + QStringLiteral(" | ")
        + labelOf(core, Label::LotShort) + QStringLiteral(": ") + (lotName.isEmpty() ? withoutLotName(core) : lotName);
}

QString figures(Core& core, pugi::xml_node line)
{
    const QString unitName = measureUnitName(core, lineText(line, "mu"));
    const LineAmounts amounts = openOrderLineAmounts(line, openOrderPricingSwitches(core), unitName);
    return lineAmountsText(amounts, labelOf(core, Label::CurrencyBgn));
}

// The line of the document with that attribute value at tap time; the row may outlive a rebuild of the items.
pugi::xml_node liveLine(Core& core, const char* parent, const char* element, const QString& id, const QString& lot)
{
    OrderDocument* document = openOrderDocument(core);
    if (!document)
        return {};
    // A null `lot` means any lot, which is how packages are found, by id alone. For products both
    // must match, as one product may stand on several lines with different lots.
    for (pugi::xml_node line : document->items.child("data").child(parent).children(element))
        if (lineText(line, "i") == id && (lot.isNull() || lineText(line, "l") == lot))
            return line;
    return {};
}

// Asked when a row is tapped, not when it is built, so an object chosen in between counts.
bool hasObject(Core& core)
{
    const OrderDocument* document = openOrderDocument(core);
    return document && !document->clientObject.isEmpty();
}

} // namespace

// Joins exactly three lines with line breaks, to fit the row types with three sub labels. The
// whole text is put in lower case, codes and store names included.
QString openOrderProductLineText(Core& core, pugi::xml_node line)
{
    const QString store = lineText(line, "s");
    const QString location = lineText(line, "sl");
    return (codeAndLot(core, line) + u'\n' + labelOf(core, Label::StoreShort) + QStringLiteral(": ")
        + storeName(core, store) + QStringLiteral(" | ") + storageLocationOrNone(core, store, location) + u'\n'
        + figures(core, line))
        .toLower();
}

RowDescription openOrderProductRow(Core& core, pugi::xml_node line, Screen next, RowType type)
{
    RowDescription row;
    row.type = type;
    row.label = Markup::plain(QString::fromUtf8(line.child_value()));
    row.subLabel = Markup::plain(openOrderProductLineText(core, line));
    row.showFullLabel = true;
    // Copied out of the node so that the callbacks stay usable when the items have been loaded
    // anew since the row was built.
    const QString productId = lineText(line, "i");
    const QString lot = lineText(line, "l");
    row.onTap = [&core, productId, lot] {
        if (!hasObject(core)) {
            toastShow(core, Label::PleaseSelectClientObject);
            return;
        }
        // A line that is no longer in the document gives an empty node, and the tap then does
        // nothing.
        if (const pugi::xml_node shown = liveLine(core, "ps", "p", productId, lot))
            productScreenViewProduct(core, shown);
    };
    row.rightIcons.push_back(RowIcon{.name = QStringLiteral("delete"),
        .onTap = warningScreenFromButton(core, Message::RemoveProduct,
            [&core, productId, lot, next] { openOrderScreenProductRemove(core, productId, lot, next); })});
    return row;
}

RowDescription openOrderPackageRow(Core& core, pugi::xml_node line, Screen next, RowType type)
{
    QString text = labelOf(core, Label::Code) + QStringLiteral(": ") + lineText(line, "c");
    // The free quantity is left out when `aq` is missing or holds the word "null"; a value that
    // cannot be read as a number is shown as 0.
    if (line.attribute("aq") && !lineHolds(line, "aq", "null"))
        text += QStringLiteral(" | ") + labelOf(core, Label::FreeShort) + QStringLiteral(": ")
            + numberFormatter1.format(lineNumber(line, "aq").value_or(0)) + u' ' + labelOf(core, Label::QuantityShort);
    text += u'\n' + lineAmountsText(packageLineAmounts(line), labelOf(core, Label::CurrencyBgn));
    RowDescription row;
    row.type = type;
    row.label = Markup::plain(QString::fromUtf8(line.child_value("n")));
    row.subLabel = Markup::plain(text.toLower());
    row.showFullLabel = true;
    const QString id = lineText(line, "i");
    row.onTap = [&core, id] {
        if (!hasObject(core)) {
            toastShow(core, Label::PleaseSelectClientObject);
            return;
        }
        if (const pugi::xml_node shown = liveLine(core, "pps", "pp", id, QString()))
            promoPackageScreenViewPromoPackage(core, shown);
    };
    // Unlike the tap on the row, showing the package's products does not ask for a chosen object.
    row.rightIcons.push_back(RowIcon{.name = QStringLiteral("view_products"), .onTap = [&core, id] {
                                         if (const pugi::xml_node shown = liveLine(core, "pps", "pp", id, QString()))
                                             promoPackageProductsScreenViewProducts(core, shown);
                                     }});
    row.rightIcons.push_back(RowIcon{.name = QStringLiteral("delete"),
        .onTap = warningScreenFromButton(core, Message::RemovePromoPackage,
            [&core, id, next] { openOrderScreenPromoPackageRemove(core, id, next); })});
    return row;
}

// The text has two lines, code with lot and the figures, so the type is fixed and does not follow
// the switch for two-line names.
RowDescription openOrderBonusRow(Core& core, pugi::xml_node line)
{
    RowDescription row;
    row.type = RowType::LabelTwoSubLabels;
    row.label = Markup::plain(QString::fromUtf8(line.child_value()));
    row.subLabel = Markup::plain((codeAndLot(core, line) + u'\n' + figures(core, line)).toLower());
    row.showFullLabel = true;
    return row;
}
