#include "labtests/TestWindowCommands.h"

#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "core/windows/Tfkankyouset.h"
#include "labtests/TestLookups.h"
#include "labtests/TfTestPickLists.h"
#include "platform/Dialogs.h"
#include "registers/TSimei.h"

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
