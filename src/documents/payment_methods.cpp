/*
 * All rules read the login data anew on each call and keep no copy. companyPaymentMethods filters
 * the methods with belongsToCompany, onlyMethod looks for one id in that filtered list, and the
 * check and the fiscal rule both judge what it finds. The default cash lookup walks the unfiltered
 * list itself, because it ranks methods that name the company above shared ones.
 */
#include "documents/payment_methods.h"

#include "documents/order_line.h"

namespace {

const QString cashType = QStringLiteral("CH");
const QString bankTransferType = QStringLiteral("BT");

// The company's only method with the id, or none when it has none or several.
pugi::xml_node onlyMethod(pugi::xml_node loginData, const QString& company, const QString& paymentMethod)
{
    pugi::xml_node found;
    for (pugi::xml_node method : companyPaymentMethods(loginData, company)) {
        if (lineText(method, "i") != paymentMethod)
            continue;
        // A second hit makes the id ambiguous, and the empty node returned here looks to the
        // callers just like an unknown id.
        if (found)
            return {};
        found = method;
    }
    return found;
}

} // namespace

bool belongsToCompany(pugi::xml_node entry, const QString& company)
{
    const QString companies = lineText(entry, "ci");
    return companies.isEmpty() || companies.contains(company);
}

QList<pugi::xml_node> companyPaymentMethods(pugi::xml_node loginData, const QString& company)
{
    QList<pugi::xml_node> methods;
    for (pugi::xml_node method : loginData.child("pms").children("pm")) {
        if (belongsToCompany(method, company))
            methods.append(method);
    }
    return methods;
}

QString paymentMethodCheck(pugi::xml_node loginData, const QString& company, const QString& paymentMethod)
{
    return onlyMethod(loginData, company, paymentMethod) ? paymentMethod : QString();
}

bool paymentMethodIsAllowedForFiscalPrint(
    pugi::xml_node loginData, const QString& company, const QString& paymentMethod, bool payInCash)
{
    // Cash is settled before the lookup, so the method id may be empty or unknown in that case.
    if (payInCash)
        return true;
    const pugi::xml_node method = onlyMethod(loginData, company, paymentMethod);
    return method && lineText(method, "st") != bankTransferType;
}

QString paymentMethodGetDefautCashMethod(pugi::xml_node loginData, const QString& company)
{
    const pugi::xml_node methods = loginData.child("pms");
    for (pugi::xml_node method : methods.children("pm")) {
        const QString companies = lineText(method, "ci");
        // Shared methods are left out of this first pass, although belongsToCompany would accept
        // them; otherwise one standing earlier would win over the company's own.
        if (!companies.isEmpty() && companies.contains(company) && lineText(method, "st") == cashType)
            return lineText(method, "i");
    }
    for (pugi::xml_node method : methods.children("pm")) {
        if (lineText(method, "ci").isEmpty() && lineText(method, "st") == cashType)
            return lineText(method, "i");
    }
    return {};
}
