/*
 * Cuts over-long input down to a UTF-8 byte width in place, so validation never rejects text.
 */
#include "app/widgets/utf8_width_validator.h"
#include "app/conversion/qt_text.h"

#include "common/utf8.h"

namespace lexorama::app {

Utf8WidthValidator::Utf8WidthValidator(std::size_t width, QObject *parent)
    : QValidator(parent), width_(width)
{
}

QValidator::State Utf8WidthValidator::validate(QString &input, int &pos) const
{
    const QByteArray bytes = input.toUtf8();
    // A width of 0 means no limit.
    if (width_ == 0 || static_cast<std::size_t>(bytes.size()) <= width_)
        return Acceptable;
    const std::string_view cut = utf8::cutToWidth(std::string_view(bytes.constData(), bytes.size()), width_);
    input = qtText(cut);
    // The cursor is pulled back onto the shortened text if it was past the new end.
    pos = std::min(pos, static_cast<int>(input.size()));
    return Acceptable;
}

} // namespace lexorama::app
