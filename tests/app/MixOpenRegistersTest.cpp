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
};

} // namespace

TEST_F(MixOpenRegisters, ChoosingAMixRegistersItsAsphaltTest)
{
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        r.window(QStringLiteral("TfFormPlant"), mixOpenRegistersRegisterPlant);
        appWindows().CreateAll();
        appWindows().frmEditTallomere()->show();
    }
    TfrmEditTallomere *w = appWindows().frmEditTallomere();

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
