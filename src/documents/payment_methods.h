// The rules by which a payment method is judged: kept for the company, fiscally printed, the company's cash one.
#pragma once

#include <QList>
#include <QString>
#include <pugixml.hpp>

// Whether a login-data entry belongs to the company: its company ids ci hold the company id as a piece of text,
// or are empty.
bool belongsToCompany(pugi::xml_node entry, const QString& company);

// The company's payment methods (pms/pm) in login-data order: what the picker offers.
QList<pugi::xml_node> companyPaymentMethods(pugi::xml_node loginData, const QString& company);

// The id when exactly one of the company's methods has it, else the empty text.
QString paymentMethodCheck(pugi::xml_node loginData, const QString& company, const QString& paymentMethod);

// True when exactly one of the company's methods has the id and it is no bank transfer, or when the agent
// chose to pay in cash.
bool paymentMethodIsAllowedForFiscalPrint(
    pugi::xml_node loginData, const QString& company, const QString& paymentMethod, bool payInCash);

// The company's own first cash method, else the first cash method of every company, else the empty text.
QString paymentMethodGetDefautCashMethod(pugi::xml_node loginData, const QString& company);
