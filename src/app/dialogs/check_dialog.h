#pragma once

#include <QDialog>

namespace lexorama::app {

class EngineComboBox;

/// "Проверка словаря": the speech engine the lexicon is checked for.
class CheckDialog : public QDialog {
    Q_OBJECT

public:
    CheckDialog(QWidget *parent, const QString &engineName);

    QString engineName() const;

    EngineComboBox *Engine = nullptr;
};

} // namespace lexorama::app
