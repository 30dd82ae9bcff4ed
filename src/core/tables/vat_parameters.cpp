#include "core/tables/vat_parameters.h"

VatParametersList makeVatParametersList()
{
    return {{
        {0, "company_name", VatParameterType::Client, VatParameterAccount::All, true, true, true, QString(),
            {"Name", "Име"}},
        {1, "company_type", VatParameterType::Client, VatParameterAccount::All, true, true, true, QString(),
            {"Registration type", "Тип регистрация"}},
        {2, "company_address", VatParameterType::Client, VatParameterAccount::All, true, true, true, QString(),
            {"Address", "Адрес"}},
        {3, "company_city", VatParameterType::Client, VatParameterAccount::All, true, true, true, QString(),
            {"Gity", "Град"}},
        {4, "company_country", VatParameterType::Client, VatParameterAccount::All, true, true, true, QString(),
            {"Country", "Държава"}},
        {5, "company_number", VatParameterType::Client, VatParameterAccount::All, true, true, true, QString(),
            {"Unified identifier code", "ЕИК"}},
        {6, "company_vat_number", VatParameterType::Client, VatParameterAccount::All, true, true, true, QString(),
            {"VAT number", "ДДС Номер"}},
        {7, "company_person", VatParameterType::Client, VatParameterAccount::All, true, false, true, QString(),
            {"Accountable person", "МОЛ"}},
        {8, "company_telephone", VatParameterType::Client, VatParameterAccount::All, true, false, true, QString(),
            {"Telephone", "Телефон"}},
        {9, "company_email", VatParameterType::Client, VatParameterAccount::All, true, false, true, QString(),
            {"E-mail", "E-mail"}},
        {10, "company_number_of_employees", VatParameterType::Client, VatParameterAccount::Talmuth, true, true, true,
            QString(), {"Number of employees", "Брой служители"}},
        {11, "company_real_address", VatParameterType::Client, VatParameterAccount::Talmuth, true, true, true,
            QString(), {"Real address", "Реален адрес"}},
        {12, "company_is_vat_registered", VatParameterType::Client, VatParameterAccount::Talmuth, false, false, true,
            true, {"Is vat_registered", "Регистрирана по ДДС"}},
        {13, "company_payment_period", VatParameterType::Client, VatParameterAccount::Talmuth, false, false, false,
            QStringLiteral("14"), {"Payment period", "Срок за плащане"}},
        {14, "company_origin", VatParameterType::Client, VatParameterAccount::Talmuth, false, false, false,
            QStringLiteral("01"), {"Origin", "Произход"}},
        {15, "location_name", VatParameterType::ClientAndObject, VatParameterAccount::All, true, true, true, QString(),
            {"Name", "Име"}},
        {16, "location_address", VatParameterType::Object, VatParameterAccount::All, true, true, true, QString(),
            {"Address", "Адрес"}},
        {17, "location_gps_latitude", VatParameterType::Object, VatParameterAccount::All, false, false, true, QString(),
            {"GPS latitude", "GPS ширина"}},
        {18, "location_gps_longitude", VatParameterType::Object, VatParameterAccount::All, false, false, true,
            QString(), {"GPS longitude", "GPS дължина"}},
        {19, "location_telephone", VatParameterType::Object, VatParameterAccount::All, true, true, true, QString(),
            {"Telephone", "Телефон"}},
        {20, "location_email", VatParameterType::Object, VatParameterAccount::All, true, false, true, QString(),
            {"E-mail", "E-mail"}},
        {21, "location_branch_code", VatParameterType::Object, VatParameterAccount::Talmuth, true, true, true,
            QString(), {"Branch code", "Браншови код"}},
        {22, "location_contact_person", VatParameterType::Object, VatParameterAccount::Talmuth, true, true, true,
            QString(), {"Contact person", "Контактно лице"}},
        {23, "edit_location_name", VatParameterType::EditObject, VatParameterAccount::All, false, false, false,
            QString(), {"Name", "Име"}},
        {24, "edit_location_address", VatParameterType::EditObject, VatParameterAccount::All, true, true, true,
            QString(), {"Address", "Адрес"}},
        {25, "edit_location_gps_latitude", VatParameterType::EditObject, VatParameterAccount::All, false, false, true,
            QString(), {"GPS latitude", "GPS ширина"}},
        {26, "edit_location_gps_longitude", VatParameterType::EditObject, VatParameterAccount::All, false, false, true,
            QString(), {"GPS longitude", "GPS дължина"}},
        {27, "edit_location_telephone", VatParameterType::EditObject, VatParameterAccount::All, true, true, true,
            QString(), {"Telephone", "Телефон"}},
        {28, "edit_location_email", VatParameterType::EditObject, VatParameterAccount::All, true, false, true,
            QString(), {"E-mail", "E-mail"}},
        {29, "edit_location_branch_code", VatParameterType::EditObject, VatParameterAccount::Talmuth, true, true, true,
            QString(), {"Branch code", "Браншови код"}},
        {30, "edit_location_contact_person", VatParameterType::EditObject, VatParameterAccount::Talmuth, true, true,
            true, QString(), {"Contact person", "Контактно лице"}},
    }};
}

const char* vatParameterTypeName(VatParameterType type)
{
    switch (type) {
    case VatParameterType::Client:
        return "client";
    case VatParameterType::ClientAndObject:
        return "client_and_object";
    case VatParameterType::Object:
        return "object";
    case VatParameterType::EditObject:
        return "edit_object";
    }
    return "";
}

bool vatParameterApplies(const VatParameter& row, const QString& accountCode, const QString& talmuthAccountCode)
{
    return row.client == VatParameterAccount::All
        || (!talmuthAccountCode.isEmpty() && accountCode.compare(talmuthAccountCode, Qt::CaseInsensitive) == 0);
}

bool vatParameterIsEmpty(const VatParameterValue& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return text->isEmpty();
    if (const auto* picked = std::get_if<BranchCodeValue>(&value))
        return picked->dValue.isEmpty() && picked->dId.isEmpty();
    return false;
}
