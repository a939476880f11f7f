// The option tabs of the data selection window and the settings file they export and import.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/KankyoSettei.h"
#include "core/SettingsStore.h"
#include "core/windows/CommonDialogs.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/TfSetEnvironment.h"
#include "platform/Cp932.h"
#include "platform/Dialogs.h"
#include "support/ScriptedResponder.h"
#include "support/HostileFiles.h"
#include "support/TestEnvironment.h"

using platform::mrNone;
using platform::mrOk;

namespace {

// UTF-16 little-endian with its byte-order mark.
QByteArray utf16(const QString &text)
{
    // The size is in bytes: each UTF-16 unit takes two, so "社\r\n" gives 2 + 6 = 8 bytes. The
    // units are copied as they lie in memory, which matches the FF FE mark on a little-endian
    // machine only.
    return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// The path is captured by copy, so the handler may run after the caller's string is gone. The cast
// inside holds only for a handler queued under "QFileDialog", as both uses in the round-trip test
// are.
ScriptedResponder::WindowHandler chooseFile(const QString &file)
{
    return [file](QWidget *dialog) {
        static_cast<QFileDialog *>(dialog)->selectFile(file);
        return mrOk;
    };
}

// A value per line of the settings file, all different.
QStringList sampleValues()
{
    QStringList v;
    // Index i - 1 holds "値i", so a value imported one line too early or too late never equals its
    // neighbour.
    for (int i = 1; i <= 27; ++i)
        v << QStringLiteral("値%1").arg(i);
    v[2] = QStringLiteral("C:\\データ\\2024\\本社");
    // Full-width text with an ideographic space, a circled digit and the full-width tilde and
    // minus: code page 932 has them all, while stricter Shift JIS tables lack or map some of them
    // differently.
    v[11] = QStringLiteral("株式会社　舗装①～－");
    // The last setting belongs to CheckBox15, which is ticked only for exactly "true"; the
    // round-trip test looks at that box after the import.
    v[26] = QStringLiteral("true");
    return v;
}

class DataSelectionOptions : public ::testing::Test {
protected:
    // One year and plant, so that showing raises no box.
    DataSelectionOptions() { QDir().mkpath(testenv::documents() + QStringLiteral("/KOBRANT/2024/本社")); }

    // Members are built before the constructor body runs, so the window exists before the 2024/本社
    // folder is made. The folder is there in time for showing, which is when it is needed.
    TfSetEnvironment w;

    // The name must be the widget's object name and T its class. Otherwise findChild gives null,
    // which the tests dereference unchecked.
    template <class T> T *control(const char *name) { return w.findChild<T *>(QString::fromLatin1(name)); }
    QCheckBox *box(const char *name) { return control<QCheckBox>(name); }

    // Shows the window; act runs while it is shown.
    int show(ScriptedResponder &r, const std::function<void()> &act)
    {
        // The handler refers to act and is used only while showModal below runs, so the reference
        // stays valid. It returns mrNone, leaving the closing to act: each act in these tests ends
        // with a click on Button3, Button4 or BitBtn1.
        r.window(QStringLiteral("TfSetEnvironment"), [&](QWidget *) {
            act();
            return mrNone;
        });
        return w.showModal();
    }
};

} // namespace

// Export, overwrite every setting, import, compare. The overwriting in between means that a value
// found at the end can only have come from the file.
TEST_F(DataSelectionOptions, ExportThenImportRestoresTheTwentySevenValues)
{
    const QStringList names = KankyoSetteiNames();
    // An assertion that stops the test, since the loops below index names up to 26.
    ASSERT_EQ(names.size(), 27);
    // These two positions tie the special entries of sampleValues, at indexes 2 and 26, to the
    // settings they are meant for.
    EXPECT_EQ(names.at(2), QStringLiteral("HaigoDataPath09"));
    EXPECT_EQ(names.at(26), QStringLiteral("HinkanDataMRyudoIsHaigoPlantMRyudo"));
    const QStringList values = sampleValues();
    for (int i = 0; i < 27; ++i)
        WriteSettingString(names.at(i), values.at(i));
    const QString file = testenv::root() + QStringLiteral("/設定.txt");

    ScriptedResponder r;
    show(r, [&] {
        // The dialog opens inside the click and the click returns only once it is closed, so its
        // answer has to be queued first. The import below needs two answers in order: the
        // question, then the file dialog.
        r.window(QStringLiteral("QFileDialog"), chooseFile(file));
        control<QPushButton>("Button14")->click();
        for (const QString &name : names)
            WriteSettingString(name, QStringLiteral("変更"));
        r.answer(platform::mrYes);
        r.window(QStringLiteral("QFileDialog"), chooseFile(file));
        control<QPushButton>("Button13")->click();
        // "変更" would leave this box clear, so the tick shows that the import refreshed the open
        // window and not just the store.
        EXPECT_TRUE(box("CheckBox15")->isChecked()) << "the controls show the imported values";
        control<QPushButton>("Button4")->click();
    });
    EXPECT_TRUE(r.allAnswered());
    // Windows count among the entries shown: 0 is TfSetEnvironment, 1 the export's file dialog, 2
    // the question before the import.
    EXPECT_EQ(r.shown().at(2).text,
              QStringLiteral("環境設定ファイルを読み込むと現在の設定は上書きされますが\nよろしいですか"));
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(ReadSettingString(names.at(i)), values.at(i)) << "line " << i + 1;

    // The file: code page 932, one value a line, CR LF.
    const QByteArray bytes = testenv::readFile(file);
    // join puts breaks only between values, so the last CR LF is added by hand: 27 lines, 27
    // breaks.
    EXPECT_EQ(bytes, platform::cp932::encode(values.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// ReadKankyoSettei returns the number of lines it took, and settings past that number keep their
// value. A final break starts no further line: "a\r\n\r\nc\r\n" counts 3, as does "a\r\nb\r\nc"
// without one.
TEST_F(DataSelectionOptions, ImportStopsAtTheFilesLastLine)
{
    const QStringList names = KankyoSetteiNames();
    for (const QString &name : names)
        WriteSettingString(name, QStringLiteral("前"));
    const struct {
        const char *what;
        QByteArray bytes;
        int lines;
    } cases[] = {
        {"eleven lines", platform::cp932::encode(QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\n社\r\n")), 11},
        {"no break after the last line", QByteArray("a\r\nb\r\nc"), 3},
        {"an empty line is an empty value", QByteArray("a\r\n\r\nc\r\n"), 3},
        {"UTF-16 with its mark", utf16(QStringLiteral("社\r\nb\r\n")), 2},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + QStringLiteral("社\nb\n").toUtf8(), 2},
        {"an empty file", QByteArray(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the first settings, so they are reset. Otherwise the values left by
        // the eleven-line case would fail the check of the shorter ones.
        for (const QString &name : names)
            WriteSettingString(name, QStringLiteral("前"));
        const QString file = testenv::root() + QStringLiteral("/in.txt");
        testenv::writeFile(file, c.bytes);
        QString error;
        EXPECT_EQ(ReadKankyoSettei(file, &error), c.lines);
        // With 3 lines read, indexes 3 to 26 must be untouched; with the empty file, all 27.
        for (int i = c.lines; i < 27; ++i)
            EXPECT_EQ(ReadSettingString(names.at(i)), QStringLiteral("前")) << "line " << i + 1;
    }
    // This relies on the empty file being the last case: nothing was written after the reset.
    EXPECT_EQ(ReadSettingString(names.at(0)), QStringLiteral("前"));
    const QString file = testenv::root() + QStringLiteral("/in.txt");
    testenv::writeFile(file, utf16(QStringLiteral("社\r\n\r\nc")));
    ReadKankyoSettei(file);
    EXPECT_EQ(ReadSettingString(names.at(0)), QStringLiteral("社"));
    // An empty line is a value, so it clears the "前" that was there and does not skip the setting.
    EXPECT_EQ(ReadSettingString(names.at(1)), QString());
    EXPECT_EQ(ReadSettingString(names.at(2)), QStringLiteral("c"));

    QString error;
    // -1 means that the file could not be read, as distinct from 0 for a readable file without
    // lines.
    EXPECT_EQ(ReadKankyoSettei(testenv::root() + QStringLiteral("/missing.txt"), &error), -1);
    EXPECT_TRUE(error.startsWith(QStringLiteral("環境設定ファイルを読み込めません。")));
    // Whatever else is chosen in place of the file is refused at once, naming it, and no setting changes.
    for (const hostile::Entry &e : hostile::entries()) {
        SCOPED_TRACE(e.what);
        // The hash turns the entry's description into a folder name of digits only, so each entry
        // gets a folder of its own whatever its text contains.
        const QString chosen = testenv::makeFolder(QString::number(qHash(QByteArray(e.what)))) + QStringLiteral("/in.txt");
        e.make(chosen);
        EXPECT_EQ(ReadKankyoSettei(chosen, &error), -1);
        EXPECT_TRUE(error.contains(chosen)) << error.toStdString();
        EXPECT_TRUE(error.contains(e.phrase)) << error.toStdString();
        // "社" is left from the UTF-16 import above; a refused file must not have written even its
        // first line.
        EXPECT_EQ(ReadSettingString(names.at(0)), QStringLiteral("社"));
    }
}

// Code page 932 has no "é", so the whole file is saved as UTF-8 with its mark, by which the import
// recognises it.
TEST_F(DataSelectionOptions, AValueTheCodePageLacksSurvivesTheRoundTrip)
{
    const QString path = QStringLiteral("/home/José/データ");
    WriteSettingString(QStringLiteral("HaigoDataPath09"), path);
    WriteSettingString(QStringLiteral("LicAddr1"), QStringLiteral("一行目\r\n二行目"));
    const QString file = testenv::root() + QStringLiteral("/out.txt");
    ASSERT_TRUE(SaveKankyoSettei(file));
    EXPECT_TRUE(testenv::readFile(file).startsWith("\xEF\xBB\xBF"));
    WriteSettingString(QStringLiteral("HaigoDataPath09"), QString());
    // 27 shows that each setting kept exactly one line, even the one whose value held a break.
    EXPECT_EQ(ReadKankyoSettei(file), 27);
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), path);
    // CR and LF each become one space, hence two spaces between the parts. This value does not
    // come back as it was stored.
    EXPECT_EQ(ReadSettingString(QStringLiteral("LicAddr1")), QStringLiteral("一行目  二行目"))
        << "a line break inside a value would shift the later lines";
}

TEST_F(DataSelectionOptions, ImportAnsweredNoReadsNothing)
{
    WriteSettingString(QStringLiteral("value1"), QStringLiteral("false"));
    ScriptedResponder r;
    show(r, [&] {
        r.answer(platform::mrNo);
        control<QPushButton>("Button13")->click();
        control<QPushButton>("Button4")->click();
    });
    EXPECT_TRUE(r.allAnswered());
    // The two entries are the window itself and the question; a file dialog would be a third.
    EXPECT_EQ(r.shown().size(), 2u) << "no file dialog";
}

// Each check box is ticked exactly when its setting equals its "on" text.
TEST_F(DataSelectionOptions, CheckBoxesCompareTheirSettingExactly)
{
    // The "on" text differs in case from setting to setting ("true", "TRUE", "True"). Five of the
    // "other" texts are the same word in another case, so a comparison ignoring case would fail
    // here.
    const struct {
        const char *box, *setting, *on, *other;
    } cases[] = {
        {"CheckBox1", "value1", "true", "True"},         {"CheckBox8", "RoundON", "TRUE", "True"},
        {"CheckBox23", "HaigouFASaiKeisan", "True", "true"}, {"CheckBox17", "GenbaHaigoKeiryoMake", "True", "TRUE"},
        {"CheckBox20", "80percent", "True", "true"},     {"CheckBox15", "HinkanDataMRyudoIsHaigoPlantMRyudo", "true", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        WriteSettingString(QString::fromLatin1(c.setting), QString::fromLatin1(c.on));
        // CopyToForm fills the controls from the settings without showing the window. The second
        // call must also clear the tick left by the first.
        w.CopyToForm();
        EXPECT_TRUE(box(c.box)->isChecked());
        WriteSettingString(QString::fromLatin1(c.setting), QString::fromLatin1(c.other));
        w.CopyToForm();
        EXPECT_FALSE(box(c.box)->isChecked());
    }
}

// Settings are read by rules of their own: an empty text may stand for a choice other than the
// first, as with SeirekiHyouki, whose group then shows index 2.
TEST_F(DataSelectionOptions, OtherControlsFollowTheirReadingRules)
{
    const auto set = [](const char *name, const char *value) {
        WriteSettingString(QString::fromLatin1(name), QString::fromUtf8(value));
    };
    set("value2", "");
    set("SaikotsuMitsuHoseiSelect", "9");
    set("KagamiMonthHide", "FULLDATE");
    set("BrevantoHidukeSet", "2");
    set("SeirekiHyouki", "");
    set("GozaiDefUpdateSelect", "");
    set("MrsDataUpdateSelect", "1");
    set("GoukakuHanteiKeisan", "");
    set("GraphColor", "255");
    set("Color80", "");
    w.CopyToForm();
    EXPECT_EQ(w.Edit10->text(), QStringLiteral("1"));
    EXPECT_EQ(w.RadioGroup7->itemIndex(), 2);
    EXPECT_TRUE(w.CheckBox10->isChecked());
    EXPECT_FALSE(w.CheckBox9->isChecked());
    EXPECT_EQ(w.RadioGroup3->itemIndex(), 2);
    EXPECT_EQ(w.RadioGroup6->itemIndex(), 2);
    EXPECT_EQ(w.RadioGroup2->itemIndex(), 2);
    EXPECT_EQ(w.RadioGroup4->itemIndex(), 1);
    EXPECT_EQ(w.RadioGroup5->itemIndex(), 1);
    EXPECT_EQ(BoxColour(w.Edit11), 255);
    EXPECT_EQ(BoxColour(w.Edit1), 0) << "an empty line colour is black";

    // A text that is none of "0" to "2" leaves the update choice as it was.
    set("MrsDataUpdateSelect", "x");
    w.CopyToForm();
    // The 1 is carried over from the previous CopyToForm on the same window. In a window that
    // never had a choice the same "x" gives -1, as the last test shows.
    EXPECT_EQ(w.RadioGroup4->itemIndex(), 1);
}

TEST_F(DataSelectionOptions, AColourThatIsNotANumberShowsItsDefaultAndTheRestIsShown)
{
    WriteSettingString(QStringLiteral("GraphColor"), QStringLiteral("黄色"));
    WriteSettingString(QStringLiteral("BrevantoHidukeSet"), QStringLiteral("1.5"));
    WriteSettingString(QStringLiteral("Color80"), QStringLiteral("red"));
    WriteSettingString(QStringLiteral("GraphColorMrs"), QStringLiteral("255"));
    WriteSettingString(QStringLiteral("Color50"), QStringLiteral("16711680"));
    WriteSettingString(QStringLiteral("OpeningScreenPath"), QStringLiteral("/pic.png"));
    ScriptedResponder r;
    show(r, [&] { control<QPushButton>("Button4")->click(); });
    EXPECT_TRUE(r.texts().isEmpty()) << "no error box";
    // Colours are numbers with red in the lowest byte, then green, then blue: 65535 = 255 + 255 ×
    // 256 is yellow, and 255 below is pure red.
    EXPECT_EQ(BoxColour(w.Edit11), 65535);
    EXPECT_EQ(BoxColour(w.Edit12), 255);
    // "1.5" is no whole number and falls back to index 0, whereas a whole number without a choice,
    // such as "7", selects nothing.
    EXPECT_EQ(w.RadioGroup3->itemIndex(), 0);
    EXPECT_EQ(BoxColour(w.Edit1), 0);
    EXPECT_EQ(BoxColour(w.Edit2), 16711680);
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("/pic.png"));
}

TEST_F(DataSelectionOptions, ShowingWritesTheMissingDefaults)
{
    WriteSettingString(QStringLiteral("RoundON"), QStringLiteral("TRUE"));
    ScriptedResponder r;
    show(r, [&] { control<QPushButton>("Button4")->click(); });
    EXPECT_EQ(ReadSettingString(QStringLiteral("value2")), QStringLiteral("1"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("Prn_HaigoVKetaFloat1")), QStringLiteral("true"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("GraphColorMrsRange")), QStringLiteral("65535"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("TOHINKANKAKUBINRYUDOAUTO")), QStringLiteral("False"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("RoundON")), QStringLiteral("TRUE")) << "a present value stays";
    // The test set only RoundON, so this tick comes from a default, which must have been written
    // before the controls were filled.
    EXPECT_TRUE(w.CheckBox3->isChecked());
    EXPECT_TRUE(w.CheckBox8->isChecked());
}

// "設定" stores the options of its column, "保存" those of its column as well, "閉じる" none but CheckBox17.
TEST_F(DataSelectionOptions, EachButtonStoresItsOptions)
{
    // click toggles, so a box that is already ticked gets cleared. CheckBox9 is left out; with it
    // clear and CheckBox10 ticked, KagamiMonthHide is stored as FULLDATE.
    const auto tickAll = [this] {
        for (QCheckBox *b : w.findChildren<QCheckBox *>())
            if (b != w.CheckBox9)
                b->click();
    };
    const auto stored = [](const char *name) { return ReadSettingString(QString::fromUtf8(name)); };
    KankyouDataCheck();
    {
        ScriptedResponder r;
        show(r, [&] {
            tickAll();
            // The options ticked and not stored: closing asks, and "はい" closes without saving.
            r.answer(platform::mrYes);
            control<QPushButton>("Button4")->click();
        });
        EXPECT_EQ(stored("value1"), QStringLiteral("false"));
        EXPECT_EQ(stored("GenbaHaigoKeiryoMake"), QStringLiteral("True")) << "stored at the click";
    }
    {
        ScriptedResponder r;
        show(r, [&] {
            // The same window is shown again and its controls are reloaded from the settings.
            // CheckBox1 is therefore clear once more and this click ticks it, while CheckBox17,
            // stored as "True" at its earlier click, is turned off.
            tickAll();
            w.Edit10->setText(QStringLiteral("0"));
            w.RadioGroup6->setItemIndex(1);
            control<QPushButton>("Button3")->click();
        });
        EXPECT_EQ(stored("value1"), QStringLiteral("true"));
        EXPECT_EQ(stored("RoundON"), QStringLiteral("TRUE"));
        EXPECT_EQ(stored("HaigouFASaiKeisan"), QStringLiteral("True"));
        EXPECT_EQ(stored("KagamiMonthHide"), QStringLiteral("FULLDATE"));
        EXPECT_EQ(stored("value2"), QStringLiteral("0"));
        EXPECT_EQ(stored("SeirekiHyouki"), QStringLiteral("1"));
        EXPECT_EQ(stored("GenbaHaigoKeiryoMake"), QStringLiteral("False")) << "clicked again";
        EXPECT_TRUE(stored("80percent").isEmpty()) << "a 保存 option";
        EXPECT_TRUE(stored("MrsCutLineString").isEmpty());
    }
    {
        ScriptedResponder r;
        show(r, [&] {
            // The box was ticked at the previous showing but its setting stayed empty, so it
            // starts clear and one click ticks it.
            w.CheckBox20->click();
            w.Edit10->clear();
            control<QPushButton>("BitBtn1")->click();
        });
        EXPECT_EQ(stored("80percent"), QStringLiteral("True"));
        // This option was not ticked in this showing, yet it is stored: 保存 writes "False" where 設定
        // left the setting empty.
        EXPECT_EQ(stored("MrsCutLineString"), QStringLiteral("False"));
        EXPECT_EQ(stored("TOHINKANKAKUBINRYUDOAUTO"), QStringLiteral("False"));
        EXPECT_EQ(stored("value2"), QStringLiteral("1")) << "an empty box stores 1";
        EXPECT_EQ(stored("選択プラント"), QStringLiteral("本社")) << "保存 also sets the folder";
    }
}

// CopyToForm applies the enabled state as well, so it is right before any click, and the click
// then switches it at once.
TEST_F(DataSelectionOptions, LineControlsFollowCheckBox20)
{
    WriteSettingString(QStringLiteral("80percent"), QStringLiteral("False"));
    w.CopyToForm();
    EXPECT_FALSE(w.Edit1->isEnabled());
    EXPECT_FALSE(w.CheckBox21->isEnabled());
    w.CheckBox20->click();
    EXPECT_TRUE(w.Edit4->isEnabled());
    EXPECT_TRUE(w.LabelAvg->isEnabled());
    EXPECT_TRUE(w.CheckBox21->isEnabled());
}

TEST_F(DataSelectionOptions, ColoursAreChosenInTheColourDialog)
{
    KankyouDataCheck();
    ScriptedResponder r;
    show(r, [&] {
        // Each dialog is queued just before the button that opens it: the first is accepted with
        // blue, the second cancelled.
        r.window(QStringLiteral("QColorDialog"), [](QWidget *dialog) {
            static_cast<QColorDialog *>(dialog)->setCurrentColor(QColor(0, 0, 255));
            return mrOk;
        });
        control<QPushButton>("Button8")->click();
        r.window(QStringLiteral("QColorDialog"), [](QWidget *) { return platform::mrCancel; });
        control<QPushButton>("Button9")->click();
        control<QPushButton>("Button3")->click();
    });
    EXPECT_TRUE(r.allAnswered());
    // Blue is the highest byte: 255 × 65536 = 16711680. The cancelled dialog leaves GraphColorMrs
    // at 65535.
    EXPECT_EQ(ReadSettingString(QStringLiteral("GraphColor")), QStringLiteral("16711680"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("GraphColorMrs")), QStringLiteral("65535"));
}

// Index -1 means that no choice is selected. Storing must then skip the group, or opening the
// window and pressing 設定 would replace a value it could not show.
TEST_F(DataSelectionOptions, AChoiceNamedByNoSettingKeepsItsSetting)
{
    KankyouDataCheck();
    WriteSettingString(QStringLiteral("BrevantoHidukeSet"), QStringLiteral("7"));
    WriteSettingString(QStringLiteral("MrsDataUpdateSelect"), QStringLiteral("x"));
    ScriptedResponder r;
    show(r, [&] {
        EXPECT_EQ(w.RadioGroup3->itemIndex(), -1);
        EXPECT_EQ(w.RadioGroup4->itemIndex(), -1);
        control<QPushButton>("Button3")->click();
    });
    EXPECT_EQ(ReadSettingString(QStringLiteral("BrevantoHidukeSet")), QStringLiteral("7"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("MrsDataUpdateSelect")), QStringLiteral("x"));
}
