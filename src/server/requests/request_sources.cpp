/*
 * Fetches the values that request cases need from the stored answers, login data, deployment
 * settings and open document. Absent data travels as an empty node or empty text rather than as an
 * error, so a caller can chain these look-ups without a check at each step. The account tests
 * decide whether a clientType field is added.
 */
#include "server/requests/request_sources.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "platform/http.h"
#include "server/login_data.h"
#include "server/request_builder.h"
#include "server/xml_text.h"
#include "utilities/numbers/number_format.h"

#include <cmath>

const DeploymentSettings& deployment(const Core& core)
{
    // Built once and kept until the program ends, so the returned reference stays valid for
    // callers.
    static const DeploymentSettings defaults;
    return core.settings ? *core.settings : defaults;
}

pugi::xml_node storedAnswer(const Core& core, Operation operation)
{
    return core.dataControls[operation].result.child("data");
}

bool isTalmuthAccount(const Core& core)
{
    return isConfiguredAccount(deployment(core).accounts.talmuth.code, core.login.accountCode);
}

bool isNorvastAccount(const Core& core)
{
    return isConfiguredAccount(deployment(core).accounts.norvast, core.login.accountCode);
}

bool isQuenbyAccount(const Core& core)
{
    return isConfiguredAccount(deployment(core).accounts.quenby, core.login.accountCode);
}

void addTalmuthClientType(const Core& core, FormFields& fields)
{
    if (isTalmuthAccount(core))
        fields.add(QStringLiteral("clientType"), QStringLiteral("talmuth"));
}

void addQuenbyClientType(const Core& core, FormFields& fields)
{
    if (isQuenbyAccount(core))
        fields.add(QStringLiteral("clientType"), QStringLiteral("quenby"));
}

QString chosen(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

QString base64Xml(const pugi::xml_node& node)
{
    return requestBase64(xmlText(node));
}

QString nodeText(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.text().get());
}

QString attributeText(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

LoginObject loginObject(const Core& core, const QString& objectId)
{
    const pugi::xml_node object = loginEntry(core, LoginList::Objects, objectId);
    // An object sits two levels below its client. If the entry is empty, both members are, since
    // the parent of an empty pugixml node is empty too.
    return {object.parent().parent(), object};
}

pugi::xml_node keptTransaction(const pugi::xml_document& kept)
{
    const pugi::xml_node root = kept.document_element();
    // A root named t is returned itself, a root holding two t elements gives the first, and a root
    // without any t is returned as it stands.
    return std::string_view(root.name()) == "t" || !root.child("t") ? root : root.child("t");
}

pugi::xml_node viewedTransaction(const Core& core)
{
    return core.records.transaction ? keptTransaction(*core.records.transaction) : pugi::xml_node();
}

QString openDocumentClient(Core& core)
{
    const OpenDocumentFields open = openDocument(core.documents, core.documents.orderType);
    return open.client ? *open.client : QString();
}

QString openDocumentObject(Core& core)
{
    const OpenDocumentFields open = openDocument(core.documents, core.documents.orderType);
    return open.clientObject ? *open.clientObject : QString();
}

QString requestNumber(double value)
{
    // Only NaN counts as unset; 0 is a real value and goes to wireNumber.
    return std::isnan(value) ? QString() : wireNumber(value);
}
