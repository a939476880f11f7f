// A design run from "マーシャル試験性状値" through the real Marshall windows:
// the test of the design series computes the fixture's specimens, the result
// charts find the common range and its centre, the laboratory mix takes the
// centre over as the set asphalt content, and the Marshall test at the set
// content computes the standard and water-immersion blocks with the theoretical
// density of that content.
#include <gtest/gtest.h>

#include <QLineEdit>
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
