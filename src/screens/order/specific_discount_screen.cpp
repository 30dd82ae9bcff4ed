/*
 * Takes a discount, overcharge or sell price through a native input laid over a drawn field. The
 * screen it was opened from decides the target, the product line being edited or the whole open
 * document, and the stored line type decides between price and percent. The build draws the
 * starting value and starts the native input after a delay; the set step turns the typed text into
 * a DiscountEntry, which is either refused with a toast or stored. A document percent may first
 * ask whether the product lines should take it too. Leaving goes through goBack, which takes the
 * input down before the screen changes.
 */
#include "screens/order/specific_discount_screen.h"

#include "core/core.h"
#include "core/tables/theme_tables.h"
#include "documents/line_writes.h"
#include "documents/specific_discount.h"
#include "platform/display.h"
#include "screens/login/login_data_choices.h"
#include "screens/order/open_order_document.h"
#include "server/account_config.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/layout.h"
#include "ui/nativetext/native_text.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

#include <cmath>

namespace {

constexpr qint64 inputDelayMs = 800;

// An unset line type counts as percent mode.
bool priceMode(const Core& core)
{
    return core.inputs.specificDiscountLineType.value_or(QString()) == QStringLiteral("price");
}

bool fromProductScreen(const Core& core)
{
    return core.navigation.oldScreen == Screen::Product;
}

QQuickItem* textField(const Core& core)
{
    QQuickItem* content = core.navigation.currentScreenSubContainer;
    QQuickItem* clip = content ? content->findChild<QQuickItem*>(QStringLiteral("specificDiscount")) : nullptr;
    return clip ? child(clip, u"textfield") : nullptr;
}

// Percents are shown without their sign, because the icon tapped afterwards gives the direction
// again: a stored -5 appears as 5. Price mode matters only for a product line; the document's
// value is shown as a percent in either mode.
QString startingText(const Core& core)
{
    const ProductEditState& editing = core.editing;
    if (fromProductScreen(core)) {
        if (priceMode(core))
            return numberFormatter1.format(
                lineSellPrice(editing.basketProductDiscountPrice, editing.basketProductSpecificDiscount));
        return numberFormatter1.format(std::abs(editing.basketProductSpecificDiscount));
    }
    // The cast is there because openOrderDocument takes a changeable Core; the document is only
    // read here.
    const OrderDocument* document = openOrderDocument(const_cast<Core&>(core));
    return numberFormatter1.format(document ? std::abs(document->specificDiscount) : 0);
}

// The input goes first, since removing it writes its text into a field found through the current
// screen's container.
void goBack(Core& core)
{
    specificDiscountNativeTextRemove(core);
    sharedObjectSetAndGoBack(core);
}

// A line's discount was accepted: the product screen's provision is worked out again for it.
void lineDiscountAccepted(Core& core, double percent)
{
    // Both held provision results belong to the old percent, so they are dropped before the new
    // one is stored and the product screen returns.
    core.editing.basketProductCalculateProfitList.reset();
    core.dataControls[Operation::CalculateProductProfit].result.reset();
    core.editing.basketProductSpecificDiscount = percent;
    goBack(core);
}

// Gathers what the line checks need besides the typed text. Without an open document there is no
// branch code, and a product without a discount group passes an empty one.
DiscountLimitContext limitContext(Core& core)
{
    const OrderDocument* document = openOrderDocument(core);
    return {.orderType = core.documents.orderType,
        .discountGroup = core.editing.basketProductDiscountGroup.value_or(QString()),
        .branchCode
        = document ? documentBranchCode(loginData(core), document->client, document->clientObject) : std::nullopt};
}

} // namespace

void specificDiscountScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Specific discount screen: build"));
    const bool price = priceMode(core);
    QQuickItem* content = screenContentCreate(core);
    if (price) {
        // Must run before startingText: the swapped base price feeds both the sell price shown at
        // the start and the later check of the typed price.
        if (switchOn(core, Switch::DiscountGroupLimit))
            core.editing.basketProductDiscountPrice = core.editing.basketProductDiscountPrice2;
        actionBarBuild(core, content, Markup::plain(labelOf(core, Label::SellPrice)),
            {IconEntry{QStringLiteral("set"), [&core] { specificDiscountScreenSet(core, QString()); }}});
    } else {
        actionBarBuild(core, content, Markup::plain(labelOf(core, Label::SpecificDiscountOvercharge)),
            {IconEntry{
                 QStringLiteral("discount"), [&core] { specificDiscountScreenSet(core, QStringLiteral("discount")); }},
                actionBarDivider(), IconEntry{QStringLiteral("overcharge"), [&core] {
                                                  specificDiscountScreenSet(core, QStringLiteral("overcharge"));
                                              }}});
    }
    QQuickItem* list = screenListContainer(core, content);
    if (QQuickItem* clip
        = symbolCreate(core, QStringLiteral("SpecificDiscount"), list, QStringLiteral("specificDiscount"))) {
        showText(child(clip, u"label"),
            Markup::plain(price && fromProductScreen(core) ? labelOf(core, Label::CurrencyBgn) : QStringLiteral("%")));
        showText(child(clip, u"textfield"), Markup::plain(startingText(core)));
        clip->setX((list->width() - clip->width()) / 2);
        list->setHeight(clip->height());
    }
    screenAssemble(core, content);
    // The icons already work during this wait, but a tap then finds no input and stores nothing.
    delayedCall(core, inputDelayMs, [&core] { specificDiscountNativeTextBuild(core); });
}

void specificDiscountNativeTextBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Specific discount screen: native text build"));
    QQuickItem* field = textField(core);
    // The user may have left the screen during the delay, so the current screen is checked again
    // before an input is laid over it.
    if (!field || !core.platform.symbols || core.navigation.currentScreen != Screen::SpecificDiscount)
        return;
    // An input that already stands first copies its text back to the drawn field, so the text read
    // next is what was last typed and a rebuild loses nothing.
    specificDiscountNativeTextRemove(core);
    const QString text = Markup::raw(field->property("text").toString()).plainText();
    // The drawn text is emptied while the input stands over it, otherwise both would show.
    showText(field, Markup());
    NativeText* input = nativeTextCreate(core, field->parentItem());
    input->setSoftKeyboardType(
        priceMode(core) && fromProductScreen(core) ? KeyboardType::DecimalPad : KeyboardType::Number);
    // No minus sign is allowed, as the direction comes from the icon. Both decimal separators are.
    input->setRestrict(QStringLiteral("0-9.,"));
    input->setPosition(field->position());
    input->setFieldSize(field->width(), field->height());
    input->setText(text);
    // The whole text is selected, so the first key typed replaces the old value.
    input->selectRange(0, static_cast<int>(text.size()));
    core.inputs.specificDiscountNativeText = input;
    input->assignFocus();
}

void specificDiscountNativeTextRemove(Core& core)
{
    auto* input = qobject_cast<NativeText*>(core.inputs.specificDiscountNativeText.data());
    if (!input)
        return;
    consoleLine(core, QStringLiteral("Specific discount screen: native text remove"));
    // The shared pointer is cleared before the item is taken down, so a further call finds nothing
    // to remove. The text is still read through the local pointer.
    core.inputs.specificDiscountNativeText = nullptr;
    if (QQuickItem* field = textField(core))
        showText(field, Markup::plain(input->text()));
    input->removeFromScreen();
}

void specificDiscountScreenSet(Core& core, const QString& type)
{
    consoleLine(core, QStringLiteral("Specific discount screen: set"));
    auto* input = qobject_cast<NativeText*>(core.inputs.specificDiscountNativeText.data());
    // Before the input is there nothing has been typed, and nothing is stored.
    if (!input)
        return;
    const QString text = input->text();
    // Only "overcharge" selects the overcharge; the empty type of the sell price's button falls to
    // Discount, which the price branch does not use.
    const DiscountIcon icon = type == QStringLiteral("overcharge") ? DiscountIcon::Overcharge : DiscountIcon::Discount;
    if (!fromProductScreen(core)) {
        OrderDocument* document = openOrderDocument(core);
        if (!document)
            return;
        const DiscountEntry entry = documentDiscountEntry(text, icon);
        if (entry.refusal) {
            toastShow(core, *entry.refusal);
            return;
        }
        // The percent is cut to a whole number, so 12.7 would be stored as 12. It is stored before
        // the question below, so answering no still keeps it on the document and only leaves the
        // lines as they are.
        document->specificDiscount = static_cast<int>(entry.percent);
        // With no product line there is nothing to ask about, so the screen closes at once.
        if (!DocumentItemsView(document->items).productLines().child("p")) {
            goBack(core);
            return;
        }
        warningScreenBuild(
            core,
            icon == DiscountIcon::Overcharge ? Message::SetSpecificOverchargeCorrectLines
                                             : Message::SetSpecificDiscountCorrectLines,
            [&core] { specificDiscountScreenSetAccept(core, true); },
            [&core] { specificDiscountScreenSetAccept(core, false); });
        return;
    }
    const PricingSwitches switches = openOrderPricingSwitches(core);
    // In both modes the outcome is a percent: a typed sell price is measured against the product's
    // base price, while a typed percent takes its direction from the icon. The limits in the
    // context apply to either.
    const DiscountEntry entry = priceMode(core)
        ? sellPriceEntry(text, core.editing.basketProductDiscountPrice, switches, limitContext(core))
        : lineDiscountEntry(text, icon, switches, limitContext(core));
    if (entry.refusal) {
        toastShow(core, *entry.refusal);
        return;
    }
    lineDiscountAccepted(core, entry.percent);
}

void specificDiscountScreenSetAccept(Core& core, bool ok)
{
    consoleLine(core, QStringLiteral("Specific discount screen: set accept"));
    // The document is looked up again, since the question stood on screen in between. Either
    // answer ends in goBack.
    if (OrderDocument* document = openOrderDocument(core); document && ok)
        applySpecificDiscountToLines(DocumentItemsView(document->items).productLines(), document->specificDiscount);
    goBack(core);
}

void specificDiscountScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Specific discount screen: remove"));
    specificDiscountNativeTextRemove(core);
    screenRemoveOld(core);
}
