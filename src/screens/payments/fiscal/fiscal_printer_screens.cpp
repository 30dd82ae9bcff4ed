/*
 * Builds the printer choice and the printer function menu on the shared screen kinds and enters
 * them in the screen table. The choice takes its rows from the last detection answer, so that
 * answer must be in place before the screen is built. Menu entries start fiscal jobs.
 */
#include "screens/payments/fiscal/fiscal_printer_screens.h"

#include "core/core.h"
#include "screens/payments/fiscal/fiscal_job.h"
#include "screens/payments/fiscal/fiscal_printer_choice.h"
#include "server/operation_loader.h"
#include "ui/kinds/choice_screen.h"
#include "ui/kinds/gated_menu_screen.h"

#include <memory>

void fiscalPrintersScreenBuild(Core& core)
{
    // Shared ownership keeps the list alive for onSet, which runs after this function has
    // returned.
    auto entries = std::make_shared<QList<FiscalPrinterEntry>>(
        fiscalPrinterEntries(core.dataControls[Operation::FiscalServiceDetect].jsonResult));
    SingleChoiceScreen screen;
    screen.title = Label::Printers;
    screen.rowType = RowType::LabelSubLabel;
    // The serial number as reported is the choice's id; the lower-case form is only shown.
    for (const FiscalPrinterEntry& entry : *entries)
        screen.choices.push_back({entry.serialNumber, Markup::plain(fiscalPrinterEntryLabel(entry)),
            Markup::plain(fiscalPrinterEntrySubLabel(entry))});
    // With no match (-1) the selection is left at its default.
    const int preselected = fiscalPrinterPreselected(*entries, core.documents.fiscalPrinter.id);
    if (preselected >= 0)
        screen.selected = entries->at(preselected).serialNumber;
    // The screen hands back only an id, so the full entry with model and widths is looked up
    // again. If two entries share a serial number, the first is taken.
    screen.onSet = [&core, entries](const Choice& chosen) {
        for (const FiscalPrinterEntry& entry : *entries)
            if (entry.serialNumber == chosen.id) {
                fiscalPrintersScreenSet(core, entry);
                return;
            }
    };
    // The next screen is named before the request goes out, because the detection's success
    // handler only completes a pending change; here it leads back to this screen, rebuilt from the
    // new answer.
    screen.onRefresh = [&core] {
        core.navigation.nextScreen = Screen::FiscalPrinters;
        dataControlRefresh(core, Operation::FiscalServiceDetect);
    };
    screen.area = QStringLiteral("Fiscal printers screen");
    singleChoiceScreenBuild(core, std::move(screen));
}

void fiscalPrintersScreenRemove(Core& core)
{
    choiceScreenRemove(core);
}

void fiscalPrinterScreenBuild(Core& core)
{
    const auto job = [&core](FiscalJobKind kind) { return [&core, kind] { fiscalJobFromPrinterScreen(core, kind); }; };
    GatedMenuScreen screen;
    screen.title = Label::Printers;
    // The last field is the message to confirm before the job starts: the X and Z reports have
    // one, the other functions start at once.
    screen.entries = {
        {QStringLiteral("duplicate"), Label::DuplicateOfLastPrint, Gate::Open, job(FiscalJobKind::Duplicate), {}},
        {QStringLiteral("current_cash"), Label::CurrentCash, Gate::Open, job(FiscalJobKind::CurrentCash), {}},
        {QStringLiteral("x_report"), Label::PrintXReport, Gate::Open, job(FiscalJobKind::XReport),
            Message::ConfirmPrintXReport},
        {QStringLiteral("z_report"), Label::PrintZReport, Gate::Open, job(FiscalJobKind::ZReport),
            Message::ConfirmPrintZReport},
        {QStringLiteral("restart"), Label::Restart, Gate::Open, job(FiscalJobKind::Reset), {}},
    };
    gatedMenuScreenBuild(core, screen);
}

void fiscalPrinterScreensRegister(Core& core)
{
    // The entries are changed in place, and for FiscalPrinter only the build step is replaced.
    ScreenEntry& printers = screenEntry(core.navigation.screensList, Screen::FiscalPrinters);
    printers.build = fiscalPrintersScreenBuild;
    printers.remove = fiscalPrintersScreenRemove;
    screenEntry(core.navigation.screensList, Screen::FiscalPrinter).build = fiscalPrinterScreenBuild;
}
