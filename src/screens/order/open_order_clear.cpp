/*
 * Clears all or part of the open order or offer and removes single products or promo packages from
 * it. Most functions follow one path: change the document in memory, then call openOrderRebuild,
 * which saves the shared state and runs a screen change that shows the result. The full clear can
 * also skip the rebuild, and the lot change works on the basket directly instead of asking for the
 * open document.
 */
#include "screens/order/open_order_clear.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "documents/line_bulk_changes.h"
#include "documents/line_writes.h"
#include "documents/order_line.h"
#include "screens/order/open_order_document.h"
#include "server/settings_store.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/theme.h"

namespace {

void clearDeliveryMethod(Core& core)
{
    // The chosen delivery method is kept with the custom properties and not in the document, so
    // clearing the document does not reach it.
    core.customProperties.rows[static_cast<int>(CustomProperty::MethodOfDelivery)].valueId.clear();
}

// A field of the shown document changed: save and show it again.
template <typename Change> void changeShown(Core& core, Change change)
{
    // Without an open document the change is skipped, but the save and the rebuild still run.
    if (OrderDocument* document = openOrderDocument(core))
        change(*document);
    openOrderRebuild(core);
}

} // namespace

void openOrderRebuild(Core& core, Screen next)
{
    // The save comes first, so the stored state already holds the change when the screen is built
    // again. The next screen and the change type must both be set before changeScreen, which is
    // given neither.
    sharedObjectSet(core);
    core.navigation.nextScreen = next;
    core.navigation.changeScreenType = ChangeType::None;
    changeScreen(core);
}

void openOrderScreenClear(Core& core, bool withRebuild)
{
    consoleLine(core, QStringLiteral("Open order screen: clear"));
    OrderDocument* document = openOrderDocument(core);
    if (!document)
        return;
    orderDocumentClear(*document, core.documents.orderType);
    documentTokensPassOver(core.documents, core.documents.orderType);
    // Only the basket has a delivery method to reset; clearing an offer leaves the stored one
    // alone.
    if (openOrderIsBasket(core))
        clearDeliveryMethod(core);
    // Without a rebuild the cleared document must still be saved here, except during exit, when
    // nothing is saved.
    if (withRebuild)
        openOrderRebuild(core);
    else if (!core.login.exit)
        sharedObjectSet(core);
}

void openOrderScreenEditOrderClear(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: edit order clear"));
    changeShown(core, [](OrderDocument& document) {
        document.extraDiscountDirection.clear();
        document.extraDiscountPercent = 0;
        document.extraDiscountPrice = 0;
        // Bonus lines are taken off the front until none is left, which avoids stepping on from a
        // node just removed. The container itself stays for later lines.
        pugi::xml_node bonus = DocumentItemsView(document.items).bonusLines();
        while (bonus.first_child())
            bonus.remove_child(bonus.first_child());
        // The edit order goes back to a fresh template, so nothing from the earlier edit remains
        // in it.
        document.editOrder = editTemplate();
    });
}

void openOrderScreenNoteClear(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: note clear"));
    changeShown(core, [](OrderDocument& document) { document.note.clear(); });
}

void openOrderScreenDateCustomClear(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: date custom clear"));
    changeShown(core, [](OrderDocument& document) { document.dateCustom.clear(); });
}

void openOrderScreenNumberOfCustomClear(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: number of custom clear"));
    changeShown(core, [](OrderDocument& document) { document.numberOfCustom.clear(); });
}

void openOrderScreenSpecificDiscountClear(Core& core, bool lines)
{
    consoleLine(core, QStringLiteral("Open order screen: specific discount clear"));
    changeShown(core, [lines](OrderDocument& document) {
        document.specificDiscount = 0;
        // With lines false only the document's own discount becomes 0, and the product lines keep
        // what was applied to them.
        if (lines)
            applySpecificDiscountToLines(DocumentItemsView(document.items).productLines(), 0);
    });
}

void openOrderScreenSetProductLotToAutomatically(Core& core, const QString& productId)
{
    consoleLine(core, QStringLiteral("Open order screen: set product lot to 'Automatically'"));
    const QString automatic
        = bilingualText(basketLotsList[static_cast<std::size_t>(LotMethod::Automatically)].name, core.user.language);
    // The lines are given the method's name in the user's language, as in the lot picker.
    mergeLotIntoAutomatic(DocumentItemsView(core.documents.basket.items).productLines(), productId, automatic);
    openOrderRebuild(core);
    errorScreenBuild(core, Message::LotChanged);
}

void openOrderScreenProductRemove(Core& core, const QString& productId, const QString& lot, Screen next)
{
    consoleLine(core, QStringLiteral("Open order screen: product remove"));
    // The edit order is handed over together with the lines, and product and lot together name the
    // line to remove.
    if (OrderDocument* document = openOrderDocument(core))
        removeProductLine(document->items, &document->editOrder, productId, lot);
    openOrderRebuild(core, next);
}

void openOrderScreenPromoPackageRemove(Core& core, const QString& packageId, Screen next)
{
    consoleLine(core, QStringLiteral("Open order screen: promo package  remove"));
    if (OrderDocument* document = openOrderDocument(core)) {
        pugi::xml_node packages = DocumentItemsView(document->items).packageLines();
        const QByteArray id = packageId.toUtf8();
        // Removes the first package with this id. If there is none the look-up gives a null node,
        // and pugixml's remove_child then does nothing.
        packages.remove_child(packages.find_child_by_attribute("pp", "i", id.constData()));
    }
    openOrderRebuild(core, next);
}
