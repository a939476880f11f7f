#include "labtests/TestWindowCommands.h"

#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "core/windows/Tfkankyouset.h"
#include "labtests/TestLookups.h"
#include "labtests/TfTestPickLists.h"
#include "platform/Dialogs.h"
#include "core/NumberText.h"
#include "registers/MaterialRegisters.h"
#include "registers/TSimei.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTourokuSiryou.h"

#include <QComboBox>
#include <QLineEdit>

void EditTestDataFolders(QWidget *parent)
{
    Tfkankyouset window(parent);
    window.Edit1->setText(ReadSettingString(QStringLiteral("qx09passdata")));
    window.Edit5->setText(ReadSettingString(QStringLiteral("qx09backpassdata")));
    if (window.showModal() != platform::mrOk)
        return;
    WriteSettingString(QStringLiteral("qx09passdata"), window.Edit1->text());
    WriteSettingString(QStringLiteral("qx09backpassdata"), window.Edit5->text());
}

void RegisterTester(const QString &name)
{
    Simei().sokuteisya = name;
    if (!Simei().sokuteisya.isEmpty())
        Simei().PutData();
}

QString TestDateTextOf(const QString &comboText)
{
    return comboText.contains(QLatin1Char(':')) ? GetStrBefore(comboText, QStringLiteral(":")) : comboText;
}

bool CheckTestKey(const QString &project, const QString &sample, platform::TDateTime day)
{
    if (project.isEmpty())
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
    else if (sample.isEmpty())
        platform::Dialogs::information(QStringLiteral("試料名を選択してください。"));
    else if (day == 0)
        platform::Dialogs::information(QStringLiteral("試験日を選択してください。"));
    else
        return true;
    return false;
}

void PickProjectInto(QWidget *parent, QLineEdit *codeBox, QComboBox *nameBox)
{
    QString code, name;
    if (PickKouji(parent, code, name)) {
        codeBox->setText(code);
        nameBox->setEditText(name);
    }
}

void RegisterProjectInto(QWidget *parent, QLineEdit *codeBox, QComboBox *nameBox)
{
    TfKoujiTouroku window(parent);
    if (window.showModal() != platform::mrOk)
        return;
    codeBox->setText(window.Edit1->text());
    nameBox->setEditText(window.Edit2->text());
}

QStringList TestSampleList(const QString &code)
{
    QStringList names;
    TestSampleNames(names, code, ReadSettingString(QStringLiteral("DataSetAlone")) == QStringLiteral("True"));
    return names;
}

void SaveToNewAggregateRegister(const QString &sample, platform::TDateTime day, const std::function<void()> &fill)
{
    if (!TourokuSiryou().GetData2(sample)) {
        platform::Dialogs::information(
            QStringLiteral("試料名「%1」は試料名の登録にありません。配合データへ保存できません。").arg(sample));
        return;
    }
    const int kind = StrToIntOrZero(TourokuSiryou().Kubun);
    Sinkotuzai().GetData(sample, TestDayText(day), kind);
    fill();
    const auto &all = Sinkotuzai().TAll;
    Sinkotuzai().PutData(all.ISinkotuKikaku.SinkotuName, TestDayText(all.ISinkotuData.Hiduke), all.ISinkotuKikaku.kubun);
}
