/*
 * Assembles the program's main window and its startup and shutdown. The constructor builds the
 * record tables and helpers. FormCreate then builds the widgets, menus and pop-up menus, and wires
 * each command group in a fixed sequence. The first show queues FormActivate, which loads
 * dictionaries and user options once. Closing goes through FormCloseQuery, which settles unsaved
 * changes before the window accepts. The destructor removes the central widget first, so the grids
 * and models that observe the member tables are gone before those tables are.
 */
#include "app/window/main_window.h"

#include "app/conversion/path_bytes.h"
#include "app/conversion/qt_text.h"
#include "app/widgets/check_findings_view.h"
#include "app/widgets/close_up_combo_box.h"
#include "app/widgets/edit_panel.h"
#include "app/widgets/edit_panel_reader.h"
#include "app/widgets/lexicon_grid.h"
#include "app/widgets/lexicon_table_model.h"
#include "app/window/main_menu.h"
#include "app/window/table_watch.h"
#include "index/duplicate_verifier.h"
#include "lexicon/lexicon_layout.h"
#include "phonetics/alphabet_table.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace lexorama::app {

namespace {

// Makes one column per layout field, with the field index as the column's field and the field name
// as its title.
std::vector<LexiconTableModel::Column> allColumns(const lexicon::FieldLayout &layout)
{
    std::vector<LexiconTableModel::Column> columns;
    for (std::size_t i = 0; i < layout.size(); ++i)
        columns.push_back({i, QString::fromStdString(layout[i].name)});
    return columns;
}

// A band of the window with a fixed height and a row layout.
QWidget *fixedBar(QWidget *parent, const char *name, int height)
{
    // The caller fetches the row layout with bar->layout() and casts it to QHBoxLayout, so the
    // layout made here must stay a QHBoxLayout.
    auto *bar = new QWidget(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setFixedHeight(height);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    return bar;
}

} // namespace

// panelEdits_, history_ and tts_ hold references to tables and helpers that come earlier in this
// list. Status messages from feedback_ go to showStatus.
MainWindow::MainWindow(Prompts &prompts, wordforms::WordFormsModule &wordForms,
                       speech::SpeechEngineFactory speechEngine, std::string settingsPath, QWidget *parent)
    : QMainWindow(parent),
      Table1(lexicon::lexiconLayout()),
      CurrentRecordTable(lexicon::lexiconLayout()),
      TempTable(lexicon::scratchLayout()),
      DoubleTable(index::duplicatesLayout()),
      Table2(phonetics::alphabetLayout()),
      prompts_(prompts),
      wordForms_(wordForms),
      panelEdits_(CurrentRecordTable, Table1),
      history_(Table1),
      feedback_(prompts, [this](const QString &text) { showStatus(text); }),
      tts_(std::move(speechEngine), feedback_),
      settingsPath_(std::move(settingsPath))
{
    setObjectName(QStringLiteral("Form1"));
    // Settings are restored and speech is started only after FormCreate has built every widget.
    FormCreate();
    RestoreProperties();
    startSpeech();
}

MainWindow::~MainWindow()
{
    // The history change handler is cleared first, so changes made during teardown do not call
    // back into the window.
    history_.setChangeHandler(nullptr);
    // The panel, grids and models observe the record tables, which are members and so die
    // before QWidget deletes its children: take those down first, while the window is whole,
    // with nothing of theirs reaching back into it (focus changes, removed tabs).
    Panel4->GraphemeEdit1->removeEventFilter(this);
    // The filters on both edit boxes are removed before those boxes are destroyed.
    Panel4->PhonemeEdit->removeEventFilter(this);
    // This cuts every child's signal connections to the window, so signals fired while children
    // die reach no window slot.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    // takeCentralWidget hands back ownership. Deleting it here destroys the panel, grids and their
    // models, which unregister from the tables while the tables still exist.
    delete takeCentralWidget();
    // Speech is shut down last, after the widgets that might use it are gone.
    tts_.TTSDone();
}

QString MainWindow::applicationTitle()
{
    // The title is the program file's name without its extensions; for example, a program file
    // named tool.bin gives tool.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

std::string MainWindow::defaultSettingsPath()
{
    const QString name = applicationTitle() + QStringLiteral(".xml");
    const QString programFolder = QCoreApplication::applicationDirPath();
    // An installed program (under /usr) keeps its settings with the user even when root may write there.
    if (QFileInfo(programFolder).isWritable() && !programFolder.startsWith(QStringLiteral("/usr/")))
        return pathBytes(QDir(programFolder).filePath(name));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/lexorama");
    // Otherwise the user's config location gets a lexorama folder, created if missing, holding a
    // fixed file name.
    QDir().mkpath(config);
    return pathBytes(QDir(config).filePath(QStringLiteral("lexorama.xml")));
}

void MainWindow::FormCreate()
{
    // buildLayout must come first, because the following steps use the grids, panel and menu_ it
    // creates.
    buildLayout();
    buildActions();
    buildPopupMenus();
    wireCommands();
    wireLexicon();
    wirePhonetics();
    wireStress();
    // panelReader_ must exist before readingCommands_, which is given a reference to it.
    panelReader_ = std::make_unique<EditPanelReader>(*Panel4, [this] { Table1AfterScroll(); });
    readingCommands_ = std::make_unique<speech::ReadingCommands>(tts_, Table1, *panelReader_, feedback_);
    wireSpeech();
    wireIndex();
    wireDuplicates();
    wireOptions();
    wireTools();
    wireCheck();
    wireHelp();
    wireExports();
    wireExchangeTransfer();
    wireTable();
    wireExchangeImport();
    wireExchangeStandard();
    wireUndo();
    wireFileCommands();
    wireWindowMemory();
    wireRecovery();

    // Scrolling Table1 and changes to either table now reach the window's refresh handlers.
    Table1.setAfterScroll([this] { Table1AfterScroll(); });
    lexiconWatch_ = std::make_unique<TableWatch>(Table1, [this] { lexiconChanged(); });
    panelWatch_ = std::make_unique<TableWatch>(CurrentRecordTable, [this] { panelChanged(); });
    // The tab handler is connected before the lexicon page is made current.
    connect(PageControl1, &QTabWidget::currentChanged, this, &MainWindow::PageControl1Change);
    PageControl1->setCurrentWidget(TabSheet1);

    // Lexicon dialogs start in the home folder, then in the open lexicon's (or the last chosen) one.
    IvonaDicOpenDialog = {QDir::homePath(), QString()};
    // The save dialog starts in the home folder, with the new lexicon's name proposed.
    SaveDialog1 = {QDir::homePath(), newLexiconName()};

    DBGrid1->setFocus();
    // Stays true until FormActivate has finished its startup loading.
    startingUp_ = true;
    // Whatever the wiring steps set, this item starts disabled.
    menu_->action(QStringLiteral("ReplacePhonemesMenuItem"))->setEnabled(false);
    PageControl1->setTabText(0, newLexiconName());
    caption_ = QStringLiteral("Lexorama");
    // updateCaption adds "*" when there are unsaved changes.
    updateCaption();
}

void MainWindow::buildLayout()
{
    // A first start uses most of the screen; later starts come back to the place the user left.
    resize(940, 588);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // For example, 1920x1080 available gives 1536x864. Any screen below 1175x735 falls back to
        // the 940x588 minimum.
        resize(std::max(940, available.width() * 4 / 5), std::max(588, available.height() * 4 / 5));
        // Centres the window in the available area.
        move(available.center() - rect().center());
    }

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(2);
    // The edit panel shows and edits CurrentRecordTable, not Table1.
    Panel4 = new EditPanel(CurrentRecordTable, central);
    column->addWidget(Panel4);
    column->addWidget(buildSearchBar());
    column->addWidget(buildPages(), 1);
    column->addWidget(buildBottomBar());
    setCentralWidget(central);

    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusBar1, 1);
    // The menu bar is built after the central widget, and QMainWindow creates the bar on first
    // use.
    menu_ = std::make_unique<MainMenu>(this);
}

QWidget *MainWindow::buildSearchBar()
{
    // A 50 px band holding the search, sort, column-width and filter controls.
    auto *bar = fixedBar(this, "Panel1", 50);
    auto *row = static_cast<QHBoxLayout *>(bar->layout());
    auto *findLabel = new QLabel(QStringLiteral("Поиск "), bar);
    FindLabeledEdit = new QLineEdit(bar);
    FindLabeledEdit->setObjectName(QStringLiteral("FindLabeledEdit"));
    FindLabeledEdit->setMinimumWidth(220);
    findLabel->setBuddy(FindLabeledEdit);
    auto *caseBox = new QCheckBox(QStringLiteral("регистр"), bar);
    caseBox->setObjectName(QStringLiteral("SearchOptionCheckBox"));
    SortToggleBox1 = new QPushButton(QStringLiteral("Сортировка"), bar);
    SortToggleBox1->setObjectName(QStringLiteral("SortToggleBox1"));
    // The sort button is checkable, so it works as an on/off switch and not as a plain command.
    SortToggleBox1->setCheckable(true);
    SortToggleBox1->setToolTip(QStringLiteral("Щелкните левой кнопкой мыши\nна заголовке столбца"));
    auto *columnsButton = new QPushButton(QStringLiteral("<->"), bar);
    columnsButton->setObjectName(QStringLiteral("ColumnsButton"));
    columnsButton->setToolTip(QStringLiteral("Подбор ширины столбцов"));
    connect(columnsButton, &QPushButton::clicked, this, &MainWindow::ColumnsButtonClick);
    auto *filterLabel = new QLabel(QStringLiteral("Фильтр"), bar);
    filterLabel->setObjectName(QStringLiteral("Label5"));
    WordsComboBoxEx1 = new CloseUpComboBox(bar);
    WordsComboBoxEx1->setObjectName(QStringLiteral("WordsComboBoxEx1"));
    WordsComboBoxEx1->addItems({QStringLiteral("Все слова"), QStringLiteral("Новые слова"),
                                QStringLiteral("Повторные слова"), QStringLiteral("Фонемы различаются"),
                                QStringLiteral("Полные дубликаты")});
    // The filter starts on its first entry.
    WordsComboBoxEx1->setCurrentIndex(0);
    for (QWidget *w : std::initializer_list<QWidget *>{findLabel, FindLabeledEdit, caseBox, SortToggleBox1,
                                                        columnsButton, filterLabel, WordsComboBoxEx1})
        row->addWidget(w);
    // The trailing stretch packs the controls to the left.
    row->addStretch();
    return bar;
}

QWidget *MainWindow::buildPages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *lexiconRow = new QHBoxLayout(TabSheet1);
    lexiconRow->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new LexiconGrid(TabSheet1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The model is parented to its grid, so it is destroyed along with the grid in the destructor.
    DataSource1 = new LexiconTableModel(Table1, allColumns(Table1.layout()), DBGrid1);
    DBGrid1->setTableModel(DataSource1);
    lexiconRow->addWidget(DBGrid1, 1);

    DBGrid2 = new LexiconGrid(TabSheet1);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    // The alphabet grid shows fields 0 and 1 of Table2.
    DataSource2 = new LexiconTableModel(Table2, {{0, QStringLiteral("Символ")}, {1, QStringLiteral("Примеры")}}, DBGrid2);
    DBGrid2->setTableModel(DataSource2);
    QFont alphabetFont(QStringLiteral("Lucida Sans Unicode"));
    DBGrid2->setFont(alphabetFont);
    DBGrid2->setFixedWidth(276);
    // The column widths are set after the model is attached, because the columns exist only once
    // it is set.
    DBGrid2->setColumnWidth(0, 72);
    DBGrid2->setColumnWidth(1, 300);
    lexiconRow->addWidget(DBGrid2);
    PageControl1->addTab(TabSheet1, newLexiconName());

    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto *duplicatesRow = new QHBoxLayout(TabSheet2);
    duplicatesRow->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Horizontal, TabSheet2);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    DBGrid3 = new LexiconGrid(splitter);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    // The third column's text is computed for each record from verificationMarks_, so it cannot be
    // edited. Its Tag field only orders the rows when its title is clicked.
    const auto foundIn = [this](lexicon::Bookmark record) {
        return qtText(verificationMarks_.dictionaryOf(Table1, record));
    };
    // DataSource3 also reads Table1, so the lexicon grid and this grid show the same records and
    // cursor.
    DataSource3 = new LexiconTableModel(Table1, {{lexicon::Grapheme, QStringLiteral("Слово")},
                                                 {lexicon::PhonemeField, QStringLiteral("Фонема")},
                                                 {lexicon::Tag, QStringLiteral("Найдено в словаре"), foundIn},
                                                 {lexicon::Lexname, QStringLiteral("Словарь")},
                                                 {lexicon::Comment, QStringLiteral("Комментарий")}}, DBGrid3);
    DBGrid3->setTableModel(DataSource3);
    auto *right = new QWidget(splitter);
    auto *rightRow = new QHBoxLayout(right);
    rightRow->setContentsMargins(0, 0, 0, 0);
    DoubleDBGrid = new LexiconGrid(right);
    DoubleDBGrid->setObjectName(QStringLiteral("DoubleDBGrid"));
    // The duplicates grid reads DoubleTable, which has three fields: word, phoneme and dictionary.
    DataSourceDouble = new LexiconTableModel(DoubleTable, {{0, QStringLiteral("Слово")}, {1, QStringLiteral("Фонема")},
                                                           {2, QStringLiteral("Словарь")}}, DoubleDBGrid);
    DoubleDBGrid->setTableModel(DataSourceDouble);
    rightRow->addWidget(DoubleDBGrid, 1);
    auto *doublePanel = new QWidget(right);
    doublePanel->setFixedWidth(153);
    auto *doublePanelColumn = new QVBoxLayout(doublePanel);
    DoublePhonemeEdit = new QLineEdit(doublePanel);
    DoublePhonemeEdit->setObjectName(QStringLiteral("DoublePhonemeEdit"));
    // The phoneme box on the duplicates page starts hidden.
    DoublePhonemeEdit->setVisible(false);
    doublePanelColumn->addWidget(DoublePhonemeEdit);
    doublePanelColumn->addStretch();
    rightRow->addWidget(doublePanel);
    splitter->addWidget(DBGrid3);
    splitter->addWidget(right);
    // Sets the initial widths of the left and right parts of the splitter.
    splitter->setSizes({512, 420});
    duplicatesRow->addWidget(splitter);
    PageControl1->addTab(TabSheet2, QStringLiteral("Дубликаты"));

    TabSheet3 = new QWidget(PageControl1);
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto *checkRow = new QHBoxLayout(TabSheet3);
    checkRow->setContentsMargins(0, 0, 0, 0);
    CheckView = new CheckFindingsView(TabSheet3);
    checkRow->addWidget(CheckView);
    // The third tab holds the check findings view.
    PageControl1->addTab(TabSheet3, QStringLiteral("Проверка"));
    return PageControl1;
}

QWidget *MainWindow::buildBottomBar()
{
    auto *bar = fixedBar(this, "Panel5", 33);
    auto *row = static_cast<QHBoxLayout *>(bar->layout());

    ToolBar1 = new QToolBar(bar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(24, 24));
    // Each entry pairs a hint with a standard style icon. The actions are given a tooltip here and
    // not connected here.
    const std::pair<const char *, QStyle::StandardPixmap> readButtons[] = {
        {"Слово со словарем", QStyle::SP_MediaPlay},
        {"Список слов без словарей", QStyle::SP_MediaSeekForward},
        {"Фонема", QStyle::SP_MediaPlay},
        {"Список фонем", QStyle::SP_MediaSeekForward},
        {"Остановить", QStyle::SP_MediaStop},
    };
    for (const auto &[hint, icon] : readButtons)
        ToolBar1->addAction(style()->standardIcon(icon), QString::fromUtf8(hint))->setToolTip(QString::fromUtf8(hint));
    row->addWidget(ToolBar1);

    // There is one non-empty hint for each Button in enum order, so DBNavigator1 shows all ten
    // buttons.
    const std::array<QString, RecordNavigator::ButtonCount> hints = {
        QStringLiteral("Первая"), QStringLiteral("Предыдущая"), QStringLiteral("Следующая"),
        QStringLiteral("Последняя"), QStringLiteral("Вставить"), QStringLiteral("Удалить"),
        QStringLiteral("Редактировать"), QStringLiteral("Отправить"), QStringLiteral("Отмена"),
        QStringLiteral("Обновить ")};
    DBNavigator1 = new RecordNavigator(hints, bar);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setTable(&Table1);
    // A delete goes ahead only when the user answers yes.
    DBNavigator1->setConfirmDelete([this] { return prompts_.question(applicationTitle(), QStringLiteral("Удалить запись?")); });
    // DBNavigator1Click runs after the button's action on Table1.
    connect(DBNavigator1, &RecordNavigator::clicked, this, &MainWindow::DBNavigator1Click);
    row->addWidget(DBNavigator1);

    ToolBar2 = new QToolBar(bar);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    // ToolBar2 is laid out but starts hidden and disabled.
    ToolBar2->setVisible(false);
    ToolBar2->setEnabled(false);
    row->addWidget(ToolBar2);
    row->addStretch();

    std::array<QString, RecordNavigator::ButtonCount> alphabetHints = hints;
    // Clearing these four hints leaves DBNavigator2 with First, Prior, Next, Last, Delete and
    // Refresh. No confirmation is set, so its Delete goes ahead whenever Table2 is not empty.
    for (auto b : {RecordNavigator::Insert, RecordNavigator::Edit, RecordNavigator::Post, RecordNavigator::Cancel})
        alphabetHints[b].clear();
    DBNavigator2 = new RecordNavigator(alphabetHints, bar);
    DBNavigator2->setObjectName(QStringLiteral("DBNavigator2"));
    DBNavigator2->setTable(&Table2);
    row->addWidget(DBNavigator2);
    return bar;
}

void MainWindow::buildActions()
{
    DataSetDelete = new QAction(QStringLiteral("&Удалить"), this);
    DataSetDelete->setObjectName(QStringLiteral("DataSetDelete"));
    DataSetDelete->setToolTip(QStringLiteral("Удалить"));
    // Shift+Del and F12 both run DataSetDeleteExecute.
    DataSetDelete->setShortcuts({QKeySequence(QStringLiteral("Shift+Del")), QKeySequence(Qt::Key_F12)});
    connect(DataSetDelete, &QAction::triggered, this, &MainWindow::DataSetDeleteExecute);
    // The action is added to the window, so its shortcuts work without a menu.
    addAction(DataSetDelete);
}

QAction *MainWindow::popupItem(QWidget *owner, const char *caption, const char *name,
                               const std::function<void()> &handler)
{
    auto *a = new QAction(QString::fromUtf8(caption), owner);
    a->setObjectName(QString::fromLatin1(name));
    // An item without a handler is created but stays disabled.
    a->setEnabled(static_cast<bool>(handler)); // commands not in the program yet stand disabled
    if (handler)
        connect(a, &QAction::triggered, this, handler);
    // With the owner's ActionsContextMenu policy, added actions become its right-click menu.
    owner->addAction(a);
    return a;
}

void MainWindow::buildPopupMenus()
{
    // PopupMenu1: the lexicon grid, the duplicates page's left grid and the edit panel.
    for (QWidget *owner : std::initializer_list<QWidget *>{DBGrid1, DBGrid3, Panel4}) {
        owner->setContextMenuPolicy(Qt::ActionsContextMenu);
        popupItem(owner, "Фонема", "PhonemePopupMenuItem", [this] { PhonemePopupMenuItemClick(); });
        popupItem(owner, "Обновить фонемы в помеченных записях", "UpdateMarkedPhonemesMenuItem",
                  [this] { UpdateMarkedPhonemesMenuItemClick(); });
        popupItem(owner, "Создать новые фонемы", "CreateNewPhonemesMenuItem", [this] { CreateNewPhonemesMenuItemClick(); });
        popupItem(owner, "Обновить все фонемы ниже курсора", "UpdateAllPhonemesMenuItem",
                  [this] { UpdateAllPhonemesMenuItemClick(); });
        popupItem(owner, "Удалить помеченные записи", "DeleteSelectedRecordsGrid1MenuItem",
                  [this] { DeleteSelectedRecordsGrid1MenuItemClick(); });
        popupItem(owner, "Удалить непомеченные записи", "DeleteUnSelectedRecordsGrid1MenuItem",
                  [this] { DeleteUnSelectedRecordsGrid1MenuItemClick(); });
        popupItem(owner, "Отметить все", "SelectAllFromDBGrid1MenuItem", [this] { SelectAllFromDBGrid1MenuItemClick(); });
        popupItem(owner, "Отменить отметку", "ClearSelectionGrid1MenuItem", [this] { ClearSelectionGrid1MenuItemClick(); });
    }
    // PopupMenu2: the duplicates grid.
    DoubleDBGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The duplicates grid has its own four-item menu.
    popupItem(DoubleDBGrid, "Экспорт данных", "ExportDoubleMenuItem", [this] { ExportDoublesMenuItemClick(); });
    popupItem(DoubleDBGrid, "Удалить помеченные записи", "DeleteSelectedRecordsDoubleGridMenuItem",
              [this] { DeleteSelectedRecordsDoubleGridMenuItemClick(); });
    popupItem(DoubleDBGrid, "Удалить непомеченные записи", "DeleteUnSelectedRecordsDoubleGridMenuItem",
              [this] { DeleteUnSelectedRecordsDoubleGridMenuItemClick(); });
    popupItem(DoubleDBGrid, "Отменить отметку", "ClearSelectionDoubleGridMenuItem",
              [this] { ClearSelectionDoubleGridMenuItemClick(); });
}

void MainWindow::connectMenuCommands(std::initializer_list<MenuCommand> commands)
{
    // enable() throws on an unknown name and skips hidden items, and its returned action is
    // connected either way.
    for (const auto &[name, handler] : commands)
        connect(menu_->enable(QString::fromLatin1(name)), &QAction::triggered, this, handler);
}

void MainWindow::wireCommands()
{
    connectMenuCommands({
        {"SclonenieMenuItem", &MainWindow::SclonenieMenuItemClick},
    });

    QAction *autoPhoneme = menu_->enable(QStringLiteral("AutoPhonemeMenuItem"));
    // Automatic phoneme filling starts on. The autoload item is enabled but left unchecked here.
    autoPhoneme->setChecked(true);
    menu_->enable(QStringLiteral("AutoloadDicMenuItem"));

}

QAction *MainWindow::menuAction(const QString &name) const
{
    return menu_->action(name);
}

QString MainWindow::statusText() const
{
    return StatusBar1->text();
}

void MainWindow::showStatus(const QString &text)
{
    StatusBar1->setText(text);
}

void MainWindow::showRecordCount()
{
    showStatus(QStringLiteral("Всего - ") + QString::number(Table1.recordCount()));
}

void MainWindow::showFileCaption(const QString &path)
{
    // The caption takes the form "title (path)". updateCaption may then add "*".
    caption_ = applicationTitle() + QStringLiteral(" (") + path + QLatin1Char(')');
    updateCaption();
}

void MainWindow::updateCaption()
{
    setWindowTitle(unsavedChanges() ? caption_ + QLatin1Char('*') : caption_);
}

bool MainWindow::unsavedChanges() const
{
    // Changes are unsaved if the undo history has moved from the saved state, Table1 is in edit,
    // or the panel holds edits not yet posted.
    return history_.stateId() != savedStateId_ || Table1.isEditing() || panelEdits_.pending();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The zero-delay timer runs FormActivate after the show event has finished, so the window is
    // on screen during startup loading.
    if (!activated_)
        QTimer::singleShot(0, this, &MainWindow::FormActivate);
}

void MainWindow::FormActivate()
{
    // Two show events before the timer fires can queue two calls, so only the first one runs.
    if (activated_)
        return;
    activated_ = true;
    // Dictionaries are loaded at startup only when autoload is checked. Speech is warmed up first.
    const bool autoload = menuAction(QStringLiteral("AutoloadDicMenuItem"))->isChecked();
    if (autoload) {
        tts_.warmUp();
        loadDictionariesAtStartUp();
    }
    startingUp_ = false;
    // The loaded message appears only if autoload ran and List2 ended up non-empty.
    showStatus(autoload && !List2.empty() ? QStringLiteral("Словари загружены.") : QStringLiteral("Готово."));
    LoadUserOptions();
    // Recovery is offered last, after the user options are loaded.
    offerRecovery();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A refused close ignores the event, so the window stays open.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    StoreProperties();
    // The recovery data is dropped only after the properties are stored.
    discardRecovery();
    event->accept();
}

bool MainWindow::FormCloseQuery()
{
    // An answer to the question about unsaved changes was an answer to closing too.
    const bool askedAboutChanges = unsavedChanges();
    // If settling the changes fails or is cancelled, the window stays open.
    if (!settleUnsavedChanges())
        return false;
    // The closing question is asked only when no unsaved-changes question came before it.
    if (!askedAboutChanges && !prompts_.question(applicationTitle(), QStringLiteral("Завершить работу?")))
        return false;
    // The tables are emptied only once closing is certain.
    emptyLexiconTables();
    DBFMemoryErase();
    return true;
}

} // namespace lexorama::app
