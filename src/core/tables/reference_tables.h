// The small coded values of documents, settings and requests, each with its names in both languages.
#pragma once

#include "core/tables/bilingual_name.h"
#include "core/texts/labels.h"

#include <array>

// A document status. `canBeSet` rows are offered by the status picker; the others only come from the server.
struct StatusRow {
    int index;
    int id;
    bool canBeSet;
    BilingualName name;
};

enum class DocumentStatus : int { New = 0, Planned = 10, FirmPlanned = 20, Released = 30, Completed = 40, Closed = 50 };

inline constexpr std::array<StatusRow, 6> basketStatusList{{
    {0, static_cast<int>(DocumentStatus::New), true, {"New", "Нов"}},
    {1, static_cast<int>(DocumentStatus::Planned), true, {"Planned", "Планиран"}},
    {2, static_cast<int>(DocumentStatus::FirmPlanned), true, {"Firm planned", "Потвърден"}},
    {3, static_cast<int>(DocumentStatus::Released), true, {"Released", "Пуснат"}},
    {4, static_cast<int>(DocumentStatus::Completed), false, {"Completed", "Завършен"}},
    {5, static_cast<int>(DocumentStatus::Closed), false, {"Closed", "Затворен"}},
}};

// The lot method of an order or a line; `value` is the code sent in requests and kept in a line's lot.
struct LotMethodRow {
    int index;
    const char* value;
    bool canBeSet;
    bool canBeEdit;
    BilingualName name;
};

enum class LotMethod : int { Automatically, OneLot, FromOldest, WithoutLot };

// The trailing blanks of two Bulgarian names are kept: stored line names were written with them.
inline constexpr std::array<LotMethodRow, 4> basketLotsList{{
    {static_cast<int>(LotMethod::Automatically), "auto", true, false, {"Automatically", "Автоматично "}},
    {static_cast<int>(LotMethod::OneLot), "one", true, false, {"One lot", "От една партида"}},
    {static_cast<int>(LotMethod::FromOldest), "old", true, false, {"From the oldest/s", "От най-старата/ите "}},
    {static_cast<int>(LotMethod::WithoutLot), "", true, true, {"Without lot", "Без партида"}},
}};

// One result of a visit; the ids are single digits, joined by "," in the open visit.
struct VisitResultRow {
    int index;
    int id;
    bool canBeSet;
    BilingualName name;
};

inline constexpr std::array<VisitResultRow, 9> openVisitResultsList{{
    {0, 1, true, {"The client is not found", "Клиентът не е открит"}},
    {1, 2, true, {"No need", "Липса на нужда"}},
    {2, 3, true, {"New client", "Нов клиент"}},
    {3, 4, true, {"Proposal / offer", "Предложение / оферта"}},
    {4, 5, true, {"Reclamation", "Рекламация"}},
    {5, 6, true, {"Order", "Поръчка"}},
    {6, 7, true, {"Goods delivery", "Доставка на стока"}},
    {7, 8, true, {"Invoice payment", "Плащане на фактура"}},
    {8, 9, true, {"Study of competitive items and prices", "Проучване на конкурентни артикули и цени"}},
}};

// A model of the non-fiscal printer; its id travels as text in the printable-document requests.
struct PrinterRow {
    int index;
    int id;
    bool canBeSet;
    BilingualName name;
};

inline constexpr std::array<PrinterRow, 2> printersList{{
    {0, 0, true, {"Datecs - DPP-250", "Datecs - DPP-250"}},
    {1, 1, true, {"Datecs - DPP-350", "Datecs - DPP-350"}},
}};

// How product lists show availability; above Off the visible rows' quantities are asked for.
struct AvailabilityModeRow {
    int index;
    int id;
    bool canBeSet;
    BilingualName name;
};

enum class AvailabilityMode : int { Off, Free, Available };

inline constexpr std::array<AvailabilityModeRow, 3> getAvailableQuantitiesList{{
    {0, static_cast<int>(AvailabilityMode::Off), true, {"Off", "Изключено"}},
    {1, static_cast<int>(AvailabilityMode::Free), true, {"Free", "Свободно"}},
    {2, static_cast<int>(AvailabilityMode::Available), true, {"Available", "Налично"}},
}};

// The two-letter prefix of a VAT number by country.
struct VatCountryRow {
    int index;
    const char* id;
    bool canBeSet;
    BilingualName name;
};

inline constexpr std::array<VatCountryRow, 28> vatCountryCodeList{{
    {0, "AT", true, {"Austria", "Австрия"}},
    {1, "BE", true, {"Belgium", "Белгия"}},
    {2, "BG", true, {"Bulgaria", "България"}},
    {3, "CY", true, {"Cyprus", "Кипър"}},
    {4, "CZ", true, {"Czech Republic", "Чешка република"}},
    {5, "DE", true, {"Germany", "Германия"}},
    {6, "DK", true, {"Denmark", "Дания"}},
    {7, "EE", true, {"Estonia", "Естония"}},
    {8, "EL", true, {"Greece", "Гърция"}},
    {9, "ES", true, {"Spain", "Испания"}},
    {10, "FI", true, {"Finland", "Финландия"}},
    {11, "FR", true, {"France", "Франция"}},
    {12, "GB", true, {"United Kingdom", "Обединено кралство"}},
    {13, "HR", true, {"Croatia", "Хърватия"}},
    {14, "HU", true, {"Hungary", "Унгария"}},
    {15, "IE", true, {"Ireland", "Ирландия"}},
    {16, "IT", true, {"Italy", "Италия"}},
    {17, "LT", true, {"Lithuania", "Литва"}},
    {18, "LU", true, {"Luxembourg", "Люксембург"}},
    {19, "LV", true, {"Latvia", "Латвия"}},
    {20, "MT", true, {"Malta", "Малта"}},
    {21, "NL", true, {"The Netherlands", "Холандия"}},
    {22, "PL", true, {"Poland", "Полша"}},
    {23, "PT", true, {"Portugal", "Португалия"}},
    {24, "RO", true, {"Romania", "Румъния"}},
    {25, "SE", true, {"Sweden", "Швеция"}},
    {26, "SI", true, {"Slovenia", "Словения"}},
    {27, "SK", true, {"Slovakia", "Словакия"}},
}};

// Which attributes of a custom property's value are shown for it.
enum class CustomValueShown { Code, Description, CodeAndDescription };

// The fixed part of a custom property of the business server. The values loaded for it, the chosen value and
// the language they were loaded in are run-time state kept beside this table.
struct CustomPropertyRow {
    int index;
    const char* propertyId;
    Label captionLabel;
    CustomValueShown valueType;
    const char* valueTypeText;
};

enum class CustomProperty : int { TypeOfExpenditure, Trader, BranchCode, MethodOfDelivery };

inline constexpr std::array<CustomPropertyRow, 4> customPropertiesList{{
    {static_cast<int>(CustomProperty::TypeOfExpenditure), "1dba5c52-4dad-4751-b706-716f790ace72",
        Label::ExpenditureType, CustomValueShown::Code, "d_value"},
    {static_cast<int>(CustomProperty::Trader), "ddb3d9de-131c-4c56-bbaf-5e94523f67ce", Label::Trader,
        CustomValueShown::Description, "d_desc"},
    {static_cast<int>(CustomProperty::BranchCode), "124fdb8d-6c28-4380-a294-c6f2fe84085b", Label::BranchCode,
        CustomValueShown::CodeAndDescription, "d_value,d_desc"},
    {static_cast<int>(CustomProperty::MethodOfDelivery), "10fb6843-1905-4625-b058-fd129cee327e", Label::DeliveryMethod,
        CustomValueShown::Code, "d_value"},
}};

// The first status row with this status number, or none.
const StatusRow* statusById(int id);
// The first visit result row with this code, or none.
const VisitResultRow* visitResultById(int id);
// The row of a lot method or real lot held in a line's lot attribute, or none for a real lot.
const LotMethodRow* lotMethodByValue(const char* value);
