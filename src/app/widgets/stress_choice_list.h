#pragma once

#include <QListWidget>
#include <QStringList>

class QLineEdit;

namespace lexorama::app {

/// The small list under the word box that offers the stressed spellings of a homograph. It
/// never takes the focus, so typing goes on in the word box, which passes it the arrow keys,
/// Enter and Escape.
class StressChoiceList : public QListWidget {
    Q_OBJECT

public:
    explicit StressChoiceList(QWidget *parent);

    /// Shows the spellings under the box, the first one current.
    void offer(QLineEdit *box, const QStringList &spellings);
    /// Moves the current spelling by delta rows, staying within the list.
    void moveCurrent(int delta);
    /// Picks the current spelling.
    void pickCurrent();

signals:
    void picked(const QString &spelling);
};

} // namespace lexorama::app
