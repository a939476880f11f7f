// The main window at an end nobody can answer: the end of the desktop session keeps a modified mix in a recovery
// file of this copy (never its mix file), which a save or a close that leaves the mix removes; the next start offers
// the files of the copies that have ended, one question each, and leaves alone those of copies still running.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "RegisteredStart.h"
#include "app/MixRecovery.h"
#include "calc/leab/LeabMrsForm.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "platform/Grid.h"
#include "core/SettingsStore.h"
#include "platform/Dialogs.h"
#include "platform/XmlDocument.h"
#include "record/LeabMarshallFile.h"
#include "record/LeabSecondFile.h"
#include "record/MixFile.h"
#include "record/TPrintHaigoritu.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/TestScreen.h"

namespace {

class MainWindowRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These saves leave the quality-control product alone.
        WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    }
    void TearDown() override
    {
        platform::Dialogs::setEnding(false);
        appWindows().FreeAll();
        // The LEAB tests a start restored belong to that start: a later test's window of the same mix opens on its
        // file, not on them.
        LeabMrsForm::Recovered() = {};
    }

    static QStringList recoveryFiles()
    {
        return QDir(TMixRecovery::folder()).entryList({QStringLiteral("*.XGoz")}, QDir::Files);
    }
    // The print name of the one recovery file; empty when there is not exactly one.
    static QString printNameInRecovery()
    {
        const QStringList files = recoveryFiles();
        if (files.size() != 1)
            return QString();
        auto data = std::make_unique<TIPData>();
        ReadMixFile(*data, TMixRecovery::folder() + QLatin1Char('/') + files[0]);
        return data->PrintMei1.str();
    }
    // A recovery file left by a copy that has ended, modified at the given second of 2024-01-01.
    static QString leaveRecovery(const QString &mix, const QString &printName, int second)
    {
        const QStringList before = recoveryFiles();
        {
            auto data = std::make_unique<TIPData>(PrintHaigoritu().PData);
            data->KongoubutuName = mix;
            data->PrintMei1 = printName;
            TMixRecovery copy;
            copy.write(*data);
        }
        QString made;
        for (const QString &f : recoveryFiles())
            if (!before.contains(f))
                made = TMixRecovery::folder() + QLatin1Char('/') + f;
        setModified(made, second);
        return made;
    }
    static void setModified(const QString &path, int second)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0, second)), QFileDevice::FileModificationTime));
    }
};

// Answers each box by a function of what it shows, and records what was shown.
class AnsweringResponder : public platform::DialogResponder {
public:
    explicit AnsweringResponder(std::function<int(const platform::Shown &)> answer) : answer_(std::move(answer))
    {
        platform::Dialogs::setResponder(this);
    }
    ~AnsweringResponder() override { platform::Dialogs::setResponder(nullptr); }
    int respond(const platform::Shown &shown, QString *) override
    {
        shown_.push_back(shown);
        return answer_(shown);
    }
    QStringList texts() const
    {
        QStringList t;
        for (const platform::Shown &s : shown_)
            t << s.text;
        return t;
    }
    const std::vector<platform::Shown> &shown() const { return shown_; }

private:
    std::function<int(const platform::Shown &)> answer_;
    std::vector<platform::Shown> shown_;
};

} // namespace

// The end of the desktop session keeps a modified mix, and only a modified one, in a recovery file beside no mix
// file. A save or a close that leaves the mix removes it (the mix is stored, or left on purpose); the end by a
// signal keeps it.
TEST_F(MainWindowRecoveryTest, TheEndOfTheDesktopSessionKeepsAModifiedMixUntilItIsSavedOrLeft)
{
    TfrmEditTallomere *w = registeredstart::start();
    auto *print1 = w->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    const QString mix = QStringLiteral("密粒度13");
    {
        ScriptedResponder none;
        w->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(mix);
        print1->setText(QStringLiteral("保存済み"));
        w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        ASSERT_TRUE(none.shown().empty()) << none.texts().join(QLatin1Char('|')).toStdString();
    }
    const QString mixFile = MixFilePath(mix);
    QByteArray saved = testenv::readFile(mixFile);
    const QStringList mixFolder = QDir(QFileInfo(mixFile).path()).entryList(QDir::Files);

    testscreen::endDesktopSession();
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "nothing changed, nothing kept";

    enum Then { Saved, ClosedWithoutSaving, EndedBySignal };
    struct Case {
        const char *what;
        Then then;
        bool kept;
    };
    const Case cases[] = {
        {"保存", Saved, false},
        {"閉じる, 保存しない", ClosedWithoutSaving, false},
        {"the end by a signal", EndedBySignal, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        print1->setFocus();
        print1->end(false);
        QTest::keyClicks(print1, QStringLiteral("Z"));
        const QString typed = print1->text();
        testscreen::endDesktopSession();
        ASSERT_EQ(recoveryFiles().size(), 1);
        EXPECT_EQ(printNameInRecovery(), typed);
        EXPECT_EQ(testenv::readFile(mixFile), saved) << "the mix file is not written over";
        EXPECT_EQ(QDir(QFileInfo(mixFile).path()).entryList(QDir::Files), mixFolder);
        ASSERT_TRUE(w->isVisible());

        ScriptedResponder r;
        switch (c.then) {
        case Saved:
            w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
            break;
        case ClosedWithoutSaving:
            r.answer(platform::mrNo);
            w->findChild<QAction *>(QStringLiteral("C2"))->trigger();
            break;
        case EndedBySignal:
            platform::Dialogs::setEnding();
            w->close();
            break;
        }
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(recoveryFiles().size(), c.kept ? 1 : 0);
        saved = testenv::readFile(mixFile);
        if (c.then != Saved)
            w->show();
    }
}

// A recovery write that failed when the program ended (here: a file stands where the recovery folder goes) is said
// at the next start, naming the mix whose changes are lost, once.
TEST_F(MainWindowRecoveryTest, ARecoveryWriteThatFailedIsSaidAtTheNextStart)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(TMixRecovery::folder()).absolutePath()));
    testenv::writeFile(TMixRecovery::folder(), "not a folder");
    auto data = std::make_unique<TIPData>();
    data->KongoubutuName = QStringLiteral("MIXF");
    {
        TMixRecovery ending;
        EXPECT_ANY_THROW(ending.write(*data));
    }
    ASSERT_TRUE(QFile::remove(TMixRecovery::folder()));

    TMixRecovery next;
    {
        ScriptedResponder r;
        r.answer(platform::mrOk);
        next.offer(*data, [](const TIPData &) { ADD_FAILURE() << "nothing to restore"; });
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].kind, platform::Shown::Warning);
        EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("「MIXF」"))) << r.texts()[0].toStdString();
        EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("失われています")));
    }
    ScriptedResponder again;
    next.offer(*data, [](const TIPData &) { ADD_FAILURE() << "nothing to restore"; });
    EXPECT_TRUE(again.texts().isEmpty()) << "said once";
}

// The next start offers the recovery files of the copies that have ended, oldest first: a file that cannot be read
// is said and left, いいえ removes its file, はい shows its mix as the open mix, modified and unsaved, and takes the
// file over. The file of a copy still running is not offered, nor one another copy is being asked about; an ending
// program asks nothing and removes nothing.
TEST_F(MainWindowRecoveryTest, TheNextStartOffersTheFilesOfCopiesThatEnded)
{
    TfrmEditTallomere *w = registeredstart::start();
    const QString unreadable = TMixRecovery::folder() + QStringLiteral("/damaged.XGoz");
    testenv::writeFile(unreadable, "not a mix file");
    setModified(unreadable, 1);
    const QString fileA = leaveRecovery(QStringLiteral("MIXA"), QStringLiteral("復元A"), 2);
    const QString fileB = leaveRecovery(QStringLiteral("MIXB"), QStringLiteral("復元B"), 3);
    // A copy still running that has written its own file (at the end of a desktop session that did not end).
    TMixRecovery running;
    {
        auto data = std::make_unique<TIPData>(PrintHaigoritu().PData);
        data->KongoubutuName = QStringLiteral("MIXR");
        running.write(*data);
    }
    const auto offerFromAnotherCopy = [] {
        TMixRecovery other;
        other.offer(PrintHaigoritu().PData, [](const TIPData &) { ADD_FAILURE() << "restored twice"; });
    };

    {
        // A termination signal while the first question is up: nothing more is asked, nothing removed or restored.
        AnsweringResponder ending([](const platform::Shown &shown) {
            if (shown.buttons != platform::Buttons::YesNo)
                return int(platform::mrOk);
            platform::Dialogs::setEnding();
            return int(platform::mrNo);
        });
        w->OfferRecovery();
        platform::Dialogs::setEnding(false);
        EXPECT_EQ(ending.shown().size(), 2u); // the damaged file, the question about MIXA
        EXPECT_EQ(recoveryFiles().size(), 4);
        EXPECT_FALSE(w->IsModified());
    }

    bool otherCopyStarted = false;
    AnsweringResponder r([&](const platform::Shown &shown) {
        if (shown.text.contains(QStringLiteral("MIXA")))
            return int(platform::mrNo);
        if (shown.text.contains(QStringLiteral("MIXB"))) {
            // Another copy starting meanwhile asks nothing of the file this one asks about; it says the damaged
            // one again, which is nobody's.
            if (!std::exchange(otherCopyStarted, true))
                offerFromAnotherCopy();
            return int(platform::mrYes);
        }
        return int(platform::mrOk);
    });
    w->OfferRecovery();
    const QStringList texts = r.texts();
    ASSERT_EQ(texts.size(), 4) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.shown()[0].kind, platform::Shown::Error);
    EXPECT_TRUE(texts[0].contains(QDir::toNativeSeparators(unreadable))) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains(QStringLiteral("「MIXA」"))) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].contains(QStringLiteral("復元しますか？")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("「MIXB」"))) << texts[2].toStdString();
    EXPECT_EQ(r.shown()[3].kind, platform::Shown::Error) << "the other copy says the damaged file only";
    for (const QString &t : texts)
        EXPECT_FALSE(t.contains(QStringLiteral("MIXR"))) << "a running copy's file is its own";

    EXPECT_TRUE(QFileInfo::exists(unreadable));
    EXPECT_FALSE(QFileInfo::exists(fileA));
    EXPECT_TRUE(QFileInfo::exists(fileB));
    EXPECT_EQ(w->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->currentText(), QStringLiteral("MIXB"));
    EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("復元B"));
    EXPECT_TRUE(w->IsModified());

    // The file taken over is this copy's now: no other start offers it, and the save of the mix removes it.
    {
        AnsweringResponder other([](const platform::Shown &) { return int(platform::mrOk); });
        offerFromAnotherCopy();
        EXPECT_EQ(other.texts().size(), 1) << "only the damaged file is said";
    }
    ScriptedResponder none;
    w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    EXPECT_TRUE(none.shown().empty()) << none.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(fileB));
    EXPECT_FALSE(w->IsModified());
}

// The end of the desktop session (or a signal) while the window of a design step holds entries the mix record does
// not have yet: they go into the recovery file with the rest of the mix, so the next start offers them.
TEST_F(MainWindowRecoveryTest, TheEndWhileAStepWindowHoldsEntriesKeepsThemInTheRecovery)
{
    TfrmEditTallomere *w = registeredstart::start();
    const QString mix = QStringLiteral("標準配合");
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")), MixFilePath(mix)));
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(mix);
        w->ComboBox1Click();
    }
    ASSERT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), mix);
    const QString stored = PrintHaigoritu().PData.IKotuhaigo.IGrid1[0][1].str();
    const QString typed = stored == QStringLiteral("12.3") ? QStringLiteral("12.4") : QStringLiteral("12.3");
    {
        ScriptedResponder r;
        r.window(QStringLiteral("TFormKotuHaigo"), [&](QWidget *window) {
            auto *blend = static_cast<TFormKotuHaigo *>(window);
            blend->Ad1->setCells(1, 1, typed);
            EXPECT_TRUE(recoveryFiles().isEmpty());
            testscreen::endDesktopSession();
            // The program ends: the run ends without its questions.
            platform::Dialogs::setEnding();
            return int(platform::mrCancel);
        });
        w->findChild<QPushButton *>(QStringLiteral("Button22"))->click();
    }
    ASSERT_EQ(recoveryFiles().size(), 1);
    auto data = std::make_unique<TIPData>();
    ReadMixFile(*data, TMixRecovery::folder() + QLatin1Char('/') + recoveryFiles()[0]);
    EXPECT_EQ(data->IKotuhaigo.IGrid1[0][1].str(), typed);
    EXPECT_EQ(data->KongoubutuName.str(), mix);
}

// The end of the desktop session (or a signal) while a LEAB window holds entries not saved: its test goes into the
// recovery beside the mix (no file of the data folder is written); the next start's restore opens the window on it,
// saying so. Both LEAB windows, each with its own record and file.
TEST_F(MainWindowRecoveryTest, TheEndWhileALeabWindowHoldsEntriesKeepsThemInTheRecovery)
{
    struct Window {
        const char *button, *className, *ext;
    };
    const Window windows[] = {{"Button32", "TfLEABMrsSetForm", ".XGol"}, {"Button33", "TfLeabMrsSetForm2", ".XGL2"}};
    const QString mix = QStringLiteral("標準配合");
    for (const Window &leab : windows) {
        SCOPED_TRACE(leab.className);
        TfrmEditTallomere *w = registeredstart::start();
        if (!QFileInfo::exists(MixFilePath(mix))) {
            ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")), MixFilePath(mix)));
        }
        {
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            w->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(mix);
            w->ComboBox1Click();
        }
        const QString typed = QStringLiteral("5.3");
        {
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            r.window(QString::fromLatin1(leab.className), [&](QWidget *window) {
                auto *f = static_cast<LeabMrsForm *>(window);
                f->Edit1->setFocus();
                f->Edit1->selectAll();
                QTest::keyClicks(f->Edit1, typed);
                EXPECT_TRUE(f->entriesModified());
                testscreen::endDesktopSession();
                platform::Dialogs::setEnding();
                return int(platform::mrCancel);
            });
            w->findChild<QPushButton *>(QString::fromLatin1(leab.button))->click();
        }
        ASSERT_EQ(recoveryFiles().size(), 1);
        const QString kept = TMixRecovery::folder() + QLatin1Char('/') +
                              QFileInfo(recoveryFiles()[0]).completeBaseName() + QString::fromLatin1(leab.ext);
        ASSERT_TRUE(QFileInfo::exists(kept));
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(MixFilePath(mix)).path() + QLatin1Char('/') + mix +
                                       QString::fromLatin1(leab.ext)))
            << "no LEAB file of the data folder is written";
        {
            platform::XmlDocument doc;
            doc.loadOrThrow(kept);
            auto data = std::make_unique<TIPData>();
            if (leab.ext == std::string(".XGol")) {
                ASSERT_TRUE(ReadLeabMarshallDocument(data->IMrsLEAB, doc));
                EXPECT_EQ(data->IMrsLEAB.IAsRyo.str(), typed);
            } else {
                ASSERT_TRUE(ReadLeabSecondDocument(data->IMrsLEAB2, doc));
                EXPECT_EQ(data->IMrsLEAB2.IAsRyo.str(), typed);
            }
        }

        // The next start: restored, the window opens on the test kept.
        appWindows().FreeAll();
        platform::Dialogs::setEnding(false);
        w = registeredstart::start();
        {
            // (The fixture's materials are said as the mix is shown.)
            ScriptedResponder r;
            r.answerWhere(QStringLiteral("復元しますか"), platform::mrYes);
            r.answerAllWith(platform::mrOk);
            w->OfferRecovery();
            EXPECT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), mix);
        }
        QString shown;
        {
            ScriptedResponder r;
            r.answer(platform::mrOk);
            r.window(QString::fromLatin1(leab.className), [&](QWidget *window) {
                shown = static_cast<LeabMrsForm *>(window)->Edit1->text();
                return int(platform::mrCancel);
            });
            w->findChild<QPushButton *>(QString::fromLatin1(leab.button))->click();
            ASSERT_FALSE(r.texts().isEmpty());
            EXPECT_TRUE(r.texts().first().contains(QStringLiteral("復元しました"))) << r.texts().first().toStdString();
        }
        EXPECT_EQ(shown, typed);
        // Dropped with the restored mix (新規作成, 破棄), the restored test is not what the mix's file opens on.
        {
            ScriptedResponder r;
            r.answerWhere(QStringLiteral("保存しますか？"), platform::mrNo);
            r.answerAllWith(platform::mrOk);
            w->U1Click();
            w->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(mix);
            w->ComboBox1Click();
            EXPECT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), mix);
        }
        {
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            r.window(QString::fromLatin1(leab.className), [&](QWidget *window) {
                shown = static_cast<LeabMrsForm *>(window)->Edit1->text();
                return int(platform::mrCancel);
            });
            w->findChild<QPushButton *>(QString::fromLatin1(leab.button))->click();
            for (const QString &text : r.texts())
                EXPECT_FALSE(text.contains(QStringLiteral("復元しました"))) << text.toStdString();
        }
        EXPECT_NE(shown, typed);
        // This copy's recovery file, taken over, is its own: a discard removes the test beside it too.
        platform::Dialogs::setEnding();
        appWindows().FreeAll();
        platform::Dialogs::setEnding(false);
        {
            ScriptedResponder r;
            r.answerAllWith(platform::mrYes);
            TMixRecovery next;
            next.offer(TIPData{}, [](const TIPData &) {});
            next.discard();
        }
        EXPECT_TRUE(recoveryFiles().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(kept));
    }
}
