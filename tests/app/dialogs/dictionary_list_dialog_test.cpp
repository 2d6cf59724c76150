/*
 * Exercises DictionaryListDialog's two lists: ListBox1, filled by setAvailable, and ListBox2,
 * filled by setActive. The tests drive them through the arrow buttons, the drop handlers,
 * list-file save and load, the context menu and the scroll bars. Each test gets a fresh, shown
 * dialog whose prompts are ScriptedPrompts. Tests queue file-dialog answers and then read back the
 * messages and file-dialog specs the dialog produced. cleanup fails a test when the dialog asked
 * anything that was not scripted.
 */
#include "app/widgets/dictionary_list_box.h"
#include "app/dialogs/dictionary_list_dialog.h"
#include "app/prompts/scripted_prompts.h"
#include "qt_test_registry.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <cstring>
#include <memory>

using namespace lexorama::app;

class DictionaryListDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test slot; waiting for exposure gives the lists real geometry for
    // visualItemRect and the scroll bars.
    void init()
    {
        prompts = std::make_unique<ScriptedPrompts>();
        dialog = std::make_unique<DictionaryListDialog>(*prompts, nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void cleanup()
    {
        // Checked while prompts still exists; the failure text lists every unscripted prompt, one
        // per line.
        QVERIFY2(prompts->unexpected().isEmpty(), qPrintable(prompts->unexpected().join(QLatin1Char('\n'))));
        // The dialog holds a reference to prompts, so it is destroyed first.
        dialog.reset();
        prompts.reset();
    }

    void arrowsMoveEachFileOnce_data();
    void arrowsMoveEachFileOnce();
    void dragWithinTheActiveListReorders_data();
    void dragWithinTheActiveListReorders();
    void dragFromTheOtherList();
    void dropNeedsAListWithACurrentItem();
    void listFilesSaveAndLoadTheActiveList();
    void unreadableListFileLeavesTheListAsItWas();
    void contextMenuClearsTheActiveList();
    void longPathsScrollSideways();

private:
    void select(QListWidget *list, const QList<int> &rows)
    {
        // Clears first, so the selection is exactly the given rows, whatever their order.
        list->clearSelection();
        for (const int row : rows)
            list->item(row)->setSelected(true);
    }
    // Relies on both lists of the dialog being DictionaryListBox objects.
    QStringList texts(const QListWidget *list) const { return static_cast<const DictionaryListBox *>(list)->texts(); }

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<DictionaryListDialog> dialog;
};

void DictionaryListDialogTest::arrowsMoveEachFileOnce_data()
{
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("toRight");
    QTest::addColumn<QStringList>("leftAfter");
    QTest::addColumn<QStringList>("rightAfter");

    const QStringList abc{QStringLiteral("/d/a.pls"), QStringLiteral("/d/b.pls"), QStringLiteral("/d/c.pls")};
    // Rows 2, 0 and 1 are selected, and the right's "/D/B.PLS" counts as b (Latin case ignored).
    // So a and c are appended in list order, the left keeps its copies, and the second press adds
    // nothing.
    QTest::newRow("→ appends the selection in list order, skipping what the right holds")
        << abc << QStringList{QStringLiteral("/D/B.PLS")} << QList<int>{2, 0, 1} << true << abc
        << QStringList{QStringLiteral("/D/B.PLS"), QStringLiteral("/d/a.pls"), QStringLiteral("/d/c.pls")};
    // Cyrillic case is not folded, so "Имена" and "имена" both stay on the right.
    QTest::newRow("→ tells Cyrillic capitals apart")
        << QStringList{QStringLiteral("/д/Имена.pls")} << QStringList{QStringLiteral("/д/имена.pls")}
        << QList<int>{0} << true << QStringList{QStringLiteral("/д/Имена.pls")}
        << QStringList{QStringLiteral("/д/имена.pls"), QStringLiteral("/д/Имена.pls")};
    // Rows 2 and 1 leave the right. /x/m.pls is appended to the left, but /D/A.pls is not, because
    // the left already holds /d/a.pls.
    QTest::newRow("← leaves one copy on the left and takes the selection out of the right")
        << abc << QStringList{QStringLiteral("/x/n.pls"), QStringLiteral("/D/A.pls"), QStringLiteral("/x/m.pls")}
        << QList<int>{2, 1} << false << abc + QStringList{QStringLiteral("/x/m.pls")}
        << QStringList{QStringLiteral("/x/n.pls")};
}

void DictionaryListDialogTest::arrowsMoveEachFileOnce()
{
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    QFETCH(QList<int>, selected);
    QFETCH(bool, toRight);
    dialog->setAvailable(left);
    dialog->setActive(right);
    QListWidget *from = toRight ? dialog->ListBox1 : dialog->ListBox2;
    select(from, selected);
    QToolButton *arrow = toRight ? dialog->ToRightBitBtn : dialog->ToLeftBitBtn;
    arrow->click();
    // A second press for the same files checks that → never duplicates; ← presses once because its
    // selection is gone from the right.
    if (toRight) {
        select(from, selected); // pressed again for the same files
        arrow->click();
    }
    QTEST(texts(dialog->ListBox1), "leftAfter");
    QTEST(texts(dialog->ListBox2), "rightAfter");
    QVERIFY(from->selectedItems().isEmpty());
}

void DictionaryListDialogTest::dragWithinTheActiveListReorders_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("droppedOn"); // -1: below the last item
    QTest::addColumn<QString>("order");
    // For the rows a..d: row 0 dropped onto row 2 gives "bcad", landing after the target, while a
    // drag upward inserts before the target.
    QTest::newRow("down onto an item: lands after it") << 0 << 2 << QStringLiteral("bcad");
    QTest::newRow("up onto an item: takes its place") << 3 << 1 << QStringLiteral("adbc");
    QTest::newRow("onto the last item: goes to the end") << 1 << 3 << QStringLiteral("acdb");
    QTest::newRow("below the last item: goes to the end") << 0 << -1 << QStringLiteral("bcda");
    QTest::newRow("onto itself: stays") << 2 << 2 << QStringLiteral("abcd");
}

void DictionaryListDialogTest::dragWithinTheActiveListReorders()
{
    QFETCH(int, dragged);
    QFETCH(int, droppedOn);
    QListWidget *list = dialog->ListBox2;
    dialog->setActive({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    list->setCurrentRow(dragged);
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    // For -1 the point lies one row height below the last item's centre; itemAt then confirms it
    // is empty space.
    const QPoint at = droppedOn < 0 ? last.center() + QPoint(0, last.height())
                                    : list->visualItemRect(list->item(droppedOn)).center();
    QVERIFY(droppedOn >= 0 || !list->itemAt(at));
    // The drop handler is called directly with the source list and point instead of simulating a
    // mouse drag.
    dialog->ListBox2DragDrop(list, at);
    QTEST(texts(list).join(QString()), "order");
}

void DictionaryListDialogTest::dragFromTheOtherList()
{
    dialog->setAvailable({QStringLiteral("/d/a.pls"), QStringLiteral("/d/b.pls"), QStringLiteral("/d/c.pls")});
    dialog->setActive({QStringLiteral("/d/A.pls")});
    select(dialog->ListBox1, {0, 2});
    // Rows 0 and 2 are selected: /d/a.pls is skipped as already active (/d/A.pls), /d/c.pls is
    // appended, and the left keeps all three.
    dialog->ListBox2DragDrop(dialog->ListBox1, QPoint(5, 5));
    QCOMPARE(texts(dialog->ListBox2), (QStringList{QStringLiteral("/d/A.pls"), QStringLiteral("/d/c.pls")}));
    QCOMPARE(dialog->ListBox1->count(), 3);

    // Back to the left: the right's current item, even where the left has it already.
    dialog->ListBox2->setCurrentRow(0);
    dialog->ListBox1DragDrop(dialog->ListBox2);
    // Unlike the ← arrow, this drop appends /d/A.pls to the left beside /d/a.pls.
    QCOMPARE(texts(dialog->ListBox1), (QStringList{QStringLiteral("/d/a.pls"), QStringLiteral("/d/b.pls"),
                                                   QStringLiteral("/d/c.pls"), QStringLiteral("/d/A.pls")}));
    QCOMPARE(texts(dialog->ListBox2), QStringList{QStringLiteral("/d/c.pls")});

    dialog->ListBox1->setCurrentRow(0);
    dialog->ListBox1DragDrop(dialog->ListBox1); // within the left list: nothing
    QCOMPARE(dialog->ListBox1->count(), 4);
}

void DictionaryListDialogTest::dropNeedsAListWithACurrentItem()
{
    dialog->setActive({QStringLiteral("/d/a.pls")});
    // dragSource gives a list only when it has a current item; an empty list and a non-list widget
    // both give null.
    QVERIFY(!DictionaryListBox::dragSource(dialog->ListBox1)); // empty: no current item
    QVERIFY(!DictionaryListBox::dragSource(dialog->OKButton));
    dialog->ListBox2->setCurrentRow(0);
    QCOMPARE(DictionaryListBox::dragSource(dialog->ListBox2), dialog->ListBox2);
}

void DictionaryListDialogTest::listFilesSaveAndLoadTheActiveList()
{
    QTemporaryDir dir;
    // A Cyrillic file name checks that non-ASCII paths survive the save and the load.
    const QString file = dir.filePath(QStringLiteral("активные.cfg"));
    const QStringList active{QStringLiteral("/д/имена.pls"), QStringLiteral("/d/b.pls")};
    dialog->setActive(active);
    prompts->answerFile(file);
    dialog->SaveButton->click();
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The list is saved as UTF-8, one path per line, each line ended by a newline.
    QCOMPARE(QString::fromUtf8(saved.readAll()), QStringLiteral("/д/имена.pls\n/d/b.pls\n"));
    const FileDialogSpec saveDialog = prompts->fileDialogs().last();
    QCOMPARE(saveDialog.filter, QStringLiteral("Файлы конфигурации|*.cfg|Все файлы|*.*"));
    QCOMPARE(saveDialog.directory, QDir::homePath()); // not the program's folder
    QVERIFY(saveDialog.confirmOverwrite);

    // A chosen name without an extension gets ".cfg" appended.
    prompts->answerFile(dir.filePath(QStringLiteral("без расширения")));
    dialog->SaveButton->click();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("без расширения.cfg"))));

    dialog->setActive({QStringLiteral("/other.pls")});
    prompts->answerFile(QString()); // cancelled: nothing changes
    dialog->LoadButton->click();
    QCOMPARE(texts(dialog->ListBox2), QStringList{QStringLiteral("/other.pls")});
    prompts->answerFile(file);
    dialog->LoadButton->click();
    QCOMPARE(texts(dialog->ListBox2), active);
    QCOMPARE(prompts->fileDialogs().last().filter, saveDialog.filter);
    QCOMPARE(prompts->fileDialogs().last().directory, dir.path()); // where the last list went
    // Neither the saves nor the loads showed any message.
    QVERIFY(prompts->messages().isEmpty());
}

void DictionaryListDialogTest::unreadableListFileLeavesTheListAsItWas()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("нет.cfg"));
    dialog->setActive({QStringLiteral("/d/a.pls")});
    prompts->answerFile(missing);
    dialog->LoadButton->click();
    // A failed load reports "ERROR: ", the path and the system's text for ENOENT, and leaves the
    // active list unchanged.
    QCOMPARE(prompts->messages(),
             QStringList{QStringLiteral("ERROR: ") + missing + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(ENOENT))});
    QCOMPARE(texts(dialog->ListBox2), QStringList{QStringLiteral("/d/a.pls")});

    prompts->answerFile(dir.filePath(QStringLiteral("нет/список.cfg")));
    dialog->SaveButton->click();
    QCOMPARE(prompts->messages().size(), 2); // the folder is missing: the save is refused with a reason
}

void DictionaryListDialogTest::contextMenuClearsTheActiveList()
{
    dialog->setActive({QStringLiteral("/d/a.pls"), QStringLiteral("/d/b.pls")});
    // The clear command is ListBox2's only action, offered as its context menu through
    // ActionsContextMenu.
    QCOMPARE(dialog->ListBox2->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(dialog->ListBox2->actions(), QList<QAction *>{dialog->ClearList2MenuItem});
    QCOMPARE(dialog->ClearList2MenuItem->text(), QStringLiteral("Очистить список"));
    dialog->ClearList2MenuItem->trigger();
    QCOMPARE(dialog->ListBox2->count(), 0);
}

void DictionaryListDialogTest::longPathsScrollSideways()
{
    // A path 200 characters long is far wider than the list.
    const QString longPath = QStringLiteral("/словари/") + QString(200, QLatin1Char('x')) + QStringLiteral(".pls");
    dialog->setAvailable({longPath});
    dialog->setActive({QStringLiteral("/d/a.pls")});
    // QTRY_VERIFY waits for the scroll range, which updates only after layout; the short active
    // path gives no horizontal range.
    QTRY_VERIFY(dialog->ListBox1->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(dialog->ListBox2->horizontalScrollBar()->maximum(), 0);
    dialog->ListBox1->item(0)->setSelected(true);
    // Moving the long path to the right list gives that list a horizontal range too.
    dialog->ToRightBitBtn->click();
    QTRY_VERIFY(dialog->ListBox2->horizontalScrollBar()->maximum() > 0);
}

LEXORAMA_QT_TEST(DictionaryListDialogTest)
#include "dictionary_list_dialog_test.moc"
