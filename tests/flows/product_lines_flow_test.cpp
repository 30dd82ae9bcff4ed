// From sign-in through the open order to its lines, by every source of the catalogue: the line each way writes.
#include "core/core.h"
#include "core/state/document_templates.h"
#include "core/texts/labels.h"
#include "flows/flow_fixture.h"
#include "languages/languages.h"

#include <QTest>

namespace {

class ProductLinesFlow : public FlowTest {
protected:
    QString bg(Label label) { return labelText(label, languageIndex(Language::Bulgarian)); }
    std::string shown() { return (screen() + QStringLiteral(": ") + texts().join(u'|')).toStdString(); }

    // Signed in with the profile chosen, on the open order of a client's object.
    void openOrderWithClient(const StandinOptions& options = {})
    {
        startStandin(options);
        startApplication();
        step(QStringLiteral("tap @username"));
        step(QStringLiteral("type demo"));
        step(QStringLiteral("tap @password"));
        step(QStringLiteral("type kavir47"));
        step(QStringLiteral("tap @account_code"));
        step(QStringLiteral("type DEMO"));
        step(QStringLiteral("tap Вход"));
        if (showsText(bg(Label::FirstLoginConfigureProfile)))
            step(QStringLiteral("tap ") + bg(Label::Ok));
        step(QStringLiteral("tap Настройки"));
        step(QStringLiteral("tap ") + bg(Label::OwnCompany));
        step(QStringLiteral("tap Вантор Трейд & Ко ООД"));
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("tap ") + bg(Label::Warehouse) + QStringLiteral(" | ") + bg(Label::StorageLocation));
        step(QStringLiteral("tap Склад София - Илиянци"));
        step(QStringLiteral("tap @set"));
        if (screen() == QStringLiteral("storage_locations")) {
            step(QStringLiteral("tap ") + bg(Label::WithoutStorageLocation));
            step(QStringLiteral("tap @set"));
        }
        if (screen() == QStringLiteral("store"))
            step(QStringLiteral("key back"));
        step(QStringLiteral("tap ") + bg(Label::Affiliate));
        step(QStringLiteral("tap Клон София"));
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("key back"));
        step(QStringLiteral("tap ") + bg(Label::Order));
        step(QStringLiteral("tap @client"));
        step(QStringLiteral("tap @button_2"));
        step(QStringLiteral("tap Магазин \"Зора\" ЕООД"));
        ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
    }

    pugi::xml_node lines() { return DocumentItemsView(m_app->core().documents.basket.items).productLines(); }
};

// Every source of the catalogue leads to a product whose screen writes a priced line of the typed quantity.
TEST_F(ProductLinesFlow, EachListSourceToAPricedLine)
{
    openOrderWithClient();
    struct Source {
        Label caption;
        const char* search; // typed into the search screen's field; none for the lists that come loaded
        const char* quantity;
    };
    const Source sources[] = {
        {Label::ProductSearch, "мляко", "2"},
        {Label::ContractedProducts, nullptr, "3"},
        {Label::SoldToCustomer, nullptr, "4"},
        {Label::AccentProducts, nullptr, "5"},
        {Label::AllProducts, nullptr, "1,5"},
    };
    QStringList written;
    for (const Source& source : sources) {
        const QString caption = bg(source.caption);
        step(QStringLiteral("tap @add"));
        step(QStringLiteral("tap ") + caption);
        if (source.search) {
            step(QStringLiteral("type ") + QString::fromUtf8(source.search));
            step(QStringLiteral("key enter"));
        }
        // The first product the list shows that is not in the order yet.
        const QStringList shownTexts = texts();
        QString product;
        for (int i = 1; i + 1 < shownTexts.size() && product.isEmpty(); ++i)
            if (shownTexts[i + 1].startsWith(QStringLiteral("код: ")) && !written.contains(shownTexts[i])
                && !shownTexts[i + 1].contains(u'|'))
                product = shownTexts[i];
        ASSERT_FALSE(product.isEmpty()) << caption.toStdString() << " lists nothing new: " << shown();
        step(QStringLiteral("tap ") + product);
        ASSERT_EQ(screen(), QStringLiteral("product")) << caption.toStdString() << ": " << shown();
        step(QStringLiteral("type ") + QString::fromUtf8(source.quantity));
        step(QStringLiteral("key enter"));
        EXPECT_NE(screen(), QStringLiteral("product")) << caption.toStdString() << ": the add goes back";

        pugi::xml_node line;
        for (pugi::xml_node candidate : lines().children())
            if (QString::fromUtf8(candidate.child_value()) == product)
                line = candidate;
        ASSERT_TRUE(line) << caption.toStdString() << ": no line for " << product.toStdString();
        const QString typed = QString::fromUtf8(source.quantity).replace(u',', u'.');
        EXPECT_EQ(QString::fromUtf8(line.attribute("q").value()), typed) << caption.toStdString();
        EXPECT_STRNE(line.attribute("d").value(), "null") << caption.toStdString() << ": the line is priced";
        EXPECT_GT(line.attribute("p").as_double(), 0) << caption.toStdString();
        EXPECT_STREQ(line.attribute("l").value(), "auto") << caption.toStdString() << ": the order's lot mode";
        EXPECT_STREQ(line.attribute("s").value(), "201") << caption.toStdString() << ": the agent's store";
        EXPECT_STRNE(line.attribute("mu").value(), "") << caption.toStdString();
        written << product;
        // Back to the order through the list and the chooser.
        while (screen() != QStringLiteral("open_order"))
            step(QStringLiteral("key back"));
    }
    EXPECT_EQ(lines().select_nodes("p").size(), std::size(sources));
}

} // namespace
