#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>

#include "app/AcceptanceTab.h"
#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "print/acceptance/GokakuSheets.h"
#include "record/TPrintHaigoritu.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TGozaiDef.h"
#include "registers/TPlant.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/TfFormPlant.h"
#include "core/windows/DropDownComboBox.h"
#include "print/preview/TPrevX.h"
#include "support/FakePrinters.h"
#include "support/PdfPreview.h"
#include "support/PageCheck.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

const QString kPlant = QStringLiteral("第一プラント");

int registerPlant(QWidget *)
{
    TPlant &p = Plant();
    p.Clear();
    p.PlantData.PlantName = kPlant;
    p.PlantData.Batch = QStringLiteral("1000");
    p.PlantData.SyokiKeiryo = QStringLiteral("1");
    const char *const bins[] = {"1B", "2B", "3B", "4B"};
    for (int i = 0; i < 4; ++i)
        p.PlantData.BinName[0][i] = QString::fromLatin1(bins[i]);
    p.PlantData.Hyojun = QStringLiteral("cbChecked");
    p.PutData2();
    p.Rslt.ZName = kPlant;
    return platform::mrOk;
}

class AcceptanceTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            r.window(QStringLiteral("TfFormPlant"), registerPlant);
            appWindows().CreateAll();
            w = appWindows().frmEditTallomere();
            w->show();
        }
        SetRegisterSaveNotice([] {});
        WriteSettingString(QStringLiteral("INJI236CHOKIN"), QStringLiteral("3"));
        fillMix(QStringLiteral("密粒度13"));
    }
    void TearDown() override
    {
        SetRegisterSaveNotice({});
        appWindows().FreeAll();
        FreeGozaiDef();
        FreeHinkanRyudoKikaku();
    }
    // The worked mix: four bins 30 / 25 / 20 / 15.9, stone dust 3.5, asphalt 5.6, batch mass 1000.
    static void fillMix(const QString &name)
    {
        TIPData &d = PrintHaigoritu().PData;
        d.KongoubutuName = name;
        d.PrintMei1 = QStringLiteral("密粒度アスコン(13)");
        d.MainRyudo.RyudoKikakuName = QStringLiteral("密粒度13");
        const char *const spec[] = {"", "", "", "", "", "", "100", "95_100", "75_90", "", "45_65", "35_50",
                                    "", "18_30", "", "10_21", "6_16", "4_8", ""};
        for (int i = 0; i < 19; ++i)
            d.MainRyudo.kikakuti[i] = QString::fromLatin1(spec[i]);
        d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉A");
        d.AsKikaku.AsfaltName = QStringLiteral("ストアス"); // the new asphalt the site mix weighs
        const std::pair<const char *, const char *> rows[] = {{"1B", "30.0"}, {"2B", "25.0"}, {"3B", "20.0"},
                                                              {"4B", "15.9"}, {"石粉A", "3.5"}, {"新アスファルト", "5.6"}};
        int r = 0;
        for (const auto &[n, total] : rows) {
            d.IGenbaHaigoSiken.BinName[r] = QString::fromUtf8(n);
            d.IGenbaHaigoSiken.Zenhaigo[r] = QString::fromLatin1(total);
            ++r;
        }
    }
    TAcceptanceTab &tab() { return w->acceptance(); }
    // Empties the tab's grids and boxes, as the program shows them before any mix was opened or saved.
    void clearTab()
    {
        for (platform::Grid *g : {w->Ad(17), ad18()})
            for (int c = 0; c < g->colCount(); ++c)
                for (int row = 0; row < g->rowCount(); ++row)
                    g->setCells(c, row, QString());
        tab().Edit28->clear();
    }
    // What the tab shows: the values of the batch mass, the bin table's first rows and the box of W.
    QStringList tabTexts()
    {
        QStringList texts{ad18()->cells(1, 1), ad18()->cells(2, 4), tab().Edit28->text()};
        for (int c = 0; c < w->Ad(17)->colCount(); ++c)
            texts << w->Ad(17)->cells(c, 0) << w->Ad(17)->cells(c, 3);
        return texts;
    }
    platform::Grid *ad18() { return w->Ad(18); }
    TfrmEditTallomere *w = nullptr;
};

QByteArray storedBlob(const QString &name)
{
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(QStringLiteral("select DATA from GOUZAITOUROKU where GOUZAIMEI=:A"));
    db->Query.setString(QStringLiteral("A"), name);
    db->Query.open();
    return db->Query.eof() ? QByteArray() : db->Query.fieldBlob(QStringLiteral("DATA"));
}

} // namespace

TEST_F(AcceptanceTabTest, SavingStoresTheProductAfterTheQuestionAndDecliningKeepsEverything)
{
    ScriptedResponder r;
    r.answer(platform::mrYes);
    w->SaveGozaiHantei(QStringLiteral("密粒度13"));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("品質管理の合材データを更新しますか？")});
    const QByteArray blob = storedBlob(QStringLiteral("密粒度13"));
    ASSERT_EQ(blob.size(), int(sizeof(TGouzaiD)));
    EXPECT_EQ(std::memcmp(blob.constData(), &GozaiDef().GouzaiData, sizeof(TGouzaiD)), 0);
    EXPECT_EQ(GozaiDef().GouzaiData.GozaiPlantName.str(), kPlant);
    EXPECT_TRUE(HinkanRyudoKikaku().GetData2(QStringLiteral("密粒度13")));
    EXPECT_EQ(HinkanRyudoKikaku().kikakuti.split(QLatin1Char('\t')).value(7), QStringLiteral("95_100"));

    // The tab shows the values of the plant's batch mass.
    EXPECT_EQ(ad18()->cells(1, 1), QStringLiteral("909.00(-54.54～54.54)"));
    EXPECT_EQ(ad18()->cells(1, 2), QStringLiteral("750.00(-48.63～48.63)"));
    EXPECT_EQ(ad18()->cells(2, 4), QStringLiteral("5.60(-0.80～0.80)"));
    EXPECT_TRUE(ad18()->cells(1, 5).isEmpty());
    EXPECT_EQ(w->Ad(17)->cells(1, 0), QStringLiteral("1B"));
    EXPECT_EQ(w->Ad(17)->cells(9, 0), QStringLiteral("合計"));
    EXPECT_EQ(w->Ad(17)->cells(4, 3), QStringLiteral("909.00"));
    EXPECT_EQ(tab().Edit28->text(), QStringLiteral("909.00"));
    EXPECT_EQ(w->GetDefNo(), 2);
    EXPECT_EQ(tab().Label42->text(), QStringLiteral("合格判定値計算"));

    // No: the stored row stays as it was; the tab (emptied here) shows the values of the mix as saved, as opening
    // it shows them.
    PrintHaigoritu().PData.IGenbaHaigoSiken.Zenhaigo[0] = QStringLiteral("30.4");
    clearTab();
    r.answer(platform::mrNo);
    w->SaveGozaiHantei(QStringLiteral("密粒度13"));
    EXPECT_EQ(storedBlob(QStringLiteral("密粒度13")), blob);
    const QStringList declinedView = tabTexts();
    EXPECT_FALSE(declinedView.value(0).isEmpty());
    w->MakeGozaiHantei(QStringLiteral("密粒度13"));
    EXPECT_EQ(tabTexts(), declinedView);

    // "1": never; "0": always, the existing product then asking before it is replaced.
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    const int shown = int(r.shown().size());
    w->SaveGozaiHantei(QStringLiteral("密粒度13"));
    EXPECT_EQ(int(r.shown().size()), shown);
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("0"));
    r.answer(platform::mrYes);
    w->SaveGozaiHantei(QStringLiteral("密粒度13"));
    EXPECT_EQ(r.texts().last(), QStringLiteral("品質管理の合材データを上書き保存しますか？"));
    EXPECT_NE(storedBlob(QStringLiteral("密粒度13")), blob);
    EXPECT_TRUE(r.allAnswered());
}

// After a design run from the main window and its save, the tab shows the acceptance values of the saved mix -
// whether the quality-control record is updated (and stored) or not, as opening the mix again would show them.
TEST_F(AcceptanceTabTest, TheTabShowsTheValuesAfterADesignRunAndItsSave)
{
    struct Case {
        const char *label;
        const char *setting;
        int answer; // to "品質管理の合材データを更新しますか？"; mrNone when not asked
        bool stored;
    };
    const Case cases[] = {
        {"updated on Yes", "", platform::mrYes, true},
        {"declined", "2", platform::mrNo, false},
        {"never updated", "1", platform::mrNone, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QString::fromLatin1(c.setting));
        w->ComboBox1->setEditText(QStringLiteral("密粒度13"));
        w->Edit1->setText(QStringLiteral("密粒度アスコン(13)"));
        w->CopyGozaiToForm();
        clearTab(); // as a fresh start shows it
        ASSERT_TRUE(tabTexts().value(0).isEmpty());
        ScriptedResponder r;
        r.window(QStringLiteral("TFormMokuhyoryudo"), [](QWidget *) { return platform::mrCancel; });
        r.answer(platform::mrYes); // 混合物「密粒度13」を保存しますか？
        if (c.answer != platform::mrNone)
            r.answer(c.answer);
        w->findChild<QPushButton *>(QStringLiteral("BitBtn4"))->click();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_TRUE(QFileInfo::exists(GetMixDataFolder() + QStringLiteral("密粒度13.XGoz")));
        const QStringList afterRun = tabTexts();
        EXPECT_FALSE(afterRun.value(0).isEmpty());
        EXPECT_EQ(w->Ad(17)->cells(1, 0), QStringLiteral("1B"));
        w->MakeGozaiHantei(QStringLiteral("密粒度13"));
        EXPECT_EQ(tabTexts(), afterRun);
        EXPECT_EQ(storedBlob(QStringLiteral("密粒度13")).isEmpty(), !c.stored);
        if (c.stored) {
            // Stored once: the next cases leave it as it is.
            auto db = CreateDBConnection(GetFileDBName());
            db->Query.setSql(QStringLiteral("delete from GOUZAITOUROKU"));
            db->Query.execSql();
        }
    }
}

// The stored product holds every gradation value at its own sieve: the mix's gradation rows are packed over the
// sieves in use (a "-" cell of the 粒度規格 is none), wherever the "-" cells stand.
TEST_F(AcceptanceTabTest, TheStoredProductKeepsEachGradationValueAtItsSieve)
{
    struct Case {
        const char *label;
        std::array<const char *, 19> kikakuti;
    };
    const Case cases[] = {
        {"dashes at the coarse end",
         {"", "", "-", "-", "-", "-", "100", "95_100", "75_90", "", "45_65", "35_50", "", "18_30", "", "10_21",
          "6_16", "4_8", ""}},
        {"dashes in the middle",
         {"", "", "", "", "", "", "100", "95_100", "-", "55_70", "-", "35_50", "25_40", "-", "12_27", "", "6_16",
          "4_8", "-"}},
        {"no dashes",
         {"", "", "", "", "", "100", "95_100", "75_90", "60_80", "45_65", "35_55", "25_45", "18_35", "12_27",
          "8_22", "5_16", "4_12", "2_8", ""}},
    };
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("0"));
    WriteSettingString(QStringLiteral("TOHINKANKAKUBINRYUDOAUTO"), QStringLiteral("False"));
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TIPData &d = PrintHaigoritu().PData;
        const QString name = QStringLiteral("密粒度%1").arg(++n);
        fillMix(name);
        std::vector<int> inUse;
        for (int i = 0; i < 19; ++i) {
            d.MainRyudo.kikakuti[i] = QString::fromLatin1(c.kikakuti[size_t(i)]);
            const QString t = d.MainRyudo.kikakuti[i].str().trimmed();
            if (i < 18 && !t.isEmpty() && t != QStringLiteral("-"))
                inUse.push_back(i);
        }
        // A value that names its bin and sieve, so a value at another sieve shows.
        const auto value = [](int row, int sieve) { return QStringLiteral("%1.%2").arg(90 - sieve).arg(row); };
        for (int K = 0; K < 4; ++K) {
            d.Plant.BinName[0][K] = QStringLiteral("%1B").arg(K + 1);
            d.IHotBinRyudo.BinName[K] = QStringLiteral("%1B").arg(K + 1);
            for (int p = 0; p < 19; ++p)
                d.IHotBinRyudo.Ryudo[K][p] = p < int(inUse.size()) ? value(K, inUse[size_t(p)]) : QString();
        }
        d.IHotBinRyudo.BinName[4] = QStringLiteral("石粉A");
        for (int p = 0; p < 18; ++p) {
            d.IHotBinRyudo.Ryudo[4][p] = p < int(inUse.size()) ? value(5, inUse[size_t(p)]) : QString();
            d.IGenbaHaigo.IMokuhyo[p] = p < int(inUse.size()) ? value(11, inUse[size_t(p)]) : QString();
        }
        ScriptedResponder r;
        r.answerAllWith(platform::mrYes);
        w->SaveGozaiHantei(name);
        const QByteArray blob = storedBlob(name);
        ASSERT_EQ(blob.size(), int(sizeof(TGouzaiD)));
        auto stored = std::make_unique<TGouzaiD>();
        std::memcpy(static_cast<void *>(stored.get()), blob.constData(), sizeof(TGouzaiD));
        // Bins 1B..4B in rows 0..3, 石粉1 in row 6 (after R1, R2), the target in row 11.
        for (int row : {0, 1, 2, 3, 6, 11}) {
            const int source = row == 6 ? 5 : row;
            for (int i = 0; i < 18; ++i) {
                const bool used = std::find(inUse.begin(), inUse.end(), i) != inUse.end();
                EXPECT_EQ(stored->kakubin[row][1 + i].str(), used ? value(source, i) : QString())
                    << "row " << row << " sieve " << i;
            }
        }
    }
}

// A band whose formula does not hold for the mix (a 97.4 % recycled mix: 26 kg of new material for 25 kg of asphalt)
// is no value: the tab shows none and says why under the values.
TEST_F(AcceptanceTabTest, AnImpossibleBandIsSaidNotShown)
{
    TIPData &d = PrintHaigoritu().PData;
    d.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材");
    const std::pair<const char *, const char *> rows[] = {{"1B", "0.1"}, {"2B", ""}, {"3B", ""}, {"4B", ""},
                                                          {"石粉A", ""},  {"新アスファルト", "2.5"},
                                                          {"再生骨材", "97.4"}};
    int r = 0;
    for (const auto &[n, total] : rows) {
        d.IGenbaHaigoSiken.BinName[r] = QString::fromUtf8(n);
        d.IGenbaHaigoSiken.Zenhaigo[r] = QString::fromLatin1(total);
        ++r;
    }
    w->MakeGozaiHantei(QStringLiteral("密粒度13"));
    EXPECT_FALSE(tab().HanteiReason->isHidden());
    EXPECT_TRUE(tab().HanteiReason->text().contains(QStringLiteral("新アス+添加剤（Ⅰ）")))
        << tab().HanteiReason->text().toStdString();
    EXPECT_EQ(ad18()->cells(1, 4), QString());

    fillMix(QStringLiteral("密粒度13"));
    d.SaikotuKikaku[0].SaikotuName.clear();
    for (int i = 6; i < 19; ++i)
        d.IGenbaHaigoSiken.BinName[i].clear();
    w->MakeGozaiHantei(QStringLiteral("密粒度13"));
    EXPECT_TRUE(tab().HanteiReason->isHidden());
    EXPECT_EQ(ad18()->cells(2, 4), QStringLiteral("5.60(-0.80～0.80)"));
}

TEST_F(AcceptanceTabTest, TheSaveButtonReachesTheQualityControlUpdate)
{
    w->ComboBox1->setEditText(QStringLiteral("密粒度13"));
    w->Edit1->setText(QStringLiteral("密粒度アスコン(13)"));
    ScriptedResponder r;
    r.answer(platform::mrNo);
    w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    EXPECT_TRUE(QFileInfo::exists(GetMixDataFolder() + QStringLiteral("密粒度13.XGoz")));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("品質管理の合材データを更新しますか？")});
    EXPECT_TRUE(storedBlob(QStringLiteral("密粒度13")).isEmpty());
}

TEST_F(AcceptanceTabTest, OptionsRecomputeAtOnceAndABadNearestBinIsRefused)
{
    ScriptedResponder r;
    w->MakeGozaiHantei(QStringLiteral("密粒度13"));
    // Opening never stores the product.
    EXPECT_TRUE(storedBlob(QStringLiteral("密粒度13")).isEmpty());
    tab().CheckBox12->click();
    EXPECT_EQ(ReadSettingString(QStringLiteral("GokakuHanteiti_V1keta")), QStringLiteral("True"));
    EXPECT_EQ(ad18()->cells(1, 1), QStringLiteral("909.0(-54.5～54.5)"));
    tab().CheckBox14->click();
    EXPECT_EQ(ReadSettingString(QStringLiteral("GokakuHanteiti_GNARYONASI")), QStringLiteral("True"));

    WriteSettingString(QStringLiteral("INJI236CHOKIN"), QStringLiteral("x"));
    r.answer(platform::mrOk);
    tab().CheckBox15->click();
    ASSERT_FALSE(r.texts().isEmpty());
    EXPECT_TRUE(r.texts().last().contains(QStringLiteral("2.36直近ホットビン")));
    EXPECT_EQ(ad18()->cells(1, 1), QStringLiteral("909.0(-54.5～54.5)"));

    // A sidewalk product shows nothing in the first two rows.
    WriteSettingString(QStringLiteral("INJI236CHOKIN"), QStringLiteral("3"));
    PrintHaigoritu().PData.KongoubutuName = QStringLiteral("歩道13");
    w->MakeGozaiHantei(QStringLiteral("歩道13"));
    EXPECT_EQ(w->GetDefNo(), 1);
    EXPECT_TRUE(ad18()->cells(1, 1).isEmpty() && ad18()->cells(1, 2).isEmpty());
    EXPECT_FALSE(ad18()->cells(1, 3).isEmpty());
}

// The stored batch masses take numbers only, typed through the window system; a refused one is never stored.
TEST_F(AcceptanceTabTest, BatchMassesRefuseWhatIsNoNumber)
{
    for (QWidget *p = tab().Edit36; p && p->parentWidget(); p = p->parentWidget())
        if (auto *pages = qobject_cast<QStackedWidget *>(p->parentWidget()))
            pages->setCurrentWidget(p);
    QWidget *window = tab().Edit36->window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    hostile::checkBox(r, tab().Edit36, QStringLiteral("計量重量（2）"), QStringLiteral("1500"), hostile::kPositive);
    hostile::checkBox(r, tab().Edit41, QStringLiteral("計量重量（6）"), QStringLiteral("3000"), hostile::kPositive);
}

TEST_F(AcceptanceTabTest, ThreeBatchMassesPrintBothSheetsOnSixPagesAndAsPdf)
{
    FakePrinters printers;
    tab().Edit36->setText(QStringLiteral("1500"));
    tab().Edit37->setText(QStringLiteral("2000"));
    tab().Button29->click();
    tab().CheckBox19->setChecked(false);
    tab().CheckBox21->setChecked(false);
    tab().CheckBox22->setChecked(false);
    tab().pdfFile = testenv::makeFolder(QStringLiteral("out")) + QStringLiteral("/gokaku.pdf");
    // A product of another mix in memory is never what the sheets print.
    GozaiDef().DBClear();
    GozaiDef().GouzaiData.PrintName = QStringLiteral("別の合材");
    ScriptedResponder r;
    r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *) { return int(platform::mrOk); });
    tab().BitBtn5->click();
    EXPECT_TRUE(r.allAnswered()) << r.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].pages.size(), 6u);
    EXPECT_EQ(printers.jobs[0].title, QStringLiteral("計量自記記録の合格判定値計算表"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("GOUKAKUHANTEIBATH1")), QStringLiteral("1500"));
    EXPECT_EQ(GozaiDef().GouzaiData.PrintName.str(), QStringLiteral("密粒度アスコン(13)"));
    // Afterwards the tab shows the plant's batch mass again.
    EXPECT_EQ(ad18()->cells(1, 1), QStringLiteral("909.00(-54.54～54.54)"));

    ASSERT_TRUE(QFileInfo::exists(tab().pdfFile));
    if (!qEnvironmentVariableIsEmpty("KOBRANT_KEEP_PDF"))
        QFile::copy(tab().pdfFile, qEnvironmentVariable("KOBRANT_KEEP_PDF"));
    const QString text = PdfText(tab().pdfFile);
    EXPECT_EQ(text.count(QStringLiteral("計量自記記録合格判定値")), 3);
    EXPECT_EQ(text.count(QStringLiteral("計量自記記録の合格判定値計算表")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("2000"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("密粒度アスコン(13)")));
}

// A laboratory PC without a printer previews both sheets and writes them as PDF; only printing asks for one. Every
// page passes the page check, and each judgement sheet keeps its six dotted rulings.
TEST_F(AcceptanceTabTest, WithoutAPrinterTheSheetsPreviewAndWritePdfButDoNotPrint)
{
    FakePrinters printers;
    printers.setNames({});
    tab().Edit36->setText(QStringLiteral("1500"));
    tab().Edit37->setText(QStringLiteral("2000"));
    tab().Button29->click();
    tab().CheckBox19->setChecked(false);
    tab().CheckBox21->setChecked(false);
    tab().CheckBox22->setChecked(false);
    tab().pdfFile = testenv::makeFolder(QStringLiteral("out")) + QStringLiteral("/gokaku.pdf");
    int pages = 0;
    std::map<platform::PenStyle, int> rulings;
    QStringList findings;
    {
        ScriptedResponder r;
        r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *) { return int(platform::mrYes); });
        r.window(QStringLiteral("print::TfPrevgamen"), [&](QWidget *w) {
            const auto *prev = w->findChild<print::TPrevX *>(QStringLiteral("PrevX1"));
            pages = prev->PageCount();
            rulings = testenv::rulingStyles(prev->Document());
            findings = testenv::checkPages(prev->Document());
            return int(platform::mrCancel);
        });
        r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *) { return int(platform::mrCancel); });
        tab().BitBtn5->click();
        EXPECT_TRUE(r.allAnswered()) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(r.texts().join(QString()).contains(platform::Printers::noPrinterMessage()));
    }
    EXPECT_EQ(pages, 6);
    EXPECT_EQ(rulings[platform::PenStyle::Dot], 3 * 6);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(tab().pdfFile));

    // Printing itself says there is no printer.
    QFile::remove(tab().pdfFile);
    ScriptedResponder r;
    r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *) { return int(platform::mrOk); });
    r.answer(platform::mrOk);
    tab().BitBtn5->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(r.texts().join(QString()).contains(platform::Printers::noPrinterMessage()))
        << r.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(printers.jobs.empty());
}

namespace {

// The pages of the acceptance sheets of the ticked batch masses, as the preview shows them (nothing printed).
std::vector<platform::Page> previewedSheets(TAcceptanceTab &tab, QStringList *said = nullptr)
{
    std::vector<platform::Page> pages;
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *) { return int(platform::mrYes); });
    r.window(QStringLiteral("print::TfPrevgamen"), [&](QWidget *w) {
        pages = w->findChild<print::TPrevX *>(QStringLiteral("PrevX1"))->Document().pages;
        return int(platform::mrCancel);
    });
    r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *) { return int(platform::mrCancel); });
    tab.BitBtn5->click();
    if (said)
        *said = r.texts();
    return pages;
}

// Which of the first weighings "１" (fine aggregate first) and "２" (coarse first) the sheet rings.
QString ringedWeighing(const platform::Page &page)
{
    std::vector<QRectF> rings;
    for (const platform::PageOp &op : page.ops)
        if (op.kind == platform::PageOp::Ellipse && op.points.size() >= 2)
            rings.push_back(QRectF(op.points[0], op.points[1]).normalized());
    QString ringed;
    for (const platform::PageOp &op : page.ops)
        if (op.kind == platform::PageOp::Text && (op.text == QStringLiteral("１") || op.text == QStringLiteral("２")))
            for (const QRectF &ring : rings)
                if (op.cell.contains(ring.center()))
                    ringed += op.text;
    return ringed;
}

} // namespace

// The plant window's default first weighing, "細骨計量", is stored as "0"; a plant an earlier version stored with
// the empty text shows it and reads it alike. Either reaches the values and the sheet as fine aggregate first: for
// the worked mix 2.36 Ⅱ is S = 82.51 % (not 100 − G = 17.49 %) and the sheet rings "１".
TEST_F(AcceptanceTabTest, ThePlantWindowsDefaultWeighingIsFineFirstInRegisterValuesAndSheet)
{
    const QString shown = QStringLiteral("表示どおり"), older = QStringLiteral("旧版");
    {
        // Registered through the window as it shows a new plant: only the name, batch mass and bins typed.
        TfFormPlant window;
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        r.window(QStringLiteral("TfFormPlant"), [&](QWidget *) {
            window.N1->trigger();
            EXPECT_EQ(window.RadioGroup1->itemIndex(), 0);
            window.ComboBox1->setEditText(shown);
            window.Edit1->setText(QStringLiteral("1000"));
            for (int i = 0; i < 4; ++i)
                window.Ad1->setCells(1, i + 1, QStringLiteral("%1B").arg(i + 1));
            window.BitBtn1->click();
            return platform::mrNone;
        });
        ASSERT_EQ(window.showModal(), platform::mrOk);
    }
    {
        // Stored by an earlier version: the first weighing empty in the column and the record.
        TPlant &p = Plant();
        p.Clear();
        p.PlantData.PlantName = older;
        p.PlantData.Batch = QStringLiteral("1000");
        for (int i = 0; i < 4; ++i)
            p.PlantData.BinName[0][i] = QStringLiteral("%1B").arg(i + 1);
        p.PlantData.Hyojun = QStringLiteral("UnChecked");
        p.PutData2();
    }
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(QStringLiteral("select SYOKIKEIRYOU from PLANT where PLANTMEI=:A"));
    db->Query.setString(QStringLiteral("A"), shown);
    db->Query.open();
    ASSERT_FALSE(db->Query.eof());
    EXPECT_EQ(db->Query.fieldString(QStringLiteral("SYOKIKEIRYOU")), QStringLiteral("0"));

    db.reset();

    for (const QString &name : {shown, older}) {
        SCOPED_TRACE(name.toStdString());
        {
            TfFormPlant window; // (its making empties the register's record)
            Plant().GetDataMain(name);
            window.CopyFromForm();
            EXPECT_EQ(window.RadioGroup1->itemIndex(), 0);
        }
        Plant().GetDataMain(name);
        EXPECT_EQ(Plant().PlantData.SyokiKeiryo.str(), QStringLiteral("0"));
        PrintHaigoritu().PData.Plant = Plant().PlantData;
        w->MakeGozaiHantei(QStringLiteral("密粒度13"));
        EXPECT_EQ(ad18()->cells(2, 2), QStringLiteral("82.51(-11.00～11.00)")) << tab().HanteiReason->text().toStdString();
        EXPECT_EQ(tab().Edit31->text(), QStringLiteral("82.51")); // S
        tab().Edit35->setText(QStringLiteral("1000"));
        const std::vector<platform::Page> pages = previewedSheets(tab());
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(ringedWeighing(pages[0]), QStringLiteral("１"));
    }
    // A plant weighing coarse aggregate first rings "２": the ring is the plant's.
    Plant().GetDataMain(kPlant);
    PrintHaigoritu().PData.Plant = Plant().PlantData;
    w->MakeGozaiHantei(QStringLiteral("密粒度13"));
    EXPECT_EQ(ad18()->cells(2, 2), QStringLiteral("17.49(-11.00～11.00)"));
    const std::vector<platform::Page> pages = previewedSheets(tab());
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(ringedWeighing(pages[0]), QStringLiteral("２"));
}

// A mix whose hot-bin table is all 0.00 gives no value: the tab shows no value, mass or symbol and says why, and no
// sheet is printed (before, 2.36 Ⅱ showed "100.00(-11.00～11.00)" and the sheet 新アスファルト "(±17.00) 0.00～17.00").
TEST_F(AcceptanceTabTest, AMixWithoutHotBinRatiosShowsAndPrintsNoValue)
{
    TIPData &d = PrintHaigoritu().PData;
    for (int r = 0; r < 6; ++r)
        d.IGenbaHaigoSiken.Zenhaigo[r] = QStringLiteral("0.00");
    w->MakeGozaiHantei(QStringLiteral("密粒度13"));
    for (int c = 1; c <= 2; ++c)
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(ad18()->cells(c, row), QString()) << c << "," << row;
    for (int c = 1; c < w->Ad(17)->colCount(); ++c)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(w->Ad(17)->cells(c, row), QString()) << c << "," << row;
    EXPECT_EQ(tab().Edit28->text(), QString()); // Wa
    EXPECT_FALSE(tab().HanteiReason->isHidden());
    EXPECT_TRUE(tab().HanteiReason->text().contains(QStringLiteral("ビンの配合率がない"))) << tab().HanteiReason->text().toStdString();

    FakePrinters printers;
    tab().Edit35->setText(QStringLiteral("2000"));
    QStringList said;
    EXPECT_TRUE(previewedSheets(tab(), &said).empty());
    EXPECT_TRUE(said.join(QString()).contains(QStringLiteral("合格判定値の表は印刷しません"))) << said.join('|').toStdString();
    EXPECT_TRUE(printers.jobs.empty());
}

TEST(AcceptanceSheets, ThePageOriginCentresTheSheetInsideTheMargins)
{
    // A margin of 0 centres the sheet too: no jump from the corner at 1 mm.
    EXPECT_NEAR(print::GokakuOriginX(0), -2.6, 1e-6);
    EXPECT_NEAR(print::GokakuOriginY(0), -3.0, 1e-6);
    EXPECT_NEAR(print::GokakuOriginX(-52), 0, 1e-6);
    EXPECT_NEAR(print::GokakuOriginX(20), -3.6, 1e-6);
    EXPECT_NEAR(print::GokakuOriginY(10), -3.5, 1e-6);
    EXPECT_NEAR(print::GokakuOriginX(1), -2.65, 1e-6);
}
