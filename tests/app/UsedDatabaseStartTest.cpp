// A start that finds a database file missing which an earlier start used (removed, moved, a folder renamed): it
// says so and asks before it makes an empty one; declined, nothing is made and the start offers 各種設定 as for any
// database it cannot use. A file never used before is made as on a first start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/DataLocationSetup.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

TEST(UsedDatabaseStart, AFileUsedBeforeAndMissingIsSaidAndMadeOnlyWhenTheUserSaysSo)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    WriteSettingString(QStringLiteral("qx09backpassdata"), testenv::makeFolder(QStringLiteral("backup")));
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        ASSERT_TRUE(SetUpDatabasesAtStartup()); // the first start makes both
    }
    const QString files[] = {GetFileDBName(), GetFileDBNameHaigou()};
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        platform::Database::detachAll();
        ASSERT_TRUE(QFile::remove(file));
        const QString says = QStringLiteral("データベースのファイル「%1」がありません。このファイルは前に使っていたものです。")
                                 .arg(QDir::toNativeSeparators(file));
        {
            // Declined twice (no new file, no 各種設定): nothing is made, and the start ends.
            ScriptedResponder r;
            r.answer(platform::mrNo);
            r.answer(platform::mrNo);
            EXPECT_FALSE(SetUpDatabasesAtStartup());
            ASSERT_EQ(r.texts().size(), 2) << r.texts().join(u'|').toStdString();
            EXPECT_TRUE(r.texts()[0].startsWith(says)) << r.texts()[0].toStdString();
            EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("新しい空のデータベースを作成しますか？")));
            EXPECT_TRUE(r.texts()[1].startsWith(says)) << r.texts()[1].toStdString();
            EXPECT_TRUE(r.texts()[1].contains(QStringLiteral("各種設定を開きますか？")));
            EXPECT_FALSE(QFile::exists(file));
        }
        {
            // Taken: made, and the next start goes on without a word.
            ScriptedResponder r;
            r.answer(platform::mrYes);
            r.answerAllWith(platform::mrOk);
            EXPECT_TRUE(SetUpDatabasesAtStartup());
            ASSERT_FALSE(r.texts().isEmpty());
            EXPECT_TRUE(r.texts()[0].startsWith(says)) << r.texts()[0].toStdString();
            EXPECT_TRUE(QFile::exists(file));
        }
        ScriptedResponder quiet;
        EXPECT_TRUE(SetUpDatabasesAtStartup());
        EXPECT_EQ(quiet.texts(), QStringList());
    }
}
