// The summaries of the totals screen: counts and sums over a report's last answer, as lines of text.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <pugixml.hpp>
#include <vector>

struct Core;

struct SummaryLine {
    enum class Kind { Caption, Heading, Empty };
    Kind kind = Kind::Empty;
    QString caption; // the heading's text for a heading
    QString value;
};

struct SummaryPeriod {
    QDate from;
    QDate to;
};

// What a summary needs besides the answer: the language's texts and the login data's document type names.
struct SummaryTexts {
    int language = 0;
    std::function<QString(const QString& documentTypeId)> documentTypeName;
};

// `data` is the answer's root element in each.
std::vector<SummaryLine> ordersSummary(
    pugi::xml_node data, const SummaryPeriod& period, bool uniqueObjects, const SummaryTexts& texts);
std::vector<SummaryLine> marginSummary(pugi::xml_node data, const SummaryPeriod& period, const SummaryTexts& texts);
std::vector<SummaryLine> paymentsSummary(pugi::xml_node data, const SummaryPeriod& period, const SummaryTexts& texts);
std::vector<SummaryLine> visitsSummary(pugi::xml_node data, const SummaryPeriod& period, const SummaryTexts& texts);
// A debt is overdue when its payment date's midnight lies before `now`.
std::vector<SummaryLine> debtsSummary(pugi::xml_node data, const QDateTime& now, const SummaryTexts& texts);

// The shown amount: two fraction digits, grouped, and the currency label.
QString summaryAmount(double amount, int language);
