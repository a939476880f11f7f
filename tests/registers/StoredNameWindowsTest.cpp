// Every register window that stores a typed name refuses one its database field or the code page cannot hold.
#include <functional>

#include <QLineEdit>
#include <QPushButton>

#include "GozaiRegisterTestSupport.h"
#include "core/TdekiDm.h"
#include "registers/MaterialRegisters.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TFormAsfalt.h"
#include "registers/windows/TFormEditRyudoKikaku.h"
#include "registers/windows/TfEditGozaiDef.h"
#include "registers/windows/TfFormPlant.h"
#include "registers/windows/TfRyudokikakuSave.h"
#include "registers/windows/TfSiryoutouroku.h"
#include "registers/windows/TfrmEditKongoukikaku.h"
#include "registers/windows/Tfsimei.h"
#include "support/ScriptedResponder.h"

namespace {

class StoredNameWindows : public GozaiRegisterTest {
protected:
    void SetUp() override
    {
        GozaiRegisterTest::SetUp();
        FreeMaterialRegisters();
        dekiDm().CheckFileDB();
        dekiDm().CheckFileDBHaigou();
    }
    void TearDown() override
    {
        FreeMaterialRegisters();
        GozaiRegisterTest::TearDown();
    }
};

// One window: how a name is typed and stored there, and the rows that stores add to.
struct WindowCase {
    const char *window;
    const char *what;  // the box as the message names it
    int maxBytes;      // the most CP932 bytes of its field
    // Shows the window, types name, calls beforeSaving and presses the window's save button.
    std::function<void(const QString &name, const std::function<void()> &beforeSaving)> store;
    bool haigou;       // the rows are in the mix-design database (else the quality-control one)
    const char *rows;  // counts the rows stored
};

using BeforeSaving = std::function<void()>;

template <typename W> void typeAndPress(const QString &name, const BeforeSaving &beforeSaving, QPushButton *W::*button)
{
    W w;
    w.show();
    w.ComboBox1->setEditText(name);
    beforeSaving();
    (w.*button)->click();
}

// A window whose name box is ComboBox1 and whose save is one button.
template <typename W, QPushButton *W::*button> void typeAndPress(const QString &name, const BeforeSaving &beforeSaving)
{
    typeAndPress(name, beforeSaving, button);
}

const WindowCase kWindows[] = {
    {"TFormAsfalt", "材料名", 32,
     [](const QString &name, const BeforeSaving &beforeSaving) {
         TFormAsfalt w;
         w.show();
         w.ComboBox1->setEditText(name);
         w.ComboBox2->setEditText(QStringLiteral("2024/04/01"));
         beforeSaving();
         w.BitBtn1->click();
     },
     true, "select count(*) from REKISEIZAIHAIGOU"},
    {"TfFormPlant", "プラント名", 32, typeAndPress<TfFormPlant, &TfFormPlant::BitBtn1>, false,
     "select count(*) from PLANT"},
    {"Tfsimei", "氏名", 32, typeAndPress<Tfsimei, &Tfsimei::Button1>, false, "select count(*) from SIMEI"},
    {"TfSiryoutouroku", "試料名(登録名)", 256,
     [](const QString &name, const BeforeSaving &beforeSaving) {
         TfSiryoutouroku w;
         w.show();
         w.ComboBox1->setEditText(name);
         w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("石粉")));
         beforeSaving();
         w.Button3->click();
     },
     false, "select count(*) from SIRYOUMEIDB"},
    {"TfRyudokikakuSave", "粒度規格名", 32, typeAndPress<TfRyudokikakuSave, &TfRyudokikakuSave::BitBtn2>, false,
     "select count(*) from RyudoKikaku"},
    {"TFormEditRyudoKikaku", "粒度規格名", 32, typeAndPress<TFormEditRyudoKikaku, &TFormEditRyudoKikaku::BitBtn1>,
     true, "select count(*) from HAIGORYUDO"},
    {"TfrmEditKongoukikaku", "混合物規格名", 32, typeAndPress<TfrmEditKongoukikaku, &TfrmEditKongoukikaku::Button1>,
     true, "select count(*) from KONGOUKIKAKU"},
    {"TfEditGozaiDef", "合材名", 128, typeAndPress<TfEditGozaiDef, &TfEditGozaiDef::BitBtn1>, false,
     "select count(*) from GOUZAITOUROKU"},
};

} // namespace

// Two names that differ only in a character CP932 lacks would both be stored as "?衝突", the second replacing the
// first; a name longer than its field would be cut or refused by the database in English. Each is refused with a
// message naming the characters or the length, and nothing is stored.
TEST_F(StoredNameWindows, NamesOutsideCp932OrLongerThanTheirFieldAreRefusedWhereTyped)
{
    for (const WindowCase &c : kWindows) {
        SCOPED_TRACE(c.window);
        const auto count = [&] {
            const QString sql = QString::fromLatin1(c.rows);
            return (c.haigou ? haigou(sql) : quality(sql)).toInt();
        };
        const QString what = QString::fromUtf8(c.what);
        const struct {
            QString name;
            QString named; // what the message must name
        } names[] = {
            {QStringLiteral("😀衝突"), QStringLiteral("「😀」")},
            {QStringLiteral("😁衝突"), QStringLiteral("「😁」")},
            {QStringLiteral("𠀋"), QStringLiteral("「𠀋」")},
            {QString(c.maxBytes + 1, QLatin1Char('a')),
             QStringLiteral("半角%1文字（全角%2文字）まで").arg(c.maxBytes).arg(c.maxBytes / 2)},
        };
        for (const auto &n : names) {
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            int before = -1;
            c.store(n.name, [&] { before = count(); });
            ASSERT_FALSE(r.shown().empty()) << n.name.toStdString();
            const QString message = r.shown().front().text;
            EXPECT_TRUE(message.startsWith(what) && message.contains(n.named)) << message.toStdString();
            EXPECT_EQ(count(), before) << n.name.toStdString();
        }
    }
}
