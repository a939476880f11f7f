// The decimals of blend ratios and combined gradations (the setting value2), read one way: whatever text a box was
// typed with or an older version left in the settings, the data selection window, the blend step, the site mix and
// the one reading the density correction, the lab mix and the sheets use (BlendDecimalsSetting) take the same
// number.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "StepWindowSupport.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "calc/sitemix/TGenbaHaigoSiken.h"
#include "core/SettingsStore.h"
#include "core/WholeSettings.h"
#include "core/windows/TfSetEnvironment.h"
#include "platform/Grid.h"
#include "support/DecimalsTexts.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"

using platform::mrNone;
using platform::mrOk;

namespace {

using hostile::DecimalsText;
using hostile::kDecimalsTexts;

QString value2() { return ReadSettingString(QStringLiteral("value2")); }

class BlendDecimalsSetting_ : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        // One year and plant, so that the data selection window raises no box when shown.
        QDir().mkpath(testenv::documents() + QStringLiteral("/KOBRANT/2024/本社"));
        d().KongoubutuName = QStringLiteral("密粒度アスコン13");
        d().MainRyudo.kikakuti[13] = QStringLiteral("35_50");
        d().SinkotuKikaku[0].SinkotuName = QStringLiteral("粗目砂");
        d().SinkotuData[0].Ryudo[13] = QStringLiteral("40");
        d().SinkotuKikaku[4].SinkotuName = QStringLiteral("6号砕石");
        d().SinkotuData[4].Ryudo[13] = QStringLiteral("2");
    }

    // What the blend step's box shows and computes with when it is shown on the stored setting.
    std::pair<QString, int> blendStep()
    {
        TFormKotuHaigo &form = blendForm;
        std::pair<QString, int> seen;
        ScriptedResponder r;
        r.window(QStringLiteral("TFormKotuHaigo"), [&](QWidget *) {
            seen = {form.Edit1->text(), form.Decimals().decimals};
            CloseDiscarding(form.CloseButton);
            return mrNone;
        });
        form.showModal();
        return seen;
    }
    // What the data selection window's box shows on the stored setting.
    QString dataSelection()
    {
        dataForm.CopyToForm();
        return dataForm.Edit10->text();
    }

    // Each shown again for every text, as the step driver and the options menu show them again.
    TFormKotuHaigo blendForm;
    TfSetEnvironment dataForm;
};

} // namespace

TEST_F(BlendDecimalsSetting_, AStoredTextReadsAsOneNumberEverywhere)
{
    for (const DecimalsText &t : kDecimalsTexts) {
        SCOPED_TRACE(std::string("value2 '") + t.text + "'");
        WriteSettingString(QStringLiteral("value2"), QString::fromUtf8(t.text));
        EXPECT_EQ(BlendDecimalsSetting(), t.reads);
        EXPECT_EQ(sitemix::TSiteMixOptions::FromSettings(d()).Decimals, t.reads);
        EXPECT_EQ(dataSelection(), QString::number(t.reads));
        EXPECT_EQ(blendStep(), std::make_pair(QString::number(t.reads), t.reads));
    }
}

namespace {

// Shows the window modally, types into its box and leaves it by Tab (a refusal answered), then stores as the
// window does; the text the box kept.
template <class Window>
QString typeThenStore(Window &w, const QString &windowClass, QLineEdit *box, const QString &typed,
                      const std::function<void()> &store)
{
    QString kept;
    ScriptedResponder r;
    r.window(windowClass, [&](QWidget *) {
        r.answerAllWith(mrOk);
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        hostile::typeInto(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        kept = box->text();
        store();
        return mrNone;
    });
    w.showModal();
    return kept;
}

} // namespace

// Each text typed into the two boxes that store the setting here (the data selection window's, stored by 設定; the
// blend step's, stored by 次へ＞): a text the box takes is kept as its plain number, one it refuses leaves the
// number before (0), and what is stored reads as the box showed it, in every reader.
TEST_F(BlendDecimalsSetting_, TextsTypedIntoEachBoxStoreWhatEveryReaderUses)
{
    struct Box {
        const char *name;
        std::function<QString(const QString &typed)> typeAndStore; // the box's text after the typing
    };
    const Box boxes[] = {
        {"データ選択",
         [](const QString &typed) {
             TfSetEnvironment w;
             return typeThenStore(w, QStringLiteral("TfSetEnvironment"), w.Edit10, typed, [&w] { w.Button3->click(); });
         }},
        {"骨材配合率の設定",
         [](const QString &typed) {
             TFormKotuHaigo form;
             return typeThenStore(form, QStringLiteral("TFormKotuHaigo"), form.Edit1, typed, [&form] {
                 form.Ad1->setCells(1, 1, QStringLiteral("40"));
                 form.Ad1->setCells(2, 1, QStringLiteral("60"));
                 form.Ad1->setFocus();
                 gridinput::key(*form.Ad1, Qt::Key_Return);
                 form.NextButton->click();
             });
         }},
    };
    for (const Box &box : boxes)
        for (const DecimalsText &t : kDecimalsTexts) {
            SCOPED_TRACE(std::string(box.name) + " typed '" + t.text + "'");
            WriteSettingString(QStringLiteral("value2"), QStringLiteral("0"));
            const QString kept = box.typeAndStore(QString::fromUtf8(t.text));
            const int expected = t.taken ? t.reads : 0;
            EXPECT_EQ(kept, t.taken && *t.text ? QString::number(t.reads) : t.taken ? QString() : QStringLiteral("0"));
            EXPECT_EQ(value2(), QString::number(expected));
            EXPECT_EQ(BlendDecimalsSetting(), expected);
            EXPECT_EQ(sitemix::TSiteMixOptions::FromSettings(d()).Decimals, expected);
            EXPECT_EQ(dataSelection(), QString::number(expected));
            EXPECT_EQ(blendStep().second, expected);
        }
}
