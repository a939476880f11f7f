// Commands of the main window that put other values where entries were typed (骨材の選択 → 次へ, データ入力 →
// 閉じる → いいえ) and a mix file whose print name is longer than its field: each typed entry is asked about or kept,
// never dropped without a word; values of a mix file that its fields refuse are said when it opens.
#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "RegisteredStart.h"
#include "core/DataFolders.h"
#include "core/windows/DropDownComboBox.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "platform/XmlDocument.h"
#include "record/TPrintHaigoritu.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

const QString kMix = QStringLiteral("置換試験");
const QString kStoredPrintName = QStringLiteral("ファイルの印刷名");
const QString kStoredCell = QStringLiteral("40.0");

TIPData &mixData() { return PrintHaigoritu().PData; }

// One kind of entry typed into the main window: how it is typed, what it shows and what the file holds.
struct TypedEntry {
    const char *what;
    QString typed;
    std::function<void(TfrmEditTallomere *, const QString &)> type;
    std::function<QString(TfrmEditTallomere *)> shown;
    QString stored;
};

const TypedEntry kTypedEntries[] = {
    {"印刷名1", QStringLiteral("手で入れた印刷名"),
     [](TfrmEditTallomere *w, const QString &text) { hostile::typeInto(w->Edit1, text); },
     [](TfrmEditTallomere *w) { return w->Edit1->text(); }, kStoredPrintName},
    {"現場配合表 cell", QStringLiteral("41.5"),
     [](TfrmEditTallomere *w, const QString &text) {
         // Typed where the user sees it: its tab shown, the window active.
         for (QWidget *p = w->Ad(14); p && p->parentWidget(); p = p->parentWidget())
             if (auto *pages = qobject_cast<QStackedWidget *>(p->parentWidget()))
                 pages->setCurrentWidget(p);
         w->activateWindow();
         QTest::qWaitForWindowActive(w);
         gridinput::enterText(*w->Ad(14), 1, 1, text);
     },
     [](TfrmEditTallomere *w) { return w->Ad(14)->cells(1, 1); }, kStoredCell},
};

class ReplacingCommands : public ::testing::Test {
protected:
    void TearDown() override { appWindows().FreeAll(); }

    // The main window showing the saved mix kMix, with a print name and one column of the site mix table.
    TfrmEditTallomere *startWithSavedMix()
    {
        TfrmEditTallomere *w = registeredstart::start();
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        TIPData &d = mixData();
        d.KongoubutuName = kMix;
        d.PrintMei1 = kStoredPrintName;
        d.IGenbaHaigoSiken.BinName[0] = QStringLiteral("1B");
        d.IGenbaHaigoSiken.KotuzaiA[0] = kStoredCell;
        d.IMrs.ISimekatameKaisu = QStringLiteral("50");
        PrintHaigoritu().PutDataXML(kMix);
        showFile(w);
        return w;
    }
    // The mix as its file holds it, shown and unchanged.
    static void showFile(TfrmEditTallomere *w)
    {
        PrintHaigoritu().DataClear();
        PrintHaigoritu().GetDataXML(kMix);
        w->CopyGozaiToForm();
        w->showsMixFile(kMix);
        ASSERT_FALSE(w->IsModified());
    }
    static void press(QWidget *window, const QString &name)
    {
        auto *b = window->findChild<QPushButton *>(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        b->click();
    }
};

} // namespace

// 骨材の選択 → 次へ onto the open mix's own file over a typed entry: asked once, naming the mix and the file; いいえ
// keeps the entry and the selection window; はい shows the file. 次へ to a new mix keeps the entry unasked.
TEST_F(ReplacingCommands, AggregateSelectionAsksBeforeAFileReplacesTypedEntriesAndKeepsThemForANewMix)
{
    TfrmEditTallomere *w = startWithSavedMix();
    const QString question =
        platform::UnsavedEntries::ReplaceQuestion({kMix}, QStringLiteral("混合物「%1」のファイルの内容").arg(kMix));
    struct Case {
        const char *name;
        QString nextName; // the mix name in the selection window at 次へ
        int answer;       // to the question; mrNone: none asked
        bool kept;
    };
    const Case cases[] = {
        {"the file, いいえ", kMix, platform::mrNo, true},
        {"the file, はい", kMix, platform::mrYes, false},
        {"a new mix", QStringLiteral("新しい混合物"), platform::mrNone, true},
    };
    for (const TypedEntry &e : kTypedEntries)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(e.what) + " / " + c.name);
            showFile(w);
            e.type(w, e.typed);
            ASSERT_EQ(e.shown(w), e.typed);
            ScriptedResponder r;
            r.window(QStringLiteral("TFormSiyouZairyoSentaku"), [&](QWidget *window) {
                window->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"))->setEditText(c.nextName);
                if (c.answer != platform::mrNone)
                    ScriptedResponder::installed()->answer(c.answer);
                press(window, QStringLiteral("BitBtn3"));
                // Kept: the selection stays to be closed or sent elsewhere.
                EXPECT_EQ(window->isVisible(), c.answer == platform::mrNo);
                if (window->isVisible())
                    press(window, QStringLiteral("BitBtn2"));
                return int(platform::mrNone);
            });
            press(w, QStringLiteral("BitBtn3"));
            EXPECT_TRUE(r.allAnswered());
            EXPECT_EQ(r.texts(), c.answer == platform::mrNone ? QStringList() : QStringList{question});
            EXPECT_EQ(e.shown(w), c.kept ? e.typed : e.stored);
        }
}

// データ入力 → 閉じる → いいえ drops the run's results only: entries typed before the run stay shown, unsaved, and the
// question says so.
TEST_F(ReplacingCommands, DataInputsNoKeepsTheEntriesTypedBeforeTheRun)
{
    TfrmEditTallomere *w = startWithSavedMix();
    for (const TypedEntry &e : kTypedEntries) {
        SCOPED_TRACE(e.what);
        showFile(w);
        e.type(w, e.typed);
        ScriptedResponder r;
        r.window(QStringLiteral("TFormMokuhyoryudo"), [](QWidget *) {
            mixData().IMrs.ISimekatameKaisu = QStringLiteral("75"); // what the run computed
            return int(platform::mrCancel);
        });
        r.answer(platform::mrNo);
        press(w, QStringLiteral("BitBtn4"));
        EXPECT_TRUE(r.allAnswered());
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_TRUE(r.texts()[0].endsWith(QStringLiteral("いいえ：このデータ入力の結果を捨て、データ入力を始める前の内容に"
                                                         "戻します（その前に入力・変更した内容は保存されないまま残ります）。")))
            << r.texts()[0].toStdString();
        EXPECT_EQ(e.shown(w), e.typed);
        EXPECT_EQ(mixData().IMrs.ISimekatameKaisu.str(), QStringLiteral("50"));
        EXPECT_TRUE(w->IsModified());
    }
    // Nothing typed before the run: いいえ reads the file back, as the question says.
    showFile(w);
    ScriptedResponder r;
    r.window(QStringLiteral("TFormMokuhyoryudo"), [](QWidget *) { return int(platform::mrCancel); });
    r.answer(platform::mrNo);
    press(w, QStringLiteral("BitBtn4"));
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(r.texts()[0].endsWith(QStringLiteral("いいえ：このデータ入力の結果を捨て、保存されている配合データに戻します。")));
    EXPECT_FALSE(w->IsModified());
}

// A mix file of another program whose print names are longer than their fields opens with what the fields hold
// (never half a character) and says so, naming the field and the length; one that fits says nothing.
TEST_F(ReplacingCommands, ALongPrintNameInAMixFileIsSaidWhenTheMixOpens)
{
    TfrmEditTallomere *w = startWithSavedMix();
    const QString path = GetMixDataFolder() + kMix + QStringLiteral(".XGoz");
    const QString longName = QString(70, QChar(0x3042)); // 70 double-byte characters: 140 bytes of 128
    {
        platform::XmlDocument doc;
        doc.loadOrThrow(path);
        doc.documentElement().firstChildElement(QStringLiteral("印刷名1")).firstChild().setNodeValue(longName);
        doc.saveOrThrow(path);
    }
    ScriptedResponder r;
    r.answer(platform::mrOk);
    w->ComboBox1->setEditText(kMix);
    emit w->ComboBox1->chosen(kMix);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("合材データ「%1」の印刷名1は70文字（140バイト）あり、記録できる128バイトを"
                                                    "超えているため、先頭の64文字だけを読み込みました。ファイルは変更していません。")
                                         .arg(kMix)});
    EXPECT_EQ(w->Edit1->text(), longName.left(64));
    EXPECT_EQ(mixData().PrintMei1.str(), longName.left(64));
}

// A mix file holding values its fields refuse when typed (a stone dust's passing of 200 % and its inverted band,
// text in a site mix cell): the mix opens showing them as the file has them, and one message after the opening names each; the mixes
// the program writes open without it.
TEST_F(ReplacingCommands, ValuesAMixFileHoldsThatItsFieldsRefuseAreSaidOnceWhenTheMixOpens)
{
    TfrmEditTallomere *w = startWithSavedMix();
    const QString refused = QStringLiteral("読込試験");
    TIPData &d = mixData();
    d.KongoubutuName = refused;
    d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉A");
    d.IsikoKikaku[0].Ryudo[15] = QStringLiteral("100_2");
    d.ISikoData[0].Hiduke = 46000; // a test day, as a registered material has
    d.ISikoData[0].Ryudo[13] = QStringLiteral("200");
    d.IGenbaHaigoSiken.KotuzaiA[0] = QStringLiteral("abc");
    PrintHaigoritu().PutDataXML(refused);
    showFile(w);

    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    w->ComboBox1->setEditText(refused);
    emit w->ComboBox1->chosen(refused);
    ASSERT_EQ(r.texts().size(), 1) << r.texts().join(QLatin1Char('\n')).toStdString();
    const QStringList lines = r.texts()[0].split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("合材データ「%1」には、入力できない値が3か所あります。ファイルのとおりに表示しています。"
                                             "直してから計算・保存してください。")
                                  .arg(refused));
    const QString reasons = lines.mid(1).join(QLatin1Char('\n'));
    for (const char *value : {"100_2", "200", "abc"})
        EXPECT_TRUE(reasons.contains(QString::fromUtf8(value))) << value << "\n" << reasons.toStdString();
    EXPECT_EQ(w->Ad(14)->cells(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(mixData().IGenbaHaigoSiken.KotuzaiA[0].str(), QStringLiteral("abc"));
    EXPECT_EQ(mixData().ISikoData[0].Ryudo[13].str(), QStringLiteral("200"));

    for (const char *fixture : {"標準配合", "旧形式配合"}) {
        const QString name = QString::fromUtf8(fixture);
        ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/%1.XGoz").arg(name)),
                                GetMixDataFolder() + name + QStringLiteral(".XGoz")));
        ScriptedResponder quiet;
        quiet.answerAllWith(platform::mrOk);
        w->ComboBox1->setEditText(name);
        emit w->ComboBox1->chosen(name);
        for (const QString &text : quiet.texts())
            EXPECT_FALSE(text.contains(QStringLiteral("入力できない値"))) << fixture << "\n" << text.toStdString();
    }
}
