// Whether a text holds a Cyrillic letter: the test of a text's language that catches a caption left untranslated.
#pragma once

#include <QString>

inline bool hasCyrillic(const QString& text)
{
    for (QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}
