/*
 * Drives the TFormTenkazairyo window through its controls and compares it with the shared record
 * in TenkaZairyo(), in both directions. Entered values are saved and read back from the store,
 * then a stored record is altered and chosen again by name. The choice in the radio group decides
 * whether the check box can be used, and the two travel as Kubun and Shitsunai.
 */
#include "MaterialWindowTestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include "registers/TTenkaZairyo.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/TFormTenkazairyo.h"
#include "support/PackedField.h"

using namespace matwin;

namespace {

class FormTenkazairyoTest : public MaterialWindowFixture {};

TEST_F(FormTenkazairyoTest, FreshWindowIsDosedToTheMixture)
{
    TFormTenkazairyo w;
    w.show();
    EXPECT_EQ(w.RadioGroup1->itemIndex(), 1);
    EXPECT_FALSE(w.CheckBox1->isEnabled());
    EXPECT_EQ(w.Ad1->cells(0, 2), QStringLiteral("α-ｾﾙﾛｰｽ含有量(%)"));
    EXPECT_EQ(w.Ad1->cells(0, 5), QString());
}

TEST_F(FormTenkazairyoTest, TheOuterProportionGoesOnlyWithTheAsphaltAndIsStored)
{
    TFormTenkazairyo w;
    w.show();
    w.RadioGroup1->button(0)->click();
    EXPECT_TRUE(w.CheckBox1->isEnabled());
    w.CheckBox1->setChecked(true);
    // Leaving the first button has to untick the box as well as disable it, or the save below
    // would store Shitsunai as 1.
    w.RadioGroup1->button(1)->click();
    EXPECT_FALSE(w.CheckBox1->isChecked());
    EXPECT_FALSE(w.CheckBox1->isEnabled());

    type(w.ComboBox1, QStringLiteral("繊維"));
    type(w.ComboBox2, QStringLiteral("2024/04/01"));
    cell(w.Ad1, 1, 1, QStringLiteral("1.5"));
    w.Label7->setText(QStringLiteral("添加材料項目設定2"));
    press(&w, "BitBtn1");
    EXPECT_FALSE(QFile::exists(filePath(QStringLiteral("繊維.Z01"))));

    // The shared record is emptied first, so the values checked can only come from the store.
    TenkaZairyo().Clear();
    TenkaZairyo().GetData(QStringLiteral("繊維"), QStringLiteral("2024/04/01"));
    const auto &rec = TenkaZairyo().DAll;
    EXPECT_EQ(testenv::fieldValue(rec.ITenkaZairyoKikakuData.Kubun), 1);
    EXPECT_EQ(rec.ITenkaZairyoKikakuData.Shitsunai, 0);
    EXPECT_EQ(rec.ITenkaZairyoData.Sikenti[0].str(), QStringLiteral("1.5"));

    // Loaded with "対 アス" and the box ticked, the window follows the record.
    TenkaZairyo().DAll.ITenkaZairyoKikakuData.Kubun = 0;
    TenkaZairyo().DAll.ITenkaZairyoKikakuData.Shitsunai = 1;
    TenkaZairyo().PutData(QStringLiteral("繊維"), QStringLiteral("2024/04/01"));
    // Emptying the window first means the states checked below come from the loaded record.
    menu(&w, "NewItem");
    EXPECT_EQ(w.Label7->text(), QStringLiteral("Not"));
    ASSERT_TRUE(choose(w.ComboBox1, QStringLiteral("繊維")));
    EXPECT_EQ(w.RadioGroup1->itemIndex(), 0);
    EXPECT_TRUE(w.CheckBox1->isEnabled());
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_EQ(w.Label7->text(), QStringLiteral("添加材料項目設定2"));
}

} // namespace
