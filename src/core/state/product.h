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

// A quantity of -1 means none was typed yet.
inline constexpr double quantityNotSet = -1;

struct ProductEditState {
    std::optional<QString> choiseAddProductType;
    std::optional<ProductRecord> product;
    std::optional<PromoPackageRecord> promoPackage;
    double quantity = quantityNotSet;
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
