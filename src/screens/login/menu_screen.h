// The main menu: the features the account and the profile allow, settings, help, logout and exit.
#pragma once

struct Core;
struct MenuContext;

void menuScreenBuild(Core& core);
void menuScreenRemove(Core& core);
// Back to the main menu; on the menu itself it is rebuilt in place, so that a profile the access-rights check
// has just emptied locks its entries at once.
void menuScreenGotoMenuScreen(Core& core);

// What the menu depends on, read from the account configuration, the profile and the deployment.
MenuContext menuContextOf(const Core& core);
