#include "labtests/TMitsudoOVData.h"

#include <utility>
#include <QList>
#include <QPointer>
#include <QTreeWidget>
#include <cmath>

#include "core/DBConnection.h"
#include "core/VolumetricRules.h"
#include "core/DataFolders.h"
#include "core/OverwriteQuestion.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/TdekiDm.h"
#include "labtests/MitudoKyusuiGrid.h"
#include "labtests/THurui.h"
#include "labtests/TKouji.h"
#include "labtests/TestLookups.h"
#include "labtests/TestTable.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/StoredText.h"
#include "core/StoredName.h"
#include "registers/KeyedRows.h"
#include "registers/RegisterSaveNotice.h"

namespace {

// The rows of the sample stored under exactly its name, parameter PARAM (BindNamedRow).
QString mitsudoSampleIs(const QString &param) { return NamedRowWhere(QStringLiteral("SIRYOUMEI"), param); }

const QString kMitsudoOVDataSelect = QStringLiteral("select * from MITUDOGOUSEIDATA where %1 and %2 and SIKENBI=:C")
                                         .arg(NamedRowWhere(QStringLiteral("KOUJIID"), QStringLiteral("A")),
                                              mitsudoSampleIs(QStringLiteral("B")));

const QString kMitsudoTable = QStringLiteral("MITUDOGOUSEIDATA");

// The rows of the sample's key (a row an older program stored under " 6号砕石" is the record of "6号砕石",
// KeyedRows) on the test day and, unless anyProject, of the project.
KeyedRowsFilter mitsudoKeyColumns(const TMOVData &d, bool anyProject = false)
{
    return TestKeyColumns({d.CODE.str(), d.fZairyoName.str(), d.Shikenbi}, false, anyProject);
}

// The same, of the project as its rows store its code (mitsudoCode).
KeyedRowsFilter mitsudoKeyColumns(const TMOVData &d, const StoredRowName &code)
{
    return TestKeyColumns({d.CODE.str(), d.fZairyoName.str(), d.Shikenbi}, false, code);
}

// The project code as the rows of the data of the project's and the sample's keys on the test day store it: a
// project code is a key as the sample name is, so data stored under the project " K1" is K1's (StoredTestCode).
StoredRowName mitsudoCode(platform::Query &q, const TMOVData &d)
{
    return StoredTestCode(q, QStringLiteral("MITUDOGOUSEIDATA"), d.CODE.str(), d.fZairyoName.str(), mitsudoKeyColumns(d, true));
}

QList<QPointer<TMitsudoOVData>> &mitsudoOVDataInstances()
{
    static QList<QPointer<TMitsudoOVData>> list;
    return list;
}

} // namespace

TMitsudoOVData::TMitsudoOVData(QObject *owner) : QObject(owner)
{
    dekiDm().CheckTables({QStringLiteral("MITUDOGOUSEIDATA"), QStringLiteral("KOJI"), QStringLiteral("SIRYOUMEIDB")});
    Clear();
    mitsudoOVDataInstances().append(this);
}

TMitsudoOVData::~TMitsudoOVData() { mitsudoOVDataInstances().removeAll(this); }

TMitsudoOVData *MitsudoOVData()
{
    auto &list = mitsudoOVDataInstances();
    for (int i = int(list.size()) - 1; i >= 0; --i)
        if (list.at(i))
            return list.at(i);
    return nullptr;
}

void TMitsudoOVData::Clear()
{
    MOVD = TMOVData{};
    MOVD.Shikenbi = platform::now();
    MOVD.FuruiNo = QStringLiteral("1");
    MOVD.RyudoKikakuName = QStringLiteral("[0]標準");
}

void TMitsudoOVData::OneClear()
{
    TMOVData kept = MOVD;
    MOVD = TMOVData{};
    MOVD.CODE = kept.CODE;
    MOVD.Koujimei = kept.Koujimei;
    MOVD.fZairyoName = kept.fZairyoName;
    MOVD.PrintName = kept.PrintName;
    MOVD.Sanchi = kept.Sanchi;
    MOVD.Sikensya = kept.Sikensya;
    MOVD.Shikenbi = kept.Shikenbi;
    MOVD.FuruiNo = QStringLiteral("1");
    MOVD.RyudoKikakuName = QStringLiteral("[0]標準");
}

void TMitsudoOVData::read(bool anyProject)
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    const QString key = StoredNameOf(MOVD.fZairyoName.str());
    const StoredRowName code = anyProject ? StoredRowName{} : mitsudoCode(q, MOVD);
    const StoredRowName storedName = StoredNameOfKey(q, kMitsudoTable, QStringLiteral("SIRYOUMEI"), key,
                                                     anyProject ? mitsudoKeyColumns(MOVD, true) : mitsudoKeyColumns(MOVD, code));
    if (anyProject) {
        q.setSql(QStringLiteral("select * from MITUDOGOUSEIDATA where %1 and SIKENBI=:B").arg(mitsudoSampleIs(QStringLiteral("A"))));
        BindNamedRow(q, QStringLiteral("A"), storedName);
        q.setDateTime(QStringLiteral("B"), std::trunc(MOVD.Shikenbi));
    } else {
        q.setSql(kMitsudoOVDataSelect);
        BindNamedRow(q, QStringLiteral("A"), code);
        BindNamedRow(q, QStringLiteral("B"), storedName);
        q.setDateTime(QStringLiteral("C"), std::trunc(MOVD.Shikenbi));
    }
    q.open();
    if (q.eof()) {
        OneClear();
        return;
    }
    TMOVData d{};
    // What the database holds is read as it is held; a text longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    d.fZairyoName = q.fieldString(QStringLiteral("SIRYOUMEI"));
    d.Shikenbi = std::trunc(q.fieldDateTime(QStringLiteral("SIKENBI")));
    d.Koujimei = q.fieldString(QStringLiteral("KOUJIMEI"));
    d.CODE = q.fieldString(QStringLiteral("KOUJIID"));
    d.Sikensya = q.fieldString(QStringLiteral("SHIKENSYA"));
    d.PrintName = q.fieldString(QStringLiteral("PRINTMEI"));
    // A whole stored record replaces the columns' values; a short one (an older or damaged row) keeps them.
    TMOVData stored{};
    if (q.fieldRecord(QStringLiteral("DATA"), stored))
        d = stored;
    d.fZairyoName = key; // the record of the key, whatever blanks its row was stored with
    MOVD = d;
}

void TMitsudoOVData::GetData() { read(false); }
void TMitsudoOVData::GetDataZ() { read(true); }

bool TMitsudoOVData::PutData()
{
    if (MOVD.Koujimei.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
        return false;
    }
    if (MOVD.fZairyoName.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("試料名を選択してください。"));
        return false;
    }
    if (MOVD.Shikenbi == 0) {
        platform::Dialogs::information(QStringLiteral("試験日を入力してください。"));
        return false;
    }
    // Stored under the keys it is found and deleted by.
    MOVD.fZairyoName = StoredNameOf(MOVD.fZairyoName.str());
    MOVD.CODE = StoredNameOf(MOVD.CODE.str());
    auto db = CreateDBConnection(GetFileDBName());
    const QString where = QStringLiteral("KOUJIID=:A and %1 and SIKENBI=:E").arg(mitsudoSampleIs(QStringLiteral("C")));
    const bool stored = PutRowAsked(
        *db, QStringLiteral("MITUDOGOUSEIDATA"), where,
        {QStringLiteral("insert into MITUDOGOUSEIDATA (KOUJIID,KOUJIMEI,SIRYOUMEI,PRINTMEI,SIKENBI,DATA,SHIKENSYA)"),
         QStringLiteral("values (:A,:B,:C,:D,:E,:F,:G)")},
        {QStringLiteral("update MITUDOGOUSEIDATA set KOUJIID=:A, KOUJIMEI=:B, SIRYOUMEI=:C, PRINTMEI=:D, "
                        "SIKENBI=:E, DATA=:F,SHIKENSYA=:G"),
         QStringLiteral("where ") + where},
        [this](platform::Query &r) {
            r.setString(QStringLiteral("A"), MOVD.CODE);
            r.setString(QStringLiteral("B"), MOVD.Koujimei);
            BindNamedRow(r, QStringLiteral("C"), MOVD.fZairyoName);
            r.setString(QStringLiteral("D"), MOVD.PrintName);
            r.setDateTime(QStringLiteral("E"), std::trunc(MOVD.Shikenbi));
            r.setRecord(QStringLiteral("F"), MOVD);
            r.setString(QStringLiteral("G"), MOVD.Sikensya);
        },
        [] { return platform::Dialogs::yesNo(QStringLiteral("データを上書き保存しますか？")); },
        ShowRegisterSaveNotice,
        [this](platform::Query &r) {
            RekeyTestCode(r, kMitsudoTable, MOVD.CODE.str(), MOVD.fZairyoName.str(), mitsudoKeyColumns(MOVD, true));
            RekeyPaddedRows(r, kMitsudoTable, QStringLiteral("SIRYOUMEI"), MOVD.fZairyoName.str(), mitsudoKeyColumns(MOVD));
        });
    FreeDBConnection(db);
    return stored;
}

void TMitsudoOVData::DeleteData()
{
    auto db = CreateDBConnection(GetFileDBName());
    const StoredRowName code = mitsudoCode(db->Query, MOVD);
    DeleteKeyedRows(*db, kMitsudoTable, QStringLiteral("SIRYOUMEI"), StoredNameOf(MOVD.fZairyoName.str()),
                    mitsudoKeyColumns(MOVD, code));
}

void TMitsudoOVData::GetHiduke(QStringList &SL)
{
    SL = TestDaysOfSample(kMitsudoTable, MOVD.fZairyoName.str(), MOVD.CODE.str());
}

void TMitsudoOVData::GetSiryouData()
{
    QString print, origin;
    if (SiryouPrintAndOrigin(MOVD.fZairyoName, print, origin)) {
        MOVD.PrintName = print;
        MOVD.Sanchi = origin;
    }
}

QString TMitsudoOVData::GetKoujiToCode(const QString &Code) { return KoujiNameOfCode(Code); }

void TMitsudoOVData::MakeList(QTreeWidget &LV)
{
    LV.clear();
    TKoujiNames names;
    for (const TStoredTest &t : StoredTests(QStringLiteral("MITUDOGOUSEIDATA"), {},
                                            QStringLiteral("KOUJIID,KOUJIMEI,SIRYOUMEI,SIKENBI")))
        AddTestListItem(LV, {t.code, names(t.code), t.sample, TestDayText(t.day)});
}

TMitsudoGousei MitsudoGouseiKeisan(bool hasRow, double P, const QString coarse[4], const QString fine[4])
{
    TMitsudoGousei g;
    const auto note = [&g](const QString &why) {
        if (g.why.isEmpty())
            g.why = why;
        return why.isEmpty();
    };
    if (hasRow && !note(VolumetricRules::Computed(VolumetricRules::Figure::Percent,
                                                  QStringLiteral("ふるい試験の 2.36 の通過質量百分率"), P,
                                                  QStringLiteral("％"))))
        return g;
    const double c = hasRow ? 100 - P : 0;
    const double f = hasRow ? P : 0;
    g.SokotsuPer = platform::FormatFloat(QStringLiteral("0.0"), c);
    g.SaikotsuPer = platform::FormatFloat(QStringLiteral("0.0"), f);
    if (!(StrToFloatOrZero(g.SokotsuPer) > 0 && StrToFloatOrZero(g.SaikotsuPer) > 0))
        return g;
    // The densities of each part in their order (oven-dry at most surface-dry, at most apparent), as far as each
    // is one a material can have (one that is not is named below): a part whose densities break it comes from a
    // slip, and no density is combined from it.
    bool ordered = true;
    for (const auto &[who, part] : {std::pair{QStringLiteral("粗骨材の"), coarse}, std::pair{QStringLiteral("細骨材の"), fine}}) {
        const auto density = [&](int i) {
            const double v = StrToFloatOrZero(part[i]);
            return VolumetricRules::MaterialDensityPossible(v) ? v : 0.0;
        };
        if (ordered && !note(VolumetricRules::AggregateDensityOrder(who, density(0), density(1), density(2))))
            ordered = false;
    }
    static const char *const kNames[4] = {"表乾密度", "絶乾密度", "見掛密度", "吸水率"};
    QString *out[4] = {&g.Hyoukan, &g.Kasa, &g.Mikake, &g.Kyusui};
    for (int i = 0; i < 4; ++i) {
        const double a = StrToFloatOrZero(coarse[i]);
        const double b = StrToFloatOrZero(fine[i]);
        const bool absorption = i == 3;
        if (!absorption && !ordered)
            continue;
        const QString name = QString::fromUtf8(kNames[i]);
        // Each part's value and the combined one are judged as what they are: a density of a material, an
        // absorption of 0 to 100 %.
        const auto judged = [&](const QString &who, double v, bool typed) {
            if (typed && v == 0)
                return true; // no value: the combination is left empty below, as before
            return note(absorption ? VolumetricRules::Computed(VolumetricRules::Figure::Percent, who + name, v,
                                                               QStringLiteral("％"))
                                   : VolumetricRules::MaterialDensity(who + name, v));
        };
        if ((!coarse[i].trimmed().isEmpty() && !judged(QStringLiteral("粗骨材の"), a, true)) ||
            (!fine[i].trimmed().isEmpty() && !judged(QStringLiteral("細骨材の"), b, true)))
            continue;
        // A density combines by volume (the harmonic mean by mass shares); the water absorption, a mass ratio,
        // combines as the mass-weighted mean of the two absorptions.
        double combined;
        if (absorption) {
            if (coarse[i].trimmed().isEmpty() || fine[i].trimmed().isEmpty())
                continue;
            combined = (c * a + f * b) / 100;
        } else {
            if (a == 0 || b == 0)
                continue; // no value to combine: left empty rather than stopping the whole computation
            combined = 100 / (c / a + f / b);
        }
        if (!std::isfinite(combined) || !judged(QStringLiteral("合成"), combined, false))
            continue;
        const int keta = absorption ? KyusuiKeta() : 3;
        *out[i] = platform::FormatFloat(GetKetaFormat(keta), RoundKeta(keta, combined));
    }
    return g;
}

void TMitsudoOVData::DrowRyudoGraph(QPainter &CV, const QRect &Rect) const
{
    QStringList averages;
    for (int p = 0; p < 18; ++p)
        if (!platform::Trim(FKikaku.value(p)).isEmpty())
            averages << MOVD.Ryudo[p].str();
    THurui::DrawRyudoChart(CV, Rect, FKikaku, averages.join(QLatin1Char('\t')));
}
