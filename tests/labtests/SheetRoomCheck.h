#pragma once
// The shift boxes of a test window's "印刷設定" against the sheets the window prints: the boxes take the shifts that
// keep every drawing on the paper and no more.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/SettingsStore.h"
#include "print/preview/Tfprinterset.h"
#include "support/FakePrinters.h"
#include "support/HostileInput.h"
#include "support/PageCheck.h"
#include "support/ScriptedResponder.h"

namespace sheet_test {

// A shift box of "印刷設定", the setting it is shown from, and the least and largest shift its window gives it.
struct RoomBox {
    const char *edit;
    const char *name;
    const char *setting;
    int least, largest;
};

// The findings of the page check on every page the printers took.
inline QStringList printedFindings(const FakePrinters &printers)
{
    QStringList findings;
    for (const FakePrinters::Job &job : printers.jobs)
        for (const QString &f : testenv::checkPages(job.document))
            findings << job.title + QStringLiteral(": ") + f;
    return findings;
}

// The least room (mm) the drawings of every printed page leave to each edge of the paper, texts aside.
inline testenv::PaperGaps paperGaps(const FakePrinters &printers)
{
    testenv::PaperGaps g;
    for (const FakePrinters::Job &job : printers.jobs)
        testenv::addPaperGaps(g, job.document);
    return g;
}

// For each box of settings: a shift stored beyond the room is shown at its edge; both edges are taken when typed,
// one beyond either (within the boxes' ±100 mm) is refused with a message that names the field, the shift and the
// room. Then, with every box (and its setting) at its least and then at its largest, Print (the window's print runs) puts every
// drawing on the paper, and one of them within a millimetre of the paper's edge.
inline void ExpectBoxesKeepTheSheetsOnThePaper(print::Tfprinterset &settings, std::initializer_list<RoomBox> boxes,
                                               const std::function<void()> &Print)
{
    const auto box = [&](const RoomBox &b) { return settings.findChild<QLineEdit *>(QLatin1String(b.edit)); };
    for (const RoomBox &b : boxes)
        WriteSettingString(QLatin1String(b.setting), QStringLiteral("100"));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    settings.SetPrintPosition(1); // as the user sees the window: every box open
    settings.show();
    settings.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&settings));
    for (const RoomBox &b : boxes) {
        const std::string what = b.name;
        QLineEdit *edit = box(b);
        ASSERT_NE(edit, nullptr) << what;
        EXPECT_EQ(edit->text(), QString::number(b.largest)) << what << ": a stored 100 is shown at the edge";
        const auto type = [&](int mm) {
            const size_t before = r.shown().size();
            edit->setText(QStringLiteral("0"));
            hostile::typeInto(edit, QString::number(mm));
            QTest::keyClick(edit, Qt::Key_Tab);
            return r.shown().size() > before ? r.shown().back().text : QString();
        };
        for (const int edge : {b.least, b.largest}) {
            EXPECT_EQ(type(edge), QString()) << what << " " << edge;
            EXPECT_EQ(edit->text(), QString::number(edge)) << what;
        }
        for (const int beyond : {b.least - 1, b.largest + 1}) {
            if (beyond < -100 || beyond > 100)
                continue;
            const QString refused = type(beyond);
            EXPECT_TRUE(refused.contains(QStringLiteral("「%1」が「%2」").arg(QString::fromUtf8(b.name)).arg(beyond)))
                << what << ": " << refused.toStdString();
            EXPECT_TRUE(refused.contains(QStringLiteral("%1～%2mm").arg(b.least).arg(b.largest)))
                << what << ": " << refused.toStdString();
        }
    }
    settings.hide();

    // The print runs read the boxes as they stand, or as stored when they show the window.
    for (const bool largest : {false, true}) {
        SCOPED_TRACE(largest ? "at the largest shifts" : "at the least shifts");
        bool tight = false; // an edge of the room that the boxes' ±100 mm do not set
        for (const RoomBox &b : boxes) {
            const QString edge = QString::number(largest ? b.largest : b.least);
            box(b)->setText(edge);
            WriteSettingString(QLatin1String(b.setting), edge);
            tight = tight || (largest ? b.largest < 100 : b.least > -100);
        }
        FakePrinters printers;
        Print();
        ASSERT_FALSE(printers.jobs.empty());
        const QStringList findings = printedFindings(printers);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
        // The room is no smaller than it needs to be: at its edge a drawing comes within a millimetre of the
        // paper's edge it moves to.
        const testenv::PaperGaps gaps = paperGaps(printers);
        if (tight) {
            EXPECT_LT(largest ? std::min(gaps.right, gaps.bottom) : std::min(gaps.left, gaps.top), 1.0);
        }
    }
}

} // namespace sheet_test
