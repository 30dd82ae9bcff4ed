/*
 * Supplies the starting rows of the client and object forms and answers three questions about a
 * row: what its form type is called, whether it applies to the signed-in account, and whether its
 * value counts as empty. The rows carry both the display rules and the current value, so a list is
 * working state that callers change, while the functions below only read what they are given.
 * Whether a row applies and whether it is empty are separate tests; neither looks at the row's
 * visible or canBeSet flags.
 */
#include "core/tables/vat_parameters.h"

// Each call builds a new list, so values typed into one list do not reach another. Row order must
// match VatField, because vatParameter uses the enum value as the array position: LocationName has
// the value 15 and must be the sixteenth row. A new field therefore needs its enumerator and its
// row at the same place, and one added after EditLocationContactPerson also needs
// vatParameterCount changed, as that is computed from the last enumerator.
VatParametersList makeVatParametersList()
{
    // The three booleans of a row are visible, canBeSet and canBeClear, in that order. The values
    // start as empty text except for the hidden VAT flag (true), payment period ("14") and origin
    // ("01"); the last two also have canBeClear false. The branch code rows start as an empty
    // QString too, not as a BranchCodeValue, so code reading them must cope with both forms.
    return {{
        {VatField::CompanyName, "company_name", VatParameterType::Client, VatParameterAccount::All, true, true, true,
            QString(), {"Name", "Име"}},
        {VatField::CompanyType, "company_type", VatParameterType::Client, VatParameterAccount::All, true, true, true,
            QString(), {"Registration type", "Тип регистрация"}},
        {VatField::CompanyAddress, "company_address", VatParameterType::Client, VatParameterAccount::All, true, true,
            true, QString(), {"Address", "Адрес"}},
        {VatField::CompanyCity, "company_city", VatParameterType::Client, VatParameterAccount::All, true, true, true,
            QString(), {"Gity", "Град"}},
        {VatField::CompanyCountry, "company_country", VatParameterType::Client, VatParameterAccount::All, true, true,
            true, QString(), {"Country", "Държава"}},
        {VatField::CompanyNumber, "company_number", VatParameterType::Client, VatParameterAccount::All, true, true,
            true, QString(), {"Unified identifier code", "ЕИК"}},
        {VatField::CompanyVatNumber, "company_vat_number", VatParameterType::Client, VatParameterAccount::All, true,
            true, true, QString(), {"VAT number", "ДДС Номер"}},
        {VatField::CompanyPerson, "company_person", VatParameterType::Client, VatParameterAccount::All, true, false,
            true, QString(), {"Accountable person", "МОЛ"}},
        {VatField::CompanyTelephone, "company_telephone", VatParameterType::Client, VatParameterAccount::All, true,
            false, true, QString(), {"Telephone", "Телефон"}},
        {VatField::CompanyEmail, "company_email", VatParameterType::Client, VatParameterAccount::All, true, false, true,
            QString(), {"E-mail", "E-mail"}},
        {VatField::CompanyNumberOfEmployees, "company_number_of_employees", VatParameterType::Client,
            VatParameterAccount::Talmuth, true, true, true, QString(), {"Number of employees", "Брой служители"}},
        {VatField::CompanyRealAddress, "company_real_address", VatParameterType::Client, VatParameterAccount::Talmuth,
            true, true, true, QString(), {"Real address", "Реален адрес"}},
        {VatField::CompanyIsVatRegistered, "company_is_vat_registered", VatParameterType::Client,
            VatParameterAccount::Talmuth, false, false, true, true, {"Is vat_registered", "Регистрирана по ДДС"}},
        {VatField::CompanyPaymentPeriod, "company_payment_period", VatParameterType::Client,
            VatParameterAccount::Talmuth, false, false, false, QStringLiteral("14"),
            {"Payment period", "Срок за плащане"}},
        {VatField::CompanyOrigin, "company_origin", VatParameterType::Client, VatParameterAccount::Talmuth, false,
            false, false, QStringLiteral("01"), {"Origin", "Произход"}},
        {VatField::LocationName, "location_name", VatParameterType::ClientAndObject, VatParameterAccount::All, true,
            true, true, QString(), {"Name", "Име"}},
        {VatField::LocationAddress, "location_address", VatParameterType::Object, VatParameterAccount::All, true, true,
            true, QString(), {"Address", "Адрес"}},
        {VatField::LocationGpsLatitude, "location_gps_latitude", VatParameterType::Object, VatParameterAccount::All,
            false, false, true, QString(), {"GPS latitude", "GPS ширина"}},
        {VatField::LocationGpsLongitude, "location_gps_longitude", VatParameterType::Object, VatParameterAccount::All,
            false, false, true, QString(), {"GPS longitude", "GPS дължина"}},
        {VatField::LocationTelephone, "location_telephone", VatParameterType::Object, VatParameterAccount::All, true,
            true, true, QString(), {"Telephone", "Телефон"}},
        {VatField::LocationEmail, "location_email", VatParameterType::Object, VatParameterAccount::All, true, false,
            true, QString(), {"E-mail", "E-mail"}},
        {VatField::LocationBranchCode, "location_branch_code", VatParameterType::Object, VatParameterAccount::Talmuth,
            true, true, true, QString(), {"Branch code", "Браншови код"}},
        {VatField::LocationContactPerson, "location_contact_person", VatParameterType::Object,
            VatParameterAccount::Talmuth, true, true, true, QString(), {"Contact person", "Контактно лице"}},
        {VatField::EditLocationName, "edit_location_name", VatParameterType::EditObject, VatParameterAccount::All,
            false, false, false, QString(), {"Name", "Име"}},
        {VatField::EditLocationAddress, "edit_location_address", VatParameterType::EditObject, VatParameterAccount::All,
            true, true, true, QString(), {"Address", "Адрес"}},
        {VatField::EditLocationGpsLatitude, "edit_location_gps_latitude", VatParameterType::EditObject,
            VatParameterAccount::All, false, false, true, QString(), {"GPS latitude", "GPS ширина"}},
        {VatField::EditLocationGpsLongitude, "edit_location_gps_longitude", VatParameterType::EditObject,
            VatParameterAccount::All, false, false, true, QString(), {"GPS longitude", "GPS дължина"}},
        {VatField::EditLocationTelephone, "edit_location_telephone", VatParameterType::EditObject,
            VatParameterAccount::All, true, true, true, QString(), {"Telephone", "Телефон"}},
        {VatField::EditLocationEmail, "edit_location_email", VatParameterType::EditObject, VatParameterAccount::All,
            true, false, true, QString(), {"E-mail", "E-mail"}},
        {VatField::EditLocationBranchCode, "edit_location_branch_code", VatParameterType::EditObject,
            VatParameterAccount::Talmuth, true, true, true, QString(), {"Branch code", "Браншови код"}},
        {VatField::EditLocationContactPerson, "edit_location_contact_person", VatParameterType::EditObject,
            VatParameterAccount::Talmuth, true, true, true, QString(), {"Contact person", "Контактно лице"}},
    }};
}

// The result points to a string literal, so it stays valid for the whole run and the caller must
// not free it.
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
    // Reached only when `type` holds a number outside the enum, for instance after a cast. The
    // switch has no default, which lets a compiler warn when a new form type is left without a
    // name.
    return "";
}

bool vatParameterApplies(const VatParameter& row, const QString& accountCode, const QString& talmuthAccountCode)
{
    // The empty check matters when no talmuth account is configured: without it, an empty
    // signed-in code would equal the empty setting and the talmuth rows would appear. With "ab1"
    // configured, "AB1" matches.
    return row.client == VatParameterAccount::All
        || (!talmuthAccountCode.isEmpty() && accountCode.compare(talmuthAccountCode, Qt::CaseInsensitive) == 0);
}

// The test follows the type the variant holds at the moment, so a branch code field is judged
// correctly both before and after a code is picked.
bool vatParameterIsEmpty(const VatParameterValue& value)
{
    // Text is not trimmed, so a single space counts as filled in.
    if (const auto* text = std::get_if<QString>(&value))
        return text->isEmpty();
    // The description is left out of the test: a picked value with only dDesc set is still empty,
    // and one with either dValue or dId is not.
    if (const auto* picked = std::get_if<BranchCodeValue>(&value))
        return picked->dValue.isEmpty() && picked->dId.isEmpty();
    // Only the bool alternative is left here, and false is as much an answer as true.
    return false;
}
