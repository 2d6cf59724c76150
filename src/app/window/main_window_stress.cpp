// The main window's automatic stress: the dictionary's stress for a word typed without one,
// the homograph choice under the word box, the reading of an abbreviation offered as its alias,
// and "Расставить ударения" on the grid.
#include "app/widgets/edit_panel.h"
#include "app/widgets/lexicon_grid.h"
#include "app/window/main_window.h"
#include "app/prompts/prompts.h"
#include "app/conversion/qt_text.h"
#include "app/widgets/stress_choice_list.h"
#include "common/busy_cursor.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/undo_step.h"
#include "phonetics/abbreviation_reader.h"
#include "wordforms/stress_records.h"
#include "wordforms/stressed_text.h"
#include "wordforms/word_forms_module.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

namespace lexorama::app {

void MainWindow::wireStress()
{
    StressChoice = new StressChoiceList(this);
    connect(StressChoice, &StressChoiceList::picked, this, &MainWindow::StressChoicePicked);
    AliasChoice = new StressChoiceList(this);
    AliasChoice->setObjectName(QStringLiteral("AliasChoiceList"));
    connect(AliasChoice, &StressChoiceList::picked, this, &MainWindow::AliasChoicePicked);
    // On the pop-up menu of the grids and the panel, before the transcription commands it prepares for.
    for (QWidget *owner : std::initializer_list<QWidget *>{DBGrid1, DBGrid3, Panel4}) {
        QAction *createPhonemes = owner->findChild<QAction *>(QStringLiteral("CreateNewPhonemesMenuItem"));
        QAction *item = popupItem(owner, "Расставить ударения", "StressRecordsMenuItem",
                                  [this] { StressRecordsMenuItemClick(); });
        owner->removeAction(item);
        owner->insertAction(createPhonemes, item);
    }
}

bool MainWindow::autoPhonemeOn() const
{
    return menuAction(QStringLiteral("AutoPhonemeMenuItem"))->isChecked();
}

QString MainWindow::autoStressed(const QString &typed, bool offerChoice)
{
    StressChoice->hide();
    if (!wordForms_.stressGuideReady())
        return typed; // the index is still being built: the word goes as typed
    const wordforms::StressedText stressed = wordforms::stressSureWords(wordForms_.stressGuide(), typed.toStdString());
    if (const std::string report = wordforms::stressReport(stressed); !report.empty())
        showStatus(qtText(report));
    if (offerChoice && stressed.words.size() == 1 && stressed.words.front().answer.kind == wordforms::StressKind::Homograph) {
        QStringList spellings;
        for (const std::string &spelling : stressed.words.front().answer.spellings)
            spellings << qtText(spelling);
        StressChoice->offer(Panel4->GraphemeEdit1, spellings);
    }
    return qtText(stressed.text);
}

void MainWindow::StressChoicePicked(const QString &spelling)
{
    StressChoice->hide();
    const QString word = qtText(wordforms::withoutSecondaryStress(spelling.toStdString()));
    const auto phoneme = transcribe(word);
    CurrentRecordTable.edit();
    CurrentRecordTable.setText(lexicon::Grapheme, word.toStdString());
    if (phoneme)
        CurrentRecordTable.setText(lexicon::PhonemeField, *phoneme);
    panelTyped();
    showStatus(QStringLiteral("Выбрано ударение: ") + word);
    Panel4->GraphemeEdit1->setFocus();
}

// A word typed as an abbreviation while the alias is empty: its reading is offered as the alias
// under the word box, the way a homograph's stresses are.
void MainWindow::offerAbbreviationAlias(const QString &word)
{
    AliasChoice->hide();
    if (StressChoice->isVisible() || !Panel4->AliasEdit->text().isEmpty())
        return;
    if (const auto alias = phonetics::AbbreviationReader::builtIn().alias(word.toStdString())) {
        AliasChoice->offer(Panel4->GraphemeEdit1, {qtText(*alias)});
        showStatus(QStringLiteral("Аббревиатура: читается «") + qtText(*alias) + QStringLiteral("». Enter — взять как псевдоним"));
    }
}

void MainWindow::AliasChoicePicked(const QString &alias)
{
    AliasChoice->hide();
    CurrentRecordTable.edit();
    CurrentRecordTable.setText(lexicon::Alias, alias.toStdString());
    panelTyped();
    showStatus(QStringLiteral("Псевдоним: ") + alias);
    Panel4->GraphemeEdit1->setFocus();
}

bool MainWindow::WordBoxChoiceKey(const QKeyEvent &key)
{
    StressChoiceList *choice = StressChoice->isVisible() ? StressChoice : AliasChoice->isVisible() ? AliasChoice : nullptr;
    if (!choice)
        return false;
    switch (key.key()) {
    case Qt::Key_Down:
        choice->moveCurrent(1);
        return true;
    case Qt::Key_Up:
        choice->moveCurrent(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choice->pickCurrent();
        return true;
    case Qt::Key_Escape:
        choice->hide();
        return true;
    default:
        return false;
    }
}

void MainWindow::StressRecordsMenuItemClick()
{
    wordforms::StressCounts counts;
    {
        const lexicon::UndoStep step(history_, "расстановка ударений");
        const BusyCursor busy(feedback_);
        counts = wordforms::StressRecords(Table1, wordForms_.stressGuide());
    }
    Table1AfterScroll();
    showStatus(qtText(wordforms::stressCountsText(counts)));
}

} // namespace lexorama::app
