/*
 * Builds a strip of tool buttons and turns their clicks into cursor and edit calls on a bound
 * record table. The constructor makes one button for each non-empty hint, and each click reaches
 * press with the button's index. press acts on whatever table is bound at the moment of the click.
 * The clicked signal fires only after an action has run.
 */
#include "app/widgets/record_navigator.h"

#include "lexicon/record_table.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace lexorama::app {

namespace {

// Indexed by Button, so the order of these glyphs must follow the enum.
const std::array<const char *, RecordNavigator::ButtonCount> kGlyphs = {
    "|◀", "◀", "▶", "▶|", "+", "−", "▲", "✔", "✖", "↻"};

// Object names, in Button order, let the buttons be found by name.
const std::array<const char *, RecordNavigator::ButtonCount> kNames = {
    "First", "Prior", "Next", "Last", "Insert", "Delete", "Edit", "Post", "Cancel", "Refresh"};

} // namespace

RecordNavigator::RecordNavigator(const std::array<QString, ButtonCount> &hints, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < ButtonCount; ++i) {
        // A skipped button leaves its buttons_ slot null, so button() returns nullptr for it.
        if (hints[static_cast<std::size_t>(i)].isEmpty())
            continue;
        auto *b = new QToolButton(this);
        b->setText(QString::fromUtf8(kGlyphs[static_cast<std::size_t>(i)]));
        b->setToolTip(hints[static_cast<std::size_t>(i)]);
        b->setObjectName(QString::fromLatin1(kNames[static_cast<std::size_t>(i)]));
        b->setFixedSize(25, 25);
        b->setAutoRaise(true);
        layout->addWidget(b);
        buttons_[static_cast<std::size_t>(i)] = b;
        // i is captured by value, so each lambda keeps its own button's index.
        connect(b, &QToolButton::clicked, this, [this, i] { press(static_cast<Button>(i)); });
    }
}

void RecordNavigator::setTable(lexicon::RecordTable *table)
{
    table_ = table;
}

void RecordNavigator::press(Button b)
{
    // With no table bound, a click does nothing and clicked is not emitted.
    if (!table_)
        return;
    switch (b) {
    case First: table_->first(); break;
    case Prior: table_->prior(); break;
    case Next: table_->next(); break;
    case Last: table_->last(); break;
    case Insert: table_->append(); break;
    case Delete:
        // On an empty table, or when the confirm callback returns false, nothing is deleted and
        // clicked is not emitted. With no callback set, the delete goes ahead.
        if (table_->isEmpty() || (confirmDelete_ && !confirmDelete_()))
            return;
        table_->deleteCurrent();
        break;
    case Edit: table_->edit(); break;
    case Post: table_->post(); break;
    case Cancel: table_->cancel(); break;
    case Refresh: table_->refresh(); break;
    // ButtonCount is not a button and is never given to the click lambdas.
    case ButtonCount: return;
    }
    emit clicked(b);
}

} // namespace lexorama::app
