// Opening a mix in the main window registers the materials it brings that the registers lack.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <memory>

#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "platform/Database.h"
#include "platform/Grid.h"
#include "calc/marshall/TMrs.h"
#include "record/DesignUse.h"
#include "record/TPrintHaigoritu.h"
#include "registers/MaterialRegisters.h"
#include "registers/TAsfalt.h"
#include "registers/TPlant.h"
#include "core/windows/DropDownComboBox.h"
#include "support/ScriptedResponder.h"

namespace {

int mixOpenRegistersRegisterPlant(QWidget *)
{
    TPlant &p = Plant();
    p.Clear();
    p.PlantData.PlantName = QStringLiteral("第一プラント");
    p.PlantData.Hyojun = QStringLiteral("cbChecked");
    p.PutData2();
    p.Rslt.ZName = QStringLiteral("第一プラント");
    return platform::mrOk;
}

int asphaltTests(const QString &name)
{
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    db->Query.setSql(QStringLiteral("select count(*) as N from REKISEIZAIHAIGOU where ZAIRYONAME=:A"));
    db->Query.setString(QStringLiteral("A"), name);
    db->Query.open();
    return int(db->Query.fieldInteger(QStringLiteral("N")));
}

class MixOpenRegisters : public ::testing::Test {
protected:
    void TearDown() override { appWindows().FreeAll(); }
    // The main window as the program starts it, with its first plant registered.
    static TfrmEditTallomere *started()
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        r.window(QStringLiteral("TfFormPlant"), mixOpenRegistersRegisterPlant);
        appWindows().CreateAll();
        appWindows().frmEditTallomere()->show();
        return appWindows().frmEditTallomere();
    }
};

} // namespace

TEST_F(MixOpenRegisters, ChoosingAMixRegistersItsAsphaltTest)
{
    TfrmEditTallomere *w = started();

    // A mix file from elsewhere: its asphalt test is not registered here.
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.DataClear();
    ph.PData.KongoubutuName = QStringLiteral("他所の配合");
    ph.PData.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    ph.PData.AsData.Hiduke = platform::toTDateTime(QDate(2024, 3, 15));
    ph.PData.AsData.Sikenti[0][0] = QStringLiteral("68");
    ph.PutDataXML(QStringLiteral("他所の配合"));
    ph.DataClear();
    ASSERT_EQ(asphaltTests(QStringLiteral("ストアス60-80")), 0);

    ScriptedResponder r;
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    name->setEditText(QStringLiteral("他所の配合"));
    emit name->chosen(name->currentText());
    EXPECT_TRUE(r.shown().empty()) << r.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(asphaltTests(QStringLiteral("ストアス60-80")), 1);
    Asfalt().GetData(QStringLiteral("ストアス60-80"), QStringLiteral("2024/03/15"));
    EXPECT_EQ(Asfalt().IAs.IAsData.Sikenti[0][0].str(), QStringLiteral("68"));
    EXPECT_EQ(ph.PData.AsKikaku.AsfaltName.str(), QStringLiteral("ストアス60-80"));

    // A file error while registering is shown; what was stored stays stored and the mix stays open.
    {
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        db->Query.setSql(QStringLiteral("delete from REKISEIZAIHAIGOU"));
        db->Query.execSql();
    }
    const QString file = GetMixDataFolder() + QStringLiteral("ストアス60-80.Z01");
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file)); // a folder where the material file should be
    r.answer(platform::mrOk);
    emit name->chosen(name->currentText());
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].kind, platform::Shown::Error);
    EXPECT_EQ(asphaltTests(QStringLiteral("ストアス60-80")), 1);
    EXPECT_EQ(ph.PData.AsKikaku.AsfaltName.str(), QStringLiteral("ストアス60-80"));
    EXPECT_EQ(w->Ad(1)->cells(1, 3), QStringLiteral("68"));
}

// Figures a mix file brings are judged by the rules a typed entry or a computation meets, before they are
// registered, shown or printed: a plant of batch mass -1000 is not registered (named, the rest is), and stored
// Marshall results no test gives (an older file's: density 2.900 over a theoretical 2.480, voids -16.3, saturation
// 388.1, stability 10086.00, flow 1500) are said on opening, and no print uses them.
TEST_F(MixOpenRegisters, AMixFilesImpossibleFiguresAreJudgedBeforeTheyAreRegisteredShownOrPrinted)
{
    TfrmEditTallomere *w = started();
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.DataClear();
    ph.PData.KongoubutuName = QStringLiteral("古い配合");
    ph.PData.Plant.PlantName = QStringLiteral("他所のプラント");
    ph.PData.Plant.Batch = QStringLiteral("-1000");
    ph.PData.Plant.Rikikei = QStringLiteral("0.0246");
    ph.PData.Plant.BinName[0][0] = QStringLiteral("1B");
    TIMrsData &b = ph.PData.IMrs.IMrsData[9];
    b.IAsRyo = QStringLiteral("5.0");
    b.IRironMitudo = QStringLiteral("2.480");
    b.IJituMituHeikin = QStringLiteral("2.900");
    b.IKugekiritu = QStringLiteral("-16.3");
    b.IHowado = QStringLiteral("388.1");
    b.IAnteidoHeikin = QStringLiteral("10086.00");
    b.IFllowHeikin = QStringLiteral("1500");
    ph.PutDataXML(QStringLiteral("古い配合"));
    ph.DataClear();

    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    name->setEditText(QStringLiteral("古い配合"));
    emit name->chosen(name->currentText());
    const QString said = r.texts().join(QLatin1Char('|'));
    EXPECT_TRUE(said.contains(QStringLiteral("バッチの計量値"))) << said.toStdString();
    EXPECT_FALSE(Plant().GetDataFlg(QStringLiteral("他所のプラント")));
    for (const char *figure : {"密度の平均 2.900 が理論最大密度 2.480", "空隙率が -16.3", "飽和度が 388.1",
                               "平均の安定度が 10086.00 kN", "平均のフロー値 1500"})
        EXPECT_TRUE(said.contains(QString::fromUtf8(figure))) << figure << "\n" << said.toStdString();

    // Printing: the figures are either computed again from the specimens (none here, so none printed) or said
    // once more, and nothing is printed.
    const bool printed = ConfirmDesignUse(QStringLiteral("印刷"));
    EXPECT_FALSE(printed && !MrsStoredImpossible(ph.PData).isEmpty());
    if (!MrsStoredImpossible(ph.PData).isEmpty()) {
        EXPECT_FALSE(printed);
        EXPECT_TRUE(r.texts().join(QString()).contains(QStringLiteral("このため印刷しません")));
    }
}
