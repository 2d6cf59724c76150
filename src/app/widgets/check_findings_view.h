#pragma once

#include "check/finding.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace lexorama::app {

/// The page of the lexicon check's findings: code, severity, word and message a row, filtered
/// by severity, with the buttons that apply a finding's safe fix or every safe fix of its code.
class CheckFindingsView : public QWidget {
    Q_OBJECT

public:
    explicit CheckFindingsView(QWidget *parent);

    /// Shows findings; words: the word of each finding's record (empty for the lexicon).
    void showFindings(std::vector<check::Finding> findings, std::vector<QString> words);
    const std::vector<check::Finding> &findings() const { return findings_; }
    /// The finding of the current row; null when there is none.
    const check::Finding *currentFinding() const;

    QComboBox *SeverityComboBox = nullptr;
    QTableWidget *FindingsTable = nullptr;
    QPushButton *FixButton = nullptr;
    QPushButton *FixAllButton = nullptr;
    QLabel *SummaryLabel = nullptr;

signals:
    /// A row was double-clicked or Enter pressed on it.
    void findingActivated(const lexorama::check::Finding &finding);
    void fixRequested(const lexorama::check::Finding &finding);
    void fixAllRequested(const lexorama::check::Finding &finding);

private:
    void fillRows();
    void updateButtons();
    bool shown(const check::Finding &finding) const;

    std::vector<check::Finding> findings_;
    std::vector<QString> words_;
    // The index in findings_ of each row.
    std::vector<std::size_t> rows_;
};

} // namespace lexorama::app
