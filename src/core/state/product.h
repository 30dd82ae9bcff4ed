// The product and line being edited on the product screen and its pickers.
#pragma once

#include <QString>
#include <limits>
#include <memory>
#include <optional>
#include <pugixml.hpp>

struct ProductRecord {
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    QString id;
    QString code;
    QString name;
    QString measureUnit;
    double standardPrice = unset;
    QString lineId;
    QString lot;
    QString lotName;
    double requestedQuantity = unset;
    QString unitName;
};

struct PromoPackageRecord {
    QString id;
    QString code;
    QString name;
};

struct ProfitCalculationInputs {
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    double quantity = unset;
    double standardPrice = unset;
    double price = unset;
    double netPrice = unset;
    QString discountGroup;
};

// The quantity of the product screen: not typed yet, a number (any sign), or text that reads as no number.
// "Not set" is kept apart from every number, since negative quantities are legal.
class QuantityEntry {
public:
    enum class State { NotSet, Number, Malformed };

    QuantityEntry() = default;
    static QuantityEntry number(double value) { return QuantityEntry(State::Number, value); }
    static QuantityEntry malformed() { return QuantityEntry(State::Malformed, 0); }

    State state() const { return state_; }
    bool isNumber() const { return state_ == State::Number; }
    // The number, or 0 when there is none: what the field shows once the input closes.
    double value() const { return state_ == State::Number ? value_ : 0; }

    bool operator==(const QuantityEntry&) const = default;

private:
    QuantityEntry(State state, double value)
        : state_(state)
        , value_(value)
    {
    }
    State state_ = State::NotSet;
    double value_ = 0;
};

struct ProductEditState {
    std::optional<QString> choiseAddProductType;
    std::optional<ProductRecord> product;
    std::optional<PromoPackageRecord> promoPackage;
    QuantityEntry quantity;
    std::optional<QString> measureUnit;
    std::optional<QString> measureUnitName;
    QString basketProductStore;
    QString basketProductStorageLocation;
    QString basketProductLot;
    QString basketProductLotName;
    double basketProductSpecificDiscount = 0;
    double basketProductDiscountPrice = 0;
    double basketProductDiscountPrice2 = 0;
    std::optional<QString> basketProductDiscountGroup;
    std::optional<QString> basketProductPricelist;
    std::optional<ProfitCalculationInputs> basketProductCalculateProfitList;
    std::unique_ptr<pugi::xml_document> basketOrderCalculateProfitXML;
    std::optional<QString> orderCalculateProfitType;
};
