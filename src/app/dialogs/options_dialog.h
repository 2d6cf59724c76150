#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lexorama {
class SettingsFile;
}

namespace lexorama::app {

class Prompts;

/// "Настройки": the user's own rule files that replace the built-in ones, and the check box
/// that switches them on as a whole. The dialog only holds the choice (and keeps it in the
/// settings file); the main window applies it after "Сохранить". "Отмена" brings back what was
/// last confirmed; closing the window keeps the unconfirmed edits for the next showing.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    OptionsDialog(Prompts &prompts, QWidget *parent);

    /// The four file boxes, each named after its user files key, in the order the user files
    /// list takes them: alphabet, rules, fixes, generator rules.
    std::vector<std::pair<std::string, QString>> userFiles() const;
    /// "Использовать настройки пользователя".
    bool useUserFiles() const;

    void RestoreProperties(const SettingsFile &settings);
    void StoreProperties(SettingsFile &settings) const;

    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QCheckBox *UserOptionsCheckBox = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    static constexpr std::size_t kFileCount = 4;
    struct Snapshot {
        std::array<QString, kFileCount> fileNames;
        bool useUserFiles = false;
    };

    QWidget *buildFilesPage();
    QWidget *buildButtonBar();
    void browse(std::size_t file);
    void FormShow();
    void OkButtonClick();
    void CancelButtonClick();
    void takeSnapshot();

    Prompts &prompts_;
    std::array<QLineEdit *, kFileCount> fileBoxes_{};
    Snapshot snapshot_;
};

} // namespace lexorama::app
