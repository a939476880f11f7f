#pragma once
#include <QString>

// The sieve series: 19 positions, the sieves 106.0 mm to 0.075 mm and the pan "受皿". The labels are those of
// the files and tables; the per-sieve elements of the mix files are "F" + label.

constexpr int kFuruiCount = 19;

// The label of position I counted from 1 ("106.0" … "0.075", then "受皿"); "" outside 1 to 19.
QString GetFuruimeStr(int i);
// The label of position I counted from 0; "" outside 0 to 18.
QString GetFuruimeStr0(int i);
// The opening of position I (from 1) in millimetres; 0 for the pan and outside 1 to 19.
double GetFuruimeValue(int i);

// The position (from 1) of sieve label S, with or without a leading "F"; the opening is compared as a number
// ("2.360" = "2.36", "0.6" = 14), "受皿" gives 19; -1 for anything else (texts without digits included).
int GetFuruimeIndex(const QString &s);
// The position (from 0) of sieve label S, with or without a leading "F", by number; since the pan's label reads
// as 0, "受皿", "" and any text without digits give 18. -1 when no label matches.
int GetFuruimeIndex0(const QString &s);

// The heading of sieve position I (from 1) in the grids of the windows: openings of 1 mm or less in micrometres
// with "μ" ("600μ", "75μ"), larger ones as GetFuruimeStr gives them ("2.36"), the pan "受皿".
QString GetFuruimeGridLabel(int i);

// Whether a 粒度規格 cell counts as specified: blank (after trimming) never; "-" or "_" only when the
// setting value1 is "true" (the first overload reads it); anything else always.
bool CheckYukoKikaku(const QString &s);
bool CheckYukoKikaku(const QString &s, bool value1);
// Whether the setting value1 ("粒度規格の無効なフルイ目（-）を有効にする") is "true".
bool Value1Setting();
