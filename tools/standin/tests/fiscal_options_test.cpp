/*
 * Turns fiscal command-line arguments into Options, builds a StandinServer from them and checks
 * that the values reach the server's FiscalService. The good command line goes the whole way from
 * text to the state of the first printer; the wrong ones stop at parseOptions, where the test
 * reads the error text. The server is constructed but not started, because the checked state is in
 * place after the constructor.
 */
#include "standin/options.h"
#include "standin/standin_server.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

std::optional<Options> parse(const QStringList& arguments, QString* error)
{
    return parseOptions(QStringList{QStringLiteral("corvane-standin")} + arguments, error);
}

TEST(FiscalOptions, CommandLineSetsThePrintersFaultsCashAndClock)
{
    QString error;
    // The part after @ ties a fault to one call: lost-answer@2 fills both faults and
    // faultOnlyAtCall, while a fault without it has no entry in faultOnlyAtCall.
    const auto options
        = parse({QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_receipt=wrong-amount"),
                    QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_printer_status=not-done"),
                    QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_reversal_receipt=lost-answer@2"),
                    QStringLiteral("--fiscal-cash"), QStringLiteral("12.5"), QStringLiteral("--fiscal-clock-offset"),
                    QStringLiteral("-151")},
            &error);
    ASSERT_TRUE(options) << error.toStdString();
    StandinServer server(SettingsFile::bundled(), *options);
    FiscalService& fiscal = server.state().fiscal;
    EXPECT_EQ(fiscal.faults.at(QStringLiteral("fiscal_receipt")), FiscalFault::WrongAmount);
    EXPECT_EQ(fiscal.faults.at(QStringLiteral("fiscal_printer_status")), FiscalFault::NotDone);
    EXPECT_EQ(fiscal.faults.at(QStringLiteral("fiscal_reversal_receipt")), FiscalFault::LostAnswer);
    EXPECT_EQ(fiscal.faultOnlyAtCall.at(QStringLiteral("fiscal_reversal_receipt")), 2);
    EXPECT_FALSE(fiscal.faultOnlyAtCall.contains(QStringLiteral("fiscal_receipt")));
    EXPECT_DOUBLE_EQ(fiscal.printers.front().cash, 12.5);
    // Seconds on the command line become milliseconds in the printer: -151 * 1000 = -151000.
    EXPECT_EQ(fiscal.printers.front().clockOffsetMs, -151000);
    EXPECT_EQ(fiscal.printer(QStringLiteral("st000001")), &fiscal.printers.front());

    for (const QStringList& wrong :
        {QStringList{QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_receipt=late")},
            QStringList{QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_receipt=not-done@0")},
            QStringList{QStringLiteral("--fiscal-cash"), QStringLiteral("-1")},
            QStringList{QStringLiteral("--fiscal-clock-offset"), QStringLiteral("soon")}}) {
        EXPECT_FALSE(parse(wrong, &error)) << wrong.join(' ').toStdString();
        // The message must open with the option at fault, so the reader knows which argument to
        // correct.
        EXPECT_TRUE(error.startsWith(wrong.first())) << error.toStdString();
    }
}

} // namespace
} // namespace standin
