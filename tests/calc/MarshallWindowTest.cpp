// The Marshall test window "マーシャル安定度試験": showing it from the mix
// record (defaults, asphalt density, contents of the series), the specimen grid
// and its headings by method, recomputing, the thickness check, the residual
// stability of the set-content test, and the step buttons.
#include <array>
#include <cstring>

#include <QLabel>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "StepWindowSupport.h"
#include "calc/marshall/TFormMrs.h"
#include "core/NumberText.h"
#include "platform/Grid.h"
#include "platform/HalfWidthNumber.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrNone;
using platform::mrOk;
using platform::mrRetry;
using platform::mrYes;

namespace {

class MarshallWindow : public StepWindowTest {
protected:
  void SetUp() override {
    StepWindowTest::SetUp();
    TIPData &r = d();
    r.KongoubutuName = QStringLiteral("密粒度アスコン13");
    r.Plant.Rikikei = QStringLiteral("0.0246");
    r.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    r.AsData.Sikenti[0][8] = QStringLiteral("1.030");
    r.AsData.Sikenti[0][9] = QStringLiteral("155-160");
    r.AsData.Sikenti[0][10] = QStringLiteral("140-145");
    r.ISinAsRyo.ISaiAsUti[0] = QStringLiteral("4.5");
    r.ISinAsRyo.ISaiAsUti[1] = QStringLiteral("5.0");
    r.IRironMax.IRironSaidai[0] = QStringLiteral("2.512");
    r.IRironMax.IRironSaidai[1] = QStringLiteral("2.493");
    const char *rows[][6] = {
        {"6.30", "1180.5", "690.2", "1182.0", "410", "28"},
        {"6.35", "1185.2", "693.0", "1186.9", "395", "30"},
        {"6.28", "1178.0", "688.5", "1179.6", "402", "27"}};
    const int index[] = {0, 1, 2, 3, 6, 8};
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 6; ++k)
        r.IMrs.IMrsData[0].IKyoSitaiData[j][index[k]] =
            QString::fromLatin1(rows[j][k]);
  }

  // Shows the window in mode count, runs act on it and closes it (unless act
  // did); the window's result.
  int show(int count, const std::function<void(TFormMrs &)> &act,
           ScriptedResponder *outer = nullptr,
           const std::function<void(ScriptedResponder &)> &more = {}) {
    TFormMrs form;
    form.Count = count;
    std::unique_ptr<ScriptedResponder> own;
    ScriptedResponder &r =
        outer ? *outer : *(own = std::make_unique<ScriptedResponder>());
    r.window(QStringLiteral("TFormMrs"), [&](QWidget *) {
      act(form);
      if (form.isVisible())
        CloseDiscarding(form.CloseButton);
      return mrNone;
    });
    // What the window shows comes after it.
    if (more)
      more(r);
    return form.showModal();
  }

  static int row(int block, int specimen) {
    return TFormMrs::SpecimenRow(block, specimen);
  }
  static int mean(int block) { return TFormMrs::MeanRow(block); }
};

TEST_F(MarshallWindow, ShowingFillsDefaultsAndComputesTheSeries) {
  show(0, [](TFormMrs &f) {
    EXPECT_EQ(f.windowTitle(),
              QStringLiteral("マーシャル安定度試験：密粒度アスコン13.G10"));
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("両面各50"));
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("60±1"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("1.030"));
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("0.0246"));
    EXPECT_EQ(f.Ad1->cells(2, 1), QStringLiteral("155-160"));
    EXPECT_EQ(f.Ad1->cells(2, 2), QStringLiteral("140-145"));
    EXPECT_TRUE(f.Panel1->isHidden());
    const platform::Grid &g = *f.Ad2;
    EXPECT_EQ(g.rowCount(), 95);
    EXPECT_EQ(g.colCount(), 20);
    EXPECT_EQ(g.cells(1, row(0, 0)), QStringLiteral("4.5"));
    EXPECT_EQ(g.cells(1, row(1, 0)), QStringLiteral("5.0"));
    EXPECT_EQ(g.cells(0, mean(0)), QStringLiteral("平　　　均"));
    EXPECT_EQ(g.cells(6, row(0, 0)), QStringLiteral("491.8"));
    EXPECT_EQ(g.cells(14, row(0, 0)), QStringLiteral("10.09"));
    const char *means[][2] = {{"7", "2.400"}, {"8", "2.512"}, {"9", "10.5"},
                              {"10", "4.5"},  {"11", "15.0"}, {"12", "70.0"},
                              {"14", "9.90"}, {"15", "28"}};
    for (const auto &m : means)
      EXPECT_EQ(g.cells(QString::fromLatin1(m[0]).toInt(), mean(0)),
                QString::fromLatin1(m[1]))
          << m[0];
    // Saturated-surface-dry headings.
    EXPECT_EQ(g.cells(4, 1), QStringLiteral("水中\n質量"));
    EXPECT_EQ(g.cells(5, 1), QStringLiteral("表乾\n質量"));
    EXPECT_EQ(g.cells(6, 3), QStringLiteral("⑤－④"));
    EXPECT_EQ(g.cells(4, 2), QStringLiteral("g"));
  });
  EXPECT_EQ(d().IMrs.ISimekatameKaisu.str(), QStringLiteral("両面各50"));
  EXPECT_EQ(d().IMrs.IMrsData[0].IJituMituHeikin.str(),
            QStringLiteral("2.400"));
  EXPECT_EQ(d().ISimData.ISaiAsRyo[1].str(), QStringLiteral("5.0"));
}

TEST_F(MarshallWindow, AsphaltDensityComesFromTheBinderAndOneTypedIsKeptOrReplacedWhenAsked) {
  // With a modifier: (1 − 10 / 100) × 1.030 + 10 / 100 × 0.980 = 1.025.
  d().KaisituKikaku[0].kaisituName = QStringLiteral("改質材A");
  d().KaiSituData[0].Sikenti[5] = QStringLiteral("0.980");
  d().ISinAsRyo.IKonnyuRitu1 = QStringLiteral("10");
  d().AsData.Sikenti[1][9] =
      QStringLiteral("170-175"); // the blended binder's temperature comes first
  show(0, [](TFormMrs &f) {
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("1.025"));
    EXPECT_EQ(f.Ad1->cells(2, 1), QStringLiteral("170-175"));
    f.Edit1->setText(QStringLiteral("1.111"));
    f.NextButton->click();
  });
  EXPECT_EQ(d().IMrs.IAsHijyu.str(), QStringLiteral("1.111"));
  // The density typed is kept at the next showing, or replaced when the user
  // takes the materials' one.
  // The question comes as the window shows, before it is seen.
  ScriptedResponder r;
  r.answer(mrNo);
  show(
      0,
      [](TFormMrs &f) { EXPECT_EQ(f.Edit1->text(), QStringLiteral("1.111")); },
      &r);
  const auto questions = [&r] {
    return r.texts().filter(QStringLiteral("置き換えますか"));
  };
  ASSERT_EQ(questions().size(), 1);
  EXPECT_TRUE(questions()[0].contains(QStringLiteral("1.111")));
  EXPECT_TRUE(questions()[0].contains(QStringLiteral("1.025")));
  // いいえ once: the next showings (three in a run) keep 1.111 without asking
  // again, until what the question is about changes: the modifier's share
  // 10 → 12 % gives the materials' 1.024.
  for (int again = 0; again < 2; ++again)
    show(
        0,
        [](TFormMrs &f) { EXPECT_EQ(f.Edit1->text(), QStringLiteral("1.111")); },
        &r);
  EXPECT_EQ(questions().size(), 1);
  d().ISinAsRyo.IKonnyuRitu1 = QStringLiteral("12");
  r.answer(mrYes);
  show(
      0,
      [](TFormMrs &f) { EXPECT_EQ(f.Edit1->text(), QStringLiteral("1.024")); },
      &r);
  ASSERT_EQ(questions().size(), 2);
  EXPECT_TRUE(questions()[1].contains(QStringLiteral("1.024")));

  // Recycled aggregate: the blended binder's values when it has a density
  // (asked again, as the stored 1.024 differs).
  d().SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材13-0");
  d().AsData.Sikenti[1][8] = QStringLiteral("1.041");
  r.answer(mrYes);
  show(
      0,
      [](TFormMrs &f) { EXPECT_EQ(f.Edit1->text(), QStringLiteral("1.041")); },
      &r);
  EXPECT_TRUE(r.allAnswered());
}

// The mixture temperatures typed (170 / 150 over the asphalt's 155-160 / 140-145) are kept by every later showing,
// the other series' included, as a typed density is: asked once each, naming both values; いいえ keeps them until
// what the question is about changes, はい takes the asphalt's.
TEST_F(MarshallWindow, TypedTemperaturesAreKeptByLaterShowingsOrReplacedWhenAsked) {
  show(0, [](TFormMrs &f) {
    f.Ad1->setCells(2, 1, QStringLiteral("170"));
    f.Ad1->setCells(2, 2, QStringLiteral("150"));
    f.NextButton->click();
  });
  EXPECT_EQ(d().IMrs.IKongoOndo.str(), QStringLiteral("170"));
  ScriptedResponder r;
  r.answer(mrNo).answer(mrNo);
  for (int count : {1, 2, 0}) {
    SCOPED_TRACE(count);
    show(
        count,
        [](TFormMrs &f) {
          EXPECT_EQ(f.Ad1->cells(2, 1), QStringLiteral("170"));
          EXPECT_EQ(f.Ad1->cells(2, 2), QStringLiteral("150"));
          f.NextButton->click();
        },
        &r);
  }
  const QStringList asked = r.texts().filter(QStringLiteral("置き換えますか"));
  ASSERT_EQ(asked.size(), 2) << r.texts().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(asked[0].contains(QStringLiteral("混合時")) && asked[0].contains(QStringLiteral("170")) &&
              asked[0].contains(QStringLiteral("155-160")))
      << asked[0].toStdString();
  EXPECT_TRUE(asked[1].contains(QStringLiteral("150")) && asked[1].contains(QStringLiteral("140-145")));
  EXPECT_EQ(d().IMrs.IKongoOndo.str(), QStringLiteral("170"));
  EXPECT_EQ(d().IMrs.ISimekatameOndo.str(), QStringLiteral("150"));
  // The asphalt's mixing temperature changed: asked again, はい takes it; the compaction one stays as kept.
  d().AsData.Sikenti[0][9] = QStringLiteral("160-165");
  r.answer(mrYes);
  show(
      1, [](TFormMrs &f) { EXPECT_EQ(f.Ad1->cells(2, 1), QStringLiteral("160-165")); }, &r);
  EXPECT_EQ(r.texts().filter(QStringLiteral("置き換えますか")).size(), 3);
  EXPECT_TRUE(r.allAnswered());
}

// The asphalt density typed at the plant test's showing (one value for every series) changes the figures of the
// plant series only: the laboratory series keep the figures they had when the window showed - until their own
// specimens are typed, which the window then computes with the density it shows.
TEST_F(MarshallWindow, ADensityTypedAtOneSeriesLeavesTheOtherSeriesFigures) {
  show(0, [](TFormMrs &f) { f.NextButton->click(); });
  const TIMrsData lab = d().IMrs.IMrsData[0];
  ASSERT_EQ(lab.IAsYosekiRitu.str(), QStringLiteral("10.5"));
  show(2, [](TFormMrs &f) {
    f.Edit1->setText(QStringLiteral("1.111"));
    f.BitBtn4Click();
    EXPECT_EQ(f.Ad2->cells(9, mean(0)), QStringLiteral("10.5"));
    f.NextButton->click();
  });
  EXPECT_EQ(d().IMrs.IAsHijyu.str(), QStringLiteral("1.111"));
  EXPECT_EQ(std::memcmp(&d().IMrs.IMrsData[0], &lab, sizeof lab), 0);

  ScriptedResponder r;
  r.answer(mrNo); // 1.111 kept over the asphalt's 1.030
  show(
      2,
      [](TFormMrs &f) {
        gridinput::enterText(*f.Ad2, 3, row(0, 0), QStringLiteral("1181.0"));
        // ① × ⑦ / A with A = 1.111: 4.5 × 2.40 / 1.111, no longer 10.5.
        EXPECT_NE(f.Ad2->cells(9, mean(0)), QStringLiteral("10.5"));
        EXPECT_FALSE(f.Ad2->cells(9, mean(0)).isEmpty());
      },
      &r);
  EXPECT_TRUE(r.allAnswered());
}

TEST_F(MarshallWindow, ThicknessOutsideTheToleranceIsPaintedRed) {
  ScriptedResponder r;
  show(
      0,
      [](TFormMrs &f) {
        const char *thickness[] = {"6.21", "6.22", "6.48", "6.49"};
        for (int j = 0; j < 4; ++j)
          f.Ad2->setCells(2, row(1, j), QString::fromLatin1(thickness[j]));
        EXPECT_TRUE(f.AtsusaCheck());
        const bool red[] = {true, false, false, true};
        for (int j = 0; j < 4; ++j)
          EXPECT_EQ(f.Ad2->colors(2, row(1, j)) == QColor(255, 0, 0), red[j])
              << thickness[j];
        f.Ad2->setCells(2, row(1, 0), QStringLiteral("6.30"));
        f.Ad2->setCells(2, row(1, 3), QString());
        EXPECT_FALSE(f.AtsusaCheck());
      },
      &r, [](ScriptedResponder &r) { r.answer(mrOk); });
  // The warning, then the question as the window is left with the specimens typed.
  ASSERT_EQ(r.texts().size(), 2);
  EXPECT_EQ(r.texts().first(),
            QStringLiteral("マーシャル試験の供試体厚さ(赤枠内)を確認してください。"));
}

TEST_F(MarshallWindow, CaliperModeTakesTheDefaultDiameter) {
  show(0, [](TFormMrs &f) {
    f.CheckBox2->click();
    const platform::Grid &g = *f.Ad2;
    EXPECT_EQ(g.colCount(), 16);
    EXPECT_EQ(g.cells(4, 1), QStringLiteral("供試体\n直径"));
    EXPECT_EQ(g.cells(5, 1), QStringLiteral("供試体\n断面積"));
    EXPECT_EQ(g.cells(4, 2), QStringLiteral("cm"));
    EXPECT_EQ(g.cells(6, 2), QStringLiteral("cm3"));
    EXPECT_EQ(g.cells(4, row(0, 0)), QStringLiteral("10.16"));
    EXPECT_EQ(g.cells(5, row(0, 0)), QStringLiteral("81.07"));
    EXPECT_EQ(g.cells(6, row(0, 0)), QStringLiteral("510.7"));
    EXPECT_TRUE(f.CheckBox3->isHidden());
    f.NextButton->click();
  });
  EXPECT_TRUE(d().IMrs.INogisu);
  EXPECT_EQ(d().IMrs.IMrsData[0].IKyoSitaiData[0][3].str(),
            QStringLiteral("81.07"));
  // Shown again in caliper mode: its headings.
  show(0, [](TFormMrs &f) {
    EXPECT_EQ(f.Ad2->cells(4, 1), QStringLiteral("供試体\r直径"));
    EXPECT_EQ(f.Ad2->cells(6, 3), QStringLiteral("②×面積"));
    EXPECT_EQ(f.Ad2->colCount(), 16);
  });
}

TEST_F(MarshallWindow, EnterRecomputesAndARingFactorIsNeeded) {
  ScriptedResponder r;
  show(
      0,
      [](TFormMrs &f) {
        gridinput::enterText(*f.Ad2, 14 - 1, row(0, 0), QStringLiteral("500"));
        EXPECT_EQ(f.Ad2->cells(14, row(0, 0)),
                  QStringLiteral("12.30")); // 500 × 0.0246
        EXPECT_EQ(f.Ad2->cells(14, mean(0)), QStringLiteral("10.64"));
        f.Edit2->clear();
        f.Ad2->setCells(13, row(0, 0), QStringLiteral("100"));
        f.BitBtn4->click();
        EXPECT_EQ(f.Ad2->cells(14, row(0, 0)), QStringLiteral("12.30"));
      },
      &r, [](ScriptedResponder &r) { r.answer(mrOk); });
  // The window, the message, and the question as the window is left with the reading typed.
  ASSERT_EQ(r.shown().size(), 3u);
  EXPECT_EQ(r.shown()[1].text,
            QStringLiteral("力計の係数が入力されていません"));
  EXPECT_EQ(r.shown()[1].caption, QStringLiteral("データ未入力"));
}

TEST_F(MarshallWindow, ABlockWithoutContentShowsNoSpecimens) {
  d().ISinAsRyo.ISaiAsUti[0].clear();
  show(0, [](TFormMrs &f) {
    for (int c : {2, 3, 6, 7, 13, 14, 15})
      EXPECT_EQ(f.Ad2->cells(c, row(0, 0)), QString()) << c;
    EXPECT_EQ(f.Ad2->cells(7, mean(0)), QString());
  });
  // The entries stay stored.
  EXPECT_EQ(d().IMrs.IMrsData[0].IKyoSitaiData[0][1].str(),
            QStringLiteral("1180.5"));
}

// A specimen slightly denser than the theoretical density (2.585 over 2.578) is within a measurement's error: the
// window shows it, keeps it in the block's mean, names it beside "次へ＞" and lets the step go on.
TEST_F(MarshallWindow, ASpecimenWithinItsErrorAboveTheTheoreticalDensityIsNamedAndKept) {
  TIPData &r = d();
  const char *masses[] = {"1200.0", "736.8", "1201.0"};
  for (int k = 0; k < 3; ++k)
    r.IMrs.IMrsData[0].IKyoSitaiData[0][1 + k] = QString::fromLatin1(masses[k]);
  r.IRironMax.IRironSaidai[0] = QStringLiteral("2.578");
  show(0, [&](TFormMrs &f) {
    EXPECT_TRUE(f.NextButton->isEnabled());
    EXPECT_TRUE(f.NextReason->text().contains(
        QStringLiteral("供試体1の密度 2.585 g/cm3 は理論最大密度 2.578 g/cm3 をわずかに超えています")))
        << f.NextReason->text().toStdString();
    EXPECT_EQ(f.Ad2->cells(7, row(0, 0)), QStringLiteral("2.585"));
  });
}

// Specimens that cannot be: the window names the entry beside the greyed-out "次へ＞", shows no figure of it and the
// record keeps none (voids −4.2 %, saturation 156.8 %, a density of 0.999 or 11.881, an asphalt volume of 0.0 from
// an asphalt density of 0 never reach a sheet). Mending the entry lets the step go on.
TEST_F(MarshallWindow, ImpossibleSpecimensAreSaidAndNotShown) {
  struct Case {
    const char *what;
    std::array<const char *, 3> masses; // air, water, SSD of specimen 1 of the first block
    const char *riron;                  // its theoretical density
    const char *asphalt;                // the binder's density, which the window takes as A
    const char *said;
    const char *mended = nullptr;       // the mass in water that mends it
    const char *density = nullptr;      // specimen 1's density then
  };
  const Case cases[] = {
      {"a mass in water of 0", {"1180.5", "0", "1182.0"}, "2.512", "1.030",
       "アスファルト量 4.5％：供試体1の水中質量 0 g", "690.2", "2.400"},
      {"a theoretical density below the specimens'", {"1180.5", "690.2", "1182.0"}, "2.300", "1.030",
       "アスファルト量 4.5％：供試体1の密度が 2.400 g/cm3 になります（空中質量 1180.5 g、水中質量 690.2 g、表乾質量 "
       "1182.0 g）。理論最大密度 2.300 g/cm3 を測定の誤差（空隙率で約 -1％）より大きく超えるため、平均から除きました。"},
      // 1100.0 typed for 700.0: with a theoretical density and without one, the specimen and its masses are named.
      {"a mistyped mass in water", {"1200.0", "1100.0", "1201.0"}, "2.512", "1.030",
       "アスファルト量 4.5％：供試体1の密度が 11.881 g/cm3 になります（空中質量 1200.0 g、水中質量 1100.0 g、"
       "表乾質量 1201.0 g）",
       "700.0", "2.395"},
      // (Mended, this fixture's design without material densities would be said next.)
      {"a mistyped mass in water, no theoretical density", {"1200.0", "1100.0", "1201.0"}, "", "1.030",
       "供試体1の密度が 11.881 g/cm3"},
      {"a volume of 0.1 cm3", {"1200.0", "1199.9", "1200.0"}, "2.512", "1.030", "供試体1の密度が 12000.000 g/cm3",
       "699.9", "2.400"},
      {"no asphalt density A", {"1180.5", "690.2", "1182.0"}, "2.512", "", "アスファルトの密度 A が 0（空欄）"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    FreePrintHaigoritu();
    SetUp();
    TIPData &r = d();
    for (int k = 0; k < 3; ++k)
      r.IMrs.IMrsData[0].IKyoSitaiData[0][1 + k] = QString::fromLatin1(c.masses[size_t(k)]);
    r.IRironMax.IRironSaidai[0] = QString::fromLatin1(c.riron);
    r.AsData.Sikenti[0][8] = QString::fromLatin1(c.asphalt);
    show(0, [&](TFormMrs &f) {
      EXPECT_TRUE(f.NextReason->text().contains(QString::fromUtf8(c.said)))
          << f.NextReason->text().toStdString();
      EXPECT_FALSE(f.NextButton->isEnabled());
      for (int row = 0; row < f.Ad2->rowCount(); ++row)
        for (int col = 0; col < f.Ad2->colCount(); ++col) {
          const QString t = f.Ad2->cells(col, row);
          EXPECT_FALSE(t == QStringLiteral("0.999") || t == QStringLiteral("11.881") ||
                       t.startsWith(QStringLiteral("-4.")))
              << col << "," << row;
        }
      // No asphalt volume, VMA or saturation without a possible A: blank, not 0.0.
      for (int col : {9, 11, 12})
        EXPECT_NE(f.Ad2->cells(col, mean(0)), QStringLiteral("0.0")) << col;
      if (!c.mended)
        return;
      gridinput::enterText(*f.Ad2, 4, row(0, 0), QString::fromLatin1(c.mended));
      EXPECT_TRUE(f.NextButton->isEnabled()) << f.NextReason->text().toStdString();
      EXPECT_EQ(f.Ad2->cells(7, row(0, 0)), QString::fromLatin1(c.density));
    });
    // What the window left in the record (it was closed, the entries dropped): no figure of them.
    const TIMrsData &b = d().IMrs.IMrsData[0];
    EXPECT_FALSE(b.IKugekiritu.str().startsWith(QLatin1Char('-')));
    EXPECT_TRUE(b.IHowado.isEmpty() || StrToFloatOrZero(b.IHowado.str()) <= 100);
    EXPECT_NE(b.IAsYosekiRitu.str(), QStringLiteral("0.0"));
    for (const auto &v : b.IKyoSitaiData)
      EXPECT_LE(StrToFloatOrZero(v[5].str()), 2.512) << v[5].str().toStdString();
  }
}

TEST_F(MarshallWindow, NextStoresTheGridWithTheSpecimenSByF) {
  const int result = show(0, [](TFormMrs &f) {
    f.Ad2->setCells(3, row(1, 0), QStringLiteral("1190.4"));
    f.NextButton->click();
  });
  EXPECT_EQ(result, mrOk);
  const TIMrsData &b = d().IMrs.IMrsData[0];
  EXPECT_EQ(b.IKyoSitaiData[0][13].str(), QStringLiteral("0.36"));
  EXPECT_EQ(b.ISByF.str(), QStringLiteral("0.35"));
  EXPECT_EQ(d().IMrs.IMrsData[1].IKyoSitaiData[0][1].str(),
            QStringLiteral("1190.4"));
}

// A person typing two whole blocks of specimens without pauses, each value closed by Enter (which recomputes the
// series and moves on): every keystroke reaches its cell, the grid switches the input method off, and a row typed
// in full width (an input method switched on again) is kept in half width and computes as its half-width twin.
TEST_F(MarshallWindow, TwoBlocksTypedWithoutPausesKeepEveryValue) {
  struct Specimen {
    int block, specimen;
    const char *thickness, *air, *water, *ssd, *reading, *flow;
  };
  const Specimen typed[] = {
      {0, 0, "6.31", "1181.5", "690.1", "1182.9", "411", "29"},
      {0, 1, "6.36", "1186.2", "693.4", "1187.5", "396", "31"},
      {0, 2, "6.29", "1179.0", "688.0", "1180.3", "403", "26"},
      {1, 0, "6.33", "1190.4", "697.5", "1191.8", "421", "32"},
      {1, 1, "6.34", "1188.7", "696.2", "1190.0", "415", "30"},
      {1, 2, "６．３４", "１１８８．７", "６９６．２", "１１９０．０", "４１５", "３０"},
  };
  const int result = show(0, [&](TFormMrs &f) {
    f.activateWindow();
    QApplication::processEvents();
    f.Ad2->setFocus();
    EXPECT_FALSE(f.Ad2->testAttribute(Qt::WA_InputMethodEnabled));
    for (const Specimen &t : typed) {
      const int r = row(t.block, t.specimen);
      gridinput::click(*f.Ad2, 2, r);
      gridinput::typeAtFocus(QString::fromUtf8(t.thickness) + '\n' + QString::fromUtf8(t.air) + '\n' +
                             QString::fromUtf8(t.water) + '\n' + QString::fromUtf8(t.ssd) + '\n');
      gridinput::click(*f.Ad2, 13, r);
      gridinput::typeAtFocus(QString::fromUtf8(t.reading) + '\n');
      gridinput::click(*f.Ad2, 15, r);
      gridinput::typeAtFocus(QString::fromUtf8(t.flow) + '\n');
    }
    // What a cell keeps: the number as typed, in half width.
    const auto kept = [](const char *text) { return platform::HalfWidthNumberText(QString::fromUtf8(text)); };
    for (const Specimen &t : typed) {
      const int r = row(t.block, t.specimen);
      SCOPED_TRACE(testing::Message() << "block " << t.block << " specimen " << t.specimen);
      EXPECT_EQ(f.Ad2->cells(2, r), kept(t.thickness));
      EXPECT_EQ(f.Ad2->cells(3, r), kept(t.air));
      EXPECT_EQ(f.Ad2->cells(4, r), kept(t.water));
      EXPECT_EQ(f.Ad2->cells(5, r), kept(t.ssd));
      EXPECT_EQ(f.Ad2->cells(13, r), kept(t.reading));
      EXPECT_EQ(f.Ad2->cells(15, r), kept(t.flow));
      EXPECT_FALSE(f.Ad2->cells(7, r).isEmpty()); // the density was computed
    }
    // The full-width row computes as its half-width twin.
    for (int c : {6, 7, 14})
      EXPECT_EQ(f.Ad2->cells(c, row(1, 2)), f.Ad2->cells(c, row(1, 1))) << c;
    f.NextButton->click();
  });
  EXPECT_EQ(result, mrOk);
  for (const Specimen &t : typed) {
    const TIMrsData &b = d().IMrs.IMrsData[t.block];
    SCOPED_TRACE(testing::Message() << "block " << t.block << " specimen " << t.specimen);
    EXPECT_EQ(b.IKyoSitaiData[t.specimen][1].str(), platform::HalfWidthNumberText(QString::fromUtf8(t.air)));
    EXPECT_EQ(b.IKyoSitaiData[t.specimen][6].str(), platform::HalfWidthNumberText(QString::fromUtf8(t.reading)));
  }
}

TEST_F(MarshallWindow, BackAndCloseRestoreWhatWasShown) {
  struct Case {
    const char *label;
    int answer; // to "keep?"; 0: "閉じる"
    bool kept;
    int result;
  };
  const Case cases[] = {{"back, keeping", mrYes, true, mrRetry},
                        {"back, not keeping", platform::mrNo, false, mrRetry},
                        {"close", 0, false, mrCancel},
                        {"close box", -1, false, mrCancel}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    d().IMrs.IMrsData[0].IKyoSitaiData[5][1].clear();
    ScriptedResponder r;
    const int result = show(
        0,
        [&](TFormMrs &f) {
          f.Ad2->setCells(3, row(0, 5), QStringLiteral("1200.0"));
          f.CopyFromForm();
          if (c.answer < 0)
            f.reject();
          else
            (c.answer ? f.BackButton : f.CloseButton)->click();
        },
        &r,
        [&](ScriptedResponder &r) {
          // "閉じる" and the close box ask about the specimen typed first: "破棄".
          r.answer(c.answer > 0 ? c.answer : platform::mrNo);
        });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(d().IMrs.IMrsData[0].IKyoSitaiData[5][1].str(),
              c.kept ? QStringLiteral("1200.0") : QString());
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(r.texts().first().startsWith(
        c.answer > 0 ? QStringLiteral("入力中のマーシャル試験データを保持しますか？")
                     : QStringLiteral("この画面で入力した内容と計算した結果は、まだ確定していません。")));
  }
}

TEST_F(MarshallWindow, SetContentModeShowsTheLaboratoryResidualStability) {
  TIMrs &m = d().IMrs;
  for (int b : {9, 10}) {
    m.IMrsData[b] = m.IMrsData[0];
    m.IMrsData[b].IAsRyo = QStringLiteral("4.5");
  }
  m.IMrsData[10].IKyoSitaiData[0][6] = QStringLiteral("300"); // 7.38
  show(1, [](TFormMrs &f) {
    EXPECT_FALSE(f.Panel1->isHidden());
    EXPECT_FALSE(f.CheckBox1->isHidden());
    // (7.38 + 9.72 + 9.89) / 3 = 9.00 against 9.90: 90.9 %.
    EXPECT_EQ(f.Edit5->text(), QStringLiteral("90.9"));
    EXPECT_EQ(PrintHaigoritu().PData.IMrs.ISitunaiZanAntei.str(), QStringLiteral("90.9"));
    f.CheckBox1->click();
    EXPECT_TRUE(f.Panel1->isHidden());
  });
  // Closed with 破棄 (the tick changed): the record as the window found it.
  EXPECT_TRUE(m.ISitunaiZanAntei.isEmpty());
}

} // namespace

// The specimen values and the factors take numbers only: "abc" and "1200,5" are refused where they are typed,
// named by their column, and the specimen keeps its value.
TEST_F(MarshallWindow, SpecimenValuesAndFactorsRefuseWhatIsNoNumber) {
  ScriptedResponder r;
  show(
      0,
      [&](TFormMrs &f) {
        r.answerAllWith(mrOk);
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        hostile::checkCell(r, *f.Ad2, 3, row(0, 0), QStringLiteral("空中重量(g)"),
                           QStringLiteral("1180.5"), hostile::kPositive);
        hostile::checkBox(r, f.Edit2, QStringLiteral("力計の係数"),
                          QStringLiteral("0.0246"), hostile::kPositive);
        hostile::checkBox(r, f.Edit1, QStringLiteral("Asの密度"),
                          QStringLiteral("1.030"), hostile::kPositive);
        hostile::checkCell(r, *f.Ad1, 2, 1, QStringLiteral("混合時 混合物温度"),
                           QStringLiteral("155_165"), hostile::kSigned);
        f.Ad2->setCells(3, row(0, 0), QStringLiteral("1180.5"));
        f.Ad2->setFocus();
        f.Ad2->setCurrentCell(3, row(0, 0));
        gridinput::type(*f.Ad2, QStringLiteral("1200,5"));
        gridinput::key(*f.Ad2, Qt::Key_Return);
        EXPECT_EQ(f.Ad2->cells(3, row(0, 0)), QStringLiteral("1180.5"));
        f.NextButton->click();
      },
      &r);
  EXPECT_EQ(d().IMrs.IMrsData[0].IKyoSitaiData[0][1].str(),
            QStringLiteral("1180.5"));
}
