// The Marshall computation on the mix record: specimen volumes and densities
// (SSD masses or caliper), block means, asphalt volume ratio, voids, VMA,
// saturation, stability, flow, S/F and the residual stabilities, every value
// rounded as it is written and read back rounded.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "MarshallFixture.h"
#include "calc/marshall/TMrs.h"
#include "calc/mix/THijyuHosei.h"
#include "core/SettingsStore.h"
#include "record/TPrintHaigoritu.h"

namespace {

using marshallfixture::SetSpecimens;
using marshallfixture::Specimen;

QString s(const platform::ShortStr<8> &t) { return t.str(); }

// A block at 4.5 % asphalt with its theoretical density and specimens.
std::unique_ptr<TIMrsData> blockOf(const char *riron, const std::vector<Specimen> &rows) {
  auto b = std::make_unique<TIMrsData>();
  b->IAsRyo = QStringLiteral("4.5");
  b->IRironMitudo = QString::fromLatin1(riron);
  SetSpecimens(*b, rows);
  return b;
}

// The computation with an asphalt density of 1.030 and ring factor keisu.
TMrs computer(double keisu) {
  TMrs mrs;
  mrs.AsMitu = 1.030;
  mrs.Keisu = keisu;
  return mrs;
}

TEST(MarshallBlock, SpecimenCases) {
  struct Case {
    const char *label;
    bool caliper;
    double b;
    const char *riron;
    std::vector<Specimen> rows;
    std::function<void(const TIMrsData &)> check;
  };
  const Case cases[] = {
      {"caliper mode with no diameter takes 10.16 cm: area 81.07",
       true,
       0.0246,
       "2.512",
       {{"6.30", "1180.5", "", "", "410", "28"}},
       [](const TIMrsData &b) {
         EXPECT_EQ(s(b.IKyoSitaiData[0][2]), "10.16");
         EXPECT_EQ(s(b.IKyoSitaiData[0][3]), "81.07");
         EXPECT_EQ(s(b.IKyoSitaiData[0][4]), "510.7");
         EXPECT_EQ(s(b.IKyoSitaiData[0][5]), "2.312");
         EXPECT_EQ(s(b.IJituMituHeikin), "2.312");
         EXPECT_EQ(s(b.IKugekiritu), "8.0");
         EXPECT_EQ(s(b.IHowado), "55.8");
       }},
      {"flows 20, empty and -3: the negative flow is neither summed nor "
       "counted",
       false,
       0.0246,
       "2.512",
       {{"6.30", "1180.5", "690.2", "1182.0", "410", "20"},
        {"6.35", "1185.2", "693.0", "1186.9", "395", ""},
        {"6.28", "1178.0", "688.5", "1179.6", "402", "-3"}},
       [](const TIMrsData &b) { EXPECT_EQ(s(b.IFllowHeikin), "20"); }},
      {"an SSD mass not above the mass in water gives no density and no share "
       "of the mean",
       false,
       0.0246,
       "2.512",
       {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"},
        {"6.35", "1185.2", "693.0", "690.0", "395", "30"}},
       [](const TIMrsData &b) {
         EXPECT_EQ(s(b.IKyoSitaiData[1][4]), "");
         EXPECT_EQ(s(b.IKyoSitaiData[1][5]), "");
         EXPECT_EQ(s(b.IJituMituHeikin), "2.400");
       }},
      {"no specimen with a mass in air: no means, content and theoretical "
       "density kept",
       false,
       0.0246,
       "2.512",
       {{"6.30", "", "690.2", "1182.0", "410", "28"}},
       [](const TIMrsData &b) {
         EXPECT_EQ(s(b.IKyoSitaiData[0][3]),
                   ""); // the SSD mass goes with the absent specimen
         for (auto *t :
              {&b.IJituMituHeikin, &b.IAnteidoHeikin, &b.IFllowHeikin,
               &b.IAsYosekiRitu, &b.IKugekiritu, &b.IKotuKangeki, &b.IHowado})
           EXPECT_EQ(s(*t), "");
         EXPECT_EQ(s(b.IAsRyo), "4.5");
         EXPECT_EQ(s(b.IRironMitudo), "2.512");
       }},
      {"no theoretical density: voids, VMA and saturation empty, asphalt "
       "volume written",
       false,
       0.0246,
       "",
       {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"}},
       [](const TIMrsData &b) {
         EXPECT_EQ(s(b.IAsYosekiRitu), "10.5");
         EXPECT_EQ(s(b.IKugekiritu), "");
         EXPECT_EQ(s(b.IKotuKangeki), "");
         EXPECT_EQ(s(b.IHowado), "");
       }},
      {"a ring factor of 0 gives no stability",
       false,
       0,
       "2.512",
       {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"}},
       [](const TIMrsData &b) {
         EXPECT_EQ(s(b.IKyoSitaiData[0][7]), "");
         EXPECT_EQ(s(b.IAnteidoHeikin), "");
       }},
      // A mass in water read as 0 gives no volume (not the SSD mass, a density of 0.999), so no density.
      {"a text that is not a number reads 0 and the rest is still computed",
       false,
       0.0246,
       "2.512",
       {{"6.30", "1180.5", "690.2", "1182.0", "abc", "28"},
        {"6.35", "1185.2", "x", "1186.9", "395", "30"}},
       [](const TIMrsData &b) {
         EXPECT_EQ(s(b.IKyoSitaiData[0][7]), "");
         EXPECT_EQ(s(b.IKyoSitaiData[1][4]), "");
         EXPECT_EQ(s(b.IKyoSitaiData[1][5]), "");
         EXPECT_EQ(s(b.IJituMituHeikin), "2.400");
         EXPECT_EQ(s(b.IAnteidoHeikin), "9.72");
         EXPECT_EQ(s(b.IFllowHeikin), "29");
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    const auto b = blockOf(c.riron, c.rows);
    computer(c.b).Keisan(*b, c.caliper);
    c.check(*b);
  }
}

// Entries that make a figure impossible: the figure is not written and the computation says which entry it is.
TEST(MarshallBlock, ImpossibleSpecimensAreSaidAndNotWritten) {
  struct Case {
    const char *label;
    const char *riron;
    std::vector<Specimen> rows;
    const char *said;
    const char *density, *voids, *saturation; // block values written
  };
  const Case cases[] = {
      {"a mass in water of 0", "2.512",
       {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"}, {"6.35", "1185.2", "0", "1186.9", "395", "30"}},
       "供試体2の水中質量 0 g", "2.400", "4.5", "70.0"},
      {"a mass in water left empty", "2.512",
       {{"6.30", "1180.5", "", "1182.0", "410", "28"}}, "供試体1の水中質量 （空欄）", "", "", ""},
      {"a mass in water above the mass in air", "2.512",
       {{"6.30", "1180.5", "1190.0", "1182.0", "410", "28"}}, "供試体1の水中質量 1190.0 g", "", "", ""},
      {"an SSD mass below the mass in air", "2.512",
       {{"6.30", "1180.5", "690.2", "1170.0", "410", "28"}}, "供試体1の表乾質量 1170.0 g", "", "", ""},
      // Voids −4.2 % and saturation 156.8 % are never written: the specimen denser than the theoretical density
      // is named with its masses (a mistyped mass as likely as a wrong theoretical density), and not kept.
      {"a theoretical density below the specimen's", "2.304",
       {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"}},
       "供試体1の密度が 2.400 g/cm3 になります（空中質量 1180.5 g、水中質量 690.2 g、表乾質量 1182.0 g）。"
       "理論最大密度 2.304 g/cm3 を測定の誤差（空隙率で約 -1％）より大きく超えるため、平均から除きました。",
       "", "", ""},
      {"possible, though unusual: no voids at all", "2.400",
       {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"}}, "", "2.400", "0.0", "100.0"},
      // A mass in water typed 1100.0 for 700.0 passes the order of the masses but gives 11.881.
      {"a mistyped mass in water, no theoretical density", "",
       {{"6.30", "1200.0", "1100.0", "1201.0", "410", "28"}},
       "供試体1の密度が 11.881 g/cm3 になります（空中質量 1200.0 g、水中質量 1100.0 g、表乾質量 1201.0 g）。"
       "混合物の密度が 10 g/cm3 を超えることはありません。",
       "", "", ""},
      {"the same with a theoretical density", "2.512",
       {{"6.30", "1200.0", "1100.0", "1201.0", "410", "28"}},
       "供試体1の密度が 11.881 g/cm3 になります（空中質量 1200.0 g、水中質量 1100.0 g、表乾質量 1201.0 g）。"
       "理論最大密度 2.512 g/cm3 を測定の誤差（空隙率で約 -1％）より大きく超えるため、平均から除きました。",
       "", "", ""},
      {"a volume of 0.1 cm3", "",
       {{"6.30", "1200.0", "1199.9", "1200.0", "410", "28"}}, "供試体1の密度が 12000.000 g/cm3", "", "", ""},
      // The other specimens make the block's figures; the impossible one counts nowhere.
      {"one mistyped specimen of three", "2.512",
       {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"},
        {"6.35", "1185.2", "1100.0", "1186.9", "395", "30"},
        {"6.28", "1178.0", "688.5", "1179.6", "402", "27"}},
       "供試体2の密度が 13.639 g/cm3", "2.400", "4.5", "70.0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    const auto b = blockOf(c.riron, c.rows);
    const QString why = computer(0.0246).Keisan(*b, false);
    EXPECT_EQ(why.isEmpty(), !*c.said) << why.toStdString();
    EXPECT_TRUE(why.contains(QString::fromUtf8(c.said))) << why.toStdString();
    EXPECT_EQ(s(b->IJituMituHeikin), c.density);
    EXPECT_EQ(s(b->IKugekiritu), c.voids);
    EXPECT_EQ(s(b->IHowado), c.saturation);
    // No specimen keeps a density a mix cannot have, nor the volume it came from.
    const double riron = QString::fromLatin1(c.riron).toDouble();
    for (const auto &v : b->IKyoSitaiData) {
      EXPECT_FALSE(v[5].str() == QStringLiteral("0.999"));
      if (v[5].isEmpty())
        continue;
      EXPECT_LE(v[5].str().toDouble(), riron > 0 ? riron : 10.0) << v[5].str().toStdString();
      EXPECT_FALSE(v[4].isEmpty());
    }
  }
}

// The asphalt density A gives the asphalt volume, so the VMA and the saturation: without a possible A none of them
// is written (never 0.0), the voids still are, and the computation says why. The caliper method's densities are
// held to the same bounds as the masses'.
// A specimen slightly denser than the theoretical density (2.585 over 2.578, voids -0.3 %) is a measurement within
// its error: it stays in the mean as the test computes it (2.564, voids 0.5, VMA 14.4, saturation 96.5; dropping it
// gave 2.553, 1.0, 14.9, 93.3) and is named. One beyond the error (2.620, voids -1.6 %) comes from a slip: left
// out of the mean, and named.
TEST(MarshallBlock, ASpecimenAboveTheTheoreticalDensityWithinItsErrorStaysInTheMean) {
  struct Case {
    const char *label;
    const char *first; // the mass in water of the first specimen
    const char *density, *voids, *vma, *saturation;
    const char *kept, *said;
  };
  const Case cases[] = {
      {"2.585 over 2.578: kept and named", "736.8", "2.564", "0.5", "14.4", "96.5",
       "供試体1の密度 2.585 g/cm3 は理論最大密度 2.578 g/cm3 をわずかに超えています（空隙率 -0.3％）", ""},
      {"2.620 over 2.578: left out and named", "743.0", "2.553", "1.0", "14.9", "93.3", "",
       "供試体1の密度が 2.620 g/cm3 になります"},
      {"2.550, below: nothing to say", "730.4", "2.552", "1.0", "14.9", "93.3", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    auto b = std::make_unique<TIMrsData>();
    b->IAsRyo = QStringLiteral("5.6");
    b->IRironMitudo = QStringLiteral("2.578");
    SetSpecimens(*b, {{"6.30", "1200.0", c.first, "1201.0", "410", "28"},
                      {"6.30", "1200.0", "730.4", "1201.0", "405", "29"},
                      {"6.30", "1200.0", "731.5", "1201.0", "400", "30"}});
    QStringList kept;
    const QString why = computer(0.0246).Keisan(*b, false, &kept);
    EXPECT_EQ(kept.join(QString()).isEmpty(), !*c.kept) << kept.join('|').toStdString();
    EXPECT_TRUE(kept.join(QString()).contains(QString::fromUtf8(c.kept))) << kept.join('|').toStdString();
    EXPECT_EQ(why.isEmpty(), !*c.said) << why.toStdString();
    EXPECT_TRUE(why.contains(QString::fromUtf8(c.said))) << why.toStdString();
    EXPECT_EQ(s(b->IJituMituHeikin), c.density);
    EXPECT_EQ(s(b->IKugekiritu), c.voids);
    EXPECT_EQ(s(b->IKotuKangeki), c.vma);
    EXPECT_EQ(s(b->IHowado), c.saturation);
  }
}

// A factor or a content a figure is multiplied by that no test has (a slip) is refused by name and gives no figure:
// a ring factor 24.6 typed for 0.0246 (a stability of 10086 kN), a stability no machine gives, an asphalt content of
// 100 % or -5 % (an asphalt volume of 233 %, a VMA of 237.5 %). The realistic ones compute.
TEST(MarshallBlock, SlippedFactorsAndContentsAreNamedAndGiveNoFigure) {
  struct Case {
    const char *label;
    double keisu;
    const char *content, *dial;
    const char *said;
    const char *stability, *asVolume, *vma, *voids;
  };
  const Case cases[] = {
      {"ring factor 0.0246", 0.0246, "4.5", "410", "", "10.09", "10.5", "15.0", "4.5"},
      {"a load cell reading kN, 1.0012", 1.0012, "4.5", "10.1", "", "10.11", "10.5", "15.0", "4.5"},
      {"ring factor 24.6", 24.6, "4.5", "410", "力計の係数 24.6 はありえない値です", "", "10.5", "15.0", "4.5"},
      {"a dial reading of 4100 for 410", 0.0246, "4.5", "4100", "供試体1の安定度が 100.86 kN になります", "",
       "10.5", "15.0", "4.5"},
      {"asphalt content 100 %", 0.0246, "100", "410", "アスファルト量 100％ はありえない値です", "10.09", "", "",
       "4.5"},
      {"asphalt content -5 %", 0.0246, "-5", "410", "アスファルト量 -5％ はありえない値です", "10.09", "", "", "4.5"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    auto b = blockOf("2.512", {{"6.30", "1180.5", "690.2", "1182.0", c.dial, "28"}});
    b->IAsRyo = QString::fromLatin1(c.content);
    const QString why = computer(c.keisu).Keisan(*b, false);
    EXPECT_EQ(why.isEmpty(), !*c.said) << why.toStdString();
    EXPECT_TRUE(why.contains(QString::fromUtf8(c.said))) << why.toStdString();
    EXPECT_EQ(s(b->IAnteidoHeikin), c.stability);
    EXPECT_EQ(s(b->IAsYosekiRitu), c.asVolume);
    EXPECT_EQ(s(b->IKotuKangeki), c.vma);
    EXPECT_EQ(s(b->IHowado).isEmpty(), !*c.vma);
    EXPECT_EQ(s(b->IKugekiritu), c.voids);
  }
}

TEST(MarshallBlock, AnImpossibleAsphaltDensityOrCaliperDensityIsSaid) {
  struct Case {
    const char *label;
    double a;
    bool caliper;
    std::vector<Specimen> rows;
    const char *said;
    const char *asphaltVolume, *voids, *vma, *saturation;
  };
  const Case cases[] = {
      {"A of 0", 0, false, {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"}},
       "アスファルトの密度 A が 0（空欄）", "", "4.5", "", ""},
      {"A above any density", 103.0, false, {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"}},
       "アスファルトの密度 A が 103", "", "4.5", "", ""},
      {"A possible", 1.030, false, {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"}}, "", "10.5", "4.5",
       "15.0", "70.0"},
      // A thickness of 0.63 cm typed for 6.30: 1180.5 g in 51.1 cm3.
      {"a caliper thickness a tenth of the specimen's", 1.030, true, {{"0.63", "1180.5", "", "", "410", "28"}},
       "供試体1の密度が 23.102 g/cm3 になります（空中質量 1180.5 g、平均厚 0.63 cm、直径 10.16 cm）。", "", "",
       "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    const auto b = blockOf("2.512", c.rows);
    TMrs mrs = computer(0.0246);
    mrs.AsMitu = c.a;
    const QString why = mrs.Keisan(*b, c.caliper);
    EXPECT_EQ(why.isEmpty(), !*c.said) << why.toStdString();
    EXPECT_TRUE(why.contains(QString::fromUtf8(c.said))) << why.toStdString();
    EXPECT_EQ(s(b->IAsYosekiRitu), c.asphaltVolume);
    EXPECT_EQ(s(b->IKugekiritu), c.voids);
    EXPECT_EQ(s(b->IKotuKangeki), c.vma);
    EXPECT_EQ(s(b->IHowado), c.saturation);
  }
}

TEST(MarshallBlock, SsdModeComputesTheCaliperCheckBeside) {
  auto b = std::make_unique<TIMrsData>();
  SetSpecimens(*b, {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"}});
  b->IKyoSitaiData[0][9] = QStringLiteral("10.16");
  TMrs mrs;
  mrs.Keisan(*b, false);
  EXPECT_EQ(s(b->IKyoSitaiData[0][10]), "81.07");
  EXPECT_EQ(s(b->IKyoSitaiData[0][11]), "510.7");
  EXPECT_EQ(s(b->IKyoSitaiData[0][12]), "2.312");
  EXPECT_EQ(s(b->IKyoJitumituHeikin), "2.312");
  EXPECT_EQ(s(b->IJituMituHeikin), "2.400");
}

TEST(MarshallBlock, EnteredStabilitiesAreKeptAndAveraged) {
  auto b = std::make_unique<TIMrsData>();
  SetSpecimens(*b, {{"6.30", "1180.5", "690.2", "1182.0", "", "28"},
                    {"6.35", "1185.2", "693.0", "1186.9", "", "30"}});
  b->IKyoSitaiData[0][7] = QStringLiteral("9.80");
  b->IKyoSitaiData[1][7] = QStringLiteral("10.11");
  TMrs mrs;
  mrs.Keisu = 0.0246;
  mrs.AnteidoInput = true;
  mrs.Keisan(*b, false);
  EXPECT_EQ(s(b->IKyoSitaiData[0][7]), "9.80");
  EXPECT_EQ(s(b->IAnteidoHeikin), "9.96"); // 19.91 / 2 = 9.955
}

TEST(MarshallBlock, SpecimenSByFAndTheirMean) {
  auto b = std::make_unique<TIMrsData>();
  const char *rows[][2] = {{"10.09", "28"},
                           {"9.72", "30"},
                           {"", "27"},
                           {"9.89", "0"},
                           {"9.89", "27"}};
  for (int j = 0; j < 5; ++j) {
    b->IKyoSitaiData[j][7] = QString::fromLatin1(rows[j][0]);
    b->IKyoSitaiData[j][8] = QString::fromLatin1(rows[j][1]);
    b->IKyoSitaiData[j][13] = QStringLiteral("old");
  }
  MrsSByF(*b);
  const char *expected[] = {"0.36", "0.32", "", "", "0.37", ""};
  for (int j = 0; j < 6; ++j)
    EXPECT_EQ(s(b->IKyoSitaiData[j][13]), QString::fromLatin1(expected[j]))
        << j;
  EXPECT_EQ(s(b->ISByF), "0.35");
  auto none = std::make_unique<TIMrsData>();
  none->ISByF = QStringLiteral("1.00");
  MrsSByF(*none);
  EXPECT_EQ(s(none->ISByF), "");
}

TEST(MarshallBlock, FixedTextKeepsSevenSignificantDigits) {
  EXPECT_EQ(MrsFixed(491.84, 1), "491.8");
  EXPECT_EQ(MrsFixed(2.4, 3), "2.400");
  EXPECT_EQ(MrsFixed(123456.78, 2), "123456.8");
  EXPECT_EQ(MrsFixed(0.0449, 2), "0.04");
}

// A design series of three contents, the standard and the water-immersion test,
// computed by hand.
class MarshallSeries : public ::testing::Test {
protected:
  void SetUp() override {
    WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"),
                       QStringLiteral("true"));
    marshallfixture::FillMix(*data, adopted);
    marshallfixture::FillSeries(*data);
  }

  std::unique_ptr<TIPData> data = std::make_unique<TIPData>();
  THijyuHosei adopted;
};

TEST_F(MarshallSeries, EveryBlockAsComputedByHand) {
  MrsSiken(*data, adopted);
  struct Expected {
    int block;
    const char *volume0, *density0, *stability0;
    const char *riron, *density, *asphaltVolume, *voids, *vma, *saturation,
        *stability, *flow;
  };
  const Expected expected[] = {
      {0, "491.8", "2.400", "10.09", "2.512", "2.400", "10.5", "4.5", "15.0",
       "70.0", "9.90", "28"},
      {1, "491.3", "2.423", "10.58", "2.493", "2.421", "11.8", "2.9", "14.7",
       "80.3", "10.63", "32"},
      {2, "489.3", "2.437", "10.21", "2.475", "2.438", "13.0", "1.5", "14.5",
       "89.7", "10.02", "36"},
      // The standard and water-immersion tests take the theoretical density of
      // their content from the mix.
      {9, "491.4", "2.421", "10.73", "2.473", "2.421", "11.8", "2.1", "13.9",
       "84.9", "10.62", "32"},
      {10, "491.4", "2.419", "9.13", "2.473", "2.420", "11.7", "2.1", "13.8",
       "84.8", "9.12", "35"},
  };
  for (const Expected &e : expected) {
    SCOPED_TRACE(e.block);
    const TIMrsData &b = data->IMrs.IMrsData[e.block];
    EXPECT_EQ(s(b.IKyoSitaiData[0][4]), e.volume0);
    EXPECT_EQ(s(b.IKyoSitaiData[0][5]), e.density0);
    EXPECT_EQ(s(b.IKyoSitaiData[0][7]), e.stability0);
    EXPECT_EQ(s(b.IRironMitudo), e.riron);
    EXPECT_EQ(s(b.IJituMituHeikin), e.density);
    EXPECT_EQ(s(b.IAsYosekiRitu), e.asphaltVolume);
    EXPECT_EQ(s(b.IKugekiritu), e.voids);
    EXPECT_EQ(s(b.IKotuKangeki), e.vma);
    EXPECT_EQ(s(b.IHowado), e.saturation);
    EXPECT_EQ(s(b.IAnteidoHeikin), e.stability);
    EXPECT_EQ(s(b.IFllowHeikin), e.flow);
  }
  // 9.12 / 10.62 × 100 = 85.87; the plant tests are empty.
  EXPECT_EQ(data->IMrs.ISitunaiZanAntei.str(), "85.9");
  EXPECT_EQ(data->IMrs.IPlantZanAntei.str(), "");
}

TEST_F(MarshallSeries, RunningTwiceChangesNothing) {
  MrsSiken(*data, adopted);
  auto first = std::make_unique<TIMrs>(data->IMrs);
  MrsSiken(*data, adopted);
  EXPECT_EQ(std::memcmp(first.get(), &data->IMrs, sizeof(TIMrs)), 0);
}

TEST_F(MarshallSeries,
       PlantBlocksUseThePlantRingFactorAndAStandardMeanOfZeroGivesNoResidual) {
  TIMrs &m = data->IMrs;
  m.IRikikei[1] = QStringLiteral("0.0300");
  m.IMrsData[11] = m.IMrsData[9];
  m.IMrsData[12] = m.IMrsData[10];
  for (auto &row : m.IMrsData[9].IKyoSitaiData)
    row[6] = QStringLiteral("0");
  MrsSiken(*data, adopted);
  EXPECT_EQ(s(m.IMrsData[11].IKyoSitaiData[0][7]), "13.08"); // 436 × 0.0300
  EXPECT_EQ(s(m.IMrsData[9].IAnteidoHeikin), "");
  EXPECT_EQ(m.ISitunaiZanAntei.str(), "");
  EXPECT_EQ(m.IPlantZanAntei.str(), "85.9"); // the factor cancels out
}

// Specimens of a content whose theoretical density is missing: the voids stay empty; when no mix can have that
// content (the design is impossible) the computation says so, naming the block and the entry.
TEST_F(MarshallSeries, AMissingTheoreticalDensityOfAnImpossibleDesignIsSaid) {
  const struct {
    const char *label;
    const char *densityOfB;
    const char *said; // "" = nothing said
  } cases[] = {
      {"a material of the blend with density 0", "0",
       "アスファルト量 4.5％：理論最大密度を求められません。"},
      {"a possible design whose density step was not run", "2.700", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    data->ISaiyoHijyu.IHijyu[2] = QString::fromLatin1(c.densityOfB);
    data->IRironMax.IRironSaidai[0].clear();
    const QString said = MrsSiken(*data, adopted);
    EXPECT_EQ(said.isEmpty(), !*c.said) << said.toStdString();
    if (*c.said) {
      EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.said))) << said.toStdString();
      EXPECT_TRUE(said.contains(QStringLiteral("材料「B」"))) << said.toStdString();
    }
    EXPECT_EQ(s(data->IMrs.IMrsData[0].IKugekiritu), "");
    EXPECT_EQ(s(data->IMrs.IMrsData[0].IJituMituHeikin), "2.400");
  }
}

TEST(MarshallSimulationSettings, ClearedAndNamedAfterTheMix) {
  auto d = std::make_unique<TIPData>();
  d->KongoubutuName = QStringLiteral("密粒度アスコン13");
  d->ISimData.ICheck[2] = true;
  d->ISimData.ICount = QStringLiteral("5");
  for (int i = 0; i < 13; ++i) {
    d->ISimData.ISaiAsRyo[i] = QStringLiteral("5.0");
    d->ISimData.IFllow_R[i] = QStringLiteral("20_40");
    d->ISimData.IETCData_R[i] = QStringLiteral("x");
  }
  TMrs::ISimDataClear(*d);
  EXPECT_EQ(d->ISimData.ISimName.str(), "密粒度アスコン13");
  for (int i = 0; i < 13; ++i) {
    EXPECT_TRUE(d->ISimData.ISaiAsRyo[i].isEmpty());
    EXPECT_TRUE(d->ISimData.IFllow_R[i].isEmpty());
    EXPECT_TRUE(d->ISimData.IETCData_R[i].isEmpty());
  }
  EXPECT_TRUE(d->ISimData.ICheck[2]);
  EXPECT_EQ(d->ISimData.ICount.str(), "5");
}

} // namespace
