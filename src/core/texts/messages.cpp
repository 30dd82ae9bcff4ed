/*
 * Holds the dialog messages in English and Bulgarian and turns a message number into a title and a
 * text in the wanted language. The rows form one constant table sorted by number; the order is
 * checked at compile time because findRow depends on it for its binary search. Lookups by
 * enumerator go through messageRow, which expects a row to exist, while plain integers go through
 * messageFromNumber, which reports an unknown number as no value. messageText then picks the
 * language columns and converts them to QString. The text with placeholders is completed
 * afterwards by fillPlaceholders, so the table itself is never changed.
 */
#include "core/texts/messages.h"

#include "languages/languages.h"

#include <algorithm>
#include <array>

namespace {

// Rows in number order: title and text in English, then in Bulgarian.
constexpr std::array<MessageRow, 186> rows{{
    {Message::NoResults, "Result", "No results were found!", "Резултат", "Няма намерени резултати!"},
    {Message::LocalDatabaseConnectError, "Database", "Error connecting to local database!", "База данни",
        "Грешка при свързване с локалната база данни!"},
    {Message::LocalDatabaseCreateTableError, "Database", "Error creating a table in the local database!", "База данни",
        "Грешка при създаване на таблица в локалната база данни!"},
    {Message::LocalDatabaseSelectError, "Database", "Error when selecting an entry from the local database!",
        "База данни", "Грешка при извличане на запис от локалната база данни!"},
    {Message::LocalDatabaseDeleteError, "Database", "Error deleting an entry from the local database!", "База данни",
        "Грешка при изтриване на запис от локалната база данни!"},
    {Message::LocalDatabaseInsertError, "Database", "Error creating an entry in the local database!", "База данни",
        "Грешка при създаване на запис в локалната база данни!"},
    {Message::OnlineDatabaseLoadError, "Database", "Error loading online database!", "База данни",
        "Грешка при зареждане на онлайн базата данни!"},
    {Message::ConfirmLogout, "Logout", "Are you sure you want to logout?", "Изход от профила",
        "Сигурни ли сте, че искате да излезете от профила си?"},
    {Message::ConfirmExit, "Exit", "Are you sure you want to exit?", "Изход", "Сигурни ли сте, че искате да излезете?"},
    {Message::ResetOrder, "Order", "This option will reset your order?", "Поръчка",
        "Тази опция ще нулира поръчката ви. Продължавате ли?"},
    {Message::KeepOrderInDrafts, "Order", "This feature will keep this order in the 'Drafts'?", "Поръчка",
        "Тази функция ще запази поръчката в 'Чернови'. Продължавате ли?"},
    {Message::OrderSaved, "Order", "The order is successfully saved!", "Поръчка", "Поръчката е запазена успешно!"},
    {Message::NewVersionAvailable, "Update", "Available a new version of the application, please update!", "Обновяване",
        "Налична е нова версия на приложението, моля, обновете го!"},
    {Message::RemoveProduct, "Remove", "Are you sure you want to remove this product?", "Премахване",
        "Сигурни ли сте, че искате да премахнете този продукт?"},
    {Message::RemovePromoPackage, "Remove", "Are you sure you want to remove this promo package?", "Премахване",
        "Сигурни ли сте, че искате да премахнете този промо пакет?"},
    {Message::OrderPlaced, "Order", "The order is placed successfully!", "Поръчка", "Поръчката е създадена успешно!"},
    {Message::ConfirmPlaceOrder, "Order", "Are you sure you want to place an order?", "Поръчка",
        "Сигурни ли сте, че искате да създадете поръчка?"},
    {Message::OrderRemoveClientAndObject, "Order", "This option will remove the client and the client's object?",
        "Поръчка", "Тази опция ще премахне клиента и обекта на клиента. Продължавате ли?"},
    {Message::ConfirmClearCache, "Cache", "Are you sure you want to clear the cache?", "Кеш",
        "Сигурни ли сте, че искате да изчистите кеша?"},
    {Message::OrderHasNoInvoice, "Invoice", "The order has no invoice!\n\nDo you want to print the order?", "Фактура",
        "Поръчката няма фактура!\n\nЖелаете ли да отпечатате поръчката?"},
    {Message::FilterDatesIncorrect, "Filter", "The dates are incorrect!", "Филтър", "Посочените дати са некоректни!"},
    {Message::OrderDeleted, "Order", "The order is deleted successfully!", "Поръчка", "Поръчката е изтрита успешно!"},
    {Message::ConfirmDeleteOrder, "Order", "Are you sure you want to delete the order?", "Поръчка",
        "Сигурни ли сте, че искате да изтриете поръчката?"},
    {Message::ObligationHasNoInvoice, "Invoice", "The obligation has no invoice!", "Фактура",
        "Задължението няма фактура!"},
    {Message::OrderDeleteNote, "Order", "This option will delete note?", "Поръчка",
        "Тази опция ще изтрие бележката. Продължавате ли?"},
    {Message::RemoveOrderEdit, "Order",
        "This option will remove the edit of the order?\n\nIf subsequently the order is created, it will be created "
        "as new!",
        "Поръчка",
        "Тази опция ще премахне редакцията на поръчката. Продължавате ли?\n\nАко след това поръчката бъде създадена, "
        "тя ще бъде създадена като нова!"},
    {Message::ConfirmEditOrder, "Order",
        "Are you sure that you want to edit the order?\n\nThis option will reset your current order, if you have one "
        "and will set his own company, store and affiliate such order!",
        "Поръчка",
        "Сигурни ли сте, че искате да редактирате поръчката?\n\nТази опция ще нулира текущата ви поръчка, ако имате "
        "такава, и ще зададе собствената фирма, склада и филиала като тези на поръчката!"},
    {Message::ConfirmEditOrderCopy, "Order",
        "Are you sure that you want to edit a copy of the order?\n\nThis option will reset your current order, if you "
        "have one and will set his own company, store and affiliate such order!",
        "Поръчка",
        "Сигурни ли сте, че искате да редактирате копие на поръчката?\n\nТази опция ще нулира текущата ви поръчка, "
        "ако имате такава, и ще зададе собствената фирма, склада и филиала като тези на поръчката!"},
    {Message::ConfirmSaveOrderEdit, "Order", "Are you sure that you want to edit the order?", "Поръчка",
        "Сигурни ли сте, че искате да редактирате поръчката?"},
    {Message::OrderEdited, "Order", "The order is edited successfully!", "Поръчка", "Поръчката е редактирана успешно!"},
    {Message::OrderRemoved, "Order", "The order was removed successful!", "Поръчка", "Поръчката е премахната успешно!"},
    {Message::ConfirmRemoveOrder, "Order", "Are you sure you want to remove the order?", "Поръчка",
        "Сигурни ли сте, че искате да премахнете поръчката?"},
    {Message::WrongPassword, "Login", "Wrong username or password!", "Вход", "Грешно потребителско име или парола!"},
    {Message::UserNotTrader, "User", "The user is not a trader!", "Потребител", "Потребителят не е търговец!"},
    {Message::MoreThanOneSalesPerson, "User", "There is more than one sales person for this user!", "Потребител",
        "За този потребител има повече от един търговски представител!"},
    {Message::ProductNotFromOneLot, "Order",
        "Product '{0}' cannot be selected from the one lot!\n\nDo you want to change the method of selection lots of "
        "this product to '{1}'?",
        "Поръчка",
        "Продукт '{0}' не може да бъде изписан от една партида!\n\nЖелаете ли да промените начина на изписване от "
        "партиди за този продукт на '{1}'?"},
    {Message::LotChanged, "Lot", "The lot has been changed successfully!", "Партида", "Партидата е променена успешно!"},
    {Message::OnlineDatabaseSelectError, "Database", "Error selecting online database!", "База данни",
        "Грешка при избор на онлайн базата данни!"},
    {Message::OrderSaveError, "Order", "Error saving!", "Поръчка", "Грешка при запис!"},
    {Message::OrderRemoveError, "Order", "Error removing!", "Поръчка", "Грешка при премахване!"},
    {Message::DeleteClientOrderDate, "Order", "This option will delete the date custom?", "Поръчка",
        "Тази опция ще изтрие датата на поръчката на клиента. Продължавате ли?"},
    {Message::DeleteClientOrderNumber, "Order", "This option will delete the number of custom?", "Поръчка",
        "Тази опция ще изтрие номера на поръчката на клиента. Продължавате ли?"},
    {Message::OrderDeleteSpecificDiscount, "Order", "This option will delete the specific discount/overcharge?",
        "Поръчка", "Тази опция ще изтрие специфичната отстъпка/надценка. Продължавате ли?"},
    {Message::SetSpecificDiscountCorrectLines, "Specific discount/overcharge",
        "This option will set specific discount!\n\n Would you like to be corrected the discount/overcharge to "
        "current lines of the order too??",
        "Специфична отстъпка/надценка",
        "Тази опция ще зададе специфична отстъпка!\n\nЖелаете ли отстъпката/надценката да бъде коригирана и в "
        "текущите редове на поръчката?"},
    {Message::UnpaidBillsRemoveClientAndObject, "Unpaid bills",
        "This option will remove the client and the client's object?", "Неплатени сметки",
        "Тази опция ще премахне клиента и обекта на клиента. Продължавате ли?"},
    {Message::ConfirmPayEntireDuty, "Payment", "Are you sure you want to pay the entire duty?", "Плащане",
        "Сигурни ли сте, че искате да платите цялото задължение?"},
    {Message::ConfirmPayAmount, "Payment", "Are you sure you want to pay this amount?", "Плащане",
        "Сигурни ли сте, че искате да платите тази сума?"},
    {Message::PaymentSuccessful, "Payment", "Payment is successfully!", "Плащане", "Плащането е извършено успешно!"},
    {Message::DeleteSpecificDiscountCorrectLines, "Order",
        "This option will delete the specific discount/overcharge!\n\n Would you like to be corrected the "
        "discount/overcharge to current lines of the order too?",
        "Поръчка",
        "Тази опция ще изтрие специфичната отстъпка/надценка!\n\nЖелаете ли отстъпката/надценката да бъде "
        "коригирана и в текущите редове на поръчката?"},
    {Message::CorrectLotOfOrderLines, "Method to selection the lots",
        "Would you like to be corrected the lot to current lines of the order?", "Начин на изписване от партиди",
        "Желаете ли партидата да бъде коригирана в текущите редове на поръчката?"},
    {Message::ChangeStoreAndStorageLocation, "Store | Storage location",
        "It will change your store  and the storage location!\n\nWould you like to be corrected the store and the "
        "storage location to current lines of the order too?",
        "Склад | Складово място",
        "Ще бъдат променени складът и складовото място!\n\nЖелаете ли складът и складовото място да бъдат "
        "коригирани и в текущите редове на поръчката?"},
    {Message::SetSpecificOverchargeCorrectLines, "Specific discount/overcharge",
        "This option will set specific overcharge!\n\n Would you like to be corrected the discount/overcharge to "
        "current lines of the order too??",
        "Специфична отстъпка/надценка",
        "Тази опция ще зададе специфична надценка!\n\nЖелаете ли отстъпката/надценката да бъде коригирана и в "
        "текущите редове на поръчката?"},
    {Message::SetSpecificDiscount, "Specific discount/overcharge", "This option will set specific discount?",
        "Специфична отстъпка/надценка", "Тази опция ще зададе специфична отстъпка. Продължавате ли?"},
    {Message::SetSpecificOvercharge, "Specific discount/overcharge", "This option will set specific overcharge?",
        "Специфична отстъпка/надценка", "Тази опция ще зададе специфична надценка. Продължавате ли?"},
    {Message::DeleteSellPrice, "Product", "This option will delete sell price?", "Продукт",
        "Тази опция ще изтрие продажната цена. Продължавате ли?"},
    {Message::ProductDeleteSpecificDiscount, "Product", "This option will delete the specific discount/overcharge?",
        "Продукт", "Тази опция ще изтрие специфичната отстъпка/надценка. Продължавате ли?"},
    {Message::ResetTransferOrder, "Transfer order", "This option will reset your transfer order?", "Трансферна поръчка",
        "Тази опция ще нулира трансферната ви поръчка. Продължавате ли?"},
    {Message::ConfirmPlaceTransferOrder, "Transfer order", "Are you sure you want to place an transfer order?",
        "Трансферна поръчка", "Сигурни ли сте, че искате да създадете трансферна поръчка?"},
    {Message::ConfirmEditTransferOrder, "Transfer order", "Are you sure that you want to edit the transfer order?",
        "Трансферна поръчка", "Сигурни ли сте, че искате да редактирате трансферната поръчка?"},
    {Message::KeepTransferOrderInDrafts, "Transfer order",
        "This feature will keep this transfer order in the 'Drafts'?", "Трансферна поръчка",
        "Тази функция ще запази трансферната поръчка в 'Чернови'. Продължавате ли?"},
    {Message::RemoveTransferOrderEdit, "Transfer order",
        "This option will remove the edit of the transfer order?\n\nIf subsequently the transfer order is created, it "
        "will be created as new!",
        "Трансферна поръчка",
        "Тази опция ще премахне редакцията на трансферната поръчка. Продължавате ли?\n\nАко след това трансферната "
        "поръчка бъде създадена, тя ще бъде създадена като нова!"},
    {Message::TransferOrderDeleteNote, "Transfer order", "This option will delete note?", "Трансферна поръчка",
        "Тази опция ще изтрие бележката. Продължавате ли?"},
    {Message::TransferOrderPlaced, "Transfer order", "The transfer order is placed successfully!", "Трансферна поръчка",
        "Трансферната поръчка е създадена успешно!"},
    {Message::TransferOrderEdited, "Transfer order", "The transfer order is edited successfully!", "Трансферна поръчка",
        "Трансферната поръчка е редактирана успешно!"},
    {Message::RequestSalaryCalculation, "Orders",
        "This feature will request the salary calculation for the current month to today?\n\nAfter the request has "
        "been processed, you will receive a result message.",
        "Поръчки",
        "Тази функция ще заяви изчисляване на заплатата за текущия месец до днес. Продължавате ли?\n\nСлед като "
        "заявката бъде обработена, ще получите съобщение с резултата."},
    {Message::CalculationRequested, "Orders", "Calculation requested successfully!", "Поръчки",
        "Изчислението е заявено успешно!"},
    {Message::NewMessages, "Messages", "You have new messages!", "Съобщения", "Имате нови съобщения!"},
    {Message::TransferOrderDeleted, "Transfer order", "The transfer order is deleted successfully!",
        "Трансферна поръчка", "Трансферната поръчка е изтрита успешно!"},
    {Message::ConfirmDeleteTransferOrder, "Transfer order", "Are you sure you want to delete the transfer order?",
        "Трансферна поръчка", "Сигурни ли сте, че искате да изтриете трансферната поръчка?"},
    {Message::ConfirmEditTransferOrderCopy, "Transfer order",
        "Are you sure that you want to edit a copy of the transfer order?\n\nThis option will reset your current "
        "transfer order, if you have one and will set his own company and affiliate such transfer order!",
        "Трансферна поръчка",
        "Сигурни ли сте, че искате да редактирате копие на трансферната поръчка?\n\nТази опция ще нулира текущата ви "
        "трансферна поръчка, ако имате такава, и ще зададе собствената фирма и филиала като тези на трансферната "
        "поръчка!"},
    {Message::SelectWholeMonth, "Orders", "Please select one whole month!", "Поръчки",
        "Моля, изберете един цял месец!"},
    {Message::NoSalaryParameters, "Salary", "You have no parameters set for this calculation!", "Заплата",
        "Нямате зададени параметри за това изчисление!"},
    {Message::SelectPeriodUpToDayBack, "Orders", "Please select a period of the current day, up to a day back!",
        "Поръчки", "Моля, изберете период от текущия ден до един ден назад!"},
    {Message::ConfirmDeleteWarehouseReceipt, "Warehouse receipt",
        "Are you sure you want to delete the warehouse receipt?", "Складова разписка",
        "Сигурни ли сте, че искате да изтриете складовата разписка?"},
    {Message::ConfirmEditWarehouseReceipt, "Warehouse receipt",
        "Are you sure that you want to edit the warehouse receipt?\n\nThis option will reset your current warehouse "
        "order, if you have one and will set his own company, store and affiliate such warehouse receipt!",
        "Складова разписка",
        "Сигурни ли сте, че искате да редактирате складовата разписка?\n\nТази опция ще нулира вашата настояща "
        "складова разписка, ако имате такова и ще зададе собствената ви фирма, склада и филиала като тези на складово "
        "нареждане!"},
    {Message::OnlineDatabaseWrongFormat, "Database",
        "Error loading online database!\n\nThe data is not in the correct format.", "База данни",
        "Грешка при зареждане на онлайн базата данни!\n\nДанните не са в правилния формат."},
    {Message::EncryptionError, "Password", "Encryption error", "Парола", "Грешка при криптиране"},
    {Message::ConfirmUpdateOfflineDatabase, "Offline", "Are you sure you want to update the offline database?",
        "Офлайн", "Сигурни ли сте, че искате да обновите офлайн базата данни?"},
    {Message::OfferPlaced, "Offer", "The offer is placed successfully!", "Оферта", "Офертата е създадена успешно!"},
    {Message::OfferEdited, "Offer", "The offer is edited successfully!", "Оферта", "Офертата е редактирана успешно!"},
    {Message::ConfirmPlaceOffer, "Offer", "Are you sure you want to place an offer?", "Оферта",
        "Сигурни ли сте, че искате да създадете оферта?"},
    {Message::ConfirmEditOffer, "Offer",
        "Are you sure that you want to edit the offer?\n\nThis option will reset your current offer, if you have one "
        "and will set his own company, store and affiliate such offer!",
        "Оферта",
        "Сигурни ли сте, че искате да редактирате офертата?\n\nТази опция ще нулира текущата ви оферта, ако имате "
        "такава, и ще зададе собствената фирма, склада и филиала като тези на офертата!"},
    {Message::ResetOffer, "Offer", "This option will reset your offer?", "Оферта",
        "Тази опция ще нулира офертата ви. Продължавате ли?"},
    {Message::SalaryCurrentMonthOnly, "Salary", "You can only request a calculation for the current month!", "Заплата",
        "Можете да заявите изчисление само за текущия месец!"},
    {Message::ResetWarehouseReceipt, "Warehouse receipt", "This option will reset your warehouse receipt?",
        "Складова разписка", "Тази опция ще нулира складовата ви разписка. Продължавате ли?"},
    {Message::ConfirmPlaceWarehouseReceipt, "Warehouse receipt", "Are you sure you want to place an warehouse receipt?",
        "Складова разписка", "Сигурни ли сте, че искате да създадете складова разписка?"},
    {Message::KeepWarehouseReceiptInDrafts, "Warehouse receipt",
        "This feature will keep this warehouse receipt in the 'Drafts'?", "Складова разписка",
        "Тази функция ще запази складовата разписка в 'Чернови'. Продължавате ли?"},
    {Message::RemoveWarehouseReceiptEdit, "Warehouse receipt",
        "This option will remove the edit of the warehouse receipt?\n\nIf subsequently the warehouse receipt is "
        "created, it will be created as new!",
        "Складова разписка",
        "Тази опция ще премахне редакцията на складовата разписка. Продължавате ли?\n\nАко след това складовата "
        "разписка бъде създадена, тя ще бъде създадена като нова!"},
    {Message::WarehouseReceiptDeleteNote, "Warehouse receipt", "This option will delete note?", "Складова разписка",
        "Тази опция ще изтрие бележката. Продължавате ли?"},
    {Message::WarehouseReceiptPlaced, "Warehouse receipt", "The warehouse receipt is placed successfully!",
        "Складова разписка", "Складовата разписка е създадена успешно!"},
    {Message::WarehouseReceiptEdited, "Warehouse receipt", "The warehouse receipt is edited successfully!",
        "Складова разписка", "Складовата разписка е редактирана успешно!"},
    {Message::ResetPhysicalInventory, "Availability in the warehouse",
        "This option will reset the entered physical inventory?", "Наличност в склада",
        "Тази опция ще нулира въведената физическа наличност. Продължавате ли?"},
    {Message::ConfirmSendPhysicalInventory, "Availability in the warehouse",
        "Are you sure you want to send the entered physical inventory?", "Наличност в склада",
        "Сигурни ли сте, че искате да изпратите въведената физическа наличност?"},
    {Message::DataSent, "Availability in the warehouse", "Data sent successfully!", "Наличност в склада",
        "Данните са изпратени успешно!"},
    {Message::NoPhysicalInventoryEntries, "Availability in the warehouse",
        "You do not have any physical inventory entries!\n\nAre you sure you want to send data that there is no "
        "difference in physical inventory?",
        "Наличност в склада",
        "Нямате въведена физическа наличност!\n\nСигурни ли сте, че искате да изпратите данни, че няма разлика във "
        "физическата наличност?"},
    {Message::WarehouseOrderConfirmPlaceReceipt, "Warehouse order",
        "Are you sure you want to place an warehouse receipt?", "Складово нареждане",
        "Сигурни ли сте, че искате да създадете складова разписка?"},
    {Message::RemoveProductInventory, "Availability in the warehouse",
        "Are you sure you want to remove the entered inventory for this product?", "Наличност в склада",
        "Сигурни ли сте, че искате да премахнете въведената наличност за този продукт?"},
    {Message::AccessNotAllowed, "Access", "Required access is not allowed!\n\nYou can not access this feature.",
        "Достъп", "Необходимият достъп не е разрешен!\n\nНямате достъп до тази функция."},
    {Message::OperatingSystemNotSupported, "Access", "Our operating system does not support this feature!", "Достъп",
        "Операционната ви система не поддържа тази функция!"},
    {Message::SearchDataIncorrect, "Search", "Search can not be done!\n\nSome of the data is not correct.!", "Търсене",
        "Търсенето не може да бъде извършено!\n\nНякои от данните не са коректни!"},
    {Message::ConfirmClearOfflineDatabase, "Offline", "Are you sure you want to clear the offline database?", "Офлайн",
        "Сигурни ли сте, че искате да изчистите офлайн базата данни?"},
    {Message::RemoveEnteredContent, "Content", "This option will remove the entered content?", "Съдържание",
        "Тази опция ще премахне въведеното съдържание. Продължавате ли?"},
    {Message::ConfirmCreateClient, "Add a client", "Are you sure you want to create a new client?",
        "Добавяне на клиент", "Сигурни ли сте, че искате да създадете нов клиент?"},
    {Message::AddClientRemoveContent, "Add a client", "This option will remove the entered content?",
        "Добавяне на клиент", "Тази опция ще премахне въведеното съдържание. Продължавате ли?"},
    {Message::InvalidVatNumber, "Add a client", "Not valid!", "Добавяне на клиент", "Невалиден ДДС номер!"},
    {Message::ClientCreated, "Add a client", "The client successfully created!", "Добавяне на клиент",
        "Клиентът е създаден успешно!"},
    {Message::ConfirmCreateObject, "Add object", "Are you sure you want to create a new object?", "Добавяне на обект",
        "Сигурни ли сте, че искате да създадете нов обект?"},
    {Message::AddObjectRemoveContent, "Add object", "This option will remove the entered content?", "Добавяне на обект",
        "Тази опция ще премахне въведеното съдържание. Продължавате ли?"},
    {Message::ObjectCreated, "Add object", "The object successfully created!", "Добавяне на обект",
        "Обектът е създаден успешно!"},
    {Message::AddObjectRemoveClient, "Add object", "This option will remove the client?", "Добавяне на обект",
        "Тази опция ще премахне клиента. Продължавате ли?"},
    {Message::DeviceNotSupported, "Access", "Your device does not support this feature!", "Достъп",
        "Устройството ви не поддържа тази функция!"},
    {Message::DetermineLocation, "GPS coordinates", "This feature will try to determine your current location?",
        "GPS координати", "Тази функция ще се опита да определи текущото ви местоположение. Продължавате ли?"},
    {Message::GpsAddressNotFound, "GPS coordinates", "The address of that GPS coordinates was not found!",
        "GPS координати", "Не е намерен адрес за тези GPS координати!"},
    {Message::TurnOnGps, "Access", "Please turn on the GPS device feature!", "Достъп",
        "Моля, включете GPS функцията на устройството!"},
    {Message::ConfirmDeleteOffer, "Offer", "Are you sure you want to delete the offer?", "Оферта",
        "Сигурни ли сте, че искате да изтриете офертата?"},
    {Message::MinimumPackingNotMet, "Order",
        "The quantity of the following non-warehouse products does not qualify for a minimum packing quantity!",
        "Поръчка", "Количеството на следните нескладови продукти не отговаря на минималното количество в опаковка!"},
    {Message::CalculateOrderProvision, "Order", "This feature will calculate the provision of your current order?",
        "Поръчка", "Тази функция ще изчисли комисионата по текущата ви поръчка. Продължавате ли?"},
    {Message::UnpackedExceedsFree, "Order",
        "The quantity of the following products ordered from the warehouse 'Unpacked' exceeds the free!", "Поръчка",
        "Количеството на следните продукти, поръчани от склад 'Разопаковани', надвишава свободното!"},
    {Message::ServiceNotAvailable, "Add a client", "The service not available now!", "Добавяне на клиент",
        "Услугата в момента не е налична!"},
    {Message::SetVisitStart, "Visit", "Set start of visit?", "Посещение", "Да се зададе ли начало на посещението?"},
    {Message::SetVisitEnd, "Visit", "Set end of Visit?", "Посещение", "Да се зададе ли край на посещението?"},
    {Message::ConfirmPlaceVisit, "Visit", "Are you sure you want to place visit?", "Посещение",
        "Сигурни ли сте, че искате да запишете посещението?"},
    {Message::VisitPlaced, "Visit", "The visit is placed successfully!", "Посещение",
        "Посещението е записано успешно!"},
    {Message::ResetVisit, "Visit", "This option will reset your visit?", "Посещение",
        "Тази опция ще нулира посещението ви. Продължавате ли?"},
    {Message::NoMinimumPacking, "Order",
        "On the following non-warehousing products, there is no minimum packing in the system!", "Поръчка",
        "За следните нескладови продукти няма зададено минимално количество в опаковка в системата!"},
    {Message::VisitRemoveClientAndObject, "Visit", "This option will remove the client and the client's object?",
        "Посещение", "Тази опция ще премахне клиента и обекта на клиента. Продължавате ли?"},
    {Message::ResetEnteredVisit, "Visit", "This option will reset your visit?", "Посещение",
        "Тази опция ще нулира посещението ви. Продължавате ли?"},
    {Message::ConfirmVisitStart, "Visit", "Will this feature set a start?", "Посещение",
        "Тази функция ще зададе начало. Продължавате ли?"},
    {Message::ConfirmVisitEnd, "Visit", "Will this feature set a end?", "Посещение",
        "Тази функция ще зададе край. Продължавате ли?"},
    {Message::RemoveVisitResult, "Visit", "This option will remove selected result?", "Посещение",
        "Тази опция ще премахне избрания резултат. Продължавате ли?"},
    {Message::ConfirmSendVisit, "Visit", "Are you sure you want to place an visit?", "Посещение",
        "Сигурни ли сте, че искате да запишете посещение?"},
    {Message::VisitSent, "Visit", "The visit is placed successfully!", "Посещение", "Посещението е записано успешно!"},
    {Message::VisitSaveError, "Visit", "Error saving!", "Посещение", "Грешка при запис!"},
    {Message::FeatureWrongForOperatingSystem, "Access", "The requested feature is incorrect for the operating system!",
        "Достъп", "Заявената функция е неподходяща за операционната система!"},
    {Message::ClientHasOverdueDebt, "Order", "Prohibition to place an order!\n\nThe client has a past due debt.",
        "Поръчка", "Забрана за създаване на поръчка!\n\nКлиентът има просрочено задължение."},
    {Message::ClientWithSameUic, "Add a client", "There is a client with the same UIC!", "Добавяне на клиент",
        "Вече има клиент със същия ЕИК!"},
    {Message::TransferClientWithSameUic, "Add a client",
        "There is a customer with the same UIC and qualifies to be transferred to another trader.\n\nDo you want the "
        "customer to be transferred to you?",
        "Добавяне на клиент",
        "Вече има клиент със същия ЕИК, който отговаря на условията за прехвърляне към друг търговец.\n\nЖелаете ли "
        "клиентът да бъде прехвърлен към вас?"},
    {Message::RemoveAddedQuantity, "Remove", "Are you sure you want to remove the added amount of this product?",
        "Премахване", "Сигурни ли сте, че искате да премахнете добавеното количество от този продукт?"},
    {Message::QuantityExceedsRequired, "Product", "The quantity selected exceeds what is required!", "Продукт",
        "Избраното количество надвишава изискваното!"},
    {Message::BarcodeNotInWarehouseOrder, "Barcode",
        "A product with this barcode does not exist in the warehouse order!", "Баркод",
        "В складовото нареждане няма продукт с този баркод!"},
    {Message::RequestedQuantityAdded, "Product", "Requested quantity successfully added!", "Продукт",
        "Заявеното количество е добавено успешно!"},
    {Message::ConfirmExitWarehouseOrder, "Warehouse order", "Are you sure you want to exit the warehouse order?",
        "Складово нареждане", "Сигурни ли сте, че искате да излезете от складовото нареждане?"},
    {Message::QuantityAlreadyFulfilled, "Product", "The required quantity is already fulfilled!", "Продукт",
        "Изискваното количество вече е изпълнено!"},
    {Message::ConfirmSetPriceAndUnit, "Price",
        "Are you sure you want to set this price and measure unit for the product!", "Цена",
        "Сигурни ли сте, че искате да зададете тази цена и мерна единица за продукта?"},
    {Message::PrintingSuccessful, "Printing", "Printing successful!", "Печат", "Успешен печат!"},
    {Message::PrintingError, "Printing", "Printing error!", "Печат", "Грешка при печат!"},
    {Message::ConfirmPrintFiscalVoucher, "Printing", "Are you sure you want to print a fiscal voucher?", "Печат",
        "Сигурни ли сте, че искате да отпечатате фискален бон?"},
    {Message::NoPrinterSelected, "Printing", "You have no printer selected!\n\nDo you want to choose?", "Печат",
        "Нямате избран принтер!\n\nЖелаете ли да изберете?"},
    {Message::ConfirmPrintReversalOperatorError, "Printing",
        "Are you sure you want to print the reversal receipt (operator error)?", "Печат",
        "Сигурни ли сте, че искате да отпечатате сторно бон (операторска грешка)?"},
    {Message::ConfirmPrintXReport, "Printing", "Are you sure you want to print the X report?", "Печат",
        "Сигурни ли сте, че искате да отпечатате X отчет?"},
    {Message::ConfirmPrintZReport, "Printing", "Are you sure you want to print the Z report?", "Печат",
        "Сигурни ли сте, че искате да отпечатате Z отчет?"},
    {Message::PrinterRestarted, "Restart", "The printer has restarted successfully!", "Рестарт",
        "Принтерът е рестартиран успешно!"},
    {Message::RestartError, "Restart", "Restart error!", "Рестарт", "Грешка при рестартиране!"},
    {Message::PrintingInsufficientCash, "Printing", "Printing error!\n\nInsufficient cash.", "Печат",
        "Грешка при печат!\n\nНедостатъчна наличност в касата."},
    {Message::ConfirmExitObjectEdit, "Object", "Are you sure you want to exit the edit?", "Обект",
        "Сигурни ли сте, че искате да излезете от редакцията?"},
    {Message::ConfirmEditObject, "Object", "Are you sure that you want to edit the object?", "Обект",
        "Сигурни ли сте, че искате да редактирате обекта?"},
    {Message::ObjectEdited, "Object", "The object is edited successfully!", "Обект", "Обектът е редактиран успешно!"},
    {Message::RemoveClientAndObject, "Client and object", "This option will remove the client and the client's object?",
        "Клиент и обект", "Тази опция ще премахне клиента и обекта на клиента. Продължавате ли?"},
    {Message::NoTransferForNonWarehouseProducts, "Transfer order",
        "For the following non-warehouse products, no transfer order can be made!", "Трансферна поръчка",
        "За следните нескладови продукти не може да бъде направена трансферна поръчка!"},
    {Message::ConfirmEditClient, "Client", "Are you sure that you want to edit the client?", "Клиент",
        "Сигурни ли сте, че искате да редактирате клиента?"},
    {Message::ConfirmExitClientEdit, "Client", "Are you sure you want to exit the edit?", "Клиент",
        "Сигурни ли сте, че искате да излезете от редакцията?"},
    {Message::ConfirmEditClientDetails, "Client", "Are you sure that you want to edit the client?", "Клиент",
        "Сигурни ли сте, че искате да редактирате клиента?"},
    {Message::ClientEdited, "Client", "The client is edited successfully!", "Клиент", "Клиентът е редактиран успешно!"},
    {Message::OrderWithoutUsnStatus, "Order",
        "Order without 'USN' cannot be created to a status higher than 'Planned'!", "Поръчка",
        "Поръчка без 'УНП' не може да бъде създадена със статус, по-висок от 'Планиран'!"},
    {Message::NoLastPrintForDuplicate, "Printing", "There is no last print for which duplicate printing is allowed!",
        "Печат", "Няма последен печат, за който е разрешен печат на дубликат!"},
    {Message::NoFiscalDeviceConnection, "Printing", "No connection to the fiscal device!", "Печат",
        "Няма връзка с фискалното устройство!"},
    {Message::PrintingWrongFormat, "Printing", "Error loading!\n\nThe data is not in the correct format.", "Печат",
        "Грешка при зареждане!\n\nДанните не са в правилния формат."},
    {Message::DuplicateProductLines, "Duplication", "Error!\n\nThe same product is available on more than one line.",
        "Дублиране", "Грешка!\n\nЕдин и същ продукт присъства на повече от един ред."},
    {Message::ConfirmPrintReversal, "Printing", "Are you sure you want to print the reversal receipt?", "Печат",
        "Сигурни ли сте, че искате да отпечатате сторно бон?"},
    {Message::FiscalPrinterUnavailableSearch, "Printing",
        "The fiscal printer of your choice is not available! Do you want to start a search?", "Печат",
        "Избрания от вас фискален принтер не е наличен!\n\nЖелаете ли да стартирате търсене?"},
    {Message::MinimumOrderValue, "Order", "The minimum value of an order is BGN 10. without VAT!", "Поръчка",
        "Минималната стойност на поръчка е 10 лв. без ДДС!"},
    {Message::DocumentMayHaveBeenReceived, "No answer",
        "The server did not answer. The document may have been received: sending it again unchanged cannot book it "
        "twice.",
        "Няма отговор",
        "Сървърът не отговори. Документът може да е получен: изпратен отново непроменен, той не може да бъде записан "
        "два пъти."},
    {Message::SettingsNotSaved, "Saving",
        "Your changes could not be saved on this device!\n\nThey are kept while the application stays open and are "
        "saved as soon as the device takes them again. Free some space on the device and do not close the application "
        "before your work is sent.",
        "Запис",
        "Промените ви не можаха да бъдат записани на устройството!\n\nТе се пазят, докато приложението е отворено, и "
        "ще бъдат записани веднага щом устройството ги приеме отново. Освободете място на устройството и не затваряйте "
        "приложението, преди работата ви да е изпратена."},
    {Message::SettingsSetAside, "Settings",
        "The saved settings on this device could not be read!\n\nA copy of them was kept and the application starts "
        "with new settings. Sign in again and check your profile.",
        "Настройки",
        "Записаните настройки на устройството не можаха да бъдат прочетени!\n\nКопие от тях е запазено и "
        "приложението започва с нови настройки. Влезте отново и проверете профила си."},
    {Message::ConfirmSendFiscalRecordAgain, "Printing",
        "The fiscal receipt of this payment is already printed; only its record has not reached the server.\n\nDo "
        "you want to send the record again? Nothing will be printed.",
        "Печат",
        "Фискалният бон на това плащане вече е отпечатан; само отбелязването му не е стигнало до сървъра.\n\n"
        "Желаете ли да изпратите отбелязването отново? Нищо няма да бъде отпечатано."},
    {Message::FiscalRecordSentAgain, "Printing",
        "The fiscal receipt printed earlier is now recorded with the payment. Nothing was printed again.", "Печат",
        "Отпечатаният по-рано фискален бон вече е отбелязан към плащането. Нищо не е отпечатано повторно."},
    {Message::ConfirmReceiptPrintedBefore, "Printing",
        "Whether the printer printed the receipt of the last attempt is not known.\n\nCheck the printer. Did it print "
        "that receipt? If it did, it is not printed again.",
        "Печат",
        "Не е известно дали принтерът е отпечатал бона при последния опит.\n\nПроверете принтера. Отпечатан ли е "
        "този бон? Ако е, той няма да бъде отпечатан отново."},
    {Message::EarlierOrderMayBeBooked, "Earlier version",
        "An earlier version of this order got no answer and may have been booked: look for it in the orders report "
        "before you go on.\n\nSend this version as a new document?",
        "По-ранна версия",
        "По-ранна версия на тази поръчка остана без отговор и може да е записана: потърсете я в справката за поръчки, "
        "преди да продължите.\n\nДа бъде ли изпратена тази версия като нов документ?"},
    {Message::EarlierOfferMayBeBooked, "Earlier version",
        "An earlier version of this offer got no answer and may have been booked: look for it in the offers report "
        "before you go on.\n\nSend this version as a new document?",
        "По-ранна версия",
        "По-ранна версия на тази оферта остана без отговор и може да е записана: потърсете я в справката за оферти, "
        "преди да продължите.\n\nДа бъде ли изпратена тази версия като нов документ?"},
    {Message::EarlierTransferMayBeBooked, "Earlier version",
        "An earlier version of this transfer got no answer and may have been booked: look for it in the transfers "
        "report before you go on.\n\nSend this version as a new document?",
        "По-ранна версия",
        "По-ранна версия на този трансфер остана без отговор и може да е записана: потърсете я в справката за "
        "трансфери, преди да продължите.\n\nДа бъде ли изпратена тази версия като нов документ?"},
    {Message::EarlierReceiptMayBeBooked, "Earlier version",
        "An earlier version of this warehouse receipt got no answer and may have been booked: look for it in the "
        "warehouse receipts report before you go on.\n\nSend this version as a new document?",
        "По-ранна версия",
        "По-ранна версия на тази складова разписка остана без отговор и може да е записана: потърсете я в справката за "
        "складови разписки, преди да продължите.\n\nДа бъде ли изпратена тази версия като нов документ?"},
    {Message::EarlierPaymentMayBeBooked, "Earlier payment",
        "An earlier payment of this debt got no answer and may have been booked: look for it in the payments report, "
        "or reload the debts, before you go on.\n\nSend this payment as a new one?",
        "По-ранно плащане",
        "По-ранно плащане по това задължение остана без отговор и може да е записано: потърсете го в справката за "
        "плащания или заредете задълженията отново, преди да продължите.\n\nДа бъде ли изпратено това плащане като "
        "ново?"},
    {Message::EarlierClientChangeMayBeBooked, "Earlier version",
        "An earlier version of these details got no answer and may have been saved: open the client or object again to "
        "see what the server holds before you go on.\n\nSend this version as a new change?",
        "По-ранна версия",
        "По-ранна версия на тези данни остана без отговор и може да е записана: отворете отново клиента или обекта, за "
        "да видите какво пази сървърът, преди да продължите.\n\nДа бъде ли изпратена тази версия като нова промяна?"},
    {Message::UnansweredPaymentBooked, "Payment",
        "A payment sent earlier without an answer was booked: the reloaded debts show it. A payment made now is a new "
        "payment.",
        "Плащане",
        "Плащане, изпратено по-рано без отговор, е записано: заредените отново задължения го показват. Плащане, "
        "направено сега, е ново плащане."},
    {Message::EarlierNewClientMayBeBooked, "Earlier version",
        "An earlier version of this new client got no answer and may have been created: look for it among the clients "
        "before you go on.\n\nSend this version as another new client?",
        "По-ранна версия",
        "По-ранна версия на този нов клиент остана без отговор и може да е създадена: потърсете я сред клиентите, "
        "преди да продължите.\n\nДа бъде ли изпратена тази версия като още един нов клиент?"},
    {Message::EarlierNewObjectMayBeBooked, "Earlier version",
        "An earlier version of this new object got no answer and may have been created: look for it among the "
        "client's objects before you go on.\n\nSend this version as another new object?",
        "По-ранна версия",
        "По-ранна версия на този нов обект остана без отговор и може да е създадена: потърсете я сред обектите на "
        "клиента, преди да продължите.\n\nДа бъде ли изпратена тази версия като още един нов обект?"},
}};

// Compares each row with the one before it. Neighbours that strictly increase are enough to prove
// that the whole table is sorted and that no number occurs twice, so no second check for
// duplicates is needed. Gaps between numbers are accepted, since the lookup searches for a number
// and does not use it as a position.
constexpr bool rowsInNumberOrder()
{
    // Starts at 1 because each step looks back at row i - 1. The comparison uses >= so that equal
    // numbers fail as well: 7 followed by 7 is rejected just like 8 followed by 7, while 7
    // followed by 9 passes.
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (static_cast<int>(rows[i - 1].message) >= static_cast<int>(rows[i].message))
            return false;
    // Also the result for a table of one row, where the loop has no pair to compare.
    return true;
}
// Turns a misplaced or repeated row into a build error. Without it the program would still build,
// but the binary search could walk past a row that is present and report its number as unknown. It
// checks only order and uniqueness: an enumerator that has no row at all does not stop the build
// here.
static_assert(rowsInNumberOrder(), "dialog rows must be sorted by number, each number once");

// The shared lookup behind messageRow and messageFromNumber. It takes a plain int so that it can
// also be asked about numbers that belong to no message, and it answers those with a null pointer;
// what a miss means is left to the caller.
const MessageRow* findRow(int number)
{
    // lower_bound gives the first row whose number is not less than the wanted one, halving the
    // range at each step, so 186 rows take about eight comparisons. The lambda has to order rows
    // the same way as rowsInNumberOrder does, by the integer value of the enumerator; changing one
    // without the other would break the search.
    const auto* found = std::lower_bound(rows.begin(), rows.end(), number,
        [](const MessageRow& row, int wanted) { return static_cast<int>(row.message) < wanted; });
    // lower_bound returns a position even when the number is missing, so the hit must be
    // confirmed. A number above the last row gives end(), which must be tested first because it
    // cannot be dereferenced. A number below the first row or in a gap lands on the next higher
    // row: with rows 4 and 6, a search for 5 stops at 6, and the comparison turns that into a
    // miss.
    if (found == rows.end() || static_cast<int>(found->message) != number)
        return nullptr;
    // Points into the constant table, so it stays valid for the whole run and is not the caller's
    // to free.
    return found;
}

} // namespace

// Gives other files a read-only view of the table, which is otherwise private to this file through
// the unnamed namespace. The rows arrive in ascending number order. Walking them is the way to
// visit every message without knowing the numbers, for example to check that both languages are
// filled in. The number, not the wording, identifies a row: VisitPlaced and VisitSent, for one,
// have identical titles and texts.
std::span<const MessageRow> messagesList()
{
    // The array converts to a span without copying. The span stays usable after the return because
    // the table has static storage; a table built inside this function would leave it dangling.
    return rows;
}

// For callers that already hold an enumerator and so expect a row. It returns a reference, with no
// way to report a miss, which makes the presence of the row a precondition. A number that comes
// from outside as an int should pass through messageFromNumber first and not be cast to Message.
const MessageRow& messageRow(Message message)
{
    // Every enumerator has a row: the enum and the table are made together, and the tests walk both.
    const MessageRow* row = findRow(static_cast<int>(message));
    // Stops a debug build at the enumerator whose row was forgotten. Q_ASSERT compiles to nothing
    // when QT_NO_DEBUG is defined, so it is an aid while developing and not handling for a missing
    // row: whoever adds an enumerator must add its row in the same change.
    Q_ASSERT(row);
    // Hands out the table's own row, not a copy, so callers may keep the reference for as long as
    // the program runs.
    return *row;
}

// Produces the title and text that a dialog shows. The language is passed on each call and nothing
// is cached, so a message asked for after a language change comes out in the new language, while a
// MessageText made earlier keeps its old wording. Placeholders are left in the text as they stand.
MessageText messageText(Message message, int language)
{
    // The row carries both languages side by side, so one lookup is enough and the language only
    // decides which pair of columns is read.
    const MessageRow& row = messageRow(message);
    // Title and text are taken from the same language together. The table stores plain char
    // literals, so the conversion names UTF-8 outright and does not depend on the system's locale.
    // The resulting strings are copies that the caller may change, as productNotFromOneLotText
    // does, without touching the table.
    if (languageIsEnglish(language))
        return {QString::fromUtf8(row.enName), QString::fromUtf8(row.enInfo)};
    // Bulgarian is the fallback as well as a choice: any index that languageIsEnglish does not
    // accept ends here, so an unknown language still gives a readable message and not an empty
    // one. A third language would need its own columns in MessageRow and a test before this line.
    // The Cyrillic literals must reach the compiled program as UTF-8 bytes for this conversion to
    // read them correctly.
    return {QString::fromUtf8(row.bgName), QString::fromUtf8(row.bgInfo)};
}

// The checked way from an integer to a Message. Casting the integer directly would accept any
// value, and messageRow could then be asked for a row that does not exist; a value returned from
// here has been found in the table, so passing it on to messageRow or messageText meets their
// precondition.
std::optional<Message> messageFromNumber(int number)
{
    // Uses the same search as messageRow but without the assertion, because an unknown number is
    // an ordinary outcome here and not a programming mistake.
    const MessageRow* row = findRow(number);
    // Covers negative numbers, numbers past the last row and gaps alike. The caller has to decide
    // what to show, as no substitute message is chosen here.
    if (!row)
        return std::nullopt;
    // Takes the enumerator from the row that was found, so no cast from the raw number is needed.
    return row->message;
}

// Builds the result in one pass from left to right and never looks again at what it has inserted.
// Two replace calls in a row would do that: a product name containing "{1}" would have that part
// overwritten by the second value. For example, "a{0}b{1}" with "X{1}" and "Y" gives "aX{1}bY". A
// mark that occurs several times is filled each time, a missing mark leaves its value unused, and
// other braces such as "{2}" are copied as they are.
QString fillPlaceholders(const QString& text, const QString& first, const QString& second)
{
    // The marks are UTF-16 views over literals, so comparing them with the text needs no
    // conversion or allocation. Their size is 3, without the terminating zero, and that is the
    // distance the loop moves on after a match. The spelling must agree with the marks written in
    // the message table, in both languages.
    constexpr QStringView firstMark = u"{0}";
    constexpr QStringView secondMark = u"{1}";
    // A view into the caller's string, which stays unchanged and outlives the loop. Slicing the
    // view at each position costs no copy, where slicing a QString would create a new string for
    // every character.
    const QStringView source(text);
    QString filled;
    // Enough room for the result as long as each mark occurs at most once, so the usual text is
    // built with a single allocation. For "a{0}b{1}" with "X{1}" and "Y" this reserves 8 + 4 + 1 =
    // 13 units, of which 7 are used. It is only an estimate: with repeated marks the string grows
    // by itself.
    filled.reserve(text.size() + first.size() + second.size());
    // Position in the source, not in the result. The two drift apart as soon as a value differs in
    // length from its three-character mark, so the length of `filled` cannot stand in for it.
    qsizetype at = 0;
    // Each branch moves `at` forward by at least one, so the loop ends. An empty text skips it and
    // gives an empty result.
    while (at < source.size()) {
        // The loop condition keeps `at` below the size, which sliced requires. Close to the end
        // the rest may be shorter than a mark; startsWith is then false, so a cut-off "{0" at the
        // end of the text is copied as ordinary characters.
        const QStringView rest = source.sliced(at);
        // The marks differ in their second character, so at most one of them can match at a
        // position and the order of the two tests does not matter.
        if (rest.startsWith(firstMark)) {
            // The value goes straight to the result and is not scanned for marks. An empty value
            // simply removes the mark, leaving any quotes around it in place.
            filled += first;
            // Moves past the whole mark in the source. The step is the length of the mark, not of
            // the inserted value: in "a{0}b" it goes from 1 to 4, where the "b" stands, however
            // long the value is.
            at += firstMark.size();
        } else if (rest.startsWith(secondMark)) {
            // The second value follows the same rule as the first. Which value is used depends on
            // the digit in the mark and not on the order of appearance, so a translation may
            // mention "{1}" before "{0}" if its grammar needs that.
            filled += second;
            at += secondMark.size();
        } else {
            // Copies one UTF-16 unit. A character made of two units is copied in two rounds, and
            // since the marks are plain ASCII, none of them can match between the halves, so the
            // pair arrives intact.
            filled += source.at(at);
            ++at;
        }
    }
    // Always a separate string, also when the text had no marks, so the result can be assigned
    // back to the variable that was passed in.
    return filled;
}

// Ties the one message that has marks to the meaning of its two values, so callers cannot mix up
// their order or show the raw "{0}". The first mark is the product and the second the method of
// selecting lots that the user is offered instead. Both values are inserted as given, so the
// caller passes the method's name already in the language of the message.
MessageText productNotFromOneLotText(int language, const QString& product, const QString& lotMethod)
{
    // A copy of the row's texts, in the chosen language. Filling comes after the choice of
    // language because each translation carries its own marks in its own sentence.
    MessageText text = messageText(Message::ProductNotFromOneLot, language);
    // Only the text is filled, as the title has no marks in either language. With product "Milk"
    // and method "FIFO", the English text begins "Product 'Milk' cannot be selected from the one
    // lot!" and ends "to 'FIFO'?"; the quotes belong to the table's text, so the values should
    // come without their own.
    text.info = fillPlaceholders(text.info, product, lotMethod);
    return text;
}
