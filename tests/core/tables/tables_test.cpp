/*
 * Pins down the fixed tables of statuses, lots, visit results, themes, screens, operations and VAT
 * parameters. Two things are checked: that a row's index equals its position, where a lookup by
 * enum relies on it, and that the lookups return the right contents. The screens and VAT
 * parameters come from make functions, and each test that needs one builds its own list, so no
 * test depends on another. Text in the rows is held as C strings and compared by content with
 * EXPECT_STREQ, not by pointer.
 */
#include "core/tables/operations.h"
#include "core/tables/reference_tables.h"
#include "core/tables/screens.h"
#include "core/tables/theme_tables.h"
#include "core/tables/vat_parameters.h"

#include <QSet>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A row found by casting its enum to a subscript is the right one only if index equals position;
// moving a row without renumbering the enum fails here.
template <typename Table> void expectIndexesArePositions(const Table& table)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(table[i].index), i);
}

} // namespace

TEST(ReferenceTables, RowsAndLookups)
{
    EXPECT_EQ(basketStatusList.size(), 6u);
    EXPECT_EQ(basketLotsList.size(), 4u);
    EXPECT_EQ(openVisitResultsList.size(), 9u);
    EXPECT_EQ(printersList.size(), 2u);
    EXPECT_EQ(getAvailableQuantitiesList.size(), 3u);
    EXPECT_EQ(vatCountryCodeList.size(), 28u);
    EXPECT_EQ(customPropertiesList.size(), 4u);
    expectIndexesArePositions(basketStatusList);
    expectIndexesArePositions(openVisitResultsList);
    expectIndexesArePositions(vatCountryCodeList);

    ASSERT_NE(statusById(50), nullptr);
    EXPECT_STREQ(statusById(50)->name.en, "Closed");
    EXPECT_EQ(statusById(15), nullptr);
    // canBeSet follows from the id: a row may be set only while its id is below Completed, so
    // Completed itself may not.
    for (const StatusRow& row : basketStatusList)
        EXPECT_EQ(row.canBeSet, row.id < static_cast<int>(DocumentStatus::Completed));

    EXPECT_STREQ(visitResultById(9)->name.bg, "Проучване на конкурентни артикули и цени");
    // Visit results have no id 0; the lookup goes by id, not by position, where 0 would be the
    // first row.
    EXPECT_EQ(visitResultById(0), nullptr);
    EXPECT_STREQ(basketLotsList[static_cast<int>(LotMethod::FromOldest)].name.bg, "От най-старата/ите ");
    // The lookup returns a pointer into the table, so the addresses match. A value that names an
    // actual lot is no method and gives null.
    EXPECT_EQ(lotMethodByValue(""), &basketLotsList[static_cast<int>(LotMethod::WithoutLot)]);
    EXPECT_EQ(lotMethodByValue("3f2a-real-lot"), nullptr);
    EXPECT_STREQ(vatCountryCodeList[8].id, "EL");
    EXPECT_STREQ(customPropertiesList[static_cast<int>(CustomProperty::MethodOfDelivery)].propertyId,
        "10fb6843-1905-4625-b058-fd129cee327e");
}

TEST(ThemeTables, ColoursAndDensity)
{
    EXPECT_STREQ(themeRow(Theme::Dark).linkage, "ThemeDark");
    EXPECT_EQ(themeColour(ThemeColour::ScreenBackground, Theme::Dark), 0x111111u);
    EXPECT_EQ(themeColour(ThemeColour::ScreenBackground, Theme::Light), 0xf2f2f2u);
    EXPECT_DOUBLE_EQ(overlayOpacity(Theme::Dark), 0.6);
    EXPECT_DOUBLE_EQ(overlayOpacity(Theme::Light), 0.4);
    EXPECT_STREQ(fieldCaptionColour(Theme::Light), "#777777");

    const auto phone = densityClassOf(1080, 1920, 480);
    ASSERT_TRUE(phone.has_value());
    EXPECT_STREQ(phone->size->label, "xlarge");
    EXPECT_STREQ(phone->density->label, "xxhdpi");
    // Both ratios checked here equal 480 divided by the density: 480 / 480 is 1 and 480 / 160 is
    // 3.
    EXPECT_DOUBLE_EQ(phone->ratio, 1.0);
    const auto edge = densityClassOf(1, 143410, 160); // exactly the top of "small", and mdpi
    ASSERT_TRUE(edge.has_value());
    EXPECT_STREQ(edge->size->label, "small");
    EXPECT_DOUBLE_EQ(edge->ratio, 3.0);
    // Zero density or zero width gives an empty result, so a caller has to test it before use.
    EXPECT_FALSE(densityClassOf(1080, 1920, 0).has_value());
    EXPECT_FALSE(densityClassOf(0, 1920, 480).has_value());
}

TEST(ThemeTables, DebugPresetsHoldNoCredentials)
{
    for (const DebugSetting& row : debugModeSettings) {
        EXPECT_STRNE(row.label, "username");
        EXPECT_STRNE(row.label, "password");
    }
    ASSERT_EQ(debugModeSettings.size(), 1u);
    EXPECT_EQ(debugModeSettings[0].index, static_cast<int>(DebugPreset::Output));
    EXPECT_FALSE(debugModeSettings[0].value);
}

TEST(ScreenTable, RowsAndNumbers)
{
    const ScreensList screens = makeScreensList();
    expectIndexesArePositions(screens);
    // The numbers are spelled out so that a screen inserted in the middle, which would shift the
    // later ones, is noticed.
    EXPECT_EQ(static_cast<int>(Screen::OpenOrder), 9);
    EXPECT_EQ(static_cast<int>(Screen::PaymentReserved), 45);
    EXPECT_EQ(static_cast<int>(Screen::OfflineReserved), 73);
    // The last screen closes the count, so the enum and screenCount must grow together.
    EXPECT_EQ(static_cast<int>(Screen::UnpaidInvoicesByClientSearch), screenCount - 1);
    EXPECT_STREQ(screenEntry(screens, Screen::Login).label, "login");
    EXPECT_STREQ(screenEntry(screens, Screen::DraftsOrders).label, "drafts_orders");
    EXPECT_STREQ(screenEntry(screens, Screen::ChoiseAddProductType).label, "choise_add_product_type");
    for (const ScreenEntry& row : screens) {
        EXPECT_FALSE(row.scrollY.has_value());
        EXPECT_EQ(row.build, nullptr);
    }
}

TEST(OperationsTable, StaticColumns)
{
    // Filled in table order and compared as a vector, so both the set of cached operations and
    // their order are fixed.
    std::vector<Operation> cached;
    QSet<QString> labels;
    for (std::size_t i = 0; i < operationsTable.size(); ++i) {
        const OperationRow& row = operationsTable[i];
        EXPECT_EQ(static_cast<std::size_t>(row.index), i);
        if (row.caching)
            cached.push_back(row.index);
        const bool fiscal = row.type == OperationType::FiscalData;
        // Holds both ways: a fiscal row must have a path and another row must have none.
        EXPECT_EQ(row.fiscalPath != nullptr, fiscal) << row.label;
        if (!fiscal) {
            EXPECT_EQ(row.method, SendMethod::Post) << row.label;
        }
        // Two rows share the label get_payments_by_period. Only GetPaymentsByPeriod skips the
        // check, so its twin has to come earlier in the table; in the reverse order the twin would
        // find the label already taken.
        if (row.index != Operation::GetPaymentsByPeriod) {
            EXPECT_FALSE(labels.contains(QString::fromLatin1(row.label))) << row.label;
        }
        labels.insert(QString::fromLatin1(row.label));
    }
    // The mark that an invoice's original was printed must reach the server every time.
    EXPECT_FALSE(operationRow(Operation::OriginalInvoiceIsPrinted).caching);
    EXPECT_EQ(cached,
        (std::vector<Operation>{Operation::Login, Operation::GetProductsByClient, Operation::GetAllProducts,
            Operation::GetAccentsProducts, Operation::GetProductsByDivisions, Operation::GetProductPrice,
            Operation::GetProductsPrice, Operation::GetProductGroups, Operation::GetSoldToClientProducts,
            Operation::GetProductPricesHistoryByClient}));

    EXPECT_STREQ(operationRow(Operation::GetPaymentsByPeriodTwin).label, "get_payments_by_period");
    EXPECT_STREQ(operationRow(Operation::GetPaymentsByPeriod).label, "get_payments_by_period");
    EXPECT_EQ(operationRow(Operation::AccountConfig).type, OperationType::PhpData);
    EXPECT_STREQ(operationRow(Operation::FiscalReversalReceiptOperatorError).fiscalPath,
        operationRow(Operation::FiscalReversalReceiptRefund).fiscalPath);
    EXPECT_STREQ(operationRow(Operation::FiscalReceipt).fiscalPath, "printers/{PRINTER_ID}/receipt");
    EXPECT_STREQ(operationRow(Operation::FiscalServiceDetect).fiscalPath, "service/detect");
    EXPECT_EQ(operationRow(Operation::FiscalPrinters).method, SendMethod::Get);
    EXPECT_EQ(operationRow(Operation::FiscalCurrentCash).method, SendMethod::Get);
    EXPECT_STREQ(operationTypeName(operationRow(Operation::CreateOrderWithEdit).type), "asp_data");
}

TEST(VatParameters, InitialRowsAndAccounts)
{
    const VatParametersList list = makeVatParametersList();
    expectIndexesArePositions(list);
    EXPECT_STREQ(vatParameter(list, VatField::CompanyName).name, "company_name");
    EXPECT_STREQ(vatParameter(list, VatField::EditLocationContactPerson).name, "edit_location_contact_person");
    EXPECT_STREQ(vatParameter(list, VatField::CompanyCity).caption.en, "Gity");
    EXPECT_EQ(vatParameter(list, VatField::CompanyIsVatRegistered).value, VatParameterValue(true));
    // The value is text, not a number, and so is the origin, which keeps its leading zero.
    EXPECT_EQ(vatParameter(list, VatField::CompanyPaymentPeriod).value, VatParameterValue(QStringLiteral("14")));
    EXPECT_EQ(vatParameter(list, VatField::CompanyOrigin).value, VatParameterValue(QStringLiteral("01")));
    EXPECT_EQ(vatParameter(list, VatField::LocationName).type, VatParameterType::ClientAndObject);

    std::vector<VatField> talmuthRows;
    for (const VatParameter& row : list)
        if (row.client == VatParameterAccount::Talmuth)
            talmuthRows.push_back(row.index);
    EXPECT_EQ(talmuthRows,
        (std::vector<VatField>{VatField::CompanyNumberOfEmployees, VatField::CompanyRealAddress,
            VatField::CompanyIsVatRegistered, VatField::CompanyPaymentPeriod, VatField::CompanyOrigin,
            VatField::LocationBranchCode, VatField::LocationContactPerson, VatField::EditLocationBranchCode,
            VatField::EditLocationContactPerson}));

    const VatParameter& employees = vatParameter(list, VatField::CompanyNumberOfEmployees);
    const QString talmuth = QStringLiteral("TALMUTH");
    // The two names differ only in case and still match.
    EXPECT_TRUE(vatParameterApplies(employees, QStringLiteral("talMuth"), talmuth));
    EXPECT_FALSE(vatParameterApplies(employees, QStringLiteral("other"), talmuth));
    // Two empty names are equal as strings, yet they must not count as the account, or a user
    // without a name would get its extra fields.
    EXPECT_FALSE(vatParameterApplies(employees, QString(), QString()));
    // CompanyName is tied to no account, so a different name does not exclude it.
    EXPECT_TRUE(vatParameterApplies(vatParameter(list, VatField::CompanyName), QStringLiteral("other"), talmuth));

    EXPECT_TRUE(vatParameterIsEmpty(QString()));
    // A boolean is not empty even when it is false, because false is a given answer and not a gap.
    EXPECT_FALSE(vatParameterIsEmpty(false));
    EXPECT_TRUE(vatParameterIsEmpty(BranchCodeValue{}));
    EXPECT_FALSE(
        vatParameterIsEmpty(BranchCodeValue{QStringLiteral("610"), QStringLiteral("Retail"), QStringLiteral("7")}));
}

TEST(ReferenceTables, NamesByLanguageId)
{
    const BilingualName& released = basketStatusList[3].name;
    EXPECT_STREQ(released.in("en"), "Released");
    EXPECT_STREQ(released.in("bg"), "Пуснат");
    // An empty language id falls back to the Bulgarian name.
    EXPECT_STREQ(released.in(""), "Пуснат");
}
