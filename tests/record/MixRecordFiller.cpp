/*
 * Writes generated values into the record passed in, one named field after another. Each use of
 * the macro hands at() the declared type and address of a field, and at() goes through an array
 * element by element. The values come from the one counter n_, which runs on through the whole
 * call, so the order of the statements decides which number a field gets. Fields not named here
 * keep what the caller's record held.
 */
#include "MixRecordFiller.h"

// Each field is reached by its address: a reference to a field the packing leaves misaligned (a number after a
// text) would be undefined behaviour.
#define f(field) at<decltype(field)>(static_cast<void *>(&(field)))

void MixRecordFiller::fill(TIPData &d)
{
    // With seed 1 the counter starts at 100000, so this first text becomes 値100001; with seed 2 it
    // becomes 値200001.
    f(d.KongoubutuName);
    f(d.PrintMei1);
    f(d.PrintMei2);
    f(d.Sakuseibi);
    f(d.RyudoName);
    f(d.Kongoubutukikaku);

    f(d.MainRyudo.RyudoKikakuName);
    f(d.MainRyudo.kikakuti);
    f(d.KonGouKikaku.KikakuName);
    f(d.KonGouKikaku.Kikakuti1);
    f(d.KonGouKikaku.Kikakuti2);
    f(d.KonGouKikaku.KIkakuti3);
    TIPlant &p = d.Plant;
    // The comma operator evaluates left to right, so the fields on one line take their numbers in
    // the order written.
    f(p.PlantName), f(p.Batch), f(p.Rikikei), f(p.SyokiKeiryo), f(p.BinName), f(p.Cyokin);
    // Set to the fixed flag instead of a generated text, and takes no number from the counter.
    p.Hyojun = QString::fromLatin1(kPlantStandardFlag);

    f(d.AsKikaku.AsfaltName), f(d.AsKikaku.PrintName), f(d.AsKikaku.Santi), f(d.AsKikaku.Nonyusya);
    f(d.AsKikaku.Kikakuti);
    f(d.AsData.Hiduke), f(d.AsData.Flg), f(d.AsData.Sikenti);
    // The bounds of these loops are literals and must follow the array lengths in TIPData: too
    // high a bound would write past the array, too low a one would leave elements unfilled.
    for (int i = 0; i < 3; ++i) {
        TIKaisituzaiKikaku &k = d.KaisituKikaku[i];
        TIKaisituzaiData &t = d.KaiSituData[i];
        f(k.kaisituName), f(k.PrintName), f(k.Santi), f(k.Nonyusya), f(k.Kikakuti);
        f(t.Hiduke), f(t.Flg), f(t.Sikenti), f(t.KoumokuName);
    }
    {
        TITenkazaiKikaku &k = d.SaiseiTenkaKikaku;
        TiTenkazaiData &t = d.SaiseiTenkaData;
        f(k.TenkaName), f(k.PrintName), f(k.Santi), f(k.Nonyusya), f(k.Kikakuti);
        f(t.Hiduke), f(t.Flg), f(t.Sikenti), f(t.SoseiBunseki);
    }
    for (int i = 0; i < 3; ++i) {
        TITenkaZairyoKikaku &k = d.TenkaZairyouKikaku[i];
        TITenkaZairyoData &t = d.TenkaZairyouData[i];
        TITenkaZairyoKikakuData &kd = d.TenkaZairyouKikakuData[i];
        f(k.ZairyoName), f(k.PrintName), f(k.Santi), f(k.Nonyusya);
        f(t.Hiduke), f(t.Flg), f(t.Sikenti);
        f(kd.Kikakuti), f(kd.Kubun), f(kd.Shitsunai), f(kd.KoumokuName);
    }
    for (int i = 0; i < 2; ++i) {
        TIIsikokikaku &k = d.IsikoKikaku[i];
        TIIsikoData &t = d.ISikoData[i];
        f(k.ISikoName), f(k.PrintName), f(k.Santi), f(k.Nonyusya), f(k.Kikakuti), f(k.Ryudo);
        f(t.Hiduke), f(t.Flg), f(t.Sikenti), f(t.Ryudo);
    }
    for (int i = 0; i < 3; ++i) {
        TIGanryoKikaku &k = d.GanryoKikaku[i];
        TIGanryoData &t = d.GanryoData[i];
        f(k.GanryoName), f(k.PrintName), f(k.Santi), f(k.Nonyusya), f(k.kikakuti), f(k.Ryudo);
        f(t.Hiduke), f(t.Flg), f(t.Sikenti), f(t.Ryudo);
    }
    for (int i = 0; i < 7; ++i) {
        TISinkotuzaiKikaku &k = d.SinkotuKikaku[i];
        TISinkotuzaiData &t = d.SinkotuData[i];
        f(k.SinkotuName), f(k.PrintName), f(k.Santi), f(k.Nonyusya), f(k.RKName), f(k.Ryudo), f(k.kubun);
        f(t.Hiduke), f(t.Flg), f(t.Ryudo), f(t.Sikenti), f(t.Nendokai), f(t.Nanseki);
    }
    // Outside the loop because it belongs to the record itself, not to one of the seven elements.
    f(d.ShinkotsuSokotsuHenpei);
    for (int i = 0; i < 2; ++i) {
        TISaiseikotuzaiKikaku &k = d.SaikotuKikaku[i];
        TISaiseiKotuzaiData &t = d.SaikotuData[i];
        f(k.SaikotuName), f(k.PrintName), f(k.Santi), f(k.Nonyusya), f(k.RKName), f(k.Ryudo);
        f(t.Hiduke), f(t.Flg), f(t.Ryudo), f(t.Sikenti);
    }
    f(d.SaiseikotuzaiKikakuchi);
}

#undef f
