/*
 * Shows the visits answer of a period as a list and a single visit as a card. Building the list
 * writes the client, object and on-site names into the XML of the stored answer, and the rows, the
 * search text and the card all read them from there. The card therefore depends on the list having
 * been built over the same answer. A tap hands over only the visit's id, through
 * core.records.visit, and the card finds the node again by it.
 */
#include "screens/clients/visits_history.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "ui/console.h"
#include "ui/kinds/caption_card_screen.h"
#include "ui/kinds/period_report_screens.h"
#include "ui/navigation.h"
#include "ui/theme.h"

#include <vector>

namespace {

QString text(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// An absent child gives an empty text, as does an absent attribute in the function above.
QString childText(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.child(name).text().get());
}

// The node is a handle on the stored answer, not a copy, so what setChild writes through it stays
// there for later builds.
pugi::xml_node visitsAnswer(Core& core)
{
    return core.dataControls[Operation::GetVisitsByPeriod].result.child("data").child("vs");
}

// Reuses an existing child, so building the list again over the same answer replaces the names
// instead of appending a second set.
void setChild(pugi::xml_node visit, const char* name, const QString& value)
{
    pugi::xml_node node = visit.child(name);
    if (!node)
        node = visit.append_child(name);
    node.text().set(value.toUtf8().constData());
}

// The names the list and the finished visit show are looked up once per build and kept beside the visit, where the
// search and the view read them.
std::vector<pugi::xml_node> visitsWithNames(Core& core)
{
    const QString yes = labelOf(core, Label::Yes);
    const QString no = labelOf(core, Label::No);
    std::vector<pugi::xml_node> visits;
    for (pugi::xml_node visit = visitsAnswer(core).child("v"); visit; visit = visit.next_sibling("v")) {
        const QString client = text(visit, "c");
        const QString object = text(visit, "o");
        setChild(visit, "client_name", loginName(core, LoginList::Clients, client));
        setChild(visit, "object_name", loginName(core, LoginList::Objects, object));
        // Only the exact text "true" counts as yes; an absent attribute shows as no.
        setChild(visit, "on_the_spot_name", text(visit, "ots") == QLatin1String("true") ? yes : no);
        visits.push_back(visit);
    }
    return visits;
}

const PeriodReportScreens visitsReport{
    .area = QStringLiteral("Visits screen"),
    .title = Label::Visits,
    .operation = Operation::GetVisitsByPeriod,
    .filters = Screen::VisitsFilters,
    .report = PeriodReport::Visits,
    .totals = true,
};

// A visit of client North at object Depot gets the date text as its label and "north, depot" as
// the first subtitle line, with the on-site answer on the second.
RowDescription visitRow(Core& core, pugi::xml_node visit)
{
    RowDescription row;
    row.type = RowType::LabelTwoSubLabels;
    row.label = Markup::plain(text(visit, "d"));
    const QString sub = childText(visit, "client_name") + QStringLiteral(", ") + childText(visit, "object_name") + u'\n'
        + labelOf(core, Label::OnSiteAtCustomer) + QStringLiteral(": ") + childText(visit, "on_the_spot_name");
    row.subLabel = Markup::plain(sub.toLower());
    row.showFullLabel = true;
    // The id is captured by value because the tap comes long after this function has returned.
    row.onTap = [&core, id = text(visit, "i")] { closedVisitScreenViewVisit(core, id); };
    return row;
}

ListDescription visitsList(Core& core)
{
    // The names are written while the arguments are evaluated, before the call starts, so both
    // callbacks find them in the nodes.
    return periodListOfRecords(
        visitsWithNames(core), RowType::LabelTwoSubLabels,
        [&core](pugi::xml_node visit) { return visitRow(core, visit); },
        [](pugi::xml_node visit) {
            // Keeps the original letter case, unlike the subtitle; line breaks hold the fields
            // apart.
            return text(visit, "d") + u'\n' + childText(visit, "client_name") + u'\n' + childText(visit, "object_name")
                + u'\n' + childText(visit, "on_the_spot_name");
        });
}

// An id that matches no visit gives an empty node, from which each text reads as empty, so the
// card is still built, with blank values.
pugi::xml_node keptVisit(Core& core)
{
    const QString id = core.records.visit.value_or(QString());
    for (pugi::xml_node visit = visitsAnswer(core).child("v"); visit; visit = visit.next_sibling("v"))
        if (text(visit, "i") == id)
            return visit;
    return {};
}

// One line per result id in the order sent; an id the results table does not know is left out.
Markup resultLines(const Core& core, const QString& ids)
{
    // For "3, 7," the split drops the empty last part and the trim removes the blank before 7,
    // leaving ids 3 and 7. The break stands before each name, the first included, so the results
    // begin on a line below the caption.
    Markup lines;
    for (const QString& id : ids.split(u',', Qt::SkipEmptyParts))
        if (const VisitResultRow* row = visitResultById(id.trimmed().toInt()))
            lines += Markup::raw(QStringLiteral("<br>"))
                + (QStringLiteral("- ") + bilingualText(row->name, core.user.language));
    return lines;
}

} // namespace

void visitsScreenBuild(Core& core)
{
    periodReportListBuild(core, visitsReport, visitsList(core));
}

void visitsScreenRemove(Core& core)
{
    periodReportListRemove(core, visitsReport);
}

void visitsScreenFiltersBuild(Core& core)
{
    periodReportFiltersBuild(core, visitsReport);
}

void visitsScreenFiltersRemove(Core& core)
{
    periodReportFiltersRemove(core, visitsReport);
}

void closedVisitScreenViewVisit(Core& core, const QString& id)
{
    consoleLine(core, QStringLiteral("Closed visit screen: view visit"));
    // Set before the screen change, because the build of the closed visit reads the id from here.
    core.records.visit = id;
    changeScreenTo(core, Screen::ClosedVisit, ChangeType::Forward);
}

void closedVisitScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Closed visit screen: build"));
    const pugi::xml_node visit = keptVisit(core);
    std::vector<CaptionLine> lines{
        captionLine(core, Label::CreatedOn, text(visit, "d")),
        captionLine(core, Label::Client, childText(visit, "client_name")),
        captionLine(core, Label::Object, childText(visit, "object_name")),
        captionLine(core, Label::Beginning, text(visit, "sdt")),
        captionLine(core, Label::End, text(visit, "edt")),
        captionLine(core, Label::Note, childText(visit, "n")),
    };
    // Created with an empty value and filled afterwards, since the result lines are ready markup
    // with line breaks, not a plain text like the values above.
    CaptionLine result = captionLine(core, Label::Result, QString());
    result.value = resultLines(core, text(visit, "r"));
    lines.push_back(result);
    captionCardScreenBuild(core,
        {
            .title = Label::Visit,
            .icons = {},
            .lines = std::move(lines),
            .layout = CaptionLayout::ValueBeside,
        });
}

void closedVisitScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Closed visit screen: remove"));
    captionCardScreenRemove(core);
}
