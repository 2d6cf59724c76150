#pragma once

#include <QComboBox>

namespace lexorama::app {

/// The speech engines the lexicon check and the standard PLS export know, by their titles, with
/// "any engine" (the lexicon alone) first.
class EngineComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit EngineComboBox(QWidget *parent);

    /// The chosen engine's name ("polly", "espeak-ng", ...); empty for any engine.
    QString engineName() const;
    /// Chooses the engine of that name; an unknown name chooses any engine.
    void setEngineName(const QString &name);
};

} // namespace lexorama::app
