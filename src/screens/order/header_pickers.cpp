/*
 * Builds four pickers on the shared single-choice screen: each collects its choices, marks the
 * current one where there is one to mark, and passes callbacks that write the chosen id and go
 * back. The document type and status pickers find their target field from navigation.oldScreen,
 * while the lot picker works on the basket and the payment method picker on the open document.
 * Document types and payment methods come from the login data and can be refreshed; lot methods
 * and statuses come from tables in the program and offer no refresh.
 */
#include "screens/order/header_pickers.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "documents/line_bulk_changes.h"
#include "documents/payment_methods.h"
#include "screens/login/login_data_choices.h"
#include "screens/order/open_order_document.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/kinds/choice_screen.h"
#include "ui/record_filters.h"
#include "ui/theme.h"

namespace {

Action refreshLoginData(Core& core)
{
    // These lists are part of the login answer, so refreshing them means repeating the Login
    // operation.
    return [&core] { dataControlRefresh(core, Operation::Login); };
}

// The caller of the document type picker: the entity of the types it may take and its field. Only the order, the
// offer and the payment show their chosen type ticked.
struct DocumentTypeCaller {
    const char* entity = "";
    QString* field = nullptr;
    bool preselected = false;
};

// Chooses by the screen that opened the picker, so it must run while oldScreen still names that
// screen. The returned field points into the live document, not to a copy.
DocumentTypeCaller documentTypeCaller(Core& core)
{
    DocumentsState& documents = core.documents;
    switch (core.navigation.oldScreen) {
    case Screen::OpenOrder:
        // One screen serves both orders and offers, so the entity follows the document: the basket
        // lists types of "Crm_Sales_Orders", an offer those of "Crm_Offers".
        if (OrderDocument* document = openOrderDocument(core))
            return {openOrderIsBasket(core) ? "Crm_Sales_Orders" : "Crm_Offers", &document->documentType, true};
        // With no open document there is no field: the picker can still be shown, but a choice
        // writes nothing.
        return {};
    case Screen::UnpaidInvoice:
        return {"Cash_Payment_Transactions", &documents.payment.documentType, true};
    case Screen::OpenTransfer:
        return {"Inv_Transfer_Orders", &documents.transfer.documentType, false};
    case Screen::OpenWarehouseReceipt:
        return {"Inv_Transactions", &documents.warehouseReceipt.documentType, false};
    default:
        return {};
    }
}

// The status field of the screen that opened the status picker.
int* statusOfCaller(Core& core)
{
    DocumentsState& documents = core.documents;
    switch (core.navigation.oldScreen) {
    case Screen::OpenOrder: {
        OrderDocument* document = openOrderDocument(core);
        // Null when no document is open; the status picker tests for it both when marking the
        // current status and when writing.
        return document ? &document->status : nullptr;
    }
    case Screen::OpenTransfer:
        return &documents.transfer.status;
    case Screen::OpenWarehouseReceipt:
        return &documents.warehouseReceipt.status;
    case Screen::UnpaidInvoice:
        return &documents.payment.status;
    default:
        return nullptr;
    }
}

} // namespace

void documentTypeScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Document type screen: build"));
    // Looked up once, here. The field pointer is copied into onSet below, so the document it
    // points into must stay in place until the user chooses.
    const DocumentTypeCaller caller = documentTypeCaller(core);
    std::vector<Choice> choices;
    const QString entity = QString::fromLatin1(caller.entity);
    // Two filters apply: first the company's types, then those whose "e" attribute equals the
    // caller's entity exactly.
    for (pugi::xml_node type : xmlFilterByCompany(core, loginData(core).child("dts"), "dt"))
        if (QString::fromUtf8(type.attribute("e").value()) == entity)
            choices.push_back({QString::fromUtf8(type.attribute("i").value()),
                Markup::plain(loginItemName(LoginList::DocumentTypes, type))});
    singleChoiceScreenBuild(core,
        {
            .title = Label::DocumentType,
            .choices = std::move(choices),
            .selected = caller.field && caller.preselected ? *caller.field : QString(),
            .onSet =
                [&core, field = caller.field](const Choice& chosen) {
                    consoleLine(core, QStringLiteral("Document type screen: set"));
                    // Without a field the choice is dropped, but the picker still goes back, so
                    // the user is not left on it.
                    if (field)
                        *field = chosen.id;
                    sharedObjectSetAndGoBack(core);
                },
            .onRefresh = refreshLoginData(core),
            .area = QStringLiteral("Document type screen"),
        });
}

void pickFromLotsScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Pick from lots screen: build"));
    std::vector<Choice> choices;
    // Only methods that may be set by hand are offered. The row's index serves as the choice id
    // and is later used as a position in basketLotsList, so each settable row's index must equal
    // its place in that list.
    for (const LotMethodRow& row : basketLotsList)
        if (row.canBeSet)
            choices.push_back({QString::number(row.index), Markup::plain(bilingualText(row.name, core.user.language))});
    singleChoiceScreenBuild(core,
        {
            .title = Label::LotSelectionMethod,
            .choices = std::move(choices),
            .selected = QString::number(core.documents.basket.lot),
            .onSet =
                [&core](const Choice& chosen) {
                    // The id was made from row.index with QString::number, so this conversion
                    // gives the same number back.
                    const int index = chosen.id.toInt();
                    // Shared by all the ways a choice can end. The order's own method changes each
                    // time; toLines decides whether the existing lines follow it.
                    auto set = [&core, index](bool toLines) {
                        consoleLine(core, QStringLiteral("Pick from lots screen: set"));
                        OrderDocument& order = core.documents.basket;
                        order.lot = index;
                        if (toLines) {
                            const LotMethodRow& row = basketLotsList[static_cast<std::size_t>(index)];
                            // The order keeps the method's number, but the lines take the row's
                            // value and its name in the user's current language.
                            setLotOfLines(DocumentItemsView(order.items).productLines(), QString::fromLatin1(row.value),
                                bilingualText(row.name, core.user.language));
                        }
                        sharedObjectSetAndGoBack(core);
                    };
                    // Lines already in the order may take the new method too; new lines always do.
                    if (!DocumentItemsView(core.documents.basket.items).productLines().child("p")) {
                        set(false);
                        return;
                    }
                    // The order stays unchanged until the user answers: the first action changes
                    // the lines too, the second only the order. Both hold their own copy of set,
                    // because the local one is gone once onSet returns.
                    warningScreenBuild(
                        core, Message::CorrectLotOfOrderLines, [set] { set(true); }, [set] { set(false); });
                },
            // With no method chosen the method and the lines stay; the question is still asked when there are
            // lines, and either answer only goes back.
            .onNone =
                [&core] {
                    if (!DocumentItemsView(core.documents.basket.items).productLines().child("p")) {
                        sharedObjectSetAndGoBack(core);
                        return;
                    }
                    warningScreenBuild(
                        core, Message::CorrectLotOfOrderLines, [&core] { sharedObjectSetAndGoBack(core); },
                        [&core] { sharedObjectSetAndGoBack(core); });
                },
            .area = QStringLiteral("Pick from lots screen"),
        });
}

void statusScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Status screen: build"));
    // Taken at build and kept by onSet, so the document that owns this status must outlive the
    // picker. Null means the calling screen has no status to write.
    int* field = statusOfCaller(core);
    // Offers skip the early statuses while Switch::OfferStatusesFromFirmPlanned is on, whoever opened the picker.
    const bool offerFromFirmPlanned
        = core.documents.orderType == OrderType::Offer && switchOn(core, Switch::OfferStatusesFromFirmPlanned);
    std::vector<Choice> choices;
    // The limit itself stays in the list: only ids below statusFirmPlanned are dropped, and only
    // for offers with the switch on. A document already at a lower status then finds its current
    // one missing from the choices.
    for (const StatusRow& row : basketStatusList)
        if (row.canBeSet && !(offerFromFirmPlanned && row.id < statusFirmPlanned))
            choices.push_back({QString::number(row.id), Markup::plain(bilingualText(row.name, core.user.language))});
    singleChoiceScreenBuild(core,
        {
            .title = Label::Status,
            .choices = std::move(choices),
            .selected = field ? QString::number(*field) : QString(),
            .onSet =
                [&core, field](const Choice& chosen) {
                    consoleLine(core, QStringLiteral("Status screen: set"));
                    if (field)
                        *field = chosen.id.toInt();
                    sharedObjectSetAndGoBack(core);
                },
            // Nothing chosen writes nothing, and the picker goes back all the same.
            .onNone = [&core] { sharedObjectSetAndGoBack(core); },
            .area = QStringLiteral("Status screen"),
        });
}

void paymentMethodScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Payment method screen: build"));
    // Used only to mark the current method; onSet looks the document up again instead of keeping
    // this pointer.
    OrderDocument* document = openOrderDocument(core);
    std::vector<Choice> choices;
    // A user without a chosen company is looked up with an empty company id.
    for (pugi::xml_node method : companyPaymentMethods(loginData(core), core.user.company.value_or(QString())))
        choices.push_back({QString::fromUtf8(method.attribute("i").value()),
            Markup::plain(loginItemName(LoginList::PaymentMethods, method))});
    singleChoiceScreenBuild(core,
        {
            .title = Label::PaymentType,
            .choices = std::move(choices),
            .selected = document ? document->paymentMethod : QString(),
            .onSet =
                [&core](const Choice& chosen) {
                    consoleLine(core, QStringLiteral("Payment method screen: set"));
                    // The document is asked for at the moment of choosing, so a missing one just
                    // means that nothing is written before going back.
                    if (OrderDocument* shown = openOrderDocument(core))
                        shown->paymentMethod = chosen.id;
                    sharedObjectSetAndGoBack(core);
                },
            .onRefresh = refreshLoginData(core),
            .area = QStringLiteral("Payment method screen"),
        });
}

void headerPickerScreenRemove(Core& core)
{
    // One removal is enough for all four, since each of them is built by singleChoiceScreenBuild.
    choiceScreenRemove(core);
}
