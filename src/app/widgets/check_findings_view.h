#pragma once

#include "app/widgets/check_findings_model.h"

#include <QWidget>
#include <set>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace lexorama::app {

/// The page of the lexicon check's findings: code, severity, word and message a row, filtered
/// by severity, with the buttons that apply a finding's safe fix or every safe fix of its code.
class CheckFindingsView : public QWidget {
    Q_OBJECT

public:
    explicit CheckFindingsView(QWidget *parent);

    /// Shows findings; wordOf gives the word of a finding's record when its row is shown.
    void showFindings(std::vector<check::Finding> findings, CheckFindingsModel::WordOf wordOf);
    const std::vector<check::Finding> &findings() const { return model_->findings(); }
    /// The finding of the current row; null when there is none.
    const check::Finding *currentFinding() const;

    QComboBox *SeverityComboBox = nullptr;
    QTableView *FindingsTable = nullptr;
    QPushButton *FixButton = nullptr;
    QPushButton *FixAllButton = nullptr;
    QLabel *SummaryLabel = nullptr;

signals:
    /// A row was double-clicked or Enter pressed on it.
    void findingActivated(const lexorama::check::Finding &finding);
    void fixRequested(const lexorama::check::Finding &finding);
    void fixAllRequested(const lexorama::check::Finding &finding);

private:
    void showFirstRow();
    void updateButtons();

    CheckFindingsModel *model_ = nullptr;
    // The codes some finding of which has a safe fix.
    std::set<std::string> fixableCodes_;
};

} // namespace lexorama::app
