#pragma once
// The dialogs of a test sheet's print run, answered through the responder.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>
#include <initializer_list>

#include "core/SettingsStore.h"
#include "print/preview/TfInjisentaku.h"
#include "support/FakePrinters.h"
#include "support/PdfPreview.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace sheet_test {

inline void click(QWidget *window, const char *name)
{
    window->findChild<QPushButton *>(QLatin1String(name))->click();
}

// "印字選択": the choice N (0 the shown test, 1 by day, 2 the whole project) taken with "OK".
inline void ScriptChoice(ScriptedResponder &r, int N)
{
    r.window(QStringLiteral("print::TfInjisentaku"), [N](QWidget *window) {
        static_cast<print::TfInjisentaku *>(window)->SetItemIndex(N);
        click(window, "BitBtn1");
        return platform::mrNone;
    });
}

// "印刷設定" answered with one button: "Button1" プレビュー (the dialog comes back after the preview), "Button2"
// 印 刷 (prints and ends the run).
inline void ScriptSettings(ScriptedResponder &r, const char *button)
{
    r.window(QStringLiteral("print::Tfprinterset"), [button](QWidget *window) {
        click(window, button);
        return platform::mrNone;
    });
}

// Presses a window's print button with the quality-control database gone and prints: the error is shown and
// nothing is printed.
inline void ExpectAFailingDatabasePrintsNothing(QPushButton *print)
{
    FakePrinters printers;
    WriteSettingString(QStringLiteral("qx09passdata"), testenv::makeFolder(QStringLiteral("gone")));
    ScriptedResponder r;
    ScriptChoice(r, 0);
    ScriptSettings(r, "Button2");
    r.answer(platform::mrOk); // the error
    print->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(printers.jobs.empty());
    ASSERT_FALSE(r.shown().empty());
    EXPECT_EQ(r.shown().back().kind, platform::Shown::Error);
}

// The PDF pdf: A4 portrait pages, as many as pages, with each of the texts.
inline void ExpectA4Pdf(const QString &pdf, int pages, std::initializer_list<const char *> texts)
{
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))))
        << info.toStdString();
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                           QStringLiteral("-")});
    for (const char *s : texts)
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
}

} // namespace sheet_test
