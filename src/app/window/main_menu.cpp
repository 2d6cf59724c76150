/*
 * Builds the main window's menu bar from one static table of menus and items. Each item becomes a
 * disabled QAction stored by its object name. Callers later fetch an item by name, and enable it
 * once its command is wired. Separators are added to the menus but not stored, and looking up an
 * unknown name throws.
 */
#include "app/window/main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>
#include <vector>

namespace lexorama::app {

namespace {

// Plain is an ordinary command. Hidden is invisible. Check is a checkable action. Separator is a
// divider line. Submenu is an item that opens an empty menu.
enum Kind { Plain, Hidden, Check, Separator, Submenu };

struct Item {
    const char *caption;
    const char *name;
    const char *shortcut; // "; " between keys (Alt+Space is the window menu in most window managers)
    Kind kind;
};

struct Menu {
    const char *caption;
    const char *name;
    std::vector<Item> items;
};

const std::vector<Menu> &menus()
{
    // The function-local static is built on first call and shared after that.
    static const std::vector<Menu> list = {
        {"Файл", "FileMenuItem", {
            {"Новый словарь на диске", "NewFileOnDiskMenuItem", "", Plain},
            {"Новый словарь", "NewFileMenuItem", "", Plain},
            {"Открыть", "OpenFileMenuItem", "Ctrl+O", Plain},
            {"Последние файлы", "RecentFilesMenuItem", "", Submenu},
            {"Сохранить (UTF8 без BOM)", "SaveFileMenuItem", "", Hidden},
            {"Сохранить", "SaveFileWithBOMMenuItem", "", Plain},
            {"Сохранить в файл словаря", "SaveToLexiconFileMenuItem", "Ctrl+S", Plain},
            {"Сохранить как...", "SaveAsMenuItem", "Ctrl+Shift+S", Plain},
            {"", "", "", Separator},
            {"Выход", "ExitMenuItem", "Alt+X", Plain},
        }},
        {"Правка", "EditMenuItem", {
            {"Отменить", "UndoMenuItem", "Ctrl+Z", Plain},
            {"Повторить", "RedoMenuItem", "Ctrl+Shift+Z", Plain},
        }},
        {"Импорт/Экспорт", "ImportExportMenuItem", {
            {"Импорт из файла PLS", "ImportPLSMenuItem", "", Plain},
            {"Импорт из файла TXT", "ImportTXTCSVMenuItem", "", Plain},
            {"", "", "", Separator},
            {"Экспорт в файл LIST", "ListMenuItem", "", Plain},
            {"Экспорт в файл DIC", "ExportDicMenuItem", "", Plain},
            {"Экспорт в файл TXT", "ExportCSVMenuItem", "", Plain},
            {"Экспорт в стандартный PLS", "ExportStandardPLSMenuItem", "", Plain},
            {"", "", "", Separator},
            {"Копировать в файл PLS", "CopyToPLSMenuItem", "", Plain},
            {"Переместить в файл PLS", "MoveToPLSMenuItem", "", Plain},
        }},
        {"Список слов", "WordListMenuItem", {
            {"Проверка дубликатов в словарях", "VerifyMenuItem", "F9", Plain},
            {"Синхронизировать фонемы из дубликатов", "ReplacePhonemesMenuItem", "", Plain},
            {"Новые слова", "NewWordsMenuItem", "", Hidden},
            {"Повторные слова", "RepeatedWordsMenuItem", "", Hidden},
            {"Слова с различиями в фонемах", "DifferentPhonemesMenuItem", "", Hidden},
            {"Полные дубликаты", "FullDuplicatesMenuItem", "", Hidden},
            {"Удалить полные дубликаты", "DeleteFullDuplicatesMenuItem", "", Hidden},
            {"Пакетный режим", "BatchModeMenuItem", "", Hidden},
            {"", "", "", Separator},
            {"Склонение/спряжение", "SclonenieMenuItem", "F4", Plain},
        }},
        {"Инструменты", "ToolsMenuItem", {
            {"Очистить столбец в таблице", "EraseTableMenuItem", "", Plain},
            {"Очистка комментариев", "EraseCommentsMenuItem", "", Hidden},
            {"Очистка grapheme2", "EraseGrapheme2MenuItem", "", Hidden},
            {"Очистка grapheme3", "EraseGrapheme3MenuItem", "", Hidden},
            {"Все буквы строчные grapheme", "GraphemeLowerCaseMenuItem", "Alt+Space; Ctrl+Shift+L", Plain},
            {"Заполнить вариант написания grapheme2", "Variant2MenuItem", "", Plain},
            {"Заполнить вариант написания grapheme3", "Variant3MenuItem", "", Plain},
            {"Коррекция ч-щ", "CorrectCharsMenuItem", "", Hidden},
            {"Заполнить lexname", "SetLexnameMenuItem", "", Plain},
            {"", "", "", Separator},
            {"Проверка словаря", "CheckLexiconMenuItem", "", Plain},
            {"", "", "", Separator},
            {"Индексация словарей", "IndexDicMenuItem", "F5", Plain},
            {"Загрузить индекс словарей", "LoadIndexMenuItem", "", Plain},
            {"Сохранить индекс словарей", "SaveIndexMenuItem", "F6", Plain},
        }},
        {"Настройки", "OptionsMenuItem", {
            {"Каталог словарей IVONA TTS", "IvonaOptionMenuItem", "", Plain},
            {"Автозагрузка словарей", "AutoloadDicMenuItem", "", Check},
            {"Автозаполнение фонемы", "AutoPhonemeMenuItem", "", Check},
            {"Настройки пользователя", "UserOptionsMenuItem", "", Plain},
            {"Загрузить  из файла список словарей PLS", "LoadListPLSMenuItem", "F8", Plain},
        }},
        {"Справка", "HelpMenuItem", {
            {"О программе...", "AboutMenuItem", "", Plain},
        }},
    };
    return list;
}

} // namespace

MainMenu::MainMenu(QMainWindow *window)
{
    for (const Menu &m : menus()) {
        QMenu *menu = window->menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        for (const Item &item : m.items) {
            if (item.kind == Separator) {
                menu->addSeparator();
                continue;
            }
            // For a submenu, the stored action is the menu's own action, so its owner reaches the
            // menu through QAction::menu().
            QAction *a = item.kind == Submenu ? menu->addMenu(QString::fromUtf8(item.caption))->menuAction()
                                              : menu->addAction(QString::fromUtf8(item.caption));
            a->setObjectName(QString::fromLatin1(item.name));
            // QKeySequence::listFromString splits on "; ". "Alt+Space; Ctrl+Shift+L" gives two
            // shortcuts, and an empty string gives none.
            a->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.shortcut)));
            // WindowShortcut lets the keys work anywhere in the window, not only while the menu is
            // open.
            a->setShortcutContext(Qt::WindowShortcut);
            a->setCheckable(item.kind == Check);
            // Every item starts disabled, and only enable() turns it on.
            a->setEnabled(false);
            a->setVisible(item.kind != Hidden);
            // The key is the object name, so action() and enable() look items up by component
            // name.
            actions_.insert(a->objectName(), a);
        }
    }
}

QAction *MainMenu::action(const QString &name) const
{
    QAction *a = actions_.value(name);
    // An unknown name throws std::invalid_argument instead of returning null.
    if (!a)
        throw std::invalid_argument("no menu item " + name.toStdString());
    return a;
}

QAction *MainMenu::enable(const QString &name) const
{
    QAction *a = action(name);
    // Hidden items stay disabled. The action is still returned, so the caller can connect it.
    if (a->isVisible())
        a->setEnabled(true);
    return a;
}

} // namespace lexorama::app
