// The main window's transcription commands: the edit panel's reactions, IPA input, the alphabet
// grid, the bulk pop-up commands and the user's rule files.
#include "app/widgets/edit_panel.h"
#include "app/widgets/lexicon_grid.h"
#include "app/widgets/lexicon_table_model.h"
#include "app/window/main_window.h"
#include "app/conversion/path_bytes.h"
#include "app/prompts/prompts.h"
#include "common/user_files.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/undo_step.h"
#include "phonetics/alphabet_table.h"
#include "phonetics/bulk_phonemes.h"
#include "phonetics/ipa_check.h"
#include "phonetics/phonetics_user_files.h"
#include "phonetics/rule_error.h"
#include "wordforms/word_forms_module.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

namespace lexorama::app {

// The event filters on both edits route their key presses and focus changes through eventFilter.
void MainWindow::wirePhonetics()
{
    phonetics::fillAlphabetTable(alphabet_, Table2);
    Panel4->PhonemesToggleBox->setEnabled(transcriber_.toggleEnabled());
    connect(Panel4, &EditPanel::wordEdited, this, &MainWindow::GraphemeEdit1Change);
    connect(Panel4->PhonemeEdit, &QLineEdit::editingFinished, this, &MainWindow::PhonemeEditEditingDone);
    connect(Panel4->PhonemesToggleBox, &QPushButton::toggled, this, &MainWindow::PhonemesToggleBoxChange);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, &MainWindow::DBGrid2DblClick);
    Panel4->GraphemeEdit1->installEventFilter(this);
    Panel4->PhonemeEdit->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A key whose text holds any refused character is swallowed. Keys with empty text, such as
    // arrows, run the loop zero times and pass.
    if (watched == Panel4->PhonemeEdit && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        for (const char32_t c : typed.toUcs4())
            if (!phonetics::acceptsTypedKey(c))
                return true; // forbidden in a transcription: the key is dropped without a word
    }
    // WordBoxChoiceKey returns true when it has handled the key itself, so the edit never sees it.
    if (watched == Panel4->GraphemeEdit1 && event->type() == QEvent::KeyPress
        && WordBoxChoiceKey(*static_cast<QKeyEvent *>(event)))
        return true;
    // Leaving the word box for another control transcribes and posts the record. The focus event
    // still goes on to the base filter below.
    if (watched == Panel4->GraphemeEdit1 && event->type() == QEvent::FocusOut
        && leftForAnotherControl(static_cast<QFocusEvent *>(event)->reason()))
        CreatePhoneme();
    return QMainWindow::eventFilter(watched, event);
}

// The word box was left for another control of this window, not for a dialog, a message box
// (a broken rule's message would otherwise bring a second one) or a menu, nor by the window
// losing the activation.
bool MainWindow::leftForAnotherControl(Qt::FocusReason reason) const
{
    // Focus lost to a pop-up or to another window never counts.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return false;
    const QWidget *next = QApplication::focusWidget();
    // The widget that holds focus after the change must belong to this window; with no focused
    // widget, the answer is false.
    return next && next->window() == this;
}

std::optional<std::string> MainWindow::transcribe(const QString &word)
{
    // Only a broken rule is caught and shown here; any other exception goes on to the caller.
    try {
        return transcriber_.Phoneme(word.toStdString());
    } catch (const phonetics::RuleError &error) {
        prompts_.failure(QString::fromStdString(error.what()));
        return std::nullopt;
    }
}

void MainWindow::showPanelPhoneme(const std::string &phoneme)
{
    // The record is put into editing before the field is set; posting is left to the caller.
    CurrentRecordTable.edit();
    CurrentRecordTable.setText(lexicon::PhonemeField, phoneme);
}

void MainWindow::GraphemeEdit1Change()
{
    const QString word = Panel4->GraphemeEdit1->text();
    // Live transcription only runs with the automatic mode on and a non-empty word. The alias
    // offer below runs even when transcription fails.
    if (!autoPhonemeOn() || word.isEmpty())
        return;
    if (const auto phoneme = transcribe(autoStressed(word, true)))
        showPanelPhoneme(*phoneme);
    offerAbbreviationAlias(word);
}

void MainWindow::CreatePhoneme()
{
    const QString word = Panel4->GraphemeEdit1->text();
    // Transcribes even with the automatic mode off, using the word as typed, and posts only when a
    // phoneme came back.
    if (const auto phoneme = transcribe(autoPhonemeOn() ? autoStressed(word, false) : word)) {
        showPanelPhoneme(*phoneme);
        CurrentRecordTable.post();
    }
}

void MainWindow::PhonemeEditEditingDone()
{
    if (CurrentRecordTable.isEditing())
        CurrentRecordTable.post();
}

void MainWindow::PhonemesToggleBoxChange()
{
    // The sets are swapped before transcribing, so the panel shows the phoneme from the newly
    // active set.
    transcriber_.swapSets();
    if (const auto phoneme = transcribe(Panel4->GraphemeEdit1->text()))
        showPanelPhoneme(*phoneme);
}

void MainWindow::DBGrid2DblClick(const QModelIndex &index)
{
    // Only the first column's value is inserted.
    if (index.column() != 0)
        return;
    CurrentRecordTable.edit();
    // The value is inserted at the edit's cursor, then the whole edit text is copied into the
    // field and posted. panelTyped then marks the panel as typed in and refreshes the undo items.
    Panel4->PhonemeEdit->insert(index.data().toString());
    CurrentRecordTable.setText(lexicon::PhonemeField, Panel4->PhonemeEdit->text().toStdString());
    CurrentRecordTable.post();
    panelTyped();
}

std::size_t MainWindow::selectedGridField() const
{
    // With no current cell, the first column is used; the model maps the column to its field.
    const int column = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    return DataSource1->fieldOfColumn(column);
}

// Bulk commands share this handler: a broken rule ends the command with a message, and other
// exceptions go on.
void MainWindow::runTranscription(const std::function<void()> &command)
{
    try {
        command();
    } catch (const phonetics::RuleError &error) {
        prompts_.failure(QString::fromStdString(error.what()));
    }
}

void MainWindow::PhonemePopupMenuItemClick()
{
    runTranscription([this] { phonetics::PhonemePopup(Table1, CurrentRecordTable, transcriber_, selectedGridField()); });
    DBGrid1->setFocus();
}

void MainWindow::UpdateMarkedPhonemesMenuItemClick()
{
    // The undo step object lives until the function ends, so it spans the whole transcription run.
    const lexicon::UndoStep step(history_, "обновление фонем в помеченных записях");
    runTranscription(
        [this] { phonetics::UpdateMarkedPhonemes(Table1, CurrentRecordTable, transcriber_, selectedGridField()); });
}

void MainWindow::CreateNewPhonemesMenuItemClick()
{
    const lexicon::UndoStep step(history_, "создание новых фонем");
    runTranscription([this] { phonetics::AllNewPhonemes(Table1, transcriber_, feedback_); });
}

void MainWindow::UpdateAllPhonemesMenuItemClick()
{
    // A "no" answer returns before any undo step is made.
    if (!prompts_.question(applicationTitle(), QString::fromUtf8(phonetics::kRenewPhonemesQuestion.data(),
                                                                  phonetics::kRenewPhonemesQuestion.size())))
        return;
    const lexicon::UndoStep step(history_, "обновление фонем ниже курсора");
    runTranscription([this] { phonetics::RenewAllPhonemes(Table1, transcriber_, feedback_); });
}

void MainWindow::LoadUserOptions()
{
    // The lambda is called for each stored file with its key and path, and its bool is passed back
    // to applyUserFiles. Phonetics keys go to the transcriber and alphabet. The word-form key
    // reports a missing file but still hands the path on. Any other key is accepted as it is.
    applyUserFiles(UserFiles, [this](const std::string &name, const std::string &path) {
        if (phonetics::isPhoneticsUserFileKey(name))
            return phonetics::applyPhoneticsUserFile(name, path, transcriber_, alphabet_, feedback_);
        if (name == "Sclonjator_rexFileName") {
            std::error_code error;
            if (!std::filesystem::exists(path, error))
                prompts_.failure(QStringLiteral("Не найден файл") + pathText(path));
            return wordForms_.applyUserRules(path, feedback_);
        }
        return true;
    });
    // The user files may have changed the alphabet and the set toggle, so both are refreshed after
    // all files are applied.
    phonetics::fillAlphabetTable(alphabet_, Table2);
    Panel4->PhonemesToggleBox->setEnabled(transcriber_.toggleEnabled());
}

} // namespace lexorama::app
