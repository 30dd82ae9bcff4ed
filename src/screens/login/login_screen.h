// The sign-in screen: user name, password and account code, remember-me, Enter and Demo.
#pragma once

struct Core;

// What started a login: one of the two buttons, or the remembered login at the end of the build.
enum class LoginStart { Enter, Demo, Remembered };

void loginScreenBuild(Core& core);
void loginScreenRemove(Core& core);
void loginScreenLoginButtonMouseUp(Core& core, LoginStart start);
// After a failed demo login the form returns to its placeholders.
void loginScreenDemoFailed(Core& core);
