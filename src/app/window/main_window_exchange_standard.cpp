// The main window's standard PLS: the export that other speech engines read, and the offer to
// make IPA of the X-SAMPA transcriptions of a file being read.
#include "app/window/main_menu.h"
#include "app/window/main_window.h"
#include "app/conversion/path_bytes.h"
#include "app/prompts/prompts.h"
#include "app/conversion/qt_text.h"
#include "app/dialogs/standard_pls_dialog.h"
#include "check/engine_profile.h"
#include "common/busy_cursor.h"
#include "common/same_file.h"
#include "exchange/standard_pls_export.h"
#include "exchange/xsampa_reading.h"

#include <QFileInfo>

namespace lexorama::app {

namespace {

// The cap on the lines listed in any one message.
constexpr std::size_t kListedProblems = 20;

// One line per problem, the first kListedProblems of them, then how many more there are.
QString problemList(const std::vector<std::string> &problems)
{
    // Each item starts on its own line, so the list can follow a colon. With 25 problems, 20 lines
    // are listed and then a line counting the other 5.
    QString list;
    for (std::size_t i = 0; i < problems.size() && i < kListedProblems; ++i)
        list += QLatin1Char('\n') + qtText(problems[i]);
    if (problems.size() > kListedProblems)
        list += QStringLiteral("\n… и ещё ") + QString::number(problems.size() - kListedProblems);
    return list;
}

} // namespace

void MainWindow::wireExchangeStandard()
{
    connectMenuCommands({{"ExportStandardPLSMenuItem", &MainWindow::ExportStandardPLSMenuItemClick}});
}

// Runs the engine and alphabet dialog, then the file dialog, then a check against the open
// lexicon's file, and only then writes the file. Cancelling any step writes nothing.
void MainWindow::ExportStandardPLSMenuItemClick()
{
    storePendingEdits(); // what the grid and the panel show is what is written
    StandardPlsDialog choice(this);
    if (!prompts_.runDialog(choice))
        return;
    // For "a.pls" this proposes "a-standard.pls"; completeBaseName keeps inner dots, so "a.b.pls"
    // gives "a.b-standard.pls".
    const QString proposal = QFileInfo(SaveDialog1.fileName).completeBaseName() + QStringLiteral("-standard.pls");
    const QString path = prompts_.saveFileName({QStringLiteral("Экспорт в стандартный PLS"),
                                                QStringLiteral("Файлы PLS|*.pls|Все файлы|*.*"), SaveDialog1.directory,
                                                proposal, true, false});
    if (path.isEmpty())
        return;
    // This asks only when the chosen file is the open lexicon's own file. A lexicon that has never
    // been saved has no path, so nothing is asked.
    if (!lexiconPath_.empty() && sameFile(pathBytes(path), lexiconPath_)
        && !prompts_.question(applicationTitle(), QStringLiteral("Это файл открытого словаря: grammar, lexname и comment "
                                                                 "в нём пропадут. Заменить его?")))
        return;
    // An engine name that EngineProfile does not recognise gives no profile, and the export runs
    // without engine-specific handling.
    const std::optional<check::EngineProfile> engine = check::EngineProfile::named(choice.engineName().toStdString());
    exchange::StandardPlsResult result;
    {
        const BusyCursor busy(feedback_);
        result = exchange::StandardPlsExport::writeFile(Table1, choice.alphabet(), pathBytes(path),
                                                        engine ? &*engine : nullptr);
    }
    if (!result.ok()) {
        prompts_.failure(qtText(result.error));
        return;
    }
    // More than one path means the output was split into several files; they are listed, at most
    // 20 of them.
    QString text = result.paths.size() > 1
        ? QStringLiteral("Словарь больше, чем принимает синтезатор: записан в файлы") + problemList(result.paths)
        : QStringLiteral("Файл ") + path + QStringLiteral(" сохранен.");
    if (!result.changes.empty())
        text += QStringLiteral("\nИзменено для синтезатора (") + QString::number(result.changes.size())
            + QStringLiteral("):") + problemList(result.changes);
    if (!result.problems.empty())
        text += QStringLiteral("\nЗаписано статей: ") + QString::number(result.written) + QStringLiteral(". Замечания (")
            + QString::number(result.problems.size()) + QStringLiteral("):") + problemList(result.problems);
    prompts_.message(text);
}

// Offers the conversion only when the file read declares X-SAMPA and the user agrees. The
// conversion works on read, which the caller loads afterwards. A message appears only when some
// transcriptions could not be converted.
void MainWindow::offerIpaConversion(lexicon::PlsReader::Result &read)
{
    if (!exchange::XSampaReading::declaresXSampa(read)
        || !prompts_.question(applicationTitle(),
                              QStringLiteral("Транскрипции в файле записаны в X-SAMPA. Перевести их в IPA?")))
        return;
    const exchange::XSampaReading::Conversion conversion = exchange::XSampaReading::convertToIpa(read);
    if (!conversion.problems.empty())
        prompts_.message(QStringLiteral("Переведено в IPA: ") + QString::number(conversion.converted)
                         + QStringLiteral(". Не переведено (") + QString::number(conversion.problems.size())
                         + QStringLiteral("):") + problemList(conversion.problems));
}

} // namespace lexorama::app
