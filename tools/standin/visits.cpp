// Visits to clients' objects: recording one, listing them by period, and the plan of objects to visit on a day.
#include "standin/business_fields.h"
#include "standin/business_operations.h"

namespace standin {
namespace {

// Used to check the stamps in createVisit and to parse them again in visitsByPeriod; the two must
// agree, because a visit keeps its stamps as text.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

Answer createVisit(ServerState& state, const Call& call)
{
    Answer refused;
    const User* user = plainUser(state, call, "l", &refused);
    if (!user)
        return refused;
    const QDateTime start = QDateTime::fromString(field(call, "sdt"), kTimeFormat);
    const QDateTime end = QDateTime::fromString(field(call, "edt"), kTimeFormat);
    // Both stamps are needed; they may come in either order, as the agent set them.
    if (!start.isValid() || !end.isValid())
        return refusal(call,
            QStringLiteral("Невалидно начало \"%1\" или край \"%2\" на посещението.")
                .arg(field(call, "sdt"), field(call, "edt")));
    // The object may be left out, but one that is named must belong to a client.
    if (!field(call, "ob").isEmpty() && !state.company.clientOfObject(field(call, "ob")))
        return notFound(call, QStringLiteral("обект %1").arg(field(call, "ob")));
    Visit visit;
    visit.user = user->name;
    visit.created = state.books.now();
    visit.clientId = field(call, "cl");
    visit.objectId = field(call, "ob");
    // The stamps are stored as the text that was sent, already proven to parse above, and
    // visitsByPeriod returns them unchanged.
    visit.start = field(call, "sdt");
    visit.end = field(call, "edt");
    visit.startPosition = field(call, "sgc");
    visit.endPosition = field(call, "egc");
    // Any text other than exactly "false" counts as on the spot, an empty one included.
    visit.onTheSpot = field(call, "ots") != QLatin1String("false");
    visit.note = field(call, "n");
    visit.results = field(call, "r");
    // The visit goes in without an id; create gives it the one that visitsByPeriod later prints.
    state.books.visits.create(visit);
    return emptyAnswer();
}

Answer visitsByPeriod(ServerState& state, const Call& call)
{
    Answer refused;
    const User* user = databaseUser(state, call, &refused);
    if (!user)
        return refused;
    // The request names the account as well as the database, and the two must belong together;
    // letter case does not matter.
    if (user->accountCode.compare(field(call, "li"), Qt::CaseInsensitive) != 0)
        return refusal(call, QStringLiteral("Акаунтът не отговаря на базата данни."));
    pugi::xml_document document;
    pugi::xml_node list = child(document.append_child("data"), "vs");
    for (const Visit* visit : state.books.visits.list()) {
        // A user sees just their own visits. The period is compared with the day the visit starts,
        // not with the day it was recorded.
        if (visit->user != user->name || !inPeriod(call, QDateTime::fromString(visit->start, kTimeFormat).date()))
            continue;
        pugi::xml_node node = child(list, "v");
        attribute(node, "i", visit->id);
        attribute(node, "d", dateTimeText(visit->created));
        attribute(node, "c", visit->clientId);
        attribute(node, "o", visit->objectId);
        attribute(node, "ots", visit->onTheSpot ? QStringLiteral("true") : QStringLiteral("false"));
        attribute(node, "sdt", visit->start);
        attribute(node, "edt", visit->end);
        attribute(node, "r", visit->results);
        child(node, "n", visit->note);
    }
    return xmlAnswer(document);
}

// An object is due on its weekday ("0": every day) in the weeks of the parity it is visited in.
Answer objectsToVisitByDate(ServerState& state, const Call& call)
{
    Answer refused;
    if (!plainUser(state, call, "li", &refused))
        return refused;
    const QDate day = QDate::fromString(field(call, "dt"), Qt::ISODate);
    if (!day.isValid())
        return refusal(call, QStringLiteral("Невалидна дата \"%1\".").arg(field(call, "dt")));
    // Qt counts ISO weeks, which can put two odd weeks side by side: 2026-12-29 is in week 53 and
    // 2027-01-04 in week 1.
    const bool evenWeek = day.weekNumber() % 2 == 0;
    QStringList due;
    for (const Client* client : state.company.clients.list())
        for (const ClientObject& object : client->objects) {
            // toInt gives 0 for an empty or unreadable weekday, so such an object counts as one
            // for every day. Otherwise 1 is Monday and 7 Sunday: on Tuesday 2026-12-29 an object
            // with weekday "2" is due if it is visited in odd weeks.
            const int weekday = object.weekday.toInt();
            if ((weekday == 0 || weekday == day.dayOfWeek()) && (evenWeek ? object.evenWeeks : object.oddWeeks))
                due << object.id;
        }
    pugi::xml_document document;
    // The ids go out as one comma-separated text, which is empty when nothing is due.
    child(child(document.append_child("data"), "vs"), "os", due.join(QLatin1Char(',')));
    return xmlAnswer(document);
}

} // namespace

std::vector<Operation> visitOperations()
{
    using enum ServerKind;
    using enum Credentials;
    // These entries ask for no credentials up front, so each handler has to check the user itself
    // before it does anything else.
    return {
        {QStringLiteral("create_visit"), Configuration, None, createVisit},
        {QStringLiteral("get_visits_by_period"), Configuration, None, visitsByPeriod},
        {QStringLiteral("get_objects_to_visit_by_date"), Configuration, None, objectsToVisitByDate},
    };
}

} // namespace standin
