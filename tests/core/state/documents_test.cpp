/*
 * Checks the document state held by a Core: its starting contents, the access to it through
 * openDocument, and what orderDocumentClear resets. openDocument hands out pointers into the
 * state, so writing through them changes the Core directly, and a null pointer marks a field that
 * the requested kind does not have. The XML parts are read and edited through the
 * DocumentItemsView and EditStateView wrappers.
 */
#include "core/core.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Raw output without a declaration has no indentation or line breaks, so documents can be compared
// with a literal on one line.
std::string text(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

TEST(Documents, FreshCoreStartsFromTheThreeTemplates)
{
    // Declared before core, so it is destroyed after the Core that was built with it.
    Platform platform;
    Core core(platform, nullptr);
    const DocumentsState& documents = core.documents;
    const std::string items = "<data><ps/><bps/><pps/></data>";
    const std::string lines = "<data><ps/></data>";
    const std::string edit = "<data><eo/><dls/></data>";
    EXPECT_EQ(text(documents.basket.items), items);
    EXPECT_EQ(text(documents.offer.items), items);
    // The loop goes over pointers because pugi::xml_document cannot be copied.
    for (const pugi::xml_document* document : {&documents.transfer.items, &documents.warehouseReceipt.items,
             &documents.availabilityInTheWarehouseItems, &documents.closedWarehouseOrder})
        EXPECT_EQ(text(*document), lines);
    for (const pugi::xml_document* document : {&documents.basket.editOrder, &documents.offer.editOrder,
             &documents.transfer.editTransfer, &documents.warehouseReceipt.editWarehouseReceipt})
        EXPECT_EQ(text(*document), edit);
    EXPECT_TRUE(EditStateView(documents.basket.editOrder).isNewDocument());
    EXPECT_EQ(documents.basket.status, 20);
    EXPECT_EQ(documents.payment.status, 30);
    EXPECT_EQ(documents.orderType, OrderType::None);
}

TEST(Documents, OrderAndOfferAreSeparateValues)
{
    Platform platform;
    Core core(platform, nullptr);
    // The note is changed in the offer and a line is added in the basket, so the checks below
    // would catch sharing in either direction.
    openDocument(core.documents, OrderType::Offer).note->append(QStringLiteral("offer note"));
    DocumentItemsView(*openDocument(core.documents, OrderType::Basket).items).productLines().append_child("p");
    EXPECT_EQ(core.documents.offer.note, QStringLiteral("offer note"));
    EXPECT_TRUE(core.documents.basket.note.isEmpty());
    EXPECT_FALSE(DocumentItemsView(core.documents.offer.items).productLines().first_child());
    EXPECT_TRUE(DocumentItemsView(core.documents.basket.items).productLines().first_child());
}

TEST(Documents, EachKindReachesOnlyItsOwnFields)
{
    Platform platform;
    Core core(platform, nullptr);
    DocumentsState& d = core.documents;
    // Addresses are compared rather than values, since two fresh documents can have equal contents
    // and hide a mix-up.
    const OpenDocumentFields transfer = openDocument(d, OrderType::Transfer);
    EXPECT_EQ(transfer.items, &d.transfer.items);
    EXPECT_EQ(transfer.status, &d.transfer.status);
    EXPECT_EQ(transfer.client, nullptr);
    EXPECT_EQ(transfer.order, nullptr);
    const OpenDocumentFields receipt = openDocument(d, OrderType::WarehouseReceipt);
    EXPECT_EQ(receipt.clientObject, &d.warehouseReceipt.clientObject);
    EXPECT_EQ(receipt.order, nullptr);
    EXPECT_EQ(openDocument(d, OrderType::Offer).order, &d.offer);
    // None and Edit have no items, so callers must test the pointer before using it.
    EXPECT_EQ(openDocument(d, OrderType::None).items, nullptr);
    EXPECT_EQ(openDocument(d, OrderType::Edit).items, nullptr);
}

TEST(Documents, ClearKeepsTheHeaderChoices)
{
    Platform platform;
    Core core(platform, nullptr);
    for (const OrderType type : {OrderType::Basket, OrderType::Offer}) {
        // The order pointer is dereferenced unchecked, which holds for Basket and Offer; Transfer
        // and WarehouseReceipt return null here.
        OrderDocument& order = *openDocument(core.documents, type).order;
        order.client = order.clientObject = order.note = order.deliveryDate = QStringLiteral("x");
        order.documentType = QStringLiteral("12");
        order.paymentMethod = QStringLiteral("3");
        // Differs from the starting basket status of 20, so a clear that restored the default
        // would be noticed.
        order.status = 10;
        order.lot = 2;
        order.specificDiscount = 5;
        order.extraDiscountPrice = 1.5;
        order.dateCustom = order.numberOfCustom = QStringLiteral("custom");
        DocumentItemsView(order.items).productLines().append_child("p");
        // Fills the edit state too, so the isNewDocument check after the clear shows that it was
        // emptied along with the lines.
        EditStateView(order.editOrder).serverCopy().append_child("o");
        orderDocumentClear(order, type);
        EXPECT_TRUE(order.client.isEmpty() && order.clientObject.isEmpty() && order.note.isEmpty());
        EXPECT_TRUE(order.deliveryDate.isEmpty());
        EXPECT_EQ(order.specificDiscount, 0);
        EXPECT_EQ(order.extraDiscountPrice, 0);
        EXPECT_FALSE(DocumentItemsView(order.items).productLines().first_child());
        EXPECT_TRUE(EditStateView(order.editOrder).isNewDocument());
        EXPECT_EQ(order.documentType, QStringLiteral("12"));
        EXPECT_EQ(order.paymentMethod, QStringLiteral("3"));
        EXPECT_EQ(order.status, 10);
        EXPECT_EQ(order.lot, 2);
        // The client's own order date and number belong to the sales order only.
        EXPECT_EQ(order.dateCustom.isEmpty(), type == OrderType::Basket);
    }
}

} // namespace
