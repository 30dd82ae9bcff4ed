// A small login answer: two companies, stores with storage locations, affiliates and categories.
#pragma once

#include <pugixml.hpp>

// The ids overlap on purpose for the filters: "12" contains both "1" and "2", an empty ci belongs
// to all companies, and two locations of store 10 differ in case alone. Tests compare ids in this
// order.
inline const char* loginDataFixture = R"(<data>
  <s si="5">Иван Петров</s>
  <cos><c i="1">Алфа &amp; Сие</c><c i="2">Бета</c><c i="12">Гама</c></cos>
  <ss>
    <s i="10" ci="1">Склад &lt;Център&gt;<sb i="100">Иван Петров</sb><sb i="101">иван петров</sb><sb i="102">Рампа</sb></s>
    <s i="20" ci="2">Склад Бета</s>
    <s i="30" ci="">Общ склад<sb i="300">Рафт</sb></s>
    <s i="40" ci="12">Склад Гама</s>
  </ss>
  <afs>
    <af i="a1" ci="1" pos="false">Офис</af>
    <af i="a2" ci="1" pos="true">Магазин</af>
    <af i="a3" ci="" pos="false">Навсякъде</af>
    <af i="a4" ci="2" pos="false">Бета офис</af>
  </afs>
  <pcs>
    <pc i="1" ci="1">Напитки</pc><pc i="2" ci="2">Храни</pc><pc i="12" ci="">Други</pc>
  </pcs>
</data>)";

// The returned node points into the caller's document, which must outlive it.
inline pugi::xml_node loadLoginData(pugi::xml_document& document)
{
    document.load_string(loginDataFixture);
    return document.child("data");
}
