// Every list of the login data shows its entries' names on the screens that show a chosen entry, read from the
// answer as the servers write it: the reference lists name an entry in its own text, clients and objects in `n`.
#include "flows/flow_fixture.h"

namespace {

const QString debtNumber = QStringLiteral("2000001000");

class ReferenceNamesFlow : public FlowTest {
protected:
    // A picker opened from the row `row`, its entry `entry` chosen and set.
    void pick(const QString& row, const QString& entry)
    {
        const QString document = screen();
        step(QStringLiteral("tap @") + row);
        step(QStringLiteral("wait 1500"));
        step(QStringLiteral("tap ") + entry);
        if (screen() != document)
            step(QStringLiteral("tap @set"));
        step(QStringLiteral("wait 1500"));
        ASSERT_EQ(screen(), document) << shown();
    }
};

// A name is looked for whatever its case: most rows show their values in lower case.
struct NameRow {
    const char* list;
    QString name;
};

struct ScreenRows {
    const char* screen;
    std::vector<NameRow> rows;
};

TEST_F(ReferenceNamesFlow, EveryLoginListShowsTheNameOfTheChosenEntry)
{
    // The payment document type is the agent's to choose.
    start({.extra = {QStringLiteral("--switches"), QStringLiteral("36=0,59=0")}});
    signIn();
    chooseProfile({.store = sofiaStore, .storageLocation = QStringLiteral("Стелаж А1")});
    std::vector<std::pair<ScreenRows, QStringList>> seen;
    const auto look = [&](ScreenRows rows) {
        step(QStringLiteral("wait 1000"));
        seen.emplace_back(std::move(rows), texts());
    };

    step(QStringLiteral("tap @settings"));
    look({"user",
        {{"companies", QStringLiteral("Вантор Трейд & Ко ООД")}, {"stores", sofiaStore},
            {"storage locations", QStringLiteral("Стелаж А1")}, {"affiliates", QStringLiteral("Клон София")}}});
    step(QStringLiteral("tap @products_categories"));
    look({"products_categories", {{"product categories", QStringLiteral("Безалкохолни напитки")}}});
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1000"));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1000"));

    step(QStringLiteral("tap ") + bg(Label::ClientAndObject));
    step(QStringLiteral("tap @manual"));
    look({"add_client", {{"countries", QStringLiteral("България")}}});
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1000"));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1000"));

    step(QStringLiteral("tap ") + bg(Label::Order));
    step(QStringLiteral("wait 1500"));
    chooseClient(QStringLiteral("Ресторант <Старата къща>"));
    step(QStringLiteral("tap @object"));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("tap @button_2"));
    step(QStringLiteral("tap Пловдив - централен"));
    look({"open_order",
        {{"clients", QStringLiteral("Ресторант <Старата къща>")}, {"objects", QStringLiteral("Пловдив - централен")}}});
    pick(QStringLiteral("documentType"), QStringLiteral("Поръчка от клиент"));
    pick(QStringLiteral("paymentMethod"), QStringLiteral("По банков път"));
    look({"open_order",
        {{"document types", QStringLiteral("Поръчка от клиент")},
            {"payment methods", QStringLiteral("По банков път")}}});
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1500"));

    step(QStringLiteral("tap ") + bg(Label::Warehouse));
    step(QStringLiteral("tap ") + bg(Label::TransferOrder));
    step(QStringLiteral("wait 1500"));
    pick(QStringLiteral("documentType"), QStringLiteral("Трансферна поръчка"));
    look({"open_transfer", {{"document types", QStringLiteral("Трансферна поръчка")}}});
    step(QStringLiteral("key back"));
    step(QStringLiteral("tap ") + bg(Label::AvailabilityInWarehouse));
    look({"availability_in_the_warehouse", {{"measure units", QStringLiteral("бр.")}}});
    step(QStringLiteral("key back"));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1500"));

    step(QStringLiteral("tap @payment"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @trader"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap ") + debtNumber + QStringLiteral(" | "));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoice")) << shown();
    pick(QStringLiteral("document_type"), QStringLiteral("Касов ордер"));
    look({"unpaid_invoice", {{"document types", QStringLiteral("Касов ордер")}}});
    // The debt's rows show their values in lower case.
    EXPECT_TRUE(showsText(QStringLiteral("касов ордер"))) << shown();

    for (const auto& [rows, shownTexts] : seen)
        for (const NameRow& row : rows.rows) {
            const bool found = std::any_of(shownTexts.begin(), shownTexts.end(),
                [&](const QString& text) { return text.contains(row.name, Qt::CaseInsensitive); });
            EXPECT_TRUE(found) << rows.screen << " shows no name of its " << row.list << " (" << row.name.toStdString()
                               << "): " << shownTexts.join(QStringLiteral(" | ")).toStdString();
        }
}

// Where the account fixes the payment document type, the debt names that type though the agent cannot change it.
TEST_F(ReferenceNamesFlow, AFixedPaymentDocumentTypeIsNamedOnTheDebt)
{
    start({.extra = {QStringLiteral("--switches"), QStringLiteral("36=1")}});
    signIn();
    chooseProfile({.store = sofiaStore});
    step(QStringLiteral("tap @payment"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @trader"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap ") + debtNumber + QStringLiteral(" | "));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoice")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("касов ордер"))) << shown();
}

} // namespace
