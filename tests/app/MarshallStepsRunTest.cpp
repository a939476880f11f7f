// A design run from "マーシャル試験性状値" through the real Marshall windows:
// the test of the design series computes the fixture's specimens, the result
// charts find the common range and its centre, the laboratory mix takes the
// centre over as the set asphalt content, and the Marshall test at the set
// content computes the standard and water-immersion blocks with the theoretical
// density of that content.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <QPushButton>
#include <QTest>

#include "StepsRunHost.h"
#include "app/DesignSteps.h"
#include "calc/MarshallFixture.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormMrsZuhyo.h"
#include "calc/marshall/TFormSimulation.h"
#include "calc/mix/TFormSitunai.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrNone;
using platform::mrOk;

namespace {

// The fixture's design with its series tested: a run from "マーシャル試験性状値"
// opens on them.
TIPData &fillMarshallRun() {
  const QString folder = testenv::makeFolder(QStringLiteral("data"));
  WriteSettingString(QStringLiteral("qx09passdata"), folder);
  WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
  WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"),
                     QStringLiteral("true"));
  WriteSettingString(QStringLiteral("MrsLineIsRag"), QStringLiteral("true"));
  WriteSettingString(QStringLiteral("MrsDataUpdateSelect"),
                     QStringLiteral("1"));
  TIPData &d = PrintHaigoritu().PData;
  d.Plant.PlantName = QStringLiteral("第一プラント");
  d.Plant.Rikikei = QStringLiteral("0.0246");
  // The fixture's adopted blend comes from the record's stored density
  // correction in this run.
  THijyuHosei unused;
  marshallfixture::FillMix(d, unused);
  marshallfixture::FillSeries(d);
  // The blend and the density correction as stored: A 60 %, B 40 %, not
  // corrected.
  d.IKotuhaigo.IGrid1[0][0] = QStringLiteral("A");
  d.IKotuhaigo.IGrid1[1][0] = QStringLiteral("B");
  d.IHijyuHosei.IHosei = 1;
  const char *table[][2] = {
      {"", ""}, {"A", "60"}, {"B", "40"}, {"合計", "100"}};
  for (int c = 0; c < 4; ++c) {
    d.IHijyuHosei.IGrid1[c][0] = QString::fromUtf8(table[c][0]);
    d.IHijyuHosei.IGrid1[c][1] = QString::fromLatin1(table[c][1]);
  }
  const char *kijun[] = {"2.3_", "3_6", "70_85", "4.9_", "20_40", "", "75_"};
  for (int k = 0; k < 7; ++k)
    d.KonGouKikaku.Kikakuti2[k] = QString::fromLatin1(kijun[k]);
  return d;
}

TEST(MarshallStepsRun, SeriesChartsLabMixAndTheSetContentTest) {
  TIPData &d = fillMarshallRun();
  StepsRunHost host(QStringLiteral("密粒度アスコン13"));
  QString centre;
  QString labDensity; // the theoretical maximum density of the lab mix
  {
    ScriptedResponder r;
    r.window(QStringLiteral("TFormMrs"), [&d](QWidget *w) {
      auto *f = static_cast<TFormMrs *>(w);
      EXPECT_EQ(f->windowTitle(),
                QStringLiteral("マーシャル安定度試験：密粒度アスコン13.G10"));
      EXPECT_EQ(f->Ad2->cells(7, TFormMrs::MeanRow(1)),
                QStringLiteral("2.421"));
      EXPECT_EQ(f->Ad2->cells(10, TFormMrs::MeanRow(2)), QStringLiteral("1.5"));
      f->NextButton->click();
      EXPECT_EQ(d.IMrs.IMrsData[0].ISByF.str(), QStringLiteral("0.35"));
      return mrNone;
    });
    r.window(QStringLiteral("TFormMrsZuhyo"), [&centre](QWidget *w) {
      auto *f = static_cast<TFormMrsZuhyo *>(w);
      EXPECT_EQ(f->Ad1->cells(2, 3), QStringLiteral("4.5"));
      EXPECT_EQ(f->Ad1->cells(4, 5), QStringLiteral("10.02"));
      EXPECT_TRUE(f->NextButton->isEnabled());
      centre = f->Edit2->text();
      f->NextButton->click();
      return mrNone;
    });
    r.window(QStringLiteral("TFormSitunai"), [&d, &labDensity](QWidget *w) {
      // The laboratory mix takes the centre of the common range over.
      auto *f = static_cast<TFormSitunai *>(w);
      EXPECT_EQ(f->Edit1->text(), d.IMrsZuhyo.ICenter.str());
      EXPECT_EQ(f->Ad1->cells(1, 1), QStringLiteral("A"));
      labDensity = f->Edit2->text();
      f->NextButton->click();
      return mrNone;
    });
    r.window(QStringLiteral("TFormMrs"), [&d](QWidget *w) {
      auto *f = static_cast<TFormMrs *>(w);
      EXPECT_EQ(f->Count, 1);
      EXPECT_EQ(f->Ad2->cells(1, TFormMrs::SpecimenRow(9, 0)),
                d.ISitunai.IAsRyo.str());
      EXPECT_EQ(f->Edit5->text(), QStringLiteral("85.9"));
      return mrCancel;
    });
    r.answer(mrNo);
    TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::MrsSeijo);
    EXPECT_TRUE(r.allAnswered());
  }
  // The centre is the set asphalt content of the design, inside the tested
  // contents.
  const QString set = d.IMrsZuhyo.ICenter.str();
  EXPECT_TRUE(centre.startsWith(set + QLatin1Char('(')))
      << centre.toStdString();
  const double setValue = set.toDouble();
  EXPECT_GE(setValue, 4.5);
  EXPECT_LE(setValue, 5.5);
  for (int s = 9; s <= 12; ++s)
    EXPECT_EQ(d.IMrs.IMrsData[s].IAsRyo.str(), set);
  // The summary sheet has the criteria read off the charts.
  EXPECT_EQ(host.Ad(12)->cells(5, 1), QStringLiteral("3_6"));
  // Blocks 9 and 10 were computed with the theoretical density of the set
  // content, the one the lab mix shows.
  const TIMrsData &standard = d.IMrs.IMrsData[9];
  EXPECT_FALSE(labDensity.isEmpty());
  EXPECT_EQ(standard.IRironMitudo.str(), labDensity);
  EXPECT_EQ(standard.IJituMituHeikin.str(), QStringLiteral("2.421"));
  EXPECT_EQ(standard.IAnteidoHeikin.str(), QStringLiteral("10.62"));
  EXPECT_EQ(d.IMrs.ISitunaiZanAntei.str(), QStringLiteral("85.9"));
  FreePrintHaigoritu();
}

// What the steps after the Marshall test show: whether the test goes on (and
// why not), the chart window's ranges, common range, centre and reason, and the
// laboratory mix's asphalt content and density.
struct DownstreamFigures {
  bool marshallGoesOn = false;
  QString marshallReason;
  QStringList charts;
  QString labContent, labDensity;
  bool operator==(const DownstreamFigures &) const = default;
};

void takeMarshall(QWidget *w, DownstreamFigures &out) {
  auto *f = static_cast<TFormMrs *>(w);
  out.marshallGoesOn = f->NextButton->isEnabled();
  out.marshallReason = f->NextReason->text();
}

void takeCharts(QWidget *w, DownstreamFigures &out) {
  auto *f = static_cast<TFormMrsZuhyo *>(w);
  for (int col = 1; col < 3; ++col)
    for (int row = 1; row < 8; ++row)
      out.charts << f->Ad2->cells(col, row);
  out.charts << f->Edit2->text() << f->NextReason->text()
             << QString::number(f->NextButton->isEnabled());
}

void takeLabMix(QWidget *w, DownstreamFigures &out) {
  auto *f = static_cast<TFormSitunai *>(w);
  out.labContent = f->Edit1->text();
  out.labDensity = f->Edit2->text();
}

// The steps from the Marshall test to the laboratory mix on the record as it
// is: each step moves on while it can.
DownstreamFigures runToLabMix() {
  DownstreamFigures out;
  StepsRunHost host(QStringLiteral("密粒度アスコン13"));
  ScriptedResponder r;
  r.answerAllWith(mrNo); // notices, and the question about saving at the end
  r.window(QStringLiteral("TFormMrs"), [&](QWidget *w) {
    takeMarshall(w, out);
    if (!out.marshallGoesOn)
      return int(mrCancel);
    static_cast<TFormMrs *>(w)->NextButton->click();
    return int(mrNone);
  });
  r.window(QStringLiteral("TFormMrsZuhyo"), [&](QWidget *w) {
    takeCharts(w, out);
    auto *f = static_cast<TFormMrsZuhyo *>(w);
    if (!f->NextButton->isEnabled())
      return int(mrCancel);
    f->NextButton->click();
    return int(mrNone);
  });
  r.window(QStringLiteral("TFormSitunai"), [&](QWidget *w) {
    takeLabMix(w, out);
    return int(mrCancel);
  });
  TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::MrsSeijo);
  return out;
}

// Designs charted and taken on to the laboratory mix; then an input upstream
// changes (the specimens' dial readings, their masses, a theoretical density)
// and the run goes back to the Marshall test and on again. Every figure after
// it equals what a run of the same inputs never charted before gives, or the
// Marshall test refuses as that run does. In the first case the stabilities
// fall to 1.23 kN: the old curve of 9-10 kN must not keep the stability range
// and a centre the laboratory mix would take.
TEST(MarshallStepsRun, AResultChangedUpstreamIsSeenByEveryFigureAfterIt) {
  const char *criteria[][7] = {
      {"2.3_", "3_6", "70_85", "4.9_", "20_40", "", "75_"},
      {"-", "3_5", "65_85", "7.35_", "", "", ""},
  };
  struct Case {
    const char *label;
    int design;
    std::function<void(TIPData &)> change;
  };
  const auto dials = [](const char *reading) {
    return [reading](TIPData &d) {
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          d.IMrs.IMrsData[i].IKyoSitaiData[j][6] =
              QString::fromLatin1(reading);
    };
  };
  const Case cases[] = {
      {"dial readings of 50 (1.23 kN)", 0, dials("50")},
      {"dial readings of 50, the second design", 1, dials("50")},
      {"heavier specimens of 5.0 %", 1,
       [](TIPData &d) {
         for (int j = 0; j < 3; ++j)
           d.IMrs.IMrsData[1].IKyoSitaiData[j][1] = QString::number(
               d.IMrs.IMrsData[1].IKyoSitaiData[j][1].str().toDouble() + 6,
               'f', 1);
       }},
      {"the theoretical density of 5.0 %", 0,
       [](TIPData &d) { d.IRironMax.IRironSaidai[1] = QStringLiteral("2.512"); }},
      {"a mass in water typed 1100.0", 0,
       [](TIPData &d) {
         d.IMrs.IMrsData[0].IKyoSitaiData[0][2] = QStringLiteral("1100.0");
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    FreePrintHaigoritu();
    TIPData &d = fillMarshallRun();
    for (int k = 0; k < 7; ++k)
      d.KonGouKikaku.Kikakuti2[k] = QString::fromLatin1(criteria[c.design][k]);
    // Charted and taken on; from the laboratory mix back to the Marshall test
    // with the input changed, and on again.
    DownstreamFigures before, after;
    std::unique_ptr<TIPData> changed;
    {
      StepsRunHost host(QStringLiteral("密粒度アスコン13"));
      ScriptedResponder r;
      r.answerAllWith(mrNo);
      r.window(QStringLiteral("TFormMrs"), [&](QWidget *w) {
        static_cast<TFormMrs *>(w)->NextButton->click();
        return int(mrNone);
      });
      r.window(QStringLiteral("TFormMrsZuhyo"), [&](QWidget *w) {
        takeCharts(w, before);
        static_cast<TFormMrsZuhyo *>(w)->NextButton->click();
        return int(mrNone);
      });
      r.window(QStringLiteral("TFormSitunai"), [&](QWidget *w) {
        takeLabMix(w, before);
        c.change(d); // what the Marshall window (or the step before it) would take
        changed = std::make_unique<TIPData>(d);
        static_cast<TFormSitunai *>(w)->BackButton->click();
        return int(mrNone);
      });
      r.window(QStringLiteral("TFormMrsZuhyo"), [](QWidget *w) {
        static_cast<TFormMrsZuhyo *>(w)->BackButton->click();
        return int(mrNone);
      });
      r.window(QStringLiteral("TFormMrs"), [&](QWidget *w) {
        takeMarshall(w, after);
        if (!after.marshallGoesOn)
          return int(mrCancel);
        static_cast<TFormMrs *>(w)->NextButton->click();
        return int(mrNone);
      });
      r.window(QStringLiteral("TFormMrsZuhyo"), [&](QWidget *w) {
        takeCharts(w, after);
        auto *f = static_cast<TFormMrsZuhyo *>(w);
        if (!f->NextButton->isEnabled())
          return int(mrCancel);
        // The laboratory mix asks whether to take a centre that moved: yes.
        r.answerAllWith(platform::mrYes);
        f->NextButton->click();
        return int(mrNone);
      });
      r.window(QStringLiteral("TFormSitunai"), [&](QWidget *w) {
        r.answerAllWith(mrNo);
        takeLabMix(w, after);
        return int(mrCancel);
      });
      TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::MrsSeijo);
      // Asked exactly when the set content the laboratory mix had is no longer
      // the centre.
      const bool moved = !after.labContent.isEmpty() &&
                         after.labContent != before.labContent;
      EXPECT_EQ(r.texts().join(QLatin1Char('\n')).contains(QStringLiteral("設定アス量を中央値にしますか？")),
                moved);
    }
    ASSERT_TRUE(changed);
    EXPECT_FALSE(before.charts.isEmpty());
    EXPECT_FALSE(before.labContent.isEmpty());
    EXPECT_NE(after, before); // the change is one the figures show

    // The same inputs, never charted.
    d = *changed;
    d.IMrsZuhyo = TIMrsZuhyo{};
    d.ISitunai = TISitunai{};
    const DownstreamFigures fresh = runToLabMix();
    EXPECT_EQ(after.marshallGoesOn, fresh.marshallGoesOn);
    EXPECT_EQ(after.marshallReason, fresh.marshallReason);
    EXPECT_EQ(after.charts, fresh.charts);
    EXPECT_EQ(after.labContent, fresh.labContent);
    EXPECT_EQ(after.labDensity, fresh.labDensity);
  }
  FreePrintHaigoritu();
}

TEST(MarshallStepsRun, MovingOnAsksAboutASimulationRangeNotRegistered) {
  // A range typed into the simulation window the Marshall test opened, not
  // registered: "次へ＞" asks about it first. キャンセル keeps both windows and
  // the range; 破棄 then lets the run move on, and the simulation window closes
  // with the Marshall window.
  fillMarshallRun();
  StepsRunHost host(QStringLiteral("密粒度アスコン13"));
  ScriptedResponder r;
  TFormSimulation *sim = nullptr;
  r.window(QStringLiteral("TFormMrs"), [&](QWidget *w) {
    auto *f = static_cast<TFormMrs *>(w);
    QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
    sim = host.owner.findChild<TFormSimulation *>(
        QStringLiteral("FormSimulation"));
    if (!sim || !sim->isVisible()) {
      ADD_FAILURE() << "the simulation window did not open";
      return int(mrCancel);
    }
    gridinput::enterText(*sim->Ad1, 7, 1, QStringLiteral("8.0_12.0"));
    const QString typed = sim->Ad1->cells(7, 1);
    EXPECT_EQ(typed, QStringLiteral("8.0_12.0"));
    QTest::mouseClick(f->NextButton, Qt::LeftButton); // キャンセル
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(sim->isVisible());
    EXPECT_EQ(sim->Ad1->cells(7, 1), typed);
    QTest::mouseClick(f->NextButton, Qt::LeftButton); // 破棄
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(sim->isVisible());
    return int(mrNone);
  });
  r.answer(mrCancel).answer(mrNo);
  r.window(QStringLiteral("TFormMrsZuhyo"),
           [](QWidget *) { return int(mrCancel); });
  r.answer(mrNo); // the save question
  TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::MrsSeijo);
  EXPECT_TRUE(r.allAnswered());
  std::vector<QStringList> boxes; // the buttons of each box, windows left out
  for (const platform::Shown &shown : r.shown())
    if (shown.kind != platform::Shown::Window)
      boxes.push_back(shown.buttonTexts);
  ASSERT_EQ(boxes.size(), 3u); // the simulation window's question twice, then the save question
  for (int i : {0, 1})
    EXPECT_EQ(boxes[size_t(i)],
              (QStringList{QStringLiteral("保存"), QStringLiteral("破棄"),
                           QStringLiteral("キャンセル")}));
  EXPECT_TRUE(r.texts().last().contains(
      QStringLiteral("「マーシャル安定度試験」")));
  FreePrintHaigoritu();
}

} // namespace
