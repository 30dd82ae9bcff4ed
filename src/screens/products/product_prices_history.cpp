/*
 * Shows the earlier prices kept from the history request and turns a chosen one into a measure
 * unit and a specific discount. Setting a row asks a question first; once confirmed, the choice is
 * worked out from the product details, the answered price and the open document's lines. Working
 * it out is kept apart from writing it to core.editing, so a refusal leaves the edited product as
 * it was.
 */
#include "screens/products/product_prices_history.h"

#include "core/core.h"
#include "documents/decimal_text.h"
#include "documents/line_index.h"
#include "documents/order_line.h"
#include "documents/product_line.h"
#include "documents/product_prices.h"
#include "documents/quantity_entry.h"
#include "documents/specific_discount.h"
#include "screens/products/product_screen_state.h"
#include "server/account_config.h"
#include "server/diagnostic_log.h"
#include "server/operation_loader.h"
#include "ui/action_bar.h"
#include "ui/dialogs.h"
#include "ui/kinds/choice_screen.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

#include <algorithm>

namespace {

void log(Core& core, const char* step)
{
    errorReportingAddToConsole(core, QStringLiteral("Product prices history screen: ") + QLatin1String(step));
}

// Surrounding blanks are cut before reading. Text that is no decimal gives no value, and the
// callers here turn that into 0.
std::optional<double> recordPrice(pugi::xml_node record)
{
    return parseDecimal(QString::fromUtf8(record.child_value()).trimmed());
}

} // namespace

// Prices such as "0", "-3" or "abc" fail the same test and drop out. The nodes returned point into
// the kept answer, so they hold no longer than it does.
std::vector<pugi::xml_node> productPricesHistoryRecords(const Core& core)
{
    std::vector<pugi::xml_node> kept;
    const pugi::xml_node prices
        = core.dataControls[Operation::GetProductPricesHistoryByClient].result.child("data").child("prices");
    for (pugi::xml_node record : prices.children("p"))
        if (recordPrice(record).value_or(0) > 0)
            kept.push_back(record);
    return kept;
}

// The steps depend on one another: the record's unit must exist, the base price follows from that
// unit, and the discount is measured against that base.
HistoricPriceChoice historicPriceChoice(Core& core, pugi::xml_node record)
{
    HistoricPriceChoice choice;
    choice.unit = lineText(record, "ui");
    const pugi::xml_node details = core.dataControls[Operation::GetProductDetails].result.child("data");
    const QByteArray unitId = choice.unit.toUtf8();
    // A unit the product no longer has ends it here, with base and discount still 0.
    if (!details.child("mus").find_child_by_attribute("mu", "i", unitId.constData())) {
        choice.refusal = Label::ProductHasNoSuchUnit;
        return choice;
    }
    const std::optional<ProductUnit> unit = productUnit(details, choice.unit);
    const QString productId = core.editing.product ? core.editing.product->id : QString();
    const ProductContext context = productContextFromText(core.editing.choiseAddProductType.value_or(QString()));
    // An open order is looked up by the current document type; in the other contexts the basket is
    // used, as productScreenPrices does too.
    const OpenDocumentFields document = openDocument(
        core.documents, context == ProductContext::OpenOrder ? core.documents.orderType : OrderType::Basket);
    const ProductLineIndex index(document.items ? DocumentItemsView(*document.items).productLines() : pugi::xml_node());
    // The first price found wins: the answered one, then that of a document line, then the unit's
    // own, then 0. With 8.40 answered, 9.00 on the line and 10.00 on the unit, net is 8.40;
    // without an answer it is 9.00.
    const double net
        = answeredNetPrice(core.dataControls[Operation::GetProductPrice].result.child("data"), productId, choice.unit)
              .value_or(documentLineNetPrice(index, productId, choice.unit, productScreenPreferredLots(core))
                            .value_or(unit ? unit->netPrice.value_or(0) : 0));
    const PricingSwitches switches{
        switchOn(core, Switch::DiscountGroupLimit), switchOn(core, Switch::StandardPriceAboveListKept)};
    // With discount limits on, the base does not fall below the standard price: standard 12 and
    // net 9.5 give 12. With them off it is 9.5. The result is rounded to four decimals.
    choice.base = roundDecimal(switches.discountLimits ? std::max(unit ? unit->standardPrice : 0, net) : net, 4);
    const DiscountLimitContext limit{
        .orderType = core.documents.orderType,
        .discountGroup = core.editing.basketProductDiscountGroup.value_or(QString()),
        .branchCode = document.client && document.clientObject
            ? documentBranchCode(
                core.dataControls[Operation::Login].result.child("data"), *document.client, *document.clientObject)
            : std::nullopt,
    };
    // The record's price goes in as text, the way a typed sell price would. A record at 8.00 on a
    // base of 10.00 needs 20 percent off.
    const DiscountEntry entry
        = sellPriceEntry(decimalText(recordPrice(record).value_or(0)), choice.base, switches, limit);
    choice.refusal = entry.refusal;
    choice.specificDiscount = entry.percent;
    return choice;
}

// The choice is worked out here, after the question, so it uses the state at that moment. On a
// refusal the toast is shown and the history screen stays open.
void productPricesHistoryScreenSet(Core& core, pugi::xml_node record)
{
    log(core, "set");
    const HistoricPriceChoice choice = historicPriceChoice(core, record);
    if (choice.refusal) {
        toastShow(core, *choice.refusal);
        return;
    }
    core.editing.measureUnit = choice.unit;
    core.editing.basketProductDiscountPrice = choice.base;
    core.editing.basketProductSpecificDiscount = choice.specificDiscount;
    // The kept provision belonged to the former price, so its inputs and its answer both go.
    core.editing.basketProductCalculateProfitList.reset();
    core.dataControls[Operation::CalculateProductProfit].result.reset();
    actionBarBack(core);
}

void productPricesHistoryScreenBuild(Core& core)
{
    log(core, "build");
    // Row ids are positions in this vector, so the callback has to read from the same one.
    auto records = std::make_shared<std::vector<pugi::xml_node>>(productPricesHistoryRecords(core));
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const pugi::xml_node record = (*records)[i];
        // Quantity 3 and unit "PCS" read "3 pcs x " and then the price.
        const QString sold = (lineText(record, "q") + QLatin1Char(' ') + lineText(record, "un") + QStringLiteral(" x ")
            + amountOf(core, recordPrice(record).value_or(0), currencyFormatter))
                                 .toLower();
        choices.push_back({.id = QString::number(i),
            .label = Markup::plain(lineText(record, "d").left(10)),
            .subLabel = Markup::plain(sold)});
    }
    Core* corePtr = &core;
    singleChoiceScreenBuild(core,
        {
            .title = Label::SoldAtPrices,
            .rowType = RowType::LabelSubLabel,
            .choices = std::move(choices),
            .selected = {},
            .onSet =
                [corePtr, records](const Choice& chosen) {
                    log(*corePtr, "set confirmation");
                    // The id "2" leads back to the third record.
                    const pugi::xml_node record = records->at(chosen.id.toULongLong());
                    warningScreenBuild(*corePtr, Message::ConfirmSetPriceAndUnit,
                        [corePtr, record] { productPricesHistoryScreenSet(*corePtr, record); });
                },
            .onRefresh = [corePtr] { dataControlRefresh(*corePtr, Operation::GetProductPricesHistoryByClient); },
            .area = QStringLiteral("Product prices history screen"),
        });
}

void productPricesHistoryScreenRemove(Core& core)
{
    log(core, "remove");
    choiceScreenRemove(core);
}
