/*
 * Shows a record table in Qt item views and keeps those views in step with the table. The
 * constructor registers the model as an observer of the table and the destructor unregisters it.
 * Each table callback is turned into the matching Qt reset, insert or change signal. shownCursor_
 * holds the row last painted as current, so a cursor move can repaint both the old and the new
 * header row. Edits made in a view go through the table's own move, edit and post sequence.
 */
#include "app/widgets/lexicon_table_model.h"

#include "lexicon/record_table.h"

#include <QBrush>
#include <QColor>

namespace lexorama::app {

LexiconTableModel::LexiconTableModel(lexicon::RecordTable &table, std::vector<Column> columns, QObject *parent)
    : QAbstractTableModel(parent), table_(table), columns_(std::move(columns))
{
    // The table holds this pointer until the destructor removes it, so the table must outlive the
    // model.
    table_.addObserver(this);
}

LexiconTableModel::~LexiconTableModel()
{
    table_.removeObserver(this);
}

int LexiconTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(table_.recordCount());
}

int LexiconTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant LexiconTableModel::data(const QModelIndex &index, int role) const
{
    // The row is checked against the table's present size, so a view that asks with an index from
    // before a shrink gets an empty value instead of reading past the end.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const Column &column = columns_.at(static_cast<std::size_t>(index.column()));
        // A column with a text function is given the record's bookmark, not its row, so what it
        // shows follows the record itself.
        if (column.text)
            return column.text(table_.bookmarkAt(row));
        const auto value = table_.recordAt(row).value(column.field);
        // The stored bytes are read as UTF-8. An absent value shows as an empty string.
        return value ? QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size())) : QString();
    }
    case Qt::BackgroundRole:
        // The highlight brush is the only background the model gives. Unmarked rows get no value
        // and keep the view's own colour.
        if (table_.isMarked(table_.bookmarkAt(row)))
            return QBrush(QColor(0xB8, 0xD4, 0xF0));
        return {};
    default:
        return {};
    }
}

QVariant LexiconTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the title whose section equals sortedColumn_ gets the yellow brush. With -1 no section
    // matches.
    if (role == Qt::BackgroundRole && orientation == Qt::Horizontal && section == sortedColumn_)
        return QBrush(Qt::yellow);
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return columns_.at(static_cast<std::size_t>(section)).title;
    // Only the current row's header shows a glyph, with one glyph in Browse state and another in
    // any other state. Every other row header is blank.
    if (section != currentRow())
        return QString();
    return table_.state() == lexicon::TableState::Browse ? QStringLiteral("▶") : QStringLiteral("✎");
}

Qt::ItemFlags LexiconTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // A column with a text function is never editable, because its value is computed and not
    // stored in a field.
    if (editable_ && index.isValid() && !columns_.at(static_cast<std::size_t>(index.column())).text)
        f |= Qt::ItemIsEditable;
    return f;
}

bool LexiconTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !editable_ || !index.isValid())
        return false;
    const std::size_t field = fieldOfColumn(index.column());
    bool isNumber = false;
    const int number = value.toString().toInt(&isNumber);
    const bool integer = table_.layout()[field].type == lexicon::FieldType::Integer;
    // An integer field refuses any text that is neither a number nor blank. For example, "abc"
    // returns false, while "  " passes here and later clears the field.
    if (integer && !isNumber && !value.toString().trimmed().isEmpty())
        return false; // not a number: the edit is refused and the value stays
    // edit() and post() work on the record under the cursor, so the cursor must reach the edited
    // row first.
    table_.moveTo(static_cast<std::size_t>(index.row()));
    if (table_.position() != static_cast<std::size_t>(index.row()))
        return false; // the move was called off: the value belongs to no record now
    table_.edit();
    const std::string text = value.toString().toStdString();
    if (integer) {
        // For example, "42" stores 42, and blank text stores no value.
        table_.setInt(field, isNumber ? std::optional<std::int32_t>(number) : std::nullopt); // empty clears it
    } else {
        table_.setText(field, text);
    }
    table_.post();
    return true;
}

void LexiconTableModel::setSortedColumn(int column)
{
    sortedColumn_ = column;
    // Every title is repainted, because both the old and the new sorted column change colour.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void LexiconTableModel::marksChanged()
{
    // All rows and columns are reported for the background role alone, because the model keeps no
    // record of which marks changed.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

int LexiconTableModel::currentRow() const
{
    const auto p = table_.position();
    // An empty position, as in an empty table, becomes -1.
    return p ? static_cast<int>(*p) : -1;
}

void LexiconTableModel::tableReset()
{
    beginResetModel();
    endResetModel();
    // shownCursor_ is read only after the reset, so listeners get the cursor row of the new
    // contents.
    shownCursor_ = currentRow();
    emit cursorRowChanged(shownCursor_);
}

void LexiconTableModel::rowChanged(std::size_t row)
{
    const int r = static_cast<int>(row);
    emit dataChanged(index(r, 0), index(r, columnCount() - 1));
    // The vertical header is repainted as well, because the row may be the current one and its
    // glyph depends on the table state.
    emit headerDataChanged(Qt::Vertical, r, r);
}

void LexiconTableModel::rowInserted(std::size_t row)
{
    // The table has already grown; the view only needs to hear of the new last row.
    const int r = static_cast<int>(row);
    beginInsertRows({}, r, r);
    endInsertRows();
    // The old and new cursor header rows are repainted after the insert, so the view already knows
    // the new row.
    cursorMoved();
}

void LexiconTableModel::rowRemoved(std::size_t)
{
    // A removal shifts every later row, so a full reset replaces any row-by-row update.
    tableReset();
}

void LexiconTableModel::cursorMoved()
{
    const int old = shownCursor_;
    shownCursor_ = currentRow();
    // The old row may have been removed since it was painted. For example, with old 5 and only 5
    // rows left, that repaint is skipped.
    if (old >= 0 && old < rowCount())
        emit headerDataChanged(Qt::Vertical, old, old);
    if (shownCursor_ >= 0)
        emit headerDataChanged(Qt::Vertical, shownCursor_, shownCursor_);
    emit cursorRowChanged(shownCursor_);
}

} // namespace lexorama::app

namespace lexorama::app {

void LexiconTableModel::stateChanged()
{
    // A state change only swaps the current row's glyph, so only that header row is repainted.
    if (shownCursor_ >= 0 && shownCursor_ < rowCount())
        emit headerDataChanged(Qt::Vertical, shownCursor_, shownCursor_);
}

} // namespace lexorama::app
