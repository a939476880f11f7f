// Opening a mix brought from another computer registers the 規格, the plant and the material tests it carries
// and the local registers lack; on real database files and mix files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "platform/Database.h"
#include "platform/DelphiFormat.h"
#include "platform/StoredText.h"
#include "record/MixFileError.h"
#include "record/TIPDataImage.h"
#include "registers/TAsfalt.h"
#include "registers/TGanryo.h"
#include "registers/TIsiko.h"
#include "registers/TPlant.h"
#include "registers/TKaisituzai.h"
#include "registers/TSaiseikotuzai.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTenkaZairyo.h"
#include "registers/TTenkazai.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"
#include "MixRecordFiller.h"
#include "RecordTestSupport.h"

namespace {

const char *const kMaterialTables[] = {"REKISEIZAIHAIGOU", "KAISITUZAIHAIGOU",    "SAISEITENKAZAIHAIGOU",
                                       "TENKAZAIRYOHAIGOU", "SINKOTUZAIHAIGOU",   "SAISEIKOTUZAIHAIGOU",
                                       "ISIKOHAIGOU",       "GANRYOUHAIGOU",      "HAIGORYUDO",
                                       "KONGOUKIKAKU"};

QString dayText(platform::TDateTime t) { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), t); }

int rows(const QString &dbFile, const QString &table, const QString &where = QString())
{
    auto db = CreateDBConnection(dbFile);
    db->Query.setSql(QStringLiteral("select count(*) as N from %1 %2").arg(table, where));
    db->Query.open();
    return int(db->Query.fieldInteger(QStringLiteral("N")));
}
int haigouRows(const char *table, const QString &where = QString())
{
    return rows(GetFileDBNameHaigou(), QString::fromLatin1(table), where);
}

// The files of the data folder, by name.
QStringList dataFiles()
{
    return QDir(GetMixDataFolder()).entryList(QDir::Files, QDir::Name);
}

class MixMaterialStore : public RecordTest {
protected:
    // Registers a test of the asphalt, resp. of the new aggregate of kind kubun, named name on day (2024/03/01).
    static void registerAsphalt(const QString &name, platform::TDateTime day)
    {
        TAsfalt &as = Asfalt();
        as.Clear();
        as.IAs.IAsKikaku.AsfaltName = name;
        as.IAs.IAsData.Hiduke = day;
        as.PutData2(name, QStringLiteral("2024/03/01"));
    }
    static void registerAggregate(const QString &name, platform::TDateTime day, int kubun)
    {
        TSinkotuzai &sin = Sinkotuzai();
        sin.Clear();
        sin.TAll.ISinkotuKikaku.SinkotuName = name;
        sin.TAll.ISinkotuKikaku.kubun = kubun;
        sin.TAll.ISinkotuData.Hiduke = day;
        sin.PutData2(name, QStringLiteral("2024/03/01"), kubun);
    }
    // Writes a fully filled mix as the mix file name, as another computer would have, then opens it here as the
    // main window does (clear, read); the registers then hold only the built-in 規格.
    TIPData &openForeignMix(const QString &name, int seed = 7)
    {
        TPrintHaigoritu &ph = PrintHaigoritu();
        {
            auto written = std::make_unique<TIPData>();
            MixRecordFiller(seed).fill(*written);
            // The plant's figures are numbers, as its window takes them (a file's that are not are not registered).
            written->Plant.Batch = QStringLiteral("1500");
            written->Plant.Rikikei = QStringLiteral("0.0246");
            ph.PData = *written;
            ph.PutDataXML(name);
        }
        ph.DataClear();
        ph.GetDataXML(name);
        return ph.PData;
    }
};

template <class T>
bool same(const T &a, const T &b)
{
    return sameBytes(a, b);
}

} // namespace

TEST_F(MixMaterialStore, AMixFromAnotherComputerRegistersWhatItBrings)
{
    TIPData &d = openForeignMix(QStringLiteral("他所の配合"));
    d.IKaishitsuKoumokuName = QStringLiteral("改質剤の項目名は三十二バイト以内"); // the whole 32 bytes
    d.ITenkazairyouKoumokuName = QStringLiteral("添加材料の項目");
    const QByteArray before = TIPDataImage(d);
    const QStringList filesBefore = dataFiles();

    ScriptedResponder r;
    PrintHaigoritu().CheckAnyFile();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(TIPDataImage(d), before);

    // One row per material slot, no more.
    EXPECT_EQ(haigouRows("REKISEIZAIHAIGOU"), 1);
    EXPECT_EQ(haigouRows("KAISITUZAIHAIGOU"), 3);
    EXPECT_EQ(haigouRows("SAISEITENKAZAIHAIGOU"), 1);
    EXPECT_EQ(haigouRows("TENKAZAIRYOHAIGOU"), 3);
    EXPECT_EQ(haigouRows("SINKOTUZAIHAIGOU"), 7);
    EXPECT_EQ(haigouRows("SAISEIKOTUZAIHAIGOU"), 2);
    EXPECT_EQ(haigouRows("ISIKOHAIGOU"), 2);
    EXPECT_EQ(haigouRows("GANRYOUHAIGOU"), 3);

    TAsfalt &as = Asfalt();
    as.GetData(d.AsKikaku.AsfaltName, dayText(d.AsData.Hiduke));
    EXPECT_TRUE(same(as.IAs.IAsKikaku, d.AsKikaku));
    EXPECT_EQ(testenv::fieldValue(as.IAs.IAsData.Hiduke), testenv::fieldValue(d.AsData.Hiduke));
    EXPECT_TRUE(same(as.IAs.IAsData.Sikenti, d.AsData.Sikenti));

    for (int No = 0; No < 3; ++No) {
        TKaisituzai &kai = Kaisituzai();
        kai.GetData(d.KaisituKikaku[No].kaisituName, dayText(d.KaiSituData[No].Hiduke));
        EXPECT_TRUE(same(kai.IKai.IKaikikaku, d.KaisituKikaku[No])) << No;
        EXPECT_EQ(testenv::fieldValue(kai.IKai.IkaiData.Hiduke), testenv::fieldValue(d.KaiSituData[No].Hiduke));
        EXPECT_TRUE(same(kai.IKai.IkaiData.Sikenti, d.KaiSituData[No].Sikenti));
        EXPECT_EQ(kai.IKai.IkaiData.KoumokuName.str(), QStringLiteral("改質剤の項目名は三十二バイト以内"));

        TTenkaZairyo &zai = TenkaZairyo();
        zai.GetData(d.TenkaZairyouKikaku[No].ZairyoName, dayText(d.TenkaZairyouData[No].Hiduke));
        EXPECT_TRUE(same(zai.DAll.ITenkaZairyoKikaku, d.TenkaZairyouKikaku[No])) << No;
        EXPECT_TRUE(same(zai.DAll.ITenkaZairyoData.Sikenti, d.TenkaZairyouData[No].Sikenti));
        const TITenkaZairyoKikakuData &kd = zai.DAll.ITenkaZairyoKikakuData;
        EXPECT_TRUE(same(kd.Kikakuti, d.TenkaZairyouKikakuData[No].Kikakuti));
        EXPECT_EQ(testenv::fieldValue(kd.Kubun), testenv::fieldValue(d.TenkaZairyouKikakuData[No].Kubun));
        EXPECT_EQ(kd.Shitsunai, d.TenkaZairyouKikakuData[No].Shitsunai);
        EXPECT_EQ(kd.KoumokuName.str(), QStringLiteral("添加材料の項目"));

        // Pigments are graded on 0.300, 0.150 and 0.075 only.
        TGanryo &gan = Ganryo();
        gan.GetData(d.GanryoKikaku[No].GanryoName, dayText(d.GanryoData[No].Hiduke));
        EXPECT_EQ(gan.TAll.IGanKikaku.GanryoName.str(), d.GanryoKikaku[No].GanryoName.str());
        EXPECT_TRUE(same(gan.TAll.IGanKikaku.kikakuti, d.GanryoKikaku[No].kikakuti));
        EXPECT_TRUE(same(gan.TAll.IGanData.Sikenti, d.GanryoData[No].Sikenti));
        for (int s = 0; s < 19; ++s) {
            const bool graded = s >= 15 && s <= 17;
            EXPECT_EQ(gan.TAll.IGanKikaku.Ryudo[s].str(), graded ? d.GanryoKikaku[No].Ryudo[s].str() : QString()) << s;
            EXPECT_EQ(gan.TAll.IGanData.Ryudo[s].str(), graded ? d.GanryoData[No].Ryudo[s].str() : QString()) << s;
        }
    }

    TTenkazai &ten = Tenkazai();
    ten.GetData(d.SaiseiTenkaKikaku.TenkaName, dayText(d.SaiseiTenkaData.Hiduke));
    EXPECT_TRUE(same(ten.TAll.ITenKikaku, d.SaiseiTenkaKikaku));
    EXPECT_TRUE(same(ten.TAll.ItenData.Sikenti, d.SaiseiTenkaData.Sikenti));
    EXPECT_TRUE(same(ten.TAll.ItenData.SoseiBunseki, d.SaiseiTenkaData.SoseiBunseki));
    EXPECT_EQ(ten.TAll.Kikaku2Moji.str(), d.SaiseiTenkaKikaku.Kikakuti[0].str());

    TRyudokikaku &ryudo = HaigoRyudoKikaku();
    for (int No = 0; No < 7; ++No) {
        const TISinkotuzaiKikaku &k = d.SinkotuKikaku[No];
        TSinkotuzai &sin = Sinkotuzai();
        sin.GetData(k.SinkotuName, dayText(d.SinkotuData[No].Hiduke), k.kubun);
        EXPECT_TRUE(same(sin.TAll.ISinkotuKikaku, k)) << No;
        EXPECT_TRUE(same(sin.TAll.ISinkotuData.Ryudo, d.SinkotuData[No].Ryudo));
        EXPECT_TRUE(same(sin.TAll.ISinkotuData.Sikenti, d.SinkotuData[No].Sikenti));
        EXPECT_EQ(sin.TAll.ISinkotuData2.Nendokai.str(), d.SinkotuData[No].Nendokai.str());
        EXPECT_EQ(sin.TAll.ISinkotuData2.Nanseki.str(), d.SinkotuData[No].Nanseki.str());
        EXPECT_EQ(sin.TAll.ISinkotuData2.Sikenti[0].str(), d.ShinkotsuSokotsuHenpei[No].str());
        // The aggregate's gradation 規格, its 8-byte bands in the 16-byte cells.
        ASSERT_TRUE(ryudo.GetDataFlg(k.RKName)) << No;
        ryudo.GetData(k.RKName);
        for (int s = 0; s < 19; ++s)
            EXPECT_EQ(ryudo.RK.kikakuti[s].str(), k.Ryudo[s].str());
        EXPECT_TRUE(dataFiles().contains(k.RKName.str() + QStringLiteral(".K01")));
    }
    for (int No = 0; No < 2; ++No) {
        TSaiseikotuzai &sai = Saiseikotuzai();
        sai.GetData(d.SaikotuKikaku[No].SaikotuName, dayText(d.SaikotuData[No].Hiduke));
        EXPECT_TRUE(same(sai.TAll.ISaikotuKikaku, d.SaikotuKikaku[No])) << No;
        EXPECT_TRUE(same(sai.TAll.ISaikotuData.Ryudo, d.SaikotuData[No].Ryudo));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(sai.TAll.ISaikotuData.Sikenti[i].str(), d.SaikotuData[No].Sikenti[i].str());
            EXPECT_EQ(sai.IKikakuti[size_t(i)].str(), d.SaiseikotuzaiKikakuchi[No][i].str());
        }
        EXPECT_TRUE(ryudo.GetDataFlg(d.SaikotuKikaku[No].RKName));

        // Stone dust is graded on 0.600, 0.300, 0.150 and 0.075 only.
        TIsiko &isi = Isiko();
        isi.GetData(d.IsikoKikaku[No].ISikoName, dayText(d.ISikoData[No].Hiduke));
        EXPECT_EQ(isi.TAll.IIsikikaku.Santi.str(), d.IsikoKikaku[No].Santi.str());
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(isi.TAll.IIsikikaku.Kikakuti[i].str(), d.IsikoKikaku[No].Kikakuti[i].str());
            EXPECT_EQ(isi.TAll.IIsiData.Sikenti[i].str(), d.ISikoData[No].Sikenti[i].str());
        }
        for (int s = 0; s < 19; ++s) {
            const bool graded = s == 13 || (s >= 15 && s <= 17);
            EXPECT_EQ(isi.TAll.IIsikikaku.Ryudo[s].str(), graded ? d.IsikoKikaku[No].Ryudo[s].str() : QString()) << s;
            EXPECT_EQ(isi.TAll.IIsiData.Ryudo[s].str(), graded ? d.ISikoData[No].Ryudo[s].str() : QString()) << s;
        }
    }

    // The mix's own gradation and mixture 規格 and its plant, the plant with its standard flag.
    ASSERT_TRUE(ryudo.GetDataFlg(d.MainRyudo.RyudoKikakuName));
    ryudo.GetData(d.MainRyudo.RyudoKikakuName);
    EXPECT_TRUE(same(ryudo.RK, d.MainRyudo));
    TKongoukikaku &kongou = Kongoukikaku();
    ASSERT_TRUE(kongou.GetDataFlg(d.KonGouKikaku.KikakuName));
    kongou.XmlGetData(d.KonGouKikaku.KikakuName);
    EXPECT_TRUE(same(kongou.kikaku.Kikakuti1, d.KonGouKikaku.Kikakuti1));
    EXPECT_TRUE(same(kongou.kikaku.Kikakuti2, d.KonGouKikaku.Kikakuti2));
    TPlant &plant = Plant();
    plant.GetDataMain(d.Plant.PlantName);
    EXPECT_EQ(plant.PlantData.Batch.str(), d.Plant.Batch.str());
    EXPECT_EQ(plant.PlantData.Rikikei.str(), d.Plant.Rikikei.str());
    EXPECT_EQ(plant.PlantData.SyokiKeiryo.str(), d.Plant.SyokiKeiryo.str());
    EXPECT_TRUE(same(plant.PlantData.BinName, d.Plant.BinName));
    EXPECT_EQ(plant.PlantData.Hyojun.str(), QStringLiteral("cbChecked"));

    // The material files of the registers that keep them, one per name.
    QStringList added = dataFiles();
    for (const QString &f : filesBefore)
        added.removeOne(f);
    auto count = [&added](const char *extension) {
        return int(std::count_if(added.begin(), added.end(),
                                 [extension](const QString &f) { return f.endsWith(QLatin1String(extension)); }));
    };
    EXPECT_EQ(count(".Z01"), 1);
    EXPECT_EQ(count(".Z02"), 3);
    EXPECT_EQ(count(".Z03"), 1);
    EXPECT_EQ(count(".Z04"), 2);
    EXPECT_EQ(count(".Z05"), 3);
    EXPECT_EQ(count(".Z06"), 7);
    EXPECT_EQ(count(".K01"), 1 + 7 + 2);
    EXPECT_EQ(count(".K02"), 1);
    EXPECT_EQ(added.size(), 1 + 3 + 1 + 2 + 3 + 7 + 10 + 1);
}

TEST_F(MixMaterialStore, OpeningItAgainStoresNothingAndWritesNoFile)
{
    TIPData &d = openForeignMix(QStringLiteral("他所の配合"));
    PrintHaigoritu().CheckAnyFile();

    // Here the asphalt and the plant are edited and every material and gradation file removed.
    TAsfalt &as = Asfalt();
    as.GetData(d.AsKikaku.AsfaltName, dayText(d.AsData.Hiduke));
    as.IAs.IAsKikaku.PrintName = QStringLiteral("ここで直した名前");
    as.PutData2(d.AsKikaku.AsfaltName, dayText(d.AsData.Hiduke));
    TPlant &plant = Plant();
    plant.GetDataMain(d.Plant.PlantName);
    plant.PlantData.Batch = QStringLiteral("1500");
    plant.PutData2();
    for (const QString &f : dataFiles())
        if (f.endsWith(QLatin1String(".K01")) || f.contains(QLatin1String(".Z0"))) {
            ASSERT_TRUE(QFile::remove(GetMixDataFolder() + f));
        }
    QList<int> counts;
    for (const char *table : kMaterialTables)
        counts << haigouRows(table);
    const QStringList files = dataFiles();

    PrintHaigoritu().DataClear();
    PrintHaigoritu().GetDataXML(QStringLiteral("他所の配合"));
    PrintHaigoritu().CheckAnyFile();

    QList<int> after;
    for (const char *table : kMaterialTables)
        after << haigouRows(table);
    EXPECT_EQ(after, counts);
    EXPECT_EQ(dataFiles(), files);
    as.GetData(d.AsKikaku.AsfaltName, dayText(d.AsData.Hiduke));
    EXPECT_EQ(as.IAs.IAsKikaku.PrintName.str(), QStringLiteral("ここで直した名前"));
    plant.GetDataMain(d.Plant.PlantName);
    EXPECT_EQ(plant.PlantData.Batch.str(), QStringLiteral("1500"));
}

TEST_F(MixMaterialStore, ATestIsNewByItsNameDayAndKind)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.DataClear();
    TIPData &d = ph.PData;
    const platform::TDateTime day1 = platform::toTDateTime(QDate(2024, 3, 1));
    const platform::TDateTime day2 = platform::toTDateTime(QDate(2024, 4, 1));

    // Registered here: the asphalt on another day, the aggregate of the other kind, and the mixture 規格 as a
    // table row whose file is missing.
    registerAsphalt(QStringLiteral("ストアス"), day1);
    registerAggregate(QStringLiteral("6号砕石"), day1, 0);
    TKongoukikaku &kongou = Kongoukikaku();
    kongou.kikaku = TIKongoukikaku{};
    kongou.kikaku.KikakuName = QStringLiteral("社内規格");
    kongou.kikaku.Kikakuti2[1] = QStringLiteral("3_5");
    kongou.kikaku.KIkakuti3[1][0] = QStringLiteral("_0.3");
    kongou.PutData(QStringLiteral("社内規格"));
    const int specs = haigouRows("HAIGORYUDO");

    d.AsKikaku.AsfaltName = QStringLiteral("ストアス");
    d.AsData.Hiduke = day2;
    d.SinkotuKikaku[3].SinkotuName = QStringLiteral("6号砕石");
    d.SinkotuKikaku[3].kubun = 1;
    d.SinkotuData[3].Hiduke = day1; // same day, other kind; no gradation 規格 named
    d.KonGouKikaku.KikakuName = QStringLiteral("社内規格");
    d.KonGouKikaku.Kikakuti2[1] = QStringLiteral("3_6");
    ph.CheckAnyFile();

    EXPECT_EQ(haigouRows("REKISEIZAIHAIGOU"), 2);
    EXPECT_EQ(haigouRows("SINKOTUZAIHAIGOU"), 2);
    EXPECT_EQ(haigouRows("SINKOTUZAIHAIGOU", QStringLiteral("where KUBUN=1")), 1);
    EXPECT_EQ(haigouRows("HAIGORYUDO"), specs);
    // The file is written and the row overwritten from the mix.
    ASSERT_TRUE(kongou.GetDataFlg(QStringLiteral("社内規格")));
    EXPECT_EQ(haigouRows("KONGOUKIKAKU", QStringLiteral("where ZAIRYONAME='社内規格'")), 1);
    kongou.kikaku = TIKongoukikaku{};
    kongou.GetData(QStringLiteral("社内規格"));
    EXPECT_EQ(kongou.kikaku.Kikakuti2[1].str(), QStringLiteral("3_6"));
    EXPECT_EQ(kongou.kikaku.KIkakuti3[1][0].str(), QStringLiteral("_0.3")); // not carried by the mix: kept
    kongou.XmlGetData(QStringLiteral("社内規格"));
    EXPECT_EQ(kongou.kikaku.Kikakuti2[1].str(), QStringLiteral("3_6"));
}

// A test is registered by its material's key, the name without the blanks at its ends: a mix naming it with blanks
// around it, or a row an older program stored under it with blanks around it, is the test already there, and no
// second row of it is added.
TEST_F(MixMaterialStore, ATestIsFoundByItsKeyWhateverBlanksTheMixOrAnOlderRowHold)
{
    const struct {
        QString stored; // the name of the registered row, as an older program may have stored it
        QString inMix;  // the name the mix gives the material
    } cases[] = {
        {QStringLiteral("ストアス"), QStringLiteral("ストアス")},
        {QStringLiteral(" ストアス"), QStringLiteral("ストアス")},
        {QStringLiteral("ストアス\u3000"), QStringLiteral("ストアス")},
        {QStringLiteral("\tストアス"), QStringLiteral("ストアス")},
        {QStringLiteral("ストアス"), QStringLiteral(" ストアス")},
        {QStringLiteral("ストアス"), QStringLiteral("\u3000ストアス ")},
        {QStringLiteral("ストアス "), QStringLiteral("ストアス\u3000")},
    };
    const platform::TDateTime day = platform::toTDateTime(QDate(2024, 3, 1));
    auto rowNames = [](const char *table) {
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        db->Query.setSql(QStringLiteral("select ZAIRYONAME from %1").arg(QLatin1String(table)));
        QStringList names;
        for (db->Query.open(); !db->Query.eof(); db->Query.next())
            names << db->Query.fieldString(QStringLiteral("ZAIRYONAME"));
        return names;
    };
    auto storeAs = [](const char *table, const QString &stored) {
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        db->Query.setSql(QStringLiteral("update %1 set ZAIRYONAME=:B").arg(QLatin1String(table)));
        db->Query.setString(QStringLiteral("B"), stored);
        db->Query.execSql();
    };
    TPrintHaigoritu &ph = PrintHaigoritu();
    for (const auto &c : cases) {
        SCOPED_TRACE(("stored \"" + c.stored + "\", in the mix \"" + c.inMix + "\"").toStdString());
        for (const char *table : {"REKISEIZAIHAIGOU", "SINKOTUZAIHAIGOU"}) {
            auto db = CreateDBConnection(GetFileDBNameHaigou());
            db->Query.setSql(QStringLiteral("delete from %1").arg(QLatin1String(table)));
            db->Query.execSql();
        }
        registerAsphalt(QStringLiteral("ストアス"), day);
        storeAs("REKISEIZAIHAIGOU", c.stored);
        registerAggregate(QStringLiteral("ストアス"), day, 1);
        storeAs("SINKOTUZAIHAIGOU", c.stored);

        ph.DataClear();
        TIPData &d = ph.PData;
        d.AsKikaku.AsfaltName = c.inMix;
        d.AsData.Hiduke = day;
        d.SinkotuKikaku[3].SinkotuName = c.inMix;
        d.SinkotuKikaku[3].kubun = 1;
        d.SinkotuData[3].Hiduke = day;
        ph.CheckAnyFile();

        EXPECT_EQ(rowNames("REKISEIZAIHAIGOU"), QStringList{c.stored});
        EXPECT_EQ(rowNames("SINKOTUZAIHAIGOU"), QStringList{c.stored});
    }
}

// A mix file may name what no register window takes (a name with a tab, a 規格 whose name is no file name): each is
// left out, the others of the mix are registered, and one message names the mix, each slot, its name and why.
TEST_F(MixMaterialStore, WhatTheRegistersRefuseIsLeftOutAndSaidOnceTheRestRegistered)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.DataClear();
    TIPData &d = ph.PData;
    const platform::TDateTime day = platform::toTDateTime(QDate(2024, 3, 1));
    {
        // As a file holds them: read, not typed.
        platform::ReadingStoredTexts reading;
        d.KongoubutuName = QStringLiteral("持込配合");
        d.Plant.PlantName = QStringLiteral("PL\tX");
        d.MainRyudo.RyudoKikakuName = QStringLiteral("../ESCAPER");
        d.AsKikaku.AsfaltName = QStringLiteral("AS\tX");
    }
    d.AsData.Hiduke = day;
    d.SinkotuKikaku[3].SinkotuName = QStringLiteral("6号砕石");
    d.SinkotuKikaku[3].kubun = 1;
    d.SinkotuData[3].Hiduke = day;
    d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉（炭酸カルシウム１００％）");
    d.ISikoData[0].Hiduke = day;
    const int specs = haigouRows("HAIGORYUDO");

    QString said;
    try {
        ph.CheckAnyFile();
    } catch (const MixFileError &e) {
        said = e.message();
    }
    const struct {
        const char *slot, *name;
    } refused[] = {{"プラント", "PL\tX"}, {"粒度規格", "../ESCAPER"}, {"アスファルト", "AS\tX"}};
    EXPECT_TRUE(said.contains(QStringLiteral("「持込配合」"))) << said.toStdString();
    for (const auto &r : refused)
        EXPECT_TRUE(said.contains(QStringLiteral("%1「%2」").arg(QString::fromUtf8(r.slot), QString::fromUtf8(r.name))))
            << r.slot << ": " << said.toStdString();
    EXPECT_EQ(said.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^・"))).size(), 3) << said.toStdString();
    EXPECT_FALSE(Plant().GetDataFlg(QStringLiteral("PL\tX")));
    EXPECT_EQ(haigouRows("HAIGORYUDO"), specs);
    EXPECT_EQ(haigouRows("REKISEIZAIHAIGOU"), 0);
    EXPECT_EQ(haigouRows("SINKOTUZAIHAIGOU", QStringLiteral("where ZAIRYONAME='6号砕石'")), 1) << "the others are registered";
    EXPECT_EQ(haigouRows("ISIKOHAIGOU"), 1);
}

TEST_F(MixMaterialStore, AFileInTheOriginalsFormWithUndatedTests)
{
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")), folder + QStringLiteral("/標準配合.XGoz")));
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.DataClear();
    ph.GetDataXML(QStringLiteral("標準配合"));
    TRyudokikaku &ryudo = HaigoRyudoKikaku();
    ryudo.GetData(QStringLiteral("[2]密粒度アスコン(13)"));
    const TIRyudoKikaku builtIn = ryudo.RK;

    // Stone dust and pigment carry no test date: their registers refuse them; the modifier's repeated slot is one
    // test.
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    ph.CheckAnyFile();
    EXPECT_EQ(r.texts(), QStringList(2, QStringLiteral("試験日を入力してください。")));
    EXPECT_EQ(haigouRows("ISIKOHAIGOU"), 0);
    EXPECT_EQ(haigouRows("GANRYOUHAIGOU"), 0);
    EXPECT_EQ(haigouRows("REKISEIZAIHAIGOU", QStringLiteral("where ZAIRYONAME='ストアス60-80' and SHIKENBI='2024-03-15'")), 1);
    EXPECT_EQ(haigouRows("KAISITUZAIHAIGOU"), 1);
    EXPECT_EQ(haigouRows("TENKAZAIRYOHAIGOU", QStringLiteral("where ZAIRYONAME='植物繊維'")), 1);
    EXPECT_EQ(haigouRows("SINKOTUZAIHAIGOU", QStringLiteral("where ZAIRYONAME='6号砕石' and KUBUN=2")), 1);
    EXPECT_TRUE(ryudo.GetDataFlg(QStringLiteral("6号砕石")));
    EXPECT_TRUE(Plant().GetDataFlg(QStringLiteral("第1プラント")));

    // The built-in 規格 the mix names stays as registered.
    ryudo.GetData(QStringLiteral("[2]密粒度アスコン(13)"));
    EXPECT_TRUE(same(ryudo.RK, builtIn));
}
