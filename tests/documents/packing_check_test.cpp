/*
 * These tests cover the checks that list the codes of product lines whose quantities or packing
 * data do not fit. The two packing checks first look up the order's object in the login data and
 * return nothing when its division contains KAM, in whatever letter case. The free quantity check
 * needs only the document's lines. The results are codes joined by commas in line order.
 */
#include "documents/packing_check.h"
#include "documents/xml_fixture.h"

TEST(PackingCheck, ListsNonWarehouseLinesWithoutAnyMinimumPacking)
{
    pugi::xml_document login;
    loadXml(login, R"(<data><cls><c i="C1"><os>
        <o i="O1"><ccs><div>Retail</div></ccs></o>
        <o i="O2"><ccs><div>north KaM 2</div></ccs></o></os></c></cls></data>)");
    pugi::xml_document items;
    // Only stok 0 or 1 brings a line into this check, so C1 with 2 and C2 without the field are
    // left out. One positive packing is enough to pass, as with B1 and D1. B2 is listed because
    // "1,5" with a comma does not count as a number.
    loadXml(items, R"(<data><ps>
        <p i="1" c="A1"><ccs><stok>0</stok><vpe1>0</vpe1><vpe2></vpe2></ccs></p>
        <p i="2" c="B1"><ccs><stok>1</stok><vpe3>12</vpe3></ccs></p>
        <p i="3" c="B2"><ccs><stok>1</stok><vpe1>1,5</vpe1><vpe2>0</vpe2><vpe3>0</vpe3></ccs></p>
        <p i="4" c="C1"><ccs><stok>2</stok></ccs></p>
        <p i="5" c="C2"><ccs><vpe1>0</vpe1></ccs></p>
        <p i="6" c="D1"><ccs><stok>1</stok><vpe2>0.25</vpe2></ccs></p>
        <p i="7" c="D2"><ccs><stok>0</stok></ccs></p>
      </ps><bps/><pps/></data>)");
    const pugi::xml_node root = login.child("data");
    EXPECT_EQ(emptyMinimumPackingQuantityCodes(items, root, QStringLiteral("O1")), QStringLiteral("A1,B2,D2"));
    EXPECT_EQ(emptyMinimumPackingQuantityCodes(items, root, QStringLiteral("O2")), QString());
    // An object that is not found is treated like one outside KAM, so the check still runs.
    EXPECT_EQ(emptyMinimumPackingQuantityCodes(items, root, QStringLiteral("O9")), QStringLiteral("A1,B2,D2"));
}

TEST(PackingCheck, LinesMustFitAPackingQuantityAndUnpackedStoresTheFreeQuantity)
{
    pugi::xml_document login;
    loadXml(login, R"(<data><cls><c i="C1"><os>
        <o i="O1"><ccs><div>Retail</div></ccs></o>
        <o i="O2"><ccs><div>KAM south</div></ccs></o></os></c></cls></data>)");
    // 12 fits 6; 4 is below 5; 7.5 fits 2.5; 10 fits no pack; an unpacked store's line is left to the free check.
    pugi::xml_document items;
    loadXml(items, R"(<data><ps>
        <p i="1" c="A1" s="S1" dq="12"><ccs><stok>0</stok><vpe1>5</vpe1><vpe2>6</vpe2><vpe3>0</vpe3></ccs></p>
        <p i="2" c="A2" s="S1" dq="4"><ccs><stok>1</stok><vpe1>5</vpe1></ccs></p>
        <p i="3" c="A3" s="S1" dq="7.5"><ccs><stok>1</stok><vpe1>2.5</vpe1></ccs></p>
        <p i="4" c="A4" s="S1" dq="10"><ccs><stok>1</stok><vpe1>3</vpe1><vpe2>abc</vpe2></ccs></p>
        <p i="5" c="A5" s="S1" dq="1"><ccs><stok>2</stok></ccs></p>
        <p i="6" c="U1" s="991882b2-826b-46dd-b7ab-d6894bae5902" dq="7" aq="5"><ccs><stok>0</stok></ccs></p>
        <p i="7" c="U2" s="332db205-5fe3-4d43-9a5a-9b81096ddf0a" dq="5" aq="5"/>
        <p i="8" c="U3" s="332db205-5fe3-4d43-9a5a-9b81096ddf0a" dq="9" aq="null"/>
        <p i="9" c="X1" s="S1" dq="7" aq="5"/>
      </ps><bps/><pps/></data>)");
    const pugi::xml_node root = login.child("data");
    // One fitting pack is enough: A1 passes with 12 / 6 although 5 does not divide 12, and A3 with
    // 7.5 / 2.5 = 3. For A4 the unreadable "abc" is ignored and 3 does not divide 10.
    EXPECT_EQ(minimumPackingQuantityCodes(items, root, QStringLiteral("O1")), QStringLiteral("A2,A4"));
    EXPECT_EQ(minimumPackingQuantityCodes(items, root, QStringLiteral("O2")), QString());
    // U2 asks for exactly what is free, and U3 has an unknown free quantity, so neither counts as
    // exceeded. X1 asks for 7 of 5 but lies in an ordinary store.
    EXPECT_EQ(exceededFreeQuantityCodes(items), QStringLiteral("U1"));
}
