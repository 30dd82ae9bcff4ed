/*
 * Works in two steps that share one seeded generator: next draws whether and how an answer is
 * spoilt, and apply carries that out on the body, drawing again for the place. The spoils
 * therefore repeat for a seed only when the same calls come in the same order with the same
 * bodies.
 */
#include "standin/answer_mangler.h"

#include <QStringList>
#include <sstream>
#include <vector>

namespace standin {

namespace {

// Gathers the elements below the node, parents before their children, but not the node itself.
void collectElements(pugi::xml_node node, std::vector<pugi::xml_node>& out)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        out.push_back(child);
        collectElements(child, out);
    }
}

QByteArray written(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return QByteArray::fromStdString(out.str());
}

} // namespace

std::optional<MangleRule> parseMangleRule(const QString& text)
{
    // "0.2:7" gives rate 0.2 and seed 7, "0.2" keeps the default seed, and "0.2:" is refused
    // because its second part is no number.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    MangleRule rule;
    bool ok = false;
    rule.rate = parts[0].toDouble(&ok);
    if (!ok || rule.rate < 0 || rule.rate > 1)
        return std::nullopt;
    if (parts.size() == 2) {
        rule.seed = parts[1].toUInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return rule;
}

AnswerMangler::AnswerMangler(MangleRule rule)
    : m_rule(rule)
    , m_random(rule.seed)
{
}

AnswerMangler::Spoil AnswerMangler::next()
{
    // The draw lies from 0 up to but not including 1, so rate 0 spoils nothing and rate 1 spoils
    // every answer.
    if (std::uniform_real_distribution<double>(0, 1)(m_random) >= m_rule.rate)
        return Spoil::None;
    // Spoilt contents are far more common than broken transfers.
    static constexpr Spoil kinds[] = {Spoil::DropElement, Spoil::DropElement, Spoil::NotANumber, Spoil::NotANumber,
        Spoil::MarkupInText, Spoil::MarkupInText, Spoil::CutShort, Spoil::CloseConnection};
    // Each entry is equally likely, so a kind listed twice has a quarter of the spoilt answers and
    // the last two an eighth each: at rate 0.2, 5% lose an element and 2.5% close the connection.
    return kinds[std::uniform_int_distribution<size_t>(0, std::size(kinds) - 1)(m_random)];
}

pugi::xml_node AnswerMangler::pickElement(pugi::xml_node root)
{
    std::vector<pugi::xml_node> elements;
    collectElements(root, elements);
    if (elements.empty())
        return {};
    return elements[std::uniform_int_distribution<size_t>(0, elements.size() - 1)(m_random)];
}

void AnswerMangler::apply(Spoil spoil, Answer& answer)
{
    // Closing the connection is no change to the body, so it is left to the caller.
    if (spoil == Spoil::None || spoil == Spoil::CloseConnection)
        return;
    if (spoil == Spoil::CutShort) {
        // Keeps at least one byte and loses at least one; a body of one byte or none stays as it
        // is.
        if (answer.body.size() > 1)
            answer.body.truncate(std::uniform_int_distribution<int>(1, int(answer.body.size()) - 1)(m_random));
        return;
    }
    pugi::xml_document document;
    // A body that does not parse as XML is left untouched.
    if (!document.load_buffer(answer.body.constData(), size_t(answer.body.size())))
        return;
    pugi::xml_node root = document.document_element();
    // The root is never picked, so `data` survives each of these spoils; an answer of `<data/>`
    // has no target and stays whole.
    pugi::xml_node target = pickElement(root);
    if (!target)
        return;
    switch (spoil) {
    case Spoil::DropElement:
        target.parent().remove_child(target);
        break;
    case Spoil::NotANumber:
    case Spoil::MarkupInText: {
        const char* value = spoil == Spoil::NotANumber ? "1,2.3x" : "<b>Стока & \"сие\"</b>";
        // An attribute when the element has one, else its text.
        std::vector<pugi::xml_attribute> attributes;
        for (pugi::xml_attribute a : target.attributes())
            attributes.push_back(a);
        // The value is escaped when the document is written, so the markup arrives as characters
        // and the XML stays well formed. An element that has only child elements keeps them and
        // gains a text.
        if (!attributes.empty())
            attributes[std::uniform_int_distribution<size_t>(0, attributes.size() - 1)(m_random)].set_value(value);
        else
            target.text().set(value);
        break;
    }
    default:
        break;
    }
    answer.body = written(document);
}

const char* AnswerMangler::name(Spoil spoil)
{
    switch (spoil) {
    case Spoil::None:
        return "none";
    case Spoil::DropElement:
        return "mangled:drop-element";
    case Spoil::NotANumber:
        return "mangled:not-a-number";
    case Spoil::MarkupInText:
        return "mangled:markup";
    case Spoil::CutShort:
        return "mangled:cut-short";
    case Spoil::CloseConnection:
        return "mangled:closed";
    }
    return "";
}

} // namespace standin
