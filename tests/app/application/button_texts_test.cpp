/*
 * Checks that ButtonTexts, installed over Qt's own Russian texts, makes the OK button read "Ок" in
 * both a dialog button box and a message box. Cancel must keep Qt's "Отмена", but that is checked
 * only when Qt's Russian catalogue could be loaded.
 */
#include "app/application/button_texts.h"
#include "qt_test_registry.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace lexorama::app;

class ButtonTextsTest : public QObject {
    Q_OBJECT

private slots:
    void okIsTheSameWordEverywhereAndOtherTextsStayQts();
};

// Over Qt's own Russian texts, as the program installs them.
void ButtonTextsTest::okIsTheSameWordEverywhereAndOtherTextsStayQts()
{
    QTranslator qtTexts;
    // Where Qt's Russian catalogue is absent, load fails and the Cancel check is skipped, so the
    // test still runs.
    const bool russian = qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (russian)
        QApplication::installTranslator(&qtTexts);
    ButtonTexts texts;
    // Installed after Qt's catalogue because Qt consults the most recently installed translator
    // first, which lets ButtonTexts override OK.
    QApplication::installTranslator(&texts);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok);
    QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("Ок"));
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("Ок"));
    if (russian)
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    // Both translators are local objects, so they are removed before they go out of scope.
    QApplication::removeTranslator(&texts);
    QApplication::removeTranslator(&qtTexts);
}

LEXORAMA_QT_TEST(ButtonTextsTest)
#include "button_texts_test.moc"
