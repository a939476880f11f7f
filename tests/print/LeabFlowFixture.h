/*
 * Builds, in memory and without a file, the LEAB mix record that the page tests draw. leabMix
 * creates the record, then setOverview fills the texts of its second-method block and setResults
 * the measured values, both storing lists by position. A test gets its own copy and changes single
 * fields before drawing. The page tests compare against these literals, so a value changed here
 * has to be changed in their expectations too.
 */
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "record/TIPData.h"
#include "support/TestEnvironment.h"

// A mix record with a second-method LEAB test as a laboratory leaves it: five compaction temperatures with their
// results, a tolerance of 0.5 %, the recommended ranges and the overview texts of the design flow page.
namespace leabtest {

using testenv::u;

// N is deduced from the array itself, so the whole array is written: two texts given to an array
// of five leave entries 2 to 4 empty, and texts beyond N are dropped.
template <int N>
void setLines(platform::ShortStr<255> (&lines)[N], const QStringList &texts)
{
    for (int i = 0; i < N; ++i)
        lines[i] = i < texts.size() ? texts[i] : QString();
}

inline void setOverview(TIMrsLEAB2 &m)
{
    setLines(m.IMrsGaiyo0,
             {u("　施工性改善型アスファルト混合物は、アスファルト混合物の製造時に特殊な装置でアスファルトをフォー"),
              u("ムド化することで、通常の加熱アスファルト混合物に比べて作業性と締固め性を向上させたものである。"),
              u("製造温度を下げても所定の締固め度が得られるため、施工時の温度低下に対して余裕がある。")});
    m.IMrsGaiyo1 = u("※「舗装施工便覧」（日本道路協会）による");
    setLines(m.IMrsGaiyo2,
             {u("　配合設計のフローを図－１に示す。通常の配合試験により配合を決定した後、フォームドアスファルトを"),
              u("使用して混合物を製造し、締固め温度を変化させてマーシャル試験を行い、締固め度の目標値を満足する"),
              u("温度範囲を求める。")});
    const char *boxes[5][2] = {{"通常の加熱アスファルト混合物の", "配合設計を実施し、配合決定"},
                               {"決定配合についてフォームド", "アスファルトで混合物を製造"},
                               {"締固め温度を変化させて", "マーシャル供試体を作成"},
                               {"締固め温度と締固め度の", "関係を確認し、温度範囲を決定"},
                               {"混合物性状を確認し、規格値を", "満足できれば配合決定"}};
    const char *notes[5][2] = {{"・マーシャル安定度試験方法により", "　配合試験を実施する。"},
                               {"・決定配合で混合物を製造する。", ""},
                               {"・通常の締固め温度を上限に、", "　3～5温度で突き固めを行う。"},
                               {"・締固め度が100±0.5％となる", "　温度範囲を求める。"},
                               {"", ""}};
    // Pointers to whole arrays keep the extent of five, which setLines needs to deduce N; plain
    // element pointers would not compile there. Index i joins a box with its side note.
    platform::ShortStr<255>(*box[5])[5] = {&m.IMrsGaiyo3, &m.IMrsGaiyo4, &m.IMrsGaiyo5, &m.IMrsGaiyo6,
                                           &m.IMrsGaiyo7};
    platform::ShortStr<255>(*note[5])[5] = {&m.IMrsGaiyo8, &m.IMrsGaiyo9, &m.IMrsGaiyo10, &m.IMrsGaiyo11,
                                            &m.IMrsGaiyo12};
    for (int i = 0; i < 5; ++i) {
        setLines(*box[i], {u(boxes[i][0]), u(boxes[i][1])});
        setLines(*note[i], {u(notes[i][0]), u(notes[i][1])});
    }
    m.IMrsGaiyo13 = u("図－１　施工性改善型アスファルト混合物の配合設計フロー");
    m.IMrsGaiyo14 = u("※「中温化アスファルト舗装の手引き」（日本道路建設業協会）");
}

inline void setResults(TIMrsLEAB2 &m)
{
    m.IShimekatameMokuhyo = u("0.5");
    m.IPlantMitsudo = u("2.360");
    // The limits of a range are joined by an underscore; the graph page prints 130_150 as
    // 130～150℃.
    m.IMakeOndo = u("150_170");
    m.IShikiNarashiOndo = u("130_150");
    m.IFirstTenatsuOndo = u("118_140");
    m.ITenAtsuKijyun = u("110℃以上");
    const char *temps[5] = {"145", "135", "125", "115", "105"};
    const char *density[5] = {"2.379", "2.367", "2.355", "2.341", "2.325"};
    // Each degree is the density over the reference density 2.360: 2.379 / 2.360 gives 100.8. With
    // the tolerance of 0.5, only 100.3 and 99.8 lie within 99.5 to 100.5.
    const char *degree[5] = {"100.8", "100.3", "99.8", "99.2", "98.5"};
    const char *voids[5] = {"3.6", "4.1", "4.6", "5.1", "5.8"};
    const char *sat[5] = {"78.2", "75.6", "73.1", "70.4", "67.2"};
    const char *stab[5] = {"9.85", "9.52", "9.10", "8.64", "8.02"};
    const char *flow[5] = {"28", "29", "30", "31", "33"};
    for (int i = 0; i < 5; ++i) {
        // The temperature is stored twice, in the data block and in the results. Tests blank the
        // two separately, so both must be filled here.
        m.IMrsDataTsujyou[i].IOndo = u(temps[i]);
        m.IMrsKekkaTsujyoOndo[i] = u(temps[i]);
        m.IMrsKekkaTsujyoMitsudo[i] = u(density[i]);
        m.IMrsKekkaTsujyoShimekatamedo[i] = u(degree[i]);
        m.IMrsKekkaTsujyoKugeki[i] = u(voids[i]);
        m.IMrsKekkaTsujyoHouwado[i] = u(sat[i]);
        m.IMrsKekkaTsujyoAnteido[i] = u(stab[i]);
        m.IMrsKekkaTsujyoFllow[i] = u(flow[i]);
    }
}

inline std::unique_ptr<TIPData> leabMix()
{
    auto d = std::make_unique<TIPData>();
    d->PrintMei1 = u("密粒度アスファルト混合物");
    d->PrintMei2 = u("(13F)");
    d->IMrsLEAB.IShimekatameMokuhyo = u("0.5");
    setOverview(d->IMrsLEAB2);
    setResults(d->IMrsLEAB2);
    return d;
}

} // namespace leabtest
