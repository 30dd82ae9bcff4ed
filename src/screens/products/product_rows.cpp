/*
 * Describes a product list whose rows are made one by one through a callback. In a context that
 * fills a document, rows also show the quantity already added and carry a stepper. A step writes
 * the line, drops the line index the rows share and stores the shared object, so the next row made
 * sees the new quantity. The remaining functions connect a list to the stock request and a tapped
 * row to the product screen.
 */
#include "screens/products/product_rows.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "core/texts/labels.h"
#include "documents/line_index.h"
#include "documents/quantity_stepper.h"
#include "documents/record_fields.h"
#include "screens/products/product_catalogue.h"
#include "screens/products/product_screen_state.h"
#include "server/account_config.h"
#include "server/availability_request.h"
#include "server/diagnostic_log.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/settings_store.h"
#include "ui/lists/quantity_stepper.h"

#include <optional>

namespace {

// The open document's lines by product, made again after each write, so a shown row always reads the document.
struct DocumentLines {
    // Empty means it has to be built again before the next read.
    std::optional<ProductLineIndex> index;
    // The rows of one list share this object, so many rows cost one pass over the document. The
    // reference returned holds until the index is reset.
    const ProductLineIndex& of(Core& core)
    {
        if (!index) {
            OpenDocumentFields document = openDocument(core.documents, core.documents.orderType);
            index.emplace(document.items ? DocumentItemsView(*document.items).productLines() : pugi::xml_node());
        }
        return *index;
    }
};

// Gathers what a line written by the stepper needs. Lot, store and location come from the basket's
// and the user's settings, not from core.editing, which belongs to the product screen.
SteppedProduct steppedProduct(Core& core, pugi::xml_node product)
{
    // The lot mode serves as a position in the table, so the table's order has to match the enum's
    // values.
    const LotMethodRow& lot = basketLotsList.at(static_cast<std::size_t>(core.documents.basket.lot));
    OpenDocumentFields document = openDocument(core.documents, core.documents.orderType);
    return {
        .productId = productIdOf(product),
        .code = productCode(product),
        .name = productName(product),
        .unit = QString::fromUtf8(product.attribute("mu").value()),
        .standardPrice = recordAttributeNumber(product, "stdp"),
        .lot = QString::fromUtf8(lot.value),
        .lotName = bilingualText(lot.name, core.user.language),
        .store = core.user.store.value_or(QString()),
        .storageLocation = core.user.storageLocation,
        .specificDiscount = document.order ? static_cast<double>(document.order->specificDiscount) : 0.0,
    };
}

} // namespace

// With no context set the text is empty and the answer is false.
bool productsEditingContext(const Core& core)
{
    const QString context = core.editing.choiseAddProductType.value_or(QString());
    return context == QLatin1String("open_order") || context == QLatin1String("open_transfer")
        || context == QLatin1String("open_warehouse_receipt");
}

QString measureUnitName(const Core& core, const QString& unitId)
{
    return loginName(core, LoginList::MeasureUnits, unitId);
}

RowType productRowType(const Core& core)
{
    return switchOn(core, Switch::TwoLineNames) ? RowType::TwoLabelsSubLabel : RowType::LabelSubLabel;
}

ListDescription productListDescription(Core& core, std::shared_ptr<const ProductCatalogue> catalogue, QString area)
{
    Core* corePtr = &core;
    // Decided once for the whole list; rows made later do not look at the context again.
    const bool editing = productsEditingContext(core);
    auto lines = std::make_shared<DocumentLines>();
    ListDescription list;
    list.type = productRowType(core);
    list.count = catalogue->count();
    list.area = std::move(area);
    // The callbacks hold the catalogue through a shared pointer, so it lives as long as the list
    // uses it.
    list.searchText = [catalogue](int index) { return catalogue->searchText(index).toString(); };
    list.matching = [catalogue](const QString& query) { return catalogue->matching(query); };
    list.row = [corePtr, catalogue, editing, lines, type = list.type](int index) {
        Core& core = *corePtr;
        const pugi::xml_node product = catalogue->product(index);
        const QString code = productCode(product);
        RowDescription row;
        row.type = type;
        row.label = Markup::plain(productName(product));
        row.showFullLabel = true;
        row.name = productIdOf(product);
        row.onTap = [corePtr, product] { productScreenViewProduct(*corePtr, product); };
        const QString caption = labelText(Label::Code, core.user.language) + QStringLiteral(": ") + code;
        // Rows of a list for viewing end here, without touching the open document.
        if (!editing) {
            row.subLabel = Markup::plain(caption.toLower());
            return row;
        }
        const QString productId = productIdOf(product);
        // A product not yet in the document has no value here, which is passed on as no quantity
        // and an empty unit name.
        const std::optional<AddedQuantity> added = addedQuantity(lines->of(core), productId);
        row.subLabel = listAddedQuantity(caption, added ? std::optional<double>(added->total) : std::nullopt,
            added ? measureUnitName(core, added->unit) : QString());
        const QString unit = QString::fromUtf8(product.attribute("mu").value());
        StepperTarget target{
            .index = index,
            .productId = productId,
            .code = code,
            .unitId = unit,
            .unitName = measureUnitName(core, unit),
            .productLines =
                [corePtr] {
                    // Looked up at each call instead of being captured, because the steps change
                    // the document's lines.
                    OpenDocumentFields document = openDocument(corePtr->documents, corePtr->documents.orderType);
                    return document.items ? DocumentItemsView(*document.items).productLines() : pugi::xml_node();
                },
            .writeLine =
                [corePtr, product, lines](int steps) {
                    stepperWriteLine(openDocument(corePtr->documents, corePtr->documents.orderType),
                        steppedProduct(*corePtr, product), steps);
                    // Has to follow the write: an index built before it would still hold the old
                    // quantity. The shared object is stored last, with the new line in it.
                    lines->index.reset();
                    sharedObjectSet(*corePtr);
                },
        };
        row.rightIcons = quantityStepperIcons(core, std::move(target));
        return row;
    };
    return list;
}

// Adds the callback to a list description already made; its row indexes are positions in the same
// catalogue, so both must belong together.
void productListAsksAvailability(Core& core, ListDescription& list, std::shared_ptr<const ProductCatalogue> catalogue)
{
    Core* corePtr = &core;
    list.onRowsShown = [corePtr, catalogue](const std::vector<int>& indexes) {
        auto& visible = corePtr->lists.currentVisibleScrollItems;
        // The former rows go first, so the list holds just the rows now in view, as pairs of row
        // item and product id. It is filled before the check, which is handed nothing but core.
        visible.clear();
        for (const int index : indexes)
            visible.append({searchableListRowItem(*corePtr, index), QVariant(productIdOf(catalogue->product(index)))});
        getAvailableQuantitiesCheck(*corePtr);
    };
}

void productScreenViewProduct(Core& core, pugi::xml_node row)
{
    errorReportingAddToConsole(core, QStringLiteral("Product screen: view product"));
    // The product is opened before its details are requested, and the target screen is noted
    // before loading starts.
    productScreenOpen(core, row);
    core.navigation.nextScreen = Screen::Product;
    core.navigation.changeScreenType = ChangeType::Forward;
    dataControlSetRequest(core, Operation::GetProductDetails);
    dataControlShowLoading(core, true);
}
