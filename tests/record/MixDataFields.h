/*
 * Walks the saved fields of a TIPData in one fixed order and hands each leaf, with its path as its
 * name, to a visitor object. forEachSavedField turns a field into a plain reference or a Packed
 * slot; Walk unrolls arrays and passes nested records to a members overload, which calls back into
 * Walk until a leaf is reached. Filler, Dumper and Ranges are the visitors, and each gathers its
 * state in the caller's object. Because the order is fixed, a fill is repeatable and two dumps can
 * be compared line by line.
 */
#pragma once
// The fields of the mix design record that the section "配合データ" keeps, listed once, and the record walks the
// section's tests are built on: filling them with distinct values, dumping them as "name=value" lines, and finding
// the bytes of the record image they occupy.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "record/TIPData.h"

namespace mixdatatest {

// A field of the packed record whose type wants an alignment the field may not have (an integer, or an array of
// them): never bound to a reference, read and written through its bytes.
template <class T>
struct Packed {
    // Points into the record and owns nothing, so the slot is valid only as long as the record is.
    // The address may be misaligned for T, hence memcpy instead of a cast.
    unsigned char *at;
    // A function may not return an array, so a plain get() would already fail when Packed<T[K]> is
    // instantiated. With U the return type is formed only when get() is called, which happens for
    // single integers.
    template <class U = T> // a template, so that a slot of an array type still declares it
    U get() const
    {
        U value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    void set(T value) const { std::memcpy(at, &value, sizeof value); }
};

// The field at `at` of type T: a reference where T needs no alignment, else its Packed slot.
template <class T>
decltype(auto) fieldAt(unsigned char *at)
{
    // The dereference is an lvalue, so decltype(auto) makes this branch return T&, while the other
    // returns a Packed by value. if constexpr drops the branch not taken, so the two return types
    // never clash.
    if constexpr (alignof(T) == 1)
        return (*reinterpret_cast<T *>(at));
    else
        return Packed<T>{at};
}
// decltype of a subscript such as d.IMrs.IMrsData[n] is a reference, which has to be stripped
// before it can serve as T. An array member keeps its full array type, so Walk still knows its
// extents.
#define FIELD(expr) fieldAt<std::remove_reference_t<decltype(expr)>>(reinterpret_cast<unsigned char *>(&(expr)))

// Decides where the walk stops. Integers are not listed because they arrive as Packed<int32_t>,
// which has its own overload in Walk. Any other type needs a members overload, or the walk does
// not compile.
template <class T>
struct IsLeaf : std::bool_constant<std::is_same_v<T, platform::StoredFlag> || std::is_same_v<T, WideText>> {};
template <int N>
struct IsLeaf<platform::ShortStr<N>> : std::true_type {};

// The members of the nested records the section keeps.
#define MEMBER(f) w(name + QStringLiteral("." #f), FIELD(x.f))
// In these overloads w is the Walk itself, so each MEMBER re-enters it with a longer name, such as
// "IHijyuHosei.IGrid1". The order of members sets the order of the leaves: inserting one shifts
// the fill value of every leaf after it.
template <class W> void members(W &w, const QString &name, TIHijyuHosei &x) { MEMBER(IHosei); MEMBER(IGrid1); MEMBER(IMikakeFlg); }
template <class W> void members(W &w, const QString &name, TISinAsRyo &x)
{
    MEMBER(IKonnyuRitu1); MEMBER(IKonnyuRitu2); MEMBER(ISaiAsUti); MEMBER(ISaiAsSoto); MEMBER(IKyuAsSoto);
    MEMBER(ISaitenSoto); MEMBER(ISinAsSoto); MEMBER(IKaiSoto1); MEMBER(IKaiUti1); MEMBER(IKaiSoto2); MEMBER(IKaiUti2);
}
template <class W> void members(W &w, const QString &name, TISaiyoHijyu &x)
{
    MEMBER(IJoken); MEMBER(IZairyoName); MEMBER(IMikakeHijyu); MEMBER(IHyokanHijyu); MEMBER(IKyusuiritu); MEMBER(IHijyu);
}
template <class W> void members(W &w, const QString &name, TIRironMax &x)
{
    MEMBER(IZairyoName); MEMBER(IFbyA); MEMBER(IKHaigorituInIsiko); MEMBER(IKHaigorituNotIsiko); MEMBER(IHaigoritu);
    MEMBER(IK); MEMBER(ISigmaK); MEMBER(IRironSaidai); MEMBER(IKoteiCheck);
}
template <class W> void members(W &w, const QString &name, TIMrsData &x)
{
    MEMBER(IKyoSitaiData); MEMBER(IAsRyo); MEMBER(IJituMituHeikin); MEMBER(IRironMitudo); MEMBER(IAsYosekiRitu);
    MEMBER(IKugekiritu); MEMBER(IKotuKangeki); MEMBER(IHowado); MEMBER(IAnteidoHeikin); MEMBER(IFllowHeikin);
    MEMBER(ISByF); MEMBER(IKyoJitumituHeikin);
}
template <class W> void members(W &w, const QString &name, TIPalams &x) { MEMBER(Name); MEMBER(Soto); MEMBER(Uti); }
template <class W> void members(W &w, const QString &name, TISinkotuPalams &x)
{
    MEMBER(Kotei); MEMBER(Name); MEMBER(Soto); MEMBER(Uti);
}
template <class W> void members(W &w, const QString &name, TISaikotuPalams &x)
{
    MEMBER(Name); MEMBER(Soto); MEMBER(ChusyutuSoto); MEMBER(Uti); MEMBER(ChusyutuUti);
}
// Members such as ISinkotu are arrays of records themselves, so the walk descends twice here and
// yields names like "ISitunai.ISinkotu[0].Kotei".
template <class W> void members(W &w, const QString &name, TISitunai &x)
{
    MEMBER(ICheck); MEMBER(IAsRyo); MEMBER(IAsfalt); MEMBER(IIsiko); MEMBER(ISinkotu); MEMBER(ISaikotu); MEMBER(ISaiten);
    MEMBER(IGanryo); MEMBER(IKaisitu); MEMBER(ITenzai); MEMBER(ISaiAsRyo); MEMBER(IGokei);
}
template <class W> void members(W &w, const QString &name, TIGenbaHaigoBin &x)
{
    MEMBER(IBinName); MEMBER(IHaigoritu); MEMBER(IRyudo); MEMBER(IAXB);
}
template <class W> void members(W &w, const QString &name, TIGenbaHaigoHyoRow &x)
{
    MEMBER(IName); MEMBER(IHaigoA); MEMBER(IHaigoB); MEMBER(IKongoHaigo); MEMBER(IKeijuryo); MEMBER(IKijuryo);
}
template <class W> void members(W &w, const QString &name, TIKeiryoJun &x) { MEMBER(IJunban); }
template <class W> void members(W &w, const QString &name, TISikenNeriChusyutu &x)
{
    MEMBER(IAsRyo); MEMBER(IFuruiName); MEMBER(IChukotuRyudo); MEMBER(IKaisyuAsSinnyu);
}
template <class W> void members(W &w, const QString &name, TSitunaiHaigo &x) { MEMBER(ZairyoName); MEMBER(Kotuzaihi); MEMBER(Zenhaigo); }
template <class W> void members(W &w, const QString &name, TGoseiRyudo &x) { MEMBER(Situnai); MEMBER(Plant); }
template <class W> void members(W &w, const QString &name, THotBinRyudo &x) { MEMBER(BinName); MEMBER(Ryudo); }
template <class W> void members(W &w, const QString &name, TMrsseijo &x) { MEMBER(Kikakuti); MEMBER(Situnai); MEMBER(Plant); }
template <class W> void members(W &w, const QString &name, TChuSyutuRyudo &x) { MEMBER(Ryudo); MEMBER(AsRyo); }
template <class W> void members(W &w, const QString &name, TISaikotukikaku &x) { MEMBER(Kikakuti); }
template <class W> void members(W &w, const QString &name, TKankyouPack &x)
{
    MEMBER(ICompName); MEMBER(IJigyosyo); MEMBER(IAdress1); MEMBER(IAdress2); MEMBER(ITelNo); MEMBER(IFaxNo);
}
#undef MEMBER

// Calls leaf(name, field) for every leaf of a field: arrays unrolled ("IGrid1[3][4]"), records member by member.
template <class Leaf>
struct Walk {
    Leaf &leaf;
    // Peels off one dimension per call, with indexes from 0: "IGrid1" becomes "IGrid1[3]" and then
    // "IGrid1[3][4]".
    template <class T, std::size_t K>
    void operator()(const QString &name, T (&a)[K])
    {
        for (std::size_t i = 0; i < K; ++i)
            (*this)(name + QStringLiteral("[%1]").arg(i), a[i]);
    }
    // Takes only fields that exist as lvalues. A Packed slot from FIELD is a temporary, cannot
    // bind to T& and so goes to the overloads below.
    template <class T>
    void operator()(const QString &name, T &x)
    {
        if constexpr (IsLeaf<T>::value)
            leaf(name, x);
        else
            members(*this, name, x);
    }
    // Steps through the bytes by element size, as no reference to a misaligned array may be
    // formed. fieldAt gives a Packed slot again for each integer or inner array, so further
    // dimensions unroll the same way.
    template <class T, std::size_t K>
    void operator()(const QString &name, Packed<T[K]> a)
    {
        for (std::size_t i = 0; i < K; ++i)
            (*this)(name + QStringLiteral("[%1]").arg(i), fieldAt<T>(a.at + i * sizeof(T)));
    }
    // Not a template on purpose of type checking: a packed integer of another type finds no
    // overload and stops the build instead of being skipped.
    void operator()(const QString &name, Packed<int32_t> x) { leaf(name, x); }
};

// Every field the section writes and reads back.
template <class Leaf>
void forEachSavedField(TIPData &d, Leaf &&leaf)
{
    // For an lvalue visitor Leaf is deduced as a reference type, so Walk refers to the caller's
    // own object and its counts, lines or ranges are there after the walk.
    Walk<Leaf> w{leaf};
#define SAVED(field) w(QStringLiteral(#field), FIELD(d.field))
    // target gradation and blend tables
    SAVED(MainRyudo.kikakuti);
    SAVED(IMokuhyoRyudo.ChuouRyudo);
    SAVED(IMokuhyoRyudo.MokuhyoRyudo);
    SAVED(IMokuhyoRyudo.CyuouMoji);
    // The index fields of this table, such as ISinkotuIndex, are left out of the walk. A load sets
    // them too, so the round-trip test marks their bytes separately.
    SAVED(IKotuhaigo.IGrid1);
    SAVED(IKotuhaigo.IGrid2);
    SAVED(IKotuhaigo.ICheckBox);
    SAVED(INarabekaeCheck);
    SAVED(ISetASKotuhaigo.IGrid1);
    SAVED(ISetASKotuhaigo.IGrid2);
    SAVED(ISetASKotuhaigo.ICheckBox);
    // densities
    SAVED(IHijyuHosei);
    SAVED(ISaitenkaryo.ITenkaryo);
    SAVED(ISaitenkaryo.ISinNyudo);
    SAVED(ISaitenkaryo.ISekkei);
    SAVED(ISaitenkaryo.ISaiSeiTenkaRyo);
    SAVED(ISaitenkaryo.IHouhou);
    SAVED(ISinnyudoKikaku);
    SAVED(ISinAsRyo);
    SAVED(ITenkazairyoPer);
    SAVED(ITenkaZairyoSoto);
    SAVED(ISaiyoHijyu);
    SAVED(IRironMax);
    // Marshall test: blocks 1 to 13
    SAVED(IMrs.IKongoNendo);
    SAVED(IMrs.ISimekatameNendo);
    SAVED(IMrs.IKongoOndo);
    SAVED(IMrs.ISimekatameOndo);
    SAVED(IMrs.IKongoSetteiOndo);
    SAVED(IMrs.ISimeSetteiOndo);
    SAVED(IMrs.ISimekatameKaisu);
    SAVED(IMrs.ISikenOndo);
    SAVED(IMrs.IAsHijyu);
    SAVED(IMrs.IRikikei);
    SAVED(IMrs.INogisu);
    SAVED(IMrs.IKyoSitaiPrint);
    SAVED(IMrs.IAnteidoKeisanFlg);
    // The array also has an element 13, which the section does not carry. Listing the whole array
    // would fill that element with values that never come back.
    for (int n = 0; n < 13; ++n)
        w(QStringLiteral("IMrs.IMrsData[%1]").arg(n), FIELD(d.IMrs.IMrsData[n]));
    SAVED(IZanryuAnteidoHide);
    // Marshall charts: every cell but cell 13 of all rows and cell 11 of rows 10 to 18
    SAVED(IMrsZuhyo.IAsHijyu);
    SAVED(IMrsZuhyo.IOverRange);
    SAVED(IMrsZuhyo.IKyotsu);
    SAVED(IMrsZuhyo.IOACKiji);
    for (int i = 0; i < 6; ++i) {
        w(QStringLiteral("IMrsZuhyo.IKijun[%1]").arg(i), FIELD(d.IMrsZuhyo.IKijun[i]));
        w(QStringLiteral("IMrsZuhyo.IRange[0][%1]").arg(i), FIELD(d.IMrsZuhyo.IRange[0][i]));
        w(QStringLiteral("IMrsZuhyo.IRange[1][%1]").arg(i), FIELD(d.IMrsZuhyo.IRange[1][i]));
    }
    // Of 18 × 17 = 306 cells, index 12 drops out in 18 rows and index 10 in the 9 rows from r = 9,
    // leaving 279. The round-trip test expects the bytes of the skipped cells to stay unchanged by
    // a load.
    for (int r = 0; r < 18; ++r)
        for (int c = 0; c < 17; ++c)
            if (c != 12 && !(c == 10 && r >= 9))
                w(QStringLiteral("IMrsZuhyo.IMrsZuhyoData[%1][%2]").arg(r).arg(c),
                  FIELD(d.IMrsZuhyo.IMrsZuhyoData[r][c]));
    SAVED(IMrsGraphYRangeCheck);
    SAVED(IMokuhyoKugekiritu);
    // hot bins, site mix tables, extraction
    SAVED(ISitunai);
    SAVED(IGenbaHaigo.IFuruime);
    SAVED(IGenbaHaigo.IBin);
    SAVED(IGenbaHaigo.IGosei);
    SAVED(IGenbaHaigo.IMokuhyo);
    SAVED(IHotbinSaikotuTougou);
    for (int e = 0; e < 2; ++e) {
        w(QStringLiteral("IGenbaHaigoHyo[%1].IRow").arg(e), FIELD(d.IGenbaHaigoHyo[e].IRow));
        for (int i = 0; i < 5; ++i)
            w(QStringLiteral("IGenbaHaigoHyo[%1].IHyoGokei[%2]").arg(e).arg(i),
              FIELD(d.IGenbaHaigoHyo[e].IHyoGokei[i]));
    }
    // Only table 0 is listed. A load copies ITenkaZairyoTuika and IGanryoKeisanFlg from it to
    // table 1, so values filled into table 1 would be overwritten and the comparison would fail.
    SAVED(IGenbaHaigoHyo[0].IRuikeiSaiseiNomi);
    SAVED(IGenbaHaigoHyo[0].IRuikeiAs);
    SAVED(IGenbaHaigoHyo[0].IRuikeiIsiko);
    SAVED(IGenbaHaigoHyo[0].ITenkaZairyoTuika);
    SAVED(IGenbaHaigoHyo[0].IGanryoKeisanFlg);
    SAVED(IKeiryoJun);
    SAVED(ISikenNeriChuSyutu);
    SAVED(ISaisyuGenbaHaigoCheck);
    // summary-sheet tables
    SAVED(ISitunaihaigo);
    SAVED(IGoseiryudo);
    SAVED(IHotBinRyudo);
    SAVED(IMrsseijo);
    // Visits slot 0 of all six arrays, then slot 1, so neighbouring cells get consecutive fill
    // values and a swapped row or column shows as differing lines.
    for (int i = 0; i < 15; ++i) {
        w(QStringLiteral("IGenbaHaigoSiken.BinName[%1]").arg(i), FIELD(d.IGenbaHaigoSiken.BinName[i]));
        w(QStringLiteral("IGenbaHaigoSiken.KotuzaiA[%1]").arg(i), FIELD(d.IGenbaHaigoSiken.KotuzaiA[i]));
        w(QStringLiteral("IGenbaHaigoSiken.KotuzaiB[%1]").arg(i), FIELD(d.IGenbaHaigoSiken.KotuzaiB[i]));
        w(QStringLiteral("IGenbaHaigoSiken.Zenhaigo[%1]").arg(i), FIELD(d.IGenbaHaigoSiken.Zenhaigo[i]));
        w(QStringLiteral("IGenbaHaigoSiken.Keijuryo[%1]").arg(i), FIELD(d.IGenbaHaigoSiken.Keijuryo[i]));
        w(QStringLiteral("IGenbaHaigoSiken.Kijuryo[%1]").arg(i), FIELD(d.IGenbaHaigoSiken.Kijuryo[i]));
    }
    SAVED(IChuSyutuRyudo);
    SAVED(SaikotuKikaku2);
    SAVED(IGanryoFASetValue);
    // performance tests, notes, company, print selection, options
    SAVED(IHinsituSeinouSikenCheck);
    SAVED(IWheelTrackingSikenCheck);
    SAVED(IWheelTracking_DoutekiAnteido);
    SAVED(IWheelTracking_Kikaku);
    SAVED(IWheelTracking_KikakuType);
    SAVED(ILabelingSikenCheck);
    SAVED(ILabeling_Suriheriryo);
    SAVED(ILabeling_Kikaku);
    SAVED(ISuberiTeikouCheck);
    SAVED(ISuberiTeikouBPN);
    SAVED(ISuberiTeikouKikaku);
    SAVED(IKimeHukasaCheck);
    SAVED(IKimeHukasaT);
    SAVED(IKimeHukasaKikaku);
    SAVED(IKantaburoCheck);
    SAVED(IKantaburoSonsitu);
    SAVED(IKantaburoKikaku);
    SAVED(IETCCheck1);
    SAVED(IETCShikenName1);
    SAVED(IETCShikenData1);
    SAVED(IETCShikenKikaku1);
    SAVED(IETCCheck2);
    SAVED(IETCShikenName2);
    SAVED(IETCShikenData2);
    SAVED(IETCShikenKikaku2);
    SAVED(IExtraSpace2);
    SAVED(IComPInfo);
    SAVED(IPrintSettei);
    SAVED(IMrsGraphYRangeMax);
    SAVED(IMrsGraphYRangeMin);
    SAVED(ITeionKantaburoCheck);
    SAVED(IDareCheck);
    SAVED(IDareSonsitu1);
    SAVED(IDareKikaku1);
    SAVED(IDareSonsitu2);
    SAVED(IDareKikaku2);
    SAVED(ISMANogisuFivePrev);
    SAVED(IKaishitsuKoumokuName);
    SAVED(ITenkazairyouKoumokuName);
    SAVED(ISByFPrev);
    SAVED(GanryoAtaiCut);
    SAVED(IRyudoJyogai);
    SAVED(GanryoFASet);
    SAVED(KirokuMoji);
    SAVED(AtsuKeisu);
    SAVED(AtsuKikaku);
    SAVED(AtsuKongoOndo);
    SAVED(AtsuShimeOndo);
    SAVED(IAtsuRetsuBackDataName);
#undef SAVED
}

// Fills every saved field with a value of its own: texts as short as the smallest field allows, some with a
// two-byte character; flags alternate, starting on or off by parity; integers count from 1.
class Filler {
public:
    explicit Filler(int parity) : parity_(parity) {}
    template <int N>
    void operator()(const QString &, platform::ShortStr<N> &s)
    {
        // Base 36 keeps the text short: leaf 35 gives "z", leaf 36 gives "10", and three
        // characters last up to leaf 46655.
        const QString n = QString::number(++count_, 36);
        s = N >= 10 ? QStringLiteral("値") + n : n;
    }
    // A flag has the same count in every run, so parity 0 and parity 1 give it opposite values.
    // Running both shows a flag that is lost and merely reads back as its default.
    void operator()(const QString &, platform::StoredFlag &b) { b = (++count_ + parity_) % 2 == 1; }
    // Values run from 1 to 1000: count 1 gives 2, count 999 gives 1000, count 1000 gives 1. Zero
    // never occurs, so an integer that failed to load and reads 0 is noticed.
    void operator()(const QString &, Packed<int32_t> i) { i.set(++count_ % 1000 + 1); }
    void operator()(const QString &, WideText &t) { t = QStringLiteral("tftftftftftftftftft印刷選択%1").arg(++count_); }

private:
    int parity_;
    // Shared by all overloads and raised once per leaf, so a value depends on the leaf's position
    // in the walk. A Filler used for a second record goes on counting.
    int count_ = 0;
};

// "name=value" per saved leaf.
class Dumper {
public:
    // One entry per leaf in walk order; the tests compare two dumps index by index.
    QStringList lines;
    template <int N>
    void operator()(const QString &name, platform::ShortStr<N> &s)
    {
        lines << name + QLatin1Char('=') + s.str();
    }
    void operator()(const QString &name, platform::StoredFlag &b)
    {
        lines << name + (b ? QStringLiteral("=on") : QStringLiteral("=off"));
    }
    void operator()(const QString &name, Packed<int32_t> i)
    {
        lines << name + QLatin1Char('=') + QString::number(i.get());
    }
    void operator()(const QString &name, WideText &t) { lines << name + QLatin1Char('=') + t.str(); }
};

// The byte ranges of the record image that the saved fields occupy.
class Ranges {
public:
    // The record given here must be the very one that is walked, as offsets are differences from
    // its address; a copy would give meaningless ones.
    explicit Ranges(const TIPData &d) : base_(reinterpret_cast<const char *>(&d)) {}
    // Pairs of byte offset and size. The round-trip test adds its own entries and marks bytes one
    // by one, so order and overlap do not matter.
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    template <class T>
    void operator()(const QString &, T &x)
    {
        ranges.emplace_back(std::size_t(reinterpret_cast<const char *>(&x) - base_), sizeof(T));
    }
    // Chosen over the T& overload for integers because it is more specialised. The slot is a local
    // handle, so the offset must come from x.at and the size from the integer type, not from the
    // handle.
    template <class T>
    void operator()(const QString &, Packed<T> x)
    {
        ranges.emplace_back(std::size_t(reinterpret_cast<const char *>(x.at) - base_), sizeof(T));
    }

private:
    const char *base_;
};

} // namespace mixdatatest
