// A fresh Core on a virtual clock, signed in to a test account, with calls that store answers, turn switches on
// and read back the fields an operation's request adds.
#pragma once

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "test_clock.h"

#include <QStringList>
#include <memory>
#include <ostream>
#include <pugixml.hpp>

class RequestFixture {
public:
    explicit RequestFixture(const QDateTime& now = QDateTime(QDate(2026, 6, 10), QTime(9, 30)));

    Core& core() { return *core_; }
    DeploymentSettings& settings() { return *settings_; }
    Clock& clock() { return clock_; }

    // Moves the clock to a wall time (the start marker `todayDate` stays where the Core set it).
    void setNow(const QDateTime& now) { clock_.setNow(now); }
    void signInAs(const QString& accountCode) { core_->login.accountCode = accountCode; }
    // Stores an answer of an operation, as its XML text with the root `data`.
    void setAnswer(Operation operation, const char* xml);
    // Stores an account configuration answer with these switches on.
    void setSwitchesOn(std::initializer_list<int> switches);

    // The fields the operation adds, each as "name=value", in order; a well-formed document token shows as "*".
    QStringList fields(Operation operation);
    FormFields rawFields(Operation operation);

    // The credential block the fixture's user sends, scrambled with the fixture's key.
    QStringList credentials() const;

    static QString scramble(const QString& text, const QString& key);
    static QString decodeBase64(const QString& base64);

private:
    Clock clock_{Clock::Mode::Virtual, testStartsAt};
    Platform platform_;
    std::shared_ptr<DeploymentSettings> settings_;
    std::unique_ptr<Core> core_;
};

// "name=value" for each field, in order.
QStringList asLines(const FormFields& fields);

// Readable failure messages for texts and lists of fields.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
