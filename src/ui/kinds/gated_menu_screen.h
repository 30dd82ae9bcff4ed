// A menu of one-line rows, each opened, locked or left out by the account's switches.
#pragma once

#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "ui/action_bar.h"
#include "ui/touch_controls.h"

#include <optional>
#include <vector>

struct Core;

// What a row does: open its feature, or answer with the toast that says why not.
enum class Gate {
    Open,
    Locked, // "This feature is not available for you!", or no row when the account hides locked entries
    Unset, // "Please select own company, warehouse, affiliate from your profile!"
    NotYet, // "This feature is not available yet!"
};

struct GatedMenuEntry {
    QString name; // the row's object name, by which the scripted user finds it
    Label caption = Label::Menu;
    Gate gate = Gate::Open;
    Action open;
    std::optional<Message> confirm; // asked with No / Yes before `open`
    QString icon; // the glyph at the row's left; none for a menu drawn without them
};

struct GatedMenuScreen {
    Label title = Label::Menu;
    std::vector<std::optional<IconEntry>> icons;
    std::vector<GatedMenuEntry> entries;
    bool hideLocked = false; // leave locked rows out instead of answering with a toast
};
// A menu whose every entry is left out shows no rows at all: it is a menu with nothing offered, not a search that
// found nothing.

// The gate of an entry that a switch opens and that needs the profile (company, store, affiliate) chosen.
Gate gateOf(bool switchOn, bool needsProfile, bool profileChosen);

void gatedMenuScreenBuild(Core& core, const GatedMenuScreen& screen);
void gatedMenuScreenRemove(Core& core);
