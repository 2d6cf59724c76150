#pragma once

#include "exchange/csv_import.h"
#include "exchange/text_encoding.h"

#include <QDialog>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QLineEdit;
class QTableWidget;

namespace lexorama::lexicon {
class RecordTable;
}

namespace lexorama::app {

class Prompts;

/// "Импорт данных из файла": shows a delimited text file decoded, previews its first rows, lets
/// the user map grid columns to the target table's fields by clicks (a field in the list, then a
/// column header) and appends one record per file row from the chosen first row on. The file's
/// bytes are kept as read, so every change of the encoding box decodes them afresh.
class TextImportDialog : public QDialog {
    Q_OBJECT

public:
    TextImportDialog(Prompts &prompts, QWidget *parent);

    /// Loads a file into the dialog and prepares the preview; false (after telling the user) when
    /// the file cannot be read.
    bool CSVDocImport(const QString &fileName, lexicon::RecordTable &target);
    /// What the last import appended: the status bar reports it.
    const exchange::ImportCounts &counts() const { return counts_; }
    /// The folder the last imported file came from; empty before the first import.
    QString importDirectory;

    QLabel *Label1 = nullptr;
    QSpinBox *FirstRowEdit = nullptr;
    QCheckBox *UTF8CheckBox = nullptr;
    QLabel *Label2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QListWidget *ListBox1 = nullptr;
    QTableWidget *StringGrid1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *SeparatorEdit = nullptr;
    QPushButton *ImportButton = nullptr;
    QPushButton *CloseButton = nullptr;

    /// Most of a large file the memo shows: the preview appears at once whatever the file's size.
    static constexpr int kMemoLimit = 256 * 1024;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    /// Esc is the cancel button: it asks before the dialog closes.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildTopBand();
    QWidget *buildMiddleBand();
    QWidget *buildBottomBand();
    void decode();
    std::string_view text() const;
    void PrepareImport();
    void EraseGrid();
    bool CheckImportFields() const;
    void Importing();
    void UTF8CheckBoxChange();
    void SeparatorEditChange();
    void ListBox1Click();
    void StringGrid1HeaderClick(int column);
    void ImportButtonClick();
    void CloseButtonClick();
    void FormActivate();
    void FormCloseQuery();
    exchange::TextEncoding chosenEncoding() const;
    void showEncoding(exchange::TextEncoding encoding);

    Prompts &prompts_;
    lexicon::RecordTable *target_ = nullptr;
    QString fileName_;
    std::string bytes_;       // the file as read
    exchange::TextEncoding fileEncoding_ = exchange::TextEncoding::Utf8;
    std::unique_ptr<exchange::DecodedText> decoded_; // bytes_ as the encoding box says
    std::string separator_ = ";";
    exchange::ImportCounts counts_;
    bool importCancelled_ = false;
    bool importing_ = false;
    int closeResult_ = -1;    // a close asked for while importing, done when the import ends
};

} // namespace lexorama::app
