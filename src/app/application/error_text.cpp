/*
 * Rethrows the exception to tell its type: bad_alloc must come before std::exception, which it
 * derives from, and other standard exceptions give what() read as UTF-8.
 */
#include "app/application/error_text.h"

#include <new>

namespace lexorama::app {

QString errorText(const std::exception_ptr &error)
{
    const QString prefix = QStringLiteral("ERROR: ");
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc &) {
        return prefix + QStringLiteral("недостаточно памяти, команда прервана");
    } catch (const std::exception &e) {
        return prefix + QString::fromUtf8(e.what());
    } catch (...) {
        return prefix + QStringLiteral("неизвестная ошибка");
    }
}

} // namespace lexorama::app
