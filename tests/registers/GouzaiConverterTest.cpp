#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "GozaiRegisterTestSupport.h"
#include "platform/Grid.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TConverter.h"
#include "registers/TGozaiDef.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/TfGouzaiConverter.h"
#include "support/ScriptedResponder.h"

namespace {

class GouzaiConverterTest : public GozaiRegisterTest {
protected:

    static void exec(const QString &file, const QString &sql)
    {
        platform::Database db(file);
        platform::Query q(db);
        q.setSql(sql);
        q.execSql();
    }
    static QString value(const QString &file, const QString &sql) { return scalar(file, sql); }

    // A quality-control database in its own folder with the products given; those listed in order also stand in
    // its GOUZAINARABI. Returns its path; the settings point at the current database again afterwards.
    QString sourceQuality(const QStringList &products, const QStringList &order)
    {
        const QString folder = testenv::makeFolder(QStringLiteral("source"));
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        FreeGozaiDef();
        TGozaiDef &def = GozaiDef();
        for (const QString &name : products) {
            def.DBClear();
            def.GouzaiData.GozaiName = name;
            def.GouzaiData.PrintName = name + QStringLiteral("印刷");
            def.GouzaiData.RyudoKIkakumei = QStringLiteral("[0]標準");
            def.GouzaiData.Kosyu = QStringLiteral("安定処理");
            def.GouzaiData.SotoTenkaName3 = name + QStringLiteral("添加");
            def.GouzaiData.GozaiPlantName = QStringLiteral("第一");
            def.PutData();
        }
        for (int i = 0; i < order.size(); ++i)
            def.PutData2(order.at(i), i);
        const QString path = GetFileDBName();
        WriteSettingString(QStringLiteral("qx09passdata"), qcFolder);
        FreeGozaiDef();
        return path;
    }

    // A print-management database with GOZAIS.
    static void gozais(const QString &file, const QString &hno, const QString &name, double rga1)
    {
        platform::Database db(file);
        platform::Query q(db);
        q.setSql(QStringLiteral("insert into GOZAIS (GNAME,HNO,S01,S20,RGA1,RGA2,GROUPA,ONDO1) "
                                "values (:N,:H,:S1,:S20,:A1,:A2,:G,:O)"));
        q.setString(QStringLiteral("N"), name);
        q.setString(QStringLiteral("H"), hno);
        q.setString(QStringLiteral("S1"), name + QStringLiteral("-1"));
        q.setString(QStringLiteral("S20"), name + QStringLiteral("-20"));
        q.setDouble(QStringLiteral("A1"), rga1);
        q.setDouble(QStringLiteral("A2"), 0);
        q.setInteger(QStringLiteral("G"), 3);
        q.setString(QStringLiteral("O"), QStringLiteral("160"));
        q.execSql();
    }
    static QStringList column(const platform::Grid *g, int c)
    {
        QStringList out;
        for (int r = 1; r < g->rowCount(); ++r)
            out << g->cells(c, r);
        return out;
    }
};

TEST_F(GouzaiConverterTest, QualityProductsInTheSourceOrderAreCopied)
{
    const QString source = sourceQuality({QStringLiteral("密粒13"), QStringLiteral("粗粒20"), QStringLiteral("順序外")},
                                         {QStringLiteral("粗粒20"), QStringLiteral("試料"), QStringLiteral("密粒13")});
    // The target holds 密粒13 already.
    TGozaiDef &def = GozaiDef();
    def.DBClear();
    def.GouzaiData.GozaiName = QStringLiteral("密粒13");
    def.GouzaiData.PrintName = QStringLiteral("古い");
    def.GouzaiData.RyudoKIkakumei = QStringLiteral("x");
    def.GouzaiData.Kosyu = QStringLiteral("安定処理");
    def.PutData();

    ScriptedResponder r;
    TfGouzaiConverter w;
    w.RadioGroup1->button(0)->click();
    r.window(QStringLiteral("QFileDialog"), [&source](QWidget *dialog) {
        static_cast<QFileDialog *>(dialog)->selectFile(source);
        return int(platform::mrOk);
    });
    w.Button1->click();
    EXPECT_EQ(w.OldDBPath, source);
    EXPECT_EQ(w.Edit1->text(), source);
    // Only the products of the source's list order, in that order; the sample name and 順序外 are not listed.
    EXPECT_EQ(column(w.Ad1, 2), (QStringList{"粗粒20", "密粒13"}));
    EXPECT_EQ(column(w.Ad1, 1), (QStringList{"", ""}));
    EXPECT_TRUE(w.Ad1->checkBoxState(0, 1) && w.Ad1->checkBoxState(0, 2));

    // A row the source lacks is skipped without a word; the existing product is replaced after the question.
    w.Ad1->setRowCount(4);
    w.Ad1->addCheckBox(0, 3, true);
    w.Ad1->setCells(2, 3, QStringLiteral("無い合材"));
    r.answer(platform::mrYes).answer(platform::mrOk);
    w.Button2->click();
    ASSERT_EQ(r.texts().size(), 2);
    EXPECT_EQ(r.texts().at(0), QStringLiteral("以下の合材データを上書きしますか？\r\n合材名: 密粒13"));
    EXPECT_EQ(r.texts().at(1), QStringLiteral("コンバート処理が終了しました。"));
    EXPECT_EQ(quality(QStringLiteral("select PRINTMEI from GOUZAITOUROKU where GOUZAIMEI='密粒13'")),
              QStringLiteral("密粒13印刷"));
    EXPECT_EQ(quality(QStringLiteral("select PLANTNAME from GOUZAITOUROKU where GOUZAIMEI='粗粒20'")), QStringLiteral("第一"));
    EXPECT_EQ(quality(QStringLiteral("select count(*) from GOUZAITOUROKU")), QStringLiteral("2"));
    EXPECT_EQ(quality(QStringLiteral("select count(*) from GOUZAINARABI")), QStringLiteral("0"));

    // Unticked rows are left out; No keeps the product as it is.
    exec(GetFileDBName(), QStringLiteral("update GOUZAITOUROKU set PRINTMEI='手直し'"));
    w.Ad1->setCheckBoxState(0, 1, false);
    r.answer(platform::mrNo).answer(platform::mrOk);
    w.Button2->click();
    EXPECT_EQ(r.texts().size(), 4);
    EXPECT_EQ(quality(QStringLiteral("select count(*) from GOUZAITOUROKU where PRINTMEI='手直し'")), QStringLiteral("2"));
    EXPECT_TRUE(r.allAnswered());
}

// A product of the source whose name this database's record cannot hold (longer than its 128 bytes) is not
// converted, and said so; the other products are converted all the same.
TEST_F(GouzaiConverterTest, AProductWhoseNameCannotBeStoredIsLeftAndSaid)
{
    const QString source = sourceQuality({QStringLiteral("密粒13")}, {QStringLiteral("密粒13")});
    const QString longName = QString(65, QChar(0x5408)); // 合 × 65: 130 bytes
    exec(source, QStringLiteral("insert into GOUZAITOUROKU (GOUZAIMEI,PRINTMEI) values ('%1','長い')").arg(longName));
    exec(source, QStringLiteral("insert into GOUZAINARABI (NAME,SORTID) values ('%1',5)").arg(longName));

    ScriptedResponder r;
    TfGouzaiConverter w;
    w.RadioGroup1->button(0)->click();
    w.ListSource(source);
    ASSERT_EQ(column(w.Ad1, 2), (QStringList{QStringLiteral("密粒13"), longName}));
    r.answer(platform::mrOk).answer(platform::mrOk);
    w.Button2->click();
    ASSERT_EQ(r.texts().size(), 2);
    const QString said = r.texts().at(0);
    EXPECT_TRUE(said.startsWith(QStringLiteral("次の合材はコンバートしませんでした。"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("合材名が長すぎます。"))) << said.toStdString();
    EXPECT_EQ(r.texts().at(1), QStringLiteral("コンバート処理が終了しました。"));
    EXPECT_EQ(quality(QStringLiteral("select count(*) from GOUZAITOUROKU")), QStringLiteral("1"));
    EXPECT_EQ(quality(QStringLiteral("select GOUZAIMEI from GOUZAITOUROKU")), QStringLiteral("密粒13"));
}

TEST_F(GouzaiConverterTest, AShortStoredRecordLeavesTheRestEmpty)
{
    const QString source = sourceQuality({QStringLiteral("全"), QStringLiteral("短")}, {});
    exec(source, QStringLiteral("update GOUZAITOUROKU set DATA=substring(DATA from 1 for 44849) where GOUZAIMEI='短'"));
    TConverter c;
    ASSERT_TRUE(c.GetHinkanGozaiData(QStringLiteral("全"), source));
    EXPECT_EQ(c.GouzaiD.SotoTenkaName3.str(), QStringLiteral("全添加"));
    c.ClearGozaiD();
    ASSERT_TRUE(c.GetHinkanGozaiData(QStringLiteral("短"), source));
    EXPECT_TRUE(c.GouzaiD.SotoTenkaName3.isEmpty());
    EXPECT_EQ(c.GouzaiD.GozaiPlantName.str(), QStringLiteral("第一"));
    EXPECT_FALSE(c.GetHinkanGozaiData(QStringLiteral("無い"), source));
    EXPECT_EQ(c.GouzaiD.GozaiName.str(), QStringLiteral("短"));
}

// A converted product is stored under its key, the name without the blanks at its ends, as the product register
// stores it: a row of the key, one an older program stored with blanks around the name included, is that product,
// replaced after the question and kept as one row under the key.
TEST_F(GouzaiConverterTest, AConvertedProductReplacesTheRowOfItsKeyWhateverBlanksItHolds)
{
    const struct {
        QString stored;    // the destination's row before the conversion, as stored ("": none)
        QString converted; // the name the conversion stores the product by
        bool asked;        // the overwrite question is asked
    } cases[] = {
        {QString(), QStringLiteral(" 合材Y"), false},
        {QString(), QStringLiteral("合材Y\u3000"), false},
        {QStringLiteral("合材Y"), QStringLiteral("\t合材Y"), true},
        {QStringLiteral(" 合材Y"), QStringLiteral("合材Y"), true},
        {QStringLiteral("合材Y\u3000"), QStringLiteral("合材Y"), true},
        {QStringLiteral("\t合材Y "), QStringLiteral("\u3000合材Y"), true},
    };
    GozaiDef(); // the quality-control database with its product table
    for (const auto &c : cases) {
        SCOPED_TRACE(("stored \"" + c.stored + "\", converted as \"" + c.converted + "\"").toStdString());
        exec(GetFileDBName(), QStringLiteral("delete from GOUZAITOUROKU"));
        if (!c.stored.isNull()) {
            platform::Database db(GetFileDBName());
            platform::Query q(db);
            q.setSql(QStringLiteral("insert into GOUZAITOUROKU (GOUZAIMEI,PRINTMEI) values (:A,'前')"));
            q.setString(QStringLiteral("A"), c.stored);
            q.execSql();
        }
        TConverter conv;
        conv.ClearGozaiD();
        conv.GouzaiD.GozaiName = QStringLiteral("合材Y");
        conv.GouzaiD.PrintName = QStringLiteral("後");
        ScriptedResponder r;
        if (c.asked)
            r.answer(platform::mrYes);
        EXPECT_TRUE(conv.PutHinkanGozaiData(c.converted, GetFileDBName()));
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.shown().size(), c.asked ? 1u : 0u);
        EXPECT_EQ(value(GetFileDBName(), QStringLiteral("select count(*) from GOUZAITOUROKU")), QStringLiteral("1"));
        EXPECT_EQ(value(GetFileDBName(), QStringLiteral("select GOUZAIMEI from GOUZAITOUROKU")), QStringLiteral("合材Y"));
        EXPECT_EQ(value(GetFileDBName(), QStringLiteral("select PRINTMEI from GOUZAITOUROKU")), QStringLiteral("後"));
    }
}

TEST_F(GouzaiConverterTest, PrintManagementRowsInTextOrder)
{
    const QString source = MakeInjiDatabase(QStringLiteral("injisource"));
    const QString target = MakeInjiDatabase(QStringLiteral("injitarget"));
    WriteSettingString(QStringLiteral("Inji09passdata"), QFileInfo(target).absolutePath());
    gozais(source, QStringLiteral("9"), QStringLiteral("九号"), 5.5);
    gozais(source, QStringLiteral("10"), QStringLiteral("十号"), 0);
    gozais(source, QStringLiteral("2"), QStringLiteral("二号"), 4.25);
    gozais(target, QStringLiteral("2"), QStringLiteral("古い二号"), 1);

    ScriptedResponder r;
    TfGouzaiConverter w;
    ASSERT_EQ(w.RadioGroup1->itemIndex(), -1); // nothing chosen works as 印字管理
    w.ListSource(source);
    EXPECT_EQ(column(w.Ad1, 1), (QStringList{"10", "2", "9"}));
    EXPECT_EQ(column(w.Ad1, 2), (QStringList{"十号", "二号", "九号"}));
    r.answer(platform::mrYes).answer(platform::mrOk);
    w.GozaiConvert();
    EXPECT_EQ(r.texts().at(0), QStringLiteral("以下の合材データを上書きしますか？\r\nHNO: 2\r\n合材名: 古い二号"));
    EXPECT_EQ(value(target, QStringLiteral("select count(*) from GOZAIS")), QStringLiteral("3"));
    EXPECT_EQ(value(target, QStringLiteral("select GNAME from GOZAIS where HNO='2'")), QStringLiteral("二号"));
    EXPECT_EQ(value(target, QStringLiteral("select S20 from GOZAIS where HNO='9'")), QStringLiteral("九号-20"));
    EXPECT_EQ(value(target, QStringLiteral("select GROUPA from GOZAIS where HNO='10'")), QStringLiteral("3"));
    TConverter c;
    ASSERT_TRUE(c.GetInjiGozaiData(QStringLiteral("9"), target));
    EXPECT_EQ(c.GouzaiSim.RangeAsfalt.Low, QStringLiteral("5.5"));
    EXPECT_TRUE(c.GouzaiSim.RangeAsfalt.High.isEmpty());
    EXPECT_EQ(c.GouzaiSim.Ondo1, QStringLiteral("160"));
    ASSERT_TRUE(c.GetInjiGozaiData(QStringLiteral("10"), target));
    EXPECT_TRUE(c.GouzaiSim.RangeAsfalt.Low.isEmpty());

    // Choosing the other kind empties the list and the path box; the source path stays.
    w.RadioGroup1->button(0)->click();
    EXPECT_TRUE(w.Edit1->text().isEmpty());
    EXPECT_EQ(column(w.Ad1, 2), (QStringList{"", "", ""}));
    EXPECT_EQ(w.OldDBPath, source);
}

} // namespace
