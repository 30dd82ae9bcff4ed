// The stand-in's command line: every option read, and mistakes explained instead of guessed at.
#include "standin/options.h"
#include "standin/settings_file.h"
#include "standin/standin_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using standin::FailMode;

// Takes the list by value because it puts the program name in front; parseOptions expects the full
// argument list, as a process receives it.
std::optional<standin::Options> parse(QStringList arguments, QString* error)
{
    arguments.prepend(QStringLiteral("corvane-standin"));
    return standin::parseOptions(arguments, error);
}

TEST(StandinOptions, ReadsEveryOption)
{
    QString error;
    const auto options
        = parse({"--port", "0", "--write-config", "/tmp/s.json", "--switches", "27=1,2=0", "--products", "500",
                    "--clients", "40", "--log", "/tmp/log.jsonl", "--answers", "/tmp/answers", "--fail", "login=drop",
                    "--fail", "create_payment=http500", "--fail", "create_order_with_edit=lost-answer", "--fail",
                    "payment_fiscal_printed=drop:2", "--now", "2026-12-29T10:00:00"},
            &error);
    // An assertion that ends the test, since the lines below dereference options.
    ASSERT_TRUE(options) << qPrintable(error);
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->writeConfig, QStringLiteral("/tmp/s.json"));
    EXPECT_EQ(options->switches.at(27), QStringLiteral("1"));
    EXPECT_EQ(options->switches.at(2), QStringLiteral("0"));
    EXPECT_EQ(options->size.products, 500);
    EXPECT_EQ(options->size.clients, 40);
    EXPECT_EQ(options->logFile, QStringLiteral("/tmp/log.jsonl"));
    EXPECT_EQ(options->answersDir, QStringLiteral("/tmp/answers"));
    EXPECT_EQ(options->failures.at(QStringLiteral("login")), FailMode::Drop);
    EXPECT_EQ(options->failures.at(QStringLiteral("create_payment")), FailMode::Http500);
    EXPECT_EQ(options->failures.at(QStringLiteral("create_order_with_edit")), FailMode::LostAnswer);
    // A failure given without a count leaves failuresLeft without an entry. The count after the
    // colon makes one, so payment_fiscal_printed=drop:2 gives the mode Drop and the number 2.
    EXPECT_FALSE(options->failuresLeft.contains(QStringLiteral("create_order_with_edit")));
    EXPECT_EQ(options->failures.at(QStringLiteral("payment_fiscal_printed")), FailMode::Drop);
    EXPECT_EQ(options->failuresLeft.at(QStringLiteral("payment_fiscal_printed")), 2);
    EXPECT_EQ(options->startsAt, QDateTime(QDate(2026, 12, 29), QTime(10, 0)));
}

TEST(StandinOptions, RefusesMistakes)
{
    // Each inner list is one command line with one mistake. Among them are a port above 65535, a
    // switch value other than 0 or 1, a failure without an operation name, a count of 0, two
    // counts, and a fixed moment given together with a clock file.
    const QStringList mistakes[] = {
        {"--port", "70000"},
        {"--switches", "27=2"},
        {"--switches", "x=1"},
        {"--products", "-1"},
        {"--fail", "login=slow"},
        {"--fail", "=drop"},
        {"--fail", "login=drop:0"},
        {"--fail", "login=drop:x"},
        {"--fail", "login=drop:1:2"},
        {"--now", "tomorrow"},
        {"--clock-file", "/nonexistent/clock"},
        {"--now", "2026-12-29T10:00:00", "--clock-file", "/nonexistent/clock"},
        {"extra"},
    };
    for (const QStringList& arguments : mistakes) {
        // Declared inside the loop so that each round starts with an empty text; a message left by
        // an earlier mistake could otherwise satisfy the check below.
        QString error;
        EXPECT_FALSE(parse(arguments, &error)) << qPrintable(arguments.join(u' '));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(StandinOptions, HelpAndUnknownOptionsShowTheUsage)
{
    QString error;
    // Asking for help is a successful parse: the result carries the help flag and the usage text,
    // and the caller decides what to do with them.
    const auto help = parse({"--help"}, &error);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
    for (const char* option : {"--port", "--write-config", "--switches", "--log", "--fail", "--fiscal-fault",
             "--mangle", "--now", "--clock-file"})
        EXPECT_TRUE(help->usage.contains(QLatin1String(option))) << option;
    // The option is misspelled on purpose. The error has to repeat the unknown name and then list
    // the real options.
    EXPECT_FALSE(parse({"--swithces", "49=0"}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("swithces"))) << qPrintable(error);
    EXPECT_TRUE(error.contains(QStringLiteral("--write-config"))) << "the usage follows the mistake";
}

TEST(StandinOptions, ServersStartedAtAMomentDateTheirDocumentsAroundIt)
{
    standin::Options options;
    options.startsAt = QDateTime(QDate(2031, 3, 6), QTime(10, 0));
    standin::StandinServer server(standin::SettingsFile::bundled(), options);
    standin::ServerState& state = server.state();
    // This clock runs on from startsAt while the server is being built, so the test allows a
    // distance of under a minute instead of asking for equality.
    EXPECT_LT(std::abs(state.books.now().secsTo(options.startsAt)), 60);
    const auto invoices = state.ledger.invoices.list();
    ASSERT_FALSE(invoices.empty());
    for (const standin::Invoice* invoice : invoices) {
        const qint64 age = invoice->date.daysTo(options.startsAt.date());
        // An age of 1 to 69 days before 2031-03-06 means dates from 2030-12-27 to 2031-03-05: no
        // invoice is dated on the starting day or after it.
        EXPECT_TRUE(age >= 1 && age < 70) << qPrintable(invoice->number) << " is " << age << " days old";
    }
}

TEST(StandinOptions, ServersOnAClockFileStandAtItsMomentAndFollowEachWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clock"));
    // The file is closed when the lambda returns, which flushes the moment to disk before the
    // server reads it. A failed ASSERT_TRUE in here leaves the lambda, not the test.
    const auto write = [&path](const QByteArray& moment) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(moment);
    };
    // The file must hold a moment before the options are parsed: RefusesMistakes shows that a
    // clock file that is not there is refused.
    write("2027-01-02T23:59:40.000");
    QString error;
    const auto options = parse({"--clock-file", path, "--fiscal-clock-offset", "-151"}, &error);
    ASSERT_TRUE(options) << qPrintable(error);
    standin::StandinServer server(standin::SettingsFile::bundled(), *options);
    standin::ServerState& state = server.state();
    const QDateTime start(QDate(2027, 1, 2), QTime(23, 59, 40));
    // Exact equality works here, unlike with startsAt, because a clock read from a file stands
    // still between writes.
    EXPECT_EQ(state.books.now(), start);
    for (const standin::Invoice* invoice : state.ledger.invoices.list())
        EXPECT_GE(invoice->date.daysTo(start.date()), 1) << qPrintable(invoice->number);

    // Each write moves the servers and the printer, which keeps its own distance from them; a file that holds no
    // moment leaves the clock where it was.
    const QDateTime later(QDate(2027, 1, 3), QTime(0, 0, 5, 250));
    // The second round writes text that is no moment and still expects the value of the first, so
    // the order of the two entries matters.
    for (const QByteArray& written : {QByteArray("2027-01-03T00:00:05.250"), QByteArray("soon")}) {
        write(written);
        EXPECT_EQ(state.books.now(), later) << written.constData();
        EXPECT_EQ(state.fiscal.clock(), later) << written.constData();
    }
    // The printer's distance is stored apart from the clock, so it is still -151 s, or -151000 ms,
    // after both writes.
    EXPECT_EQ(state.fiscal.printers.front().clockOffsetMs, -151000);
}

TEST(StandinSettings, EveryRequestBesideTheOperationsHasItsCode)
{
    const standin::SettingsFile settings = standin::SettingsFile::bundled();
    for (const char* label : {"error_report", "edited_client_notice", "edited_object_notice", "notifications_check",
             "notifications_set_received"})
        EXPECT_FALSE(settings.actionCode(QLatin1String(label)).isEmpty()) << label;
    // Goes from the settings' JSON to an action code and back through labelsOf to the labels that
    // share it, so the alternative code must lead to the same operation as get_all_products.
    const QString alternative = settings.json()
                                    .value(QLatin1String("serviceActionCodes"))
                                    .toObject()
                                    .value(QLatin1String("allProductsAlternative"))
                                    .toString();
    EXPECT_TRUE(settings.labelsOf(alternative).contains(QStringLiteral("get_all_products")));
}

} // namespace
