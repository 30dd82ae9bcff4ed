/*
 * Lets the user tick several product categories and keeps them in core.user as one comma-joined
 * text. The build splits the stored text into ids to mark the ticked rows of a list made from the
 * login data. Setting joins the ticked ids again, saves and goes back. A refresh repeats the login
 * operation, since the list is made from its data.
 */
#include "screens/login/products_categories_screen.h"

#include "core/core.h"
#include "screens/login/login_data_choices.h"
#include "screens/login/product_categories.h"
#include "screens/login/user_screen.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/kinds/choice_screen.h"

void productsCategoriesScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Products categories screen: build"));
    std::vector<Choice> choices;
    for (const ProfileEntry& entry : productCategoryEntries(core, loginData(core)))
        choices.push_back({entry.id, Markup::plain(entry.name)});
    multipleChoiceScreenBuild(core,
        {
            .title = Label::MyProductCategories,
            .choices = std::move(choices),
            .selected = productCategoryIds(core.user.productsCategories),
            .onSet = [&core](const QStringList& ids) { productsCategoriesScreenSet(core, ids); },
            .onRefresh = [&core] { dataControlRefresh(core, Operation::Login); },
            .area = QStringLiteral("Products categories screen"),
        });
}

void productsCategoriesScreenSet(Core& core, const QStringList& tickedIds)
{
    consoleLine(core, QStringLiteral("Products categories screen: set"));
    // The whole text is replaced, so a stored id that is not among the ticked ones is gone;
    // ticking none stores an empty text.
    core.user.productsCategories = productCategoriesJoined(tickedIds);
    sharedObjectSetAndGoBack(core);
}

void productsCategoriesScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Products categories screen: remove"));
    choiceScreenRemove(core);
}
