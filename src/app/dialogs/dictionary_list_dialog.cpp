/*
 * Two lists of dictionary paths: available on the left, active on the right, and active() gives
 * the right one in its order. The arrows and drags copy selected paths rightwards without
 * duplicates, with Latin case ignored, take paths out of the right list, or reorder it. Load
 * replaces the right list with a list file's paths and Save writes them; both remember the chosen
 * folder for the next file dialog.
 */
#include "app/dialogs/dictionary_list_dialog.h"

#include "app/widgets/dictionary_list_box.h"
#include "app/conversion/path_bytes.h"
#include "app/prompts/prompts.h"
#include "index/dictionary_list_file.h"

#include <QAction>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace lexorama::app {

namespace {

const QString kListFilter = QStringLiteral("Файлы конфигурации|*.cfg|Все файлы|*.*");

// Equal but for the case of Latin letters.
bool sameIgnoringLatinCase(const QString &a, const QString &b)
{
    // Only Latin letters are folded, and each stays one UTF-16 unit, so different lengths can
    // never compare equal.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        // "Ab" and "aB" compare equal, but "Я" and "я" do not, since any character above 0x7F must
        // match exactly.
        if (x != y && (x > 0x7F || y > 0x7F || QChar::toLower(x) != QChar::toLower(y)))
            return false;
    }
    return true;
}

// A linear scan, so adding n items to a list of m costs about n times m comparisons.
bool holds(const QListWidget &list, const QString &text)
{
    for (int i = 0; i < list.count(); ++i)
        if (sameIgnoringLatinCase(list.item(i)->text(), text))
            return true;
    return false;
}

} // namespace

DictionaryListDialog::DictionaryListDialog(Prompts &prompts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      prompts_(prompts), listFolder_(QDir::homePath())
{
    // Sizes are in Qt's device-independent pixels, which Qt scales to the screen's resolution.
    setObjectName(QStringLiteral("DualListDialog1"));
    setWindowTitle(QStringLiteral("Словари IVONA TTS"));
    // Set before centring, which takes rect() from this size.
    resize(502, 363);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto *column = new QVBoxLayout(this);
    column->addWidget(buildLists(), 1);
    column->addWidget(buildButtonBar());
}

QWidget *DictionaryListDialog::buildLists()
{
    auto *area = new QWidget(this);
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);

    ListBox1 = new DictionaryListBox(area);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    auto *label1 = new QLabel(QStringLiteral("Словари:"), area);
    label1->setObjectName(QStringLiteral("SrcLabel"));
    label1->setBuddy(ListBox1);
    ListBox2 = new DictionaryListBox(area);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    auto *label2 = new QLabel(QStringLiteral("Активные словари:"), area);
    label2->setObjectName(QStringLiteral("DstLabel"));
    label2->setBuddy(ListBox2);

    ClearList2MenuItem = new QAction(QStringLiteral("Очистить список"), ListBox2);
    ClearList2MenuItem->setObjectName(QStringLiteral("ClearList2MenuItem"));
    ListBox2->addAction(ClearList2MenuItem);
    // The right list's context menu shows the actions added to it, here only "Очистить список".
    ListBox2->setContextMenuPolicy(Qt::ActionsContextMenu);

    ToRightBitBtn = arrowButton("ToRightBitBtn", QStyle::SP_ArrowRight);
    ToLeftBitBtn = arrowButton("ToLeftBitBtn", QStyle::SP_ArrowLeft);
    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(ToRightBitBtn);
    arrows->addWidget(ToLeftBitBtn);
    arrows->addStretch();

    grid->addWidget(label1, 0, 0);
    grid->addWidget(label2, 0, 2);
    grid->addWidget(ListBox1, 1, 0);
    grid->addLayout(arrows, 1, 1);
    grid->addWidget(ListBox2, 1, 2);
    grid->setColumnStretch(0, 1);
    // Both lists share the spare width equally; the arrow column keeps its own width.
    grid->setColumnStretch(2, 1);

    connect(ToRightBitBtn, &QToolButton::clicked, this, &DictionaryListDialog::ToRightBitBtnClick);
    connect(ToLeftBitBtn, &QToolButton::clicked, this, &DictionaryListDialog::ToLeftBitBtnClick);
    connect(ListBox1, &DictionaryListBox::dropped, this,
            [this](QListWidget *source, const QPoint &) { ListBox1DragDrop(source); });
    connect(ListBox2, &DictionaryListBox::dropped, this, &DictionaryListDialog::ListBox2DragDrop);
    connect(ClearList2MenuItem, &QAction::triggered, this, &DictionaryListDialog::ClearList2MenuItemClick);
    return area;
}

QToolButton *DictionaryListDialog::arrowButton(const char *name, int icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    // The icon is passed as int and cast back to a standard pixmap of the style.
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)));
    button->setIconSize(QSize(24, 24));
    return button;
}

QWidget *DictionaryListDialog::buildButtonBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    LoadButton = new QPushButton(QStringLiteral("Загрузить"), bar);
    LoadButton->setObjectName(QStringLiteral("LoadButton"));
    // Neither Load nor Save takes Enter on focus, so Enter keeps going to OK.
    LoadButton->setAutoDefault(false);
    SaveButton = new QPushButton(QStringLiteral("Сохранить"), bar);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    SaveButton->setAutoDefault(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, bar);
    OKButton = buttons->button(QDialogButtonBox::Ok);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = buttons->button(QDialogButtonBox::Cancel);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject); // Escape too
    connect(LoadButton, &QPushButton::clicked, this, &DictionaryListDialog::LoadButtonClick);
    connect(SaveButton, &QPushButton::clicked, this, &DictionaryListDialog::SaveButtonClick);
    row->addWidget(LoadButton);
    row->addWidget(SaveButton);
    row->addStretch();
    row->addWidget(buttons);
    return bar;
}

void DictionaryListDialog::setAvailable(const QStringList &paths)
{
    ListBox1->setTexts(paths);
}

void DictionaryListDialog::setActive(const QStringList &paths)
{
    ListBox2->setTexts(paths);
}

QStringList DictionaryListDialog::active() const
{
    return ListBox2->texts();
}

// Each selected item of from, in list order, that to does not hold yet goes to its end.
void DictionaryListDialog::appendSelectedMissing(QListWidget &from, QListWidget &to)
{
    // A text selected twice in from is added only once: after the first copy, to already holds it.
    for (int i = 0; i < from.count(); ++i) {
        const QListWidgetItem *item = from.item(i);
        if (item->isSelected() && !holds(to, item->text()))
            to.addItem(item->text());
    }
}

void DictionaryListDialog::ToRightBitBtnClick()
{
    appendSelectedMissing(*ListBox1, *ListBox2);
    // The left list's selection is cleared after the copy so that the next click does not copy the
    // same paths again.
    ListBox1->clearSelection();
}

void DictionaryListDialog::ToLeftBitBtnClick()
{
    // Selected paths that the left list lacks go back there first, then every selected row leaves
    // the right list.
    appendSelectedMissing(*ListBox2, *ListBox1);
    // Backwards, so that taking a row does not shift the rows still to be visited.
    for (int i = ListBox2->count() - 1; i >= 0; --i)
        if (ListBox2->item(i)->isSelected())
            delete ListBox2->takeItem(i);
    ListBox2->clearSelection();
}

void DictionaryListDialog::ListBox1DragDrop(QListWidget *source)
{
    // Only the right list's current item moves, not the whole selection, and the left list is not
    // checked for the same text.
    if (source != ListBox2 || !ListBox2->currentItem())
        return; // a drag within the left list does nothing
    ListBox1->addItem(ListBox2->currentItem()->text());
    // takeItem hands the item over, so it is deleted here.
    delete ListBox2->takeItem(ListBox2->currentRow());
}

void DictionaryListDialog::ListBox2DragDrop(QListWidget *source, const QPoint &position)
{
    if (source == ListBox1) {
        // The selection is copied to the end whatever the drop position, and the left list keeps
        // its items.
        appendSelectedMissing(*ListBox1, *ListBox2);
        return;
    }
    if (source != ListBox2 || !ListBox2->currentItem())
        return;
    // The target row counts the rows after the dragged one is out; below the last, the end.
    const int target = ListBox2->indexAt(position).row();
    QListWidgetItem *dragged = ListBox2->takeItem(ListBox2->currentRow());
    // A drop below the last row hits no item, so its row is -1.
    if (target < 0 || target >= ListBox2->count())
        ListBox2->addItem(dragged);
    else
        ListBox2->insertItem(target, dragged);
    // The moved row stays current, so it can be dragged again at once.
    ListBox2->setCurrentItem(dragged);
}

void DictionaryListDialog::LoadButtonClick()
{
    const QString path = prompts_.openFileName({QStringLiteral("Загрузить список словарей"), kListFilter,
                                                listFolder_, QString(), false, true});
    if (path.isEmpty())
        return;
    // The folder is remembered even if the file then fails to read.
    listFolder_ = QFileInfo(path).absolutePath();
    // pathBytes finds a file whose name is not UTF-8 again by listing its folder.
    const index::DictionaryListFile::ReadResult read = index::DictionaryListFile::read(pathBytes(path));
    if (!read.ok()) {
        prompts_.failure(pathText(read.error));
        return;
    }
    // Only the right list is replaced; the left one is left as it was.
    setActive(pathTexts(read.paths));
}

void DictionaryListDialog::SaveButtonClick()
{
    QString path = prompts_.saveFileName({QStringLiteral("Сохранить список словарей"), kListFilter,
                                          listFolder_, QString(), true, false});
    if (path.isEmpty())
        return;
    listFolder_ = QFileInfo(path).absolutePath();
    // "list" becomes "list.cfg", while "list.txt" is kept as given.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".cfg"); // so that "Загрузить" shows it among the list files
    // The right list is written in its shown order, each path turned back into the file system's
    // bytes.
    if (const std::string error = index::DictionaryListFile::write(pathBytes(path), pathBytes(active()));
        !error.empty())
        prompts_.failure(pathText(error));
}

void DictionaryListDialog::ClearList2MenuItemClick()
{
    // clear deletes the items; the left list is left as it was.
    ListBox2->clear();
}

} // namespace lexorama::app
