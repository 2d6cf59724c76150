#pragma once

#include "exchange/pls_alphabet.h"

#include <QDialog>

class QRadioButton;

namespace lexorama::app {
class EngineComboBox;
}

namespace lexorama::app {

/// "Экспорт в стандартный PLS": which alphabet the file's transcriptions are written in. IPA is
/// chosen at first: every engine that reads PLS reads it; X-SAMPA is for engines that ask for it.
class StandardPlsDialog : public QDialog {
    Q_OBJECT

public:
    explicit StandardPlsDialog(QWidget *parent);

    exchange::PlsAlphabet alphabet() const;
    /// The engine the file is written for ("polly", ...); empty for any engine.
    QString engineName() const;

    QRadioButton *IpaRadioButton = nullptr;
    QRadioButton *XSampaRadioButton = nullptr;
    EngineComboBox *Engine = nullptr;
};

} // namespace lexorama::app
