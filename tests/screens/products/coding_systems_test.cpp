// The product's codes in other coding systems: one row per code with its unit, and a long list waiting behind the
// note.
#include "products_fixture.h"

#include <string>

namespace {

// The answer has to be set with codes before open is called, because the rows are built from it on
// the way in. The second test body half repeats this with a new count.
struct CodingSystems : ProductsFixture {
    void codes(int count)
    {
        std::string xml = "<data><mus><mu i='PCS' p='2' stdp='0' d='2' c='1'/></mus><bs>";
        for (int i = 0; i < count; ++i)
            xml += "<b mu='BOX' c='AB" + std::to_string(i) + "'>EAN " + std::to_string(i) + "</b>";
        xml += "</bs></data>";
        answer(Operation::GetProductDetails, xml.c_str());
    }
    void open()
    {
        walk({Screen::Menu, Screen::Product});
        // The last step calls changeScreen directly, so the test itself decides how much time
        // passes before it counts the rows.
        core->navigation.nextScreen = Screen::CodingSystems;
        core->navigation.changeScreenType = ChangeType::Forward;
        changeScreen(*core);
    }
};

TEST_F(CodingSystems, FifteenCodesAreListedAtOnceSixteenAfterTheNote)
{
    codes(15);
    open();
    ASSERT_EQ(searchableListShownCount(*core), 15);
    QQuickItem* row = searchableListRowItem(*core, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(shownPlain(child(row, u"label")), "EAN 0");
    EXPECT_EQ(shownPlain(child(row, u"sub_label")), "box | ab0");
    settle();

    codes(16);
    open();
    advance(650);
    EXPECT_EQ(searchableListShownCount(*core), 0) << "the rows wait 0.7 s";
    // 650 and 100 make 750 ms: still no rows before the 700 ms wait ends, all 16 after it.
    advance(100);
    EXPECT_EQ(searchableListShownCount(*core), 16);
}

} // namespace
