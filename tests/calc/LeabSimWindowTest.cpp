// What the two LEAB simulation windows share, seen from the first one, which its own tests only drive through "実行":
// "登録" and "削除" on its ".MSL1" files, and one instance of each window kind.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "StepWindowSupport.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/leab/TfLEABSIMForm.h"
#include "calc/leab/TfLeabSimForm2.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "platform/Grid.h"
#include "support/ScriptedResponder.h"

namespace {

const QString kMix = QStringLiteral("密粒度13");

class LeabSimWindows : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        d().KongoubutuName = kMix;
    }
    void TearDown() override
    {
        delete TfLEABSIMForm::Instance();
        delete TfLeabSimForm2::Instance();
        StepWindowTest::TearDown();
    }
    QString file(const QString &name) const { return folder + QLatin1Char('/') + name + QStringLiteral(".MSL1"); }
};

TEST_F(LeabSimWindows, FirstWindowSavesAndDeletesItsFiles)
{
    ScriptedResponder r;
    TfLEABSIMForm::ShowFor(nullptr);
    TfLEABSIMForm &f = *TfLEABSIMForm::Instance();
    ASSERT_EQ(f.ComboBox1->currentText(), kMix);
    f.Ad1->setCells(2, 1, QStringLiteral("5.2"));
    f.Edit1->setText(QStringLiteral("4"));
    f.Edit2->setText(QStringLiteral("-0.005_0.005"));

    f.BitBtn4->click();
    TIMrsSIMLEAB stored{};
    ASSERT_TRUE(LeabSimXMLGetData(stored, kMix));
    EXPECT_EQ(stored.ISaiAsRyo[0].str(), QStringLiteral("5.2"));
    EXPECT_EQ(stored.ICount.str(), QStringLiteral("4"));
    EXPECT_EQ(d().IMrs.ISimName.str(), kMix);
    EXPECT_EQ(ReadSettingString(QStringLiteral("MrsLeabMitudoBaratsuki")), QStringLiteral("-0.005_0.005"));

    // A name that cannot be a file is refused with a message, and nothing else is kept.
    f.ComboBox1->setEditText(QStringLiteral("a/b"));
    f.Edit2->setText(QStringLiteral("-0.010_0.005"));
    r.answer(platform::mrOk);
    f.R1->trigger();
    EXPECT_EQ(r.texts().last(), QStringLiteral("シミュレーション名に使えない文字が含まれています。"));
    EXPECT_EQ(d().IMrs.ISimName.str(), kMix);
    EXPECT_EQ(ReadSettingString(QStringLiteral("MrsLeabMitudoBaratsuki")), QStringLiteral("-0.005_0.005"));

    // Deleting asks; No keeps the file, Yes deletes it.
    f.ComboBox1->setEditText(kMix);
    r.answer(platform::mrNo);
    f.D1->trigger();
    EXPECT_TRUE(QFile::exists(file(kMix)));
    r.answer(platform::mrYes).answer(platform::mrOk);
    f.D1->trigger();
    EXPECT_FALSE(QFile::exists(file(kMix)));
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(LeabSimWindows, EachKindHasItsOwnInstance)
{
    TfLEABSIMForm *first = TfLEABSIMForm::Instance();
    TfLeabSimForm2 *second = TfLeabSimForm2::Instance();
    ASSERT_TRUE(first && second);
    EXPECT_NE(static_cast<QWidget *>(first), static_cast<QWidget *>(second));
    EXPECT_EQ(TfLEABSIMForm::Instance(), first);
    EXPECT_EQ(TfLeabSimForm2::Instance(), second);
    delete first;
    EXPECT_EQ(TfLeabSimForm2::Instance(), second);
    TfLEABSIMForm *again = TfLEABSIMForm::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->objectName(), QStringLiteral("fLEABSIMForm"));
}

} // namespace
