#pragma once

#include "index/dbf7_table.h"
#include "index/dictionary_index.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace lexorama {
class Feedback;
}

namespace lexorama::index {

/// Builds the dictionary index from PLS dictionaries: one row per lexeme with its first
/// written form, its last transcription and the dictionary's file name.
class IndexBuilder {
public:
    struct Result {
        DictionaryIndex index;          ///< open, ordered by word, full texts complete
        std::size_t files = 0;          ///< dictionaries read (wholly or, when broken, in part)
        std::size_t skippedLexemes = 0; ///< lexemes without a word: not indexed
        bool cancelled = false;         ///< the user cancelled; the index holds the files before
        std::chrono::milliseconds readingTime {}; ///< spent reading the dictionaries (not ordering)
    };

    /// Reads the dictionaries in list order. For each file: feedback.status("Обработка файла "
    /// + path), then progress(i - 1, n, path) (false cancels), then after it
    /// status("Индексация " + path + " " + i + "/" + n). A missing file gives the message
    /// "ERROR: Файл " + path + " не найден.", an unreadable one "ERROR: Не удалось прочитать файл "
    /// + path + ": " + the system's reason, a broken one "ERROR: " + the reader's text (with line
    /// and column) with the part read written to path + ".dmp" and indexed; a file in an unknown
    /// encoding or whose values are not valid text is reported and left out; the build goes on. Files may be
    /// parsed ahead on another thread; rows are appended in list order, so the result never
    /// depends on timing. Messages, status and progress come on the caller's thread. When all
    /// are read: status("Ждите завершения индексации..."), the index is ordered, and
    /// progress(n, n, "") ends the job. A lexeme without a word is left out and counted.
    static Result build(const std::vector<std::string> &paths, Feedback &feedback);

    /// The final status text: "Индексация завершена. Время обработки: nn:ss.zzz. Записей: r.
    /// Пропущено лексем без слова: k" ("Индексация прервана. ..." when cancelled).
    static std::string finishedStatus(const Result &result);
};

} // namespace lexorama::index
