/*
 * Builds two lists of notices, received transfers and ready orders, through one shared routine. A
 * NoticeList constant supplies what differs, and its readyOrders flag selects the row type, the
 * form of the sub label and the view that a tap opens. Rows are read from the stored answer of the
 * list's operation at the moment of the build, and the refresh icon asks for that operation again.
 */
#include "screens/reports/notices_screens.h"

#include "core/core.h"
#include "core/texts/labels.h"
#include "documents/record_fields.h"
#include "screens/reports/orders_screen.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "ui/kinds/period_list_screen.h"
#include "ui/theme.h"

namespace {

// What sets the two notice lists apart.
struct NoticeList {
    QString area;
    Label title;
    Operation operation;
    // This and the next name have to fit the operation's answer: with a wrong one the lookup finds
    // no notices and reports no error.
    const char* list; // the answer's element that holds the notices
    const char* notice;
    bool readyOrders;
};

const NoticeList receivedTransfers{QStringLiteral("Notifications received transfers screen"), Label::ReceivedTransfers,
    Operation::GetNotificationsReceivedTransfers, "ts", "t", false};
const NoticeList readyOrders{QStringLiteral("Notifications ready orders screen"), Label::ReadyOrders,
    Operation::GetNotificationsReadyOrders, "os", "o", true};

// The ready order has to be opened while its list is still the current screen, because
// closedOrderScreenViewOrder recognises a ready order by that screen.
void viewNotice(Core& core, const NoticeList& kind, const QString& id)
{
    if (kind.readyOrders) {
        closedOrderScreenViewOrder(core, id);
        return;
    }
    // While the hook is not set, a tap on a transfer does nothing.
    if (core.hooks.closedTransferScreenViewTransfer)
        core.hooks.closedTransferScreenViewTransfer(id);
}

void noticeListBuild(Core& core, const NoticeList& kind)
{
    const pugi::xml_node list = core.dataControls[kind.operation].result.child("data").child(kind.list);
    const RowType type = kind.readyOrders ? RowType::LabelTwoSubLabels : RowType::LabelSubLabel;
    ListDescription description
        = periodListOfRecords(periodListRecords(list, kind.notice), type, [&core, kind, type](pugi::xml_node notice) {
              RowDescription row;
              row.type = type;
              row.label = Markup::plain(recordAttribute(notice, "n"));
              row.subLabel = Markup::plain(noticeSubLabel(core, notice, kind.readyOrders));
              row.showFullLabel = true;
              // Both the kind and the id are copied into the tap, which runs long after this
              // function has returned.
              row.onTap = [&core, kind, id = recordAttribute(notice, "i")] { viewNotice(core, kind, id); };
              return row;
          });
    // Has to be set before the description is moved into the screen below; the removal names the
    // same area.
    description.area = kind.area;
    // No search: every notice is always listed.
    periodListScreenBuild(core,
        {
            .title = Markup::plain(labelOf(core, kind.title)),
            .icons = {IconEntry{QStringLiteral("refresh"),
                [&core, operation = kind.operation] { dataControlRefresh(core, operation); }}},
            .list = std::move(description),
        });
}

} // namespace

QString noticeSubLabel(const Core& core, pugi::xml_node notice, bool readyOrder)
{
    // The notice carries only the store's id; the name comes from the login data.
    const QString store = loginName(core, LoginList::Stores, recordAttribute(notice, "s"));
    QString text = recordAttribute(notice, "d") + QStringLiteral(" | ") + labelOf(core, Label::StoreShort)
        + QStringLiteral(": ") + store;
    // The line break gives a ready order two lines, in keeping with the LabelTwoSubLabels type
    // that noticeListBuild chooses for it.
    if (readyOrder)
        text = QString::fromUtf8(notice.child("co").text().get()) + u'\n' + text;
    return text.toLower();
}

void notificationsReceivedTransfersScreenBuild(Core& core)
{
    noticeListBuild(core, receivedTransfers);
}

void notificationsReceivedTransfersScreenRemove(Core& core)
{
    periodListScreenRemove(core, receivedTransfers.area);
}

void notificationsReadyOrdersScreenBuild(Core& core)
{
    noticeListBuild(core, readyOrders);
}

void notificationsReadyOrdersScreenRemove(Core& core)
{
    periodListScreenRemove(core, readyOrders.area);
}
