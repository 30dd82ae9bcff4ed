// The client administration forms: chosen client and object, the edit kind and the VAT registry search.
#pragma once

#include <QString>

// No country chosen for the VAT registry search.
inline constexpr int vatCountryNone = -1;

struct ClientAdminState {
    QString editClient;
    QString editObject;
    QString editClient2;
    QString editClientType;
    QString existingCustomerId;
    QString addClientSelectedClient;
    int vatCountryCode = vatCountryNone;
    QString vatSearchNumber;
    int currentVatParameter = 0;
    QString customPropertyType;
    int currentCustomProperty = 0;
};
