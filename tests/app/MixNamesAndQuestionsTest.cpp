// The main window keeps the one rule of stored names for the mix's name on every path that names a mix file, shows
// the plant it stores, and asks nothing where nothing was changed, in itself and in the LEAB windows it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "RegisteredStart.h"
#include "app/TFormSiyouZairyoSentaku.h"
#include "calc/leab/TfLEABMrsSetForm.h"
#include "calc/leab/TfLEABSIMForm.h"
#include "calc/leab/TfLeabMrsSetForm2.h"
#include "calc/leab/TfLeabSimForm2.h"
#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/StoredName.h"
#include "core/windows/DropDownComboBox.h"
#include "platform/Dialogs.h"
#include "platform/UnsavedEntries.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TPlant.h"
#include "registers/windows/TfFormPlant.h"
#include "support/HostileNames.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

const QString kMix = QStringLiteral("標準配合");

class MixNamesAndQuestions : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = registeredstart::start();
        ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")), GetMixDataFolder() + kMix +
                                                                                          QStringLiteral(".XGoz")));
    }
    void TearDown() override
    {
        appWindows().FreeAll();
        delete TfLEABSIMForm::Instance();
        delete TfLeabSimForm2::Instance();
    }

    void openMix(const QString &name)
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w->ComboBox1->setEditText(name);
        w->ComboBox1Click();
        ASSERT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), name);
        ASSERT_FALSE(w->IsModified());
    }
    // The mix files of the data folder.
    static QStringList mixFiles()
    {
        QStringList files = QDir(GetMixDataFolder()).entryList({QStringLiteral("*.XGoz")}, QDir::Files, QDir::Name);
        files.removeAll(kMix + QStringLiteral(".XGoz"));
        return files;
    }
    // The modal window of class, run as the program runs it, with act on it; then left (Escape, its entries
    // dropped).
    template <class W> static std::function<int(QWidget *)> leaving(std::function<void(W &)> act)
    {
        return [act](QWidget *window) {
            act(*static_cast<W *>(window));
            return int(platform::mrNone);
        };
    }

    TfrmEditTallomere *w = nullptr;
};

// One way of naming the mix that a save then writes.
struct MixNaming {
    const char *what;
    // Names the mix typed and stores it (the boxes answered by r, set to answer OK to all else).
    std::function<void(TfrmEditTallomere &, const QString &typed, ScriptedResponder &r)> name;
    bool blankRefused; // a blank name is refused (else the mix is left without a name, for a later save to name)
    bool opensExisting = false; // the name of an existing mix opens that mix
};

const MixNaming kNamings[] = {
    {"保存",
     [](TfrmEditTallomere &w, const QString &typed, ScriptedResponder &) {
         w.ComboBox1->setEditText(typed);
         w.BitBtn2->click();
     },
     true},
    {"名前を変えて保存",
     [](TfrmEditTallomere &w, const QString &typed, ScriptedResponder &r) {
         r.answer(platform::mrOk, typed);
         w.findChild<QAction *>(QStringLiteral("C1"))->trigger();
     },
     true},
    {"骨材の選択, 次へ, then 保存",
     [](TfrmEditTallomere &w, const QString &typed, ScriptedResponder &r) {
         r.window(QStringLiteral("TFormSiyouZairyoSentaku"), [&](QWidget *window) {
             auto &s = *static_cast<TFormSiyouZairyoSentaku *>(window);
             s.ComboBox1->setEditText(typed);
             s.BitBtn3->click(); // 次へ
             if (!s.isVisible())
                 return int(platform::mrNone);
             // Refused: left with the choices dropped.
             r.discard();
             s.BitBtn2->click();
             return int(platform::mrNone);
         });
         w.BitBtn3->click();
         if (!w.mixNameBoxText().isEmpty())
             w.BitBtn2->click();
     },
     false, true},
};

} // namespace

// Every path that names the mix file: a name of blanks alone, or with a tab or a line end in it, is refused with a
// message and writes no file; blanks at a name's ends are no part of it, so the file is named as the box then shows
// the name, and the same name with other blanks is that file, which another mix asks before replacing.
TEST_F(MixNamesAndQuestions, TheMixFileIsNamedAsTheBoxShowsTheName)
{
    for (const MixNaming &n : kNamings) {
        SCOPED_TRACE(n.what);
        {
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            w->U1Click();
        }
        for (const QString &typed : hostilenames::Refused()) {
            if (StoredNameOf(typed).isEmpty() && !n.blankRefused)
                continue;
            SCOPED_TRACE(typed.toStdString());
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            n.name(*w, typed, r);
            EXPECT_FALSE(r.texts().isEmpty()) << "refused without a word";
            EXPECT_EQ(mixFiles(), QStringList());
        }
        bool first = true;
        for (const auto &[typed, stored] : hostilenames::PaddedNames()) {
            SCOPED_TRACE(typed.toStdString());
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            if (!first) {
                // Another mix, named as the file written: it is that file, which the save asks before it replaces
                // (or which the selection opens).
                w->U1Click();
                n.name(*w, typed, r);
                if (n.opensExisting) {
                    EXPECT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), stored);
                    EXPECT_EQ(w->ComboBox1->currentText(), stored);
                    EXPECT_EQ(mixFiles(), QStringList{stored + QStringLiteral(".XGoz")});
                    continue;
                }
                EXPECT_TRUE(r.texts().join(QLatin1Char('\n')).contains(QStringLiteral("上書きしますか？")))
                    << r.texts().join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(mixFiles(), QStringList{stored + QStringLiteral(".XGoz")});
                continue;
            }
            n.name(*w, typed, r);
            EXPECT_EQ(mixFiles(), QStringList{stored + QStringLiteral(".XGoz")}) << r.texts().join('|').toStdString();
            EXPECT_EQ(w->ComboBox1->currentText(), stored);
            EXPECT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), stored);
            EXPECT_FALSE(w->IsModified());
            first = false;
        }
        QFile::remove(GetMixDataFolder() + QStringLiteral("N1.XGoz"));
    }
}

// A plant registered from the data menu becomes the mix's plant everywhere at once: the plant box, the caption and
// what a save writes name the same plant.
TEST_F(MixNamesAndQuestions, APlantRegisteredFromTheMenuIsThePlantShownAndSaved)
{
    openMix(kMix);
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    r.window(QStringLiteral("TfFormPlant"), [](QWidget *window) {
        auto &p = *static_cast<TfFormPlant *>(window);
        p.ComboBox1->setEditText(QStringLiteral("P2"));
        p.BitBtn1->click(); // 登録
        return int(platform::mrNone);
    });
    w->findChild<QAction *>(QStringLiteral("P1"))->trigger();
    EXPECT_EQ(PrintHaigoritu().PData.Plant.PlantName.str(), QStringLiteral("P2"));
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("P2"));
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("P2"))) << w->windowTitle().toStdString();
    w->BitBtn2->click();
    PrintHaigoritu().DataClear();
    PrintHaigoritu().GetDataXML(kMix);
    EXPECT_EQ(PrintHaigoritu().PData.Plant.PlantName.str(), QStringLiteral("P2"));
    EXPECT_EQ(PrintHaigoritu().PData.Plantmei.str(), QStringLiteral("P2"));
}

// Registering the mix's plant again as it stands, from the data menu or the button "プラント", changes nothing of the
// mix: the new mix of the start and an opened one stay unchanged (closing asks nothing, an end by a signal writes no
// recovery file).
TEST_F(MixNamesAndQuestions, RegisteringThePlantAgainUnchangedChangesNothing)
{
    const auto registerAsShown = [](QWidget *window) {
        static_cast<TfFormPlant *>(window)->BitBtn1->click(); // 登録, the plant as the window shows it
        return int(platform::mrNone);
    };
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "an opened mix" : "the new mix of the start");
        if (opened)
            openMix(kMix);
        ASSERT_FALSE(w->IsModified());
        for (const char *command : {"P1", "Button1"}) {
            SCOPED_TRACE(command);
            ScriptedResponder r;
            r.answerAllWith(platform::mrYes); // データを上書き保存しますか？
            r.window(QStringLiteral("TfFormPlant"), registerAsShown);
            if (auto *action = w->findChild<QAction *>(QString::fromLatin1(command)))
                action->trigger();
            else
                w->findChild<QPushButton *>(QString::fromLatin1(command))->click();
            EXPECT_FALSE(w->IsModified()) << r.texts().join(QLatin1Char('|')).toStdString();
        }
    }
}

// Nothing asks where nothing was changed: the open mix with each tab looked at, and the LEAB windows with each tab
// looked at and their simulation opened and closed, close at once. A simulation window left open ends with its
// window. Changed, a LEAB window's question bears its title and offers its save.
TEST_F(MixNamesAndQuestions, NothingAsksWhereNothingWasChanged)
{
    openMix(kMix);
    const auto lookAtEveryPage = [](QWidget *window) {
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
            if (tabs->window() == window)
                for (int page = 0; page < tabs->count(); ++page)
                    if (tabs->isTabEnabled(page) && tabs->isTabVisible(page))
                        tabs->setCurrentIndex(page);
    };
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrCancel);
        lookAtEveryPage(w);
        EXPECT_FALSE(w->IsModified());
        w->findChild<QAction *>(QStringLiteral("C2"))->trigger(); // ファイル→閉じる
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(r.texts(), QStringList());
        w->show();
    }
    // The LEAB tests of the mix, as a laboratory keeps them (the second method needs the plant density they hold).
    for (const char *extension : {".XGol", ".XGL2"})
        ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("leab/LEAB配合") + QLatin1String(extension)),
                                GetMixDataFolder() + kMix + QLatin1String(extension)));
    const struct {
        const char *windowClass;
        QPushButton *TfrmEditTallomere::*button;
        std::function<platform::Form *()> simulation;
    } leab[] = {
        {"TfLEABMrsSetForm", &TfrmEditTallomere::Button32, [] { return TfLEABSIMForm::Instance(); }},
        {"TfLeabMrsSetForm2", &TfrmEditTallomere::Button33, [] { return TfLeabSimForm2::Instance(); }},
    };
    for (const auto &l : leab) {
        SCOPED_TRACE(l.windowClass);
        // Unchanged: every page, the simulation shown and closed, then 閉じる: nothing asked.
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        QStringList asked;
        r.window(QString::fromLatin1(l.windowClass), [&](QWidget *window) {
            auto &m = *static_cast<LeabMrsForm *>(window);
            lookAtEveryPage(&m);
            m.BitBtn4->click(); // シミュレーション
            platform::Form *sim = l.simulation();
            EXPECT_TRUE(sim->isVisible()) << "shown meanwhile: " << r.texts().join(QLatin1Char('|')).toStdString();
            sim->findChild<QPushButton *>(QStringLiteral("BitBtn5"))->click(); // its 閉じる
            const qsizetype before = r.shown().size();
            m.BitBtn3->click(); // 閉じる
            for (std::size_t i = before; i < r.shown().size(); ++i)
                asked << r.shown()[i].text;
            EXPECT_FALSE(m.isVisible());
            return int(platform::mrNone);
        });
        (w->*l.button)->click();
        EXPECT_EQ(asked, QStringList());

        // Changed, with the simulation left open: the question names the window and offers its save; dropping the
        // change closes the window and the simulation with it.
        ScriptedResponder changed;
        changed.answerAllWith(platform::mrOk);
        changed.window(QString::fromLatin1(l.windowClass), [&](QWidget *window) {
            auto &m = *static_cast<LeabMrsForm *>(window);
            m.BitBtn4->click();
            platform::Form *sim = l.simulation();
            EXPECT_TRUE(sim->isVisible()) << "shown meanwhile: " << changed.texts().join(QLatin1Char('|')).toStdString();
            m.Edit7->setText(m.Edit7->text() + QStringLiteral("変更"));
            changed.discard();
            m.BitBtn3->click();
            EXPECT_FALSE(m.isVisible());
            EXPECT_FALSE(sim->isVisible()) << "the simulation outlived its window";
            return int(platform::mrNone);
        });
        (w->*l.button)->click();
        const auto question = std::find_if(changed.shown().begin(), changed.shown().end(),
                                           [](const platform::Shown &s) { return s.kind == platform::Shown::Question; });
        ASSERT_NE(question, changed.shown().end());
        EXPECT_TRUE(question->caption.startsWith(QStringLiteral("LEABマーシャル試験"))) << question->caption.toStdString();
        EXPECT_EQ(question->buttonTexts,
                  (QStringList{QStringLiteral("保存"), QStringLiteral("破棄"), QStringLiteral("キャンセル")}));
    }
}
