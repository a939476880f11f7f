#pragma once
// The Marshall series of the tests and the benchmark: a mix of asphalt (1.030)
// and two aggregates A (2.650, 60 %) and B (2.700, 40 %), whose theoretical
// maximum density at 5.0 % is 2.473; the design contents 4.5, 5.0 and 5.5 %
// (theoretical densities 2.512, 2.493, 2.475) and the standard and
// water-immersion tests at 5.0 %, three specimens each, ring factor 0.0246.
#include <array>
#include <vector>

#include <QString>

#include "calc/mix/THijyuHosei.h"
#include "record/TPrintHaigoritu.h"

namespace marshallfixture {

using Specimen = std::array<const char *, 6>; // thickness, mass in air, water /
                                              // diameter, SSD, dial, flow

inline void SetSpecimens(TIMrsData &b, const std::vector<Specimen> &rows) {
  const int index[] = {0, 1, 2, 3, 6, 8};
  for (size_t j = 0; j < rows.size(); ++j)
    for (int k = 0; k < 6; ++k)
      b.IKyoSitaiData[j][index[k]] = QString::fromUtf8(rows[j][size_t(k)]);
}

// The materials and their densities used in calculation; the adopted blend into
// adopted.
inline void FillMix(TIPData &d, THijyuHosei &adopted) {
  d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
  d.AsData.Sikenti[0][8] = QStringLiteral("1.030");
  const char *names[] = {"ストアス60-80", "A", "B"};
  const char *densities[] = {"1.030", "2.650", "2.700"};
  for (int i = 0; i < 3; ++i) {
    d.ISaiyoHijyu.IZairyoName[i] = QString::fromUtf8(names[i]);
    d.ISaiyoHijyu.IHijyu[i] = QString::fromLatin1(densities[i]);
  }
  d.SinkotuKikaku[4].SinkotuName = QStringLiteral("A");
  d.SinkotuKikaku[5].SinkotuName = QStringLiteral("B");
  const char *blend[][2] = {{"A", "60"}, {"B", "40"}, {"合計", "100.0"}};
  for (int i = 0; i < 3; ++i) {
    adopted.SaiyoHaigoritu[0][size_t(i)] = QString::fromUtf8(blend[i][0]);
    adopted.SaiyoHaigoritu[1][size_t(i)] = QString::fromLatin1(blend[i][1]);
  }
}

// The Marshall record: contents (also as the new-asphalt-amount step's),
// theoretical densities, specimens.
inline void FillSeries(TIPData &d) {
  TIMrs &m = d.IMrs;
  m.IAsHijyu = QStringLiteral("1.030");
  m.IRikikei[0] = QStringLiteral("0.0246");
  const char *riron[] = {"2.512", "2.493", "2.475"};
  const char *contents[] = {"4.5", "5.0", "5.5"};
  for (int i = 0; i < 3; ++i) {
    d.IRironMax.IRironSaidai[i] = QString::fromLatin1(riron[i]);
    d.ISinAsRyo.ISaiAsUti[i] = QString::fromLatin1(contents[i]);
    m.IMrsData[i].IAsRyo = QString::fromLatin1(contents[i]);
  }
  m.IMrsData[9].IAsRyo = QStringLiteral("5.0");
  m.IMrsData[10].IAsRyo = QStringLiteral("5.0");
  SetSpecimens(m.IMrsData[0],
               {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"},
                {"6.35", "1185.2", "693.0", "1186.9", "395", "30"},
                {"6.28", "1178.0", "688.5", "1179.6", "402", "27"}});
  SetSpecimens(m.IMrsData[1],
               {{"6.32", "1190.4", "699.8", "1191.1", "430", "31"},
                {"6.30", "1187.6", "697.5", "1188.3", "441", "33"},
                {"6.27", "1184.9", "695.9", "1185.8", "425", "32"}});
  SetSpecimens(m.IMrsData[2],
               {{"6.25", "1192.3", "703.6", "1192.9", "415", "36"},
                {"6.29", "1195.0", "705.2", "1195.7", "408", "38"},
                {"6.31", "1196.8", "706.9", "1197.2", "399", "35"}});
  SetSpecimens(m.IMrsData[9],
               {{"6.30", "1189.7", "699.0", "1190.4", "436", "32"},
                {"6.33", "1191.2", "700.1", "1192.0", "428", "31"},
                {"6.29", "1188.4", "698.3", "1189.1", "431", "33"}});
  SetSpecimens(m.IMrsData[10],
               {{"6.31", "1188.9", "698.4", "1189.8", "371", "35"},
                {"6.30", "1190.5", "699.6", "1191.3", "365", "36"},
                {"6.28", "1187.1", "697.2", "1188.0", "376", "34"}});
}

} // namespace marshallfixture
