// Order entry running on the screen framework with a small company: clients with objects, payment methods,
// document types and units. Operations are recorded instead of sent.
#pragma once

#include "screens/login/login_area_fixture.h"
#include "screens/order/order_area.h"
#include "server/operation_loader.h"

// Company 1 is the one startOrder() signs in to, so dt3, o4, c3 and o5, marked ci="2", belong to
// the other company, while dt2 has an empty ci. The names of o2 and o3 differ by letter case
// alone, and o2 has an empty address.
inline constexpr const char* orderLoginData = R"(<data>
  <s si="5" t="seller">Иван Петров</s>
  <cos><c i="1">Алфа</c><c i="2">Бета</c></cos>
  <ss><s i="10" ci="1">Склад Център</s></ss>
  <mus><mu i="m1">бр</mu></mus>
  <pms><pm i="pm1" ci="1">В брой</pm><pm i="pm2" ci="1">Банков път</pm></pms>
  <dts><dt i="dt1" ci="1" e="Crm_Sales_Orders">Фактура</dt><dt i="dt2" ci="" e="Crm_Offers">Оферта</dt>
    <dt i="dt3" ci="2" e="Crm_Offers">Чужда оферта</dt></dts>
  <cls>
    <c i="c1" ci="1" rn="111"><n>Яница ООД</n><os>
      <o i="o1" ci="1" wd="0" ew="true" ow="true" pm="pm2" dd="2" pd="14"><n>Магазин Ямбол</n><a>ул. Роза 1</a></o>
    </os></c>
    <c i="c2" ci="1" rn="222"><n>Арда ЕООД</n><os>
      <o i="o2" ci="1" wd="3" ew="true" ow="true" pm="pm1"><n>бизнес център</n><a></a></o>
      <o i="o3" ci="1" wd="5" ew="true" ow="true" pm="pm1"><n>Бизнес Център</n><a>бул. Шипка 3</a></o>
      <o i="o4" ci="2" wd="0" ew="true" ow="true"><n>Чужд обект</n></o>
    </os></c>
    <c i="c3" ci="2" rn="333"><n>Чужд клиент</n><os><o i="o5" ci="2"><n>Х</n></o></os></c>
  </cls>
</data>)";

struct OrderFixture : LoginAreaFixture {
    void startOrder()
    {
        start(false);
        orderAreaRegister(core->navigation.screensList);
        orderAreaWire(*core);
        core->dataControls[Operation::Login].result.load_string(orderLoginData);
        // The index is built after load_string, which replaces the whole tree; the other way round
        // it would describe the earlier login answer.
        loginDataIndex(*core);
        core->user.company = QStringLiteral("1");
        core->user.store = QStringLiteral("10");
        // Wednesday 2026-12-30.
        clock.setNow(QDateTime(QDate(2026, 12, 30), QTime(10, 0)));
        // This is a copy taken once, so a test that advances the clock afterwards leaves todayDate
        // where it was.
        core->periods.todayDate = clock.now();
        go(Screen::Menu);
    }
    void openOrder(OrderType type)
    {
        // The type is set before the screen opens, so that the order screen comes up on the right
        // document.
        core->documents.orderType = type;
        go(Screen::OpenOrder);
        settle();
    }
    // The operation sent last answers with `xml`, and its handler runs as the server link would run it.
    void answer(const char* xml)
    {
        // Loading drops the previous answer's tree, so nodes a test took from it must not be used
        // afterwards.
        core->dataControls[sentOperation()].result.load_string(xml);
        dataControlCallHandler(*core);
        settle();
    }
    QString rowValue(const char* name)
    {
        QQuickItem* item = rowNamed(QString::fromLatin1(name));
        QQuickItem* value = item ? child(item, u"sub_label") : nullptr;
        return value ? Markup::raw(value->property("text").toString()).plainText() : QStringLiteral("<none>");
    }
};
