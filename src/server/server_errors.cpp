#include "server/server_errors.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "core/tables/screens.h"
#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "documents/decimal_text.h"
#include "server/diagnostic_log.h"

#include <algorithm>
#include <cmath>

namespace {

// Codes are read within their server's type; any other code gets the generic dialog with the server's text.
constexpr int aspProductNotFromOneLot = 1;
constexpr int aspOrderRemoved = 30;
constexpr int aspWrongPassword = 32;
constexpr int aspUserNotTrader = 33;
constexpr int aspMoreThanOneSalesPerson = 34;
constexpr int aspTransferClientWithSameUic = 139;
constexpr int phpNewVersion = 1;
constexpr int phpGpsAddressNotFound = 167;

void showGeneric(Core& core, const QString& info)
{
    if (core.hooks.showErrorText)
        core.hooks.showErrorText(
            Markup::plain(labelText(Label::Error, core.user.language)), Markup::plain(info), std::nullopt, {});
}

void askQuestion(Core& core, const MessageText& text, std::function<void()> onYes)
{
    if (core.hooks.showWarning)
        core.hooks.showWarning(
            Markup::plain(text.name), Markup::plain(text.info), Label::No, Label::Yes, {}, std::move(onYes));
}

} // namespace

void showMessage(Core& core, Message message, std::function<void()> onButton)
{
    if (core.hooks.showError)
        core.hooks.showError(message, std::move(onButton));
}

void marketGotoApplication(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Update: goto application"));
    if (!core.hooks.openInBrowser || core.app.updateUrl.isEmpty())
        return;
    // A fresh pair on every visit keeps a cached store page from being shown; the address carries a query already.
    constexpr int bustRange = 10;
    const int k = std::clamp(static_cast<int>(std::ceil(bustRange * core.random->next())), 1, bustRange);
    core.hooks.openInBrowser(QUrl(core.app.updateUrl + QStringLiteral("&%1=%1").arg(k)));
}

void notificationActions(Core& core, const pugi::xml_document& answer)
{
    errorReportingAddToConsole(core, QStringLiteral("Notification: actions"));
    const pugi::xml_node error = answer.document_element().child("error");
    const QString type = QString::fromUtf8(error.attribute("type").value());
    // Only a plain whole number is a code: " 32" or "+32" matches none of the listed ones.
    const std::optional<double> written = parseDecimal(std::string_view(error.attribute("code").value()));
    const bool numeric = written && std::trunc(*written) == *written && std::abs(*written) < 1e9;
    const int code = numeric ? static_cast<int>(*written) : 0;
    const QString info = QString::fromUtf8(error.child("info").text().get());
    const int language = core.user.language;

    if (type == QLatin1String("asp") && numeric) {
        switch (code) {
        case aspProductNotFromOneLot: {
            const QString productId = QString::fromUtf8(error.attribute("arg1").value());
            const QString automatic
                = bilingualText(basketLotsList[static_cast<std::size_t>(LotMethod::Automatically)].name, language)
                      .trimmed();
            askQuestion(core,
                productNotFromOneLotText(language, QString::fromUtf8(error.attribute("arg0").value()), automatic),
                [&core, productId] {
                    if (core.hooks.setProductLotToAutomatically)
                        core.hooks.setProductLotToAutomatically(productId);
                });
            return;
        }
        case aspOrderRemoved:
            showMessage(core, Message::OrderRemoved);
            return;
        case aspWrongPassword:
            showMessage(core, Message::WrongPassword);
            return;
        case aspUserNotTrader:
            showMessage(core, Message::UserNotTrader);
            return;
        case aspMoreThanOneSalesPerson:
            showMessage(core, Message::MoreThanOneSalesPerson);
            return;
        case aspTransferClientWithSameUic:
            core.clientAdmin.existingCustomerId = info;
            askQuestion(core, messageText(Message::TransferClientWithSameUic, language), [&core] {
                if (core.hooks.addClientScreenEditClient)
                    core.hooks.addClientScreenEditClient();
            });
            return;
        default:
            break;
        }
    } else if (type == QLatin1String("php") && numeric) {
        if (code == phpNewVersion) {
            core.app.updateUrl = info;
            const MessageText text = messageText(Message::NewVersionAvailable, language);
            if (core.hooks.showErrorText)
                core.hooks.showErrorText(Markup::plain(text.name), Markup::plain(text.info), Label::Update,
                    [&core] { marketGotoApplication(core); });
            return;
        }
        if (code == phpGpsAddressNotFound) {
            // The loading screen goes whatever the history holds; only the note screen, where the address was
            // typed, is left.
            if (core.hooks.hideLoading)
                core.hooks.hideLoading();
            if (core.navigation.currentScreen == Screen::Note && core.hooks.actionBarBack)
                core.hooks.actionBarBack();
            if (core.hooks.showToast)
                core.hooks.showToast(Markup::plain(labelText(Label::GpsAddressNotFound, language)));
            return;
        }
    }
    showGeneric(core, info);
}
