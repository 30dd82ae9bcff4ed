// Calls from the core up into the layers that app/ wires: the diagnostic log, dialogs and the browser.
#pragma once

#include "platform/markup.h"

#include <QString>
#include <QUrl>
#include <functional>

struct Hooks {
    std::function<void(const QString& line)> addToConsole;
    // Shows the one-button error dialog with a row of the dialog messages; the button then calls onButton, if any.
    std::function<void(int messageRow, std::function<void()> onButton)> showError;
    std::function<void(const QUrl& address)> openInBrowser;
    // The self-fading toast with a text, for code below the screen framework.
    std::function<void(const Markup& text)> showToast;
    // Appends a line to the diagnostic log and sends it as an error report.
    std::function<void(const QString& line)> reportError;
};
