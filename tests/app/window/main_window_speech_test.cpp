/*
 * Tests the speech side of the main window against the scripted engine made by the fixture's
 * speech factory. The engine reached through lastEngine() logs each command as text, such as
 * "voice en", "rate 5", "markup …" or "wait 100". Its onCall hook lets a test act in the middle of
 * playback, for example by stopping or closing. Each test gets a fresh WindowFixture in init(),
 * and cleanup() checks that every queued answer was used. Some tests rebuild the fixture with
 * their own factory so that engine creation fails, either from the start or only on a later
 * reinit.
 */
#include "window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>
#include <filesystem>
#include <QSlider>
#include <QToolBar>

using namespace lexorama;
using namespace lexorama::app;
using namespace lexorama::app::test;

class MainWindowSpeechTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        f->verifyAllPromptsAnswered();
        f.reset();
    }

    void voicesFillTheSelectorAndTheChoiceIsStored();
    void rateTrackBarSetsTheRateAndItsHint();
    void f3SpeaksTheTranscriptionUnlessItHasAForbiddenCharacter();
    void phonemeListPlaysFromTheCursorAndStops();
    void closingWhilePlayingEndsThePlayback();
    void reinitDuringAWaitRunsWhenTheWaitIsOver_data();
    void reinitDuringAWaitRunsWhenTheWaitIsOver();
    void failingEngineIsReportedAndReadingFindsNoVoice();
    void engineFailingAtStartLeavesTheWindowWithoutVoice();

private:
    std::unique_ptr<WindowFixture> f;
};

void MainWindowSpeechTest::voicesFillTheSelectorAndTheChoiceIsStored()
{
    // The scripted engine offers two voices, and the first one is selected by default.
    auto *voices = f->window->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    QCOMPARE(voices->count(), 2);
    QCOMPARE(voices->itemText(0), QStringLiteral("Русский"));
    QCOMPARE(voices->currentIndex(), 0);
    // setCurrentIndex emits no activated signal, so the test emits it as a user's choice would.
    voices->setCurrentIndex(1);
    emit voices->activated(1);
    QVERIFY(lastEngine()->calls().back() == "voice en");

    // Closing asks a question that must be answered; the rebuilt window reads the same settings
    // file and must restore index 1.
    f->prompts.answerQuestion(true);
    QVERIFY(f->window->close());
    f->window = std::make_unique<MainWindow>(f->prompts, wordForms(), speechFactory(), f->settingsPath().toStdString());
    QCOMPARE(f->window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->currentIndex(), 1);
}

void MainWindowSpeechTest::rateTrackBarSetsTheRateAndItsHint()
{
    auto *rate = f->window->findChild<QSlider *>(QStringLiteral("VoiceRateTrackBar"));
    // setValue emits valueChanged, and the window must pass the new value to the engine and start
    // the slider's tooltip with it.
    rate->setValue(5);
    QVERIFY(lastEngine()->calls().back() == "rate 5");
    QVERIFY(rate->toolTip().startsWith(QStringLiteral("5")));
}

void MainWindowSpeechTest::f3SpeaksTheTranscriptionUnlessItHasAForbiddenCharacter()
{
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    // Calls are cleared after setText, so only what F3 sends gets examined.
    f->box("PhonemeEdit")->setText(QStringLiteral("sɐbˈakə"));
    lastEngine()->clearCalls();
    QTest::keyClick(f->window.get(), Qt::Key_F3);
    const auto said = spoken();
    QCOMPARE(said.size(), 1u);
    QVERIFY2(said[0].starts_with("markup ") && said[0].find("sɐbˈakə") != std::string::npos, said[0].c_str());

    // One Cyrillic letter in the transcription must stop the speaking entirely.
    f->box("PhonemeEdit")->setText(QStringLiteral("sɐbы"));
    lastEngine()->clearCalls();
    QTest::keyClick(f->window.get(), Qt::Key_F3);
    QVERIFY(spoken().empty());
}

void MainWindowSpeechTest::phonemeListPlaysFromTheCursorAndStops()
{
    f->openFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));
    // The cursor is on record 1, so playback must start from that record and not from record 0.
    f->window->Table1.moveTo(1);
    QList<QAction *> bar = f->window->findChild<QToolBar *>(QStringLiteral("ToolBar1"))->actions();
    int markups = 0;
    // The hook runs inside the playback loop. Stopping on the second markup call shows that stop
    // is checked between words, which leaves exactly two markups.
    lastEngine()->onCall([&](const std::string &call) {
        if (call.starts_with("markup ") && ++markups == 2)
            bar.at(4)->trigger(); // "Остановить" while the second word is spoken
    });
    bar.at(3)->trigger(); // "Список фонем"
    // The hook captures locals by reference, so it is cleared before they go out of scope.
    lastEngine()->onCall(nullptr);
    QCOMPARE(markups, 2);
    QVERIFY(spoken().at(0).find("jɪɕːˈɵ") != std::string::npos); // from the record under the cursor
}

void MainWindowSpeechTest::closingWhilePlayingEndsThePlayback()
{
    f->openFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));
    QList<QAction *> bar = f->window->findChild<QToolBar *>(QStringLiteral("ToolBar1"))->actions();
    int words = 0;
    lastEngine()->onCall([&](const std::string &call) {
        if (call.starts_with("speak ") && call != "speak  " && ++words == 1) { // not the stop's blank
            // The answer is queued first, because closing asks its question while the list is
            // still playing.
            f->prompts.answerQuestion(true);
            f->window->close();
        }
    });
    bar.at(1)->trigger(); // "Список слов без словарей"
    lastEngine()->onCall(nullptr);
    QCOMPARE(words, 1);
}

void MainWindowSpeechTest::reinitDuringAWaitRunsWhenTheWaitIsOver_data()
{
    QTest::addColumn<bool>("warmUp");
    QTest::newRow("list playback") << false;
    QTest::newRow("warm-up") << true;
}

// "Перезагрузка TTS" clicked while a command waits for the engine: the engine must outlive its
// wait, and a new one is made only afterwards (espeak-ng allows one engine at a time).
void MainWindowSpeechTest::reinitDuringAWaitRunsWhenTheWaitIsOver()
{
    QFETCH(bool, warmUp);
    f->openFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));
    const std::weak_ptr<speech::ScriptedSpeechEngine> waiting = lastEngine();
    bool aliveAfterTheClick = false;
    lastEngine()->scriptWaits({false}); // the first wait runs out: window events run inside it
    lastEngine()->onCall([&](const std::string &call) {
        // Only the first wait is used. The queued click and then the queued check run from the
        // event loop inside that wait, in the order they were queued.
        if (call != "wait 100")
            return;
        QMetaObject::invokeMethod(f->panel()->ReinitTTSSpeedButton, "click", Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            f->window.get(), [&] { aliveAfterTheClick = !waiting.expired(); }, Qt::QueuedConnection);
    });
    if (warmUp) {
        // Autoloading dictionaries on activation gives the second path that waits on the engine.
        f->window->menuAction(QStringLiteral("AutoloadDicMenuItem"))->setChecked(true);
        f->prompts.answerFile(QString()); // no active dictionaries: the index build asks for them
        f->window->FormActivate();
    } else {
        f->window->findChild<QToolBar *>(QStringLiteral("ToolBar1"))->actions().at(3)->trigger(); // "Список фонем"
    }
    QVERIFY(aliveAfterTheClick);
    QVERIFY(waiting.expired()); // replaced once the wait was over
    // The new engine lists the same two voices as the first one.
    QCOMPARE(f->window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->count(), 2);
    if (!warmUp)
        QVERIFY(!spoken().empty()); // the playback went on with the new engine
    const QStringList indexMessages = {QStringLiteral("Укажите в настройках программы активные словари для IVONA TTS."),
                                       QStringLiteral("Проиндексируйте словари.")};
    QCOMPARE(f->prompts.messages(), warmUp ? indexMessages : QStringList());
}

void MainWindowSpeechTest::failingEngineIsReportedAndReadingFindsNoVoice()
{
    // Each row makes engine creation on reinit throw a different exception, and expected is the
    // single message that exception must produce.
    struct Row {
        const char *name;
        std::function<void()> fail;
        QString expected;
    };
    const std::filesystem::filesystem_error denied("cannot read the voices", "/usr/share/espeak-ng-data",
                                                   std::make_error_code(std::errc::permission_denied));
    const Row rows[] = {
        {"file-system error", [&] { throw denied; }, QStringLiteral("ERROR: ") + QString::fromUtf8(denied.what())},
        {"memory exhausted", [] { throw std::bad_alloc(); },
         QStringLiteral("ERROR: недостаточно памяти, команда прервана")},
    };
    for (const Row &row : rows) {
        // Shared, so the copy captured by the factory sees the flag that is set after the first
        // engine has been made.
        auto failing = std::make_shared<bool>(false);
        f.reset();
        // Defers to the real factory until failing is set; rows outlives the loop, so capturing
        // row by reference holds.
        f = std::make_unique<WindowFixture>([failing, &row, make = speechFactory()] {
            if (*failing)
                row.fail();
            return make();
        });
        f->openFile(dataFile(QStringLiteral("lexicon/pls/ru_bom_crlf.pls")));
        const std::size_t records = f->window->Table1.recordCount();
        *failing = true;
        // With the flag set, creating the engine for this reinit click throws.
        clickThroughEventLoop(f->panel()->ReinitTTSSpeedButton);
        QCOMPARE(f->prompts.messages(), QStringList{row.expected});
        // The lexicon must survive the failed reinit, with every record still present.
        QCOMPARE(f->window->Table1.recordCount(), records);
        auto *voices = f->window->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        QCOMPARE(voices->count(), 0);
        QVERIFY(!voices->isEnabled());
        QVERIFY(!f->panel()->ReadWordButton->isEnabled());

        QVERIFY(f->exposeWindow());
        QTest::keyClick(f->window.get(), Qt::Key_F3); // the panel shows the first record's transcription
        // With no engine, the voice count reads zero, and no second error message is added.
        QCOMPARE(f->window->statusText(), QStringLiteral("Найдено Sapi Voices - 0"));
        QCOMPARE(f->prompts.messages().size(), 1);
    }
}

void MainWindowSpeechTest::engineFailingAtStartLeavesTheWindowWithoutVoice()
{
    f.reset();
    // The factory throws on the very first creation, inside the fixture's constructor; the window
    // must still be built and must report the error once.
    f = std::make_unique<WindowFixture>([]() -> std::shared_ptr<speech::SpeechEngine> {
        throw std::runtime_error("espeak-ng: no voice data");
    });
    QCOMPARE(f->prompts.messages(), QStringList{QStringLiteral("ERROR: espeak-ng: no voice data")});
    QCOMPARE(f->window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->count(), 0);
    QVERIFY(!f->panel()->ReadWordButton->isEnabled());
}

LEXORAMA_QT_TEST(MainWindowSpeechTest)
#include "main_window_speech_test.moc"
