#pragma once
#include <QString>
#include <QStringList>

#include "calc/acceptance/GokakuHantei.h"
#include "print/preview/ShiftRoom.h"

namespace print {
class TPrevX;

// What the two acceptance sheets of one batch mass print: the computed values and the texts around them.
struct TGokakuSheetData {
    TIoutPutGokakuHanteiti r; // the computation for the batch mass
    QStringList bins;         // the named bins of the mix's plant, in weighing order
    QString syokiKeiryo;      // the plant's initial weighing: "0" fine aggregate first, "1" coarse first
    QString plantName;        // the plant name printed in the header
    QString printName;        // the product's print name
    QString batch;            // the batch mass as typed
    int defNo = -1;           // layer kind: 0 安定処理, 1 歩道舗装, 2 表層基層(中間層), else none
    bool recycled = false;    // the product holds recycled aggregate
    QString mask;             // number mask of every value
    bool ganryoMoji = false;  // stone dust headed "石粉+顔料"
    QString keisanMethod;     // GoukakuHanteiKeisan
};

// The acceptance value sheet "計量自記記録合格判定値" on the page being recorded: the fixed part, then the values.
// Drawn in sheet centimetres through the second centimetre set (its origin places the sheet on the paper).
void PrintGokakuhanteitiForm(TPrevX &prev, const QString &FontName, const TGokakuSheetData &data);
void PrintGokakuhanteitiData(TPrevX &prev, const QString &FontName, const TGokakuSheetData &data);

// The calculation sheet "計量自記記録の合格判定値計算表": frame and captions, then the blend table, the legend
// of the symbols and the ten judgement rows with formula, standard value, tolerance and range.
void PrintKeisanHyoForm(TPrevX &prev, const QString &FontName, const TGokakuSheetData &data);
void PrintKeisanHyoData(TPrevX &prev, const QString &FontName, const TGokakuSheetData &data);

// The page origin of the second set for portrait margins of N mm right and M mm down: the sheet of
// kGokakuSheetWidth × kGokakuSheetHeight cm is centred in the room the margin leaves on A4 (at 0 in the middle of
// the paper, at -10 · (paper - sheet) in its corner).
constexpr double kGokakuSheetWidth = 15.8, kGokakuSheetHeight = 23.7;
float GokakuOriginX(int N);
float GokakuOriginY(int M);
// The largest margins (mm) at which a sheet placed so stays on the paper, its frame's stroke included (51 and 59);
// the least are their negatives. "印刷設定" takes no other margins for the sheets placed by these origins.
int GokakuLargestMarginX();
int GokakuLargestMarginY();
ShiftRoom GokakuMarginRoom();

} // namespace print
