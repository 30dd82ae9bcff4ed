/*
 * Turns the command line into an Options value, or into an error text and no value. parseOptions
 * declares the options, lets QCommandLineParser split the arguments, then checks the values in
 * turn and stops at the first mistake. The small parsers before it take one rule or list apart and
 * answer nothing when it is malformed, leaving the wording of the error to parseOptions.
 * readClockFile differs in that it reads a file and reports trouble as an invalid date-time.
 */
#include "standin/options.h"

#include <QCommandLineParser>
#include <QFile>

namespace standin {

// Splits at commas, then at "=": "27=1, 2=0" gives 27 -> "1" and 2 -> "0", since blanks around an
// entry are trimmed. Empty entries are skipped, so an empty text gives an empty map and not a
// failure. When an index comes twice, the later value stays.
std::optional<std::map<int, QString>> parseSwitches(const QString& text)
{
    std::map<int, QString> switches;
    for (const QString& entry : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.trimmed().split(QLatin1Char('='));
        bool number = false;
        // value(0) and the size test coming first in the condition below keep a malformed entry
        // from being indexed out of range.
        const int index = parts.value(0).toInt(&number);
        if (parts.size() != 2 || !number || index < 0
            || (parts[1] != QLatin1String("0") && parts[1] != QLatin1String("1")))
            return std::nullopt;
        switches[index] = parts[1];
    }
    return switches;
}

// The text is trimmed because a line break at the end of the file would make the date-time
// invalid. A file that cannot be opened gives the same invalid result as one with a wrong text.
QDateTime readClockFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QDateTime::fromString(QString::fromLatin1(file.readAll().trimmed()), Qt::ISODateWithMs);
}

// "create_payment=drop:1" is cut at "=" into the label and "drop:1", then at ":" into the mode and
// the count 1. The label is not checked against the known operations here.
std::optional<FailureRule> parseFailure(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('='));
    if (parts.size() != 2 || parts[0].isEmpty())
        return std::nullopt;
    const QStringList how = parts[1].split(QLatin1Char(':'));
    // Stays unset when the rule has no ":N", which is how a rule for all calls is told from one
    // for the first N. A count below 1 is refused.
    std::optional<int> times;
    if (how.size() > 2)
        return std::nullopt;
    if (how.size() == 2) {
        bool ok = false;
        times = how[1].toInt(&ok);
        if (!ok || *times < 1)
            return std::nullopt;
    }
    const std::pair<const char*, FailMode> modes[] = {{"drop", FailMode::Drop}, {"hang", FailMode::Hang},
        {"garbage", FailMode::Garbage}, {"http500", FailMode::Http500}, {"lost-answer", FailMode::LostAnswer},
        {"held-answer", FailMode::HeldAnswer}, {"refused-once", FailMode::RefusedOnce}};
    // The mode must match a name exactly, case included; an unknown one falls through to the empty
    // result.
    for (const auto& [name, mode] : modes)
        if (how[0] == QLatin1String(name))
            return FailureRule{parts[0], mode, times};
    return std::nullopt;
}

// Works like parseFailure, but "@" picks one single call instead of the first N:
// "fiscal_reversal_receipt=not-done@2" gives the label and a rule with onlyCall 2.
std::optional<std::pair<QString, FiscalFaultRule>> parseFiscalFault(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('='));
    if (parts.size() != 2 || parts[0].isEmpty())
        return std::nullopt;
    const QStringList how = parts[1].split(QLatin1Char('@'));
    // 0 means that the rule names no call. An explicit "@0" is refused below, so the two cannot be
    // confused.
    int onlyCall = 0;
    if (how.size() > 2)
        return std::nullopt;
    if (how.size() == 2) {
        bool ok = false;
        onlyCall = how[1].toInt(&ok);
        if (!ok || onlyCall < 1)
            return std::nullopt;
    }
    const std::pair<const char*, FiscalFault> faults[] = {{"not-done", FiscalFault::NotDone},
        {"ok-unreadable", FiscalFault::OkUnreadable}, {"no-messages", FiscalFault::NoMessages},
        {"wrong-amount", FiscalFault::WrongAmount}, {"no-fiscal-memory", FiscalFault::NoFiscalMemory},
        {"unknown-printer", FiscalFault::UnknownPrinter}, {"lost-answer", FiscalFault::LostAnswer}};
    for (const auto& [name, fault] : faults)
        if (how[0] == QLatin1String(name))
            return std::pair{parts[0], FiscalFaultRule{fault, onlyCall}};
    return std::nullopt;
}

// `error` must point to a string, as it is written without a null test. When nothing is returned
// it holds the reason; the options read up to then are dropped with the local value.
std::optional<Options> parseOptions(const QStringList& arguments, QString* error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays the configuration server, the business server and the fiscal-printer service on loopback."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one."),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption writeConfig(QStringLiteral("write-config"),
        QStringLiteral("Write the application's settings pointing at this server, once it listens."),
        QStringLiteral("FILE"));
    const QCommandLineOption switches(QStringLiteral("switches"),
        QStringLiteral("Account settings switches to set, such as 27=1,2=0."), QStringLiteral("LIST"));
    // The defaults of --products and --clients are taken from DemoSize, so the help text and the
    // values used without the option follow that type.
    const QCommandLineOption products(QStringLiteral("products"), QStringLiteral("Number of demo products."),
        QStringLiteral("N"), QString::number(DemoSize().products));
    const QCommandLineOption clients(QStringLiteral("clients"), QStringLiteral("Number of demo clients."),
        QStringLiteral("N"), QString::number(DemoSize().clients));
    const QCommandLineOption log(
        QStringLiteral("log"), QStringLiteral("Write one JSON line per request to FILE."), QStringLiteral("FILE"));
    const QCommandLineOption answers(QStringLiteral("answers"),
        QStringLiteral("Send DIR/<operation label>.xml or .json in place of the operation's own answer."),
        QStringLiteral("DIR"));
    const QCommandLineOption fail(QStringLiteral("fail"),
        QStringLiteral("Make an operation fail: LABEL=drop|hang|garbage|http500|lost-answer|held-answer|refused-once, "
                       "with :N after it for only its first N calls (repeatable)."),
        QStringLiteral("RULE"));
    const QCommandLineOption fiscalFault(QStringLiteral("fiscal-fault"),
        QStringLiteral("Make a fiscal-printer request answer badly: LABEL=not-done|ok-unreadable|no-messages|"
                       "wrong-amount|no-fiscal-memory|unknown-printer (repeatable)."),
        QStringLiteral("RULE"));
    const QCommandLineOption fiscalCash(
        QStringLiteral("fiscal-cash"), QStringLiteral("The fiscal printer's cash at start."), QStringLiteral("AMOUNT"));
    const QCommandLineOption fiscalClock(QStringLiteral("fiscal-clock-offset"),
        QStringLiteral("Seconds the fiscal printer's clock is ahead (negative: behind)."), QStringLiteral("S"));
    const QCommandLineOption mangle(QStringLiteral("mangle"),
        QStringLiteral("Spoil a share of the business answers after sign-in (missing elements, non-numbers, markup "
                       "in names, cut bodies, closed connections): RATE or RATE:SEED."),
        QStringLiteral("RULE"));
    const QCommandLineOption now(QStringLiteral("now"),
        QStringLiteral("The servers' date and time at start (running on from there), such as 2026-12-29T10:00:00; the "
                       "demo documents are dated around it."),
        QStringLiteral("DATE-TIME"));
    const QCommandLineOption clockFile(QStringLiteral("clock-file"),
        QStringLiteral("Read the servers' date and time, such as 2026-12-29T10:00:00.000, from FILE at each use: the "
                       "clock stands between writes of the file, and the demo documents are dated around its moment "
                       "at start. Not with --now."),
        QStringLiteral("FILE"));
    parser.addOptions({port, writeConfig, switches, products, clients, log, answers, fail, fiscalFault, fiscalCash,
        fiscalClock, mangle, now, clockFile});
    Options options;
    // Taken after all options are added, so that it lists them, and before parsing, because the
    // error for an unknown option quotes it.
    options.usage = parser.helpText();
    // parse() only records a mistake, where process() would print it and end the program; this way
    // the caller decides on the output and the exit code.
    if (!parser.parse(arguments)) {
        *error = parser.errorText() + QStringLiteral("\n\n") + options.usage;
        return std::nullopt;
    }
    // Help wins over the checks below: "--help --port x" still gives the usage.
    if (parser.isSet(QStringLiteral("help"))) {
        options.help = true;
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error
            = QStringLiteral("Unexpected argument: %1\n\n%2").arg(parser.positionalArguments().first(), options.usage);
        return std::nullopt;
    }

    bool ok = false;
    // The value is tested as a wider number before it is narrowed to 16 bits. 65536 would
    // otherwise wrap round to 0 and quietly ask for a free port.
    const uint portNumber = parser.value(port).toUInt(&ok);
    if (!ok || portNumber > 65535) {
        *error = QStringLiteral("--port needs a number from 0 to 65535");
        return std::nullopt;
    }
    options.port = quint16(portNumber);
    options.size.products = parser.value(products).toInt(&ok);
    if (!ok || options.size.products < 0) {
        *error = QStringLiteral("--products needs a number of 0 or more");
        return std::nullopt;
    }
    options.size.clients = parser.value(clients).toInt(&ok);
    if (!ok || options.size.clients < 0) {
        *error = QStringLiteral("--clients needs a number of 0 or more");
        return std::nullopt;
    }
    if (parser.isSet(switches)) {
        const auto parsed = parseSwitches(parser.value(switches));
        if (!parsed) {
            *error = QStringLiteral("--switches needs entries like 27=1,2=0");
            return std::nullopt;
        }
        options.switches = *parsed;
    }
    // values() gives every occurrence of the repeatable option in the order given. For a label
    // named twice, the mode of the later rule replaces the earlier one.
    for (const QString& rule : parser.values(fail)) {
        const auto parsed = parseFailure(rule);
        if (!parsed) {
            *error = QStringLiteral(
                "--fail needs LABEL=drop|hang|garbage|http500|lost-answer|held-answer|refused-once[:N], "
                "not \"%1\"")
                         .arg(rule);
            return std::nullopt;
        }
        options.failures[parsed->label] = parsed->mode;
        if (parsed->times)
            options.failuresLeft[parsed->label] = *parsed->times;
    }
    if (parser.isSet(mangle)) {
        options.mangle = parseMangleRule(parser.value(mangle));
        if (!options.mangle) {
            *error = QStringLiteral("--mangle needs a rate from 0 to 1, optionally :SEED, such as 0.2:7");
            return std::nullopt;
        }
    }
    for (const QString& rule : parser.values(fiscalFault)) {
        const auto parsed = parseFiscalFault(rule);
        if (!parsed) {
            *error = QStringLiteral("--fiscal-fault needs LABEL=not-done|ok-unreadable|no-messages|wrong-amount|"
                                    "no-fiscal-memory|unknown-printer|lost-answer[@K], not \"%1\"")
                         .arg(rule);
            return std::nullopt;
        }
        // A label holds one fault at a time, so a later rule for the same label replaces the whole
        // earlier one, its call number included.
        options.fiscalFaults[parsed->first] = parsed->second;
    }
    if (parser.isSet(fiscalCash)) {
        const double cash = parser.value(fiscalCash).toDouble(&ok);
        if (!ok || cash < 0) {
            *error = QStringLiteral("--fiscal-cash needs an amount of 0 or more");
            return std::nullopt;
        }
        options.fiscalCash = cash;
    }
    if (parser.isSet(fiscalClock)) {
        const qint64 seconds = parser.value(fiscalClock).toLongLong(&ok);
        if (!ok) {
            *error = QStringLiteral("--fiscal-clock-offset needs a whole number of seconds");
            return std::nullopt;
        }
        // Given in seconds but kept in milliseconds, sign included: -5 becomes -5000, a clock five
        // seconds behind.
        options.fiscalClockOffsetMs = seconds * 1000;
    }
    if (parser.isSet(now)) {
        options.startsAt = QDateTime::fromString(parser.value(now), Qt::ISODate);
        if (!options.startsAt.isValid()) {
            *error = QStringLiteral("--now needs a date and time such as 2026-12-29T10:00:00");
            return std::nullopt;
        }
    }
    if (parser.isSet(clockFile)) {
        if (parser.isSet(now)) {
            *error = QStringLiteral("--clock-file and --now both set the servers' clock: give one");
            return std::nullopt;
        }
        options.clockFile = parser.value(clockFile);
        // Read once here to prove that the file is usable and to fix the moment at start. The path
        // is kept as well, since the clock goes on being read from it.
        options.startsAt = readClockFile(options.clockFile);
        if (!options.startsAt.isValid()) {
            *error = QStringLiteral("--clock-file needs a file holding a date and time such as "
                                    "2026-12-29T10:00:00.000: %1")
                         .arg(options.clockFile);
            return std::nullopt;
        }
    }
    // These three have no default, so an option that is not given leaves an empty text; main takes
    // an empty writeConfig as nothing to write.
    options.writeConfig = parser.value(writeConfig);
    options.logFile = parser.value(log);
    options.answersDir = parser.value(answers);
    return options;
}

} // namespace standin
