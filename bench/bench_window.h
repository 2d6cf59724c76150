// What the window benchmarks work on: a large lexicon file, and the main window made as the
// program makes it (the word-form module, scripted prompts, a silent speech engine, its own
// settings file).
#pragma once

#include "app/window/main_window.h"
#include "bench_lexicon.h"
#include "app/prompts/scripted_prompts.h"
#include "speech/scripted_speech_engine.h"
#include "wordforms/word_forms_module.h"

#include <QTemporaryDir>
#include <memory>
#include <string>

namespace lexorama::bench {

/// A generated lexicon in a temporary folder, of the size named on the command line
/// (200,000 lexemes when none is).
struct BenchLexicon {
    BenchLexicon(int argc, char **argv)
    {
        generateLexicon(file.toStdString(), argc > 1 ? std::stoul(argv[1]) : 200000);
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("big.pls"));
};

struct BenchWindow {
    /// settingsFolder holds the window's settings file.
    explicit BenchWindow(const QTemporaryDir &settingsFolder)
        : window(prompts, wordForms, silentSpeech,
                 settingsFolder.filePath(QStringLiteral("settings.xml")).toStdString())
    {
    }

    static std::shared_ptr<speech::SpeechEngine> silentSpeech()
    {
        return std::make_shared<speech::ScriptedSpeechEngine>(std::vector<speech::VoiceInfo>{{"Русский", "ru"}});
    }

    wordforms::WordFormsModule wordForms;
    app::ScriptedPrompts prompts;
    app::MainWindow window;
};

} // namespace lexorama::bench
