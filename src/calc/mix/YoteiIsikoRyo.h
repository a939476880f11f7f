#pragma once
#include <optional>
#include <vector>

#include <QString>

// The stone-dust blend ratio: a planned stone-dust content of the mixture turned into the stone dust's share of
// the aggregates, and where that share goes in the blend table. No window code.

// P / (100 − A) × 100 as "0.0" for a planned asphalt content A and stone dust P (both % of the mixture, read with
// StrToFloatOrZero): A 5.0 and P 6.0 give "6.3". None when A is 100 (no aggregate left to share).
std::optional<QString> YoteiIsikoHaigoritu(const QString &asphalt, const QString &stoneDust);

// The ratio cells the adopted share goes to: for every blend column (columnNames[c] is the name of column c) named
// like a stone dust of the mix: the share itself when the mix has one stone dust, half of it ("0.0") each when it
// has two. Returns (column, text) pairs; nothing when neither stone dust is named.
std::vector<std::pair<int, QString>> IsikoRatioCells(const std::vector<QString> &columnNames,
                                                     const QString &stoneDust1, const QString &stoneDust2,
                                                     const QString &share);
