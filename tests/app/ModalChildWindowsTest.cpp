// Windows that a modal step window opens beside itself take clicks while the step window runs modally, as the
// design run shows it: the Marshall window's two simulation settings windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "app/TApplicationWindows.h"
#include "app/TDesignStepWindows.h"
#include "app/TfrmEditTallomere.h"
#include "calc/MarshallFixture.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormMrsSim2.h"
#include "calc/marshall/TFormSimulation.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TPlant.h"
#include "support/ModalRun.h"
#include "support/ScriptedResponder.h"

namespace {

// Checks that a window opened beside a modal one still takes mouse presses while the modal one
// runs. The fixture starts the application windows with one plant registered, and the test fills
// the shared mix record with a Marshall series. Each case then runs the Marshall window modally,
// clicks one of its simulation buttons and probes three windows: the new child and the Marshall
// window must take a press, the main window must not.
int modalChildRegisterPlant(QWidget *)
{
    TPlant &p = Plant();
    p.Clear();
    p.PlantData.PlantName = QStringLiteral("第一プラント");
    p.PlantData.Hyojun = QStringLiteral("cbChecked");
    p.PutData2();
    p.Rslt.ZName = p.PlantData.PlantName;
    return platform::mrOk;
}

class ModalChildWindows : public ::testing::Test {
protected:
    // The plant handler is in place before CreateAll(), because start-up shows the plant window.
    // This responder ends with SetUp, and each case makes its own.
    void SetUp() override
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        r.window(QStringLiteral("TfFormPlant"), modalChildRegisterPlant);
        appWindows().CreateAll();
        main = appWindows().frmEditTallomere();
        main->show();
    }
    void TearDown() override { appWindows().FreeAll(); }
    QWidget *main = nullptr;
};

TEST_F(ModalChildWindows, TheMarshallWindowsSimulationWindowsTakeClicks)
{
    TIPData &d = PrintHaigoritu().PData;
    d.Plant.PlantName = QStringLiteral("第一プラント");
    d.Plant.Rikikei = QStringLiteral("0.0246");
    THijyuHosei unused;
    marshallfixture::FillMix(d, unused);
    marshallfixture::FillSeries(d);

    struct Case {
        const char *label;
        std::function<QAbstractButton *(TFormMrs &)> opener;
        // Takes the step windows because FormSimulation belongs to them, while FormMrsSim2 is
        // fetched from appWindows().
        std::function<QWidget *(TDesignStepWindows &)> child;
    };
    const Case cases[] = {
        {"シミュレーション", [](TFormMrs &f) { return f.BitBtn6; },
         [](TDesignStepWindows &s) -> QWidget * { return s.FormSimulation; }},
        {"シミュレーション(図表法)", [](TFormMrs &f) { return f.BitBtn7; },
         [](TDesignStepWindows &) -> QWidget * { return appWindows().FormMrsSim2(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TDesignStepWindows steps(main, false);
        TFormMrs &mrs = *steps.FormMrs;
        ScriptedResponder boxes;
        boxes.answerAllWith(platform::mrOk);
        modalrun::Run(&mrs, [&] {
            mrs.Edit2->setText(QStringLiteral("0.0246")); // the ring factor the simulation needs
            c.opener(mrs)->click();
            QWidget *child = c.child(steps);
            // A failed ASSERT returns from this lambda only: the probes below never touch a
            // missing child, and the loop goes on to the next case.
            ASSERT_TRUE(child && child->isVisible());
            EXPECT_TRUE(modalrun::TakesPress(modalrun::PressableButton(child)));
            // The Marshall window beside it goes on taking input; the main window stays blocked.
            EXPECT_TRUE(modalrun::TakesPress(modalrun::PressableButton(&mrs)));
            EXPECT_FALSE(modalrun::TakesPress(modalrun::PressableButton(main)));
        });
    }
}

} // namespace
