/*
 * Shows one unpaid debt and takes a payment for it. The build finds the selected debt again in the
 * list's answer, draws its card and option rows, and lays a native input over the amount field,
 * whose changes keep the payment's amount up to date. Paying the typed amount or the entire
 * balance goes through the same refusal checks and a confirmation, then either starts the fiscal
 * job or sends the create request. The request's answer is stored and leads back to the list. The
 * selected debt and the payment document in Core are the state these steps share.
 */
#include "screens/payments/debt_detail.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/tables/theme_tables.h"
#include "documents/decimal_text.h"
#include "documents/payment_methods.h"
#include "platform/display.h"
#include "screens/payments/fiscal/fiscal_job.h"
#include "screens/payments/unpaid_invoices_list.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/layout.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/nativetext/native_text.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

namespace {

constexpr qint64 payInputDelayMs = 800;
constexpr qint64 returnKeyDelayMs = 300;
const QString fixedPaymentDocumentType = QStringLiteral("44789a89-8eff-4f93-85bc-1d65247d0b64");
// A note equal to this text is treated as no note in the option rows.
const QString defaultDocumentNote = QStringLiteral("Created from Vantor Corvane");

// Money is compared on its 15-significant-digit value, so 0.1 + 0.2 pays a balance of 0.3.
double significant(double value)
{
    return wireNumber(value).toDouble();
}

QString company(const Core& core)
{
    return chosen(core.user.company);
}

pugi::xml_node login(const Core& core)
{
    return storedAnswer(core, Operation::Login);
}

// Exactly one of the company's methods must carry the id. An unknown id, or one listed twice,
// counts as no bank transfer whatever its `st` says.
bool bankTransferMethod(const Core& core, const QString& method)
{
    int matches = 0;
    bool bankTransfer = false;
    for (pugi::xml_node entry : companyPaymentMethods(login(core), company(core))) {
        if (attributeText(entry, "i") != method)
            continue;
        ++matches;
        bankTransfer = std::string_view(entry.attribute("st").value()) == "BT";
    }
    return matches == 1 && bankTransfer;
}

bool pointOfSale(const Core& core)
{
    return deployment(core).pos;
}

// Needs a selected debt, which it reads unchecked. The answer also depends on the pay-in-cash
// choice, so it can change while the screen is open.
bool fiscalPrintable(const Core& core)
{
    const UnpaidInvoice& debt = *core.records.unpaidInvoice;
    return paymentMethodIsAllowedForFiscalPrint(
        login(core), company(core), debt.paymentType, core.documents.payment.payInCash);
}

// A document or invoice number of the server that reads as a number: a plain decimal, nothing looser (" 12", "+12").
bool readsAsNumber(const QString& text)
{
    return parseDecimal(text).has_value();
}

QString statusName(const Core& core, int id)
{
    const StatusRow* row = statusById(id);
    return row ? bilingualText(row->name, core.user.language) : QString();
}

Markup captionValue(const Core& core, const QString& caption, const QString& value)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    return (Markup::plain(caption).underlined() + QStringLiteral(":")).coloured(colour) + (u' ' + value)
        + Markup::raw(QStringLiteral("<br>"));
}

QString money(const Core& core, const QString& text)
{
    return amountOf(core, debtAmount(text), currencyForPayFormatter);
}

// With an invoice, the card shows the invoice's type as the caption of its number, and the
// invoice's date `rid`. Without one, it shows the "without invoice" line and the document's own
// date `rd`.
Markup cardCaptions(const Core& core, const DebtRecord& debt)
{
    const int language = core.user.language;
    Markup text;
    text += captionValue(core, labelOf(core, Label::Client), debt.text("c"));
    text += captionValue(core, labelOf(core, Label::Object), debt.text("o"));
    if (!debt.hasInvoice()) {
        const QString without = labelOf(core, Label::WithoutInvoice);
        text += captionValue(core, without, without);
        text += captionValue(core, labelOf(core, Label::PaymentType), debt.text("pt"));
        text += captionValue(core, labelOf(core, Label::Date), debtDateText(debt.text("rd"), language));
    } else {
        text += captionValue(core, debt.text("rit"), debt.relatedInvoice());
        text += captionValue(core, labelOf(core, Label::PaymentType), debt.text("pt"));
        text += captionValue(core, labelOf(core, Label::Date), debtDateText(debt.text("rid"), language));
    }
    text += captionValue(core, labelOf(core, Label::EndDateForPayment), debtDateText(debt.text("pd"), language));
    text += captionValue(core, labelOf(core, Label::Sum), money(core, debt.text("p")));
    text += captionValue(core, labelOf(core, Label::PaidSingular), money(core, debt.text("pa")));
    text += captionValue(core, labelOf(core, Label::Balance), money(core, debt.balanceText()));
    return text;
}

RowDescription optionRow(const QString& label, const QString& value, Action onTap, const QString& name)
{
    RowDescription row;
    // A null value, as the checkbox rows pass, makes a plain one-line row. An empty but non-null
    // value still gets the two-line form.
    row.type = value.isNull() ? RowType::Label : RowType::LabelSubLabel;
    row.label = Markup::plain(label);
    row.subLabel = Markup::plain(value.toLower());
    row.showFullLabel = true;
    row.onTap = std::move(onTap);
    row.name = name;
    return row;
}

// Building the rows also writes to the payment: the print flag and the status are settled here, so
// these rows must be built before a payment is sent from this screen.
std::vector<RowDescription> moreOptions(Core& core, const DebtRecord& debt)
{
    PaymentDocument& payment = core.documents.payment;
    const bool pos = pointOfSale(core);
    const UnpaidInvoice& selection = *core.records.unpaidInvoice;
    std::vector<RowDescription> rows;
    // Only a bank-transfer debt at a point of sale offers the choice.
    if (pos && bankTransferMethod(core, selection.paymentType)) {
        RowDescription cash = optionRow(labelOf(core, Label::PayInCash), {}, {}, QStringLiteral("pay_in_cash"));
        cash.control = RowControl::Checkbox;
        cash.selected = payment.payInCash;
        cash.onSelect = [&core](bool on) { unpaidInvoicePayInCash(core, on); };
        rows.push_back(cash);
    }
    if (pos && fiscalPrintable(core) && !debt.relatedInvoiceTypeId().isEmpty()
        && readsAsNumber(debt.relatedInvoice())) {
        // Opening a debt clears printDocument, while withDocumentPrint keeps the user's last
        // choice. The choice is carried over only where this row is offered.
        payment.printDocument = payment.withDocumentPrint;
        RowDescription print = optionRow(labelOf(core, Label::PrintOf) + u' ' + debt.text("rit").toLower(), {}, {},
            QStringLiteral("print_with_payment"));
        print.control = RowControl::Checkbox;
        print.selected = payment.withDocumentPrint;
        print.onSelect = [&core](bool on) { unpaidInvoicePaymentWithDocumentPrint(core, on); };
        rows.push_back(print);
    }
    // A locked row stays visible with its value, but a tap shows this message in place of the
    // selection screen.
    const Action locked = toastFromButton(core, Markup::plain(labelOf(core, Label::FeatureNotAvailableForYou)));
    const bool fixedType
        = switchOn(core, Switch::PaymentFixedDocumentType) || switchOn(core, Switch::PaymentDocumentTypeReadOnly);
    const QString typeName = payment.documentType.isEmpty()
        ? labelOf(core, Label::NotSelectedMasculine)
        : loginName(core, LoginList::DocumentTypes, payment.documentType).toLower();
    rows.push_back(optionRow(labelOf(core, Label::DocumentType), typeName,
        fixedType ? locked
                  : changeScreenAction(core,
                      {.nextScreen = Screen::DocumentType, .type = ChangeType::Forward, .orderType = OrderType::None}),
        QStringLiteral("document_type")));
    if (!pos) {
        const bool fixedStatus = switchOn(core, Switch::PaymentFixedStatus);
        // The fixed status overwrites an earlier choice at each build, before the row below reads
        // it.
        if (fixedStatus)
            payment.status = statusFirmPlanned;
        rows.push_back(optionRow(labelOf(core, Label::Status), statusName(core, payment.status),
            fixedStatus ? locked
                        : changeScreenAction(core,
                            {.nextScreen = Screen::Status, .type = ChangeType::Forward, .orderType = OrderType::None}),
            QStringLiteral("status")));
    } else {
        // A point of sale gets no status row; its payments are set to released.
        payment.status = statusReleased;
    }
    const bool noNote = payment.note.isEmpty() || payment.note == defaultDocumentNote;
    RowDescription note = optionRow(labelOf(core, Label::Note), noNote ? labelOf(core, Label::NotAdded) : payment.note,
        changeScreenAction(
            core, {.nextScreen = Screen::Note, .type = ChangeType::Forward, .orderType = OrderType::None}),
        QStringLiteral("note"));
    // The delete icon appears only for a note of the user's own. After the question it clears and
    // saves the note, then changes to this same screen so that the row reads as not added.
    if (!noNote)
        note.rightIcons.push_back(RowIcon{
            .name = QStringLiteral("delete"), .onTap = warningScreenFromButton(core, Message::OrderDeleteNote, [&core] {
                core.documents.payment.note.clear();
                sharedObjectSet(core);
                changeScreenTo(core, Screen::UnpaidInvoice, ChangeType::None);
            })});
    rows.push_back(note);
    return rows;
}

QQuickItem* payTextField(const Core& core)
{
    return core.inputs.currentPay;
}

void showPay(const Core& core)
{
    if (QQuickItem* field = payTextField(core))
        setText(child(field, u"label"), Markup::plain(wireNumber(core.documents.payment.pay)));
}

// The card's wrapped text settles its height only once laid out; the rows beneath follow it.
void followCardHeight(QQuickItem* card, QQuickItem* rows, QQuickItem* list)
{
    if (!card)
        return;
    // Keeps the rows directly under the card and the list as tall as both together: a card of 300
    // with rows of 200 gives rows at 300 and a list of 500.
    const auto place = [card, rows, list] {
        rows->setY(card->height());
        list->setHeight(rows->y() + rows->height());
    };
    // The rows are the connection's context object, so Qt drops the connection when they are
    // destroyed. The direct call below covers a card whose height does not change again.
    QObject::connect(card, &QQuickItem::heightChanged, rows, place);
    place();
}

} // namespace

// A debt is recognised by seven fields together: party, document type, number and date, and the
// related invoice's type, number and date. The first record matching them is returned; nothing is
// returned when no debt is selected or the list's answer no longer holds it.
std::optional<DebtRecord> unpaidInvoiceSelectedRecord(const Core& core)
{
    if (!core.records.unpaidInvoice)
        return std::nullopt;
    const UnpaidInvoice& selection = *core.records.unpaidInvoice;
    for (const DebtRecord& debt : debtRecordsOf(core, core.records.unpaidInvoicesSourceControl)) {
        if (debt.partyId() == selection.obligationId && debt.documentTypeId() == selection.documentType
            && debt.documentNumber() == selection.documentNumber && debt.text("rd") == selection.documentDate
            && debt.relatedInvoiceTypeId() == selection.relatedInvoiceType
            && debt.relatedInvoice() == selection.relatedInvoice && debt.text("rid") == selection.relatedInvoiceDate)
            return debt;
    }
    return std::nullopt;
}

void unpaidInvoiceScreenViewUnpaidInvoice(Core& core, const DebtRecord& debt)
{
    consoleLine(core, QStringLiteral("Unpaid invoice screen: view unpaid invoice"));
    core.documents.payment.createdPayment = false;
    core.documents.payment.printDocument = false;
    // Set before the bank-transfer test below, which reads its payment type, and before the screen
    // change, since the build looks the debt up by this selection.
    core.records.unpaidInvoice = debtSelectionOf(debt);
    // A bank-transfer debt is taken in cash only where the account says so; any other debt always is.
    core.documents.payment.payInCash = !bankTransferMethod(core, core.records.unpaidInvoice->paymentType)
        || switchOn(core, Switch::PayInCashForBankTransfer);
    changeScreenTo(core, Screen::UnpaidInvoice, ChangeType::Forward);
}

void unpaidInvoiceScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Unpaid invoice invoice screen: build"));
    PaymentDocument& payment = core.documents.payment;
    // Each build starts with no amount, so one typed earlier does not survive a rebuild of the
    // screen.
    payment.pay = 0;
    const std::optional<DebtRecord> found = unpaidInvoiceSelectedRecord(core);
    QQuickItem* content = screenContentCreate(core);
    if (!found) {
        // Nothing to show: the answer no longer holds the debt. The answer handlers go back to the list first.
        actionBarBuild(core, content, Markup::plain(labelOf(core, Label::Liability)));
        screenAssemble(core, content);
        return;
    }
    const DebtRecord debt = *found;
    // Every build reads the record as the list now holds it, so a refresh's balance is the one checked.
    core.records.unpaidInvoice = debtSelectionOf(debt);
    const bool payments = !switchOn(core, Switch::PaymentsLocked);
    const Operation source = core.records.unpaidInvoicesSourceControl;
    std::vector<std::optional<IconEntry>> icons;
    if (payments) {
        // The fixed type is set before the option rows are built, so that the document type row
        // shows it. unpaidInvoicePayRefusal sets it again before a payment.
        if (switchOn(core, Switch::PaymentFixedDocumentType) || switchOn(core, Switch::PaymentDocumentTypeReadOnly))
            payment.documentType = fixedPaymentDocumentType;
        icons.push_back(IconEntry{QStringLiteral("set"), [&core] { unpaidInvoiceScreenPayAmount(core); }});
        icons.push_back(IconEntry{QStringLiteral("payments"), [&core] { unpaidInvoiceScreenPayAll(core); }});
    }
    // The handler holds its own copy of the debt, because it runs after this function has
    // returned.
    icons.push_back(IconEntry{QStringLiteral("print"),
        [&core, debt] { unpaidInvoicesGetInvoice(core, debt.relatedInvoiceTypeId(), debt.relatedInvoice()); }});
    icons.push_back(IconEntry{QStringLiteral("refresh"), [&core, source] { dataControlRefresh(core, source); }});
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::Liability)), icons);

    QQuickItem* list = screenListContainer(core, content);
    QQuickItem* card = symbolCreate(core, QStringLiteral("Details"), list, QStringLiteral("details"));
    if (card) {
        showText(
            child(card, u"label_1"), Markup::plain(debt.documentNumber() + QStringLiteral(" | ") + debt.text("rt")));
        showLines(child(card, u"label_2"), cardCaptions(core, debt));
        // The card's price and quantity parts have no use for a debt, so they are hidden.
        if (QQuickItem* prices = child(card, u"label_3"))
            prices->setVisible(false);
        if (QQuickItem* quantity = child(card, u"quantity"))
            quantity->setVisible(false);
        QQuickItem* pay = child(card, u"pay");
        if (pay) {
            pay->setVisible(payments);
            const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
            showText(child(pay, u"label"),
                (Markup::plain(labelOf(core, Label::Pay)).underlined()
                    + (QStringLiteral(" (") + labelOf(core, Label::CurrencyBgn).toUpper() + QStringLiteral("):")))
                    .coloured(colour));
        }
        list->setHeight(card->height());
        if (payments && pay) {
            // Must be set before showPay, which finds the amount field through it, and before
            // payBuild, which gives up without it.
            core.inputs.currentPay = child(pay, u"textfield");
            showPay(core);
            core.platform.stage->setTouch(core.inputs.currentPay, {.release = [&core] { payBuild(core); }});
        }
    }
    if (payments) {
        QQuickItem* rows = makeContainer(list, QStringLiteral("options"));
        // The rows start at the card's present height; followCardHeight moves them when the card's
        // text settles.
        rows->setY(list->height());
        groupBuild(core, rows, labelOf(core, Label::MoreOptions));
        for (const RowDescription& row : moreOptions(core, debt))
            listBuild(core, rows, row);
        list->setHeight(rows->y() + rows->height());
        followCardHeight(card, rows, list);
    }
    screenAssembleRows(core, content, list);
    // payBuild checks the screen itself, so leaving before the delay ends does no harm. With
    // payments locked no input is made.
    if (payments)
        delayedCall(core, payInputDelayMs, [&core] { payBuild(core); });
}

void unpaidInvoiceScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Unpaid invoice screen: remove"));
    screenRemoveOld(core);
}

// Returns the first reason that stops a payment, or nothing when it may go on. Nothing returned
// also means a debt is selected, which both pay actions rely on when they read its balance
// straight afterwards. It is more than a check: with a fixed type it also writes the payment's
// document type.
std::optional<Label> unpaidInvoicePayRefusal(Core& core)
{
    PaymentDocument& payment = core.documents.payment;
    if (!core.records.unpaidInvoice)
        return Label::AmountIncorrect;
    const UnpaidInvoice& debt = *core.records.unpaidInvoice;
    if (switchOn(core, Switch::PaymentFixedDocumentType) || switchOn(core, Switch::PaymentDocumentTypeReadOnly))
        payment.documentType = fixedPaymentDocumentType;
    if (payment.documentType.isEmpty())
        return Label::PleaseSelectDocumentType;
    // A debt to be printed fiscally must have a document type and a number that reads as a plain
    // decimal.
    if (pointOfSale(core) && fiscalPrintable(core)
        && (debt.documentType.isEmpty() || !readsAsNumber(debt.documentNumber)))
        return Label::DebtCannotBePaid;
    // Taking a bank-transfer debt in cash needs a default cash method of the company to book it
    // under.
    if (pointOfSale(core) && bankTransferMethod(core, debt.paymentType) && payment.payInCash
        && paymentMethodGetDefautCashMethod(login(core), company(core)).isEmpty())
        return Label::NoCashPaymentSystemType;
    return std::nullopt;
}

// The amount must have the balance's sign and not go beyond it. For a balance of 50, amounts of 20
// and 50 pass while 0, -5 and 50.01 are refused; for a balance of -30, -10 passes while 10 and -40
// are refused.
bool unpaidInvoiceAmountAcceptable(double amount, double balance)
{
    const double a = significant(amount);
    const double b = significant(balance);
    if (a == 0)
        return false;
    if ((b > 0 && a < 0) || (b < 0 && a > 0))
        return false;
    return !((b > 0 && a > b) || (b < 0 && a < b));
}

// "12,50" gives 12.5, since a comma is read as a point, and "1.234,5" gives 0 because two points
// make no decimal. An unreadable text becomes 0, which the amount check then refuses.
double unpaidInvoicePayFromText(const QString& text, double previous)
{
    // A lone minus is the start of a negative amount, so the amount stays as it was until a digit
    // follows.
    if (text == QLatin1String("-"))
        return previous;
    if (text.isEmpty())
        return 0;
    QString number = text;
    number.replace(u',', u'.');
    // Read as a quantity is: a plain decimal of at most 15 significant digits, or nothing ("1e3", " 5", "inf").
    const std::optional<double> value = parseDecimal(number);
    return value && !beyondSignificantDigits(number.toStdString()) ? *value : 0;
}

void unpaidInvoiceScreenPayAmount(Core& core)
{
    consoleLine(core, QStringLiteral("Unpaid invoice: pay amount"));
    // The refusal check comes first because the amount check reads the selected debt without
    // testing for it.
    if (const std::optional<Label> refusal = unpaidInvoicePayRefusal(core)) {
        toastShow(core, *refusal);
        return;
    }
    if (!unpaidInvoiceAmountAcceptable(core.documents.payment.pay, core.records.unpaidInvoice->balance)) {
        toastShow(core, Label::AmountIncorrect);
        return;
    }
    // The empty balance tells the create step to keep the typed amount.
    warningScreenBuild(core, Message::ConfirmPayAmount, [&core] { unpaidInvoiceScreenCreatePayment(core, {}); });
}

void unpaidInvoiceScreenPayAll(Core& core)
{
    consoleLine(core, QStringLiteral("Unpaid invoice: pay all"));
    if (const std::optional<Label> refusal = unpaidInvoicePayRefusal(core)) {
        toastShow(core, *refusal);
        return;
    }
    // The balance is taken now and travels with the question, so the amount confirmed is the one
    // paid, whatever stands in the input.
    const double balance = significant(core.records.unpaidInvoice->balance);
    if (balance == 0 || !std::isfinite(balance)) {
        toastShow(core, Label::AmountIncorrect);
        return;
    }
    warningScreenBuild(
        core, Message::ConfirmPayEntireDuty, [&core, balance] { unpaidInvoiceScreenCreatePayment(core, balance); });
}

// A balance given here replaces the typed amount; without one the typed amount is paid. Both pay
// actions have run their checks before the question that leads here.
void unpaidInvoiceScreenCreatePayment(Core& core, std::optional<double> balance)
{
    consoleLine(core, QStringLiteral("Unpaid invoice: create payment"));
    if (balance && *balance != 0)
        core.documents.payment.pay = *balance;
    if (pointOfSale(core) && fiscalPrintable(core)) {
        // The fiscal chain sends the payment itself: an earlier payment of the debt whose outcome is unknown is
        // asked about before it starts.
        bookingAskOverEarlierVersions(core, Operation::CreatePayment, [&core] {
            core.fiscal.fiscalPrinterRequestMainType = QStringLiteral("from_unpaid_invoice");
            fiscalJobPayDebt(core);
        });
        return;
    }
    core.navigation.nextScreen = Screen::UnpaidInvoice;
    core.navigation.changeScreenType = ChangeType::None;
    dataControlSend(core, Operation::CreatePayment, false);
}

// Both the main Return key and the keypad's Enter count; other keys are ignored.
void unpaidInvoiceScreenKeyDown(Core& core, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    consoleLine(core, QStringLiteral("Unpaid invoice screen: enter key down"));
    // The same checks as the icons: no payment goes out without its document type or method.
    delayedCall(core, returnKeyDelayMs, [&core] { unpaidInvoiceScreenPayAmount(core); });
}

void unpaidInvoicePayInCash(Core& core, bool on)
{
    consoleLine(core, QStringLiteral("Unpaid invoice screen: pay in cash"));
    core.documents.payment.payInCash = on;
    // The choice can add or remove the print row, as fiscal printing depends on it, so the screen
    // is built again.
    changeScreenTo(core, Screen::UnpaidInvoice, ChangeType::None);
}

void unpaidInvoicePaymentWithDocumentPrint(Core& core, bool on)
{
    consoleLine(core, QStringLiteral("Unpaid invoice screen: payment with document print"));
    // Both flags are set: the first is the choice kept for later debts, the second applies to the
    // payment at hand. No row depends on them, so saving is enough and the typed amount stays.
    core.documents.payment.withDocumentPrint = on;
    core.documents.payment.printDocument = on;
    sharedObjectSet(core);
}

void payBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Pay: build"));
    QQuickItem* field = payTextField(core);
    // This runs both from a tap and from the build's delay, so the field may be gone or another
    // screen may stand by then.
    if (!field || core.navigation.currentScreen != Screen::UnpaidInvoice)
        return;
    // Order matters: removing an earlier input writes the amount back into the label, so the label
    // is emptied only afterwards. The other way round, the drawn amount would show beneath the new
    // input.
    payRemove(core);
    setText(child(field, u"label"), Markup());
    QQuickItem* shown = child(field, u"label");
    NativeText* input = nativeTextCreate(core, field);
    input->setReturnKeyLabel(ReturnKey::Go);
    input->setSoftKeyboardType(KeyboardType::DecimalPad);
    // The escaped hyphen is the minus sign itself, unlike the one in 0-9 that marks a range. Minus
    // is needed because a negative balance is paid with a negative amount.
    input->setRestrict(QStringLiteral("0-9.,\\-"));
    input->setPlaceholder(QStringLiteral("0"));
    if (shown) {
        input->setPosition(shown->position());
        input->setFieldSize(shown->width(), shown->height());
    }
    const double pay = core.documents.payment.pay;
    // An amount of 0 leaves the input empty, so the placeholder shows and there is no zero to
    // delete first.
    input->setText(pay == 0 ? QString() : wireNumber(pay));
    input->selectRange(0, static_cast<int>(input->text().size()));
    // The handlers are attached after the starting text is put in, so filling the input does not
    // reach payChange through them.
    input->onChange = [&core, input] { payChange(core, input->text()); };
    input->onKeyDown = [&core](int key) { unpaidInvoiceScreenKeyDown(core, key); };
    nativeTextFollowKeyboard(core, input, field, true);
    core.inputs.payNativeText = input;
    input->assignFocus();
}

void payChange(Core& core, const QString& text)
{
    consoleLine(core, QStringLiteral("Pay: change"));
    // The present amount is passed along so that a lone minus can leave it unchanged.
    core.documents.payment.pay = unpaidInvoicePayFromText(text, core.documents.payment.pay);
}

void payRemove(Core& core)
{
    auto* input = qobject_cast<NativeText*>(core.inputs.payNativeText.data());
    if (!input)
        return;
    consoleLine(core, QStringLiteral("Pay: remove"));
    // The pointer is cleared first, so a second call does nothing. The input's text need not be
    // read here, because payChange has kept the amount current; showPay draws that amount.
    core.inputs.payNativeText = nullptr;
    input->removeFromScreen();
    showPay(core);
}

void requestCreatePaymentLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: requestCreatePaymentLoaded loaded"));
    PaymentDocument& payment = core.documents.payment;
    // The note belonged to the payment just created, so it is cleared and the next payment does
    // not carry it.
    payment.note.clear();
    const pugi::xml_node data = core.dataControls[Operation::CreatePayment].result.child("data");
    // The create answer is copied into the slot of the fetch by id, so code reading that slot
    // finds the new payment without asking for it. pugixml copies the whole tree, so the two
    // answers stay independent.
    core.dataControls[Operation::GetPaymentById].result.reset(core.dataControls[Operation::CreatePayment].result);
    // The transaction gets a document of its own, so it stays valid when the create answer is
    // reset or replaced. An answer without `t` leaves this document empty.
    auto transaction = std::make_unique<pugi::xml_document>();
    transaction->append_copy(data.child("t"));
    core.records.transaction = std::move(transaction);
    // Marked before the save, so the stored state already tells that the payment exists.
    payment.createdPayment = true;
    sharedObjectSet(core);
    // Back to the list, which reloads it behind the loading screen that stands.
    actionBarBack(core);
}
