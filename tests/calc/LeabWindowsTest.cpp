// The windows of the first LEAB method, driven through their named controls: the LEAB Marshall window opened as
// the button "L" opens it, the void-ratio calculator and the modeless LEAB simulation window acting on it.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "LeabFixture.h"
#include "StepWindowSupport.h"
#include "calc/leab/LeabMrsForm.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/leab/TfKugekiForm.h"
#include "calc/leab/TfLEABMrsSetForm.h"
#include "calc/leab/TfLEABSIMForm.h"
#include "calc/leab/TfLeabMrsSetForm2.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/Random.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/HostileNames.h"
#include "support/ScriptedResponder.h"
#include "support/TestScreen.h"
#include "support/WindowGeometry.h"

namespace {

const QString kLeabWindowsMix = QStringLiteral("密粒度13");

class LeabWindows : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        leabfixture::WriteMix(kLeabWindowsMix);
        d().KongoubutuName = kLeabWindowsMix;
    }
    void TearDown() override
    {
        delete TfLEABSIMForm::Instance();
        StepWindowTest::TearDown();
    }
    // Opens the LEAB window as "L" does and runs act on it while it is shown.
    void open(const std::function<void(TfLEABMrsSetForm &)> &act, ScriptedResponder &r)
    {
        r.window(QStringLiteral("TfLEABMrsSetForm"), [&](QWidget *w) {
            act(*static_cast<TfLEABMrsSetForm *>(w));
            return platform::mrCancel;
        });
        TfLEABMrsSetForm::Open(nullptr, kLeabWindowsMix);
    }
    QString leabFile() const { return folder + QLatin1Char('/') + kLeabWindowsMix + QStringLiteral(".XGol"); }

    // Three specimens of normal block 1 at 150 ℃ (ring factor 0.05 of the mix file).
    static void EnterSpecimens(TfLEABMrsSetForm &f)
    {
        f.Ad1->setCells(1, 4, QStringLiteral("150"));
        const char *rows[3][6] = {{"1210.0", "700.1", "1215.3", "130", "30"},
                                  {"1210.0", "700.1", "1215.3", "130", "0"},
                                  {"1210.0", "700.1", "1215.3", "130", "32"}};
        for (int j = 0; j < 3; ++j) {
            f.Ad1->setCells(3, 4 + j, QString::fromLatin1(rows[j][0]));
            f.Ad1->setCells(4, 4 + j, QString::fromLatin1(rows[j][1]));
            f.Ad1->setCells(5, 4 + j, QString::fromLatin1(rows[j][2]));
            f.Ad1->setCells(13, 4 + j, QString::fromLatin1(rows[j][3]));
            f.Ad1->setCells(15, 4 + j, QString::fromLatin1(rows[j][4]));
        }
    }
};

// A theoretical density below the specimens' (the Marshall test refuses it by name too): the window names the
// specimen at Enter, shows no voids or saturation, and saving is refused with the same reason; nothing is stored.
TEST_F(LeabWindows, ImpossibleSpecimensAreNamedAndNeitherShownNorSaved)
{
    ScriptedResponder r;
    open(
        [&](TfLEABMrsSetForm &f) {
            EnterSpecimens(f);
            f.Edit2->setText(QStringLiteral("2.400"));
            f.Ad1->setCells(8, 9, QStringLiteral("2.300"));
            r.answerAllWith(platform::mrOk);
            gridinput::enterText(*f.Ad1, 15, 6, QStringLiteral("32"));
            ASSERT_FALSE(r.shown().empty());
            EXPECT_EQ(r.shown().back().caption, QStringLiteral("入力値の確認"));
            EXPECT_TRUE(r.shown().back().text.startsWith(QStringLiteral("通常試験1：供試体1の密度が 2.349")))
                << r.shown().back().text.toStdString();
            EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("理論最大密度 2.300")));
            for (int c = 9; c <= 12; ++c)
                EXPECT_FALSE(f.Ad1->cells(c, 9).startsWith(QLatin1Char('-'))) << c;
            EXPECT_TRUE(d().IMrsLEAB.IMrsDataTsujyou[0].IKugekiritu.isEmpty());
            EXPECT_TRUE(d().IMrsLEAB.IMrsDataTsujyou[0].IHowado.isEmpty());

            f.BitBtn2->click();
            EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("保存できません"))) << r.shown().back().text.toStdString();
            EXPECT_FALSE(QFile::exists(leabFile()));
        },
        r);
}

TEST_F(LeabWindows, RefusesWithoutAMix)
{
    d().KongoubutuName = QString();
    ScriptedResponder r;
    r.answer(platform::mrOk);
    TfLEABMrsSetForm::Open(nullptr, kLeabWindowsMix);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].text, QStringLiteral("混合物が選択されていません。"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("LNameSet")), QStringLiteral("Tulvo"));
}

// The full-width form of a half-width number text, as a Japanese input method left on types it.
QString FullWidth(const QString &ascii)
{
    QString t = ascii;
    for (QChar &c : t)
        if (c.unicode() >= u'!' && c.unicode() <= u'~')
            c = QChar(char16_t(c.unicode() - u'!' + 0xFF01));
    return t;
}

// Every number box and cell of the window takes numbers with the input method off; a number that still arrives in
// full width (the input method switched on by hand) is kept in half width and computes as typed in half width.
TEST_F(LeabWindows, FullWidthNumbersTypedIntoBoxesAndCellsCountAsTyped)
{
    ScriptedResponder r;
    open(
        [&](TfLEABMrsSetForm &f) {
            EnterSpecimens(f);
            f.activateWindow();
            QApplication::processEvents();
            struct Cell {
                const char *where;
                QWidget *focus;   // the box, or the grid whose current cell takes the text
                int col, row;     // of the grid
                const char *text; // typed in full width
            };
            const Cell cells[] = {
                {"plant density", f.Edit2, 0, 0, "2.400"},     {"asphalt content", f.Edit1, 0, 0, "5.2"},
                {"blows", f.Edit3, 0, 0, "75"},                 {"asphalt density", f.Edit4, 0, 0, "1.030"},
                {"air mass", f.Ad1, 3, 4, "1210.0"},            {"water mass", f.Ad1, 4, 5, "700.1"},
                {"ring reading", f.Ad1, 13, 6, "130"},          {"LEAB temperature", f.Ad2, 1, 4, "150"},
            };
            for (const Cell &c : cells) {
                SCOPED_TRACE(c.where);
                const QString text = QString::fromLatin1(c.text);
                if (auto *grid = qobject_cast<platform::Grid *>(c.focus)) {
                    f.PageControl1->setCurrentWidget(grid);
                    grid->setFocus();
                    EXPECT_FALSE(grid->testAttribute(Qt::WA_InputMethodEnabled));
                    grid->setCurrentCell(c.col, c.row);
                    gridinput::typeAtFocus(FullWidth(text));
                    if (QLineEdit *editor = gridinput::editor(*grid)) {
                        EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled));
                    }
                    gridinput::typeAtFocus(QStringLiteral("\n"));
                    EXPECT_EQ(grid->cells(c.col, c.row), text);
                } else {
                    auto *box = static_cast<QLineEdit *>(c.focus);
                    EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
                    box->clear();
                    box->setFocus();
                    gridinput::typeAtFocus(FullWidth(text));
                    EXPECT_EQ(box->text(), text);
                }
            }
            // The first specimen computes as the others, typed in half width.
            f.PageControl1->setCurrentWidget(f.Ad1);
            gridinput::enterText(*f.Ad1, 15, 6, QStringLiteral("32"));
            EXPECT_EQ(f.Ad1->cells(7, 4), QStringLiteral("2.349"));
            EXPECT_EQ(f.Ad1->cells(14, 6), QStringLiteral("6.50"));
            EXPECT_EQ(f.Ad1->cells(7, 9), QStringLiteral("2.349"));
        },
        r);
}

TEST_F(LeabWindows, DefaultsComputeSaveAndReopen)
{
    ScriptedResponder r;
    open(
        [&](TfLEABMrsSetForm &f) {
            EXPECT_EQ(f.Edit1->text(), QStringLiteral("5.2"));
            EXPECT_EQ(f.Edit2->text(), QStringLiteral("2.400"));
            EXPECT_EQ(f.Edit3->text(), QStringLiteral("75"));
            EXPECT_EQ(f.Edit4->text(), QStringLiteral("1.030"));
            EXPECT_EQ(f.Edit9->text(), QStringLiteral("0.0246"));
            EXPECT_EQ(f.Ad1->cells(8, 33), QStringLiteral("2.500"));
            EXPECT_EQ(f.Ad2->cells(8, 9), QStringLiteral("2.500"));
            EXPECT_EQ(f.Ad3->cells(3, 11), QStringLiteral("4.90以上"));
            EXPECT_EQ(f.Edit8->text(), QStringLiteral("Tulvo"));

            EnterSpecimens(f);
            f.Ad2->setCells(1, 4, QStringLiteral("999"));
            gridinput::enterText(*f.Ad1, 15, 6, QStringLiteral("32"));
            EXPECT_EQ(f.Ad1->cells(6, 4), QStringLiteral("515.2"));
            EXPECT_EQ(f.Ad1->cells(7, 4), QStringLiteral("2.349"));
            EXPECT_EQ(f.Ad1->cells(14, 4), QStringLiteral("6.50"));
            EXPECT_EQ(f.Ad1->cells(7, 9), QStringLiteral("2.349"));
            EXPECT_EQ(f.Ad1->cells(15, 9), QStringLiteral("31"));
            EXPECT_EQ(f.Ad1->cells(10, 9), QStringLiteral("6.0"));
            EXPECT_EQ(f.Ad2->cells(1, 4), QStringLiteral("150")); // temperatures follow the normal grid

            // The compaction-degree range follows each keystroke of the target.
            f.Edit5->setText(QStringLiteral("2.5"));
            EXPECT_EQ(f.Ad3->cells(2, 11), QStringLiteral("97.5_102.5"));

            // Without the plant actual density nothing is computed.
            f.Edit2->clear();
            r.answer(platform::mrOk);
            gridinput::enterText(*f.Ad1, 15, 6, QStringLiteral("40"));
            EXPECT_EQ(r.shown().back().caption, QStringLiteral("データ未入力"));
            EXPECT_EQ(f.Ad1->cells(15, 9), QStringLiteral("31"));
            f.Edit2->setText(QStringLiteral("2.400"));
            f.Ad1->setCells(15, 6, QStringLiteral("32"));

            f.Edit7->setText(QStringLiteral("山田"));
            f.BitBtn2->click();
            EXPECT_TRUE(QFile::exists(leabFile()));
            EXPECT_EQ(d().IMrsLEAB.IMrsKekkaTsujyoShimekatamedo[0].str(), QStringLiteral("97.9"));
        },
        r);
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouLEABShikensya")), QStringLiteral("山田"));

    // Reopened from its file after the record has been emptied.
    d().IMrsLEAB = TIMrsLEAB{};
    open(
        [&](TfLEABMrsSetForm &f) {
            EXPECT_EQ(f.Ad1->cells(7, 9), QStringLiteral("2.349"));
            EXPECT_EQ(f.Ad3->cells(2, 1), QStringLiteral("97.9"));
            EXPECT_EQ(f.Edit5->text(), QStringLiteral("2.5"));
            EXPECT_EQ(f.Edit7->text(), QStringLiteral("山田"));

            const QString date = f.Edit6->text();
            f.Edit9->setText(QStringLiteral("0.03"));
            f.FromSikenkekkatoDB();
            // The boxes changed are asked about before "新規" empties the window: dropped.
            r.discard();
            f.N1->trigger();
            EXPECT_EQ(f.Edit3->text(), QStringLiteral("50"));
            EXPECT_EQ(f.Edit6->text(), date);
            EXPECT_EQ(f.Edit9->text(), QStringLiteral("0.03"));
            EXPECT_TRUE(f.Ad1->cells(3, 4).isEmpty());

            r.answer(platform::mrYes).answer(platform::mrOk);
            f.D1->trigger();
            EXPECT_FALSE(QFile::exists(leabFile()));
            EXPECT_EQ(r.shown().back().text, QStringLiteral("ファイルは削除されました。"));
        },
        r);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(LeabWindows, TheTestDateShownIsKeptThroughEntrySaveAndReopening)
{
    ScriptedResponder r;
    QString today;
    open(
        [&](TfLEABMrsSetForm &f) {
            today = f.Edit6->text();
            ASSERT_FALSE(today.isEmpty());
            EnterSpecimens(f);
            gridinput::enterText(*f.Ad1, 15, 6, QStringLiteral("32"));
            EXPECT_EQ(f.Ad1->cells(7, 9), QStringLiteral("2.349")) << "the entry was computed";
            EXPECT_EQ(f.Edit6->text(), today);
            f.BitBtn2->click();
        },
        r);
    d().IMrsLEAB = TIMrsLEAB{};
    open(
        [&](TfLEABMrsSetForm &f) {
            EXPECT_EQ(f.Edit6->text(), today);
            // A date typed by the user stays through the next entry and the next save.
            f.Edit6->clear();
            QTest::keyClicks(f.Edit6, QStringLiteral("2026/11/03"));
            gridinput::enterText(*f.Ad1, 15, 5, QStringLiteral("1"));
            EXPECT_EQ(f.Edit6->text(), QStringLiteral("2026/11/03"));
            f.BitBtn2->click();
        },
        r);
    d().IMrsLEAB = TIMrsLEAB{};
    open([&](TfLEABMrsSetForm &f) { EXPECT_EQ(f.Edit6->text(), QStringLiteral("2026/11/03")); }, r);
    EXPECT_TRUE(r.allAnswered());
}

// A specimen grid takes typing only where a calculation reads it: a theoretical density typed into the tall cell
// beside the specimens, a title or a result that only the average row holds is refused where it is typed; the one
// typed into the average row computes the voids.
TEST_F(LeabWindows, OnlyCellsACalculationReadsTakeTyping)
{
    ScriptedResponder r;
    open(
        [&](TfLEABMrsSetForm &f) {
            EnterSpecimens(f);
            f.activateWindow();
            QApplication::processEvents();
            auto typeInto = [](platform::Grid &g, int col, int row, const QString &text) {
                g.setFocus();
                g.setCurrentCell(col, row);
                gridinput::typeAtFocus(text + QLatin1Char('\n'));
            };
            for (platform::Grid *g : {f.Ad1, f.Ad2}) {
                SCOPED_TRACE(g->objectName().toStdString());
                f.PageControl1->setCurrentWidget(g);
                typeInto(*g, 15, 6, QStringLiteral("32"));
                const QString voids = g->cells(10, 9);
                struct Cell {
                    const char *what;
                    int col, row;
                };
                const Cell refused[] = {{"tall theoretical density cell of series 1", 8, 4},
                                        {"the same cell beside specimen 2", 8, 5},
                                        {"tall cell of series 3", 8, 16},
                                        {"title of the theoretical density", 8, 1},
                                        {"voids of a specimen", 10, 5},
                                        {"saturation of a specimen", 12, 4},
                                        {"series number", 0, 4},
                                        {"average row left of the densities", 4, 9},
                                        // computed from the others, as the titles' formulas say
                                        {"volume of a specimen (⑥)", 6, 4},
                                        {"density of a specimen (⑦)", 7, 5},
                                        {"stability of a specimen (⑭)", 14, 6}};
                for (const Cell &c : refused) {
                    SCOPED_TRACE(c.what);
                    const QString before = g->cells(c.col, c.row);
                    typeInto(*g, c.col, c.row, QStringLiteral("2.600"));
                    EXPECT_EQ(g->cells(c.col, c.row), before);
                    EXPECT_FALSE(g->canEditCell(c.col, c.row));
                }
                EXPECT_EQ(g->cells(10, 9), voids);
                typeInto(*g, 8, 9, QStringLiteral("2.600"));
                EXPECT_EQ(g->cells(8, 9), QStringLiteral("2.600"));
            }
            // The theoretical density of the average row counts: the voids of the specimens entered follow it.
            f.PageControl1->setCurrentWidget(f.Ad1);
            typeInto(*f.Ad1, 15, 6, QStringLiteral("32"));
            EXPECT_EQ(f.Ad1->cells(10, 9), QStringLiteral("9.7"));
        },
        r);
}

// A specimen's ⑥ 容積, ⑦ 実際密度 and ⑭ 安定度 are computed from its other values: a value pasted there is refused
// and said at the paste, never taken in and then cleared by the save.
TEST_F(LeabWindows, APasteIntoAComputedSpecimenValueIsRefusedWhereItIsPasted)
{
    ScriptedResponder r;
    open(
        [&](TfLEABMrsSetForm &f) {
            EnterSpecimens(f);
            for (platform::Grid *g : {f.Ad1, f.Ad2})
                for (const int col : {6, 7, 14}) {
                    SCOPED_TRACE(g->objectName().toStdString() + " column " + std::to_string(col));
                    const QString before = g->cells(col, 5);
                    r.answer(platform::mrOk);
                    g->pasteTextAt(col, 5, QStringLiteral("515.2"));
                    EXPECT_EQ(g->cells(col, 5), before);
                    EXPECT_TRUE(r.texts().last().startsWith(QStringLiteral("変更できないセル"))) << r.texts().last().toStdString();
                }
            // The measured values beside them still take a paste.
            f.Ad1->pasteTextAt(5, 5, QStringLiteral("1290.0"));
            EXPECT_EQ(f.Ad1->cells(5, 5), QStringLiteral("1290.0"));
        },
        r);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(LeabWindows, VoidRatioCalculatorRemembersItsDegrees)
{
    ScriptedResponder r;
    TfKugekiForm form;
    form.SetDensities(QStringLiteral("2.400"), QStringLiteral("2.500"));
    r.window(QStringLiteral("TfKugekiForm"), [&](QWidget *) {
        gridinput::enterText(*form.Ad1, 1, 1, QStringLiteral("98.0"));
        EXPECT_EQ(form.Ad1->cells(2, 1), QStringLiteral("5.9"));
        form.Ad1->setCells(2, 3, QStringLiteral("keep"));
        form.Keisan();
        EXPECT_EQ(form.Ad1->cells(2, 3), QStringLiteral("keep"));
        form.BitBtn1->click();
        return platform::mrNone;
    });
    EXPECT_EQ(platform::Dialogs::execModal(&form), platform::mrOk);
    EXPECT_EQ(ReadSettingString(QStringLiteral("LASTSANSYUTUKUGEKI")), QStringLiteral("98.0//////////"));

    TfKugekiForm again;
    again.SetDensities(QStringLiteral("2.400"), QStringLiteral("2.400"));
    r.window(QStringLiteral("TfKugekiForm"), [&](QWidget *) {
        EXPECT_EQ(again.Ad1->cells(1, 1), QStringLiteral("98.0"));
        EXPECT_EQ(again.Ad1->cells(2, 1), QStringLiteral("2.0"));
        EXPECT_EQ(again.Ad1->cells(0, 6), QStringLiteral("ＬＥＡＢ1"));
        again.BitBtn2->click();
        return platform::mrNone;
    });
    EXPECT_NE(platform::Dialogs::execModal(&again), platform::mrOk);
}

TEST_F(LeabWindows, VoidRatiosThatCannotBeComputedAreNotTransferred)
{
    ScriptedResponder r;
    open(
        [&](TfLEABMrsSetForm &f) {
            f.Ad1->setCells(8, 9, QString()); // no theoretical density
            f.BitBtn4->click();
            TfLEABSIMForm *sim = TfLEABSIMForm::Instance();
            ASSERT_TRUE(sim && sim->isVisible());
            sim->Ad1->setCells(6, 1, QStringLiteral("3.5_5.0"));
            r.window(QStringLiteral("TfKugekiForm"), [](QWidget *w) {
                auto *k = static_cast<TfKugekiForm *>(w);
                gridinput::enterText(*k->Ad1, 1, 1, QStringLiteral("98.0"));
                EXPECT_TRUE(k->Ad1->cells(2, 1).isEmpty());
                return platform::mrOk;
            });
            r.answer(platform::mrOk);
            sim->findChild<QAction *>(QStringLiteral("Kugeki1"))->trigger();
            EXPECT_EQ(sim->Ad1->cells(6, 1), QStringLiteral("3.5_5.0"));
            EXPECT_TRUE(r.shown().back().text.startsWith(QStringLiteral("理論最大密度がないため空隙率を算出できず")));
            sim->hide();
        },
        r);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(LeabWindows, SimulationWindowDrivesTheOpenTestOnly)
{
    platform::SetRandSeed(33);
    ScriptedResponder r;
    TfLEABSIMForm *sim = nullptr;
    open(
        [&](TfLEABMrsSetForm &f) {
            f.BitBtn4->click();
            sim = TfLEABSIMForm::Instance();
            ASSERT_TRUE(sim && sim->isVisible());
            EXPECT_EQ(sim->ComboBox1->currentText(), kLeabWindowsMix);
            EXPECT_EQ(sim->Ad1->cells(5, 0), QStringLiteral("空中質量と表乾質量の差"));
            const char *ranges[] = {"5.2", "1.000", "1180_1200", "1.0_3.0", "3.5_5.0", "8.00_12.00", "25_35"};
            for (int c = 0; c < 7; ++c)
                sim->Ad1->setCells(c + 2, 1, QString::fromLatin1(ranges[c]));
            sim->Ad1->setCheckBoxState(0, 1, true);
            sim->Ad1->setCheckBoxState(0, 2, true); // checked without an asphalt content: not generated
            sim->Edit1->setText(QStringLiteral("3"));
            sim->Ad1->setCells(1, 1, QStringLiteral("150℃"));
            gridinput::enterText(*sim->Ad1, 1, 1, QStringLiteral("150℃"));
            EXPECT_EQ(sim->Ad1->cells(1, 6), QStringLiteral("150℃"));

            sim->BitBtn3->click();
            EXPECT_TRUE(d().IMrsSIMLEAB.ICheck[0]);
            EXPECT_FALSE(d().IMrsSIMLEAB.ICheck[1]);
            EXPECT_EQ(f.Ad1->cells(1, 4), QStringLiteral("150℃"));
            EXPECT_FALSE(f.Ad1->cells(3, 6).isEmpty());
            EXPECT_TRUE(f.Ad1->cells(3, 7).isEmpty());
            EXPECT_TRUE(f.Ad1->cells(3, 10).isEmpty());
            // Recomputed by the test window: the mean stability is the generated target.
            EXPECT_EQ(f.Ad1->cells(14, 9), d().IMrsSIMLEAB.IMrsData[0].IAnteidoHeikin.str());
            EXPECT_FALSE(f.Ad1->cells(10, 9).isEmpty());
            EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + kLeabWindowsMix + QStringLiteral(".MSL1")));
            EXPECT_EQ(d().IMrs.ISimName.str(), kLeabWindowsMix);

            // Shown again for the same mix: the typed ranges stay.
            sim->Ad1->setCells(8, 3, QStringLiteral("20_30"));
            sim->hide();
            f.BitBtn4->click();
            EXPECT_EQ(sim->Ad1->cells(8, 3), QStringLiteral("20_30"));
        },
        r);
    ASSERT_TRUE(sim);
    // The test window has closed: the simulation window no longer acts on it.
    r.answer(platform::mrOk);
    sim->BitBtn3->click();
    EXPECT_EQ(r.shown().back().text, QStringLiteral("LEABマーシャル試験の画面が開いていません。"));
    EXPECT_TRUE(r.allAnswered());
}

// The simulation's name keeps the one rule of stored names: blanks alone and a tab or a line end in it are refused
// with a message and write no file; blanks at its ends are no part of it, so the file is named as the box then
// shows it, and the same name with other blanks is that simulation, which another one asks before replacing.
TEST_F(LeabWindows, SimulationNamesAreStoredAsTheBoxShowsThem)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    open(
        [&](TfLEABMrsSetForm &f) {
            f.BitBtn4->click();
            TfLEABSIMForm *sim = TfLEABSIMForm::Instance();
            const QStringList before = LeabSimFileNames();
            for (const QString &typed : hostilenames::Refused()) {
                SCOPED_TRACE(typed.toStdString());
                const std::size_t shown = r.shown().size();
                sim->ComboBox1->setEditText(typed);
                sim->BitBtn4->click(); // 登録
                EXPECT_GT(r.shown().size(), shown) << "refused without a word";
                EXPECT_EQ(LeabSimFileNames(), before);
            }
            bool first = true;
            for (const auto &[typed, stored] : hostilenames::PaddedNames()) {
                SCOPED_TRACE(typed.toStdString());
                const std::size_t shown = r.shown().size();
                sim->ComboBox1->setEditText(typed);
                sim->BitBtn4->click();
                EXPECT_TRUE(LeabSimFileNames().contains(stored));
                EXPECT_EQ(LeabSimFileNames().size(), before.size() + 1);
                if (first) {
                    EXPECT_EQ(sim->ComboBox1->currentText(), stored);
                    // Another simulation from here on.
                    sim->N1->trigger();
                } else {
                    ASSERT_GT(r.shown().size(), shown);
                    EXPECT_EQ(r.shown().back().text,
                              QStringLiteral("シミュレーション「%1」は既にあります。上書きしますか？").arg(stored));
                }
                first = false;
            }
        },
        r);
}

// A LEAB file that is damaged or of another kind is said, naming it, and the window opens on an empty record with
// its commands: "削除" removes the file. Opening changes no file. Both LEAB windows, each on its own file.
TEST_F(LeabWindows, AnUnreadableLeabFileOpensTheWindowEmptyAndSaysSo)
{
    struct Window {
        const char *className, *ext;
        platform::ShortStr<16> &asRyo; // the asphalt content of the window's record
        void (*open)(QWidget *, const QString &);
    };
    const Window windows[] = {
        {"TfLEABMrsSetForm", ".XGol", d().IMrsLEAB.IAsRyo, &TfLEABMrsSetForm::Open},
        {"TfLeabMrsSetForm2", ".XGL2", d().IMrsLEAB2.IAsRyo, &TfLeabMrsSetForm2::Open},
    };
    const QByteArray damaged = "<?xml version=\"1.0\"?><マーシャルデータL><アスファルト量>5";
    const QByteArray foreign = "<?xml version=\"1.0\"?><配合設計書><データ名>x</データ名></配合設計書>";
    for (const Window &window : windows)
        for (const QByteArray &bytes : {damaged, foreign}) {
            SCOPED_TRACE(testing::Message() << window.className << (bytes == damaged ? " damaged" : " foreign"));
            const QString fileName = kLeabWindowsMix + QString::fromLatin1(window.ext);
            const QString path = folder + QLatin1Char('/') + fileName;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            window.asRyo = QStringLiteral("9.9"); // left from the mix opened before
            ScriptedResponder r;
            r.answer(platform::mrOk);
            bool opened = false;
            r.window(QString::fromLatin1(window.className), [&](QWidget *shown) {
                auto &w = *static_cast<LeabMrsForm *>(shown);
                opened = true;
                EXPECT_TRUE(window.asRyo.str().isEmpty()) << "an empty record";
                EXPECT_EQ(r.texts().size(), 1);
                if (r.texts().size() != 1)
                    return platform::mrCancel;
                EXPECT_TRUE(r.texts().at(0).startsWith(
                    QStringLiteral("LEABのファイル「%1」を読み込めませんでした。空のデータで開きます。").arg(fileName)))
                    << r.texts().at(0).toStdString();
                EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), bytes) << "the file is left as it was";
                f.close();
                // "印　刷" reads the file again: said, naming it, and the window stays.
                r.answer(platform::mrOk);
                w.BitBtn1->click();
                EXPECT_EQ(r.texts().size(), 2);
                if (r.texts().size() == 2) {
                    EXPECT_TRUE(r.texts().at(1).contains(fileName)) << r.texts().at(1).toStdString();
                }
                EXPECT_TRUE(w.isVisible());
                r.answer(platform::mrYes);
                r.answer(platform::mrOk);
                w.D1->trigger();
                EXPECT_FALSE(QFile::exists(path)) << "removed by the window's own command";
                return platform::mrCancel;
            });
            window.open(nullptr, kLeabWindowsMix);
            EXPECT_TRUE(opened);
            EXPECT_TRUE(r.allAnswered());
        }
}

// The first run on a test without a theoretical density is refused before anything reaches the test window.
TEST_F(LeabWindows, SimulationRunWithoutTheoreticalDensityIsRefused)
{
    platform::SetRandSeed(5);
    ScriptedResponder r;
    open(
        [&](TfLEABMrsSetForm &f) {
            f.Ad1->setCells(8, 9, QString());
            f.BitBtn4->click();
            TfLEABSIMForm *sim = TfLEABSIMForm::Instance();
            ASSERT_TRUE(sim && sim->isVisible());
            const char *ranges[] = {"5.2", "1.000", "1180_1200", "1.0_3.0", "3.5_5.0", "8.00_12.00", "25_35"};
            for (int c = 0; c < 7; ++c)
                sim->Ad1->setCells(c + 2, 1, QString::fromLatin1(ranges[c]));
            sim->Ad1->setCheckBoxState(0, 1, true);
            sim->Edit1->setText(QStringLiteral("3"));
            QStringList specimens;
            for (int row = 4; row <= 9; ++row)
                for (int col = 2; col <= 15; ++col)
                    specimens << f.Ad1->cells(col, row);
            const size_t before = r.shown().size();
            r.answer(platform::mrOk);
            sim->BitBtn3->click();
            ASSERT_EQ(r.shown().size(), before + 1);
            EXPECT_EQ(r.shown().back().text, LeabSimMissing(d().IMrsLEAB));
            EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("理論最大密度")));
            QStringList after;
            for (int row = 4; row <= 9; ++row)
                for (int col = 2; col <= 15; ++col)
                    after << f.Ad1->cells(col, row);
            EXPECT_EQ(after, specimens); // nothing generated into the test
            EXPECT_TRUE(d().IMrsSIMLEAB.IMrsData[0].IJituMituHeikin.isEmpty());
            sim->hide();
        },
        r);
    EXPECT_TRUE(r.allAnswered());
}

// A ticked block the run refuses (here one without its air voids range) is reported; its tick stays in the
// settings as the user set it, and the specimens entered for it in the test stay as they were.
TEST_F(LeabWindows, ARefusedSimulationBlockKeepsItsTickAndTheTestsSpecimens)
{
    platform::SetRandSeed(33);
    ScriptedResponder r;
    open(
        [&](TfLEABMrsSetForm &f) {
            f.Ad1->setCells(3, 16, QStringLiteral("1190.5")); // a mass in air entered for 通常試験3
            f.BitBtn4->click();
            TfLEABSIMForm *sim = TfLEABSIMForm::Instance();
            ASSERT_TRUE(sim && sim->isVisible());
            const char *ranges[] = {"5.2", "1.000", "1180_1200", "1.0_3.0", "3.5_5.0", "8.00_12.00", "25_35"};
            for (int row : {1, 3}) {
                for (int c = 0; c < 7; ++c)
                    sim->Ad1->setCells(c + 2, row, QString::fromLatin1(ranges[c]));
                sim->Ad1->setCheckBoxState(0, row, true);
            }
            sim->Ad1->setCells(6, 3, QString()); // no air voids range for 通常試験3
            sim->Edit1->setText(QStringLiteral("3"));
            const size_t before = r.shown().size();
            r.answer(platform::mrOk);
            sim->BitBtn3->click();
            ASSERT_EQ(r.shown().size(), before + 1);
            EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("通常試験3"))) << r.shown().back().text.toStdString();
            EXPECT_TRUE(d().IMrsSIMLEAB.ICheck[0]);
            EXPECT_TRUE(d().IMrsSIMLEAB.ICheck[2]) << "the user's tick is kept in the settings";
            EXPECT_TRUE(sim->Ad1->checkBoxState(0, 3));
            EXPECT_FALSE(f.Ad1->cells(3, 4).isEmpty()); // 通常試験1 generated
            EXPECT_EQ(f.Ad1->cells(3, 16), QStringLiteral("1190.5"));
            EXPECT_TRUE(f.Ad1->cells(3, 17).isEmpty());
            sim->hide();
        },
        r);
    EXPECT_TRUE(r.allAnswered());
}

} // namespace

// The detail tab as a user sees it: the results table as large as its cells with the compaction range of a
// tolerance whole, and each "℃" right beside its temperature row.
TEST_F(LeabWindows, DetailTabShowsItsTablesWholeWithTheUnitsBesideTheRows)
{
    // A laptop's screen and the program's own font, as the program shows the window.
    testscreen::setSize(QSize(1366, 768));
    const QFont before = QApplication::font();
    QApplication::setFont(platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    ScriptedResponder r;
    bool opened = false;
    open(
        [&](TfLEABMrsSetForm &f) {
            opened = true;
            f.PageControl1->setCurrentIndex(2);
            // An empty tolerance gives the widest range.
            f.Edit5->setText(QStringLiteral("1.5"));
            f.Edit5->clear();
            QApplication::processEvents();
            EXPECT_EQ(f.Ad3->cells(2, 11), QStringLiteral("100.0_100.0"));
            const QStringList problems = WindowGeometryProblems(&f);
            EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
            for (const platform::Grid *table : {f.Ad3, f.Ad4})
                EXPECT_LE(table->width(), table->fullSize().width()) << table->objectName().toStdString();
            const auto *units = f.findChild<QWidget *>(QStringLiteral("CelsiusUnits"));
            ASSERT_NE(units, nullptr);
            const QList<QLabel *> labels = units->findChildren<QLabel *>();
            ASSERT_EQ(labels.size(), f.Ad4->rowCount() - 1);
            const QWidget *page = f.Ad4->parentWidget();
            const QRect table(f.Ad4->mapTo(page, QPoint(0, 0)), f.Ad4->size());
            for (int row = 1; row < f.Ad4->rowCount(); ++row) {
                const QLabel *unit = labels[row - 1];
                const QRect shown(unit->mapTo(page, QPoint(0, 0)), unit->size());
                EXPECT_GE(shown.left(), table.right()) << row;
                EXPECT_LE(shown.left() - table.right(), 8) << row;
                const int rowTop = table.top() + f.Ad4->frameWidth() + f.Ad4->rowViewportPosition(row) +
                                   f.Ad4->horizontalHeader()->height() * f.Ad4->horizontalHeader()->isVisible();
                EXPECT_NEAR(shown.center().y(), rowTop + f.Ad4->rowHeights(row) / 2, 2) << row;
            }
        },
        r);
    QApplication::setFont(before);
    testscreen::restore();
    EXPECT_TRUE(opened);
}

// The design boxes, the specimen cells and the temperature ranges take numbers (ranges) only: "abc" and "1,05" are
// refused where they are typed, naming the box or the cell.
TEST_F(LeabWindows, DesignBoxesRefuseWhatIsNoNumber)
{
    ScriptedResponder r;
    open(
        [&](TfLEABMrsSetForm &f) {
            r.answerAllWith(platform::mrOk);
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            hostile::checkBox(r, f.Edit1, QStringLiteral("アスファルト量"), QStringLiteral("5.2"), hostile::kNonNegative);
            hostile::checkBox(r, f.Edit2, QStringLiteral("プラント実際密度"), QStringLiteral("2.400"), hostile::kDensity);
            hostile::checkBox(r, f.Edit4, QStringLiteral("As密度(A)"), QStringLiteral("1.030"), hostile::kDensity);
            hostile::checkBox(r, f.Edit3, QStringLiteral("突固め回数"), QStringLiteral("50"), hostile::kWholePositive);
            hostile::checkBox(r, f.Edit9, QStringLiteral("力計の係数"), QStringLiteral("0.0246"), hostile::kPositive);
            hostile::checkCell(r, *f.Ad1, 3, 4, QStringLiteral("空中重量(g)（1）"), QStringLiteral("1180.5"),
                               hostile::kPositive);
            f.PageControl1->setCurrentIndex(2); // 詳細
            hostile::checkBox(r, f.Edit5, QStringLiteral("締固め度目標"), QStringLiteral("1.0"), hostile::kNonNegative);
            hostile::checkCell(r, *f.Ad4, 1, 1, QStringLiteral("製造温度 温度範囲"), QStringLiteral("160_170"),
                               hostile::kSigned);
        },
        r);
}
