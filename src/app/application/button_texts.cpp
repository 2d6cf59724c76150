/*
 * Answers only "OK" and "&OK", both as "Ок"; any other text gets an empty result, which makes Qt
 * ask the next translator.
 */
#include "app/application/button_texts.h"

#include <cstring>

namespace lexorama::app {

QString ButtonTexts::translate(const char *, const char *sourceText, const char *, int) const
{
    if (sourceText && (std::strcmp(sourceText, "OK") == 0 || std::strcmp(sourceText, "&OK") == 0))
        return QStringLiteral("Ок");
    return {};
}

} // namespace lexorama::app
