/*
 * Exercises the sample register and the tester register, first through the register objects alone
 * and then through their windows. TourokuSiryou() and Simei() hand out shared objects whose fields
 * stay filled between calls, so a test clears or overwrites them before it trusts what a read
 * brings back. Window tests give a ScriptedResponder a callback under a window's class name and
 * then call showModal, during which the callback types, clicks and checks. A callback returns
 * mrNone when a button has already ended its window, and a result such as mrCancel when the window
 * is still open. Message boxes take the queued answers in order, and their texts are compared
 * afterwards.
 */
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <QTest>

#include "SpecRegisterTestSupport.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/TFormSelectSikensya.h"
#include "registers/windows/TfSiryouitiran.h"
#include "registers/windows/TfSiryoutouroku.h"
#include "registers/windows/Tfsimei.h"
#include "platform/StoredText.h"
#include "support/ScriptedResponder.h"

namespace {

class SiryouTest : public SpecRegisterTest {
protected:
    // Writes one sample through the shared register, which keeps these values and the row's ID
    // afterwards. An empty print argument becomes the name plus "(印)", so an empty print name
    // cannot be stored this way. The supplier is always empty, which the supplier list test relies
    // on.
    static void save(const QString &name, const QString &kubunmei, const QString &kubun = QStringLiteral("-1"),
                     const QString &print = QString())
    {
        TTourokuSiryou &s = TourokuSiryou();
        s.Siryoumei = name;
        s.Printmei = print.isEmpty() ? name + QStringLiteral("(印)") : print;
        s.Santi = QStringLiteral("産地") + name;
        s.Nounyusya = QString();
        s.Kubun = kubun;
        s.Kubunmei = kubunmei;
        s.PutData();
    }
    // Sample names in the register's list order, which the window tests compare after each save
    // and delete.
    static QStringList order()
    {
        QStringList list;
        TourokuSiryou().MakeListNarabi(list);
        return list;
    }
};

TEST_F(SiryouTest, IdsAreGivenOnceAndKeptByUpdates)
{
    save(QStringLiteral("6号砕石"), QStringLiteral("新骨材"), QStringLiteral("0"));
    EXPECT_EQ(TourokuSiryou().ID, 1);
    save(QStringLiteral("スクリーニングス"), QStringLiteral("新骨材"), QStringLiteral("1"));
    EXPECT_EQ(TourokuSiryou().ID, 2);
    // Same name, category and kind with another print name: the existing row is updated, so the ID
    // goes back from 2 to 1 and the table still holds two rows.
    save(QStringLiteral("6号砕石"), QStringLiteral("新骨材"), QStringLiteral("0"), QStringLiteral("新しい印刷名"));
    EXPECT_EQ(TourokuSiryou().ID, 1);
    EXPECT_EQ(quality(QStringLiteral("select count(*) from SIRYOUMEIDB")).toInt(), 2);

    TTourokuSiryou &s = TourokuSiryou();
    // The fields still hold what save() assigned. Without clearing them the expectations below
    // would pass even if nothing were read.
    s.DBClear();
    EXPECT_TRUE(s.GetData2(QStringLiteral("6号砕石")));
    EXPECT_EQ(s.Printmei, QStringLiteral("新しい印刷名"));
    EXPECT_EQ(s.Kubun, QStringLiteral("0"));
    EXPECT_EQ(s.Kubunmei, QStringLiteral("新骨材"));

    // A name without a row keeps name, codes and ID and empties the three texts.
    s.Siryoumei = QStringLiteral("未登録");
    s.GetData();
    EXPECT_EQ(s.Siryoumei, QStringLiteral("未登録"));
    EXPECT_EQ(s.Kubunmei, QStringLiteral("新骨材"));
    EXPECT_TRUE(s.Printmei.isEmpty() && s.Santi.isEmpty() && s.Nounyusya.isEmpty());
}

// A store that no window checked (the sample register's print name) takes no character the database would hold
// only as another: 〜 and ¥ would come back as ～ and \\. It is refused naming the column and the character, and the
// row stays as it was.
TEST_F(SiryouTest, APrintNameWithACharacterHeldOnlyAsAnotherIsRefusedAndTheRowKept)
{
    // The full-width ～ is stored unchanged, so this row is the baseline that both refused saves
    // must leave alone.
    save(QStringLiteral("6号砕石"), QStringLiteral("新骨材"), QStringLiteral("0"), QStringLiteral("A～B"));
    const struct {
        QString print;
        QString named; // the character the refusal names
    } cases[] = {{QStringLiteral("A〜B"), QStringLiteral("「〜」")}, {QStringLiteral("¥5"), QStringLiteral("「¥」")}};
    for (const auto &c : cases) {
        // Stays empty when nothing is thrown, and then the contains() checks below fail, so a save
        // that is wrongly accepted is noticed too.
        QString refusal;
        try {
            save(QStringLiteral("6号砕石"), QStringLiteral("新骨材"), QStringLiteral("0"), c.print);
        } catch (const platform::StoredTextError &e) {
            refusal = e.message();
        }
        EXPECT_TRUE(refusal.contains(QStringLiteral("PRINTMEI")) && refusal.contains(c.named)) << refusal.toStdString();
        // save() fills the shared fields before PutData throws, so the object now holds the
        // refused print name. Only a clear and a new read show what the row really contains.
        TTourokuSiryou &s = TourokuSiryou();
        s.DBClear();
        ASSERT_TRUE(s.GetData2(QStringLiteral("6号砕石")));
        EXPECT_EQ(s.Printmei, QStringLiteral("A～B"));
    }
}

TEST_F(SiryouTest, ListsByCategoryWithTheKindOfNewAggregate)
{
    // Saved with the default kind "-1", which the list must show as an empty kind, while "0" shows
    // as 粗骨材 and "1" as 細骨材.
    save(QStringLiteral("石粉A"), QStringLiteral("石粉"));
    save(QStringLiteral("細砂"), QStringLiteral("新骨材"), QStringLiteral("1"));
    save(QStringLiteral("7号砕石"), QStringLiteral("新骨材"), QStringLiteral("0"));
    TTourokuSiryou &s = TourokuSiryou();
    // GetSiryoumei takes its category from this field: with 新骨材 set, 石粉A is left out and two of
    // the three names remain.
    s.Kubunmei = QStringLiteral("新骨材");
    QStringList names;
    s.GetSiryoumei(names);
    // Sorted so that the test does not depend on the order in which the names come back.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("7号砕石"), QStringLiteral("細砂")}));

    QStringList kinds;
    for (const TSiryouListRow &row : s.MakeList())
        kinds << row.Siryoumei + QLatin1Char(':') + row.Syurui;
    EXPECT_TRUE(kinds.contains(QStringLiteral("7号砕石:粗骨材")));
    EXPECT_TRUE(kinds.contains(QStringLiteral("細砂:細骨材")));
    EXPECT_TRUE(kinds.contains(QStringLiteral("石粉A:")));

    QStringList origins;
    s.GetSanti(origins);
    EXPECT_EQ(origins.size(), 3);
    // Starts with an entry so that the empty result also proves the list is cleared before it is
    // filled.
    QStringList suppliers{QStringLiteral("x")};
    s.GetNouNyuSya(suppliers);
    EXPECT_TRUE(suppliers.isEmpty()); // empty values are left out
}

TEST_F(SiryouTest, WindowSavesInListOrderAndDeletes)
{
    TfSiryoutouroku window;
    ScriptedResponder r;
    // Enters a complete sample from a cleared form, so nothing of the previous one is carried into
    // the next step. A kind of -1 leaves the radio group without a choice.
    auto fill = [&](const QString &name, const QString &category, int kind) {
        window.ClearForm();
        window.ComboBox1->setEditText(name);
        window.Edit1->setText(name + QStringLiteral("印刷"));
        window.ComboBox4->setCurrentIndex(window.ComboBox4->findText(category));
        window.RadioGroup1->setItemIndex(kind);
    };
    r.window(QStringLiteral("TfSiryoutouroku"), [&](QWidget *) {
        fill(QStringLiteral("A"), QStringLiteral("新骨材"), -1);
        EXPECT_TRUE(window.RadioGroup1->isVisibleTo(&window));
        window.Button3->click(); // no kind: refused
        fill(QStringLiteral("A"), QStringLiteral("新骨材"), 0);
        window.Button3->click();
        fill(QStringLiteral("B"), QStringLiteral("石粉"), -1);
        EXPECT_FALSE(window.RadioGroup1->isVisibleTo(&window));
        window.Button3->click();
        fill(QStringLiteral("C"), QStringLiteral("顔料"), -1);
        window.Button3->click();
        EXPECT_EQ(order(), (QStringList{"A", "B", "C"}));
        // The same sample with its kind changed from 0 to 1. Saving moves it behind the others,
        // from A, B, C to B, C, A, instead of leaving it in its place.
        fill(QStringLiteral("A"), QStringLiteral("新骨材"), 1);
        window.Button3->click(); // saved again: to the end
        EXPECT_EQ(order(), (QStringList{"B", "C", "A"}));

        fill(QString(), QStringLiteral("石粉"), -1);
        window.N2->trigger(); // no name
        fill(QStringLiteral("C"), QStringLiteral("顔料"), -1);
        // The delete looks for the print name and category as well as the name. The question is
        // answered Yes, yet with this print name no row matches and a notice follows.
        window.Edit1->setText(QStringLiteral("別の印刷名"));
        window.N2->trigger(); // no row matches: said, C stays registered and in the order
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("C")) << "the window keeps what was not deleted";
        fill(QStringLiteral("B"), QStringLiteral("石粉"), -1);
        window.N2->trigger(); // answered No: nothing deleted
        EXPECT_EQ(order(), (QStringList{"B", "C", "A"}));
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("B"));
        window.N2->trigger();
        EXPECT_TRUE(window.ComboBox1->currentText().isEmpty());
        return platform::mrCancel;
    });
    // One answer for each message, in the order they appear: Ok for the missing kind, Ok for the
    // missing name, Yes to deleting C, Ok to the notice that C is not registered, No and then Yes
    // to deleting B. They must be queued before showModal, because the callback runs inside it.
    r.answer(platform::mrOk).answer(platform::mrOk).answer(platform::mrYes).answer(platform::mrOk).answer(platform::mrNo).answer(platform::mrYes);
    window.showModal();
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("区分を選択してください。"), QStringLiteral("試料名を選択してください。"),
                                      QStringLiteral("試料名「C」を削除しますか？"),
                                      QStringLiteral("試料名「C」（印刷名「別の印刷名」、区分「顔料」）は登録されていないため、削除しませんでした。"),
                                      QStringLiteral("試料名「B」を削除しますか？"),
                                      QStringLiteral("試料名「B」を削除しますか？")}));
    EXPECT_EQ(order(), (QStringList{"C", "A"}));
    EXPECT_FALSE(TourokuSiryou().GetData2(QStringLiteral("B")));
    EXPECT_TRUE(TourokuSiryou().GetData2(QStringLiteral("C")));
    // A has to be read last, since the next line checks the kind this read leaves in the shared
    // object.
    EXPECT_TRUE(TourokuSiryou().GetData2(QStringLiteral("A")));
    EXPECT_EQ(TourokuSiryou().Kubun, QStringLiteral("1"));
}

TEST_F(SiryouTest, SearchLoadsTheChosenRowAndChoosingAnUnknownNameKeepsItsCategory)
{
    save(QStringLiteral("粗目砂"), QStringLiteral("新骨材"), QStringLiteral("1"));
    save(QStringLiteral("RC-40"), QStringLiteral("再生骨材"));
    TfSiryoutouroku window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfSiryoutouroku"), [&](QWidget *) {
        // Opens the list window modally, so the TfSiryouitiran callback below runs inside this
        // click and the chosen row is loaded by the time it returns.
        window.Button1->click();
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("粗目砂"));
        EXPECT_EQ(window.Edit1->text(), QStringLiteral("粗目砂(印)"));
        EXPECT_EQ(window.ComboBox4->currentText(), QStringLiteral("新骨材"));
        EXPECT_EQ(window.RadioGroup1->itemIndex(), 1);
        EXPECT_TRUE(window.RadioGroup1->isVisibleTo(&window));

        window.ComboBox1->setEditText(QStringLiteral("新しい砂"));
        // setEditText only changes the text. The signal is emitted by hand to stand for a pick
        // from the drop-down, which makes the window look the name up.
        emit window.ComboBox1->chosen(QStringLiteral("新しい砂"));
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("新しい砂"));
        EXPECT_TRUE(window.Edit1->text().isEmpty());
        EXPECT_EQ(window.ComboBox4->currentText(), QStringLiteral("新骨材"));
        EXPECT_EQ(window.RadioGroup1->itemIndex(), 1);
        return platform::mrCancel;
    });
    r.window(QStringLiteral("TfSiryouitiran"), [&](QWidget *w) {
        auto *list = static_cast<TfSiryouitiran *>(w);
        EXPECT_EQ(list->ListView1->topLevelItemCount(), 2);
        // The row is found by its name in column 1, so the order of the list does not matter.
        for (int i = 0; i < 2; ++i)
            if (list->ListView1->topLevelItem(i)->text(1) == QStringLiteral("粗目砂"))
                list->ListView1->setCurrentItem(list->ListView1->topLevelItem(i));
        list->Button1->click();
        return platform::mrNone;
    });
    window.showModal();
}

// The list can be left without a choice: "閉じる" ends it with Cancel, whatever row is selected.
TEST(SiryouList, CloseLeavesWithoutAChoice)
{
    TfSiryouitiran list;
    list.SetRows({{"新骨材", "a", "", "", "", ""}});
    // A row is selected first, so the Cancel below cannot be put down to an empty selection.
    list.ListView1->setCurrentItem(list.ListView1->topLevelItem(0));
    ScriptedResponder r;
    r.window(QStringLiteral("TfSiryouitiran"), [&](QWidget *) {
        EXPECT_EQ(list.Button2->text(), QStringLiteral("閉じる"));
        QTest::mouseClick(list.Button2, Qt::LeftButton);
        return platform::mrNone;
    });
    EXPECT_EQ(list.showModal(), platform::mrCancel);
}

TEST(SiryouListSort, ClicksOnAColumnToggleAndTheStateLastsForTheRun)
{
    // The sort state is static and outlives the windows. It is reset here and again at the end so
    // that neither this test nor a later one depends on the order of running.
    TfSiryouitiran::ResetSortState();
    const QList<TSiryouListRow> rows = {
        {"新骨材", "c", "", "細骨材", "", ""},
        {"石粉", "a", "", "", "", ""},
        {"新骨材", "b", "", "粗骨材", "", ""},
    };
    auto names = [](const TfSiryouitiran &w) {
        QStringList out;
        for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
            out << w.ListView1->topLevelItem(i)->text(1);
        return out;
    };
    TfSiryouitiran list;
    list.SetRows(rows);
    // ColumnClick counts columns from 1 while text() counts from 0, so 4 means the fourth field of
    // a row, the kind.
    list.ColumnClick(4); // 種類 ascending
    const QStringList ascending = names(list);
    EXPECT_EQ(ascending.first(), QStringLiteral("a")); // the empty kind first
    list.ColumnClick(4); // again: reversed
    // The three kinds all differ, so there are no ties and a descending sort is exactly the
    // ascending one turned round.
    QStringList reversed = ascending;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(names(list), reversed);
    list.ColumnClick(1); // 区分名 ascending
    EXPECT_EQ(TfSiryouitiran::SortState(), 1);

    // A new list window shows the query's order, and its first click on the last column sorts the other way.
    TfSiryouitiran second;
    second.SetRows(rows);
    EXPECT_EQ(names(second), (QStringList{"c", "a", "b"}));
    // Column 1 was also the last one clicked in the first window, with state 1, so this click
    // turns it to -1 although the new window has not been sorted yet.
    second.ColumnClick(1);
    EXPECT_EQ(TfSiryouitiran::SortState(), -1);
    TfSiryouitiran::ResetSortState();
}

class SimeiTest : public SpecRegisterTest {};

TEST_F(SimeiTest, TestersAreListedRegisteredOnceAndDeleted)
{
    TSimei &s = Simei();
    s.sokuteisya = QStringLiteral("山田");
    s.PutData();
    // The second PutData of the same name must not add another entry, which the list of two names
    // below confirms.
    s.PutData();
    s.sokuteisya = QStringLiteral("佐藤");
    s.PutData();
    QStringList names;
    s.MakeSokuteisyaList(names);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("佐藤"), QStringLiteral("山田")}));
    s.sokuteisya = QStringLiteral("山田");
    s.DeleteData();
    // The list still holds both names here, so a result of one name shows that it is refilled and
    // not appended to.
    s.MakeSokuteisyaList(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("佐藤")});
}

TEST_F(SimeiTest, PickerTakesTheNameRegisteredInTheTesterWindow)
{
    TFormSelectSikensya picker;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSelectSikensya"), [&](QWidget *) {
        // Opens the tester window modally. Its callback below registers 鈴木 and closes, and the
        // picker's box must hold that name once the click returns.
        picker.Button1->click();
        EXPECT_EQ(picker.ComboBox1->currentText(), QStringLiteral("鈴木"));
        picker.BitBtn1->click();
        return platform::mrNone;
    });
    r.window(QStringLiteral("Tfsimei"), [&](QWidget *w) {
        auto *simei = static_cast<Tfsimei *>(w);
        simei->ComboBox1->setEditText(QStringLiteral("鈴木"));
        simei->Button1->click();
        simei->Button2->click();
        return platform::mrNone;
    });
    EXPECT_EQ(picker.showModal(), platform::mrOk);
    EXPECT_EQ(picker.SelectedName(), QStringLiteral("鈴木"));
    QStringList names;
    Simei().MakeSokuteisyaList(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("鈴木")});

    // Closed without a registration, the tester window answers Cancel and the picker keeps its text.
    ScriptedResponder again;
    again.window(QStringLiteral("Tfsimei"), [&](QWidget *w) {
        static_cast<Tfsimei *>(w)->Button2->click();
        return platform::mrNone;
    });
    Tfsimei alone;
    EXPECT_EQ(alone.showModal(), platform::mrCancel);
}

// A second name typed after a registration is not dropped by 閉じる: the window asks, and 保存 registers it and
// hands it over as the one registered.
TEST_F(SimeiTest, ANameTypedAfterARegistrationIsAskedAboutOnClosing)
{
    Tfsimei w;
    ScriptedResponder r;
    r.window(QStringLiteral("Tfsimei"), [&](QWidget *) {
        w.ComboBox1->setEditText(QStringLiteral("鈴木"));
        w.Button1->click();
        w.ComboBox1->setEditText(QStringLiteral("田中"));
        // Queued just before the click that asks, because the question comes up inside Button2's
        // click.
        r.answer(platform::mrYes); // 保存
        w.Button2->click();
        EXPECT_FALSE(w.isVisible());
        return platform::mrNone;
    });
    EXPECT_EQ(w.showModal(), platform::mrOk);
    // The name saved while closing replaces 鈴木 as the one handed over, though both stay
    // registered.
    EXPECT_EQ(w.RegisteredName(), QStringLiteral("田中"));
    QStringList names;
    Simei().MakeSokuteisyaList(names);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("田中"), QStringLiteral("鈴木")}));
}

} // namespace
