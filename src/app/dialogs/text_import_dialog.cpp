/*
 * Imports a delimited text file into a record table. CSVDocImport reads the whole file, lists the
 * table's fields after a "Снять отметку" entry, detects the encoding, decodes the bytes and fills
 * a preview grid. The user maps a column by selecting a field and then clicking the column's
 * header, which takes the field's name; the import uses only headers that equal a field name. The
 * import runs on the calling thread, and a feedback object pumps events between rows so that
 * "Отмена" can set a cancel flag. done() keeps the dialog and its decoded buffer alive until the
 * import ends.
 */
#include "app/dialogs/text_import_dialog.h"

#include "app/conversion/path_bytes.h"
#include "app/prompts/prompts.h"
#include "app/conversion/qt_text.h"
#include "common/feedback.h"
#include "common/utf8.h"
#include "exchange/csv_reader.h"
#include "lexicon/record_table.h"
#include "lexicon/whole_file.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexorama::app {

namespace {

const QString kCaption = QStringLiteral("Импорт данныx"); // its last letter is a Latin x, as it always was

// The same hint serves as the tooltip of both the field list and the grid.
QString mappingHint()
{
    return QStringLiteral("Для установления соответствия между полями, отметьте \"мышью\"\n"
                          "поле в левой колонке,  затем соответствующее поле в заголовке таблицы в правой части.");
}

// Column 0 gives "Field1". A header click with no field selected puts this text back, which is how
// a column's mapping is cleared.
QString headerText(int column)
{
    return QStringLiteral("Field") + QString::number(column + 1);
}

/// The import's feedback: the dialog's progress bar, the busy cursor, and the window's events
/// between rows, so that the cancel button can be pressed.
class DialogImportFeedback : public Feedback {
public:
    // cancelled_ refers to the dialog's importCancelled_, which CloseButtonClick can set while
    // processEvents runs inside progress.
    DialogImportFeedback(Prompts &prompts, QProgressBar &bar, const bool &cancelled)
        : prompts_(prompts), bar_(bar), cancelled_(cancelled)
    {
    }
    void message(const std::string &text) override { prompts_.message(QString::fromStdString(text)); }
    void failure(const std::string &text) override { prompts_.failure(QString::fromStdString(text)); }
    void busy(bool on) override { prompts_.setBusy(on); }
    bool progress(std::size_t done, std::size_t total, const std::string &) override
    {
        // The bar shows a percentage: 30 of 120 rows gives 25; a total of 0 shows 100.
        bar_.setValue(total ? static_cast<int>(done * 100 / total) : 100);
        // Lets clicks, and the "Отмена" button, reach the dialog between rows.
        QCoreApplication::processEvents();
        // Reports false once the cancel flag has been set.
        return !cancelled_;
    }

private:
    Prompts &prompts_;
    QProgressBar &bar_;
    const bool &cancelled_;
};

} // namespace

TextImportDialog::TextImportDialog(Prompts &prompts, QWidget *parent) : QDialog(parent), prompts_(prompts)
{
    setObjectName(QStringLiteral("ImportForm"));
    setWindowTitle(QStringLiteral("Импорт данных из файла"));
    resize(643, 470);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTopBand());
    layout->addWidget(buildMiddleBand(), 1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setReadOnly(true);
    layout->addWidget(Memo1, 1);
    layout->addWidget(buildBottomBand());
    // Centres the dialog on the primary screen when there is one.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QWidget *TextImportDialog::buildTopBand()
{
    auto *band = new QWidget(this);
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Начинать со строки №:"), band);
    FirstRowEdit = new QSpinBox(band);
    FirstRowEdit->setObjectName(QStringLiteral("FirstRowEdit"));
    // The first file row to import, from 1 to 10000; CSVDocImport sets it back to 1 for each new
    // file.
    FirstRowEdit->setRange(1, 10000);
    FirstRowEdit->setValue(1);
    Label1->setBuddy(FirstRowEdit);
    UTF8CheckBox = new QCheckBox(QStringLiteral("Кодировка UTF8"), band);
    UTF8CheckBox->setObjectName(QStringLiteral("UTF8CheckBox"));
    // Three states for three choices: checked UTF-8, unchecked Windows-1251, partly checked
    // UTF-16.
    UTF8CheckBox->setTristate(true);
    UTF8CheckBox->setCheckState(Qt::Checked);
    connect(UTF8CheckBox, &QCheckBox::stateChanged, this, &TextImportDialog::UTF8CheckBoxChange);
    Label2 = new QLabel(QStringLiteral("Выполнение:"), band);
    ProgressBar1 = new QProgressBar(band);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    row->addWidget(Label1);
    row->addWidget(FirstRowEdit);
    row->addWidget(UTF8CheckBox);
    row->addWidget(Label2);
    row->addWidget(ProgressBar1, 1);
    return band;
}

QWidget *TextImportDialog::buildMiddleBand()
{
    auto *band = new QWidget(this);
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    ListBox1 = new QListWidget(band);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFixedWidth(128);
    // One field at a time is chosen for the next header click.
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setToolTip(mappingHint());
    connect(ListBox1, &QListWidget::itemClicked, this, &TextImportDialog::ListBox1Click);
    // The grid is 1 by 1 until PrepareImport sizes it from the file.
    StringGrid1 = new QTableWidget(1, 1, band);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->horizontalHeader()->setSectionsClickable(true);
    // Cells can't be edited; headers change only through header clicks.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setToolTip(mappingHint());
    connect(StringGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TextImportDialog::StringGrid1HeaderClick);
    row->addWidget(ListBox1);
    row->addWidget(StringGrid1, 1);
    return band;
}

QWidget *TextImportDialog::buildBottomBand()
{
    auto *band = new QWidget(this);
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    Label3 = new QLabel(QStringLiteral("Разделитель полей:"), band);
    // One character at most; ";" is shown at first.
    SeparatorEdit = new QLineEdit(QStringLiteral(";"), band);
    SeparatorEdit->setObjectName(QStringLiteral("SeparatorEdit"));
    SeparatorEdit->setMaxLength(1);
    SeparatorEdit->setFixedWidth(32);
    Label3->setBuddy(SeparatorEdit);
    connect(SeparatorEdit, &QLineEdit::textChanged, this, &TextImportDialog::SeparatorEditChange);
    ImportButton = new QPushButton(QStringLiteral("&Да"), band);
    ImportButton->setObjectName(QStringLiteral("ImportButton"));
    ImportButton->setDefault(true);
    connect(ImportButton, &QPushButton::clicked, this, &TextImportDialog::ImportButtonClick);
    CloseButton = new QPushButton(QStringLiteral("&Отмена"), band);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CloseButton, &QPushButton::clicked, this, &TextImportDialog::CloseButtonClick);
    row->addWidget(Label3);
    row->addWidget(SeparatorEdit);
    row->addStretch(1);
    row->addWidget(ImportButton);
    row->addWidget(CloseButton);
    return band;
}

// When the file can't be read, the reason is shown and false returned, with the dialog's state
// untouched. On success it resets the counts, the first row and the field list. Row 0 of the list
// is "Снять отметку", so row n is the layout's field n-1. The bytes are kept so a change of
// encoding decodes them again without rereading the file.
bool TextImportDialog::CSVDocImport(const QString &fileName, lexicon::RecordTable &target)
{
    const lexicon::WholeFile file = lexicon::WholeFile::read(pathBytes(fileName));
    if (!file.ok()) {
        prompts_.message(QStringLiteral("ERROR: ") + fileName + QStringLiteral(": ") +
                         QString::fromStdString(file.reason()));
        return false;
    }
    fileName_ = fileName;
    target_ = &target;
    counts_ = {};
    FirstRowEdit->setValue(1);
    ListBox1->clear();
    ListBox1->addItem(QStringLiteral("Снять отметку"));
    for (const lexicon::FieldDef &field : target.layout().fields())
        ListBox1->addItem(QString::fromStdString(field.name));
    bytes_.assign(file.bytes());
    // The detected encoding also picks the byte order whenever UTF-16 is chosen later.
    fileEncoding_ = exchange::detectEncoding(bytes_);
    showEncoding(fileEncoding_);
    decode();
    PrepareImport();
    return true;
}

// Partly checked means UTF-16: big-endian only when the file was detected as big-endian, otherwise
// little-endian; a Windows-1251 file switched to this state is read as little-endian.
exchange::TextEncoding TextImportDialog::chosenEncoding() const
{
    switch (UTF8CheckBox->checkState()) {
    case Qt::Checked:
        return exchange::TextEncoding::Utf8;
    case Qt::Unchecked:
        return exchange::TextEncoding::Cp1251;
    case Qt::PartiallyChecked:
        break;
    }
    return fileEncoding_ == exchange::TextEncoding::Utf16BE ? exchange::TextEncoding::Utf16BE
                                                            : exchange::TextEncoding::Utf16LE;
}

// Sets the encoding box to an encoding without running its handler.
void TextImportDialog::showEncoding(exchange::TextEncoding encoding)
{
    // Blocks stateChanged so that setting the state doesn't call UTF8CheckBoxChange again.
    const QSignalBlocker blocker(UTF8CheckBox);
    switch (encoding) {
    case exchange::TextEncoding::Utf8:
        UTF8CheckBox->setCheckState(Qt::Checked);
        UTF8CheckBox->setText(QStringLiteral("UTF8"));
        break;
    case exchange::TextEncoding::Cp1251:
        UTF8CheckBox->setCheckState(Qt::Unchecked);
        UTF8CheckBox->setText(QStringLiteral("Ansi"));
        break;
    case exchange::TextEncoding::Utf16LE:
    case exchange::TextEncoding::Utf16BE:
        UTF8CheckBox->setCheckState(Qt::PartiallyChecked);
        UTF8CheckBox->setText(QStringLiteral("Unicode"));
        break;
    }
}

// Decodes the file's bytes as the encoding box says and shows the text (the start of it, for a
// large file) in the memo.
void TextImportDialog::decode()
{
    // text() is a view into decoded_, so replacing or resetting decoded_ ends every view taken
    // from it.
    decoded_ = std::make_unique<exchange::DecodedText>(exchange::decodeText(bytes_, chosenEncoding()));
    // The memo shows only the start of the text, limited by kMemoLimit.
    const std::string_view start = utf8::cutToWidth(text(), kMemoLimit);
    QString shown = qtText(start);
    // Replacing CRLF first matters: "a\r\nb" becomes "a\nb", not "a\n\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Memo1->setPlainText(shown);
}

std::string_view TextImportDialog::text() const
{
    // Empty before the first decode and after FormCloseQuery.
    return decoded_ ? decoded_->text() : std::string_view();
}

void TextImportDialog::EraseGrid()
{
    StringGrid1->setRowCount(1);
    StringGrid1->setColumnCount(1);
}

// The preview: the first rows of the file (1, or 5 when it has more than one), as many columns as
// the longest row of the whole file has (a column may first appear far down), headers "Field1",
// "Field2", ... (which clears the mapping).
void TextImportDialog::PrepareImport()
{
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    EraseGrid();
    constexpr int kMostPreviewRows = 5;
    // Reads at most five rows for the preview.
    const auto rows = exchange::CsvReader(text(), separator_).readRows(kMostPreviewRows);
    // Three rows in the file give five preview rows, the last two empty; zero or one row gives
    // one.
    const int previewRows = rows.size() > 1 ? kMostPreviewRows : 1;
    // A second reader scans the whole text for its widest row, with at least one column even for
    // an empty file.
    const int columns = std::max<int>(1, static_cast<int>(exchange::CsvReader(text(), separator_).widestRow()));
    StringGrid1->setColumnCount(columns);
    StringGrid1->setRowCount(previewRows);
    for (int c = 0; c < columns; ++c) {
        // New default headers, so every mapping is lost whenever the preview is rebuilt.
        StringGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(headerText(c)));
        for (int r = 0; r < previewRows; ++r) {
            // Cells past the end of a short row or past the file's last row stay empty.
            const bool inFile = static_cast<std::size_t>(r) < rows.size() && static_cast<std::size_t>(c) < rows[r].size();
            StringGrid1->setItem(r, c, new QTableWidgetItem(inFile ? QString::fromStdString(rows[r][c]) : QString()));
        }
    }
}

// True when at least one column header equals a field name of the target; false when no file has
// been loaded.
bool TextImportDialog::CheckImportFields() const
{
    if (!target_)
        return false;
    for (int c = 0; c < StringGrid1->columnCount(); ++c) {
        const std::string header = StringGrid1->horizontalHeaderItem(c)->text().toStdString();
        for (const lexicon::FieldDef &field : target_->layout().fields())
            if (field.name == header)
                return true;
    }
    return false;
}

// The check box has already changed; its new state picks the encoding, e.g. unchecking gives
// Windows-1251 and the label "Ansi". The text is then decoded again and the preview rebuilt, which
// clears the mapping.
void TextImportDialog::UTF8CheckBoxChange()
{
    showEncoding(chosenEncoding());
    decode();
    PrepareImport();
}

void TextImportDialog::SeparatorEditChange()
{
    const QString text = SeparatorEdit->text();
    if (text.isEmpty())
        return; // an emptied edit changes nothing
    separator_ = text.left(1).toStdString(); // one whole character, however many bytes it takes
    // A new separator rebuilds the preview and clears the mapping.
    PrepareImport();
}

// Choosing "Снять отметку" drops the selection, so the next header click puts the default name
// back.
void TextImportDialog::ListBox1Click()
{
    if (ListBox1->currentRow() == 0) {
        ListBox1->clearSelection();
        ListBox1->setCurrentRow(-1);
    }
}

// With a field selected, the header takes its name, otherwise "FieldN" again. One field may be
// given to two columns; each column is matched by its own header.
void TextImportDialog::StringGrid1HeaderClick(int column)
{
    const QListWidgetItem *chosen = ListBox1->currentRow() > 0 ? ListBox1->currentItem() : nullptr;
    StringGrid1->horizontalHeaderItem(column)->setText(chosen ? chosen->text() : headerText(column));
}

// The dialog is accepted whichever branch ran, even after the mapping message or a "no" answer.
void TextImportDialog::ImportButtonClick()
{
    if (!CheckImportFields()) {
        prompts_.message(QStringLiteral("Для импорта данных укажите соответствие полей."));
    } else if (prompts_.question(kCaption, QStringLiteral("Импортировать данные?"))) {
        // The button stays disabled during the import so that a click during processEvents can't
        // start a second one; FormCloseQuery enables it again.
        importCancelled_ = false;
        ImportButton->setEnabled(false);
        Importing();
    }
    accept();
}

void TextImportDialog::Importing()
{
    // Maps each column to its field's index in the layout, or to nothing. Headers "Field1" and
    // "Word", with Word as field 2, give {none, 2}.
    std::vector<std::optional<std::size_t>> fieldOfColumn(static_cast<std::size_t>(StringGrid1->columnCount()));
    for (int c = 0; c < StringGrid1->columnCount(); ++c) {
        const std::string header = StringGrid1->horizontalHeaderItem(c)->text().toStdString();
        const auto &fields = target_->layout().fields();
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto &f) { return f.name == header; });
        if (field != fields.end())
            fieldOfColumn[c] = static_cast<std::size_t>(field - fields.begin());
    }
    DialogImportFeedback feedback(prompts_, *ProgressBar1, importCancelled_);
    // While this is set, done() postpones closing, since processEvents inside progress can deliver
    // a close.
    importing_ = true;
    // The rows are read from text(), a view into decoded_; done() keeps that buffer alive until
    // this call returns.
    const exchange::ImportCounts counts =
        exchange::CsvImport(std::move(fieldOfColumn), static_cast<std::size_t>(FirstRowEdit->value()))
            .run(*target_, text(), separator_, feedback);
    importing_ = false;
    // Counts add up over several imports until the next showing or file load resets them.
    counts_.imported += counts.imported;
    counts_.errors += counts.errors;
}

// A "yes" sets the cancel flag, which the running import sees at its next progress call; the
// dialog is rejected either way.
void TextImportDialog::CloseButtonClick()
{
    if (prompts_.question(kCaption, QStringLiteral("Прервать импорт?")))
        importCancelled_ = true;
    reject();
}

// Escape without modifiers goes through "Отмена", so the user is asked as with a click instead of
// QDialog's plain reject.
void TextImportDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CloseButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TextImportDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing resets the counts.
    FormActivate();
}

void TextImportDialog::FormActivate()
{
    counts_ = {};
}

// A close while an import runs waits for the import to end: the rows it reads belong to the
// dialog's buffer.
void TextImportDialog::done(int result)
{
    // While importing, only the result is kept, and the dialog stays open.
    if (importing_) {
        closeResult_ = result;
        return;
    }
    // A postponed result wins: "Отмена" during an import stores Rejected, and when
    // ImportButtonClick's accept() arrives afterwards, the dialog still closes as rejected. -1
    // means no close is pending.
    if (closeResult_ >= 0)
        result = std::exchange(closeResult_, -1);
    FormCloseQuery();
    QDialog::done(result);
}

// Frees the decoded text and raw bytes and enables the import button again, so the next use has to
// load a file with CSVDocImport.
void TextImportDialog::FormCloseQuery()
{
    decoded_.reset();
    bytes_ = {};
    EraseGrid();
    ImportButton->setEnabled(true);
}

} // namespace lexorama::app
