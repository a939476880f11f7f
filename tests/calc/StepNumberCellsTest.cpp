// The entry grids and boxes of the mix steps and their dialogs take numbers only, typed through the window system:
// the density correction, the pigment set values, the laboratory mix, the new asphalt amounts, the indirect tensile
// back data, the extraction test and its generator, the second LEAB simulation and the enlarged chart-method graphs.
#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "StepWindowSupport.h"
#include "calc/leab/TfLeabSimForm2.h"
#include "calc/marshall/TFormMrsZuhyoSim2_Zoom.h"
#include "calc/mix/TFormHijyuhosei.h"
#include "calc/mix/TFormSinAsRyo.h"
#include "calc/mix/TfAtsuTenkaBackForm.h"
#include "calc/mix/TfGanryouPerSetForm.h"
#include "calc/sitemix/TFormSikenneriChusyutu.h"
#include "calc/sitemix/TfAsCyusyutuSIMForm.h"
#include "platform/Grid.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"

namespace {

// Shows form modally, runs act on it once it is the active window, then closes it.
template <class W> void inModal(ScriptedResponder &r, W &form, const char *windowClass, const std::function<void(W &)> &act)
{
    // The handler is registered before showModal because that call blocks: it runs while the
    // dialog is open, which is when the test can type into it. Its references to form and act stay
    // valid, since inModal does not return until the dialog has ended.
    r.window(QString::fromLatin1(windowClass), [&](QWidget *) {
        form.activateWindow();
        // activateWindow only requests activation, and typed keys depend on the keyboard focus, so
        // the checks wait until the request has taken effect. EXPECT is needed here: an ASSERT
        // macro returns void and would not compile in a lambda that returns a modal result.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form)) << windowClass;
        act(form);
        return platform::mrCancel;
    });
    form.showModal();
}

// The base constructor sets the data folders before a test body runs, so the forms built inside
// the cases already find them.
class StepNumberCells : public StepWindowTest {};

TEST_F(StepNumberCells, EntryGridsAndBoxesRefuseWhatIsNoNumber)
{
    struct Case {
        const char *window;
        std::function<void(ScriptedResponder &)> check;
    };
    // Each case builds its form inside its own lambda, so a window exists only during its turn.
    // The two numbers given to checkCell are column, then row, as in setCells.
    const Case cases[] = {
        {"TFormHijyuhosei",
         [](ScriptedResponder &r) {
             TFormHijyuhosei form;
             inModal<TFormHijyuhosei>(r, form, "TFormHijyuhosei", [&](TFormHijyuhosei &f) {
                 // The material name goes into the heading row first, because the names expected
                 // below end with it: column 1, row 1 is "①配合比" plus "6号砕石".
                 f.Ad1->setCells(1, 0, QStringLiteral("6号砕石"));
                 hostile::checkCell(r, *f.Ad1, 1, 1, QStringLiteral("①配合比 6号砕石"), QStringLiteral("44.0"),
                                    hostile::kNonNegative);
                 hostile::checkCell(r, *f.Ad1, 1, 2, QStringLiteral("②密度 6号砕石"), QStringLiteral("2.625"),
                                    hostile::kNonNegative);
             });
         }},
        {"TfGanryouPerSetForm",
         [](ScriptedResponder &r) {
             TfGanryouPerSetForm form;
             inModal<TfGanryouPerSetForm>(r, form, "TfGanryouPerSetForm", [&](TfGanryouPerSetForm &f) {
                 // Both headings are filled before the check, since the expected name joins them:
                 // "顔料A" from column 0 of row 2 and "5.0" from row 0 of column 1.
                 f.Ad1->setCells(0, 2, QStringLiteral("顔料A"));
                 f.Ad1->setCells(1, 0, QStringLiteral("5.0"));
                 hostile::checkCell(r, *f.Ad1, 1, 2, QStringLiteral("顔料A 5.0"), QStringLiteral("1.5"),
                                    hostile::kNonNegative);
             });
         }},
        {"TFormSinAsRyo",
         [](ScriptedResponder &r) {
             TFormSinAsRyo form;
             inModal<TFormSinAsRyo>(r, form, "TFormSinAsRyo", [&](TFormSinAsRyo &f) {
                 hostile::checkCell(r, *f.Ad1, 2, 1, QStringLiteral("アスファルト量（2）"), QStringLiteral("5.0"),
                                    hostile::kNonNegative);
             });
         }},
        {"TfAtsuTenkaBackForm",
         [](ScriptedResponder &r) {
             TfAtsuTenkaBackForm form;
             inModal<TfAtsuTenkaBackForm>(r, form, "TfAtsuTenkaBackForm", [&](TfAtsuTenkaBackForm &f) {
                 // The expected names carry the condition as well as the number, so cells of two
                 // conditions are tried: column 2, row 3 is No.2 of condition 1, and column 15,
                 // row 8 is No.1 of condition 2.
                 hostile::checkCell(r, *f.Ad1, 2, 3, QStringLiteral("空中重量 ①（条件1 No.2）"),
                                    QStringLiteral("1150.0"), hostile::kNonNegative);
                 hostile::checkCell(r, *f.Ad1, 15, 8, QStringLiteral("圧裂試験 最大荷重（条件2 No.1）"),
                                    QStringLiteral("12500"), hostile::kNonNegative);
                 hostile::checkCell(r, *f.Ad1, 1, 2, QStringLiteral("条件（条件1）"), QStringLiteral("0.5"),
                                    hostile::kNonNegative);
             });
         }},
        {"TFormSikenneriChusyutu",
         [](ScriptedResponder &r) {
             TFormSikenneriChusyutu form;
             inModal<TFormSikenneriChusyutu>(r, form, "TFormSikenneriChusyutu", [&](TFormSikenneriChusyutu &f) {
                 hostile::checkCell(r, *f.Ad1, 0, 3, QStringLiteral("抽出再生アスファルト量(%)"),
                                    QStringLiteral("5.2"), hostile::kNonNegative);
                 hostile::checkBox(r, f.Edit1, QStringLiteral("回収アスファルトの針入度"), QStringLiteral("45"),
                                   hostile::kNonNegative);
             });
         }},
        {"TfAsCyusyutuSIMForm",
         [](ScriptedResponder &r) {
             TfAsCyusyutuSIMForm form;
             inModal<TfAsCyusyutuSIMForm>(r, form, "TfAsCyusyutuSIMForm", [&](TfAsCyusyutuSIMForm &f) {
                 hostile::checkCell(r, *f.Ad1, 1, 14, QStringLiteral("合成粒度（600μ）"), QStringLiteral("35.0"),
                                    hostile::kNonNegative);
                 // Same row as the check above, one column further: the sieve in the name stays
                 // 600μ and only the quantity changes.
                 hostile::checkCell(r, *f.Ad1, 2, 14, QStringLiteral("粒度（600μ）"), QStringLiteral("36.0"),
                                    hostile::kNonNegative);
                 hostile::checkBox(r, f.Edit1, QStringLiteral("合成粒度 ±"), QStringLiteral("2"), hostile::kNonNegative);
                 hostile::checkBox(r, f.Edit2, QStringLiteral("抽出AS量"), QStringLiteral("5.2"), hostile::kNonNegative);
             });
         }},
        {"TFormMrsZuhyoSim2_Zoom",
         [](ScriptedResponder &r) {
             TFormMrsZuhyoSim2_Zoom form;
             inModal<TFormMrsZuhyoSim2_Zoom>(r, form, "TFormMrsZuhyoSim2_Zoom", [&](TFormMrsZuhyoSim2_Zoom &f) {
                 hostile::checkCell(r, *f.Ad1, 4, 3, QStringLiteral("安定度（3）"), QStringLiteral("9.80"),
                                    hostile::kSigned);
             });
         }},
        {"TfLeabSimForm2",
         [](ScriptedResponder &r) {
             // Shown modeless, as the second LEAB Marshall window shows it.
             TfLeabSimForm2::ShowFor(nullptr);
             // Instance is dereferenced at once, so ShowFor has to come first. inModal does not
             // fit here: nothing blocks, and the checks run directly in the case.
             TfLeabSimForm2 &f = *TfLeabSimForm2::Instance();
             f.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
             hostile::checkCell(r, *f.Ad1, 2, 1, QStringLiteral("アス量（ＬＥＡＢ1）"), QStringLiteral("4.5"),
                                hostile::kNonNegative);
             // The sample entry is a range, "8_12", not a plain number, so this cell is checked
             // under a different rule from the asphalt amount above.
             hostile::checkCell(r, *f.Ad1, 7, 2, QStringLiteral("安定度の範囲（ＬＥＡＢ2）"), QStringLiteral("8_12"),
                                hostile::kSigned);
             hostile::checkBox(r, f.Edit3, QStringLiteral("最大温度"), QStringLiteral("145"), hostile::kPositive);
             // No local variable owns this window, so the case deletes it itself. It must stay the
             // last statement, as f refers to nothing afterwards.
             delete &f;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        // A fresh responder for each case keeps one window's messages out of the next one's
        // checks. The standing OK answer is set before the check, so it is in place when the first
        // message appears.
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        c.check(r);
    }
}

} // namespace
