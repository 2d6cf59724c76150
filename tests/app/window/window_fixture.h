#pragma once

#include "app/widgets/edit_panel.h"
#include "app/application/guarded_application.h"
#include "app/window/main_window.h"
#include "app/prompts/scripted_prompts.h"
#include "speech/scripted_speech_engine.h"
#include "wordforms/word_forms_module.h"
#include "qt_test_registry.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace lexorama::app::test {

inline QString dataFile(const QString &relative)
{
    return QStringLiteral(LEXORAMA_TEST_DATA) + QLatin1Char('/') + relative;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

inline void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

/// Types text as key presses (QTest::keyClicks takes Latin-1 only).
inline void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

/// One word-form module for the whole run, as the program has one.
inline wordforms::WordFormsModule &wordForms()
{
    static wordforms::WordFormsModule module;
    return module;
}

/// Engines that speak nothing and record what they are asked; the last one made is kept.
inline std::shared_ptr<speech::ScriptedSpeechEngine> &lastEngine()
{
    static std::shared_ptr<speech::ScriptedSpeechEngine> engine;
    return engine;
}

/// What the last engine was asked to say, as "speak TEXT" or "markup TEXT", in order.
inline std::vector<std::string> spoken()
{
    std::vector<std::string> out;
    for (const std::string &call : lastEngine()->calls())
        if (call.starts_with("speak ") || call.starts_with("markup "))
            out.push_back(call);
    return out;
}

inline speech::SpeechEngineFactory speechFactory()
{
    return [] {
        lastEngine() = std::make_shared<speech::ScriptedSpeechEngine>(std::vector<speech::VoiceInfo>{
            {"Русский", "ru"}, {"English", "en"}});
        return lastEngine();
    };
}

/// A main window with scripted prompts and its own settings file in a temporary folder; the
/// application's error box goes to the same prompts.
class WindowFixture {
public:
    explicit WindowFixture(speech::SpeechEngineFactory engines = speechFactory())
        : dir(std::make_unique<QTemporaryDir>()), registered(prompts),
          window(std::make_unique<MainWindow>(prompts, wordForms(), std::move(engines), settingsPath().toStdString()))
    {
    }

    QString settingsPath() const { return dir->filePath(QStringLiteral("settings.xml")); }
    /// A new window on the same settings file, as at the program's next start; the old one goes
    /// without its close (as in a crash) unless the test closed it.
    void startAgain()
    {
        window.reset();
        window = std::make_unique<MainWindow>(prompts, wordForms(), speechFactory(), settingsPath().toStdString());
    }
    EditPanel *panel() const { return window->findChild<EditPanel *>(QStringLiteral("Panel4")); }
    QLineEdit *box(const char *name) const { return window->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    void openFile(const QString &path)
    {
        prompts.answerFile(path);
        window->menuAction(QStringLiteral("OpenFileMenuItem"))->trigger();
    }
    /// Fails the running test when a prompt came that it had not answered.
    void verifyAllPromptsAnswered() const
    {
        QVERIFY2(prompts.unexpected().isEmpty(), qPrintable(prompts.unexpected().join(QLatin1Char('\n'))));
    }

    /// Shows the window and waits until it is on the screen.
    bool exposeWindow()
    {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    /// Makes these prompts the application's error box for the fixture's life.
    struct ErrorBox {
        explicit ErrorBox(Prompts &prompts) { GuardedApplication::instance()->setPrompts(&prompts); }
        ~ErrorBox() { GuardedApplication::instance()->setPrompts(nullptr); }
    };

    std::unique_ptr<QTemporaryDir> dir;
    ScriptedPrompts prompts;
    ErrorBox registered;
    std::unique_ptr<MainWindow> window;
};

/// Sends a click to a widget through the event loop, as the user's click arrives, so that
/// what the handler throws meets the application's error barrier.
inline void clickThroughEventLoop(QObject *button)
{
    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
    QCoreApplication::processEvents();
}

} // namespace lexorama::app::test

// Replies are test data of several window tests.
Q_DECLARE_METATYPE(lexorama::app::Prompts::Reply)
