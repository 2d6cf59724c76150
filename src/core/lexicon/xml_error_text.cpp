/*
 * Turns parser failures into Russian messages: describeXmlError names a pugixml status, and
 * xmlErrorAt places a message at the line and column of a byte offset in the UTF-8 text.
 */
#include "lexicon/xml_error_text.h"

#include "common/utf8.h"

namespace lexorama::lexicon {

const char *describeXmlError(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_out_of_memory: return "недостаточно памяти";
    case pugi::status_unrecognized_tag: return "нераспознанная разметка";
    case pugi::status_bad_pi: return "ошибка в объявлении XML или инструкции обработки";
    case pugi::status_bad_comment: return "ошибка в комментарии";
    case pugi::status_bad_cdata: return "ошибка в разделе CDATA";
    case pugi::status_bad_doctype: return "ошибка в объявлении типа документа";
    case pugi::status_bad_pcdata: return "ошибка в тексте";
    case pugi::status_bad_start_element: return "ошибка в начальном теге";
    case pugi::status_bad_attribute: return "ошибка в атрибуте";
    case pugi::status_bad_end_element: return "ошибка в конечном теге";
    case pugi::status_end_element_mismatch: return "конечный тег не соответствует начальному";
    case pugi::status_no_document_element: return "нет корневого элемента";
    // Statuses without a case of their own, such as file and I/O errors, share this generic text.
    default: return "ошибка разбора XML";
    }
}

std::string xmlErrorAt(const std::string &name, std::string_view text, std::size_t offset, const std::string &what)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // The mark is removed so the offset is measured from the first character, e.g. offset 4 in
    // "\xEF\xBB\xBF<a>" becomes offset 1 in "<a>"; an offset inside the mark leaves the text as it
    // is.
    if (text.starts_with(bom) && offset >= bom.size()) {
        text.remove_prefix(bom.size());
        offset -= bom.size();
    }
    const utf8::Position p = utf8::positionOf(text, offset);
    return "ERROR: " + name + ": строка " + std::to_string(p.line) + ", позиция " + std::to_string(p.column)
        + ": " + what;
}

} // namespace lexorama::lexicon
