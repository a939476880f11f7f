// The network and local path-set dialogs: sets, kind lists and the folders the opener applies.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>

#include "core/PathSets.h"
#include "core/SettingsStore.h"
#include "core/YearPlantFolders.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/TfNetpassForm.h"
#include "core/windows/TflocalpassForm.h"
#include "platform/Dialogs.h"
#include "platform/XmlDocument.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::mrNone;
using platform::mrOk;

namespace {

// The slash is added here, so callers pass a bare file name. The root is asked for again at each
// call.
QString inRoot(const QString &file) { return GetDataRootFolder() + QStringLiteral("/") + file; }

QStringList items(QComboBox *box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i)
        t << box->itemText(i);
    return t;
}

// Drops the box's list down and up again, as a click on its arrow does.
void dropDown(TDropDownComboBox *box)
{
    box->showPopup();
    box->hidePopup();
}

// texts[0] goes to the set name in ComboBox1 and texts[i + 1] to folderBoxes[i]. A list that is
// too short clears the remaining boxes, because QStringList::value gives an empty string past the
// end.
void fill(TPathSetForm &form, const QStringList &texts)
{
    form.ComboBox1->setEditText(texts.value(0));
    for (size_t i = 0; i < form.folderBoxes.size(); ++i)
        form.folderBoxes[i]->setEditText(texts.value(qsizetype(i) + 1));
}

// Shows the dialog modally; act drives it while it is shown and the dialog's own result is returned.
int show(TPathSetForm &form, ScriptedResponder &r, const QString &windowClass, const std::function<void()> &act)
{
    // The handler has to be registered before showModal, which does not return until the dialog
    // closes. Capturing act by reference is fine because showModal ends before this function does.
    r.window(windowClass, [&](QWidget *) {
        act();
        // mrNone leaves the closing to act, so each act ends with a click on the button that
        // closes the dialog.
        return mrNone;
    });
    return form.showModal();
}

} // namespace

TEST(PathSets, ASetIsSavedAsItsOwnFileAndLoadedAtTheNextShowing)
{
    TfNetpassForm form;
    ScriptedResponder r;
    const int result = show(form, r, QStringLiteral("TfNetpassForm"), [&] {
        EXPECT_TRUE(QFileInfo(GetDataRootFolder()).isDir()) << "made at showing";
        EXPECT_EQ(form.PathNameDocu, GetDataRootFolder());
        fill(form, {QStringLiteral("本社"), QStringLiteral("/qc"), QStringLiteral("//srv/qc"), QStringLiteral("/mix"),
                    QStringLiteral("//srv/mix")});
        // The set is saved with BitBtn5 before BitBtn1 closes the dialog. The checks below expect
        // both the file and the remembered set name.
        form.BitBtn5->click();
        form.BitBtn1->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(ReadSettingString(QStringLiteral("VESTROANETSAVEPASSDATANAME")), QStringLiteral("本社"));

    platform::XmlDocument doc;
    ASSERT_TRUE(doc.load(inRoot(QStringLiteral("本社.NN3"))));
    EXPECT_EQ(doc.encoding(), platform::XmlEncoding::Utf16);
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("メイン保存データ"));
    // Collecting tag and text in document order makes one comparison cover the names, the values,
    // their order and the absence of extra elements.
    QStringList order;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        order << e.tagName() + QLatin1Char('=') + e.text();
    // The elements follow the boxes: the name first, then folderBoxes 0 to 3 as quality control,
    // quality control on the network, mix design, mix design on the network.
    EXPECT_EQ(order, (QStringList{"保存名=本社", "品質管理保存先=/qc", "品質管理ネットワーク保存先=//srv/qc",
                                  "配合設計保存先=/mix", "配合設計ネットワーク保存先=//srv/mix"}));

    // The next showing loads the set chosen last, whatever the boxes held.
    fill(form, {QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    show(form, r, QStringLiteral("TfNetpassForm"), [&] {
        EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("本社"));
        EXPECT_EQ(form.folders(), (QStringList{"/qc", "//srv/qc", "/mix", "//srv/mix"}));
        form.BitBtn2->click();
    });

    // Its file gone, the boxes keep the texts of the last showing.
    QFile::remove(inRoot(QStringLiteral("本社.NN3")));
    // These texts tell the two sources apart: "x" must give way to the name kept in the settings,
    // while "a" to "d" stay because there is no file to load folders from.
    fill(form, {QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    show(form, r, QStringLiteral("TfNetpassForm"), [&] {
        EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("本社"));
        EXPECT_EQ(form.folders(), (QStringList{"a", "b", "c", "d"}));
        form.BitBtn2->click();
    });
    EXPECT_TRUE(r.allAnswered());
}

TEST(PathSets, IncompleteOrUnsafeSetsAreRefused)
{
    TflocalpassForm form;
    ScriptedResponder r;
    show(form, r, QStringLiteral("TflocalpassForm"), [&] {
        EXPECT_TRUE(form.ComboBox1->currentText().isEmpty()) << "no set chosen yet: all boxes empty";
        // The local dialog has two folder boxes, so this set has a name and a first folder but a
        // blank second one.
        fill(form, {QStringLiteral("事務所"), QStringLiteral("/qc"), QString()});
        // The reply is queued before the click because the message box comes up inside click().
        r.answer(mrOk);
        form.BitBtn5->click();
        // The folders are complete this time, so only the name can be refused. Used as a file
        // name, "../外" would put the set one folder above the data root.
        fill(form, {QStringLiteral("../外"), QStringLiteral("/qc"), QStringLiteral("/mix")});
        r.answer(mrOk);
        form.BitBtn5->click();
        // The refused set is still unsaved: closing asks, and "破棄" drops it.
        r.answer(platform::mrNo);
        form.BitBtn2->click();
    });
    // The texts are in the order the boxes appeared. value() turns a missing box into a failed
    // comparison instead of an index out of range.
    EXPECT_EQ(r.texts().value(0), QStringLiteral("空白部分があります。"));
    EXPECT_EQ(r.texts().value(1), FolderNameError());
    EXPECT_TRUE(QDir(GetDataRootFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(testenv::documents() + QStringLiteral("/外.NN4")));
    EXPECT_TRUE(ReadSettingString(QStringLiteral("VESTROANETSAVEPASSDATANAMELOCAL")).isEmpty()) << "閉じる stores nothing";
}

TEST(PathSets, SetNamesAreListedAndChosenFromComboBox1)
{
    // No dialog has been shown yet to make the folder, and the sets below are written straight
    // into it.
    EnsureDataRootFolder();
    XMLMainPutData(LocalPathSets(), QStringLiteral("A"), {QStringLiteral("/a1"), QStringLiteral("/a2")});
    XMLMainPutData(LocalPathSets(), QStringLiteral("B"), {QStringLiteral("/b1"), QStringLiteral("/b2")});
    // A network set beside the local ones shows that the local dialog lists only its own kind: "N"
    // must not turn up in the names.
    XMLMainPutData(NetworkPathSets(), QStringLiteral("N"), {});
    // Saving under an existing name replaces the set whole.
    XMLMainPutData(LocalPathSets(), QStringLiteral("B"), {QStringLiteral("/b3"), QString()});

    TflocalpassForm form;
    dropDown(form.ComboBox1);
    QStringList names = items(form.ComboBox1);
    // Sorting keeps the check independent of the order in which the files are listed.
    names.sort();
    EXPECT_EQ(names, (QStringList{"A", "B"}));
    EXPECT_EQ(QDir(QDir::currentPath()), QDir(GetDataRootFolder())) << "the list leaves the data root current";
    const int b = form.ComboBox1->findText(QStringLiteral("B"));
    form.ComboBox1->setCurrentIndex(b);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand to load the set.
    emit form.ComboBox1->activated(b);
    // The empty second folder proves the replacement: had the two savings of "B" been merged,
    // "/b2" would still be here.
    EXPECT_EQ(form.folders(), (QStringList{"/b3", ""}));
}

// Each folder kind keeps the folders registered for it: no folder twice, the last registered last.
TEST(PathSets, RegisteredFoldersFillTheirDropDown)
{
    TfNetpassForm form;
    TDropDownComboBox *qc = form.folderBoxes.at(0);
    QPushButton *registerQc = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    // Ties the button found by name to the first folder box, so that the clicks below register
    // what is typed into qc.
    ASSERT_EQ(form.registerButtons.at(0), registerQc);
    // The second "/a" moves the folder behind "/b", giving "/b", "/a". "/A" and "/a/" differ in
    // case or in the final slash and count as folders of their own, and the empty text adds
    // nothing.
    for (const QString &folder : {QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/a"), QStringLiteral("/A"),
                                  QStringLiteral("/a/"), QString()}) {
        qc->setEditText(folder);
        registerQc->click();
    }
    // This text is never registered. Dropping the list down refills the items but must leave what
    // is being typed alone.
    qc->setEditText(QStringLiteral("typed"));
    dropDown(qc);
    EXPECT_EQ(items(qc), (QStringList{"/b", "/a", "/A", "/a/"}));
    EXPECT_EQ(qc->currentText(), QStringLiteral("typed"));

    platform::XmlDocument doc;
    ASSERT_TRUE(doc.load(inRoot(QStringLiteral("品管パス.HI1"))));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("パス"));
    EXPECT_EQ(doc.documentElement().firstChildElement().tagName(), QStringLiteral("保存先"));

    // Each box has its own list; the local dialog's lists are others again.
    TDropDownComboBox *mixNet = form.folderBoxes.at(3);
    mixNet->setEditText(QStringLiteral("//srv/mix"));
    form.findChild<QPushButton *>(QStringLiteral("BitBtn4"))->click();
    dropDown(mixNet);
    EXPECT_EQ(items(mixNet), QStringList{QStringLiteral("//srv/mix")});
    EXPECT_TRUE(QFileInfo::exists(inRoot(QStringLiteral("配合ネットワークパス.HA2"))));
    // The local list has the same base name as the network one filled above, so only the extension
    // keeps them apart.
    EXPECT_TRUE(XMLList(QStringLiteral(".LH1"), QStringLiteral("品管パス")).isEmpty());
}

TEST(PathSets, AMalformedListIsAnErrorBox)
{
    EnsureDataRootFolder();
    QFile f(inRoot(QStringLiteral("配合パス.LH2")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Both elements are left open, so the XML parser has to reject the file.
    f.write("<パス><保存先>");
    // Closing flushes the text to disk before the drop-down reads it.
    f.close();
    TflocalpassForm form;
    ScriptedResponder r;
    r.answer(mrOk);
    dropDown(form.folderBoxes.at(1));
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().front().kind, platform::Shown::Error);
}

TEST(PathSets, ApplyingASetStoresOnlyItsFilledFolders)
{
    const auto setting = [](const char *name) { return ReadSettingString(QString::fromLatin1(name)); };
    // A known old value in each setting lets the checks tell a setting left alone from one that
    // was cleared.
    for (const char *name : {"qx09passdata", "HaigoDataPath09F", "HaigoDataPath09", "HaigoDataPath09FHaigou"})
        WriteSettingString(QString::fromLatin1(name), QStringLiteral("old"));
    ApplyNetworkPathSet(QStringLiteral("/qc"), QString(), QStringLiteral("/mix"), QString());
    EXPECT_EQ(setting("qx09passdata"), QStringLiteral("/qc"));
    EXPECT_EQ(setting("HaigoDataPath09F"), QStringLiteral("old"));
    EXPECT_EQ(setting("HaigoDataPath09"), QStringLiteral("/mix"));
    EXPECT_EQ(setting("HaigoDataPath09FHaigou"), QStringLiteral("old"));

    ApplyLocalPathSet(QStringLiteral("/qc2"), QString());
    EXPECT_EQ(setting("qx09passdata"), QStringLiteral("/qc2"));
    EXPECT_EQ(setting("HaigoDataPath09"), QStringLiteral("/mix")) << "an empty mix-design folder changes nothing";
    EXPECT_EQ(setting("HaigoDataPath09FHaigou"), QStringLiteral("old"));
    // A filled mix-design folder replaces HaigoDataPath09 and also empties HaigoDataPath09FHaigou,
    // which the call with an empty folder left at "old". HaigoDataPath09F is not touched by local
    // sets.
    ApplyLocalPathSet(QString(), QStringLiteral("/mix2"));
    EXPECT_EQ(setting("HaigoDataPath09"), QStringLiteral("/mix2"));
    EXPECT_TRUE(setting("HaigoDataPath09FHaigou").isEmpty());
    EXPECT_EQ(setting("HaigoDataPath09F"), QStringLiteral("old"));
}
