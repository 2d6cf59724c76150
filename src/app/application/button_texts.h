#pragma once

#include <QTranslator>

namespace lexorama::app {

/// The program's own word for the standard buttons' "OK", "Ок" (Qt's Russian texts keep the
/// Latin "OK"), so that every box and dialog says it alike. Installed after Qt's translation;
/// every other text falls through to it.
class ButtonTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace lexorama::app
