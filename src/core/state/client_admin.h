// The client administration forms: chosen client and object, the edit kind and the VAT registry search.
#pragma once

#include "core/tables/reference_tables.h"
#include "core/tables/vat_parameters.h"
#include "platform/http.h"

#include <QString>

// The VAT registry search's country is a row of vatCountryCodeList; this stands for none chosen.
inline constexpr int vatCountryNone = -1;

// A client's or object's values before and after an edit, told to the configuration server once the edit is in.
// Every field starts empty; a fill leaves the fields it does not touch as they were.
struct EditNotice {
    QString clientId;
    QString clientName;
    QString objectId;
    QString objectName;
    QString objectFromAddress;
    QString objectToAddress;
    QString objectFromTelephone;
    QString objectToTelephone;
    QString objectFromEmail;
    QString objectToEmail;
    QString objectFromContactPerson;
    QString objectToContactPerson;
    QString objectFromGpsLatitude;
    QString objectToGpsLatitude;
    QString objectFromGpsLongitude;
    QString objectToGpsLongitude;
    QString objectLocationBranchCodeType;
    QString objectFromLocationBranchCode;
    QString objectFromLocationBranchCodeValue;
    QString objectFromLocationBranchCodeDesc;
    QString objectFromLocationBranchCodeId;
    QString objectToLocationBranchCode;
    QString objectToLocationBranchCodeValue;
    QString objectToLocationBranchCodeDesc;
    QString objectToLocationBranchCodeId;
};

struct ClientAdminState {
    QString editClient;
    QString editObject;
    QString editClient2;
    QString editClientType;
    QString existingCustomerId;
    QString addClientSelectedClient;
    int vatCountryCode = vatCountryNone;
    QString vatSearchNumber;
    VatField currentVatParameter = VatField::CompanyName;
    QString customPropertyType;
    CustomProperty currentCustomProperty = CustomProperty::TypeOfExpenditure;
    // The property the values picker was opened for: a refresh whose second request failed leaves the current
    // property behind, but the picker goes on showing and setting this one.
    CustomProperty customPropertyShown = CustomProperty::TypeOfExpenditure;
    VatParametersList vatParametersList = makeVatParametersList();
    EditNotice editedObjectData;
    // The last edit notice posted; its answer is never read.
    HttpLoader editedDataLoader;
};
