/*
 * Checks the additive window in two ways: a saved test is reloaded into a cleared window, and the
 * button that fills in 報告 is tried beside a value typed by hand.
 */
#include "MaterialWindowTestSupport.h"

#include "registers/TTenkazai.h"
#include "registers/windows/TFormTenkazai.h"

using namespace matwin;

namespace {

class FormTenkazaiTest : public MaterialWindowFixture {};

TEST_F(FormTenkazaiTest, ALongDensityKikakuIsShownWholeAfterReloading)
{
    TFormTenkazai w;
    w.show();
    type(w.ComboBox1, QStringLiteral("再生用添加剤A"));
    type(w.ComboBox2, QStringLiteral("2024/04/01"));
    const QString spec = QStringLiteral("0.9500 - 1.050 g/cm3"); // 20 bytes
    cell(w.Ad1, 2, 1, spec);
    cell(w.Ad1, 1, 6, QStringLiteral("0.1"));
    press(&w, "BitBtn1");

    menu(&w, "NewItem");
    type(w.ComboBox1, QStringLiteral("再生用添加剤A"));
    ASSERT_TRUE(choose(w.ComboBox2, QStringLiteral("2024/04/01")));
    EXPECT_EQ(w.Ad1->cells(2, 1), spec);
    EXPECT_EQ(w.Ad1->cells(1, 6), QStringLiteral("0.1"));
    // This field keeps just the first 16 characters, "0.9500 - 1.050 g", so the grid cannot have
    // got the full text from it alone.
    EXPECT_EQ(Tenkazai().TAll.ITenKikaku.Kikakuti[0].str(), spec.left(16));
}

TEST_F(FormTenkazaiTest, ReportButtonFillsOnlyTheCompositionKikaku)
{
    TFormTenkazai w;
    w.show();
    cell(w.Ad1, 2, 5, QStringLiteral("3以下"));
    press(&w, "Button2");
    // Rows 6 to 9 receive 報告, row 5 keeps the typed 3以下 and rows 1 to 4 stay empty.
    for (int r = 1; r < 10; ++r)
        EXPECT_EQ(w.Ad1->cells(2, r), r >= 6 ? QStringLiteral("報告") : (r == 5 ? QStringLiteral("3以下") : QString()))
            << r;
    EXPECT_EQ(w.Ad1->cells(1, 6), QString());
}

} // namespace
