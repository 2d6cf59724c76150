// The main window's duplicates: verification against the dictionary index, the duplicates tab,
// the filter selector by verification marks, and the synchronisation of the dictionaries.
#include "app/widgets/edit_panel.h"
#include "app/widgets/lexicon_grid.h"
#include "app/widgets/lexicon_table_model.h"
#include "app/window/main_menu.h"
#include "app/window/main_window.h"

#include "app/widgets/close_up_combo_box.h"
#include "app/conversion/path_bytes.h"
#include "app/prompts/prompts.h"
#include "app/conversion/qt_text.h"
#include "common/busy_cursor.h"
#include "index/dictionary_sync.h"
#include "index/duplicate_verifier.h"
#include "index/index_file.h"
#include "lexicon/edit_panel_sync.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/undo_step.h"
#include "tools/tag_filter.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <filesystem>

namespace lexorama::app {

namespace {

/// The first row of table, from its first, whose grapheme equals word exactly.
std::optional<std::size_t> rowOfWord(const lexicon::RecordTable &table, std::string_view word)
{
    // Scans from row 0 and compares the grapheme byte for byte, so the cost grows with the table
    // and the first of several equal graphemes wins.
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        if (table.recordAt(row).text(lexicon::Grapheme) == word)
            return row;
    // No record has this grapheme.
    return std::nullopt;
}

} // namespace

// Connects the verification command, the synchronisation command, the filter selector and the
// click, double-click and header-click handlers of both grids; each handler below depends on this
// wiring.
void MainWindow::wireDuplicates()
{
    connectMenuCommands({{"VerifyMenuItem", &MainWindow::VerifyMenuItemClick}});
    connect(menu_->action(QStringLiteral("ReplacePhonemesMenuItem")), &QAction::triggered, this,
            &MainWindow::ReplacePhonemesMenuItemClick);
    WordsComboBoxEx1->setEnabled(true);
    // A greyed item says why it is greyed.
    QAction *synchronise = menu_->action(QStringLiteral("ReplacePhonemesMenuItem"));
    // The command's tooltip says when it becomes available; WordsComboBoxEx1CloseUp and
    // ReplacePhonemesMenuItemClick turn the command on and off to match.
    synchronise->setToolTip(QStringLiteral("Доступно после проверки дубликатов (F9) с фильтром «Фонемы различаются»"));
    // Menus hide action tooltips by default, so the parent menu has to show them for the tooltip
    // above to appear.
    findChild<QMenu *>(QStringLiteral("WordListMenuItem"))->setToolTipsVisible(true);
    connect(WordsComboBoxEx1, &CloseUpComboBox::closedUp, this, &MainWindow::WordsComboBoxEx1CloseUp);
    connect(DBGrid3, &QAbstractItemView::clicked, this, &MainWindow::DBGrid3CellClick);
    connect(DBGrid3, &QAbstractItemView::doubleClicked, this, &MainWindow::DBGrid3DblClick);
    connect(DBGrid3->horizontalHeader(), &QHeaderView::sectionClicked, this, &MainWindow::DBGrid3TitleClick);
    connect(DoubleDBGrid, &QAbstractItemView::clicked, this, &MainWindow::DoubleDBGridCellClick);
    connect(DoubleDBGrid, &QAbstractItemView::doubleClicked, this, &MainWindow::DoubleDBGridDblClick);
    connect(DoubleDBGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &MainWindow::DoubleDBGridTitleClick);
}

/// The open lexicon's file name: its own rows in the index never count as duplicates.
std::string MainWindow::currentDictionaryName() const
{
    // Keeps only the last path component, for example "a.pls" from "/dic/a.pls", so the comparison
    // is with index entries that store bare file names.
    return std::filesystem::path(lexiconPath_).filename().string();
}

// When no index is built yet, this runs indexing first and then checks again, because indexing can
// fail or be cancelled. Only when duplicates are found does it switch to the duplicates tab.
void MainWindow::VerifyMenuItemClick()
{
    if (!indexBuilt_)
        IndexDicMenuItemClick();
    if (!indexBuilt_) {
        prompts_.message(QStringLiteral("Проиндексируйте словари."));
        return;
    }
    showLexiconPage();
    Table1.clearFilter(); // every record is verified
    // false is passed through to verifyDictionaries as its keep argument.
    VerifyDic(false);
    if (DoubleTable.isEmpty()) {
        showStatus(QStringLiteral("Совпадений не найдено."));
        return;
    }
    // Puts the duplicates cursor on the first row before the tab is shown.
    DoubleTable.first();
    ColumnsButtonClick();
    PageControl1->setCurrentWidget(TabSheet2);
    // Runs the tab-change handling directly after the switch, in the same way showLexiconPage
    // does.
    PageControl1Change();
}

// The whole verification forms one undo step, so the marks it sets are undone together. It
// compares Table1 with index_, leaves out rows from the open dictionary, fills DoubleTable and
// verificationMarks_, and tells the grid model that the marks changed.
void MainWindow::VerifyDic(bool keep)
{
    const BusyCursor busy(feedback_);
    const lexicon::UndoStep step(history_, "проверка дубликатов");
    index::verifyDictionaries(Table1, index_, currentDictionaryName(), DoubleTable, verificationMarks_, feedback_, keep);
    DataSource3->marksChanged();
}

// Each time the selector closes, a full verification runs again before the filter is applied, so
// the filter sees fresh marks.
void MainWindow::WordsComboBoxEx1CloseUp(int item)
{
    const BusyCursor busy(feedback_);
    VerifyMenuItemClick();
    Table1.clearFilter();
    // When the item has no filter code, the previous filterCode_ is kept.
    if (const auto code = tools::filterCodeOfItem(item))
        filterCode_ = *code;
    // Item 0 leaves the table unfiltered.
    if (item != 0)
        Table1.setFilter(tools::tagFilter(filterCode_));
    Table1.first();
    // The command is enabled only while filterCode_ is 1, which is the state the tooltip set in
    // wireDuplicates describes.
    menu_->action(QStringLiteral("ReplacePhonemesMenuItem"))->setEnabled(filterCode_ == 1);
    ColumnsButtonClick();
    showRecordCount();
}

// Works on the records the current filter shows. It lists each dictionary with the number of
// entries it will receive and asks the user to type a random code before anything is written.
void MainWindow::ReplacePhonemesMenuItemClick()
{
    if (Table1.isEmpty())
        return;
    QString changes;
    // Builds text such as "a.dic — 3, b.dic — 5" from the per-file counts.
    for (const auto &[file, entries] : index::syncPreview(Table1, verificationMarks_))
        changes += (changes.isEmpty() ? QString() : QStringLiteral(", ")) + qtText(file) + QStringLiteral(" — ")
            + QString::number(entries);
    // bounded(10000) gives 0 to 9999, so the code has one to four digits.
    const QString code = QString::number(QRandomGenerator::global()->bounded(10000));
    const std::optional<QString> typed = prompts_.input(
        QStringLiteral("Подтвердите обновление"),
        QStringLiteral("Транскрипции будут записаны в словари (файл — статей): ") + changes
            + QStringLiteral(".\nДля подтверждения введите код ") + code,
        code.chopped(1));
    // The input dialog was dismissed.
    if (!typed)
        return;
    if (*typed != code) {
        prompts_.message(QStringLiteral("Нет подтверждения обновления."));
        return;
    }
    // A dictionary is found among the active ones by its name, else in the dictionaries folder:
    // the one of the last indexing run, or without one since start-up, the one of the settings.
    const std::string folder = dictionariesFolder_.empty() ? pathBytes(SelectDicDirectoryDialogFileName)
                                                           : dictionariesFolder_;
    // The update of Table1 and the files' bookkeeping form one undoable step.
    const lexicon::UndoStep step(history_, "синхронизация фонем");
    // The lambda's scope ends the busy cursor before any message below is shown.
    const index::SyncResult synced = [&] {
        const BusyCursor busy(feedback_);
        // The index is passed only when it has been built, so updatePhonemes can update it
        // together with the files.
        return index::updatePhonemes(Table1, verificationMarks_, List2, folder, DoubleTable, indexBuilt_ ? &index_ : nullptr,
                                     feedback_);
    }();
    if (!synced.error.empty()) {
        prompts_.failure(QString::fromStdString(synced.error)); // files written before stay written
        return;
    }
    // Files already written stay written; the status reports how many there were.
    if (synced.cancelled) {
        showStatus(QStringLiteral("Обновление прервано. Обновлено файлов: %1").arg(synced.filesWritten));
        return;
    }
    // The filter is reset because the marks are recomputed below.
    filterCode_ = 0;
    Table1.clearFilter();
    // The index follows the rewritten dictionaries, also in its file for the next start.
    if (!indexBuilt_)
        IndexDicMenuItemClick();
    else if (const std::string problem = index::IndexFile::save(index_.table(), indexFilePath()); !problem.empty())
        prompts_.failure(qtText(problem));
    // Verifies again against the updated dictionaries, so DoubleTable and the marks match the
    // files.
    VerifyDic(false);
    ColumnsButtonClick();
    showStatus(QStringLiteral("Обновление завершено. ") + qtText(index::syncStatusText(synced)));
    // Stays disabled until a new verification selects the filter again.
    menu_->action(QStringLiteral("ReplacePhonemesMenuItem"))->setEnabled(false);
}

// Stops playback and shows the duplicates' field 1 for the word under the lexicon cursor, or
// clears the edit when that word has no duplicate row.
void MainWindow::DBGrid3CellClick()
{
    readingCommands_->setPlaying(false);
    // An empty lexicon has no current grapheme to look up.
    const auto row = Table1.isEmpty() ? std::nullopt : rowOfWord(DoubleTable, Table1.text(lexicon::Grapheme));
    DoublePhonemeEdit->setText(row ? qtText(DoubleTable.recordAt(*row).text(1)) : QString());
}

// Empty cells are ignored. The grapheme column speaks the text, the phoneme column plays the
// transcription, and any other column only sets the playing state.
void MainWindow::DBGrid3DblClick(const QModelIndex &index)
{
    const QString cell = index.data().toString();
    if (cell.isEmpty())
        return;
    readingCommands_->setPlaying(true);
    // The view's column is mapped to a record field, so these checks do not depend on the column
    // order.
    const std::size_t field = DataSource3->fieldOfColumn(index.column());
    if (field == lexicon::Grapheme)
        tts_.ReadText(cell.toStdString(), false);
    else if (field == lexicon::PhonemeField)
        readingCommands_->ReadPhonemeButtonClick();
}

void MainWindow::DBGrid3TitleClick(int column)
{
    ClearTitleGridColor();
    // The lexicon is sorted by the field of the clicked column, and the toggle is then checked to
    // show that it is sorted.
    Table1.sortByTitle(DataSource3->fieldOfColumn(column));
    SortToggleBox1->setChecked(true);
}

void MainWindow::DoubleDBGridCellClick()
{
    // The phoneme edit appears only while there are duplicates.
    DoublePhonemeEdit->setVisible(!DoubleTable.isEmpty());
    // Rows with an empty field 1 leave the lexicon cursor where it is.
    if (DoubleTable.isEmpty() || DoubleTable.text(1).empty())
        return;
    {
        // Locating moves the Table1 cursor while after-scroll handling is paused; the scope ends
        // the pause before Table1AfterScroll runs once for the final position.
        lexicon::AfterScrollPause pause(Table1);
        if (Table1.locate(lexicon::Grapheme, DoubleTable.text(0)))
            DoublePhonemeEdit->setText(qtText(DoubleTable.text(1)));
    }
    Table1AfterScroll();
}

// Column 1 plays the duplicate's transcription and column 0 reads its word. The lexicon's
// after-scroll handling is paused while either one runs.
void MainWindow::DoubleDBGridDblClick(const QModelIndex &index)
{
    if (index.data().toString().isEmpty())
        return;
    lexicon::AfterScrollPause pause(Table1);
    readingCommands_->setPlaying(true);
    if (index.column() == 1)
        readingCommands_->DoublePhonemeSoundSpeedButtonClick(DoubleTable);
    else if (index.column() == 0)
        readingCommands_->ReadDoubleSpeedButtonClick(DoubleTable);
}

void MainWindow::DoubleDBGridTitleClick(int column)
{
    // Sorts by the field of the clicked column and then refits the column widths to the reordered
    // contents.
    DoubleTable.sortByTitle(DataSourceDouble->fieldOfColumn(column));
    DoubleDBGrid->autoSizeColumns();
}

} // namespace lexorama::app
