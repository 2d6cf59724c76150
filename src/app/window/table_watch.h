#pragma once

#include "lexicon/table_observer.h"

#include <functional>

namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::app {

/// Calls back whenever a record table tells its views of a change of its rows, its state or
/// the record being edited; for as long as the watch lives.
class TableWatch : private lexicon::TableObserver {
public:
    TableWatch(lexicon::RecordTable &table, std::function<void()> changed);
    ~TableWatch() override;
    TableWatch(const TableWatch &) = delete;
    TableWatch &operator=(const TableWatch &) = delete;

private:
    void tableReset() override { changed_(); }
    void rowChanged(std::size_t) override { changed_(); }
    void rowInserted(std::size_t) override { changed_(); }
    void rowRemoved(std::size_t) override { changed_(); }
    void stateChanged() override { changed_(); }
    void bufferChanged() override { changed_(); }

    lexicon::RecordTable &table_;
    std::function<void()> changed_;
};

} // namespace lexorama::app
