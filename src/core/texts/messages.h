// The titles and texts of the error, notice and confirmation dialogs in both languages, addressed by row number.
#pragma once

#include <QString>
#include <optional>
#include <span>

// One dialog per row; the value is the fixed row number, which server error codes also name. Numbers 38, 41 and
// 42 have no row.
enum class Message : int {
    NoResults = 0,
    LocalDatabaseConnectError = 1,
    LocalDatabaseCreateTableError = 2,
    LocalDatabaseSelectError = 3,
    LocalDatabaseDeleteError = 4,
    LocalDatabaseInsertError = 5,
    OnlineDatabaseLoadError = 6,
    ConfirmLogout = 7,
    ConfirmExit = 8,
    ResetOrder = 9,
    KeepOrderInDrafts = 10,
    OrderSaved = 11,
    NewVersionAvailable = 12,
    RemoveProduct = 13,
    RemovePromoPackage = 14,
    OrderPlaced = 15,
    ConfirmPlaceOrder = 16,
    OrderRemoveClientAndObject = 17,
    ConfirmClearCache = 18,
    OrderHasNoInvoice = 19,
    FilterDatesIncorrect = 20,
    OrderDeleted = 21,
    ConfirmDeleteOrder = 22,
    ObligationHasNoInvoice = 23,
    OrderDeleteNote = 24,
    RemoveOrderEdit = 25,
    ConfirmEditOrder = 26,
    ConfirmEditOrderCopy = 27,
    ConfirmSaveOrderEdit = 28,
    OrderEdited = 29,
    OrderRemoved = 30,
    ConfirmRemoveOrder = 31,
    WrongPassword = 32,
    UserNotTrader = 33,
    MoreThanOneSalesPerson = 34,
    ProductNotFromOneLot = 35,
    LotChanged = 36,
    OnlineDatabaseSelectError = 37,
    OrderSaveError = 39,
    OrderRemoveError = 40,
    DeleteClientOrderDate = 43,
    DeleteClientOrderNumber = 44,
    OrderDeleteSpecificDiscount = 45,
    SetSpecificDiscountCorrectLines = 46,
    UnpaidBillsRemoveClientAndObject = 47,
    ConfirmPayEntireDuty = 48,
    ConfirmPayAmount = 49,
    PaymentSuccessful = 50,
    DeleteSpecificDiscountCorrectLines = 51,
    CorrectLotOfOrderLines = 52,
    ChangeStoreAndStorageLocation = 53,
    SetSpecificOverchargeCorrectLines = 54,
    SetSpecificDiscount = 55,
    SetSpecificOvercharge = 56,
    DeleteSellPrice = 57,
    ProductDeleteSpecificDiscount = 58,
    ResetTransferOrder = 59,
    ConfirmPlaceTransferOrder = 60,
    ConfirmEditTransferOrder = 61,
    KeepTransferOrderInDrafts = 62,
    RemoveTransferOrderEdit = 63,
    TransferOrderDeleteNote = 64,
    TransferOrderPlaced = 65,
    TransferOrderEdited = 66,
    RequestSalaryCalculation = 67,
    CalculationRequested = 68,
    NewMessages = 69,
    TransferOrderDeleted = 70,
    ConfirmDeleteTransferOrder = 71,
    ConfirmEditTransferOrderCopy = 72,
    SelectWholeMonth = 73,
    NoSalaryParameters = 74,
    SelectPeriodUpToDayBack = 75,
    ConfirmDeleteWarehouseReceipt = 76,
    ConfirmEditWarehouseReceipt = 77,
    OnlineDatabaseWrongFormat = 78,
    EncryptionError = 79,
    ConfirmUpdateOfflineDatabase = 80,
    OfferPlaced = 81,
    OfferEdited = 82,
    ConfirmPlaceOffer = 83,
    ConfirmEditOffer = 84,
    ResetOffer = 85,
    SalaryCurrentMonthOnly = 86,
    ResetWarehouseReceipt = 87,
    ConfirmPlaceWarehouseReceipt = 88,
    KeepWarehouseReceiptInDrafts = 89,
    RemoveWarehouseReceiptEdit = 90,
    WarehouseReceiptDeleteNote = 91,
    WarehouseReceiptPlaced = 92,
    WarehouseReceiptEdited = 93,
    ResetPhysicalInventory = 94,
    ConfirmSendPhysicalInventory = 95,
    DataSent = 96,
    NoPhysicalInventoryEntries = 97,
    WarehouseOrderConfirmPlaceReceipt = 98,
    RemoveProductInventory = 99,
    AccessNotAllowed = 100,
    OperatingSystemNotSupported = 101,
    SearchDataIncorrect = 102,
    ConfirmClearOfflineDatabase = 103,
    RemoveEnteredContent = 104,
    ConfirmCreateClient = 105,
    AddClientRemoveContent = 106,
    InvalidVatNumber = 107,
    ClientCreated = 108,
    ConfirmCreateObject = 109,
    AddObjectRemoveContent = 110,
    ObjectCreated = 111,
    AddObjectRemoveClient = 112,
    DeviceNotSupported = 113,
    DetermineLocation = 114,
    GpsAddressNotFound = 115,
    TurnOnGps = 116,
    ConfirmDeleteOffer = 117,
    MinimumPackingNotMet = 118,
    CalculateOrderProvision = 119,
    UnpackedExceedsFree = 120,
    ServiceNotAvailable = 121,
    SetVisitStart = 122,
    SetVisitEnd = 123,
    ConfirmPlaceVisit = 124,
    VisitPlaced = 125,
    ResetVisit = 126,
    NoMinimumPacking = 127,
    VisitRemoveClientAndObject = 128,
    ResetEnteredVisit = 129,
    ConfirmVisitStart = 130,
    ConfirmVisitEnd = 131,
    RemoveVisitResult = 132,
    ConfirmSendVisit = 133,
    VisitSent = 134,
    VisitSaveError = 135,
    FeatureWrongForOperatingSystem = 136,
    ClientHasOverdueDebt = 137,
    ClientWithSameUic = 138,
    TransferClientWithSameUic = 139,
    RemoveAddedQuantity = 140,
    QuantityExceedsRequired = 141,
    BarcodeNotInWarehouseOrder = 142,
    RequestedQuantityAdded = 143,
    ConfirmExitWarehouseOrder = 144,
    QuantityAlreadyFulfilled = 145,
    ConfirmSetPriceAndUnit = 146,
    PrintingSuccessful = 147,
    PrintingError = 148,
    ConfirmPrintFiscalVoucher = 149,
    NoPrinterSelected = 150,
    ConfirmPrintReversalOperatorError = 151,
    ConfirmPrintXReport = 152,
    ConfirmPrintZReport = 153,
    PrinterRestarted = 154,
    RestartError = 155,
    PrintingInsufficientCash = 156,
    ConfirmExitObjectEdit = 157,
    ConfirmEditObject = 158,
    ObjectEdited = 159,
    RemoveClientAndObject = 160,
    NoTransferForNonWarehouseProducts = 161,
    ConfirmEditClient = 162,
    ConfirmExitClientEdit = 163,
    ConfirmEditClientDetails = 164,
    ClientEdited = 165,
    OrderWithoutUsnStatus = 166,
    NoLastPrintForDuplicate = 167,
    NoFiscalDeviceConnection = 168,
    PrintingWrongFormat = 169,
    DuplicateProductLines = 170,
    ConfirmPrintReversal = 171,
    FiscalPrinterUnavailableSearch = 172,
    MinimumOrderValue = 173,
    DocumentMayHaveBeenReceived = 174,
    SettingsNotSaved = 175,
    SettingsSetAside = 176,
    // A transaction's print whose receipt is printed and only its record was lost: the record goes again instead.
    ConfirmSendFiscalRecordAgain = 177,
    FiscalRecordSentAgain = 178,
    // The print of a receipt whose printer answer never came: the agent says whether it came out before any reprint.
    ConfirmReceiptPrintedBefore = 179,
    // A changed document sent while an earlier version's outcome is unknown: where that one would show.
    EarlierOrderMayBeBooked = 180,
    EarlierOfferMayBeBooked = 181,
    EarlierTransferMayBeBooked = 182,
    EarlierReceiptMayBeBooked = 183,
    EarlierPaymentMayBeBooked = 184,
    EarlierClientChangeMayBeBooked = 185,
    // A reloaded list of debts shows a payment whose answer never came booked.
    UnansweredPaymentBooked = 186,
    // A changed new client or object form sent while an earlier version's outcome is unknown.
    EarlierNewClientMayBeBooked = 187,
    EarlierNewObjectMayBeBooked = 188,
};

// A dialog's title and text in one language.
struct MessageText {
    QString name;
    QString info;
};

// One row of the dialog table in both languages (UTF-8).
struct MessageRow {
    Message message;
    const char* enName;
    const char* enInfo;
    const char* bgName;
    const char* bgInfo;
};

// Every row, in number order.
std::span<const MessageRow> messagesList();

const MessageRow& messageRow(Message message);

// The row's title and text in the language of that `languagesList` index; an unknown index gives the default
// language's texts.
MessageText messageText(Message message, int language);

// The row that bears this number, for server error codes; nothing when no row has it.
std::optional<Message> messageFromNumber(int number);

// The text with every "{0}" replaced by `first` and every "{1}" by `second`, in one pass, so that nothing in the
// values is read as a placeholder.
QString fillPlaceholders(const QString& text, const QString& first, const QString& second);

// The lot question of a product that cannot be taken from one lot: the title as it stands, the text naming the
// product and the lot method that would be used instead.
MessageText productNotFromOneLotText(int language, const QString& product, const QString& lotMethod);
