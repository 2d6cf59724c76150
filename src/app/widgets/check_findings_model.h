#pragma once

#include "check/finding.h"

#include <QAbstractTableModel>
#include <functional>
#include <optional>
#include <vector>

namespace lexorama::app {

/// The lexicon check's findings as rows (code, severity, word, field, message), those of one
/// severity or all. Rows are read on demand, so hundreds of thousands of findings cost nothing to
/// show.
class CheckFindingsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// The word of a finding's record, read when its row is shown.
    using WordOf = std::function<QString(const check::Finding &)>;

    explicit CheckFindingsModel(QObject *parent) : QAbstractTableModel(parent) {}

    void setFindings(std::vector<check::Finding> findings, WordOf wordOf);
    /// Shows the findings of one severity; none shows all.
    void setSeverity(std::optional<check::Severity> severity);
    const std::vector<check::Finding> &findings() const { return findings_; }
    /// The finding of a row; null outside the rows.
    const check::Finding *findingAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void selectRows();

    std::vector<check::Finding> findings_;
    WordOf wordOf_;
    std::optional<check::Severity> severity_;
    // The index in findings_ of each row.
    std::vector<std::size_t> rows_;
};

} // namespace lexorama::app
