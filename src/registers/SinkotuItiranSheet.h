#pragma once
#include <QPointF>
#include <QString>
#include <array>

#include "registers/records/SinkotuzaiRecords.h"

// What the new-aggregate register puts on the aggregate test list sheet (骨材試験一覧表) it prints: the fields of
// the sheet's record that it fills. Everything else of the sheet stays empty (no creation month, remarks, shape
// and clay lumps or property 規格 values; an empty 規格 display mode).
// The most CP932 bytes of the tester the sheet prints: the length of the tester field of the sheet's record
// (TItiranData::Sikensya), which the aggregate test list window stores.
inline constexpr int kItiranTesterBytes = 32;

struct TItiranSheetValues {
    QString PrintName; // the material's registered name
    QString Sanchi;
    QString NouNyu;
    QString Sikensya; // the tester picked, possibly empty
    QString Syurui;   // "0" coarse, "1" fine
    // Sieve i + 1 of the series (106.0 mm … 75 μm): the test value and the 規格 band, both "-" where the 規格
    // has no band; the pan is not printed.
    std::array<QString, 18> Furui;
    std::array<QString, 18> Kikaku;
    // 表乾密度, 見掛密度, 絶乾密度, 吸水量, 安定性, すり減り量 (the register keeps the first two the other way round).
    std::array<QString, 6> Seijo;

    bool operator==(const TItiranSheetValues &) const = default;
};

// The sheet values of a new-aggregate record (its 規格 bands and first test set) and a tester name.
TItiranSheetValues ItiranSheetValuesOf(const uSinkotuUnit::TDataAll &rec, const QString &tester);

// The page origin (cm) that the print settings give a landscape sheet of 24.7 × 15.8 cm: Position 0
// ("オフセット印刷") shifts it by the "右へ" / "下へ" millimetres, Position 1 ("余白印刷") centres the room left after a
// positive shift. The texts are read as whole numbers; anything else counts 0.
QPointF ItiranLandscapeOrigin(int Position, const QString &Right, const QString &Down);
