/*
 * Registers the watch as an observer of the table when it is built and removes it when it is
 * destroyed, so the callback runs only while the watch exists.
 */
#include "app/window/table_watch.h"

#include "lexicon/record_table.h"

namespace lexorama::app {

TableWatch::TableWatch(lexicon::RecordTable &table, std::function<void()> changed)
    : table_(table), changed_(std::move(changed))
{
    table_.addObserver(this);
}

TableWatch::~TableWatch()
{
    table_.removeObserver(this);
}

} // namespace lexorama::app
