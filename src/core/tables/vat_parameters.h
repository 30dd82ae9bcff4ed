// The fields of the client and object forms: what each form shows, requires and clears, and the values typed.
#pragma once

#include "core/tables/bilingual_name.h"

#include <QString>
#include <array>
#include <variant>

// The form a field belongs to.
enum class VatParameterType { Client, ClientAndObject, Object, EditObject };

// Whether a field applies to every account or only to the configured talmuth account.
enum class VatParameterAccount { All, Talmuth };

// A branch code picked from the branch-code custom property's values.
struct BranchCodeValue {
    QString dValue;
    QString dDesc;
    QString dId;

    bool operator==(const BranchCodeValue&) const = default;
};

// A typed text, the VAT-registered flag, or a picked branch code.
using VatParameterValue = std::variant<QString, bool, BranchCodeValue>;

// The rows by field.
enum class VatField : int {
    CompanyName,
    CompanyType,
    CompanyAddress,
    CompanyCity,
    CompanyCountry,
    CompanyNumber,
    CompanyVatNumber,
    CompanyPerson,
    CompanyTelephone,
    CompanyEmail,
    CompanyNumberOfEmployees,
    CompanyRealAddress,
    CompanyIsVatRegistered,
    CompanyPaymentPeriod,
    CompanyOrigin,
    LocationName,
    LocationAddress,
    LocationGpsLatitude,
    LocationGpsLongitude,
    LocationTelephone,
    LocationEmail,
    LocationBranchCode,
    LocationContactPerson,
    EditLocationName,
    EditLocationAddress,
    EditLocationGpsLatitude,
    EditLocationGpsLongitude,
    EditLocationTelephone,
    EditLocationEmail,
    EditLocationBranchCode,
    EditLocationContactPerson,
};

struct VatParameter {
    VatField index;
    const char* name; // the key of the row and the request field that carries its value
    VatParameterType type;
    VatParameterAccount client;
    bool visible;
    bool canBeSet; // required: the caption gets " *" and the form will not send while it is empty
    bool canBeClear;
    VatParameterValue value;
    BilingualName caption;
};

inline constexpr int vatParameterCount = static_cast<int>(VatField::EditLocationContactPerson) + 1;

using VatParametersList = std::array<VatParameter, vatParameterCount>;

// The field table with its values as at every start of the application.
VatParametersList makeVatParametersList();

inline VatParameter& vatParameter(VatParametersList& list, VatField field)
{
    return list.at(static_cast<std::size_t>(field));
}

inline const VatParameter& vatParameter(const VatParametersList& list, VatField field)
{
    return list.at(static_cast<std::size_t>(field));
}

// The wire name of a form type: "client", "client_and_object", "object" or "edit_object".
const char* vatParameterTypeName(VatParameterType type);

// A talmuth row applies only when the signed-in account code equals the configured one, ignoring case.
bool vatParameterApplies(const VatParameter& row, const QString& accountCode, const QString& talmuthAccountCode);

// True when the value holds nothing: an empty text or an empty picked code. A flag is never empty.
bool vatParameterIsEmpty(const VatParameterValue& value);
