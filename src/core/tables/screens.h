// The screens of the application: their numbers, the table that builds and removes them, and the back stack.
#pragma once

#include <array>
#include <optional>
#include <vector>

struct Core;

// Every screen by number. PaymentReserved and OfflineReserved keep their numbers but lead nowhere.
enum class Screen : int {
    Login = 0,
    Menu = 1,
    User = 2,
    ProductsCategories = 3,
    Affiliate = 4,
    Store = 5,
    Company = 6,
    Language = 7,
    UiTheme = 8,
    OpenOrder = 9,
    Clients = 10,
    ClientsObjects = 11,
    DocumentType = 12,
    Status = 13,
    PaymentMethod = 14,
    DeliveryDate = 15,
    EndDateForPayment = 16,
    ChoiseAddProductType = 17,
    ContractedProducts = 18,
    AllProducts = 19,
    AccentsProducts = 20,
    DivisionsProducts = 21,
    PromoPackages = 22,
    PromoPackageProducts = 23,
    Product = 24,
    MeasureUnit = 25,
    PromoPackage = 26,
    Reports = 27,
    Orders = 28,
    ClosedOrder = 29,
    OrdersFilters = 30,
    UnpaidInvoicesByClient = 31,
    PickFromLots = 32,
    Lots = 33,
    BarcodeProducts = 34,
    Note = 35,
    Drafts = 36,
    DraftsOrders = 37,
    DraftsOrder = 38,
    SearchProducts = 39,
    SpecificDiscount = 40,
    DateCustom = 41,
    NumberOfCustom = 42,
    UnpaidInvoicesByClientFilter = 43,
    UnpaidInvoice = 44,
    PaymentReserved = 45,
    StorageLocations = 46,
    CodingSystems = 47,
    AnalysisOfTheMargin = 48,
    AnalysisOfTheMarginFilters = 49,
    Total = 50,
    Payments = 51,
    Transaction = 52,
    PaymentsFilters = 53,
    Printer = 54,
    Warehouse = 55,
    OpenTransfer = 56,
    TransferSendingDate = 57,
    TransferReceivingDate = 58,
    NotificationsReceivedTransfers = 59,
    Notifications = 60,
    NotificationsReadyOrders = 61,
    NotificationsProfits = 62,
    NotificationsProfit = 63,
    Transfers = 64,
    ClosedTransfer = 65,
    TransfersFilters = 66,
    WarehouseOrders = 67,
    WarehouseOrdersFilters = 68,
    WarehouseReceipts = 69,
    WarehouseReceiptsFilters = 70,
    ClosedWarehouseReceipt = 71,
    ClosedWarehouseOrder = 72,
    OfflineReserved = 73,
    OpenWarehouseReceipt = 74,
    UnpaidInvoicesViewTypes = 75,
    AvailabilityInTheWarehouse = 76,
    CustomPropertyValues = 77,
    AddClientAndObjectTypes = 78,
    VatSearch = 79,
    VatCountryCode = 80,
    AddClient = 81,
    AddObject = 82,
    Country = 83,
    GetAvailableQuantities = 84,
    OpenOrderProducts = 85,
    OpenOrderPromoPackages = 86,
    OpenVisit = 87,
    Result = 88,
    Visits = 89,
    VisitsFilters = 90,
    ClosedVisit = 91,
    SoldToClientProducts = 92,
    ProductPricesHistory = 93,
    Printers = 94,
    FiscalPrinters = 95,
    FiscalPrinter = 96,
    EditObject = 97,
    EditClient = 98,
    UnpaidInvoicesByClientSearch = 99,
};

inline constexpr int screenCount = static_cast<int>(Screen::UnpaidInvoicesByClientSearch) + 1;

// One row of the screen table. Navigation calls `build` before the slide and the old screen's `remove` after it;
// both are filled in when the application wires its areas together. `scrollY` is where the screen's list stood
// when the screen was last left.
struct ScreenEntry {
    Screen index;
    const char* label;
    std::optional<double> scrollY;
    void (*build)(Core&) = nullptr;
    void (*remove)(Core&) = nullptr;
};

using ScreensList = std::array<ScreenEntry, screenCount>;

// The back stack of screens, last in first out.
using ScreensHistoryList = std::vector<Screen>;

// The screen table as it stands at start-up: every position unset and no operations filled in.
ScreensList makeScreensList();

inline ScreenEntry& screenEntry(ScreensList& screens, Screen screen)
{
    return screens.at(static_cast<std::size_t>(screen));
}

inline const ScreenEntry& screenEntry(const ScreensList& screens, Screen screen)
{
    return screens.at(static_cast<std::size_t>(screen));
}
