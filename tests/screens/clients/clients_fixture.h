// The client administration and visit screens on the screen framework, with a login answer holding clients,
// objects and countries. Operations are built and recorded instead of sent; dialogs are the real ones.
#pragma once

#include "screens/clients/clients_area.h"
#include "screens/login/login_area_fixture.h"
#include "server/operation_loader.h"
#include "server/requests/request_fields.h"
#include "ui/dialogs.h"
#include "ui/theme.h"
#include "ui/toast.h"

inline const char* clientsLoginData = R"(<data>
  <s si="5">Иван Петров</s>
  <cos><c i="1">Алфа</c></cos>
  <ctrs><c i="7" code="RO">Румъния</c><c i="3" code="BG">България</c></ctrs>
  <cls>
    <c i="c1"><n>Рила ООД</n><ccs><branch_code>B9</branch_code><branch_code_desc>Клиентски</branch_code_desc><branch_code_value_id>v9</branch_code_value_id></ccs>
      <os><o i="o1" gla="42.1" glo="23.3"><n>Рила склад</n><a>ул. Витоша 1</a><tel>0888</tel><email>a@b.bg</email><ccs><CONTACT_PERSON>Мария</CONTACT_PERSON><branch_code></branch_code></ccs></o></os>
    </c>
    <c i="c2"><n>Пирин АД</n><os/></c>
  </cls>
</data>)";

struct ClientsFixture : LoginAreaFixture {
    std::vector<int> errorRows;

    void SetUp() override
    {
        LoginAreaFixture::SetUp();
        start(false);
        core->user.language = 0; // English
        core->user.company = QStringLiteral("1");
        core->login.username = QStringLiteral("ivan");
        core->login.accountCode = QStringLiteral("ACME");
        core->dataControls[Operation::Login].result.load_string(clientsLoginData);
        loginDataIndex(*core);
        requestFieldsWire(*core);
        clientsAreaRegister(core->navigation.screensList);
        clientsAreaWire(*core);
        // What the server link fills: the period filters send their report through it.
        core->uiHooks.operationSend = [this](Operation operation) { dataControlSend(*core, operation); };
        core->hooks.showError = [this](Message row, std::function<void()> onButton) {
            errorRows.push_back(static_cast<int>(row));
            errorScreenBuild(*core, row, std::move(onButton));
        };
        core->hooks.changeScreen = [this] { changeScreen(*core); };
        core->hooks.actionBarBack = [this] { actionBarBack(*core); };
    }

    // The text of the shown dialog, or empty.
    QString dialogText() const
    {
        QQuickItem* dialog
            = core->dialogs.warningScreen ? core->dialogs.warningScreen.data() : core->dialogs.errorScreen.data();
        return shownPlain(dialog ? child(dialog, u"information") : nullptr);
    }
    void answerYes()
    {
        ASSERT_NE(core->dialogs.warningScreen.data(), nullptr);
        warningScreenRemove(*core, WarningButton::Ok);
        clock.advance(50);
    }
    // A right icon of a static row; the info icon is the first.
    void tapRowIcon(const char* rowName, int index)
    {
        tapIcon(rowIcon(rowNamed(QString::fromLatin1(rowName)), true, index));
    }
    QString subLabel(const char* rowName) const
    {
        QQuickItem* item = rowNamed(QString::fromLatin1(rowName));
        QQuickItem* field = item ? child(item, u"sub_label") : nullptr;
        return field ? shownPlain(field) : QStringLiteral("<no row>");
    }
    QString sent(Operation operation, const char* name) const
    {
        return core->dataControls[operation].request.fields.value(QString::fromLatin1(name));
    }
    VatParameterValue& value(VatField field) { return vatParameter(core->clientAdmin.vatParametersList, field).value; }
};
