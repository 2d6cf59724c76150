#pragma once

#include "app/prompts/prompts.h"
#include "app/widgets/record_navigator.h"
#include "app/window/window_feedback.h"
#include "check/finding_fixes.h"
#include "common/recent_files.h"
#include "common/settings_file.h"
#include "exchange/export_format.h"
#include "exchange/pls_transfer.h"
#include "index/dictionary_index.h"
#include "index/verification_marks.h"
#include "lexicon/panel_edits.h"
#include "lexicon/record_table.h"
#include "lexicon/undo_history.h"
#include "lexicon/recovery_file.h"
#include "phonetics/phoneme_alphabet.h"
#include "phonetics/transcriber.h"
#include "speech/reading_commands.h"
#include "speech/speech_binding.h"

#include <QMainWindow>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolBar;
class QKeyEvent;
class QKeySequence;
class QModelIndex;
class QWidget;

namespace lexorama::wordforms {
class WordFormsModule;
}

namespace lexorama::app {

class AboutDialog;
class CheckFindingsView;
class CloseUpComboBox;
class DictionaryListDialog;
class EditPanel;
class EditPanelReader;
class LexiconGrid;
class LexiconTableModel;
class MainMenu;
class OptionsDialog;
class StressChoiceList;
class TableWatch;
class TextImportDialog;

/// Where a file dialog starts: its folder and file name.
struct DialogPlace {
    QString directory;
    QString fileName;
};

/// The main window: owner of the lexicon table and of every command on it. Handlers are named
/// after their control and event and stay thin: core does the work, prompts_ speaks to the user.
/// The window's parts below each live in a file of their own, main_window_<part>.cpp; the
/// window itself (main_window.cpp) builds the widgets, wires the parts and keeps the caption
/// and the status bar.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    /// wordForms: the word-form data module, created before the window. speechEngine makes the
    /// speech engine. settingsPath: the XML settings file; the window reads it now and writes it
    /// when it closes.
    MainWindow(Prompts &prompts, wordforms::WordFormsModule &wordForms, speech::SpeechEngineFactory speechEngine,
               std::string settingsPath, QWidget *parent = nullptr);
    ~MainWindow() override;

    lexicon::RecordTable Table1;
    lexicon::RecordTable CurrentRecordTable;
    lexicon::RecordTable TempTable;
    lexicon::RecordTable DoubleTable;
    lexicon::RecordTable Table2;

    /// The executable's file name without folder and extension.
    static QString applicationTitle();
    /// Where the settings file lives: beside the executable if that folder is writable and not
    /// under /usr, else in the user's configuration folder.
    static std::string defaultSettingsPath();

    bool startingUp() const { return startingUp_; }
    QString statusText() const;
    /// The lexicon differs from its file, or the panel holds typed values not stored yet.
    bool unsavedChanges() const;
    QAction *menuAction(const QString &name) const;
    /// The work of the first activation; runs once.
    void FormActivate();

    // --- Files: open, save, new, exit, recent files (main_window_file.cpp) ---
    void OpenFileMenuItemClick();
    /// "Открыть" after the dialog: the file replaces the open lexicon.
    void openLexicon(const QString &path);
    void SaveFileWithBOMMenuItemClick();
    void SaveFileMenuItemClick();
    void SaveToLexiconFileMenuItemClick();
    void SaveAsMenuItemClick();
    void NewFileMenuItemClick();
    void NewFileOnDiskMenuItemClick();
    void ExitMenuItemClick();
    /// A lexicon of "Последние файлы": opened as "Открыть" opens; a file that is gone leaves the list.
    void openRecentFile(const std::string &path);
    const std::vector<std::string> &recentFiles() const { return recentFiles_.paths(); }

    // --- The edit panel and its record (main_window_lexicon.cpp) ---
    void AddSpeedButtonClick();
    void SaveSpeedButtonClick();
    void DataSetDeleteExecute();

    // --- Undo and redo (main_window_undo.cpp) ---
    void UndoMenuItemClick();
    void RedoMenuItemClick();

    // --- The grids: search, sort, marks, switches (main_window_table.cpp) ---
    void FindLabeledEditChange();
    void FindLabeledEditEditingDone();
    void DBGrid1TitleClick(int column);
    void SortToggleBox1Change(bool down);
    void ClearTitleGridColor();
    void ColumnsButtonClick();
    void AutoSizeColumms(LexiconGrid *grid);
    void DeleteSelectedRecordsGrid1MenuItemClick();
    void DeleteUnSelectedRecordsGrid1MenuItemClick();
    void SelectAllFromDBGrid1MenuItemClick();
    void ClearSelectionGrid1MenuItemClick();
    void DeleteSelectedRecordsDoubleGridMenuItemClick();
    void DeleteUnSelectedRecordsDoubleGridMenuItemClick();
    void ClearSelectionDoubleGridMenuItemClick();
    void DBGrid1MouseWheelDown();
    void DBGrid1MouseWheelUp();
    void EditingCheckBoxChange(bool checked);
    void EditingCheckBoxClick();
    void PageControl1Change();

    // --- Transcription (main_window_phonetics.cpp) ---
    void LoadUserOptions();
    void PhonemePopupMenuItemClick();
    void UpdateMarkedPhonemesMenuItemClick();
    void CreateNewPhonemesMenuItemClick();
    void UpdateAllPhonemesMenuItemClick();

    // --- Automatic stress (main_window_stress.cpp) ---
    /// "Расставить ударения": the dictionary's stress in grapheme of the marked records (or of
    /// all shown), after a question.
    void StressRecordsMenuItemClick();

    // --- Word forms (main_window_wordforms.cpp) ---
    void SclonenieMenuItemClick();

    // --- The dictionary index (main_window_index.cpp) ---
    void IndexDicMenuItemClick();
    void SaveIndexMenuItemClick();
    void LoadIndexMenuItemClick();
    bool LoadingIndexPLS(bool silent);
    bool indexBuilt() const { return indexBuilt_; }
    const index::DictionaryIndex &dictionaryIndex() const { return index_; }
    /// Where "IndexPLS.ind" lives: beside the settings file.
    std::string indexFilePath() const;

    // --- Duplicates: verification, filter, synchronisation (main_window_duplicates.cpp) ---
    void VerifyMenuItemClick();
    void ReplacePhonemesMenuItemClick();
    void WordsComboBoxEx1CloseUp(int item);

    // --- Settings: user files and the active dictionaries (main_window_options.cpp) ---
    void UserOptionsMenuItemClick();
    void LoadListPLSMenuItemClick();
    QString dictionaryFilesFolder() const;
    void IvonaOptionMenuItemClick();
    /// The active dictionaries list: full paths of the PLS dictionaries to index, in order.
    const std::vector<std::string> &activeDictionaries() const { return List2; }

    // --- Column tools (main_window_tools.cpp) ---
    void EraseTableMenuItemClick();
    void GraphemeLowerCaseMenuItemClick();
    void Variant2MenuItemClick();
    void Variant3MenuItemClick();
    void SetLexnameMenuItemClick();
    /// Sets the named field to null in every record shown; with ask, asks first.
    void ClearFieldName(const QString &fieldName, bool ask);
    /// Asks for a text and puts it into the named field of every record shown.
    void SetFieldByName(const QString &fieldName);

    // --- The lexicon check for a speech engine (main_window_check.cpp) ---
    void CheckLexiconMenuItemClick();

    // --- Help (main_window_help.cpp) ---
    void AboutMenuItemClick();

    // --- Exports to LIST, DIC and TXT files and of the duplicates (main_window_exchange_export.cpp) ---
    void ListMenuItemClick();
    void ExportDicMenuItemClick();
    void ExportCSVMenuItemClick();
    void ExportDoublesMenuItemClick();

    // --- Copy, move and import between PLS files (main_window_exchange_transfer.cpp) ---
    void ImportPLSMenuItemClick();
    void CopyToPLSMenuItemClick();
    void MoveToPLSMenuItemClick();

    // --- Delimited-text import (main_window_exchange_import.cpp) ---
    void ImportTXTCSVMenuItemClick();

    // --- The standard PLS export for other speech engines (main_window_exchange_standard.cpp) ---
    void ExportStandardPLSMenuItemClick();

    // --- Crash recovery (main_window_recovery.cpp) ---
    /// How often a lexicon with unsaved changes is copied to the recovery file.
    void setRecoveryInterval(std::chrono::milliseconds interval);
    const std::string &recoveryFilePath() const { return recovery_.path(); }
    /// Copies a lexicon with unsaved changes to the recovery file; removes the file when there
    /// are none.
    void saveRecovery();
    /// After a crash: asks whether to bring back the unsaved changes the recovery file holds.
    void offerRecovery();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override; // main_window_phonetics.cpp
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // --- The window: widgets, actions, wiring, caption and status bar (main_window.cpp) ---
    void FormCreate();
    void buildLayout();
    QWidget *buildSearchBar();
    QWidget *buildPages();
    QWidget *buildBottomBar();
    void buildActions();
    void wireCommands();
    /// Enables each named menu item and connects it to its handler.
    using MenuCommand = std::pair<const char *, void (MainWindow::*)()>;
    void connectMenuCommands(std::initializer_list<MenuCommand> commands);
    void buildPopupMenus();
    QAction *popupItem(QWidget *owner, const char *caption, const char *name,
                       const std::function<void()> &handler = {});
    bool FormCloseQuery();
    void showFileCaption(const QString &path);
    void updateCaption();
    void showStatus(const QString &text);
    void showRecordCount();

    // --- Files ---
    void wireFileCommands();
    /// The name a lexicon without a file goes by.
    static QString newLexiconName();
    Prompts::Reply askSaveChanges();
    bool settleUnsavedChanges();
    bool saveThroughDialog();
    bool saveLexicon(const std::string &path);
    bool writeLexicon(const std::string &path);
    void storePendingEdits();
    QString lexiconFileName() const;
    void emptyLexiconTables();
    void showLexiconPage();
    void showLexicon(const QString &path, const std::string &bytes, lexicon::PlsReader::Result &&read);
    void showRecentFiles();
    void rememberRecentFile(const std::string &path);

    // --- The edit panel and its record ---
    void wireLexicon();
    void Table1AfterScroll();
    void fillPanel();
    bool settlePanelEdits();
    bool returnToPanelRecord();
    void panelTyped();
    void panelChanged();
    void lexiconChanged();
    void GraphemeEdit1EditingDone();
    void DBNavigator1Click(RecordNavigator::Button button);

    // --- Stored settings and the window's place (main_window_settings.cpp) ---
    void wireWindowMemory();
    void RestoreProperties();
    void StoreProperties();
    void restoreWindowMemory();
    void storeWindowMemory();

    // --- Speech (main_window_speech.cpp) ---
    void XMLPropStorage1RestoreProperties();
    void TTSInit();
    void startSpeech();
    void ReinitTTSActionExecute();
    void showVoices();
    void wireSpeech();
    QAction *readingAction(const char *name, const QString &hint, const QKeySequence &key,
                           const std::function<void()> &command);

    // --- Transcription ---
    void wirePhonetics();
    std::optional<std::string> transcribe(const QString &word);
    void showPanelPhoneme(const std::string &phoneme);
    void runTranscription(const std::function<void()> &command);
    std::size_t selectedGridField() const;
    void GraphemeEdit1Change();
    void CreatePhoneme();
    bool leftForAnotherControl(Qt::FocusReason reason) const;
    void PhonemeEditEditingDone();
    void PhonemesToggleBoxChange();
    void DBGrid2DblClick(const QModelIndex &index);

    // --- Automatic stress ---
    void wireStress();
    bool autoPhonemeOn() const;
    /// The typed text with the dictionary's stress in the words it is sure of, said in the status
    /// bar; with offerChoice a homograph's spellings are offered under the word box.
    QString autoStressed(const QString &typed, bool offerChoice);
    void StressChoicePicked(const QString &spelling);
    /// The word box's keys while the homograph or the alias choice shows; true when the key was for it.
    bool WordBoxChoiceKey(const QKeyEvent &key);
    void offerAbbreviationAlias(const QString &word);
    void AliasChoicePicked(const QString &alias);

    // --- The grids ---
    void wireTable();
    void deleteMarks(lexicon::RecordTable &table, LexiconTableModel *model, bool marked);
    void clearMarks(lexicon::RecordTable &table, LexiconTableModel *model);

    // --- The dictionary index ---
    void wireIndex();
    void loadDictionariesAtStartUp();
    void DBFMemoryErase();
    std::optional<std::string> lookUpInDictionaries(std::string_view word);

    // --- Duplicates ---
    void wireDuplicates();
    std::string currentDictionaryName() const;
    void VerifyDic(bool keep);
    void DBGrid3CellClick();
    void DBGrid3DblClick(const QModelIndex &index);
    void DBGrid3TitleClick(int column);
    void DoubleDBGridCellClick();
    void DoubleDBGridDblClick(const QModelIndex &index);
    void DoubleDBGridTitleClick(int column);

    // --- The lexicon check ---
    void wireCheck();
    void runCheck();
    void refreshCheckIfStale();
    void CheckFindingActivated(const check::Finding &finding);
    /// The picked safe fixes of the findings shown, as one undoable step; then checks again.
    void applyCheckFixes(const check::FindingFixes::Pick &pick, const std::string &stepName);

    // --- Settings, column tools, help ---
    void wireOptions();
    void restoreBuiltInRules();
    void wireTools();
    void wireHelp();

    // --- Exchange ---
    void wireExports();
    void exportWithPreset(const QString &extension, int filterIndex, exchange::ExportFormat format);
    void exportTable(const lexicon::RecordTable &table, exchange::ExportFormat format);
    void wireExchangeTransfer();
    QString chooseTransferTarget(const QString &title);
    std::optional<exchange::TransferScope> transferScope(const QString &question);
    bool stepMoveOnDisk(bool back);
    void forgetUnreachableMoves();
    void wireExchangeImport();
    void wireExchangeStandard();
    /// A file read that says its transcriptions are X-SAMPA: asks whether to make them IPA.
    void offerIpaConversion(lexicon::PlsReader::Result &read);

    // --- Undo and redo ---
    void wireUndo();
    void stepThroughHistory(bool back);
    void updateUndoItems();

    // --- Crash recovery ---
    void wireRecovery();
    void discardRecovery();

    Prompts &prompts_;
    wordforms::WordFormsModule &wordForms_;
    lexicon::PanelEdits panelEdits_;
    // Table1's undo history: a bulk command is one step, `const lexicon::UndoStep step(history_, name);`.
    lexicon::UndoHistory history_;
    std::unique_ptr<TableWatch> lexiconWatch_;
    std::unique_ptr<TableWatch> panelWatch_;
    bool fillingPanel_ = false;
    bool returningToPanelRecord_ = false;
    // The open lexicon's file (path bytes; empty for a new lexicon) and Table1's state id in the
    // history when it was last opened, saved or emptied.
    std::string lexiconPath_;
    std::uint64_t savedStateId_ = 0;
    QString caption_;
    WindowFeedback feedback_;
    phonetics::Transcriber transcriber_;
    phonetics::PhonemeAlphabet alphabet_;
    speech::SpeechBinding tts_;
    std::unique_ptr<EditPanelReader> panelReader_;
    std::unique_ptr<speech::ReadingCommands> readingCommands_;
    std::string settingsPath_;
    SettingsFile settings_;
    bool startingUp_ = true;
    bool activated_ = false;

    // Stored lists of the window (active dictionaries, user files) and dialog places.
    std::vector<std::string> List2;
    std::vector<std::string> UserFiles;
    QString SelectDicDirectoryDialogFileName;
    int ComboBox1ItemIndex = 0;
    DialogPlace IvonaDicOpenDialog;
    DialogPlace SaveDialog1;
    // The save dialog the exports share; it keeps its last file name and folder.
    FileDialogSpec SaveDialog2;
    DialogPlace CopyToPLSDialog;
    // Each move of records into another file, by the history's states before and after it, with
    // what the target held before and after.
    struct MoveOnDisk {
        std::uint64_t before;
        std::uint64_t after;
        exchange::TargetChange change;
    };
    std::vector<MoveOnDisk> movesOnDisk_;

    // The dictionary index, whether it is usable, the folder of the last indexing run and the
    // filter code of the "Фильтр" selector.
    index::DictionaryIndex index_;
    // The dictionary each verified record was found in; the user's comment stays the user's.
    index::VerificationMarks verificationMarks_;
    bool indexBuilt_ = false;
    std::string dictionariesFolder_;
    int filterCode_ = 0;

    std::unique_ptr<MainMenu> menu_;
    EditPanel *Panel4 = nullptr;
    QLineEdit *FindLabeledEdit = nullptr;
    QCheckBox *SearchOptionCheckBox = nullptr;
    CloseUpComboBox *WordsComboBoxEx1 = nullptr;
    QPushButton *SortToggleBox1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    LexiconGrid *DBGrid1 = nullptr;
    LexiconGrid *DBGrid2 = nullptr;
    LexiconGrid *DBGrid3 = nullptr;
    LexiconGrid *DoubleDBGrid = nullptr;
    QLineEdit *DoublePhonemeEdit = nullptr;
    LexiconTableModel *DataSource1 = nullptr;
    LexiconTableModel *DataSource2 = nullptr;
    LexiconTableModel *DataSource3 = nullptr;
    LexiconTableModel *DataSourceDouble = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QToolBar *ToolBar2 = nullptr;
    RecordNavigator *DBNavigator1 = nullptr;
    RecordNavigator *DBNavigator2 = nullptr;
    QLabel *StatusBar1 = nullptr;
    QAction *DataSetDelete = nullptr;
    OptionsDialog *OptionsForm = nullptr;
    DictionaryListDialog *DualListDialog1 = nullptr;
    AboutDialog *AboutForm = nullptr;
    TextImportDialog *ImportForm = nullptr;
    QWidget *TabSheet3 = nullptr;
    CheckFindingsView *CheckView = nullptr;
    // The engine "Проверка словаря" checks for (its name; empty for any).
    QString checkEngine_;
    // The history's state the findings shown were found in; none before the first check.
    std::optional<std::uint64_t> checkedState_;
    StressChoiceList *StressChoice = nullptr;
    StressChoiceList *AliasChoice = nullptr;

    RecentFiles recentFiles_;
    QMenu *RecentFilesMenu = nullptr;
    // The recovery file, its timer and Table1's change count when it was last written.
    lexicon::RecoveryFile recovery_;
    QTimer *recoveryTimer_ = nullptr;
    std::optional<std::uint64_t> recoveredChangeCount_;
};

} // namespace lexorama::app
