/*
 * Lets the user fill in one visit, kept in core.documents.openVisit, and send it. The build reads
 * that document into rows, and nearly every change to it is saved and followed by another build,
 * so the rows and the send icon match the stored state. The start and end stamps come from a
 * position reading, which writes into the document and returns here. Sending leaves the document
 * alone; the handler of a successful answer empties it.
 */
#include "screens/clients/open_visit.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "screens/clients/device_position.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/kinds/choice_screen.h"
#include "ui/lists/header_rows.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"

namespace {

const QString stampFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString nameOf(const Core& core, LoginList list, const QString& id)
{
    return loginName(core, list, id);
}

// The names of the chosen results in table order of the stored ids; ids not in the table are skipped.
QString resultNames(const Core& core, const QString& result)
{
    QStringList names;
    // Skipping empty parts means an empty result gives no names rather than one blank one. The
    // names follow the stored order, which the result picker has already made table order.
    for (const QString& id : result.split(u',', Qt::SkipEmptyParts))
        if (const VisitResultRow* row = visitResultById(id.toInt()))
            names << bilingualText(row->name, core.user.language);
    return names.join(QStringLiteral(", "));
}

void log(Core& core, const char* line)
{
    consoleLine(core, QString::fromLatin1(line));
}

// Saving comes first, so the stored visit is already up to date when the screen is drawn from it.
void saveAndRebuild(Core& core)
{
    sharedObjectSet(core);
    changeScreenTo(core, Screen::OpenVisit, ChangeType::None);
}

// The "delete" icon of a visit row: once confirmed, the value goes and the screen is saved and built again.
std::optional<RowIcon> deleteIcon(Core& core, Message confirm, std::function<void()> clear)
{
    // The clearing function is moved into the callback because it runs only after the user
    // confirms, long after the build that created it has returned.
    return headerClearIcon(core, confirm, [&core, clear = std::move(clear)] {
        clear();
        saveAndRebuild(core);
    });
}

// A stamp row: set once through the position, then it only says so.
Action stampAction(Core& core, bool set, Message confirm, const char* type)
{
    // Whether the stamp is set is decided at build time. The rebuild at the end of a position
    // reading is what switches the row from asking to this toast.
    if (set)
        return toastFromButton(core, Markup::plain(labelOf(core, Label::ParameterSetOnce)));
    // The callback keeps the bare pointer to the type, so callers must pass text that lives on,
    // such as the string literals used below.
    return warningScreenFromButton(core, confirm, [&core, type] {
        log(core, "Open visit: set time and coordinates");
        // Must be set before the position is asked for, because writeVisitFix reads it to choose
        // between the start and end fields.
        core.documents.openVisit.timeType = QString::fromLatin1(type);
        gpsLocationAsk(core);
    });
}

// Checks the visit in a fixed order and reports the first gap; only a complete visit gets the send
// confirmation. A note can stand in for client and object, but not for the times or the result.
// For example, a visit with a note, no client, a start and no end asks for start and end.
Action setIcon(Core& core)
{
    const VisitDocument& visit = core.documents.openVisit;
    Label missing = Label::PleaseSelectObjectOrNote;
    if (visit.note.isEmpty() && (visit.client.isEmpty() || visit.clientObject.isEmpty()))
        missing = Label::PleaseSelectObjectOrNote;
    else if (!visit.startTime || !visit.endTime)
        missing = Label::PleaseSelectStartAndEnd;
    else if (visit.result.isEmpty())
        missing = Label::PleaseSelectResult;
    else
        return warningScreenFromButton(
            core, Message::ConfirmSendVisit, [&core] { openVisitScreenCreateVisitWithDelete(core); });
    return toastFromButton(core, Markup::plain(labelOf(core, missing)));
}

// A stamp not yet taken shows the "not entered" label instead of a time.
QString stampText(const Core& core, const std::optional<QDateTime>& time)
{
    return time ? time->toString(stampFormat) : labelOf(core, Label::NotEnteredNeuter);
}

} // namespace

void openVisitScreenBuild(Core& core)
{
    log(core, "Open visit filter screen: build");
    VisitDocument& visit = core.documents.openVisit;
    // Asks first, then empties the whole visit, stamps included. This is the way to take a stamp
    // again, since the stamp rows have no delete icon of their own.
    const Action clear
        = warningScreenFromButton(core, Message::ResetEnteredVisit, [&core] { openVisitScreenClear(core, true); });
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::Visit)),
        {IconEntry{QStringLiteral("set"), setIcon(core)}, IconEntry{QStringLiteral("delete"), clear}});
    QQuickItem* list = screenListContainer(core, content);
    screenAssemble(core, content);
    scrollBuild(core);
    const QString notSelected = labelOf(core, Label::NotSelectedMasculine);
    const QString notEntered = labelOf(core, Label::NotEnteredNeuter);

    groupBuild(core, list, labelOf(core, Label::Client));
    // The delete icon is offered only while a client is chosen.
    headerRowBuild(core, list,
        {Label::Client, visit.client.isEmpty() ? notSelected : nameOf(core, LoginList::Clients, visit.client),
            changeScreenAction(core, {.nextScreen = Screen::Clients, .type = ChangeType::Forward}),
            visit.client.isEmpty() ? std::nullopt
                                   : deleteIcon(core, Message::VisitRemoveClientAndObject,
                                       [&core] {
                                           log(core, "Open visit screen: client clear");
                                           core.documents.openVisit.client.clear();
                                           // An object belongs to its client, so it must not stay
                                           // behind when the client goes.
                                           core.documents.openVisit.clientObject.clear();
                                       }),
            QStringLiteral("client")});
    // Has no delete icon: the object can be replaced through the picker, or removed together with
    // the client above.
    headerRowBuild(core, list,
        {Label::Object,
            visit.clientObject.isEmpty() ? notSelected : nameOf(core, LoginList::Objects, visit.clientObject),
            changeScreenAction(core, {.nextScreen = Screen::ClientsObjects, .type = ChangeType::Forward}), std::nullopt,
            QStringLiteral("object")});

    groupBuild(core, list, labelOf(core, Label::Parameters));
    listBuild(core, list,
        headerCheckRow(
            core, Label::OnSiteAtCustomer, visit.onTheSpot, QStringLiteral("on_the_spot"), [&core](bool ticked) {
                log(core, "Open visit screen: set on the spot");
                core.documents.openVisit.onTheSpot = ticked;
                // Saved without a rebuild, because neither the other rows nor the check behind the
                // send icon depend on this tick.
                sharedObjectSet(core);
            }));
    // The row's action gets only whether a stamp exists; the text "start" ends up in timeType and
    // has to match the comparison in writeVisitFix.
    headerRowBuild(core, list,
        {Label::Beginning, stampText(core, visit.startTime),
            stampAction(core, visit.startTime.has_value(), Message::ConfirmVisitStart, "start"), std::nullopt,
            QStringLiteral("start")});
    headerRowBuild(core, list,
        {Label::End, stampText(core, visit.endTime),
            stampAction(core, visit.endTime.has_value(), Message::ConfirmVisitEnd, "end"), std::nullopt,
            QStringLiteral("end")});
    headerRowBuild(core, list,
        {Label::Note, visit.note.isEmpty() ? notEntered : visit.note,
            changeScreenAction(core, {.nextScreen = Screen::Note, .type = ChangeType::Forward}),
            visit.note.isEmpty()
                ? std::nullopt
                : deleteIcon(core, Message::RemoveEnteredContent, [&core] { core.documents.openVisit.note.clear(); }),
            QStringLiteral("note")});
    // The document holds ids, so the names are looked up on each build in the user's current
    // language.
    headerRowBuild(core, list,
        {Label::Result, visit.result.isEmpty() ? notSelected : resultNames(core, visit.result),
            changeScreenAction(core, {.nextScreen = Screen::Result, .type = ChangeType::Forward}),
            visit.result.isEmpty() ? std::nullopt
                                   : deleteIcon(core, Message::RemoveVisitResult,
                                       [&core] {
                                           log(core, "Open visit screen: result clear");
                                           core.documents.openVisit.result.clear();
                                       }),
            QStringLiteral("result")});
    scrollCheck(core, ScrollKind::Static);
}

void openVisitScreenRemove(Core& core)
{
    log(core, "Open visit screen: remove");
    screenRemoveOld(core);
}

void openVisitScreenClear(Core& core, bool rebuild)
{
    log(core, "Open visit screen: clear");
    // A fresh document resets every field at once, including timeType and both positions, so a
    // field added later is covered too.
    core.documents.openVisit = VisitDocument{};
    sharedObjectSet(core);
    // The handler of a sent visit passes false, as it changes the screen itself before showing its
    // message.
    if (rebuild)
        changeScreenTo(core, Screen::OpenVisit, ChangeType::None);
}

void openVisitScreenCreateVisitWithDelete(Core& core)
{
    log(core, "Open visit screen: create visit with delete");
    // The target screen and change type are set before sending, so they are in place by the time
    // the answer arrives.
    core.navigation.nextScreen = Screen::OpenVisit;
    core.navigation.changeScreenType = ChangeType::None;
    // The visit is not emptied here. Only requestCreateVisitLoaded does that, so the entries are
    // still there if the send does not succeed.
    dataControlSend(core, Operation::CreateVisit, false);
}

void resultScreenBuild(Core& core)
{
    log(core, "Result screen: build");
    std::vector<Choice> choices;
    // The choices use the id as decimal text, the same form the document stores, so the split
    // result can serve directly as the list of ticked choices.
    for (const VisitResultRow& row : openVisitResultsList)
        choices.push_back({QString::number(row.id), Markup::plain(bilingualText(row.name, core.user.language))});
    multipleChoiceScreenBuild(core,
        {
            .title = Label::Result,
            .choices = std::move(choices),
            .selected = core.documents.openVisit.result.split(u',', Qt::SkipEmptyParts),
            .onSet =
                [&core](const QStringList& chosen) {
                    QStringList ids;
                    // Walking the table instead of the chosen list gives a fixed order whatever
                    // the order of ticking. If the table lists 1 before 3, ticking 3 and then 1
                    // still stores "1,3".
                    for (const VisitResultRow& row : openVisitResultsList)
                        if (chosen.contains(QString::number(row.id)))
                            ids << QString::number(row.id);
                    // With nothing ticked this becomes an empty string, which the visit screen
                    // shows as not selected and setIcon treats as a missing result.
                    core.documents.openVisit.result = ids.join(u',');
                    sharedObjectSetAndGoBack(core);
                },
            .area = QStringLiteral("Result screen"),
            .logsSteps = true,
        });
}
