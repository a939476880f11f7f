// The main window's button "L2": the second LEAB Marshall test of the open mix.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TPlant.h"
#include "support/ScriptedResponder.h"

namespace {

// Drives the main window from start-up to the second LEAB form, with scripted answers in place of
// a user. The callback below registers one plant so that start-up can finish, and the test then
// clicks the button first without a mix name and then with one. The windows and the mix record are
// reached through global accessors, so the fixture frees the windows after the test.
int mainWindowLeab2RegisterPlant(QWidget *)
{
    TPlant &p = Plant();
    p.Clear();
    p.PlantData.PlantName = QStringLiteral("第一プラント");
    p.PutData2();
    p.Rslt.ZName = p.PlantData.PlantName;
    // Returning mrCancel here would make the main window request its own close.
    return platform::mrOk;
}

class MainWindowLeab2 : public ::testing::Test {
protected:
    void TearDown() override { appWindows().FreeAll(); }
};

TEST_F(MainWindowLeab2, ButtonL2OpensTheSecondLeabTestOfTheMix)
{
    {
        // This responder is confined to start-up, so the boxes answered here are not counted in
        // r.shown() below.
        ScriptedResponder start;
        start.answerAllWith(platform::mrOk);
        start.window(QStringLiteral("TfFormPlant"), mainWindowLeab2RegisterPlant);
        appWindows().CreateAll();
        appWindows().frmEditTallomere()->show();
    }
    TfrmEditTallomere *w = appWindows().frmEditTallomere();
    auto *l2 = w->findChild<QPushButton *>(QStringLiteral("Button33"));
    ASSERT_NE(l2, nullptr);
    EXPECT_EQ(l2->text(), QStringLiteral("L2"));

    ScriptedResponder r;
    PrintHaigoritu().PData.KongoubutuName = QString();
    r.answer(platform::mrOk);
    l2->click();
    // Stops the test on a wrong count, since the next line indexes the first box.
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].text, QStringLiteral("混合物が選択されていません。"));

    PrintHaigoritu().PData.KongoubutuName = QStringLiteral("密粒度13");
    // The expectations inside the callback run only if the form opens, so this flag proves that it
    // did.
    bool shown = false;
    r.window(QStringLiteral("TfLeabMrsSetForm2"), [&](QWidget *form) {
        shown = true;
        EXPECT_EQ(form->parentWidget(), w);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("LEABマーシャル試験２"));
        EXPECT_EQ(form->findChild<QLineEdit *>(QStringLiteral("Edit11"))->text(), QStringLiteral("145"));
        return platform::mrCancel;
    });
    l2->click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(r.allAnswered());
}

} // namespace
