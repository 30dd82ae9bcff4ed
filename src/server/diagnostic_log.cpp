/*
 * Keeps a bounded list of timestamped lines in the core's state, which can be read out as one text
 * for a report. Lines are collected while the user's error reporting is on, and debug mode prints
 * them separately. Requests are turned into text here too, with secret form fields masked by name.
 */
#include "server/diagnostic_log.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/settings/deployment_settings.h"
#include "core/state/data_controls.h"
#include "platform/clock.h"

#include <QLocale>
#include <QUrl>
#include <QtDebug>

namespace {

// A secret never reaches the debug output or a report; its field shows that it was there.
const QString maskedValue = QStringLiteral("***");

// The name "r" is secret for the profit calculation alone, and other operations show it as it
// stands. A new field that holds a secret has to be added here, or requestForDebug will print it.
bool isSecretField(Operation operation, const QString& name)
{
    return name == QLatin1String("p") || name == QLatin1String("sid")
        || (operation == Operation::RequestProfitCalculation && name == QLatin1String("r"));
}

} // namespace

// The C locale keeps day and month names English on every device. The sign is split off first so
// that hours and minutes are both positive: an offset of -19800 seconds is -330 minutes, which
// gives 5 and 30 and so "-0530".
QString consoleTimestamp(const QDateTime& when)
{
    const QLocale c = QLocale::c();
    const int offsetMinutes = when.offsetFromUtc() / 60;
    const int absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    const QString offset = QStringLiteral("%1%2%3")
                               .arg(QString(QChar(offsetMinutes < 0 ? u'-' : u'+')))
                               .arg(absolute / 60, 2, 10, QLatin1Char('0'))
                               .arg(absolute % 60, 2, 10, QLatin1Char('0'));
    return c.toString(when, QStringLiteral("ddd MMM d HH:mm:ss")) + QStringLiteral(" GMT") + offset + u' '
        + c.toString(when, QStringLiteral("yyyy"));
}

void errorReportingAddToConsole(Core& core, const QString& text)
{
    // Independent of the error-reporting setting: debug mode prints the text even when nothing is
    // collected.
    if (core.settings && core.settings->debugMode)
        qDebug().noquote() << text;
    if (!core.user.errorReporting)
        return;
    const QDateTime now = currentDateTime(core);
    QStringList& console = core.errorReporting.errorReportingConsole;
    // A text with line feeds adds several lines; trimming to the bound after every append keeps the log bounded
    // whatever the texts hold.
    console += (consoleTimestamp(now) + QStringLiteral(": ") + text).split(u'\n');
    // With a configured length of 200 the bound is 199. If 198 lines are held and a text of three
    // lines comes in, the list grows to 201 and the two oldest go. Only the first line of such a
    // text has a timestamp. qMax keeps at least one line when the length is 1 or less.
    const qsizetype bound = qMax(1, core.errorReporting.errorReportingConsoleLength - 1);
    if (console.size() > bound)
        console.erase(console.begin(), console.begin() + (console.size() - bound));
}

void errorReportingSetEnabled(Core& core, bool on)
{
    core.errorReporting.errorReportingConsole.clear();
    core.user.errorReporting = on;
}

QString errorReportingConsoleText(const Core& core)
{
    QString text;
    for (const QString& line : core.errorReporting.errorReportingConsole) {
        text += line;
        text += u'\n';
    }
    return text;
}

QString requestForDebug(Operation operation, const OperationRequest& request)
{
    if (operationRow(operation).type == OperationType::FiscalData)
        return request.json;
    QStringList pairs;
    for (const auto& [name, value] : request.fields.fields()) {
        // The value is swapped before encoding and the field name is kept, so a reader can still
        // see that the field was sent.
        const QString shown = isSecretField(operation, name) ? maskedValue : value;
        pairs << QString::fromLatin1(percentEncodeFormValue(name)) + u'='
                + QString::fromLatin1(percentEncodeFormValue(shown));
    }
    return pairs.join(u'&');
}
