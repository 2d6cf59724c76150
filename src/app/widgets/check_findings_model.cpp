/*
 * Serves a list of check findings as a flat five-column table, optionally filtered to one
 * severity. rows_ holds the index in findings_ of each visible row; setFindings and setSeverity
 * reset the model around rebuilding it so attached views reload. data maps a row through rows_ and
 * a column through Column, asking wordOf_ for the word only when a cell is drawn.
 */
#include "app/widgets/check_findings_model.h"

#include "app/conversion/qt_text.h"
#include "check/severity.h"

namespace lexorama::app {

namespace {

// Column order fixes both the cell contents and the titles array; ColumnCount, last, equals the
// number of columns.
enum Column { CodeColumn, SeverityColumn, WordColumn, FieldColumn, MessageColumn, ColumnCount };

} // namespace

void CheckFindingsModel::setFindings(std::vector<check::Finding> findings, WordOf wordOf)
{
    beginResetModel();
    findings_ = std::move(findings);
    wordOf_ = std::move(wordOf);
    // rows_ must be rebuilt between begin and end of the reset, since the view asks for counts
    // right after.
    selectRows();
    endResetModel();
}

void CheckFindingsModel::setSeverity(std::optional<check::Severity> severity)
{
    beginResetModel();
    severity_ = severity;
    selectRows();
    endResetModel();
}

void CheckFindingsModel::selectRows()
{
    rows_.clear();
    // Rows keep the findings' order: severities Error, Warning, Error filtered to Error give rows_
    // {0, 2}.
    for (std::size_t i = 0; i < findings_.size(); ++i)
        if (!severity_ || findings_[i].severity == *severity_)
            rows_.push_back(i);
}

const check::Finding *CheckFindingsModel::findingAt(int row) const
{
    // The bounds check turns an invalid index, whose row is -1, into null.
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &findings_[rows_[static_cast<std::size_t>(row)]] : nullptr;
}

int CheckFindingsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a child level, which this flat table does not have.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CheckFindingsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CheckFindingsModel::data(const QModelIndex &index, int role) const
{
    const check::Finding *finding = findingAt(index.row());
    if (!finding || role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case CodeColumn:
        return qtText(finding->code);
    case SeverityColumn:
        return qtText(check::severityTitle(finding->severity));
    case WordColumn:
        // A finding whose record is 0, or no wordOf function, shows an empty word.
        return finding->record == 0 || !wordOf_ ? QString() : wordOf_(*finding);
    case FieldColumn:
        return qtText(check::fieldName(finding->field));
    case MessageColumn:
        return qtText(finding->message);
    default:
        return {};
    }
}

QVariant CheckFindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QString titles[ColumnCount] = {QStringLiteral("Код"), QStringLiteral("Важность"),
                                                QStringLiteral("Слово"), QStringLiteral("Поле"),
                                                QStringLiteral("Сообщение")};
    // A section outside the columns gets an empty value.
    return section >= 0 && section < ColumnCount ? titles[section] : QVariant();
}

} // namespace lexorama::app
