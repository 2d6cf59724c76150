/*
 * Builds the record edit panel: eight line edits, one per record field, laid out in three
 * captioned columns. Around them sit the save, add and reading buttons, three option check boxes
 * and a speech row with a voice list and rate slider. Each box is registered in boxes_ with its
 * field, and its textEdited signal goes to boxEdited, which writes the text into the shared
 * one-record table. The panel observes that table and calls showRecord on every notice, copying
 * each field back into its box. The writing_ flag keeps the panel's own write from coming back
 * into the box being typed in.
 */
#include "app/widgets/edit_panel.h"

#include "app/widgets/utf8_width_validator.h"
#include "app/conversion/qt_text.h"
#include "lexicon/lexicon_layout.h"
#include "lexicon/record_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace lexorama::app {

namespace {

// Phonetic boxes get a different font at 15 pixels; the others get 16 pixels.
QFont boxFont(bool phonetic)
{
    QFont font(phonetic ? QStringLiteral("Lucida Sans Unicode") : QStringLiteral("Arial"));
    font.setPixelSize(phonetic ? 15 : 16);
    return font;
}

// An auto-raised tool button with a standard style icon drawn at 22 by 22 pixels, named from the
// Latin-1 name.
QToolButton *speedButton(QWidget *parent, const char *name, QStyle::StandardPixmap icon, const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(22, 22));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

EditPanel::EditPanel(lexicon::RecordTable &record, QWidget *parent)
    : QWidget(parent), record_(record)
{
    using namespace lexicon;
    setObjectName(QStringLiteral("Panel4"));
    setFixedHeight(200);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    GraphemeEdit1 = addBox(Grapheme, "GraphemeEdit1", QStringLiteral("Слово"), false);
    GraphemeEdit2 = addBox(Grapheme2, "GraphemeEdit2", QStringLiteral("Слово (вариант написания)"), false);
    GraphemeEdit3 = addBox(Grapheme3, "GraphemeEdit3", QStringLiteral("Слово (вариант написания)"), false);
    PhonemeEdit = addBox(PhonemeField, "PhonemeEdit", QStringLiteral("Фонема"), true);
    AliasEdit = addBox(Alias, "AliasEdit", QStringLiteral("Псевдоним (аlias)"), false);
    GrammarEdit = addBox(Grammar, "GrammarEdit", QStringLiteral("Часть речи (необязательно)"), false);
    LexnameEdit = addBox(Lexname, "LexnameEdit", QStringLiteral("Словарь (необязательно)"), false);
    commentEdit = addBox(Comment, "commentEdit", QStringLiteral("Комментарий (необязательно)"), false);

    // Each inner list is one grid column; the box at row r takes grid rows 2r (caption) and 2r+1
    // (box). So the word column fills rows 0 to 5 and the phoneme column rows 0 to 3.
    const std::vector<std::vector<QLineEdit *>> columns = {
        {GraphemeEdit1, GraphemeEdit2, GraphemeEdit3},
        {PhonemeEdit, AliasEdit},
        {GrammarEdit, LexnameEdit, commentEdit},
    };
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        for (int r = 0; r < static_cast<int>(columns[static_cast<std::size_t>(c)].size()); ++r) {
            QLineEdit *box = columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            grid->addWidget(labelOf(box), r * 2, c);
            grid->addWidget(box, r * 2 + 1, c);
        }
        // Equal stretch makes the three field columns share spare width evenly.
        grid->setColumnStretch(c, 1);
    }

    SaveSpeedButton = speedButton(this, "SaveSpeedButton", QStyle::SP_DialogSaveButton, QStringLiteral("Сохранить"));
    AddSpeedButton = speedButton(this, "AddSpeedButton", QStyle::SP_FileDialogNewFolder, QStringLiteral("Добавить"));
    ReadWordButton = speedButton(this, "ReadWordButton", QStyle::SP_MediaPlay, QStringLiteral("Прочитать слово (F2)"));
    ReadPhonemeButton = speedButton(this, "ReadPhonemeButton", QStyle::SP_MediaPlay,
                                    QStringLiteral("Прочитать транскрипцию (F3)"));
    // F4 is the declension command: reading the alias has no key of its own.
    ReadAliasButton = speedButton(this, "ReadAliasButton", QStyle::SP_MediaPlay, QStringLiteral("Прочитать псевдоним"));
    PhonemesToggleBox = new QPushButton(QStringLiteral("Набор фонем 2"), this);
    PhonemesToggleBox->setObjectName(QStringLiteral("PhonemesToggleBox"));
    PhonemesToggleBox->setCheckable(true);

    // Reading buttons sit beside the boxes they read.
    auto *wordButtons = new QHBoxLayout;
    wordButtons->addWidget(SaveSpeedButton);
    wordButtons->addWidget(AddSpeedButton);
    wordButtons->addWidget(ReadWordButton);
    wordButtons->addStretch();
    // Row 6 lies just below the third word box, which ends at row 5.
    grid->addLayout(wordButtons, 6, 0);
    auto *phonemeButtons = new QHBoxLayout;
    phonemeButtons->addWidget(ReadPhonemeButton);
    phonemeButtons->addWidget(ReadAliasButton);
    phonemeButtons->addWidget(PhonemesToggleBox);
    phonemeButtons->addStretch();
    // The phoneme column has only two boxes, so rows 4 and 5 are free and its buttons span them.
    grid->addLayout(phonemeButtons, 4, 1, 2, 1);

    EditingCheckBox = checkBox(this, "EditingCheckBox", QStringLiteral("Редактирование словаря"));
    ReadFromIndexDicCheckBox = checkBox(this, "ReadFromIndexDicCheckBox", QStringLiteral("Читать из словарей"));
    ReadGrAndPhCheckBox = checkBox(this, "ReadGrAndPhCheckBox", QStringLiteral("Читать слово с фонемой"));
    auto *checks = new QVBoxLayout;
    checks->addWidget(EditingCheckBox);
    checks->addWidget(ReadFromIndexDicCheckBox);
    checks->addWidget(ReadGrAndPhCheckBox);
    checks->addStretch();
    // Column 3 holds the check boxes beside all six field rows.
    grid->addLayout(checks, 0, 3, 6, 1);

    auto *tts = new QHBoxLayout;
    tts->addWidget(new QLabel(QStringLiteral("TTS"), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(260);
    tts->addWidget(ComboBox1);
    ReinitTTSSpeedButton = speedButton(this, "ReinitTTSSpeedButton", QStyle::SP_BrowserReload,
                                       QStringLiteral("Перезагрузка TTS"));
    tts->addWidget(ReinitTTSSpeedButton);
    VoiceRateTrackBar = new QSlider(Qt::Horizontal, this);
    VoiceRateTrackBar->setObjectName(QStringLiteral("VoiceRateTrackBar"));
    // Rate runs from -10 to 10 and starts at 0, the value the tooltip text shows.
    VoiceRateTrackBar->setRange(-10, 10);
    VoiceRateTrackBar->setValue(0);
    VoiceRateTrackBar->setTickPosition(QSlider::TicksBelow);
    VoiceRateTrackBar->setToolTip(QStringLiteral("0 (Скорость чтения)"));
    VoiceRateTrackBar->setFixedWidth(200);
    tts->addWidget(VoiceRateTrackBar);
    tts->addStretch();
    // Row 7 spans all four columns, putting the speech row under everything else.
    grid->addLayout(tts, 7, 0, 1, 4);

    setLayout(grid);
    // Registering as observer comes only after boxes_ is complete, because every notice runs
    // showRecord over it. The first showRecord fills the boxes from the current record.
    record_.addObserver(this);
    showRecord();
}

EditPanel::~EditPanel()
{
    // Unregistering keeps the table from calling into a destroyed panel.
    record_.removeObserver(this);
}

QLineEdit *EditPanel::addBox(std::size_t field, const char *name, const QString &label, bool phonetic)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(boxFont(phonetic));
    // The field's width from the record layout bounds what the validator lets the box hold.
    box->setValidator(new Utf8WidthValidator(record_.layout()[field].width, box));
    auto *caption = new QLabel(label, this);
    caption->setBuddy(box);
    boxes_.push_back({box, caption, field});
    // textEdited fires only for the user's edits, not for setText, so showRecord filling the boxes
    // does not loop back into the record.
    connect(box, &QLineEdit::textEdited, this, [this, field](const QString &text) { boxEdited(field, text); });
    return box;
}

QLabel *EditPanel::labelOf(QLineEdit *box) const
{
    // A linear search over the eight boxes; a widget not made by addBox gives null.
    for (const Box &b : boxes_)
        if (b.box == box)
            return b.label;
    return nullptr;
}

void EditPanel::boxEdited(std::size_t field, const QString &text)
{
    // The table's change notices arrive during edit() and setText. writing_ makes showRecord
    // ignore them, so the box being typed in is not reset mid-edit.
    writing_ = true;
    record_.edit();
    record_.setText(field, text.toStdString());
    writing_ = false;
    // The signals go out after writing_ is cleared, so a slot that changes the table again gets
    // the boxes refreshed.
    emit edited();
    if (field == lexicon::Grapheme)
        emit wordEdited();
}

void EditPanel::showRecord()
{
    if (writing_)
        return;
    for (const auto &[box, label, field] : boxes_) {
        const std::string_view value = record_.text(field);
        const QString text = qtText(value);
        // Only boxes whose text differs are set, so unchanged boxes keep their cursor position and
        // undo history.
        if (box->text() != text)
            box->setText(text);
    }
}

} // namespace lexorama::app
