// The numbered settings switches of the account configuration that the application reads.
#pragma once

// The value is the switch number the configuration server sends. Switches 1, 2, 4, 5 and 7 take effect when
// they are "0" (an absent one leaves the feature open); every other one when it is "1".
enum class Switch : int {
    EndDateForPaymentLocked = 1,
    SpecificDiscountsLocked = 2,
    AllProductsAlternativeCode = 3,
    DateCustomLocked = 4,
    NumberOfCustomLocked = 5,
    PaymentTypeLocked = 7,
    StorageLocationsOfSalesperson = 6,
    SelectAllClients = 8,
    LoginCws = 9,
    AnalysisOfTheMargin = 10,
    ProductListsExvan = 11,
    TransferOrders = 12,
    InvoiceByOrderDocumentType = 13,
    PrintOrderAtOnce = 14,
    StatusSetBySystem = 15,
    WithoutLotOnly = 16,
    ProductDetailsAvailable = 17,
    ProfitAction = 20,
    PaymentsLocked = 21,
    OrdersFromYesterdayOnly = 22,
    WarehouseOrders = 23,
    SpecificDiscountRowLocked = 24,
    AllTabFirst = 26,
    Offers = 27,
    WarehouseReceipt = 28,
    Messages = 29,
    AvailabilityInTheWarehouse = 30,
    WarehouseReceiptFixedDocumentType = 31,
    TypeOfExpenditure = 32,
    WarehouseReceiptFixedStatus = 33,
    WarehouseReceiptClientAndObject = 34,
    PaymentFixedStatus = 35,
    PaymentFixedDocumentType = 36,
    OfferStatusesFromFirmPlanned = 37,
    DebtRedFiveDaysAhead = 38,
    VatSearchObjectName = 39,
    MinimumPackingCheck = 40,
    Provisions = 41,
    Visits = 43,
    ClientFormUpperCase = 44,
    OverdueDebtRefusesOrder = 45,
    LeaveOutLocked = 46,
    TwoLineNames = 47,
    DiscountGroupLimit = 48,
    DeliveryMethod = 49,
    StandardPriceAboveListKept = 50,
    InvoiceOriginalAndDuplicate = 51,
    ClientAndObjectLocked = 52,
    AllDebtsOfClient = 53,
    Spgroup = 55,
    ObjectEditIcon = 56,
    NonWarehouseTransferCheck = 57,
    ClientEditIcon = 58,
    PaymentDocumentTypeReadOnly = 59,
    AllAffiliates = 60,
    MinimumOrderValue = 61,
    SearchByClient = 62,
    ObjectsToVisitFromServer = 63,
    AddClientLocked = 64,
    SingleReversalReceipt = 65,
    PayInCashForBankTransfer = 66,
};

// True for the switches whose effect applies when the account lists them with "0".
constexpr bool switchActsOnZero(Switch which)
{
    switch (which) {
    case Switch::EndDateForPaymentLocked:
    case Switch::SpecificDiscountsLocked:
    case Switch::DateCustomLocked:
    case Switch::NumberOfCustomLocked:
    case Switch::PaymentTypeLocked:
        return true;
    default:
        return false;
    }
}
