#include "index/index_builder.h"

#include "common/atomic_file.h"
#include "common/elapsed_text.h"
#include "common/feedback.h"
#include "index/dictionary_index_table.h"
#include "index/dictionary_queue.h"

#include <filesystem>

namespace lexorama::index {

namespace {

std::string fileName(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::uintmax_t fileSize(const std::string &path)
{
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(path, ignored);
    return ignored ? 0 : size;
}

/// The rows of the index as they are appended, with the texts the field widths cut.
class IndexRows {
public:
    /// Appends one row per lexeme; a lexeme without a word is refused by the table and counted.
    void add(const DictionaryRows &dictionary, const std::string &lexname)
    {
        std::vector<std::string_view> values(3);
        values[kLexname] = lexname;
        for (const DictionaryRows::Row &row : dictionary.rows) {
            values[kGrapheme] = row.grapheme;
            values[kPhoneme] = row.phoneme;
            const std::uint32_t at = table.recordCount();
            if (table.append(values)) {
                ++skipped;
                continue;
            }
            keepIfCut(full.grapheme, at, kGrapheme, row.grapheme);
            keepIfCut(full.phoneme, at, kPhoneme, row.phoneme);
            keepIfCut(full.lexname, at, kLexname, lexname);
        }
    }

    /// Reserves room for the rows of all files, judged from the rows per byte of the first file
    /// that has rows (with a margin), so that the table grows in place. Room never written costs
    /// no memory.
    void expect(std::size_t rows, std::uintmax_t bytes, std::uintmax_t totalBytes)
    {
        if (reserved_ || rows == 0 || bytes == 0)
            return;
        reserved_ = true;
        const double rowsPerByte = static_cast<double>(rows) / static_cast<double>(bytes);
        table.reserve(static_cast<std::size_t>(1.25 * rowsPerByte * static_cast<double>(totalBytes)) + rows);
    }

    Dbf7Table table = makeDictionaryIndexTable();
    FullTexts full = completeTexts();
    std::size_t skipped = 0;

private:
    bool reserved_ = false;

    static FullTexts completeTexts()
    {
        FullTexts texts;
        texts.complete = true;
        return texts;
    }

    void keepIfCut(std::unordered_map<std::uint32_t, std::string> &texts, std::uint32_t row, std::size_t column,
                   std::string_view text)
    {
        if (text.size() > table.fields()[column].width)
            texts.emplace(row, text);
    }
};

/// Tells the user what went wrong with a file and keeps the part of a broken one that was read.
void report(const std::string &path, const DictionaryRows &rows, Feedback &feedback)
{
    if (!rows.error.empty())
        feedback.failure(rows.error);
    if (rows.partialDocument)
        if (const std::string error = AtomicFile::write(path + ".dmp", *rows.partialDocument); !error.empty())
            feedback.failure("ERROR: " + error);
}

} // namespace

IndexBuilder::Result IndexBuilder::build(const std::vector<std::string> &paths, Feedback &feedback)
{
    Result result;
    IndexRows rows;
    DictionaryQueue queue(paths);
    std::uintmax_t totalBytes = 0;
    for (const std::string &path : paths)
        totalBytes += fileSize(path);
    const auto start = std::chrono::steady_clock::now();
    const std::size_t n = paths.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string &path = paths[i];
        feedback.status("Обработка файла " + path);
        if (!feedback.progress(i, n, path)) {
            result.cancelled = true;
            break;
        }
        feedback.processEvents();
        const DictionaryRows dictionary = queue.next();
        report(path, dictionary, feedback);
        rows.expect(dictionary.rows.size(), fileSize(path), totalBytes);
        rows.add(dictionary, fileName(path));
        result.files += dictionary.wasRead ? 1 : 0;
        feedback.status("Индексация " + path + " " + std::to_string(i + 1) + "/" + std::to_string(n));
    }
    result.readingTime = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    result.skippedLexemes = rows.skipped;
    feedback.status("Ждите завершения индексации...");
    result.index.open(std::move(rows.table), std::move(rows.full));
    feedback.progress(n, n, {});
    return result;
}

std::string IndexBuilder::finishedStatus(const Result &result)
{
    return std::string(result.cancelled ? "Индексация прервана." : "Индексация завершена.")
        + " Время обработки: " + elapsedText(result.readingTime) + ". Записей: "
        + std::to_string(result.index.rowCount()) + ". Пропущено лексем без слова: " + std::to_string(result.skippedLexemes);
}

} // namespace lexorama::index
