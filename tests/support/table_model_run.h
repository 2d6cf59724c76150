#pragma once

// Header only: the core test suite and the fuzz target (which links the core alone) both run it.

#include "common/feedback.h"
#include "common/text_case.h"
#include "exchange/csv_import.h"
#include "exchange/pls_transfer.h"
#include "lexicon/history_break.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/pls_file.h"
#include "lexicon/pls_reader.h"
#include "lexicon/record_table.h"
#include "lexicon/undo_history.h"
#include "lexicon/undo_step.h"
#include "tools/column_tools.h"
#include "tools/record_marks.h"
#include "tools/tag_filter.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorama::test {

/// Drives a lexicon table through a sequence of operations read from bytes — edit, append,
/// delete one, the marked or the unmarked records, mark, sort, filter, column tools, import,
/// copy and move into another PLS file or the lexicon's own, undo, redo, save and reopen — and
/// checks after every step against a plain model of the records: nothing lost, nothing
/// duplicated, every value as the model says, the other file as the model says, and a saved
/// file that reads back into the model's records.
class TableModelRun {
public:
    /// folder: an empty folder for the lexicon's file and the other file.
    explicit TableModelRun(std::string folder)
        : own_(folder + "/lexicon.pls"), target_(folder + "/target.pls")
    {
    }

    /// Empty when every step held; otherwise the step, its operation and what went wrong.
    std::string run(std::string_view bytes)
    {
        bytes_ = bytes;
        for (step_ = 1; !bytes_.empty() && failure_.empty(); ++step_) {
            operate(next() % 15);
            if (failure_.empty())
                check();
        }
        return failure_;
    }

private:
    using Values = std::array<std::optional<std::string>, lexicon::LexiconFieldCount>;
    using Records = std::map<lexicon::Bookmark, Values>;

    /// What undo and redo bring back: the records, and for a move the other file's change.
    struct Snapshot {
        Records records;
        std::optional<exchange::TargetChange> move;
        std::vector<Values> targetBefore;
        bool targetExistedBefore = false;
    };

    // Reading the operations.
    unsigned next()
    {
        if (bytes_.empty())
            return 0;
        const auto byte = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte;
    }

    std::optional<std::string> value()
    {
        static const std::array<std::optional<std::string>, 10> values = {
            std::nullopt, std::string(), std::string("дом"), std::string("ДОМ ёж"), std::string("a;b\"c"),
            std::string("x<y&z>"), std::string("ß"), std::string("строка\r\nдве"), std::string(" "), longText()};
        return values[next() % values.size()];
    }

    static std::string longText()
    {
        std::string text;
        for (int i = 0; i < 80; ++i)
            text += i % 2 ? "Ж" : "ф"; // 80 letters where grapheme takes 70
        return text;
    }

    static std::string say(const Values &values)
    {
        std::string text = "{";
        for (const auto &v : values)
            text += (v ? "\"" + *v + "\"" : std::string("null")) + ",";
        return text + "}";
    }

    void fail(const std::string &what)
    {
        if (failure_.empty())
            failure_ = "step " + std::to_string(step_) + " (" + operation_ + "): " + what;
    }

    static Values valuesOf(const lexicon::Record &record)
    {
        Values values;
        for (std::size_t f = 0; f < values.size(); ++f)
            if (const auto v = record.value(f))
                values[f] = std::string(*v);
        return values;
    }

    std::vector<lexicon::Bookmark> shown() const
    {
        std::vector<lexicon::Bookmark> rows;
        for (std::size_t row = 0; row < table_.recordCount(); ++row)
            rows.push_back(table_.bookmarkAt(row));
        return rows;
    }

    // Operations.
    void operate(unsigned op)
    {
        static const char *const names[] = {"edit", "append", "delete one", "delete marked", "delete unmarked",
                                            "mark", "sort", "filter", "column tool", "import", "copy", "move",
                                            "undo", "redo", "save and reopen"};
        operation_ = names[op];
        switch (op) {
        case 0: edit(); break;
        case 1: append(); break;
        case 2: deleteOne(); break;
        case 3: deleteMarked(true); break;
        case 4: deleteMarked(false); break;
        case 5: mark(); break;
        case 6: sort(); break;
        case 7: filter(); break;
        case 8: columnTool(); break;
        case 9: import(); break;
        case 10: transfer(false); break;
        case 11: transfer(true); break;
        case 12: undo(); break;
        case 13: redo(); break;
        default: saveAndReopen(); break;
        }
    }

    /// Runs a change as one undo step; the model's records before it become undoable when the
    /// table's history took a step.
    template <typename Change>
    void undoable(Change change)
    {
        Snapshot before{model_, std::nullopt, {}, false};
        const std::uint64_t state = history_.stateId();
        {
            lexicon::UndoStep step(history_, operation_);
            change();
        }
        if (history_.stateId() == state)
            return;
        done_.push_back(std::move(before));
        undone_.clear();
    }

    void edit()
    {
        if (table_.isEmpty())
            return;
        static const std::size_t fields[] = {lexicon::Grapheme, lexicon::Grapheme2, lexicon::Grapheme3,
                                             lexicon::PhonemeField, lexicon::Comment, lexicon::Lexname,
                                             lexicon::Tag};
        const std::size_t row = next() % table_.recordCount();
        const std::size_t field = fields[next() % std::size(fields)];
        std::optional<std::string> text = value();
        if (field == lexicon::Tag && text)
            text = std::to_string(text->size() % 4); // tags are numbers
        const lexicon::Bookmark record = table_.bookmarkAt(row);
        undoable([&] {
            table_.moveTo(row);
            table_.edit();
            table_.setStored(field, text);
            table_.post();
        });
        model_[record][field] = text;
    }

    void append()
    {
        const std::optional<std::string> word = value();
        const std::optional<std::string> phoneme = value();
        undoable([&] {
            table_.append();
            table_.setStored(lexicon::Grapheme, word);
            table_.setStored(lexicon::PhonemeField, phoneme);
            table_.post();
        });
        Values values;
        values[lexicon::Grapheme] = word;
        values[lexicon::PhonemeField] = phoneme;
        model_[next_++] = values;
    }

    void deleteOne()
    {
        if (table_.isEmpty())
            return;
        const std::size_t row = next() % table_.recordCount();
        const lexicon::Bookmark record = table_.bookmarkAt(row);
        undoable([&] {
            table_.moveTo(row);
            table_.deleteCurrent();
        });
        model_.erase(record);
    }

    void deleteMarked(bool marked)
    {
        std::vector<lexicon::Bookmark> gone;
        for (const lexicon::Bookmark record : shown())
            if (table_.isMarked(record) == marked)
                gone.push_back(record);
        undoable([&] { marked ? tools::RecordMarks::deleteSelected(table_) : tools::RecordMarks::deleteUnselected(table_); });
        for (const lexicon::Bookmark record : gone)
            model_.erase(record);
    }

    void mark()
    {
        if (table_.isEmpty())
            return;
        const lexicon::Bookmark record = table_.bookmarkAt(next() % table_.recordCount());
        table_.setMarked(record, !table_.isMarked(record));
    }

    void sort()
    {
        const unsigned how = next() % 4;
        if (how == 3)
            table_.clearSort();
        else
            table_.sortBy(how == 0 ? lexicon::Grapheme : how == 1 ? lexicon::PhonemeField : lexicon::Tag, next() % 2);
    }

    void filter()
    {
        const int code = static_cast<int>(next() % 5);
        if (code == 4)
            table_.clearFilter();
        else
            table_.setFilter(tools::tagFilter(code));
    }

    void columnTool()
    {
        const unsigned tool = next() % 5;
        const std::optional<std::string> fill = value();
        const std::vector<lexicon::Bookmark> records = shown();
        SilentFeedback silent;
        undoable([&] {
            switch (tool) {
            case 0: tools::ColumnTools::lowerCaseWords(table_, silent); break;
            case 1: tools::ColumnTools::fillCapitalized(table_); break;
            case 2: tools::ColumnTools::fillUpperCase(table_); break;
            case 3: tools::ColumnTools::fillField(table_, lexicon::Comment, fill.value_or(""), silent); break;
            default: tools::ColumnTools::clearField(table_, lexicon::Lexname, silent); break;
            }
        });
        for (const lexicon::Bookmark record : records) {
            Values &values = model_[record];
            const std::string word = values[lexicon::Grapheme].value_or("");
            switch (tool) {
            case 0: values[lexicon::Grapheme] = toLower(word); break;
            case 1:
                if (!word.empty())
                    values[lexicon::Grapheme2] = capitalizeFirst(word);
                break;
            case 2: values[lexicon::Grapheme3] = toUpper(word); break;
            case 3: values[lexicon::Comment] = fill.value_or(""); break;
            default: values[lexicon::Lexname] = std::nullopt; break;
            }
        }
    }

    void import()
    {
        static const char *const words[] = {"дом", "кот", "ёж", "Москва", "a b"};
        std::string text;
        std::vector<Values> rows;
        for (unsigned n = 1 + next() % 3; n > 0; --n) {
            Values values;
            values[lexicon::Grapheme] = words[next() % std::size(words)];
            values[lexicon::PhonemeField] = next() % 2 ? std::string("dom") : std::string();
            text += *values[lexicon::Grapheme] + ";" + *values[lexicon::PhonemeField] + "\n";
            rows.push_back(values);
        }
        SilentFeedback silent;
        undoable([&] { exchange::CsvImport({lexicon::Grapheme, lexicon::PhonemeField}, 1).run(table_, text, ";", silent); });
        for (const Values &values : rows)
            model_[next_++] = values;
    }

    void transfer(bool moving)
    {
        const bool intoOwn = next() % 4 == 0 && std::filesystem::exists(own_);
        const std::string &target = intoOwn ? own_ : target_;
        const std::vector<lexicon::Bookmark> marked = table_.marks();
        const std::string ownBefore = intoOwn ? fileBytes(own_) : std::string();
        SilentFeedback silent;
        exchange::TransferResult result;
        const std::size_t steps = done_.size();
        const auto run = [&] {
            result = moving ? exchange::PlsTransfer::moveTo(table_, scratch_, target, exchange::TransferScope::Marked,
                                                            silent, ownFile())
                            : exchange::PlsTransfer::copyTo(table_, scratch_, target, exchange::TransferScope::Marked,
                                                            silent, ownFile());
        };
        if (moving)
            undoable(run);
        else
            run();
        if (intoOwn) {
            if (result.error != exchange::PlsTransfer::ownFileMessage(target))
                fail("the lexicon's own file was not refused: " + result.error);
            if (fileBytes(own_) != ownBefore)
                fail("the lexicon's own file changed");
            return;
        }
        if (!result.ok()) {
            fail("the transfer failed: " + result.error);
            return;
        }
        if (done_.size() > steps) {
            done_.back().move = result.change;
            done_.back().targetBefore = targetModel_;
            done_.back().targetExistedBefore = targetExists_;
        }
        targetExists_ = true;
        for (const lexicon::Bookmark record : marked) {
            Values copy = model_[record];
            if (copy[lexicon::Grapheme].value_or("").empty())
                continue;
            copy[lexicon::Lexname] = exchange::PlsTransfer::dictionaryName(target);
            copy[lexicon::Comment] = std::nullopt;
            copy[lexicon::Tag] = std::nullopt;
            targetModel_.push_back(copy);
            if (moving)
                model_.erase(record);
        }
    }

    /// Brings back the newest snapshot of one stack and keeps the present records on the other
    /// (the history itself is checked against the stacks after every step).
    Snapshot swapSnapshot(std::vector<Snapshot> &from, std::vector<Snapshot> &to)
    {
        Snapshot snapshot = std::move(from.back());
        from.pop_back();
        to.push_back({model_, std::nullopt, targetModel_, targetExists_});
        model_ = std::move(snapshot.records);
        return snapshot;
    }

    void undo()
    {
        if (done_.empty())
            return;
        history_.undo();
        const Snapshot snapshot = swapSnapshot(done_, undone_);
        if (snapshot.move) {
            // The window takes moved records out of the other file again on undo.
            const bool unchanged = fileBytes(target_) == snapshot.move->after;
            const std::string error = exchange::PlsTransfer::takeBack(*snapshot.move);
            if (unchanged != error.empty())
                fail("taking the moved records back: " + (error.empty() ? std::string("done on a changed file") : error));
            if (unchanged) {
                targetModel_ = snapshot.targetBefore;
                targetExists_ = snapshot.targetExistedBefore;
                undone_.back().move = snapshot.move; // redo writes them there again
            }
        }
    }

    /// Redo of a move whose records were taken back writes them into the other file again, as
    /// the window does; when it cannot, the window must not take them out of the table.
    void redo()
    {
        if (undone_.empty())
            return;
        const std::optional<exchange::TargetChange> &move = undone_.back().move;
        if (move) {
            const std::string error = exchange::PlsTransfer::putAgain(*move);
            if (!error.empty())
                return; // the step is not redone
        }
        history_.redo();
        const Snapshot snapshot = swapSnapshot(undone_, done_);
        if (snapshot.move) {
            done_.back().move = snapshot.move;
            targetModel_ = snapshot.targetBefore;
            targetExists_ = snapshot.targetExistedBefore;
        }
    }

    void saveAndReopen()
    {
        SilentFeedback silent;
        if (!lexicon::SaveWholeFilePLS(table_, own_, false, silent)) {
            fail("saving failed");
            return;
        }
        table_.emptyTable();
        {
            // As the window opens a file: no filter, and the loading is no step to undo.
            const lexicon::HistoryBreak loading(history_);
            table_.clearFilter();
            if (!lexicon::OpenFilePLS(table_, own_, silent)) {
                fail("reopening failed");
                return;
            }
        }
        opened_ = true;
        done_.clear();
        undone_.clear();
        // Records come back in the order they were written; compare without regard to order.
        std::vector<Values> stored;
        table_.forEachStored([&](const lexicon::Record &record) { stored.push_back(valuesOf(record)); });
        std::sort(stored.begin(), stored.end());
        if (stored != readBack(sorted(model_)))
            fail("the reopened file holds other records");
        model_.clear();
        next_ = 0;
        table_.forEachStored([&](const lexicon::Record &record) { model_[next_++] = valuesOf(record); });
    }

    /// What a PLS file gives back for records written into it: no tag (the file has none); a
    /// record with no field at all is no entry; a missing spelling before a present one comes
    /// back as the empty text.
    static std::vector<Values> readBack(std::vector<Values> records)
    {
        std::vector<Values> back;
        for (Values &values : records) {
            values[lexicon::Tag].reset();
            for (std::size_t f = lexicon::Grapheme3; f > lexicon::Grapheme; --f)
                if (values[f] && !values[f - 1])
                    values[f - 1] = std::string();
            if (std::any_of(values.begin(), values.end(), [](const auto &v) { return v.has_value(); }))
                back.push_back(values);
        }
        std::sort(back.begin(), back.end());
        return back;
    }

    static std::vector<Values> sorted(const Records &records)
    {
        std::vector<Values> values;
        for (const auto &[bookmark, v] : records)
            values.push_back(v);
        std::sort(values.begin(), values.end());
        return values;
    }

    static std::string fileBytes(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string ownFile() const { return opened_ || std::filesystem::exists(own_) ? own_ : std::string(); }

    // The checks after every step.
    void check()
    {
        std::size_t stored = 0;
        for (const auto &[bookmark, values] : model_) {
            if (!table_.storedRecord(bookmark)) {
                fail("record " + std::to_string(bookmark) + " " + say(values) + " is lost");
                return;
            }
            ++stored;
        }
        if (table_.storedCount() != stored) {
            fail("the table holds " + std::to_string(table_.storedCount()) + " records, the model "
                 + std::to_string(stored));
            return;
        }
        // Stored records come in creation order, which is the order of their bookmarks.
        auto expected = model_.begin();
        table_.forEachStored([&](const lexicon::Record &record) {
            if (expected != model_.end() && valuesOf(record) != expected->second)
                fail("record " + std::to_string(expected->first) + " is " + say(valuesOf(record)) + ", the model says "
                     + say(expected->second));
            ++expected;
        });
        if (!failure_.empty())
            return;
        if (history_.undoCount() != done_.size() || history_.canRedo() != !undone_.empty())
            fail("the history holds " + std::to_string(history_.undoCount()) + " steps to undo, the model "
                 + std::to_string(done_.size()));
        // What the filter shows is a view: every row shown is a record of the model.
        for (const lexicon::Bookmark record : shown())
            if (!model_.count(record))
                fail("row of record " + std::to_string(record) + " is shown, the model has no such record");
        if (targetExists_) {
            const lexicon::PlsReader::Result read = lexicon::PlsReader::readFile(target_);
            std::vector<Values> inFile;
            for (const lexicon::Record &record : read.records)
                inFile.push_back(valuesOf(record));
            std::sort(inFile.begin(), inFile.end());
            if (!read.ok() || inFile != readBack(targetModel_))
                fail("the other file holds other records");
        }
    }

    std::string own_;
    std::string target_;
    std::string_view bytes_;
    std::size_t step_ = 0;
    std::string operation_;
    std::string failure_;

    lexicon::RecordTable table_{lexicon::lexiconLayout()};
    lexicon::RecordTable scratch_{lexicon::scratchLayout()};
    lexicon::UndoHistory history_{table_};
    bool opened_ = false;

    Records model_;
    lexicon::Bookmark next_ = 0; // the bookmark of the next record made: bookmarks are never reused
    std::vector<Snapshot> done_;
    std::vector<Snapshot> undone_;
    std::vector<Values> targetModel_;
    bool targetExists_ = false;
};

} // namespace lexorama::test
