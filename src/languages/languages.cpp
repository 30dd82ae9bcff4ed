/*
 * Looks up a language's id or label by index, giving an empty string when there is no such row.
 */
#include "languages/languages.h"

QString Languages::getId(int index)
{
    const LanguageRow* row = languageRowIfAny(index);
    return row ? QString::fromUtf8(row->id) : QString();
}

QString Languages::getLabel(int index)
{
    const LanguageRow* row = languageRowIfAny(index);
    return row ? QString::fromUtf8(row->label) : QString();
}
