// The screen framework with the catalogue's screens registered, a signed-in agent and an open sales order.
#pragma once

#include "screens/products/products_area.h"
#include "server/login_data.h"
#include "ui/lists/searchable_list.h"
#include "ui/ui_fixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>

struct ProductsFixture : uitest::UiFixture {
    QTemporaryDir dataDir;

    void SetUp() override
    {
        platform.dataDir = dataDir.path();
        UiFixture::SetUp();
        productsAreaRegister(*core);
        core->user.language = 0;
        core->user.store = QStringLiteral("S1");
        core->documents.orderType = OrderType::Basket;
        core->editing.choiseAddProductType = QStringLiteral("open_order");
        core->dataControls[Operation::Login].result.load_string(
            "<data><mus><mu i='PCS'>pcs.</mu><mu i='BOX'>box</mu></mus>"
            "<ss><s i='S1'>Main store<sb i='L1'>Shelf 1</sb></s></ss></data>");
        loginDataIndex(*core);
    }

    void answer(Operation operation, const char* xml) { core->dataControls[operation].result.load_string(xml); }
    pugi::xml_node orderLine(const char* productId)
    {
        return DocumentItemsView(core->documents.basket.items)
            .productLines()
            .find_child_by_attribute("p", "i", productId);
    }
    // The lines of a card's block on the shown screen ("details/label_2"), as a reader sees them.
    QStringList cardLines(const QString& block) const
    {
        QStringList lines;
        if (QQuickItem* item = child(core->navigation.currentScreenSubContainer, block))
            for (const QString& line : item->property("lines").toStringList())
                lines << Markup::raw(line).plainText();
        return lines;
    }
    // The underlined parts of each line of a block: a caption's underline stops at its colon, before the value.
    QStringList underlinedParts(const QString& block) const
    {
        static const QRegularExpression underlined(QStringLiteral("<u>(.*?)</u>"));
        QStringList parts;
        if (QQuickItem* item = child(core->navigation.currentScreenSubContainer, block))
            for (const QString& line : item->property("lines").toStringList()) {
                QStringList inLine;
                for (const QRegularExpressionMatch& found : underlined.globalMatch(line))
                    inLine << Markup::raw(found.captured(1)).plainText();
                parts << inLine.join(u'|');
            }
        return parts;
    }
    void typeText(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(&window, c.toLatin1());
    }
};
