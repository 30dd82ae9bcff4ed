/*
 * Shows a fixed menu of notice kinds, each with its count from the last poll answer, and sends the
 * matching list request on a tap. The table noticeEntries joins caption, count attribute,
 * operation and console line, and the length and content of the list follow from it. When the menu
 * is opened from the new-messages warning, it is built first and the notices are marked as
 * received afterwards.
 */
#include "screens/reports/notifications_menu.h"

#include "core/core.h"
#include "core/texts/labels.h"
#include "documents/decimal_text.h"
#include "server/notifications_poll.h"
#include "server/operation_loader.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"

namespace {

struct NoticeEntry {
    Label caption;
    const char* count; // the attribute of the poll's counts
    Operation list;
    // Written to the console when the entry is tapped.
    const char* line;
};

// Note the captions' order: wages come last although their label lies between the other two.
constexpr NoticeEntry noticeEntries[] = {
    {Label::ReceivedTransfers, "rt", Operation::GetNotificationsReceivedTransfers,
        "Notifications screen: get notifications received transfers"},
    {Label::ReadyOrders, "ro", Operation::GetNotificationsReadyOrders,
        "Notifications screen: get notifications ready orders"},
    {Label::Wages, "p", Operation::GetNotificationsProfits, "Notifications screen: get notifications profits"},
};

// Gives an empty node while no poll answer is held. Its attributes read as empty text, so the menu
// then shows the captions without counts.
pugi::xml_node pollCounts(const Core& core)
{
    const auto& answer = core.notifications.checkingNotificationsXML;
    return answer ? answer->document_element().child("ns") : pugi::xml_node();
}

} // namespace

QString notificationsCountText(pugi::xml_node counts, const char* attribute)
{
    const QString sent = QString::fromUtf8(counts.attribute(attribute).value());
    const double count = decimalOr(sent);
    // Written as a negated comparison so that a value that is not a number is turned away as well,
    // which count <= 0 would let through.
    if (!(count > 0))
        return {};
    // The text is returned as it was sent, not rebuilt from the number: "3" stays "3", while "10"
    // and "25" both become "9+".
    return count < 10 ? sent : QStringLiteral("9+");
}

void notificationsScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Notifications screen: build"));
    // The counts are those of the last check at the moment of the build; a later check shows at the next one.
    const pugi::xml_node counts = pollCounts(core);
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::Messages)), {});
    screenListContainer(core, content);
    screenAssemble(core, content);
    ListDescription list;
    list.type = RowType::Label;
    // Taken from the table itself, so the index given to the row function stays within it when
    // entries are added or removed.
    list.count = static_cast<int>(std::size(noticeEntries));
    list.area = QStringLiteral("Notifications screen");
    list.row = [&core, counts](int index) {
        const NoticeEntry& entry = noticeEntries[index];
        const QString caption = labelOf(core, entry.caption);
        const QString count = notificationsCountText(counts, entry.count);
        RowDescription row;
        row.type = RowType::Label;
        // A count of 3 gives the caption followed by " (3)"; an empty count leaves the bare
        // caption, without empty brackets.
        row.label = Markup::plain(count.isEmpty() ? caption : caption + QStringLiteral(" (") + count + u')');
        row.rightIcons
            = {RowIcon{QStringLiteral("info"), [&core, caption] { toastShow(core, Markup::plain(caption)); }, {}, {}}};
        // The entry is copied into the tap; its pointers refer to string literals, which last as
        // long as the program.
        row.onTap = [&core, entry] {
            consoleLine(core, QString::fromLatin1(entry.line));
            dataControlSend(core, entry.list);
        };
        // The attribute's name serves as the row's name because, unlike the caption, it does not
        // change with the language or the count.
        row.name = QString::fromLatin1(entry.count);
        return row;
    };
    searchableListBuild(core, std::move(list));
}

void notificationsScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Notifications screen: remove"));
    screenRemoveOld(core);
}

void notificationsScreenGotoNotificationsScreen(Core& core)
{
    consoleLine(core, QStringLiteral("Notifications screen: goto notifications screen"));
    // Built before the mark goes out, the menu shows the counts of the check that raised the warning.
    changeScreenTo(core, Screen::Notifications, ChangeType::Forward);
    checkingNotificationsSetReceived(core);
}
