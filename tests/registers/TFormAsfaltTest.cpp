#include "MaterialWindowTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QMenu>

#include "registers/TAsfalt.h"
#include "registers/windows/TFormAsfalt.h"

using namespace matwin;

namespace {

class FormAsfaltTest : public MaterialWindowFixture {
protected:
    void SetUp() override
    {
        MaterialWindowFixture::SetUp();
        w = std::make_unique<TFormAsfalt>();
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        MaterialWindowFixture::TearDown();
    }
    std::unique_ptr<TFormAsfalt> w;
};

TEST_F(FormAsfaltTest, ColumnsGoToTheirRecordFieldsAndTheFileIsWritten)
{
    type(w->ComboBox1, QStringLiteral(" 改質Ⅱ型 "));
    type(w->ComboBox2, QStringLiteral("2024/04/01"));
    type(w->Edit2, QStringLiteral(" 千葉 "));
    cell(w->Ad1, 2, 1, QStringLiteral("55"));  // after mixing, penetration
    cell(w->Ad1, 3, 15, QStringLiteral("-8")); // 規格, Fraass
    cell(w->Ad1, 4, 9, QStringLiteral(" 1.03 "));
    press(w.get(), "BitBtn1");

    Asfalt().Clear();
    Asfalt().GetData(QStringLiteral("改質Ⅱ型"), QStringLiteral("2024/04/01"));
    const auto &rec = Asfalt().IAs;
    EXPECT_EQ(rec.IAsKikaku.AsfaltName.str(), QStringLiteral("改質Ⅱ型"));
    EXPECT_EQ(rec.IAsKikaku.Santi.str(), QStringLiteral("千葉"));
    EXPECT_EQ(rec.IAsData.Sikenti[0][0].str(), QString());
    EXPECT_EQ(rec.IAsData.Sikenti[1][0].str(), QStringLiteral("55"));
    EXPECT_EQ(rec.IAsKikaku.Kikakuti[0][14].str(), QStringLiteral("-8"));
    EXPECT_EQ(rec.IAsKikaku.Kikakuti[1][8].str(), QStringLiteral("1.03"));
    EXPECT_TRUE(QFile::exists(filePath(QStringLiteral("改質Ⅱ型.Z01"))));
}

TEST_F(FormAsfaltTest, CheckBoxesKeepTheirStateOverOpenings)
{
    EXPECT_TRUE(w->CheckBox1->isChecked() && w->CheckBox2->isChecked() && w->CheckBox3->isChecked() &&
                w->CheckBox4->isChecked());
    w->CheckBox2->setChecked(false);
    w->hide();
    w->show();
    menu(w.get(), "NewItem");
    EXPECT_FALSE(w->CheckBox2->isChecked());
    EXPECT_TRUE(w->CheckBox1->isChecked());
}

TEST_F(FormAsfaltTest, PopupPasteFillsTheWholeSelection)
{
    QApplication::clipboard()->setText(QStringLiteral("7"));
    w->Ad1->setSelection(platform::GridRect{1, 2, 2, 3});
    QMenu *popup = w->Ad1->popupMenu();
    ASSERT_NE(popup, nullptr);
    child<QAction>(popup, "Paste1")->trigger();
    for (int c = 1; c <= 2; ++c)
        for (int r = 2; r <= 3; ++r)
            EXPECT_EQ(w->Ad1->cells(c, r), QStringLiteral("7"));
    child<QAction>(popup, "Delete1")->trigger();
    EXPECT_EQ(w->Ad1->cells(2, 3), QString());
}

} // namespace
