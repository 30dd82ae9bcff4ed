/*
 * Collects the product ids of the visible rows, asks the business server for their available
 * quantities and stores the answer for GetAvailableQuantities. It uses a loader of its own, apart
 * from the one for the account configuration. Each check first cancels the request before it, so
 * at most one is pending. Failures are silent for the user: they go to the diagnostic log at most,
 * and the quantities held before stay.
 */
#include "server/availability_request.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "server/answer_checks.h"
#include "server/diagnostic_log.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"

namespace {

// A row description names its product by `product_id`; an empty entry (a row past the end) names none.
QString productIdOf(const QVariant& description)
{
    // The exact type is tested because canConvert also accepts other types that can be turned into
    // a map. A map without `product_id` gives an empty id, and a value that is not a map is itself
    // taken as the id.
    if (description.canConvert<QVariantMap>() && description.typeId() == QMetaType::QVariantMap)
        return description.toMap().value(QStringLiteral("product_id")).toString();
    return description.toString();
}

void getAvailableQuantitiesLoadingSuccess(Core& core, const HttpResponse& response)
{
    errorReportingAddToConsole(core, QStringLiteral("Get available quantities: loading success"));
    core.link.getAvailableQuantitiesLoader.close();
    pugi::xml_document answer;
    const ParsedAnswer parsed = parseAnswer(response.body, answer);
    // Error answers and unreadable ones leave the previous quantities; nothing is shown or reported.
    if (!parsed.parsed || !parsed.envelope || parsed.hasError || statusFailed(response, parsed))
        return;
    // Replaces the whole earlier answer, so quantities of rows that were not in this request are
    // gone afterwards.
    core.dataControls[Operation::GetAvailableQuantities].result.reset(answer);
}

} // namespace

void getAvailableQuantitiesLoadingCancel(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Get available quantities: loading cancel"));
    core.link.getAvailableQuantitiesLoader.close();
}

void getAvailableQuantitiesCheck(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Get available quantities: check"));
    // Comes before the conditions below, so that an answer for rows no longer on screen is dropped
    // even if no new request follows.
    getAvailableQuantitiesLoadingCancel(core);
    QStringList ids;
    for (const auto& entry : core.lists.currentVisibleScrollItems) {
        const QString id = productIdOf(entry.second);
        if (!id.isEmpty())
            ids << id;
    }
    // With no product on screen, with the mode off or without an HTTP platform, the call amounts
    // to a cancel.
    if (ids.isEmpty() || core.user.getAvailableQuantities == static_cast<int>(AvailabilityMode::Off)
        || !core.platform.http)
        return;
    FormFields fields;
    fields.add(
        QStringLiteral("a"), core.settings ? core.settings->actionCode(Operation::GetAvailableQuantities) : QString());
    requestAddCredentials(core, fields);
    // A company or store that is not chosen is sent as an empty field and not left out.
    fields.add(QStringLiteral("co"), core.user.company.value_or(QString()));
    fields.add(QStringLiteral("s"), core.user.store.value_or(QString()));
    fields.add(QStringLiteral("aq"), QString::number(core.user.getAvailableQuantities));
    // The ids go in one field, in the order of the visible items: products 12 and 15 give "12,15".
    fields.add(QStringLiteral("pr"), ids.join(u','));
    HttpRequest request;
    request.url = QUrl(requestAddress(core, OperationType::AspData));
    request.body = fields.encode();
    core.link.getAvailableQuantitiesLoader = core.platform.http->send(request, [&core](const HttpResponse& response) {
        if (response.ok()) {
            getAvailableQuantitiesLoadingSuccess(core, response);
        } else {
            errorReportingAddToConsole(core, QStringLiteral("Get available quantities: loading error"));
            getAvailableQuantitiesLoadingCancel(core);
        }
    });
}
