/*
 * Pairs each screen number with its text label and builds the run-time list of screens from those
 * pairs. The constant table is checked during compilation, so a row out of place stops the build
 * instead of giving a screen another one's label. makeScreensList then copies the rows in order
 * into a new list, which keeps the rule that a screen's number is also its position there.
 */
#include "core/tables/screens.h"

namespace {

// One row of the constant table. The number repeats what the position already says, and that
// repetition is what lets rowsInNumberOrder compare the two.
struct ScreenName {
    Screen index;
    const char* label;
};

// Rows must follow the numbers of Screen: Login is 0, Menu 1, and OpenOrder, the tenth row, 9.
// Labels are written out by hand and do not always mirror the enumerator, as with PaymentReserved
// and "payment" or DocumentType and "document_types", so renaming an enumerator leaves its label
// as it was.
constexpr std::array<ScreenName, screenCount> screenNames{{
    {Screen::Login, "login"},
    {Screen::Menu, "menu"},
    {Screen::User, "user"},
    {Screen::ProductsCategories, "products_categories"},
    {Screen::Affiliate, "affiliate"},
    {Screen::Store, "store"},
    {Screen::Company, "company"},
    {Screen::Language, "language"},
    {Screen::UiTheme, "ui_theme"},
    {Screen::OpenOrder, "open_order"},
    {Screen::Clients, "clients"},
    {Screen::ClientsObjects, "clients_objects"},
    {Screen::DocumentType, "document_types"},
    {Screen::Status, "status"},
    {Screen::PaymentMethod, "payment_method"},
    {Screen::DeliveryDate, "delivery_date"},
    {Screen::EndDateForPayment, "end_date_for_payment"},
    {Screen::ChoiseAddProductType, "choise_add_product_type"},
    {Screen::ContractedProducts, "contracted_products"},
    {Screen::AllProducts, "all_products"},
    {Screen::AccentsProducts, "accents_products"},
    {Screen::DivisionsProducts, "divisions_products"},
    {Screen::PromoPackages, "promo_packages"},
    {Screen::PromoPackageProducts, "promo_package_products"},
    {Screen::Product, "product"},
    {Screen::MeasureUnit, "measure_unit"},
    {Screen::PromoPackage, "promo_package"},
    {Screen::Reports, "reports"},
    {Screen::Orders, "orders"},
    {Screen::ClosedOrder, "closed_order"},
    {Screen::OrdersFilters, "orders_filters"},
    {Screen::UnpaidInvoicesByClient, "unpaid_invoices_by_client"},
    {Screen::PickFromLots, "pick_from_lots"},
    {Screen::Lots, "lots"},
    {Screen::BarcodeProducts, "barcode_products"},
    {Screen::Note, "note"},
    {Screen::Drafts, "drafts"},
    {Screen::DraftsOrders, "drafts_orders"},
    {Screen::DraftsOrder, "drafts_order"},
    {Screen::SearchProducts, "search_products"},
    {Screen::SpecificDiscount, "specific_discount"},
    {Screen::DateCustom, "date_custom"},
    {Screen::NumberOfCustom, "number_of_custom"},
    {Screen::UnpaidInvoicesByClientFilter, "unpaid_invoices_by_client_filter"},
    {Screen::UnpaidInvoice, "unpaid_invoice"},
    {Screen::PaymentReserved, "payment"},
    {Screen::StorageLocations, "storage_locations"},
    {Screen::CodingSystems, "coding_systems"},
    {Screen::AnalysisOfTheMargin, "analysis_of_the_margin"},
    {Screen::AnalysisOfTheMarginFilters, "analysis_of_the_margin_filters"},
    {Screen::Total, "total"},
    {Screen::Payments, "payments"},
    {Screen::Transaction, "transaction"},
    {Screen::PaymentsFilters, "payments_filters"},
    {Screen::Printer, "printer"},
    {Screen::Warehouse, "warehouse"},
    {Screen::OpenTransfer, "open_transfer"},
    {Screen::TransferSendingDate, "transfer_sending_date"},
    {Screen::TransferReceivingDate, "transfer_receiving_date"},
    {Screen::NotificationsReceivedTransfers, "notifications_received_transfers"},
    {Screen::Notifications, "notifications"},
    {Screen::NotificationsReadyOrders, "notifications_ready_orders"},
    {Screen::NotificationsProfits, "notifications_profits"},
    {Screen::NotificationsProfit, "notifications_profit"},
    {Screen::Transfers, "transfers"},
    {Screen::ClosedTransfer, "closed_transfer"},
    {Screen::TransfersFilters, "transfers_filters"},
    {Screen::WarehouseOrders, "warehouse_orders"},
    {Screen::WarehouseOrdersFilters, "warehouse_orders_filters"},
    {Screen::WarehouseReceipts, "warehouse_receipts"},
    {Screen::WarehouseReceiptsFilters, "warehouse_receipts_filters"},
    {Screen::ClosedWarehouseReceipt, "closed_warehouse_receipt"},
    {Screen::ClosedWarehouseOrder, "closed_warehouse_order"},
    {Screen::OfflineReserved, "offline"},
    {Screen::OpenWarehouseReceipt, "open_warehouse_receipt"},
    {Screen::UnpaidInvoicesViewTypes, "unpaid_invoices_view_types"},
    {Screen::AvailabilityInTheWarehouse, "availability_in_the_warehouse"},
    {Screen::CustomPropertyValues, "custom_property_values"},
    {Screen::AddClientAndObjectTypes, "add_client_and_object_types"},
    {Screen::VatSearch, "vat_search"},
    {Screen::VatCountryCode, "vat_country_code"},
    {Screen::AddClient, "add_client"},
    {Screen::AddObject, "add_object"},
    {Screen::Country, "country"},
    {Screen::GetAvailableQuantities, "get_available_quantities"},
    {Screen::OpenOrderProducts, "open_order_products"},
    {Screen::OpenOrderPromoPackages, "open_order_promo_packages"},
    {Screen::OpenVisit, "open_visit"},
    {Screen::Result, "result"},
    {Screen::Visits, "visits"},
    {Screen::VisitsFilters, "visits_filters"},
    {Screen::ClosedVisit, "closed_visit"},
    {Screen::SoldToClientProducts, "sold_to_client_products"},
    {Screen::ProductPricesHistory, "product_prices_history"},
    {Screen::Printers, "printers"},
    {Screen::FiscalPrinters, "fiscal_printers"},
    {Screen::FiscalPrinter, "fiscal_printer"},
    {Screen::EditObject, "edit_object"},
    {Screen::EditClient, "edit_client"},
    {Screen::UnpaidInvoicesByClientSearch, "unpaid_invoices_by_client_search"},
}};

// True when the row at each position i carries the number i. Being constexpr, it can run inside
// the static_assert below and costs nothing at run time. Only numbers are compared; a mistyped or
// repeated label passes.
constexpr bool rowsInNumberOrder()
{
    // Running to screenCount also catches a forgotten last row: the array would fill that place
    // with a zeroed row, whose number 0 differs from its position.
    for (int i = 0; i < screenCount; ++i)
        if (static_cast<int>(screenNames[static_cast<std::size_t>(i)].index) != i)
            return false;
    return true;
}
// Adding, removing or moving a screen needs the same change in the enum and in the table. If two
// neighbouring rows were swapped, say Menu and User, position 1 would hold number 2 and the build
// would stop here.
static_assert(rowsInNumberOrder(), "every screen row must sit at the position of its number");

} // namespace

// Returns a fresh list by value, so what one holder changes in its entries does not reach the
// constant table or a list made by another call.
ScreensList makeScreensList()
{
    ScreensList screens{};
    // The bound is the list's own size while screenNames is indexed without a check, so the list
    // must not be longer than the table. The third field of every entry starts as nullopt, with no
    // value yet. The labels are string literals, which live for the whole run.
    for (std::size_t i = 0; i < screens.size(); ++i)
        screens[i] = ScreenEntry{screenNames[i].index, screenNames[i].label, std::nullopt};
    return screens;
}
