#pragma once

#include <QDialog>
#include <QStringList>

class QAction;
class QListWidget;
class QPushButton;
class QToolButton;

namespace lexorama::app {

class DictionaryListBox;
class Prompts;

/// "Словари IVONA TTS": the PLS files of the dictionaries folder on the left, the active
/// dictionaries on the right in the order the voice uses them. Files go right with → or by
/// dragging (each file once, the case of Latin letters aside), back with ← or by dragging, and
/// change places by dragging within the right list. The right list can be loaded from and saved
/// to a list file. The caller fills both lists before showing the dialog and takes the right
/// list after OK.
class DictionaryListDialog : public QDialog {
    Q_OBJECT

public:
    DictionaryListDialog(Prompts &prompts, QWidget *parent);

    /// The left list ("Словари:").
    void setAvailable(const QStringList &paths);
    /// The right list ("Активные словари:").
    void setActive(const QStringList &paths);
    QStringList active() const;

    void ToRightBitBtnClick();
    void ToLeftBitBtnClick();
    /// A drop on the left list from source.
    void ListBox1DragDrop(QListWidget *source);
    /// A drop on the right list from source at position (the list viewport's coordinates).
    void ListBox2DragDrop(QListWidget *source, const QPoint &position);
    void LoadButtonClick();
    void SaveButtonClick();
    void ClearList2MenuItemClick();

    DictionaryListBox *ListBox1 = nullptr;
    DictionaryListBox *ListBox2 = nullptr;
    QToolButton *ToRightBitBtn = nullptr;
    QToolButton *ToLeftBitBtn = nullptr;
    QPushButton *LoadButton = nullptr;
    QPushButton *SaveButton = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QAction *ClearList2MenuItem = nullptr;

private:
    QWidget *buildLists();
    QWidget *buildButtonBar();
    QToolButton *arrowButton(const char *name, int icon);
    static void appendSelectedMissing(QListWidget &from, QListWidget &to);

    Prompts &prompts_;
    QString listFolder_; // where the last list was loaded or saved, the home folder before
};

} // namespace lexorama::app
