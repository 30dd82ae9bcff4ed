/*
 * Drives the position permission check through its outcomes: grant, request, refusal, missing
 * facility and missing permission layer. A fake layer supplies the state and the reply,
 * positionPermissionRequest builds the request around a callback for success, and
 * permissionsConfigure runs it against the Core. Messages come back through the showError hook, so
 * a run is judged by its grants, requests and dialog. The fake replies inside request itself, so a
 * run can be judged as soon as permissionsConfigure returns.
 */
#include "core/core.h"
#include "core/permissions.h"

#include <gtest/gtest.h>

namespace {

class FakePermissions final : public Permissions {
public:
    bool available = true;
    PermissionState current = PermissionState::Granted;
    // Left empty, the fake counts the request but never calls reply, so an unexpected request
    // shows up as a count without an outcome.
    std::optional<PermissionState> answer;
    int requests = 0;
    int settingsOpened = 0;

    bool facilityAvailable(PermissionFacility) const override { return available; }
    PermissionState state(const QString&) const override { return current; }
    void request(const QString&, std::function<void(PermissionState)> reply) override
    {
        ++requests;
        if (answer)
            reply(*answer);
    }
    void openSettings() override { ++settingsOpened; }
};

struct Dialog {
    Message message = Message::NoResults;
    std::function<void()> onButton;
};

struct CheckRun {
    int granted = 0;
    int requests = 0;
    // Empty when no message was shown; a later message would overwrite an earlier one.
    std::optional<Dialog> dialog;
    int settingsOpenedByButton = 0;
};

constexpr std::optional<Message> noDialog;
constexpr Message unsupported = Message::DeviceNotSupported;
constexpr Message wrongSystem = Message::FeatureWrongForOperatingSystem;
constexpr Message turnOnGps = Message::TurnOnGps;
constexpr Message notAllowed = Message::AccessNotAllowed;

// State and answer come as plain integers and are cast to PermissionState, which lets the table
// feed in numbers such as 7 that must lead to no grant and no dialog.
CheckRun runCheck(const char* os, bool available, int state, std::optional<int> answer)
{
    FakePermissions permissions;
    permissions.available = available;
    permissions.current = static_cast<PermissionState>(state);
    if (answer)
        permissions.answer = static_cast<PermissionState>(*answer);
    Platform platform;
    platform.permissions = &permissions;
    Core core(platform, nullptr);
    core.device.os = QString::fromLatin1(os);
    CheckRun run;
    core.hooks.showError = [&run](Message message, std::function<void()> onButton) {
        run.dialog = Dialog{message, std::move(onButton)};
    };
    permissionsConfigure(core, positionPermissionRequest(core, [&run] { ++run.granted; }));
    run.requests = permissions.requests;
    // The button is pressed here, while permissions and core still exist. The settings count is
    // read only after the press, and stays 0 when the dialog has no button.
    if (run.dialog && run.dialog->onButton) {
        run.dialog->onButton();
        run.settingsOpenedByButton = permissions.settingsOpened;
    }
    return run;
}

TEST(Permissions, StateAndAnswerTable)
{
    struct Case {
        const char* os;
        bool available;
        int state;
        std::optional<int> answer;
        int granted;
        int requests;
        std::optional<Message> message;
        bool buttonOpensSettings;
    };
    // State 2 separates the platforms: android requests again and can still be granted, while ios
    // goes straight to the message with zero requests. Answer 2 after a request differs too:
    // android offers a button that opens the settings, ios shows notAllowed without one.
    const Case cases[] = {
        {"android", false, 1, {}, 0, 0, unsupported, false}, {"android", true, 0, {}, 0, 0, wrongSystem, false},
        {"android", true, 1, {}, 1, 0, noDialog, false}, {"android", true, 2, 1, 1, 1, noDialog, false},
        {"android", true, 2, 2, 0, 1, turnOnGps, true}, {"android", true, 3, 3, 0, 1, turnOnGps, true},
        {"android", true, 3, 0, 0, 1, wrongSystem, false}, // an absent permission never runs the feature
        {"android", true, 3, 7, 0, 1, noDialog, false}, {"android", true, 7, {}, 0, 0, noDialog, false},
        {"ios", false, 1, {}, 0, 0, unsupported, false}, {"ios", true, 0, {}, 0, 0, wrongSystem, false},
        {"ios", true, 1, {}, 1, 0, noDialog, false},
        {"ios", true, 2, {}, 0, 0, turnOnGps, true}, // a refusal is never asked again
        {"ios", true, 3, 1, 1, 1, noDialog, false}, {"ios", true, 3, 2, 0, 1, notAllowed, false},
        {"ios", true, 3, 0, 0, 1, wrongSystem, false},
        {"not detected", true, 2, 2, 0, 1, turnOnGps, true}, // the desktop follows the rules that ask again
    };
    for (const Case& c : cases) {
        // A row without an answer is traced as -1.
        SCOPED_TRACE(testing::Message() << c.os << " state " << c.state << " answer " << c.answer.value_or(-1));
        const CheckRun run = runCheck(c.os, c.available, c.state, c.answer);
        EXPECT_EQ(run.granted, c.granted);
        EXPECT_EQ(run.requests, c.requests);
        EXPECT_EQ(run.dialog ? std::optional(run.dialog->message) : noDialog, c.message);
        EXPECT_EQ(run.settingsOpenedByButton, c.buttonOpensSettings ? 1 : 0);
    }
}

TEST(Permissions, WithoutAPermissionLayerTheFeatureIsUnsupported)
{
    Platform platform;
    Core core(platform, nullptr);
    std::optional<Message> message = noDialog;
    bool granted = false;
    core.hooks.showError = [&message](Message row, std::function<void()>) { message = row; };
    permissionsConfigure(core, positionPermissionRequest(core, [&granted] { granted = true; }));
    EXPECT_EQ(message, unsupported);
    EXPECT_FALSE(granted);
    // The request's own denied message is on the Core, even though the run ended in a different
    // message.
    EXPECT_EQ(core.permissionCheck.permissionsDeniedMessage, turnOnGps);
}

TEST(Permissions, DesktopGrantsPositionOnlyWithASource)
{
    // The same path runs without and with a position source; only the flag given to
    // DesktopPermissions differs.
    for (const bool configured : {false, true}) {
        DesktopPermissions permissions(configured);
        Platform platform;
        platform.permissions = &permissions;
        Core core(platform, nullptr);
        std::optional<Message> message = noDialog;
        int granted = 0;
        core.hooks.showError = [&message](Message row, std::function<void()>) { message = row; };
        permissionsConfigure(core, positionPermissionRequest(core, [&granted] { ++granted; }));
        EXPECT_EQ(granted, configured ? 1 : 0);
        EXPECT_EQ(message, configured ? noDialog : std::optional(unsupported));
    }
}

} // namespace
