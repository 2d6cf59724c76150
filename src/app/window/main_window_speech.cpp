// The main window's speech: the voice selector, the rate, and the reading commands.
#include "app/widgets/edit_panel.h"
#include "app/application/error_text.h"
#include "app/widgets/lexicon_grid.h"
#include "app/widgets/lexicon_table_model.h"
#include "app/window/main_window.h"
#include "app/prompts/prompts.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace lexorama::app {

// Starts the engine before filling the selector, so the voice list, index and enabled state read
// back from tts_ already reflect the new engine.
void MainWindow::TTSInit()
{
    tts_.TTSInit();
    showVoices();
}

void MainWindow::showVoices()
{
    QComboBox *selector = Panel4->ComboBox1;
    // The blocker keeps clear, addItem and setCurrentIndex from emitting the selector's signals
    // while it is rebuilt; it is released when quiet leaves scope at the end of the method.
    const QSignalBlocker quiet(selector);
    selector->clear();
    for (const std::string &name : tts_.voiceNames())
        selector->addItem(QString::fromStdString(name));
    // The index comes from tts_, not from the previous selection, which clear has already
    // discarded.
    selector->setCurrentIndex(tts_.itemIndex());
    // One flag from tts_ governs both the selector and the read-word button, so without voices
    // neither can be used.
    selector->setEnabled(tts_.controlsEnabled());
    Panel4->ReadWordButton->setEnabled(tts_.controlsEnabled());
}

void MainWindow::ReinitTTSActionExecute()
{
    tts_.ReinitTTSActionExecute(Panel4->ComboBox1->currentIndex()); // shows the voices through the binding
}

// Puts the stored index ComboBox1ItemIndex into the selector and then reinitialises the engine
// with it, since ReinitTTSActionExecute reads the selector's current index.
void MainWindow::XMLPropStorage1RestoreProperties()
{
    {
        // The inner braces end the blocking before the reinit, so the selector's signals work
        // again by the time the engine answers.
        const QSignalBlocker quiet(Panel4->ComboBox1);
        Panel4->ComboBox1->setCurrentIndex(ComboBox1ItemIndex);
    }
    ReinitTTSActionExecute();
}

// Each reading action is owned by the window and added to it, so its shortcut works while the
// window is active even though the action sits on no menu or tool bar.
QAction *MainWindow::readingAction(const char *name, const QString &hint, const QKeySequence &key,
                                   const std::function<void()> &command)
{
    auto *a = new QAction(hint, this);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    connect(a, &QAction::triggered, this, command);
    addAction(a);
    return a;
}

// The order matters: the engine must exist before the stored voice index is applied to it. Any
// exception from either step leaves the selector showing whatever tts_ reports and shows the error
// text as a failure.
void MainWindow::startSpeech()
{
    try {
        TTSInit();
        XMLPropStorage1RestoreProperties();
    } catch (...) {
        showVoices(); // without an engine: no voices, reading reports that
        prompts_.failure(errorText(std::current_exception()));
    }
}

void MainWindow::wireSpeech()
{
    // Every time tts_ reports new voices, the selector is rebuilt from them.
    tts_.setVoicesChanged([this] { showVoices(); });
    // activated comes only from a user's choice, so the index set in showVoices is never sent back
    // to tts_.
    connect(Panel4->ComboBox1, &QComboBox::activated, this, [this](int index) { tts_.ComboBox1Change(index); });
    // The slider's tooltip shows the text tts_ returns for the new position.
    connect(Panel4->VoiceRateTrackBar, &QSlider::valueChanged, this, [this](int position) {
        Panel4->VoiceRateTrackBar->setToolTip(QString::fromStdString(tts_.VoiceRateTrackBarChange(position)));
    });
    connect(Panel4->ReinitTTSSpeedButton, &QToolButton::clicked, this, &MainWindow::ReinitTTSActionExecute);

    // These three commands are shared by the window actions, the panel buttons and the first tool
    // bar, so all of them run the same reading code.
    auto read = [this] { readingCommands_->ReadTextExecute(); };
    auto phoneme = [this] { readingCommands_->ReadPhonemeButtonClick(); };
    auto alias = [this] { readingCommands_->ReadAliasButtonClick(); };
    // F4 belongs to the declension command, so reading the alias has no key of its own.
    readingAction("ReadTextAction", QStringLiteral("Слово"), QKeySequence(Qt::Key_F2), read);
    readingAction("PhonemeAction", QStringLiteral("Фонема"), QKeySequence(Qt::Key_F3), phoneme);
    readingAction("AliasAction", QStringLiteral("Псевдоним"), QKeySequence(), alias);
    connect(Panel4->ReadWordButton, &QToolButton::clicked, this, read);
    connect(Panel4->ReadPhonemeButton, &QToolButton::clicked, this, phoneme);
    connect(Panel4->ReadAliasButton, &QToolButton::clicked, this, alias);

    // ToolBar1's existing actions are wired by position, so the bar must hold at most five
    // actions, in the order read, play dictionary, phoneme, play phoneme dictionary, stop.
    const QList<QAction *> bar = ToolBar1->actions();
    const std::function<void()> commands[] = {
        read,
        [this] { readingCommands_->StartPlayDicSpeedButtonClick(); },
        phoneme,
        [this] { readingCommands_->StartPlayPhonemeDicSpeedButtonClick(); },
        [this] { readingCommands_->StopPlaySpeedButtonClick(); },
    };
    for (int i = 0; i < bar.size(); ++i) {
        bar[i]->setEnabled(true);
        connect(bar[i], &QAction::triggered, this, commands[i]);
    }

    // The duplicates tool bar: pictures only, no hints.
    const std::pair<QStyle::StandardPixmap, std::function<void()>> doubles[] = {
        {QStyle::SP_MediaPlay, [this] { readingCommands_->ReadDoubleSpeedButtonClick(DoubleTable); }},
        {QStyle::SP_MediaSeekForward, [this] { readingCommands_->StartPlayDoublesSpeedButtonClick(DoubleTable); }},
        {QStyle::SP_MediaPlay, [this] { readingCommands_->DoublePhonemeSoundSpeedButtonClick(DoubleTable); }},
        {QStyle::SP_MediaSeekForward, [this] { readingCommands_->StartPlayDoublePhonemeSpeedButtonClick(DoubleTable); }},
        {QStyle::SP_MediaStop, [this] { readingCommands_->StopPlaySpeedButtonClick(); }},
    };
    // The new actions on ToolBar2 take ToolBar1's icon size, so the two bars match.
    ToolBar2->setIconSize(ToolBar1->iconSize());
    for (const auto &[icon, command] : doubles) {
        // Each action gets a standard style icon and empty text.
        QAction *a = ToolBar2->addAction(style()->standardIcon(icon), QString());
        connect(a, &QAction::triggered, this, command);
    }

    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // The view column is mapped to its table field through the model, so a reordered or hidden
        // column still names the right field.
        const std::size_t field = DataSource1->fieldOfColumn(index.column());
        readingCommands_->DBGrid1DblClick(Table1.layout()[field].name);
    });
    // A press on any of the three grids tells the reading commands that a cell was clicked.
    for (LexiconGrid *grid : {DBGrid1, DBGrid3, DoubleDBGrid})
        connect(grid, &QAbstractItemView::pressed, this, [this] { readingCommands_->gridCellClicked(); });
}

} // namespace lexorama::app
