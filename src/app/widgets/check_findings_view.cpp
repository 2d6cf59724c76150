#include "app/widgets/check_findings_view.h"

#include "app/conversion/qt_text.h"
#include "check/severity.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace lexorama::app {

namespace {

enum Column { CodeColumn, SeverityColumn, WordColumn, FieldColumn, MessageColumn, ColumnCount };

bool hasSafeFix(const check::Finding &finding)
{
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

    FindingsTable = new QTableWidget(0, ColumnCount, this);
    FindingsTable->setObjectName(QStringLiteral("FindingsTable"));
    FindingsTable->setHorizontalHeaderLabels({QStringLiteral("Код"), QStringLiteral("Важность"), QStringLiteral("Слово"),
                                              QStringLiteral("Поле"), QStringLiteral("Сообщение")});
    FindingsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FindingsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FindingsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FindingsTable->horizontalHeader()->setStretchLastSection(true);
    FindingsTable->verticalHeader()->setVisible(false);
    column->addWidget(FindingsTable, 1);

    connect(SeverityComboBox, &QComboBox::currentIndexChanged, this, [this] { fillRows(); });
    connect(FindingsTable, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });
    connect(FindingsTable, &QTableWidget::cellActivated, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(rows_.size()))
            emit findingActivated(findings_[rows_[row]]);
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

void CheckFindingsView::showFindings(std::vector<check::Finding> findings, std::vector<QString> words)
{
    findings_ = std::move(findings);
    words_ = std::move(words);
    std::array<std::size_t, 3> counts{};
    for (const check::Finding &finding : findings_)
        ++counts[static_cast<std::size_t>(finding.severity)];
    SummaryLabel->setText(findings_.empty()
                              ? QStringLiteral("Ничего не найдено.")
                              : QStringLiteral("Ошибок: %1, предупреждений: %2, замечаний: %3")
                                    .arg(counts[0]).arg(counts[1]).arg(counts[2]));
    fillRows();
}

bool CheckFindingsView::shown(const check::Finding &finding) const
{
    const int filter = SeverityComboBox->currentIndex();
    return filter <= 0 || static_cast<int>(finding.severity) == filter - 1;
}

void CheckFindingsView::fillRows()
{
    rows_.clear();
    for (std::size_t i = 0; i < findings_.size(); ++i)
        if (shown(findings_[i]))
            rows_.push_back(i);
    FindingsTable->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const check::Finding &finding = findings_[rows_[row]];
        const QString cells[ColumnCount] = {
            qtText(finding.code), qtText(check::severityTitle(finding.severity)), words_[rows_[row]],
            qtText(check::fieldName(finding.field)), qtText(finding.message)};
        for (int c = 0; c < ColumnCount; ++c)
            FindingsTable->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    FindingsTable->resizeColumnsToContents();
    if (!rows_.empty())
        FindingsTable->setCurrentCell(0, 0);
    updateButtons();
}

const check::Finding *CheckFindingsView::currentFinding() const
{
    const int row = FindingsTable->currentRow();
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &findings_[rows_[row]] : nullptr;
}

void CheckFindingsView::updateButtons()
{
    const check::Finding *finding = currentFinding();
    FixButton->setEnabled(finding && hasSafeFix(*finding));
    FixAllButton->setEnabled(finding && std::any_of(findings_.begin(), findings_.end(), [&](const check::Finding &f) {
                                 return f.code == finding->code && hasSafeFix(f);
                             }));
}

} // namespace lexorama::app
