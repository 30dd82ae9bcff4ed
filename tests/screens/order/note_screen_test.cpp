// The note editor: what it starts with, what "set" writes for each kind of caller, and what back discards.
#include "core/tables/reference_tables.h"
#include "order_fixture.h"
#include "screens/order/note_screen.h"
#include "ui/nativetext/native_text.h"
#include "ui/theme.h"

namespace {

// The three readers look their item up afresh on each call and give null or an empty string when
// it is absent, so a test can check that something is gone as easily as that it is there.
struct NoteScreenTest : OrderFixture {
    // The cast gives null both when no input exists and when the object is of another type.
    NativeText* input() const { return qobject_cast<NativeText*>(core->inputs.noteNativeText.data()); }
    QString barTitle() const
    {
        // The label holds markup, so it is stripped to plain text before a caption is compared
        // with it.
        QQuickItem* label = child(core->navigation.currentActionBar, u"label");
        return label ? Markup::raw(label->property("text").toString()).plainText() : QString();
    }
    QString drawnNote() const
    {
        // Reads the text drawn by the screen's own field, not the native input, so it still
        // answers after the input is gone.
        QQuickItem* field = named(QStringLiteral("note/textfield"));
        return field ? Markup::raw(field->property("text").toString()).plainText() : QString();
    }
    // The note screen opened forward from `from`, its input made.
    void openNoteFrom(Screen from)
    {
        // `from` has to be the standing screen before the note opens, because the caption, the
        // keyboard and the field written all follow the caller. The input is made after the slide,
        // hence the settle.
        go(from);
        go(Screen::Note);
        settle();
    }
};

TEST_F(NoteScreenTest, TypedLinesGoToTheShownDocumentAsTypedAndBackKeepsNothing)
{
    startOrder();
    // Both documents get a note, so a write to the wrong one would show up in the checks below.
    core->documents.basket.note = QStringLiteral("поръчка");
    core->documents.offer.note = QStringLiteral("Стара");
    openOrder(OrderType::Offer);
    // The change is started directly and the clock moved by hand, so the moment before the input
    // exists can be looked at.
    changeScreenTo(*core, Screen::Note, ChangeType::Forward);
    clock.advance(700);
    EXPECT_EQ(input(), nullptr) << "the input waits for the slide";
    settle();
    ASSERT_NE(input(), nullptr);
    EXPECT_EQ(input()->text(), QStringLiteral("Стара"));
    EXPECT_TRUE(input()->multiline());

    // Back leaves the field as it was, and the typed text stays drawn on the leaving screen.
    input()->setText(QStringLiteral("отказана"));
    key(Qt::Key_Back);
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
    EXPECT_EQ(core->documents.offer.note, QStringLiteral("Стара"));
    EXPECT_EQ(input(), nullptr);

    go(Screen::Note);
    settle();
    ASSERT_NE(input(), nullptr);
    // The input opens with the stored note, and typing would add to it, so it is emptied first.
    input()->setText(QString());
    type(QStringLiteral("До обяд"));
    // In a multiline input Return breaks the line instead of finishing: "До обяд", the break, then
    // " Звъни " with both its spaces.
    QTest::keyClick(&window, Qt::Key_Return);
    type(QStringLiteral(" Звъни "));
    tapBarIcon("set");
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
    EXPECT_EQ(core->documents.offer.note, QStringLiteral("До обяд\n Звъни ")) << "kept untrimmed, in its case";
    EXPECT_EQ(core->documents.basket.note, QStringLiteral("поръчка"));

    // An empty text is a valid note: it empties the field.
    go(Screen::Note);
    settle();
    input()->setText(QString());
    tapBarIcon("set");
    settle();
    EXPECT_TRUE(core->documents.offer.note.isEmpty());
}

TEST_F(NoteScreenTest, CallersGiveCaptionKeyboardAndField)
{
    startOrder();
    VatParametersList& rows = core->clientAdmin.vatParametersList;
    // A case names its target in one of two ways: `field` points straight at the string, or `row`
    // picks a VAT parameter whose value is read from the list. Where one is set the other is
    // empty.
    struct Case {
        Screen from;
        std::optional<VatField> row;
        QString* field;
        Label caption;
        bool digits;
        const char* typed;
        const char* stored;
    } cases[] = {
        {Screen::OpenVisit, {}, &core->documents.openVisit.note, Label::Note, false, "a1", "a1"},
        {Screen::UnpaidInvoice, {}, &core->documents.payment.note, Label::Note, false, "b2", "b2"},
        {Screen::Transaction, {}, &core->fiscal.fiscalPrintReversalReceiptErrorNote, Label::Reason, false, "c", "c"},
        {Screen::UnpaidInvoicesByClientSearch, {}, &core->records.unpaidInvoicesClientSearch, Label::NameOrUic, false,
            "Арда", "Арда"},
        {Screen::VatSearch, {}, &core->clientAdmin.vatSearchNumber, Label::DocumentNumber, true, "BG12x3", "123"},
        {Screen::AddClient, VatField::CompanyNumber, nullptr, Label::Note, true, "12-34", "1234"},
        {Screen::AddClient, VatField::CompanyName, nullptr, Label::Note, false, "Нова 1", "Нова 1"},
    };
    for (const Case& c : cases) {
        // The current parameter is set before the screen opens, since it decides which row gives
        // the caption and receives the text.
        if (c.row)
            core->clientAdmin.currentVatParameter = vatParameter(rows, *c.row).index;
        openNoteFrom(c.from);
        ASSERT_NE(input(), nullptr);
        const QString caption
            = c.row ? QString::fromUtf8(vatParameter(rows, *c.row).caption.bg) : labelOf(*core, c.caption);
        EXPECT_EQ(barTitle(), caption);
        // The hints are a set of flags, so the one for digits is masked out and the others are
        // ignored.
        EXPECT_EQ((input()->input()->property("inputMethodHints").toInt() & Qt::ImhDigitsOnly) != 0, c.digits);
        input()->setText(QString());
        // Digit cases type mixed text on purpose: "BG12x3" has to be stored as "123" and "12-34"
        // as "1234".
        type(QString::fromUtf8(c.typed));
        tapBarIcon("set");
        settle();
        EXPECT_EQ(core->navigation.currentScreen, c.from) << c.typed;
        // std::get throws if the parameter holds another type than a string, so this also pins the
        // type that "set" writes.
        const QString stored = c.field ? *c.field : std::get<QString>(vatParameter(rows, *c.row).value);
        EXPECT_EQ(stored, QString::fromUtf8(c.stored)) << (c.digits ? "digits only" : "any text");
    }
}

TEST_F(NoteScreenTest, FormAddressWaitsForItsLookUpAndHandTypedBranchCodeDropsThePickedValue)
{
    startOrder();
    int lookUps = 0;
    // The hook counts the look-up and gives no answer, which leaves the screen waiting.
    core->hooks.gpsLocationGetByAddress = [&lookUps] { ++lookUps; };
    VatParametersList& rows = core->clientAdmin.vatParametersList;
    core->clientAdmin.currentVatParameter = vatParameter(rows, VatField::EditLocationAddress).index;
    openNoteFrom(Screen::EditObject);
    input()->setText(QStringLiteral("ул. Роза 1, Ямбол"));
    tapBarIcon("set");
    settle();
    EXPECT_EQ(lookUps, 1);
    EXPECT_EQ(core->navigation.currentScreen, Screen::Note) << "the look-up's answer goes back";
    // The address is stored at once, before any answer has come.
    EXPECT_EQ(std::get<QString>(vatParameter(rows, VatField::EditLocationAddress).value),
        QStringLiteral("ул. Роза 1, Ямбол"));
    EXPECT_EQ(drawnNote(), QStringLiteral("ул. Роза 1, Ямбол"));
    // Once the input is gone (a failed look-up), "set" changes nothing.
    vatParameter(rows, VatField::EditLocationAddress).value = QStringLiteral("kept");
    // The stored value was replaced by hand just before, so a second write of the drawn address
    // would be noticed.
    tapBarIcon("set");
    settle();
    EXPECT_EQ(lookUps, 1);
    EXPECT_EQ(std::get<QString>(vatParameter(rows, VatField::EditLocationAddress).value), QStringLiteral("kept"));

    // A value picked earlier must not outlive a code typed by hand, or the two would disagree.
    core->customProperties.rows[static_cast<int>(CustomProperty::BranchCode)].valueId = QStringLiteral("picked");
    core->clientAdmin.currentVatParameter = vatParameter(rows, VatField::LocationBranchCode).index;
    openNoteFrom(Screen::AddObject);
    input()->setText(QStringLiteral("650"));
    tapBarIcon("set");
    settle();
    EXPECT_TRUE(core->customProperties.rows[static_cast<int>(CustomProperty::BranchCode)].valueId.isEmpty());
}

TEST(NoteShown, DefaultDocumentNoteCountsAsNotAdded)
{
    // Empty text and the default text both count as no note. A single space does count as one, so
    // the text is not trimmed before the check.
    EXPECT_FALSE(noteIsAdded(QString()));
    EXPECT_FALSE(noteIsAdded(QStringLiteral("Created from Vantor Corvane")));
    EXPECT_TRUE(noteIsAdded(QStringLiteral(" ")));
}

} // namespace
