#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/THurui.h"
#include "labtests/TKouji.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TfkotuzaiSikenItiranHyou.h"
#include "platform/Grid.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/MaterialRegisters.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TSimei.h"
#include "registers/TTourokuSiryou.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

double day(int y, int m, int d) { return platform::toTDateTime(QDate(y, m, d)); }

class ItiranTakeOverWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteSettingString(QStringLiteral("qx09passdata"), testenv::makeFolder(QStringLiteral("qc")));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data")));
        WriteSettingString(QStringLiteral("KotuzaiSikenItiran_KikakuDraw"), QString());
        SetRegisterSaveNotice([] {});
        // Bands on 19.0, 4.75 and 75μ: three sieve rows and the pan row.
        QStringList bands(19, QString());
        bands[7] = QStringLiteral("100");
        bands[10] = QStringLiteral("30_70");
        bands[17] = QStringLiteral("0_5");
        HinkanRyudoKikaku().kikakuti = TRyudoKikaku::JoinBands(bands);
        HinkanRyudoKikaku().PutData2(QStringLiteral("[5]三段"));
        PutKouji(QStringLiteral("K1"), QStringLiteral("本線工事"));
        w = std::make_unique<TfkotuzaiSikenItiranHyou>();
        w->findChild<QLineEdit *>(QStringLiteral("Edit8"))->setText(QStringLiteral("K1"));
        w->findChild<QLineEdit *>(QStringLiteral("Edit9"))->setText(QStringLiteral("本線工事"));
        w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("6号砕石"));
    }
    void TearDown() override
    {
        w.reset();
        FreeTourokuSiryou();
        FreeSimei();
        FreeHinkanRyudoKikaku();
        FreeMaterialRegisters();
        SetRegisterSaveNotice({});
    }
    static void storeDensity(const QString &kind)
    {
        TMitudoKyusuiShiken m;
        m.Clear();
        m.MKData.CODE = QStringLiteral("K1");
        m.MKData.Koujimei = QStringLiteral("本線工事");
        m.MKData.fZairyoName = QStringLiteral("6号砕石");
        m.MKData.fShikenbi = day(2024, 4, 1);
        m.MKData.Kotuzai = kind;
        for (int i = 0; i < 18; ++i)
            m.MKData.SikenData[1][i] = QString::number(i);
        ScriptedResponder overwrite;
        overwrite.answerAllWith(platform::mrYes);
        ASSERT_TRUE(m.PutData());
    }
    static void storeSieve(const QString &averages)
    {
        THurui h;
        h.DBClear();
        h.HuData.CODE = QStringLiteral("K1");
        h.HuData.Koujimei = QStringLiteral("本線工事");
        h.HuData.fZairyoName = QStringLiteral("6号砕石");
        h.HuData.fShikenbi = day(2024, 4, 1);
        h.HuData.DNo = 1;
        h.HuData.RKikaku = QStringLiteral("[5]三段");
        h.HuData.RyudoHeikinti = averages;
        ScriptedResponder none;
        ASSERT_TRUE(h.PutData());
    }
    // Clicks "選択" and picks 2024/04/01 in the calendar.
    void choose(ScriptedResponder &r)
    {
        r.answerAllWith(platform::mrOk);
        r.window(QStringLiteral("TfCalender"), [](QWidget *cal) {
            cal->findChild<QLabel *>(QStringLiteral("Label4"))->setText(QStringLiteral("2024/04/01"));
            return platform::mrOk;
        });
        w->findChild<QPushButton *>(QStringLiteral("Button5"))->click();
    }
    platform::Grid *grid(const char *name) { return w->findChild<platform::Grid *>(QString::fromLatin1(name)); }

    std::unique_ptr<TfkotuzaiSikenItiranHyou> w;
};

TEST_F(ItiranTakeOverWindowTest, ChoosingWithoutAProjectAsksForOne)
{
    w->findChild<QLineEdit *>(QStringLiteral("Edit8"))->clear();
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    w->findChild<QPushButton *>(QStringLiteral("Button5"))->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("工事名を選択してください。")});
}

TEST_F(ItiranTakeOverWindowTest, ADayWithOnlyADensityTestEmptiesTheGradationAndTakesTheDensities)
{
    const struct {
        const char *kind;
        QStringList seijo;
    } cases[] = {{"0", {"9", "14", "12", "16"}}, {"1", {"8", "14", "11", "16"}}, {"2", {"8", "15", "12", "17"}}};
    for (const auto &c : cases) {
        storeDensity(QString::fromLatin1(c.kind));
        grid("Ad1")->setCells(1, 5, QStringLiteral("3.1"));
        ScriptedResponder r;
        choose(r);
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("フルイ分け試験のデータがありません。再度選択してください。")});
        EXPECT_EQ(grid("Ad2")->rowCount(), 2) << c.kind;
        EXPECT_EQ(grid("Ad2")->cells(0, 1), QStringLiteral("受皿"));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(grid("Ad1")->cells(1, k + 1), c.seijo[k]) << c.kind << " row " << k + 1;
        EXPECT_EQ(grid("Ad1")->cells(1, 5), QStringLiteral("3.1")); // the soundness row keeps its value
        EXPECT_FALSE(w->findChild<QCheckBox *>(QStringLiteral("CheckBox6"))->isChecked());
        EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Edit7"))->text(), QStringLiteral("2024/04/01"));
    }
}

TEST_F(ItiranTakeOverWindowTest, AShortAverageTextShowsADashPastItsLastField)
{
    storeSieve(QStringLiteral("100\t52.34\t"));
    ScriptedResponder r;
    choose(r);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("密度吸水試験のデータがありません。再度選択してください。")});
    ASSERT_EQ(grid("Ad2")->rowCount(), 5);
    const QStringList labels{"19.0", "4.75", "75μ", "受皿"};
    const QStringList values{"100.0", "52.3", "-", ""};
    const QStringList bands{"100", "30_70", "0_5", ""};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(grid("Ad2")->cells(0, r), labels[r - 1]);
        EXPECT_EQ(grid("Ad2")->cells(1, r), values[r - 1]) << r;
        EXPECT_EQ(grid("Ad2")->cells(2, r), bands[r - 1]) << r;
    }
    EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Edit6"))->text(), QStringLiteral("2024/04/01"));
}

} // namespace
