#include "app/Application.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTimer>

#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "core/DBConnection.h"
#include "labtests/ItiranSheetPrinter.h"
#include "platform/CommandGuard.h"
#include "platform/Fonts.h"
#include "platform/Dialogs.h"
#include "platform/FileCall.h"
#include "platform/TerminationSignals.h"
#include "print/draw/RyudoCurve.h"
#include "print/frame/CoverSheet.h"
#include "print/leab/TfLeabPrintSet.h"
#include "print/marshall/MrsReportsRegistration.h"
#include "print/marshall/MrsSheets.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/summary/SummaryRegistration.h"

QTranslator *InstallQtTranslations(QCoreApplication &app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
        translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                         folder)) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

namespace {
int StartAndRun(QApplication &app, TApplicationWindows &windows);
} // namespace

int RunApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("kobrant"));
    QApplication::setApplicationDisplayName(QStringLiteral("総括表"));
    TApplicationWindows &windows = appWindows();
    // Ctrl+C, kill and a hang-up end the program as closing the main window does, except that nobody is asked:
    // a modified mix goes to a recovery file first, which the next start offers back; then open modal windows are
    // cancelled, so the command that opened them ends as it would on Cancel.
    // A signal during start-up (a first run asks and informs before the main window shows) ends it the same way: the
    // remaining boxes are not shown and the event loop is never entered. Set up before the start's first call of the
    // file system (the settings file, the engine's folder), each of which may wait for a folder that does not answer:
    // a signal then shows its box at once, whose event loop acts on it.
    platform::OnTerminationSignal([&windows] {
        // The main window as far as it is made: a signal while it is being built makes none.
        auto *main = qobject_cast<TfrmEditTallomere *>(windows.windowOf(QStringLiteral("TfrmEditTallomere")));
        // Whatever still waits (a database call the engine does not answer is left to it within half a second, the
        // recovery file's folder may not answer either), the program ends within the time a session's end gives it:
        // the bound stands before anything is written. The recovery write keeps within it by itself.
        platform::EndWithin(std::chrono::milliseconds(4500));
        if (main)
            main->WriteRecovery();
        platform::Dialogs::setEnding();
        for (int i = 0; i < 50 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->close();
        if (!main || main->close())
            QApplication::quit();
    });

    try {
        return StartAndRun(app, windows);
    } catch (...) {
        // 中止 on a box of the start (a settings file, an engine folder or a recovery folder that does not answer)
        // outside the commands that say their own failures: said, and the program ends as a start that was declined.
        const QString message = platform::CurrentExceptionMessage();
        try {
            platform::Dialogs::error(message + QStringLiteral("\n\nプログラムを終了します。"));
        } catch (...) {
        }
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        windows.FreeAll();
        return 1;
    }
}

namespace {

// The start's calls of the file system - the settings file, the engine's configuration folder, the recovery
// folder, the data folders - are one command for the box that waits for them, as a command of a window is: a start
// on a folder that answers every call slowly shows one box with 中止, from its first slow call to the end of the
// start's file work, not one box per call after the first. The windows' own commands within it (the databases'
// set-up, the first showing, the offer of a recovered mix) wait under the same box. A stop refuses the later calls
// of the start in its folder; 中止 outside those commands ends the start (RunApplication says it). The box goes at
// the end, or before a message of the start.
class StartFileWork {
public:
    StartFileWork() { platform::fileCallsCommandBegun(); }
    ~StartFileWork() { end(); }
    StartFileWork(const StartFileWork &) = delete;
    StartFileWork &operator=(const StartFileWork &) = delete;
    void end()
    {
        if (std::exchange(running_, false))
            platform::fileCallsCommandEnded();
    }

private:
    bool running_ = true;
};

int StartAndRun(QApplication &app, TApplicationWindows &windows)
{
    StartFileWork fileWork;
    // Starting the database engine takes a good part of start-up; it runs while the windows are built.
    TfrmEditTallomere::AttachDatabasesAhead();
    platform::installFontSubstitutions();
    app.setFont(platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    InstallQtTranslations(app);
    // The sheets the print driver draws through its routine table.
    print::RegisterSummarySheets();
    print::RegisterCoverSheet();
    print::RegisterMixReports();
    print::RegisterMrsReports();
    // The band charts of the register windows are drawn by the print layer's gradation chart.
    print::InstallRyudoCurveDrawer();
    // The new-aggregate window prints the aggregate test list sheet of the aggregate tests.
    InstallItiranSheetPrinter();
    // The Marshall windows print their sheets through the print frame.
    print::InstallMrsSheetPrinter();
    // Both LEAB Marshall windows print through the LEAB print window.
    print::leab::InstallLeabPrinter();

    // The data module, the main window and the windows the program relies on from start-up; the others are made
    // at their first use.
    windows.CreateAtStartup();
    TfrmEditTallomere *main = windows.frmEditTallomere();
    if (!main->closeRequested() && !platform::Dialogs::isEnding())
        main->show();
    if (!main->closeRequested() && !platform::Dialogs::isEnding())
        main->OfferRecovery();
    fileWork.end();
    // For start-up measurements: end as soon as the main window has been shown, saying when on the standard output
    // (the steady clock is the system's, so the measuring program can set it against the moment it started this one).
    if (qEnvironmentVariableIsSet("KOBRANT_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("shown at %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
            std::fflush(stdout);
            QApplication::quit();
        });
    int result = 0;
    if (!main->closeRequested() && !platform::Dialogs::isEnding())
        result = app.exec();
    windows.FreeAll();
    return result;
}

} // namespace
