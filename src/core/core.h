// The one application object: every piece of state, grouped by area, and the platform it runs on.
#pragma once

#include "core/random_key.h"
#include "core/state/application.h"
#include "core/state/client_admin.h"
#include "core/state/constants.h"
#include "core/state/custom_properties.h"
#include "core/state/data_controls.h"
#include "core/state/dialogs.h"
#include "core/state/documents.h"
#include "core/state/error_reporting.h"
#include "core/state/fiscal.h"
#include "core/state/hooks.h"
#include "core/state/inputs.h"
#include "core/state/layers.h"
#include "core/state/link.h"
#include "core/state/lists.h"
#include "core/state/login.h"
#include "core/state/navigation.h"
#include "core/state/notifications.h"
#include "core/state/periods.h"
#include "core/state/position.h"
#include "core/state/product.h"
#include "core/state/records.h"
#include "core/state/session.h"
#include "core/state/stores.h"
#include "core/state/ui_hooks.h"
#include "core/state/user.h"
#include "device/device_identity.h"
#include "platform/clock.h"
#include "platform/platform.h"

#include <QDateTime>
#include <memory>

// Gathers the application's state in one struct, which free functions take by reference instead of
// keeping state of their own. The constructor binds the platform, shares the settings and takes
// today's date from the platform's clock; the other members start from their defaults. Code in the
// core reaches the screens through the hooks, which are empty until they are wired.
struct DeploymentSettings;

struct Core {
    explicit Core(Platform& platform, std::shared_ptr<const DeploymentSettings> settings)
        : platform(platform)
        , settings(std::move(settings))
    {
        // A platform without a clock is accepted, and todayDate then keeps its default. The
        // members are all initialised before this body runs, so periods can be written although it
        // is declared much later.
        if (this->platform.clock)
            periods.todayDate = this->platform.clock->now();
    }
    // Closures across the program hold this object's address, and a copy would leave them working
    // on the old state.
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // Not owned: the platform must outlive the Core. Application ensures this by declaring its
    // platform before its core, since members are destroyed in reverse order.
    Platform& platform;
    std::shared_ptr<const DeploymentSettings> settings;
    Hooks hooks;
    UiHooks uiHooks;
    // Held through the base class so that a source with known numbers can take its place and make
    // the generated keys predictable.
    std::unique_ptr<RandomSource> random = std::make_unique<MersenneRandomSource>();

    ApplicationState app;
    DeviceState device;
    LoginState login;
    SessionState session;
    UserState user;
    LayerState layers;
    NavigationState navigation;
    DialogState dialogs;
    LinkState link;
    DataControlsState dataControls;
    NotificationsState notifications;
    ErrorReportingState errorReporting;
    StoresState stores;
    PermissionCheck permissionCheck;
    PositionState position;
    DocumentsState documents;
    PeriodFilters periods;
    ListState lists;
    InputState inputs;
    ProductEditState editing;
    ViewedRecords records;
    ClientAdminState clientAdmin;
    CustomPropertiesState customProperties;
    FiscalState fiscal;
};
