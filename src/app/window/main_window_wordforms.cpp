// The main window's declension command.
#include "app/window/main_window.h"
#include "app/prompts/prompts.h"
#include "common/busy_cursor.h"
#include "lexicon/undo_step.h"
#include "phonetics/rule_error.h"
#include "wordforms/sclonenie_command.h"
#include "wordforms/word_forms_module.h"

#include <QLineEdit>

namespace lexorama::app {

void MainWindow::SclonenieMenuItemClick()
{
    const std::optional<QString> typed
        = prompts_.input(QStringLiteral("Склонение/спряжение"), QStringLiteral("Слово"), QString());
    // If the user cancels or gives an empty word, nothing changes.
    if (!typed || typed->isEmpty())
        return;
    // The search box is cleared before the command adds records.
    FindLabeledEdit->clear();
    // The busy cursor and the undo step both last until the method returns, so every form that is
    // added falls under one undo step.
    const BusyCursor busy(feedback_);
    const lexicon::UndoStep step(history_, "склонение слова «" + typed->toStdString() + "»");
    const std::size_t added = wordforms::SclonenieCommand(
        wordForms_, Table1, typed->toStdString(), [this](std::string_view word) { return transcriber_.Phoneme(word); },
        feedback_);
    if (added > 0 && statusText().isEmpty()) // the command leaves its own text when the word had no forms
        showRecordCount();
}

} // namespace lexorama::app
