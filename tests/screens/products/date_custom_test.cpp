// The client's order date: always ten characters, kept on "set" and left alone by the back button.
#include "products_fixture.h"
#include "screens/products/date_custom.h"

namespace {

struct DateCustom : ProductsFixture { };

TEST_F(DateCustom, SetKeepsTheDayAndGoesBack)
{
    core->documents.basket.dateCustom = QStringLiteral("2026-12-24");
    walk({Screen::Menu, Screen::OpenOrder, Screen::DateCustom});
    actionBarBack(*core);
    settle();
    EXPECT_EQ(core->documents.basket.dateCustom, "2026-12-24") << "back keeps the stored date";

    walk({Screen::DateCustom});
    for (auto [day, text] : {std::pair{QDate(2027, 3, 5), "2027-03-05"}, {QDate(987, 11, 30), "0987-11-30"}}) {
        dateCustomScreenSet(*core, day);
        EXPECT_EQ(core->documents.basket.dateCustom, QString::fromLatin1(text));
    }
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
}

} // namespace
