// What the two LEAB simulation windows share, seen from the first one, which its own tests only drive through "実行":
// "登録" and "削除" on its ".MSL1" files, and one instance of each window kind.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "StepWindowSupport.h"
#include "calc/leab/LeabSimWindow.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/leab/TfLEABSIMForm.h"
#include "calc/leab/TfLeabSimForm2.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "platform/UnsavedEntries.h"
#include "platform/Grid.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"

namespace {

const QString kLeabSimWindowMix = QStringLiteral("密粒度13");

class LeabSimWindows : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        d().KongoubutuName = kLeabSimWindowMix;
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
    ASSERT_EQ(f.ComboBox1->currentText(), kLeabSimWindowMix);
    f.Ad1->setCells(2, 1, QStringLiteral("5.2"));
    f.Edit1->setText(QStringLiteral("4"));
    f.Edit2->setText(QStringLiteral("-0.005_0.005"));

    f.BitBtn4->click();
    TIMrsSIMLEAB stored{};
    ASSERT_TRUE(LeabSimXMLGetData(stored, kLeabSimWindowMix));
    EXPECT_EQ(stored.ISaiAsRyo[0].str(), QStringLiteral("5.2"));
    EXPECT_EQ(stored.ICount.str(), QStringLiteral("4"));
    EXPECT_EQ(d().IMrs.ISimName.str(), kLeabSimWindowMix);
    EXPECT_EQ(ReadSettingString(QStringLiteral("MrsLeabMitudoBaratsuki")), QStringLiteral("-0.005_0.005"));

    // A name that cannot be a file is refused with a message, and nothing else is kept.
    f.ComboBox1->setEditText(QStringLiteral("a/b"));
    f.Edit2->setText(QStringLiteral("-0.010_0.005"));
    r.answer(platform::mrOk);
    f.R1->trigger();
    EXPECT_EQ(r.texts().last(), QStringLiteral("シミュレーション名に使えない文字が含まれています。"));
    EXPECT_EQ(d().IMrs.ISimName.str(), kLeabSimWindowMix);
    EXPECT_EQ(ReadSettingString(QStringLiteral("MrsLeabMitudoBaratsuki")), QStringLiteral("-0.005_0.005"));

    // Deleting asks; No keeps the file, Yes deletes it.
    f.ComboBox1->setEditText(kLeabSimWindowMix);
    r.answer(platform::mrNo);
    f.D1->trigger();
    EXPECT_TRUE(QFile::exists(file(kLeabSimWindowMix)));
    r.answer(platform::mrYes).answer(platform::mrOk);
    f.D1->trigger();
    EXPECT_FALSE(QFile::exists(file(kLeabSimWindowMix)));
    // A second delete finds no file and says so.
    r.answer(platform::mrOk);
    f.D1->trigger();
    EXPECT_TRUE(r.texts().last().contains(QStringLiteral("は登録されていないため、削除しませんでした。")))
        << r.texts().last().toStdString();
    EXPECT_TRUE(r.allAnswered());
}

// A file an older program wrote under the name with blanks around it (" 密粒度13.MSL1") is the file of the name's
// key: it is listed once by the key, read and asked about when another simulation would be stored over it, and
// deleted with the key's own file; storing the key leaves it one file.
TEST_F(LeabSimWindows, AFileWrittenUnderAPaddedNameIsTheFileOfItsKey)
{
    ScriptedResponder r;
    TfLEABSIMForm::ShowFor(nullptr);
    TfLEABSIMForm &f = *TfLEABSIMForm::Instance();
    f.Ad1->setCells(2, 1, QStringLiteral("5.2"));
    f.Edit1->setText(QStringLiteral("4"));
    f.BitBtn4->click();
    ASSERT_TRUE(QFile::exists(file(kLeabSimWindowMix)));
    for (const QString &older : {QStringLiteral(" 密粒度13"), QStringLiteral("密粒度13\u3000"), QStringLiteral("\t密粒度13 ")}) {
        SCOPED_TRACE(older.toStdString());
        ASSERT_TRUE(QFile::rename(file(kLeabSimWindowMix), file(older)));
        EXPECT_EQ(LeabSimFileNames(), QStringList{kLeabSimWindowMix});
        TIMrsSIMLEAB read{};
        ASSERT_TRUE(LeabSimXMLGetData(read, kLeabSimWindowMix));
        EXPECT_EQ(read.ICount.str(), QStringLiteral("4"));

        // Stored under the key: one file again, the older one gone.
        f.ComboBox1->setEditText(kLeabSimWindowMix);
        f.R1->trigger();
        EXPECT_TRUE(QFile::exists(file(kLeabSimWindowMix)));
        EXPECT_FALSE(QFile::exists(file(older)));

        // Both files of the key go with one 削除.
        ASSERT_TRUE(QFile::copy(file(kLeabSimWindowMix), file(older)));
        r.answer(platform::mrYes).answer(platform::mrOk);
        f.D1->trigger();
        EXPECT_TRUE(LeabSimFileNames().isEmpty());
        EXPECT_TRUE(r.allAnswered());
        f.BitBtn4->click();
    }
}

// A simulation file that is damaged or of another kind is said, naming it, when a window opens on it and when it
// is chosen by name; the window opens all the same, nothing shown or held changes and the file stays as it was.
// The asphalt contents take numbers, the settings and the density scatter ranges or single numbers, typed through
// the window system: "abc" and "1,05" are refused, naming the column and the entry.
TEST_F(LeabSimWindows, SettingsRefuseWhatIsNoNumberOrRange)
{
    TfLEABSIMForm::ShowFor(nullptr);
    TfLEABSIMForm &f = *TfLEABSIMForm::Instance();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    const QString entry = f.Ad1->cells(1, 1).trimmed();
    hostile::checkCell(r, *f.Ad1, 2, 1, QStringLiteral("アス量（%1）").arg(entry), QStringLiteral("5.2"),
                       hostile::kNonNegative);
    hostile::checkCell(r, *f.Ad1, 6, 1, QStringLiteral("空隙率の範囲（%1）").arg(entry), QStringLiteral("3_5"),
                       hostile::kSigned);
    hostile::checkBox(r, f.Edit2, QStringLiteral("実際密度のばらつき"), QStringLiteral("-0.005_0.005"), hostile::kSigned);
}

TEST_F(LeabSimWindows, AnUnreadableSimulationFileIsSaidAndChangesNothing)
{
    const QByteArray damaged = "<?xml version=\"1.0\"?><マーシャル数値のみSIM><データ名>x";
    const QByteArray foreign = "<?xml version=\"1.0\"?><配合設計書><データ名>x</データ名></配合設計書>";
    struct Kind {
        const char *extension;
        std::function<LeabSimWindow &()> show;
        std::function<QString()> heldName; // the simulation name the record holds
    };
    const Kind kinds[] = {
        {".MSL1",
         [] {
             TfLEABSIMForm::ShowFor(nullptr);
             return std::ref<LeabSimWindow>(*TfLEABSIMForm::Instance());
         },
         [this] { return d().IMrsSIMLEAB.SimName.str(); }},
        {".LMS1",
         [] {
             TfLeabSimForm2::ShowFor(nullptr);
             return std::ref<LeabSimWindow>(*TfLeabSimForm2::Instance());
         },
         [this] { return d().IMrsSIMLEAB2.SimName.str(); }},
    };
    for (const Kind &kind : kinds) {
        for (const QByteArray &bytes : {damaged, foreign}) {
            SCOPED_TRACE(std::string(kind.extension) + (bytes == damaged ? " damaged" : " foreign"));
            const QString path = folder + QLatin1Char('/') + kLeabSimWindowMix + QString::fromLatin1(kind.extension);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            const QString said = QStringLiteral("シミュレーションのファイル「%1%2」は読み込めません。")
                                     .arg(kLeabSimWindowMix, QString::fromLatin1(kind.extension));
            delete TfLEABSIMForm::Instance();
            delete TfLeabSimForm2::Instance();
            ScriptedResponder r;
            r.answer(platform::mrOk);
            LeabSimWindow &w = kind.show();
            ASSERT_TRUE(w.isVisible());
            ASSERT_EQ(r.texts().size(), 1);
            EXPECT_TRUE(r.texts().at(0).startsWith(said)) << r.texts().at(0).toStdString();
            EXPECT_EQ(w.ComboBox1->currentText(), kLeabSimWindowMix);

            // Chosen by name over typed ranges: asked first (破棄), said again, and the ranges stay.
            w.Ad1->setCells(2, 1, QStringLiteral("5.2"));
            w.Edit1->setText(QStringLiteral("4"));
            r.answer(platform::mrNo).answer(platform::mrOk);
            emit w.ComboBox1->chosen(kLeabSimWindowMix);
            ASSERT_EQ(r.texts().size(), 3);
            EXPECT_EQ(r.texts().at(1), platform::UnsavedEntries::SaveQuestion());
            EXPECT_TRUE(r.texts().at(2).startsWith(said));
            EXPECT_EQ(w.Ad1->cells(2, 1), QStringLiteral("5.2"));
            EXPECT_EQ(w.Edit1->text(), QStringLiteral("4"));
            EXPECT_EQ(kind.heldName(), kLeabSimWindowMix);
            EXPECT_TRUE(r.allAnswered());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), bytes) << "the file is left as it was";
            f.close();
        }
    }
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
