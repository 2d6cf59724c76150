// The main window's column tools: clear a chosen column, fill lexname with a typed text,
// lower-case the words and derive the two capitalised spellings.
#include "app/dialogs/column_choice_dialog.h"
#include "app/window/main_menu.h"
#include "app/window/main_window.h"
#include "app/prompts/prompts.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/undo_step.h"
#include "tools/column_tools.h"

#include <QAction>

namespace lexorama::app {

void MainWindow::wireTools()
{
    // Menu items are found by object name and connected to these handlers.
    connectMenuCommands({
        {"EraseTableMenuItem", &MainWindow::EraseTableMenuItemClick},
        {"GraphemeLowerCaseMenuItem", &MainWindow::GraphemeLowerCaseMenuItemClick},
        {"Variant2MenuItem", &MainWindow::Variant2MenuItemClick},
        {"Variant3MenuItem", &MainWindow::Variant3MenuItemClick},
        {"SetLexnameMenuItem", &MainWindow::SetLexnameMenuItemClick},
    });
}

void MainWindow::EraseTableMenuItemClick()
{
    ColumnChoiceDialog TaskDialog1(this);
    // If the dialog is not accepted, nothing is cleared.
    if (!prompts_.runDialog(TaskDialog1))
        return;
    const std::optional<std::size_t> position = TaskDialog1.chosenPosition();
    if (!position)
        return; // Yes with no column chosen clears nothing
    // The words themselves are asked about once more; for any other column Yes was the answer.
    ClearFieldName(QString::fromStdString(Table1.layout()[*position].name), *position == lexicon::Grapheme);
}

// ask is true only for the Grapheme column, so only clearing the words asks a second question.
void MainWindow::ClearFieldName(const QString &fieldName, bool ask)
{
    if (ask && !prompts_.question(QString(), QStringLiteral("Очистить ") + fieldName + QLatin1Char('?')))
        return;
    // The step lasts until the method returns, so the whole column clearing is one entry in the
    // history and one undo takes it back.
    const lexicon::UndoStep step(history_, "очистка столбца " + fieldName.toStdString());
    // The field is looked up again by its name in Table1.
    tools::ColumnTools::clearField(Table1, Table1.field(fieldName.toStdString()), feedback_);
}

void MainWindow::SetFieldByName(const QString &fieldName)
{
    // Cancelling gives no value and stops here. An empty text that is confirmed still fills the
    // field with nothing.
    const std::optional<QString> text = prompts_.input(QStringLiteral("Введите данные для поля ") + fieldName,
                                                       QString(), QString());
    if (!text || !prompts_.question(QString(), QStringLiteral("Заполнить ") + fieldName + QLatin1Char('?')))
        return;
    const lexicon::UndoStep step(history_, "заполнение " + fieldName.toStdString());
    tools::ColumnTools::fillField(Table1, Table1.field(fieldName.toStdString()), text->toStdString(), feedback_);
}

void MainWindow::GraphemeLowerCaseMenuItemClick()
{
    // Each column tool runs inside its own undo step, so one undo restores the whole column.
    const lexicon::UndoStep step(history_, "строчные буквы в grapheme");
    tools::ColumnTools::lowerCaseWords(Table1, feedback_);
}

void MainWindow::Variant2MenuItemClick()
{
    const lexicon::UndoStep step(history_, "заполнение grapheme2");
    tools::ColumnTools::fillCapitalized(Table1);
}

void MainWindow::Variant3MenuItemClick()
{
    const lexicon::UndoStep step(history_, "заполнение grapheme3");
    tools::ColumnTools::fillUpperCase(Table1);
}

void MainWindow::SetLexnameMenuItemClick()
{
    SetFieldByName(QStringLiteral("lexname"));
}

} // namespace lexorama::app
