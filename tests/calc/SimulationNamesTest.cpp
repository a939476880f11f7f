// The settings of the Marshall and site mix simulations are stored under a typed name (a file of the data folder, a
// row of GHSIM): the one rule of stored names holds there as in the registers.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "StepWindowSupport.h"
#include "calc/marshall/TFormSimulation.h"
#include "calc/marshall/TMRsSimData.h"
#include "calc/sitemix/TFormGHSimulation.h"
#include "core/DataFolders.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "support/HostileNames.h"
#include "support/ScriptedResponder.h"

namespace {

class SimulationNames : public StepWindowTest {};

// One window: shown for the mix, its name box, the names stored, and what one of them holds (the count, or the
// first bin's name) to see whether a store replaced it.
struct SimWindow {
    const char *window;
    std::function<std::unique_ptr<platform::Form>()> open;
    std::function<QComboBox *(platform::Form &)> box;
    std::function<QStringList()> stored;
    std::function<void(platform::Form &, const QString &)> mark; // a value typed that the store keeps
    std::function<QString(const QString &name)> markOf;          // that value as stored under name
    const char *fresh;                                           // the action of "新規作成"
};

std::vector<SimWindow> windows()
{
    return {
        {"TFormSimulation",
         [] {
             auto w = std::make_unique<TFormSimulation>();
             w->FormShowData();
             return std::unique_ptr<platform::Form>(std::move(w));
         },
         [](platform::Form &w) { return static_cast<TFormSimulation &>(w).ComboBox1; },
         [] { return MrsSimFile::Names(); },
         [](platform::Form &w, const QString &v) { static_cast<TFormSimulation &>(w).Edit1->setText(v); },
         [](const QString &name) {
             TISimData s{};
             MrsSimFile().read(name, s);
             return s.ICount.str();
         },
         "N1"},
        {"TFormGHSimulation",
         [] {
             auto w = std::make_unique<TFormGHSimulation>();
             w->FormShow();
             return std::unique_ptr<platform::Form>(std::move(w));
         },
         [](platform::Form &w) { return static_cast<TFormGHSimulation &>(w).ComboBox1; },
         [] {
             QStringList names;
             TGHSimulation().MakeList(names);
             return names;
         },
         [](platform::Form &w, const QString &v) { static_cast<TFormGHSimulation &>(w).Ad1->setCells(1, 2, v); },
         [](const QString &name) {
             TGHSimulation s;
             s.GetData(name);
             return s.IGHSImData.IBin[0].Ryudo[0].str();
         },
         "N2"},
    };
}

void store(platform::Form &w) { w.findChild<QPushButton *>(QStringLiteral("BitBtn4"))->click(); }

TEST_F(SimulationNames, TypedNamesAreStoredUnderTheOneRuleAndAnotherIsReplacedOnlyAfterTheQuestion)
{
    d().KongoubutuName = QStringLiteral("密粒度13");
    for (const SimWindow &sw : windows()) {
        SCOPED_TRACE(sw.window);
        const std::unique_ptr<platform::Form> w = sw.open();
        QComboBox *box = sw.box(*w);
        const QStringList before = sw.stored();
        for (const QString &name : hostilenames::Refused()) {
            SCOPED_TRACE(name.toStdString());
            ScriptedResponder r;
            r.answer(platform::mrOk);
            box->setEditText(name);
            store(*w);
            ASSERT_EQ(r.texts().size(), 1);
            EXPECT_TRUE(r.texts().at(0).startsWith(QStringLiteral("シミュレーション名"))) << r.texts().at(0).toStdString();
            EXPECT_EQ(sw.stored(), before) << "a refused name stores nothing";
        }
        for (const hostilenames::Padded &p : hostilenames::PaddedNames()) {
            SCOPED_TRACE(p.typed.toStdString());
            ScriptedResponder r;
            box->setEditText(p.typed);
            store(*w);
            EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(box->currentText(), p.stored);
            EXPECT_EQ(sw.stored(), QStringList(before) << p.stored);
        }

        // Another stored simulation's name typed over the one shown: replacing it asks; いいえ keeps it.
        {
            ScriptedResponder r;
            box->setEditText(QStringLiteral("S2"));
            sw.mark(*w, QStringLiteral("2"));
            store(*w); // a new name: nothing to ask
            EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('|')).toStdString();
        }
        const QString kept = sw.markOf(QStringLiteral("N1"));
        {
            ScriptedResponder r;
            r.answer(platform::mrNo);
            box->setEditText(QStringLiteral("N1 "));
            sw.mark(*w, QStringLiteral("4"));
            store(*w);
            ASSERT_EQ(r.texts().size(), 1);
            EXPECT_TRUE(r.texts().at(0).contains(QStringLiteral("「N1」"))) << r.texts().at(0).toStdString();
            EXPECT_EQ(sw.markOf(QStringLiteral("N1")), kept);
            EXPECT_TRUE(r.allAnswered());
        }
        {
            ScriptedResponder r;
            r.answer(platform::mrYes);
            store(*w);
            EXPECT_EQ(sw.markOf(QStringLiteral("N1")), QStringLiteral("4"));
            EXPECT_TRUE(r.allAnswered());
        }
        {
            ScriptedResponder r; // the simulation shown is stored again without a question
            sw.mark(*w, QStringLiteral("5"));
            store(*w);
            EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(sw.markOf(QStringLiteral("N1")), QStringLiteral("5"));
            EXPECT_EQ(sw.markOf(QStringLiteral("S2")), QStringLiteral("2"));
        }
        {
            // New settings in place of the simulation shown: storing them under its name asks too.
            ScriptedResponder r;
            r.answer(platform::mrNo);
            w->findChild<QAction *>(QString::fromLatin1(sw.fresh))->trigger();
            box->setEditText(QStringLiteral("N1"));
            sw.mark(*w, QStringLiteral("6"));
            store(*w);
            ASSERT_EQ(r.texts().size(), 1);
            EXPECT_TRUE(r.texts().at(0).contains(QStringLiteral("「N1」"))) << r.texts().at(0).toStdString();
            EXPECT_EQ(sw.markOf(QStringLiteral("N1")), QStringLiteral("5"));
            EXPECT_TRUE(r.allAnswered());
        }
    }
}

// The site-mix simulation's 削除 takes the name by the key its store takes: a padded name deletes that simulation,
// and a second delete finds none and says so, deleting nothing.
TEST_F(SimulationNames, TheSiteMixSimulationDeletesByItsKeyOrSaysItFoundNone)
{
    d().KongoubutuName = QStringLiteral("密粒度13");
    TFormGHSimulation w;
    w.FormShow();
    const auto stored = [] {
        QStringList names;
        TGHSimulation().MakeList(names);
        return names;
    };
    for (const char *name : {"N1", "N2"}) {
        ScriptedResponder r;
        w.ComboBox1->setEditText(QString::fromUtf8(name));
        store(w);
    }
    const auto remove = [&w](const QString &typed) {
        w.ComboBox1->setEditText(typed);
        w.findChild<QAction *>(QStringLiteral("D1"))->trigger();
    };
    {
        ScriptedResponder r;
        remove(QStringLiteral("\u3000N1 "));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(stored(), QStringList{"N2"});
    }
    {
        ScriptedResponder r;
        r.answer(platform::mrOk);
        remove(QStringLiteral("N1"));
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_TRUE(r.texts().at(0).contains(QStringLiteral("「N1」"))) << r.texts().at(0).toStdString();
        EXPECT_EQ(stored(), QStringList{"N2"});
    }
}

// The Marshall simulation is keyed as the site-mix one: its file is found, listed, stored and deleted by the name
// without the blanks at its ends, a file an older program wrote under the name with blanks around it included; a
// 削除 that finds no file says so and deletes nothing.
TEST_F(SimulationNames, TheMarshallSimulationFindsStoresAndDeletesItsFileByItsKey)
{
    d().KongoubutuName = QStringLiteral("密粒度13");
    TFormSimulation w;
    w.FormShowData();
    const auto file = [](const QString &stored) { return GetMixDataFolder() + stored + QStringLiteral(".MSm1"); };
    const auto storeAs = [&](const QString &stored, const QString &count) {
        ScriptedResponder r;
        r.answerAllWith(platform::mrYes);
        w.ComboBox1->setEditText(QStringLiteral("N1"));
        w.Edit1->setText(count);
        store(w);
        if (stored != QStringLiteral("N1")) {
            ASSERT_TRUE(QFile::rename(file(QStringLiteral("N1")), file(stored)));
        }
    };
    const auto remove = [&w](const QString &typed) {
        w.ComboBox1->setEditText(typed);
        w.findChild<QAction *>(QStringLiteral("D1"))->trigger();
    };
    const QString olderNames[] = {QStringLiteral(" N1"), QStringLiteral("N1\u3000"), QStringLiteral("\u3000N1 ")};
    const QString typedNames[] = {QStringLiteral("N1"), QStringLiteral("N1 "), QStringLiteral("\u3000N1")};
    for (const QString &older : olderNames)
        for (const QString &typed : typedNames) {
            SCOPED_TRACE(("file \"" + older + "\", typed \"" + typed + "\"").toStdString());
            storeAs(older, QStringLiteral("4"));
            EXPECT_EQ(MrsSimFile::Names(), QStringList{"N1"}) << "listed by its key";
            TISimData s{};
            ASSERT_EQ(MrsSimFile().read(typed, s), MrsSimFile::ReadResult::Read);
            EXPECT_EQ(s.ISimName2.str(), QStringLiteral("N1"));
            EXPECT_EQ(s.ICount.str(), QStringLiteral("4"));

            // Stored again: one file, under the key.
            storeAs(QStringLiteral("N1"), QStringLiteral("5"));
            EXPECT_FALSE(QFile::exists(file(older)));
            ASSERT_TRUE(QFile::exists(file(QStringLiteral("N1"))));

            // Beside the key's own file, a file under the padded name is a twin: a store of the key keeps it.
            ASSERT_TRUE(QFile::copy(file(QStringLiteral("N1")), file(older)));
            storeAs(QStringLiteral("N1"), QStringLiteral("6"));
            EXPECT_TRUE(QFile::exists(file(older))) << "a twin is never removed by a store of the key";

            // Deleted by the name typed with blanks, after the question; the twin goes with it.
            {
                ScriptedResponder r;
                r.answer(platform::mrYes).answer(platform::mrOk);
                remove(typed);
                EXPECT_TRUE(r.allAnswered());
                EXPECT_TRUE(MrsSimFile::Names().isEmpty());
            }
            // A second delete finds none and says so.
            {
                ScriptedResponder r;
                r.answer(platform::mrOk);
                remove(typed);
                ASSERT_EQ(r.texts().size(), 1);
                EXPECT_TRUE(r.texts().at(0).contains(QStringLiteral("「N1」は登録されていない"))) << r.texts().at(0).toStdString();
            }
        }
}

// The stores a user makes: new names, the shown simulation again, another's name typed with blanks (asked, いいえ,
// then はい). Each looks up whether its name is taken by that name, never by listing the data folder.
const std::vector<NamedStore> kStores = {
    {"S1", false, platform::mrYes},          {"S1", false, platform::mrYes},
    {"S2", false, platform::mrYes},          {"S1 ", true, platform::mrNo},
    {"S1", true, platform::mrYes},           {"\u3000S2", true, platform::mrYes},
};

TEST_F(SimulationNames, StoresListNoFolderAndTakeNoLongerBesideThousandsOfFiles)
{
    d().KongoubutuName = QStringLiteral("密粒度13");
    for (const SimWindow &sw : windows()) {
        SCOPED_TRACE(sw.window);
        const std::unique_ptr<platform::Form> w = sw.open();
        QComboBox *box = sw.box(*w);
        {
            ScriptedResponder r;
            store(*w);
        }
        ExpectStoresListNoFolder(box, [&] { store(*w); }, kStores);
    }
}

// Beside 10,000 mix files the Marshall simulation's stores take as long as beside 100: 0.88 to 1.17 measured on a
// loaded machine, in memory and on disk; a listing of the folder in each store (whether the name is taken, and the
// name box's list afresh) made it 5.3 to 5.9 on disk and 17.6 to 20.2 in memory. The bound leaves room for a busy
// machine, the fault well outside it.
TEST_F(SimulationNames, MarshallStoresTakeNoLongerBesideThousandsOfFiles)
{
    d().KongoubutuName = QStringLiteral("密粒度13");
    TFormSimulation w;
    w.FormShowData();
    EXPECT_LT(StoresTimeRatio(testenv::makeFolder(QStringLiteral("lab")), w.ComboBox1, [&] { store(w); }, kStores),
              2.0);
}

} // namespace
