#include "languages/languages.h"

#include <array>

namespace {

struct LanguageRecord {
    Language language;
    const char* id;
    const char* label;
};

// Kept apart from the core's language table so that the month names need nothing above this folder.
constexpr std::array<LanguageRecord, 2> languageRecords{{
    {Language::English, "en", "English"},
    {Language::Bulgarian, "bg", "Български"},
}};

const LanguageRecord* recordOf(int index)
{
    for (const LanguageRecord& record : languageRecords)
        if (languageIndex(record.language) == index)
            return &record;
    return nullptr;
}

} // namespace

QString Languages::getId(int index)
{
    const LanguageRecord* record = recordOf(index);
    return record ? QString::fromUtf8(record->id) : QString();
}

QString Languages::getLabel(int index)
{
    const LanguageRecord* record = recordOf(index);
    return record ? QString::fromUtf8(record->label) : QString();
}
