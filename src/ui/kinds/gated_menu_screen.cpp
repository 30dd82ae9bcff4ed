/*
 * Builds a menu whose rows open a feature, ask for confirmation first, or answer with a toast.
 * Entries are filtered before the list is described, then the list asks for its rows by index and
 * each row receives the action its gate allows. The gate itself is settled beforehand, by the
 * caller or by gateOf.
 */
#include "ui/kinds/gated_menu_screen.h"

#include "core/core.h"
#include "ui/dialogs.h"
#include "ui/lists/searchable_list.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"

#include <memory>

namespace {

Action gatedAction(Core& core, const GatedMenuEntry& entry)
{
    switch (entry.gate) {
    case Gate::Locked:
        return toastFromButton(core, Markup::plain(labelOf(core, Label::FeatureNotAvailableForYou)));
    case Gate::Unset:
        return toastFromButton(core, Markup::plain(labelOf(core, Label::PleaseSelectCompanyWarehouseAffiliate)));
    case Gate::NotYet:
        return toastFromButton(core, Markup::plain(labelOf(core, Label::FeatureNotAvailableYet)));
    case Gate::Open:
        break;
    }
    // Reached only for an open gate, so a blocked entry shows its toast without asking for
    // confirmation first.
    if (entry.confirm)
        return warningScreenFromButton(core, *entry.confirm, entry.open);
    return entry.open;
}

} // namespace

Gate gateOf(bool switchOn, bool needsProfile, bool profileChosen)
{
    // The switch is tested first, so an account without the feature is not told to fill in its
    // profile: gateOf(false, true, false) gives Locked, not Unset.
    if (!switchOn)
        return Gate::Locked;
    if (needsProfile && !profileChosen)
        return Gate::Unset;
    return Gate::Open;
}

void gatedMenuScreenBuild(Core& core, const GatedMenuScreen& screen)
{
    // The row function shares ownership of this copy, so it does not depend on `screen`, which is
    // only a reference. Hidden entries are left out here to keep count and index in step: with
    // three entries and the second hidden, the count is 2 and index 1 is the third entry.
    auto entries = std::make_shared<std::vector<GatedMenuEntry>>();
    for (const GatedMenuEntry& entry : screen.entries)
        if (!(screen.hideLocked && entry.gate == Gate::Locked))
            entries->push_back(entry);
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, screen.title)), screen.icons);
    screenListContainer(core, content);
    screenAssemble(core, content);
    ListDescription list;
    list.noticeWhenEmpty = false;
    // Each entry draws its own icon, which a refilled row would not change.
    list.everyRowBuilt = true;
    list.type = RowType::Label;
    list.count = static_cast<int>(entries->size());
    list.area = labelOf(core, screen.title);
    list.row = [&core, entries](int index) {
        const GatedMenuEntry& entry = entries->at(static_cast<std::size_t>(index));
        RowDescription row;
        row.type = RowType::Label;
        row.label = Markup::plain(labelOf(core, entry.caption));
        row.showFullLabel = true;
        if (!entry.icon.isEmpty())
            row.leftIcons = {RowIcon{entry.icon, {}, {}, {}}};
        row.onTap = gatedAction(core, entry);
        row.name = entry.name;
        return row;
    };
    searchableListBuild(core, std::move(list));
}

void gatedMenuScreenRemove(Core& core)
{
    screenRemoveOld(core);
}
