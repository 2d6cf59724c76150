/*
 * Holds a table's records by bookmark in creation order, with a present order of visible rows over
 * them, a cursor and an edit buffer. A deleted record leaves an empty, dead slot, so bookmarks are
 * not reused until the table is emptied. view_ lists the bookmarks that pass the filter, sorted,
 * and cursor_ indexes it, while rowOfBookmark_ maps back and is rebuilt lazily. Edits go into
 * buffer_ and reach rows_ only on post(), which navigation calls first. Sort keys are cached per
 * bookmark in one byte store and are dropped when a sort field's value changes.
 */
#include "lexicon/record_table.h"

#include "common/russian_collator.h"
#include "common/text_case.h"
#include "common/utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <charconv>
#include <stdexcept>

namespace lexorama::lexicon {

namespace {

// current() returns this zero-field record when nothing is shown, and value() turns its zero field
// count into null.
const Record &emptyRecord()
{
    static const Record record;
    return record;
}

// Sort key of an integer field: big-endian with the sign bit flipped, so bytes compare as numbers.
std::string integerKey(std::string_view text)
{
    // Text that from_chars cannot read leaves n at 0, so it sorts as zero. Example: -1 gives
    // 0x7FFFFFFF, 0 gives 0x80000000 and 1 gives 0x80000001, which is numeric order as bytes.
    std::int32_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    const auto u = static_cast<std::uint32_t>(n) ^ 0x80000000u;
    std::string key(4, '\0');
    for (int i = 0; i < 4; ++i)
        key[i] = static_cast<char>((u >> (24 - 8 * i)) & 0xFF);
    return key;
}

} // namespace

// Collation keys of the values met before in one sort: a lexicon repeats its dictionary names,
// parts of speech and comments, and finding a key here takes far less than making it anew.
class RecordTable::KeyMemo {
public:
    /// Appends text's collation key to store, the store that holds every key made before.
    void append(std::string_view text, const RussianCollator &collator, std::string &store)
    {
        // There is one slot per hash bucket: a different text that lands on a used slot replaces
        // it, so the memo only saves work and never hands out another text's key.
        Slot &slot = slots_[hash(text) % slots_.size()];
        const std::size_t at = store.size();
        if (slot.made && slot.text == text) {
            store.resize(at + slot.length);
            std::memcpy(store.data() + at, store.data() + slot.start, slot.length);
            return;
        }
        collator.appendSortKey(text, store);
        slot = {text, at, store.size() - at, true};
    }

private:
    struct Slot {
        std::string_view text; // a value of a record, unchanged while the sort runs
        std::size_t start = 0;
        std::size_t length = 0;
        bool made = false;
    };

    static std::uint64_t hash(std::string_view text)
    {
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : text)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h;
    }

    std::array<Slot, 4096> slots_ {};
};

RecordTable::RecordTable(FieldLayout layout)
    : layout_(std::move(layout))
{
}

std::size_t RecordTable::field(std::string_view name) const
{
    if (auto i = layout_.indexOf(name))
        return *i;
    throw std::invalid_argument("Поле " + std::string(name) + " не найдено");
}

std::optional<std::size_t> RecordTable::position() const
{
    if (view_.empty())
        return std::nullopt;
    return cursor_;
}

void RecordTable::first()
{
    // Navigation posts a pending edit first, which throws if a required field is null.
    checkBrowseMode();
    bof_ = true;
    eof_ = view_.empty();
    if (!view_.empty())
        moveCursor(0);
}

void RecordTable::last()
{
    checkBrowseMode();
    eof_ = true;
    bof_ = view_.empty();
    if (!view_.empty())
        moveCursor(view_.size() - 1);
}

void RecordTable::next()
{
    checkBrowseMode();
    // Stepping past the last row only raises eof_: the cursor stays put and no event is sent.
    if (view_.empty() || cursor_ + 1 >= view_.size()) {
        eof_ = true;
        return;
    }
    bof_ = false;
    eof_ = false;
    moveCursor(cursor_ + 1);
}

void RecordTable::prior()
{
    checkBrowseMode();
    if (view_.empty() || cursor_ == 0) {
        bof_ = true;
        return;
    }
    bof_ = false;
    eof_ = false;
    moveCursor(cursor_ - 1);
}

void RecordTable::moveTo(std::size_t row)
{
    checkBrowseMode();
    if (row >= view_.size())
        throw std::out_of_range("row");
    bof_ = false;
    eof_ = false;
    moveCursor(row);
}

void RecordTable::moveCursor(std::size_t row)
{
    cursor_ = row;
    scrolled();
}

void RecordTable::scrolled()
{
    if (afterScroll_)
        afterScroll_();
    notify([](TableObserver &o) { o.cursorMoved(); });
}

const Record &RecordTable::recordAt(std::size_t row) const
{
    return rows_[view_.at(row)];
}

const Record &RecordTable::current() const
{
    // While editing or inserting, readers see the unposted buffer instead of the stored row.
    if (state_ != TableState::Browse)
        return buffer_;
    if (view_.empty())
        return emptyRecord();
    return rows_[view_[cursor_]];
}

std::optional<std::string_view> RecordTable::value(std::size_t field) const
{
    const Record &r = current();
    if (r.fieldCount() == 0)
        return std::nullopt;
    return r.value(field);
}

std::string_view RecordTable::text(std::size_t field) const
{
    return value(field).value_or(std::string_view());
}

std::optional<std::int32_t> RecordTable::intValue(std::size_t field) const
{
    const auto v = value(field);
    if (!v)
        return std::nullopt;
    std::int32_t n = 0;
    // Unparsable text yields 0, because from_chars leaves n untouched when it fails.
    std::from_chars(v->data(), v->data() + v->size(), n);
    return n;
}

void RecordTable::edit()
{
    if (state_ != TableState::Browse)
        return;
    // Editing an empty view becomes inserting a new record.
    if (view_.empty()) {
        append();
        return;
    }
    buffer_ = rows_[view_[cursor_]];
    state_ = TableState::Edit;
    notify([](TableObserver &o) { o.stateChanged(); });
}

void RecordTable::append()
{
    checkBrowseMode();
    // The buffer holds one null per layout field. afterScroll_ runs so its listener sees the blank
    // record, but observers get no cursorMoved.
    buffer_ = Record(layout_.size());
    state_ = TableState::Insert;
    notify([](TableObserver &o) { o.stateChanged(); });
    if (afterScroll_)
        afterScroll_();
}

void RecordTable::post()
{
    if (state_ == TableState::Browse)
        return;
    // A missing required value throws before anything changes, leaving the table in its Edit or
    // Insert state with the buffer intact.
    for (std::size_t i = 0; i < layout_.size(); ++i)
        if (layout_[i].required && buffer_.isNull(i))
            throw std::runtime_error("Поле " + layout_[i].name + " должно иметь значение");
    ++changeCount_;
    std::vector<RecordChange> changes;
    if (state_ == TableState::Edit) {
        const Bookmark b = view_[cursor_];
        // This must run before the exchange, because it compares the stored row with the buffer to
        // decide whether the cached sort key still holds.
        forgetSortKey(b, buffer_);
        Record before = std::exchange(rows_[b], std::move(buffer_));
        // An edit that changed nothing still counts in changeCount_ but adds no history entry.
        if (journal_ && !(before == rows_[b]))
            changes.push_back({.record = std::move(before), .bookmark = b, .exists = true, .marked = marked_[b],
                               .kind = RecordChange::Kind::Changed});
        state_ = TableState::Browse;
        notify([this](TableObserver &o) { o.rowChanged(cursor_); });
    } else {
        const auto b = static_cast<Bookmark>(rows_.size());
        rows_.push_back(std::move(buffer_));
        alive_.push_back(true);
        marked_.push_back(false);
        // The new record goes to the end of the present order whatever the filter and sort say; it
        // reaches its place at the next refresh or sort.
        view_.push_back(b);
        if (rowMapValid_) {
            rowOfBookmark_.resize(rows_.size(), kNoRow);
            rowOfBookmark_[b] = static_cast<std::uint32_t>(view_.size() - 1);
        }
        cursor_ = view_.size() - 1;
        bof_ = eof_ = false;
        state_ = TableState::Browse;
        notify([this](TableObserver &o) { o.rowInserted(cursor_); });
        if (journal_)
            changes.push_back(RecordChange::added(b));
    }
    buffer_ = Record();
    notify([](TableObserver &o) { o.stateChanged(); });
    journal(std::move(changes));
}

void RecordTable::cancel()
{
    if (state_ == TableState::Browse)
        return;
    const bool wasInsert = state_ == TableState::Insert;
    state_ = TableState::Browse;
    buffer_ = Record();
    notify([](TableObserver &o) { o.stateChanged(); });
    // After a cancelled insert, current() is the cursor's row again, so listeners are told that
    // the cursor moved.
    if (wasInsert && !view_.empty())
        scrolled();
}

void RecordTable::checkBrowseMode()
{
    if (state_ != TableState::Browse)
        post();
}

void RecordTable::requireEditing() const
{
    if (state_ == TableState::Browse)
        throw std::logic_error("Dataset not in edit or insert mode");
}

// A width of 0 means no limit; otherwise utf8::cutToWidth cuts the text to the field's width.
void RecordTable::setText(std::size_t field, std::string_view value)
{
    requireEditing();
    const std::size_t width = layout_[field].width;
    buffer_.setValue(field, width ? utf8::cutToWidth(value, width) : value);
    notify([](TableObserver &o) { o.bufferChanged(); });
}

void RecordTable::setStored(std::size_t field, std::optional<std::string_view> value)
{
    requireEditing();
    buffer_.setValue(field, value);
    notify([](TableObserver &o) { o.bufferChanged(); });
}

void RecordTable::setInt(std::size_t field, std::optional<std::int32_t> value)
{
    requireEditing();
    if (!value) {
        setStored(field, std::nullopt);
        return;
    }
    buffer_.setValue(field, std::to_string(*value));
    notify([](TableObserver &o) { o.bufferChanged(); });
}

void RecordTable::deleteCurrent()
{
    if (state_ == TableState::Insert) {
        cancel();
        return;
    }
    // An unposted edit of the current record is discarded, not posted, before the record is
    // deleted.
    cancel();
    if (view_.empty())
        return;
    const Bookmark b = view_[cursor_];
    const std::size_t row = cursor_;
    ++changeCount_;
    std::vector<RecordChange> changes;
    // The record is moved into the change before its slot is emptied, so the history holds the
    // only copy.
    if (journal_)
        changes.push_back({.record = std::move(rows_[b]), .bookmark = b, .row = static_cast<std::uint32_t>(row),
                           .viewEpoch = viewEpoch_, .exists = true, .marked = marked_[b],
                           .kind = RecordChange::Kind::Deleted});
    alive_[b] = false;
    marked_[b] = false;
    rows_[b] = Record();
    dropSortKey(b);
    view_.erase(view_.begin() + static_cast<std::ptrdiff_t>(row));
    rowMapValid_ = false;
    // The cursor keeps its row number, which puts it on the record after the deleted one, or on
    // the new last row if the last row was deleted.
    if (cursor_ >= view_.size() && !view_.empty())
        cursor_ = view_.size() - 1;
    bof_ = eof_ = view_.empty();
    notify([row](TableObserver &o) { o.rowRemoved(row); });
    if (!view_.empty())
        scrolled();
    journal(std::move(changes));
}

void RecordTable::deleteRecords(const std::vector<Bookmark> &bookmarks)
{
    cancel();
    const std::optional<Bookmark> keep = bookmark();
    std::vector<RecordChange> changes;
    for (Bookmark b : bookmarks) {
        // Dead bookmarks are skipped, including a bookmark repeated later in the list.
        if (!alive(b))
            continue;
        if (journal_) {
            // Rows are taken before view_ is compacted, so each one is the record's row in the
            // order before this deletion.
            const std::optional<std::size_t> row = rowOf(b);
            changes.push_back({.record = std::move(rows_[b]), .bookmark = b,
                               .row = row ? static_cast<std::uint32_t>(*row) : RecordChange::kNotShown,
                               .viewEpoch = viewEpoch_, .exists = true, .marked = marked_[b],
                               .kind = RecordChange::Kind::Deleted});
        }
        ++changeCount_;
        alive_[b] = false;
        marked_[b] = false;
        rows_[b] = Record();
        dropSortKey(b);
    }
    std::size_t next = 0;
    std::size_t newCursor = 0;
    for (std::size_t i = 0; i < view_.size(); ++i) {
        // newCursor becomes the number of surviving rows before the old cursor row. Example: view
        // [a, b, c, d] with the cursor on c, and b and c deleted: at i = 2, next is 1, so the
        // cursor lands on d.
        if (i == cursor_)
            newCursor = next;
        if (alive_[view_[i]])
            view_[next++] = view_[i];
    }
    view_.resize(next);
    rowMapValid_ = false;
    // If the old current record survived, it keeps the cursor instead.
    if (keep && alive(*keep))
        newCursor = *rowOf(*keep);
    cursor_ = view_.empty() ? 0 : std::min(newCursor, view_.size() - 1);
    bof_ = eof_ = view_.empty();
    notifyReset();
    if (!view_.empty())
        scrolled();
    // As if deleted from the bottom row up: each row then holds in the order the earlier ones left.
    std::sort(changes.begin(), changes.end(), [](const RecordChange &a, const RecordChange &b) { return a.row > b.row; });
    journal(std::move(changes));
}

void RecordTable::emptyTable()
{
    // Once rows_ is cleared, bookmarks restart from 0. generation_ and viewEpoch_ change with it,
    // and the journal is told through emptied() instead of receiving per-record changes.
    ++changeCount_;
    ++generation_;
    ++viewEpoch_;
    state_ = TableState::Browse;
    buffer_ = Record();
    rows_.clear();
    alive_.clear();
    marked_.clear();
    view_.clear();
    clearSortKeys();
    rowOfBookmark_.clear();
    rowMapValid_ = true;
    cursor_ = 0;
    bof_ = eof_ = true;
    frame_.reset();
    notifyReset();
    if (journal_)
        journal_->emptied();
}

void RecordTable::appendRecord(Record record)
{
    const auto b = static_cast<Bookmark>(rows_.size());
    // Unlike post(), a record the filter rejects is stored but not shown; as with post(), a shown
    // record goes unsorted to the end of the present order.
    const bool visible = !filter_ || filter_(record);
    ++changeCount_;
    rows_.push_back(std::move(record));
    alive_.push_back(true);
    marked_.push_back(false);
    if (journal_)
        journal({RecordChange::added(b)});
    if (!visible)
        return;
    view_.push_back(b);
    if (rowMapValid_) {
        rowOfBookmark_.resize(rows_.size(), kNoRow);
        rowOfBookmark_[b] = static_cast<std::uint32_t>(view_.size() - 1);
    }
    // The first visible record makes the cursor valid; later records leave it where it is and send
    // no cursor event.
    if (view_.size() == 1) {
        cursor_ = 0;
        bof_ = eof_ = false;
    }
    const std::size_t row = view_.size() - 1;
    notify([row](TableObserver &o) { o.rowInserted(row); });
}

void RecordTable::reserve(std::size_t moreRecords)
{
    const std::size_t total = rows_.size() + moreRecords;
    rows_.reserve(total);
    alive_.reserve(total);
    marked_.reserve(total);
    view_.reserve(view_.size() + moreRecords);
    // Appends keep the reverse map up to date only while it is valid; otherwise rowOf() rebuilds
    // it whole.
    if (rowMapValid_)
        rowOfBookmark_.reserve(total);
}

void RecordTable::replaceRecord(Bookmark bookmark, Record record)
{
    if (!alive(bookmark))
        return;
    ++changeCount_;
    forgetSortKey(bookmark, record);
    Record before = std::exchange(rows_[bookmark], std::move(record));
    if (journal_ && !(before == rows_[bookmark]))
        journal({{.record = std::move(before), .bookmark = bookmark, .exists = true, .marked = marked_[bookmark],
                  .kind = RecordChange::Kind::Changed}});
    storedRowChanged(bookmark);
}

void RecordTable::annotateRecord(Bookmark bookmark, Record record)
{
    // Unlike replaceRecord(), this does not count as a change and does not reach the journal, so
    // undo never sees it; a record equal to the stored one is ignored.
    if (!alive(bookmark) || rows_[bookmark] == record)
        return;
    forgetSortKey(bookmark, record);
    rows_[bookmark] = std::move(record);
    storedRowChanged(bookmark);
}

void RecordTable::storedRowChanged(Bookmark bookmark)
{
    // With controls disabled, the row event becomes the single reset that is sent when they are
    // enabled again.
    if (controlsDisabled()) {
        changedWhileDisabled_ = true;
        return;
    }
    if (auto row = rowOf(bookmark))
        notify([r = *row](TableObserver &o) { o.rowChanged(r); });
}

std::optional<Bookmark> RecordTable::bookmark() const
{
    if (view_.empty())
        return std::nullopt;
    return view_[cursor_];
}

std::size_t RecordTable::storedCount() const
{
    return static_cast<std::size_t>(std::count(alive_.begin(), alive_.end(), true));
}

void RecordTable::forEachStored(const std::function<void(const Record &)> &visit) const
{
    forEachStored([&visit](Bookmark, const Record &record) { visit(record); });
}

void RecordTable::forEachStored(const std::function<void(Bookmark, const Record &)> &visit) const
{
    for (Bookmark b = 0; b < rows_.size(); ++b)
        if (alive_[b])
            visit(b, rows_[b]);
}

bool RecordTable::bookmarkValid(Bookmark bookmark) const
{
    return alive(bookmark) && rowOf(bookmark).has_value();
}

bool RecordTable::gotoBookmark(Bookmark bookmark)
{
    const auto row = rowOf(bookmark);
    if (!row || !alive(bookmark))
        return false;
    moveTo(*row);
    return true;
}

std::optional<std::size_t> RecordTable::rowOf(Bookmark bookmark) const
{
    // This const method rebuilds the cache here after any view change has cleared rowMapValid_, at
    // the cost of one pass over view_.
    if (!rowMapValid_) {
        rowOfBookmark_.assign(rows_.size(), kNoRow);
        for (std::size_t i = 0; i < view_.size(); ++i)
            rowOfBookmark_[view_[i]] = static_cast<std::uint32_t>(i);
        rowMapValid_ = true;
    }
    if (bookmark >= rowOfBookmark_.size() || rowOfBookmark_[bookmark] == kNoRow)
        return std::nullopt;
    return rowOfBookmark_[bookmark];
}

bool RecordTable::locate(std::size_t field, std::string_view value, LocateOptions options)
{
    checkBrowseMode();
    // Both sides are case-folded when asked. partialKey makes wanted a prefix, so an empty value
    // matches the first row with a non-null value; null values never match.
    const std::string wanted = options.caseInsensitive ? foldCase(value) : std::string(value);
    // The scan runs down the present order and stops at the first match, moving the cursor there.
    for (std::size_t row = 0; row < view_.size(); ++row) {
        const auto v = rows_[view_[row]].value(field);
        if (!v)
            continue;
        const std::string have = options.caseInsensitive ? foldCase(*v) : std::string(*v);
        const bool match = options.partialKey ? have.starts_with(wanted) : have == wanted;
        if (match) {
            moveTo(row);
            return true;
        }
    }
    return false;
}

void RecordTable::sortBy(std::size_t field, bool descending)
{
    sortByFields({field}, descending);
}

void RecordTable::sortByFields(std::vector<std::size_t> fields, bool descending)
{
    checkBrowseMode();
    const std::optional<Bookmark> keep = bookmark();
    // Keys built for other fields no longer apply. The same fields in the other direction reuse
    // their keys, since the direction only affects the comparison.
    if (fields != sortFields_)
        clearSortKeys();
    sortFields_ = std::move(fields);
    sortDescending_ = descending;
    ++viewEpoch_;
    applySort();
    // The cursor follows the record it was on.
    if (keep)
        cursor_ = rowOf(*keep).value_or(0);
    notifyReset();
}

void RecordTable::clearSort()
{
    checkBrowseMode();
    sortFields_.clear();
    clearSortKeys();
    // refresh() rebuilds the view in creation order, since applySort() does nothing without sort
    // fields.
    refresh();
}

void RecordTable::sortByTitle(std::size_t field)
{
    // A second call on the sole sort field flips the direction, and any other field starts
    // ascending. Example: when sorted ascending on field 2, sortByTitle(2) sorts descending, and a
    // third call sorts ascending again.
    const bool again = sortFields_ == std::vector<std::size_t>{field};
    sortBy(field, again && !sortDescending_);
}

std::optional<std::size_t> RecordTable::sortField() const
{
    if (sortFields_.empty())
        return std::nullopt;
    return sortFields_.front();
}

// The sort fields' keys one after another, so that plain byte order is the order of the fields
// taken in turn: a null value is "\0", any other value "\1" followed by its own key; a text key
// ends with "\0" (collation keys hold no zero byte), so a shorter text sorts first.
void RecordTable::appendSortKey(const Record &record, const RussianCollator &collator, KeyMemo &memo,
                                std::string &out) const
{
    // Example: when sorting on a text field and then an integer field, a record ("ab", null) gets
    // "\1", the collation key of "ab", "\0", and then "\0" for the null.
    for (std::size_t field : sortFields_) {
        const auto v = record.value(field);
        if (!v) {
            out += '\0';
        } else if (layout_[field].type == FieldType::Integer) {
            out += '\1';
            out += integerKey(*v);
        } else {
            out += '\1';
            memo.append(*v, collator, out);
            out += '\0';
        }
    }
}

std::string_view RecordTable::sortKeyOf(Bookmark b) const
{
    return {sortKeyBytes_.data() + sortKeys_[b].start, sortKeys_[b].length};
}

void RecordTable::forgetSortKey(Bookmark b, const Record &next)
{
    // A built key has at least one byte per sort field, so a length of 0 means no key. The key is
    // kept when only other fields or the extra part change.
    if (b >= sortKeys_.size() || sortKeys_[b].length == 0)
        return;
    const Record &now = rows_[b];
    const auto same = [&](std::size_t field) { return now.value(field) == next.value(field); };
    if (!std::all_of(sortFields_.begin(), sortFields_.end(), same))
        dropSortKey(b);
}

void RecordTable::dropSortKey(Bookmark b)
{
    if (b >= sortKeys_.size())
        return;
    // The bytes stay in the store, counted as stale until compactSortKeys() reclaims them.
    staleKeyBytes_ += sortKeys_[b].length;
    sortKeys_[b] = {};
}

void RecordTable::clearSortKeys()
{
    sortKeyBytes_.clear();
    sortKeys_.clear();
    staleKeyBytes_ = 0;
}

// Once most of the store holds keys of values since changed, the keys still in use move
// together into a new store.
void RecordTable::compactSortKeys()
{
    // Example: with 10000 bytes stored, 6000 stale bytes trigger compaction and 3000 do not; below
    // 4096 stale bytes it never runs.
    if (staleKeyBytes_ < 4096 || staleKeyBytes_ < sortKeyBytes_.size() / 2)
        return;
    std::string kept;
    kept.reserve(sortKeyBytes_.size() - staleKeyBytes_);
    for (KeySpan &span : sortKeys_) {
        if (span.length == 0)
            continue;
        const auto start = static_cast<std::uint32_t>(kept.size());
        kept.append(sortKeyBytes_, span.start, span.length);
        span.start = start;
    }
    sortKeyBytes_ = std::move(kept);
    staleKeyBytes_ = 0;
}

void RecordTable::applySort()
{
    if (sortFields_.empty())
        return;
    std::optional<RussianCollator> collator; // made only when a key is missing
    // Each sort gets a fresh memo, because its slots hold offsets into sortKeyBytes_ and views
    // into records that later changes would invalidate.
    auto memo = std::make_unique<KeyMemo>();
    compactSortKeys();
    // Bookmarks added since the last sort get empty spans, and keys are built only for rows in the
    // view.
    sortKeys_.resize(rows_.size());
    for (Bookmark b : view_) {
        if (sortKeys_[b].length != 0)
            continue;
        if (!collator)
            collator.emplace();
        const std::size_t start = sortKeyBytes_.size();
        appendSortKey(rows_[b], *collator, *memo, sortKeyBytes_);
        sortKeys_[b] = {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(sortKeyBytes_.size() - start)};
    }
    // The first eight key bytes as a number decide most comparisons without touching the keys.
    struct Item {
        std::uint64_t head;
        Bookmark bookmark;
    };
    std::vector<Item> items;
    items.reserve(view_.size());
    for (Bookmark b : view_) {
        const std::string_view key = sortKeyOf(b);
        std::uint64_t head = 0;
        // The head is big-endian and zero-padded past the key's end, so comparing heads agrees
        // with comparing the keys' first eight bytes; equal heads fall back to the full keys.
        for (std::size_t i = 0; i < 8; ++i)
            head = (head << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
        items.push_back({head, b});
    }
    const bool descending = sortDescending_;
    std::sort(items.begin(), items.end(), [&](const Item &a, const Item &b) {
        int order = a.head < b.head ? -1 : (a.head > b.head ? 1 : 0);
        if (order == 0)
            order = sortKeyOf(a.bookmark).compare(sortKeyOf(b.bookmark));
        if (order == 0)
            return a.bookmark < b.bookmark; // equal records keep the order they were added in
        return descending ? order > 0 : order < 0;
    });
    for (std::size_t i = 0; i < items.size(); ++i)
        view_[i] = items[i].bookmark;
    rowMapValid_ = false;
}

void RecordTable::setFilter(RecordFilter filter)
{
    checkBrowseMode();
    filter_ = std::move(filter);
    rebuildView();
    // A new filter puts the cursor on the first row, not on the record it was on.
    cursor_ = 0;
    bof_ = true;
    eof_ = view_.empty();
    notifyReset();
    if (!view_.empty())
        scrolled();
}

void RecordTable::clearFilter()
{
    setFilter(nullptr);
}

void RecordTable::refresh()
{
    checkBrowseMode();
    const std::optional<Bookmark> keep = bookmark();
    rebuildView();
    // The cursor stays on the current record if it still passes the filter, and goes to row 0
    // otherwise.
    cursor_ = keep ? rowOf(*keep).value_or(0) : 0;
    if (!view_.empty())
        cursor_ = std::min(cursor_, view_.size() - 1);
    bof_ = eof_ = view_.empty();
    notifyReset();
}

void RecordTable::rebuildView()
{
    ++viewEpoch_;
    view_.clear();
    for (Bookmark b = 0; b < rows_.size(); ++b)
        if (alive_[b] && (!filter_ || filter_(rows_[b])))
            view_.push_back(b);
    rowMapValid_ = false;
    applySort();
}

void RecordTable::setMarked(Bookmark bookmark, bool marked)
{
    if (alive(bookmark))
        marked_[bookmark] = marked;
}

bool RecordTable::isMarked(Bookmark bookmark) const
{
    return alive(bookmark) && marked_[bookmark];
}

std::vector<Bookmark> RecordTable::marks() const
{
    std::vector<Bookmark> result;
    // Only live records shown in the present order are listed; marks on filtered-out records are
    // kept but not returned.
    for (Bookmark b = 0; b < marked_.size(); ++b)
        if (marked_[b] && alive_[b] && rowOf(b))
            result.push_back(b);
    return result;
}

void RecordTable::markAll()
{
    for (Bookmark b : view_)
        marked_[b] = true;
}

void RecordTable::clearMarks()
{
    std::fill(marked_.begin(), marked_.end(), false);
}

void RecordTable::disableControls()
{
    ++disableCount_;
}

void RecordTable::enableControls()
{
    // An enable at a count of zero is ignored. Only the outermost enable acts, sending one reset
    // if any event was held back.
    if (disableCount_ == 0 || --disableCount_ > 0)
        return;
    if (changedWhileDisabled_) {
        changedWhileDisabled_ = false;
        notifyReset();
    }
}

void RecordTable::addObserver(TableObserver *observer)
{
    observers_.push_back(observer);
}

void RecordTable::removeObserver(TableObserver *observer)
{
    std::erase(observers_, observer);
}

void RecordTable::notify(const std::function<void(TableObserver &)> &event)
{
    if (controlsDisabled()) {
        changedWhileDisabled_ = true;
        return;
    }
    // Iterating over a copy lets an observer add or remove observers from inside its callback.
    const auto observers = observers_;
    for (TableObserver *o : observers)
        event(*o);
}

void RecordTable::notifyReset()
{
    notify([](TableObserver &o) { o.tableReset(); });
}

void RecordTable::journal(std::vector<RecordChange> changes)
{
    if (journal_ && !changes.empty())
        journal_->recorded(std::move(changes));
}

} // namespace lexorama::lexicon
