/*
 * Generates specimen values for the second LEAB method's five series, copies them into the test
 * record, and stores, loads and pre-fills the settings they are drawn from. LeabSimulation2 takes
 * each ticked series from checked ranges to a mean density, derives the volumetric figures from it
 * and hands the block to LeabSimSpecimens, which the first method also uses. LeabCopySimData2 is a
 * separate, later step that takes over only blocks holding generated specimens. Starting values
 * pass from a Marshall simulation record through LeabSim2Start, whose value order must match
 * kStartColumns.
 */
#include "calc/leab/LeabSimulation2.h"

#include <array>
#include <cmath>

#include <QFileInfo>

#include "core/VolumetricRules.h"
#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabSimFile.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/marshall/MrsSimStore.h"
#include "calc/marshall/TMRsSimData.h"
#include "calc/marshall/TSIM2.h"
#include "core/FileNames.h"
#include "core/NumberText.h"
#include "core/XmlNode.h"
#include "platform/DelphiFormat.h"
#include "platform/XmlDocument.h"
#include "record/LeabRecords.h"
#include "record/MixFile.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::N;
using shorthand::E;

// The compaction degrees drawn from cLo .. cHi give densities P × d / 100 of the plant density P: above 0, and
// never above the theoretical maximum density (voids below 0, a saturation above 100 %). Why not, or empty.
// The plant density and the theoretical density must both be there and possible: a plant density of 0 would give
// specimens without a density (thicknesses in metres, masses in water below 0), no theoretical density voids that
// mean nothing.
QString compactionImpossible(const TIMrsLEAB2 &m, double cLo, double cHi)
{
    // Both densities are checked before the quotient riron / plant is formed further down, so a
    // missing plant density is reported and never divided by.
    const double plant = N(m.IPlantMitsudo), riron = N(m.IRironMax);
    if (const QString why = VolumetricRules::Density(QStringLiteral("プラントの実際密度"), plant); !why.isEmpty())
        return why;
    if (const QString why = VolumetricRules::Density(QStringLiteral("理論最大密度"), riron); !why.isEmpty())
        return why;
    // Equality is refused too, so the quotient below is above 1 and the upper limit for the degree
    // is at least 100.0.
    if (plant >= riron)
        return QStringLiteral("プラントの実際密度 %1 が理論最大密度 %2 以上で、空隙率が負になります。"
                              "理論最大密度かプラントの実際密度を見直してください。")
            .arg(m.IPlantMitsudo.str(), m.IRironMax.str());
    // The upper limit is the degree at which the density reaches the theoretical one, cut down to
    // one decimal so that rounding cannot push it over. With 2.450 and 2.350 the quotient is
    // 1.04255, the limit 104.2, and 2.350 × 1.042 = 2.4487 stays below 2.450.
    return VolumetricRules::Range(QStringLiteral("締固め度"), cLo, cHi, 0, true, std::floor(riron / plant * 1000) / 10,
                                  false);
}

// Pairs the XML element name of a range group with the five-entry array it belongs to, so that
// generic file code can reach the array through a member pointer.
struct SecondGroup {
    const char *element;
    platform::ShortStr<16> (TIMrsSIMLEAB2::*field)[5];
};
// The same table is passed to WriteSimFile and ReadSimFile, so a group added here is both stored
// and loaded. It has one group more than kStartColumns: 締固め度, which starting values leave alone.
const std::array<SecondGroup, 8> kSecondGroups = {{{"最大アス量", &TIMrsSIMLEAB2::ISaiAsRyo},
                                       {"厚さ", &TIMrsSIMLEAB2::IAtusa_R},
                                       {"空中重量", &TIMrsSIMLEAB2::IKuchu_R},
                                       {"吸水率", &TIMrsSIMLEAB2::IKyusui_R},
                                       {"空隙率", &TIMrsSIMLEAB2::IKugeki_R},
                                       {"安定度", &TIMrsSIMLEAB2::IAntei_R},
                                       {"フロー値", &TIMrsSIMLEAB2::IFllow_R},
                                       {"締固め度", &TIMrsSIMLEAB2::IShimekatamedo_R}}};

// The arrays a starting value goes into, in the order of LeabSim2Start::values.
const std::array<platform::ShortStr<16> (TIMrsSIMLEAB2::*)[5], 7> kStartColumns = {
    &TIMrsSIMLEAB2::ISaiAsRyo, &TIMrsSIMLEAB2::IAtusa_R,  &TIMrsSIMLEAB2::IKuchu_R, &TIMrsSIMLEAB2::IKyusui_R,
    &TIMrsSIMLEAB2::IKugeki_R, &TIMrsSIMLEAB2::IAntei_R, &TIMrsSIMLEAB2::IFllow_R};

// The plant standard test ("ﾌﾟﾗﾝﾄ標準") among the 13 entries of a Marshall simulation.
constexpr int kLeabSimulation2PlantStandard = 11;

} // namespace

QStringList LeabSimulation2(TIMrsSIMLEAB2 &sim, const TIMrsLEAB2 &m, double keisu, const QString &scatterText,
                            SimRunControl *control)
{
    QStringList reports;
    // Stands in when the caller passes no control, so the loop can use run without testing for
    // null.
    SimRunControl unbounded;
    SimRunControl &run = control ? *control : unbounded;
    const int ticked = LeabSimTicked(sim.ICheck, 5);
    // A count that is not a number becomes 0 and is refused inside the loop, once for each ticked
    // series.
    const int ns = StrToIntOrZero(sim.ICount);
    const QString scatter = LeabSimScatter(scatterText);
    for (int i = 0, block = 0; i < 5; ++i) {
        if (!sim.ICheck[i])
            continue;
        // The block number counts ticked series, not rows: with series 2 and 4 ticked they are
        // blocks 0 and 1 of 2. Passing i instead would give shares that do not add up to the run.
        SimBlockBudget budget(run, block++, ticked);
        if (run.cancelled)
            break;
        const QString who = QStringLiteral("ＬＥＡＢ%1: ").arg(i + 1);
        // A series that cannot be generated is emptied, so that nothing of it is copied over the test's specimens;
        // its tick is the user's setting and stays.
        if (ns < 1 || ns > 5) {
            reports << who + QStringLiteral("供試体の個数は1～5で入力してください。");
            sim.IMrsData[i] = TIMrsDataLEAB{};
            continue;
        }
        double cLo = 0, cHi = 0;
        // The three texts fill fllow, antei and atusa by position, so their order must follow the
        // struct. The numeric bounds start at 0 and are filled by the range checks that follow.
        LeabSimSpecimenRanges r{sim.IFllow_R[i], sim.IAntei_R[i], sim.IAtusa_R[i]};
        if (!LeabSimClosedRange(sim.IShimekatamedo_R[i], cLo, cHi) || !LeabSimClosedRange(sim.IKuchu_R[i], r.kLo, r.kHi)
            || !LeabSimClosedRange(sim.IKyusui_R[i], r.wLo, r.wHi) || !LeabSimClosedRange(scatter, r.dLo, r.dHi)) {
            reports << who + QStringLiteral("締固め度・空中質量・表乾との差・密度のばらつきの範囲を入力してください。");
            sim.IMrsData[i] = TIMrsDataLEAB{};
            continue;
        }
        // The checks run one after another and the first reason found is the one reported; each
        // later check runs only while why is still empty.
        QString why = compactionImpossible(m, cLo, cHi);
        if (why.isEmpty())
            why = VolumetricRules::MassRanges(r.kLo, r.wLo);
        if (why.isEmpty()) {
            const double plant = N(m.IPlantMitsudo);
            // The scatter is tested against the lowest and the highest mean the degrees allow. For
            // a plant density of 2.350 and degrees 95 to 100 the means run from 2.2325 to 2.350,
            // so a scatter of ±0.005 needs a theoretical density of at least 2.355.
            why = VolumetricRules::ScatterBand(QStringLiteral("実際密度のばらつき"), r.dLo, r.dHi, plant * cLo / 100,
                                               plant * cHi / 100, N(m.IRironMax));
        }
        if (!why.isEmpty()) {
            reports << who + why;
            sim.IMrsData[i] = TIMrsDataLEAB{};
            continue;
        }
        // The block is changed in place and not reset first, because an empty flow or stability
        // range has to leave those values as they were.
        TIMrsDataLEAB &blk = sim.IMrsData[i];
        blk.IRironMitudo = m.IRironMax.str();
        // With a plant density of 2.350 and a drawn degree of 98 the mean is 2.303; against a
        // theoretical density of 2.450 the voids below come to 6.0.
        const double density = N(m.IPlantMitsudo) * LeabSimDraw(cLo, cHi) / 100;
        blk.IJituMituHeikin = LeabFixed(density, 3);
        // Voids from the unrounded density.
        const double riron = N(m.IRironMax);
        blk.IKugekiritu = LeabFixed((1 - density / riron) * 100, 1);
        const double asMitsudo = N(m.IAsMitsudo);
        // From here on the figures are computed from the rounded texts already stored, so they
        // agree with what is displayed. An asphalt content of 5.5 and an asphalt density of 1.03
        // give 5.5 × 2.303 / 1.03 = 12.3, then 12.3 + 6.0 = 18.3 and a saturation of 67.2. A zero
        // divisor gives 0.
        blk.IAsYosekiRitu = LeabFixed(asMitsudo != 0 ? N(m.IAsRyo) * N(blk.IJituMituHeikin) / asMitsudo : 0, 1);
        blk.IKotuKangeki = LeabFixed(N(blk.IAsYosekiRitu) + N(blk.IKugekiritu), 1);
        const double vma = N(blk.IKotuKangeki);
        blk.IHowado = LeabFixed(vma != 0 ? N(blk.IAsYosekiRitu) / vma * 100 : 0, 1);
        LeabSimSpecimens(blk, ns, r, keisu, who, reports, budget);
    }
    return reports;
}

// Only specimen values are transferred; the series averages in m are not touched here.
void LeabCopySimData2(const TIMrsSIMLEAB2 &sim, TIMrsLEAB2 &m)
{
    for (int i = 0; i < 5; ++i) {
        if (!sim.ICheck[i] || !LeabSimGenerated(sim.IMrsData[i]))
            continue;
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 9; ++k)
                m.IMrsDataTsujyou[i].IKyoSitaiData[j][k] = sim.IMrsData[i].IKyoSitaiData[j][k];
    }
    // This stands outside the loop, so the maximum temperature is replaced even when no series was
    // copied.
    m.IOndoMax = sim.IMaxOndo.str();
}

KeyedFiles LeabSim2Files() { return KeyedFiles(UpdateHaigoDataFolder(), QStringLiteral(".LMS1")); }

QString LeabSim2FilePath(const QString &Name) { return LeabSim2Files().pathOf(Name); }

bool LeabSim2PutXMLData(const TIMrsSIMLEAB2 &sim, const QString &Name)
{
    const QString path = LeabSim2FilePath(Name);
    if (path.isEmpty())
        return false;
    // Looked up before writing: afterwards a file exists under the key itself, and the lookup
    // could no longer tell which file stood for it before.
    const QString replaced = LeabSim2Files().fileOf(Name);
    leabsim::WriteSimFile(path, sim, kSecondGroups, 5,
                          [&](QDomElement &data) { AddChildText(data, E("最大温度"), sim.IMaxOndo.str()); });
    leabsim::RemoveOlderFiles(LeabSim2Files(), Name, replaced);
    return true;
}

bool LeabSim2XMLGetData(TIMrsSIMLEAB2 &sim, const QString &Name)
{
    return leabsim::ReadSimFile(LeabSim2Files().fileOf(Name), sim, kSecondGroups, 5,
                                [&](const QDomElement &data) { sim.IMaxOndo = GetChildText(data, E("最大温度")); });
}

QStringList LeabSim2FileNames() { return LeabSim2Files().keys(); }

LeabSim2Start LeabSim2StartFromNumeric(const TISimData &s)
{
    constexpr int k = kLeabSimulation2PlantStandard;
    return {{s.ISaiAsRyo[k].str(), s.IAtusa_R[k].str(), s.IKuchu_R[k].str(), s.IKyusui_R[k].str(),
             s.IKugeki_R[k].str(), s.IAntei_R[k].str(), s.IFllow_R[k].str()},
            StrToIntOrZero(s.ICount)};
}

LeabSim2Start LeabSim2StartFromChart(const TISimData2 &s, const QString &asRyo)
{
    constexpr int k = kLeabSimulation2PlantStandard;
    // A scatter of 0 still yields a closed range, such as "30_30", from which a fixed value is
    // drawn.
    auto band = [](double chart, const QString &scatter) {
        const double sc = N(scatter);
        return platform::FloatToStr(chart - sc) + QLatin1Char('_') + platform::FloatToStr(chart + sc);
    };
    return {{asRyo, QStringLiteral("1.000"), s.IKuchu_R[k].str(), s.IKyusui_R[k].str(),
             platform::FloatToStr(s.IG_Kugeki[k]), band(s.IG_Anteido[k], s.IAnteido_R[k]),
             band(s.IG_Fllow[k], s.IFllow_R[k])},
            StrToIntOrZero(s.ICount)};
}

// The error text is taken over whatever the outcome, so a message from an earlier call does not
// linger in it.
LeabSim2Read LeabSim2ReadNumericSim(TISimData &s, const QString &Name, QString &error)
{
    MrsSimFile file;
    const MrsSimFile::ReadResult r = file.read(Name, s);
    error = file.errorString();
    return r == MrsSimFile::ReadResult::Read      ? LeabSim2Read::Read
           : r == MrsSimFile::ReadResult::Missing ? LeabSim2Read::Missing
                                                  : LeabSim2Read::Failed;
}

LeabSim2Read LeabSim2ReadChartSim(TISimData2 &s, const QString &Name, QString &error)
{
    // The order of the tests decides the outcome: an empty name counts as missing without a
    // message, and a name that cannot be a file is refused with one before the disk is asked.
    error.clear();
    if (Name.isEmpty())
        return LeabSim2Read::Missing;
    if (!IsValidDataFileName(Name)) {
        error = mrssim::RefusedName(Name);
        return LeabSim2Read::Failed;
    }
    if (!TSIM2::FileExists(Name))
        return LeabSim2Read::Missing;
    // The chart-method store reads its own files; it is made only for a file that is there to read.
    TSIM2 reader;
    // The reader works on a copy of the caller's record, which is copied back only after success.
    // A failed read therefore leaves s as it was.
    reader.MrsSim2 = s;
    if (!reader.GetDataXML(Name)) {
        error = reader.error();
        return LeabSim2Read::Failed;
    }
    s = reader.MrsSim2;
    return LeabSim2Read::Read;
}

bool LeabSim2FromMrsSim(TIMrsSIMLEAB2 &sim, const QString &DataName, const QString &asRyo)
{
    TISimData2 chart{};
    QString error;
    if (LeabSim2ReadChartSim(chart, DataName, error) != LeabSim2Read::Read)
        return false;
    // The start values are complete before the first row is written, and the reason for a failed
    // read is dropped, since the caller learns only that it failed.
    const LeabSim2Start start = LeabSim2StartFromChart(chart, asRyo);
    for (int i = 0; i < 5; ++i)
        for (int c = 0; c < 7; ++c)
            (sim.*kStartColumns[c])[i] = start.values[c];
    return true;
}
