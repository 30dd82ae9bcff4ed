/*
 * Builds the sign-in form, keeps it fitted to the stage and turns its three inputs into a login
 * request. The parts are found by name inside one clip, and the inputs are addressed by their
 * position in fieldSpecs. The Enter and Demo buttons and the automatic start of a remembered login
 * all end in loginScreenLoginButtonMouseUp, which reads the inputs and copies them to core.login
 * once all three are filled. Removal works on the old screen's clip, because by then another
 * screen may be the current one.
 */
#include "screens/login/login_screen.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "platform/display.h"
#include "screens/login/login_form.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/console.h"
#include "ui/display_layers.h"
#include "ui/layout.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "ui/touch_controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <array>
#include <cmath>

namespace {

// Also the mark by which shownClip and loginScreenRemove recognise the login form among the
// screens' clips.
const QString clipName = QStringLiteral("loginScreen");

struct FieldSpec {
    const char* name;
    Label placeholder;
};

// The order is a contract: positions 0, 1 and 2 are used as bare numbers below, and the stored
// values in buildFields and the log lines in enterPressed follow it. Moving an entry means
// changing those places too.
constexpr std::array<FieldSpec, 3> fieldSpecs{{
    {"username", Label::Name},
    {"password", Label::Password},
    {"account_code", Label::License},
}};

QQuickItem* field(QQuickItem* clip, int index)
{
    return child(clip, QString::fromLatin1(fieldSpecs[static_cast<std::size_t>(index)].name));
}

// The editable item is the child named "label". Null when the field or that child is absent, which
// inputText reads as an empty text and setInputText skips.
QQuickItem* input(QQuickItem* clip, int index)
{
    QQuickItem* host = field(clip, index);
    return host ? child(host, u"label") : nullptr;
}

QString inputText(QQuickItem* clip, int index)
{
    QQuickItem* item = input(clip, index);
    return item ? item->property("text").toString() : QString();
}

// Stored and demo values pass the same blank removal as typed ones, so the form's rule holds for
// texts set from code too.
void setInputText(QQuickItem* clip, int index, const QString& text)
{
    if (QQuickItem* item = input(clip, index))
        item->setProperty("text", loginFieldText(text));
}

QQuickItem* rememberBox(QQuickItem* clip)
{
    QQuickItem* row = child(clip, u"remember_me");
    return row ? child(row, u"box") : nullptr;
}

// Null as soon as another screen is current, so a late call, such as a failed demo login, cannot
// write into a form that is no longer shown.
QQuickItem* shownClip(Core& core)
{
    QQuickItem* content = core.navigation.currentScreenSubContainer;
    return content && content->objectName() == clipName ? content : nullptr;
}

// Focus changes and the Enter key of one input: Enter moves on to the next field and leaves the last one.
class LoginInputFilter : public QObject {
public:
    // The parent given is the watched input itself, so the filter is deleted along with it. The
    // clip is held through a QPointer because events may still arrive while the form is being
    // taken down.
    LoginInputFilter(Core& core, QQuickItem* clip, int index, QObject* parent)
        : QObject(parent)
        , m_core(core)
        , m_clip(clip)
        , m_index(index)
    {
    }

protected:
    // Focus events and ordinary keys return false and go on to the input; only Return and Enter
    // are consumed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QQuickItem* host = m_clip ? field(m_clip, m_index) : nullptr;
        switch (event->type()) {
        case QEvent::FocusIn:
            textFieldFocusIn(m_core, host);
            break;
        case QEvent::FocusOut:
            textFieldFocusOut(m_core, host);
            break;
        case QEvent::KeyPress: {
            // The key is not named in this line, so password characters do not reach the console
            // through it.
            consoleLine(m_core, QStringLiteral("Login screen: key down"));
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                break;
            enterPressed(watched);
            return true;
        }
        default:
            break;
        }
        return false;
    }

private:
    void enterPressed(QObject* watched)
    {
        static const std::array<const char*, 3> lines{"Login screen: key down - username enter",
            "Login screen: key down - password enter", "Login screen: key down - account code enter"};
        consoleLine(m_core, QString::fromLatin1(lines[static_cast<std::size_t>(m_index)]));
        if (!m_clip)
            return;
        // From the user name, 0 + 1 is below 3 and the password gets the cursor; from the account
        // code, 2 + 1 is not, and the code below leaves the form. Enter there closes the keyboard
        // but does not send the login.
        if (m_index + 1 < static_cast<int>(fieldSpecs.size())) {
            if (QQuickItem* next = input(m_clip, m_index + 1))
                next->forceActiveFocus();
            return;
        }
        if (auto* item = qobject_cast<QQuickItem*>(watched))
            item->setFocus(false);
        // Focus may have landed on another item after the input gave it up, so whatever is still
        // active in the window is released as well before the keyboard is closed.
        if (QQuickWindow* window = m_clip->window(); window && window->activeFocusItem())
            window->activeFocusItem()->setFocus(false);
        softKeyboardDeactivate(m_core);
    }

    Core& m_core;
    QPointer<QQuickItem> m_clip;
    int m_index;
};

// The form contains both logos and shows the one for the installation's mode; without settings
// that is the ordinary one.
void buildLogo(Core& core, QQuickItem* clip)
{
    const bool pos = core.settings && core.settings->pos;
    QQuickItem* shown = child(clip, pos ? u"logo_pos" : u"logo");
    if (QQuickItem* hidden = child(clip, pos ? u"logo" : u"logo_pos"))
        hidden->setVisible(false);
    if (!shown)
        return;
    const QUrl address(core.settings ? core.settings->makerWebsiteUrl : QString());
    shown->setProperty("url", address);
    Core* c = &core;
    // The address is captured by value, while the hook is looked up at the tap, so it may be
    // filled after the build. An empty or invalid address makes the tap do nothing.
    buttonSet(core, shown, [c, address] {
        if (c->hooks.openInBrowser && address.isValid() && !address.isEmpty())
            c->hooks.openInBrowser(address);
    });
}

void buildFields(Core& core, QQuickItem* clip)
{
    const std::array<const QString*, 3> values{&core.login.username, &core.login.password, &core.login.accountCode};
    for (int index = 0; index < static_cast<int>(fieldSpecs.size()); ++index) {
        QQuickItem* host = field(clip, index);
        QQuickItem* item = input(clip, index);
        // An incomplete field is skipped alone; the others are still set up.
        if (!host || !item)
            continue;
        if (QQuickItem* line = child(host, u"line")) {
            if (QQuickItem* normal = child(line, u"normal"))
                normal->setVisible(true);
            if (QQuickItem* active = child(line, u"active"))
                active->setVisible(false);
        }
        // The placeholder is drawn behind an empty input only; it is never the input's text.
        host->setProperty("placeholder", labelOf(core, fieldSpecs[static_cast<std::size_t>(index)].placeholder));
        // The pattern accepts an empty text, so a field can be cleared, but refuses an edit that
        // brings in a blank. The validator is a child of the input and is freed with it.
        auto* noBlanks = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\S*")), item);
        item->setProperty("validator", QVariant::fromValue(static_cast<QValidator*>(noBlanks)));
        // Automatic capitals or word suggestions would alter a user name or password as it is
        // typed.
        item->setProperty("inputMethodHints", int(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText));
        setInputText(clip, index, *values[static_cast<std::size_t>(index)]);
        item->installEventFilter(new LoginInputFilter(core, clip, index, item));
        // A touch anywhere on the field, its underline included, puts the cursor in its input.
        if (core.platform.stage) {
            // The stage keeps the handler apart from the input, so it holds a guarded pointer;
            // loginScreenRemove clears the handler again.
            QPointer<QQuickItem> guard(item);
            core.platform.stage->setTouch(host, {.release = [guard] {
                if (guard)
                    guard->forceActiveFocus();
            }});
        }
    }
}

void buildRememberMe(Core& core, QQuickItem* clip)
{
    QQuickItem* row = child(clip, u"remember_me");
    QQuickItem* box = rememberBox(clip);
    if (!row || !box)
        return;
    if (QQuickItem* caption = child(row, u"label")) {
        setPlainText(caption, labelOf(core, Label::RememberMe));
        // The caption is part of the control: a tap on it ticks the box too.
        caption->setWidth(row->width() - caption->x());
        QPointer<QQuickItem> guard(box);
        buttonSet(core, caption, [guard] {
            if (guard)
                stateBoxSet(guard, !stateBoxSelected(guard));
        });
    }
    // Starts from the stored choice; the box is the only holder of later taps until a login copies
    // its state back to core.login.
    stateBoxSet(box, core.login.rememberMe);
    checkboxSet(core, box);
}

void buildButtons(Core& core, QQuickItem* clip)
{
    Core* c = &core;
    const std::array<std::pair<const char16_t*, Label>, 2> buttons{{{u"enter", Label::Enter}, {u"demo", Label::Demo}}};
    for (const auto& [name, caption] : buttons) {
        QQuickItem* button = child(clip, QStringView(name));
        if (!button)
            continue;
        if (QQuickItem* label = child(button, u"label"))
            setPlainText(label, labelOf(core, caption));
        // Fixed per button and captured by value. LoginStart::Remembered comes only from
        // loginScreenBuild.
        const LoginStart start = caption == Label::Demo ? LoginStart::Demo : LoginStart::Enter;
        buttonSet(core, button, [c, start] { loginScreenLoginButtonMouseUp(*c, start); });
    }
}

// The whole form at the largest size of its proportions inside the stage, centred on the screen container.
void fitToStage(Core& core, QQuickItem* clip)
{
    scaleInsideStage(core, clip, clip->width(), clip->height());
    const double scale = clip->scale();
    // The scale is read back after scaleInsideStage has set it. A form 667 high at scale 1.2 takes
    // 800.4, half of which is 400.2, so it is placed at -401; rounding up keeps the position on
    // whole units.
    clip->setPosition({-std::ceil(clip->width() * scale / 2), -std::ceil(clip->height() * scale / 2)});
}

} // namespace

void loginScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Login screen: build"));
    QQuickItem* container = core.layers.currentScreenContainer;
    QQuickItem* clip = symbolCreate(core, QStringLiteral("LoginScreen"), container, clipName);
    if (!clip)
        return;
    // Has to be set before the automatic login at the end of this function, since shownClip finds
    // the form through it.
    core.navigation.currentScreenSubContainer = clip;
    buildLogo(core, clip);
    buildFields(core, clip);
    buildRememberMe(core, clip);
    buildButtons(core, clip);

    fitToStage(core, clip);
    screenContainersSetPosition(core, ContainerAlign::ToContainer);
    uiBackgroundBuild(core, container);
    // The login screen is never rebuilt on a resize, which would start a remembered login again and lose what
    // was typed: the form is fitted to the new size instead.
    if (Stage* stage = core.platform.stage) {
        Core* c = &core;
        QPointer<QQuickItem> guard(clip);
        const auto refit = [c, guard] {
            // Skips a form that is gone or replaced, and sizes that arrive in the middle of a
            // screen change.
            if (!guard || c->navigation.currentScreenSubContainer != guard || c->navigation.screenChanging)
                return;
            fitToStage(*c, guard);
            uiBackgroundBuild(*c, c->layers.currentScreenContainer);
        };
        // With the clip as context object, both connections end when it is destroyed.
        QObject::connect(stage, &QQuickItem::widthChanged, clip, refit);
        QObject::connect(stage, &QQuickItem::heightChanged, clip, refit);
    }

    // In these cases the form stays open with its stored values filled in and waits for a tap.
    if (!core.login.rememberMe || core.login.exit)
        return;
    // A remembered user whose password did not come back (no keychain kept it) types only the password.
    if (!core.login.username.isEmpty() && core.login.password.isEmpty()) {
        if (QQuickItem* password = input(clip, 1))
            password->forceActiveFocus();
        return;
    }
    // buildFields has already put the stored values into the inputs, so they are read from there
    // just like typed ones.
    loginScreenLoginButtonMouseUp(core, LoginStart::Remembered);
}

void loginScreenLoginButtonMouseUp(Core& core, LoginStart start)
{
    consoleLine(core, QStringLiteral("Login screen: login button mouse up"));
    QQuickItem* clip = shownClip(core);
    if (!clip)
        return;
    // Set before the inputs are tested, so it changes even when the login is then refused.
    // loginScreenDemoFailed relies on it to tell a demo login from an ordinary one.
    core.login.loginMode = QStringLiteral("enter");
    if (start == LoginStart::Demo && core.settings) {
        consoleLine(core, QStringLiteral("Login screen: demo login"));
        core.login.loginMode = QStringLiteral("demo");
        const LoginFields typed{inputText(clip, 0), inputText(clip, 1), inputText(clip, 2)};
        // Only the user name and password are replaced. The account code must have been typed,
        // otherwise the demo login also ends in the toast below.
        const LoginFields demo = demoLoginFields(core.settings->demo, typed);
        setInputText(clip, 0, demo.username);
        setInputText(clip, 1, demo.password);
        setInputText(clip, 2, demo.accountCode);
        // A demo login is never remembered, so it never starts by itself.
        if (QQuickItem* box = rememberBox(clip))
            stateBoxSet(box, false);
    }

    // Read afresh after the demo values were written, so both kinds of login go through one test.
    // Until it passes, the user name, password and account code in core.login stay as they were.
    const LoginFields fields{inputText(clip, 0), inputText(clip, 1), inputText(clip, 2)};
    if (!loginFieldsComplete(fields)) {
        consoleLine(core, QStringLiteral("Login screen: login button mouse up - no input username or password"));
        toastShow(core, Label::PleaseEnterNamePasswordLicense);
        return;
    }
    consoleLine(core, QStringLiteral("Login screen: login button mouse up - username and password are inputed"));
    core.login.username = fields.username;
    core.login.password = fields.password;
    core.login.accountCode = fields.accountCode;
    const QQuickItem* box = rememberBox(clip);
    core.login.rememberMe = box && stateBoxSelected(box);

    // Both calls receive only core, so the credentials have to be stored there first.
    sharedObjectGetCache(core);
    dataControlSendForward(core, Operation::Login, Screen::Menu);
}

// Empties all three inputs, the typed account code included, but leaves them alone after an
// ordinary login.
void loginScreenDemoFailed(Core& core)
{
    QQuickItem* clip = shownClip(core);
    if (!clip || core.login.loginMode != QLatin1String("demo"))
        return;
    for (int index = 0; index < static_cast<int>(fieldSpecs.size()); ++index)
        setInputText(clip, index, QString());
}

void loginScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Login screen: remove"));
    // The name test keeps this from taking down a clip that belongs to a different screen.
    QQuickItem* clip = core.navigation.oldScreenSubContainer;
    if (!clip || clip->objectName() != clipName)
        return;
    for (int index = 0; index < static_cast<int>(fieldSpecs.size()); ++index) {
        // Focus is given up while the clip still exists, so the filter's focus-out handling can
        // still find its field.
        if (QQuickItem* item = input(clip, index))
            item->setFocus(false);
        if (core.platform.stage)
            core.platform.stage->clearTouch(field(clip, index));
    }
    // Handlers are taken off before the items go. Both logos are listed, so the mode need not be
    // known here.
    for (QQuickItem* item : {child(clip, u"logo"), child(clip, u"logo_pos"), child(clip, u"enter"),
             child(clip, u"demo"), rememberBox(clip)})
        buttonRemove(core, item);
    if (QQuickItem* row = child(clip, u"remember_me"))
        buttonRemove(core, child(row, u"label"));
    removeItem(clip);
    // Cleared so that no pointer to the removed clip is left for the next screen change.
    core.navigation.oldScreenSubContainer = nullptr;
}
