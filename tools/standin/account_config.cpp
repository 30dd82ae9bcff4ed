/*
 * Looks up the account named in the call and, when it exists, writes one `data` document from the
 * server state: the business server's address, the account's database, the switches, the
 * operations to log and the time. Nothing in the state is changed here.
 */
#include "standin/operations.h"

namespace standin {

// The configuration server's answer before every operation: where the business server is, its database, the switches.
Answer accountConfigAnswer(ServerState& state, const Call& call)
{
    const QString accountCode = call.fields.value(QStringLiteral("l"));
    const Account* account = state.company.account(accountCode);
    // Checked before anything is written, since the database attributes below are read through
    // this pointer.
    if (!account)
        return errorAnswer(ErrorSide::Configuration, ErrorCode::UnknownAccount,
            QStringLiteral("Няма акаунт с код \"%1\".").arg(accountCode));

    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    pugi::xml_node configuration = child(data, "c");
    pugi::xml_node business = child(configuration, "asps");
    attribute(business, "u", state.businessServerUrl);
    attribute(business, "sa", QStringLiteral("0"));
    pugi::xml_node database = child(configuration, "es");
    attribute(database, "du", account->databaseUser);
    attribute(database, "d", account->databaseName);
    pugi::xml_node switches = child(configuration, "ss");
    for (const auto& [number, value] : state.switches) {
        pugi::xml_node entry = child(switches, "s");
        attribute(entry, "i", QString::number(number));
        attribute(entry, "v", value);
    }
    // The business server wants the documents that move money or stock logged.
    pugi::xml_node logged = child(configuration, "lr");
    for (const char* label : {"create_order_with_edit", "create_payment"}) {
        // The settings translate a label into the operation's code; a label without one gets no
        // entry instead of an empty one.
        const QString code = state.settings.actionCode(QLatin1String(label));
        if (!code.isEmpty())
            child(logged, "r", code);
    }
    // Read once, so that both forms below tell the same moment: `d` as text without a zone, `t` as
    // milliseconds since the epoch.
    const QDateTime now = state.books.now();
    pugi::xml_node time = child(data, "dt");
    attribute(time, "d", now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    attribute(time, "t", QString::number(now.toMSecsSinceEpoch()));
    return xmlAnswer(document);
}

} // namespace standin
