/*
 * Builds a panel with a severity filter, two fix buttons and a summary line above a table on
 * CheckFindingsModel. showFindings counts the findings by severity, collects the codes of those
 * carrying a fix with its safe flag set, then hands them to the model and makes the first row
 * current. The current row decides which buttons are enabled, and activating a row or clicking a
 * button emits a signal with that row's finding.
 */
#include "app/widgets/check_findings_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <array>

namespace lexorama::app {

namespace {

bool hasSafeFix(const check::Finding &finding)
{
    // The fix is checked before its flag so an absent fix is never dereferenced.
    return finding.fix && finding.fix->safe;
}

} // namespace

CheckFindingsView::CheckFindingsView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CheckFindingsView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Показать:"), this));
    SeverityComboBox = new QComboBox(this);
    SeverityComboBox->setObjectName(QStringLiteral("SeverityComboBox"));
    // Item order matters: items 1 to 3 are cast to severity values 0 to 2, the same order the
    // summary counts use.
    SeverityComboBox->addItems({QStringLiteral("Все"), QStringLiteral("Ошибки"), QStringLiteral("Предупреждения"),
                                QStringLiteral("Замечания")});
    bar->addWidget(SeverityComboBox);
    FixButton = new QPushButton(QStringLiteral("Исправить"), this);
    FixButton->setObjectName(QStringLiteral("FixButton"));
    FixAllButton = new QPushButton(QStringLiteral("Исправить все такие"), this);
    FixAllButton->setObjectName(QStringLiteral("FixAllButton"));
    bar->addWidget(FixButton);
    bar->addWidget(FixAllButton);
    SummaryLabel = new QLabel(this);
    SummaryLabel->setObjectName(QStringLiteral("SummaryLabel"));
    bar->addWidget(SummaryLabel, 1);
    column->addLayout(bar);

    model_ = new CheckFindingsModel(this);
    FindingsTable = new QTableView(this);
    FindingsTable->setObjectName(QStringLiteral("FindingsTable"));
    FindingsTable->setModel(model_);
    FindingsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FindingsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FindingsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FindingsTable->horizontalHeader()->setStretchLastSection(true);
    // Column widths are measured from 100 rows, which keeps resizing quick on very long lists.
    FindingsTable->horizontalHeader()->setResizeContentsPrecision(100); // widths from the first rows only
    FindingsTable->verticalHeader()->setVisible(false);
    column->addWidget(FindingsTable, 1);

    connect(SeverityComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index 0 shows all; index 2, for example, selects severity value 1.
        model_->setSeverity(index <= 0 ? std::nullopt : std::optional(static_cast<check::Severity>(index - 1)));
        showFirstRow();
    });
    // Buttons follow the current row, including changes made by the keyboard.
    connect(FindingsTable->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateButtons(); });
    connect(FindingsTable, &QTableView::activated, this, [this](const QModelIndex &index) {
        // A row outside the model gives no finding and no signal.
        if (const check::Finding *finding = model_->findingAt(index.row()))
            emit findingActivated(*finding);
    });
    connect(FixButton, &QPushButton::clicked, this, [this] {
        if (const check::Finding *finding = currentFinding())
            emit fixRequested(*finding);
    });
    connect(FixAllButton, &QPushButton::clicked, this, [this] {
        if (const check::Finding *finding = currentFinding())
            emit fixAllRequested(*finding);
    });
    updateButtons();
}

void CheckFindingsView::showFindings(std::vector<check::Finding> findings, CheckFindingsModel::WordOf wordOf)
{
    std::array<std::size_t, 3> counts{};
    fixableCodes_.clear();
    for (const check::Finding &finding : findings) {
        // Counts are indexed by severity value: 0 errors, 1 warnings, 2 notes.
        ++counts[static_cast<std::size_t>(finding.severity)];
        if (hasSafeFix(finding))
            fixableCodes_.insert(finding.code);
    }
    SummaryLabel->setText(findings.empty()
                              ? QStringLiteral("Ничего не найдено.")
                              : QStringLiteral("Ошибок: %1, предупреждений: %2, замечаний: %3")
                                    .arg(counts[0]).arg(counts[1]).arg(counts[2]));
    // Counting is done first because findings are moved into the model here.
    model_->setFindings(std::move(findings), std::move(wordOf));
    showFirstRow();
}

void CheckFindingsView::showFirstRow()
{
    // Widths are recomputed after every reset; an empty list leaves no current row, so both
    // buttons are disabled.
    FindingsTable->resizeColumnsToContents();
    if (model_->rowCount() > 0)
        FindingsTable->setCurrentIndex(model_->index(0, 0));
    updateButtons();
}

const check::Finding *CheckFindingsView::currentFinding() const
{
    // With no current index the row is -1, which findingAt turns into null.
    return model_->findingAt(FindingsTable->currentIndex().row());
}

void CheckFindingsView::updateButtons()
{
    const check::Finding *finding = currentFinding();
    FixButton->setEnabled(finding && hasSafeFix(*finding));
    // Fix needs this finding's own fix; Fix all needs only its code among the fixable codes.
    FixAllButton->setEnabled(finding && fixableCodes_.contains(finding->code));
}

} // namespace lexorama::app
