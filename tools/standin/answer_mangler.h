// Spoils a share of the business server's answers the way a flaky network or a careless server would, so that a
// long random run of the application meets every kind of bad answer: a missing element, a number that is not one,
// markup in a name, a body cut short, a connection closed without an answer.
#pragma once

#include "standin/answer.h"

#include <QString>
#include <optional>
#include <random>

namespace standin {

struct MangleRule {
    double rate = 0; // the share of answers spoilt, 0 to 1
    quint32 seed = 1;
};

// "0.2" or "0.2:7" (rate and seed); nothing when malformed.
std::optional<MangleRule> parseMangleRule(const QString& text);

class AnswerMangler {
public:
    enum class Spoil { None, DropElement, NotANumber, MarkupInText, CutShort, CloseConnection };

    explicit AnswerMangler(MangleRule rule);

    // Decides how the next answer is spoilt; None for most of them.
    Spoil next();
    // Applies a spoil other than CloseConnection to the answer's XML body.
    void apply(Spoil spoil, Answer& answer);

    static const char* name(Spoil spoil);

private:
    pugi::xml_node pickElement(pugi::xml_node root);

    MangleRule m_rule;
    std::mt19937 m_random;
};

} // namespace standin
