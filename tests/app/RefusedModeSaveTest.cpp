// 保存 over a mix file the laboratory's group shares, in a folder whose file system refuses to change a file's mode
// (a mount that keeps modes of its own): the new file cannot be given the old one's mode. The mix is saved, and the
// note after the save says who may read and write the file now, beside what the old one allowed - never unsaid.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>

#include "RegisteredStart.h"
#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "core/DataFolders.h"
#include "support/ModeRefusals.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

TEST(RefusedModeSave, ASharedMixSavedWhereTheModeIsRefusedSaysWhoMayUseItNow)
{
    TfrmEditTallomere *w = registeredstart::start();
    const auto freeWindows = qScopeGuard([] { appWindows().FreeAll(); });
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w->ComboBox1->setEditText(QStringLiteral("共有配合"));
        w->Edit1->setText(QStringLiteral("最初"));
        w->BitBtn2->click();
    }
    const QString mixFile = GetMixDataFolder() + QStringLiteral("共有配合.XGoz");
    ASSERT_TRUE(QFile::setPermissions(mixFile, QFileDevice::Permissions(0x6060))); // rw-rw----
    QString folder = GetMixDataFolder();
    folder.chop(1);
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    {
        const testenv::ModeRefusals refusing(folder);
        w->Edit1->setText(QStringLiteral("二度目"));
        w->BitBtn2->click();
        EXPECT_GT(refusing.refused(), 0) << "the save never gave the file its mode";
    }
    EXPECT_EQ(QFileInfo(mixFile).permissions() & QFileDevice::Permissions(0x7077), QFileDevice::Permissions(0x6000));
    const QStringList notes = r.texts().filter(QStringLiteral("同じアクセス権にできませんでした"));
    ASSERT_EQ(notes.size(), 1) << r.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(notes[0].contains(QStringLiteral("共有配合.XGoz」"))) << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(
        QStringLiteral("保存したファイル: 所有者は読み書き可、グループは使用不可、その他のアカウントは使用不可")))
        << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(
        QStringLiteral("元のファイル: 所有者は読み書き可、グループは読み書き可、その他のアカウントは使用不可")))
        << notes[0].toStdString();
}
