// Every register window that stores a typed name refuses one its database field or the code page cannot hold, and
// keeps the one rule of stored names: blanks at the ends are no part of a name, blanks alone and control characters
// are refused.
#include <algorithm>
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
#include "support/HostileNames.h"
#include "support/ScriptedResponder.h"

namespace {

using StoredNameWindows = RegisterWindowsTest;

// One window: how a name is typed and stored there, and the rows that stores add to.
struct WindowCase {
    const char *window;
    const char *what;  // the box as the message names it
    int maxBytes;      // the most CP932 bytes of its field
    // Shows the window, types name, calls beforeSaving and presses the window's save button; what the name box
    // shows then.
    std::function<QString(const QString &name, const std::function<void()> &beforeSaving)> store;
    bool haigou;       // the rows are in the mix-design database (else the quality-control one)
    const char *rows;  // counts the rows stored
    const char *named; // counts the rows stored under the name %1
    bool asksOverwrite = true; // false where a row is its name alone: storing it again replaces nothing
};

using BeforeSaving = std::function<void()>;

template <typename W>
QString typeAndPress(const QString &name, const BeforeSaving &beforeSaving, QPushButton *W::*button)
{
    W w;
    w.show();
    w.ComboBox1->setEditText(name);
    beforeSaving();
    (w.*button)->click();
    return w.ComboBox1->currentText();
}

// A window whose name box is ComboBox1 and whose save is one button.
template <typename W, QPushButton *W::*button>
QString typeAndPress(const QString &name, const BeforeSaving &beforeSaving)
{
    return typeAndPress(name, beforeSaving, button);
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
         return w.ComboBox1->currentText();
     },
     true, "select count(*) from REKISEIZAIHAIGOU", "select count(*) from REKISEIZAIHAIGOU where ZAIRYONAME='%1'"},
    {"TfFormPlant", "プラント名", 32, typeAndPress<TfFormPlant, &TfFormPlant::BitBtn1>, false,
     "select count(*) from PLANT", "select count(*) from PLANT where PLANTMEI='%1'"},
    {"Tfsimei", "氏名", 32, typeAndPress<Tfsimei, &Tfsimei::Button1>, false, "select count(*) from SIMEI",
     "select count(*) from SIMEI where SOKUTEISYA='%1'", false},
    {"TfSiryoutouroku", "試料名(登録名)", 256,
     [](const QString &name, const BeforeSaving &beforeSaving) {
         TfSiryoutouroku w;
         w.show();
         w.ComboBox1->setEditText(name);
         w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("石粉")));
         beforeSaving();
         w.Button3->click();
         return w.ComboBox1->currentText();
     },
     false, "select count(*) from SIRYOUMEIDB", "select count(*) from SIRYOUMEIDB where SIRYOUMEI='%1'"},
    {"TfRyudokikakuSave", "粒度規格名", 32, typeAndPress<TfRyudokikakuSave, &TfRyudokikakuSave::BitBtn2>, false,
     "select count(*) from RyudoKikaku", "select count(*) from RyudoKikaku where Kikakumei='%1'"},
    {"TFormEditRyudoKikaku", "粒度規格名", 32, typeAndPress<TFormEditRyudoKikaku, &TFormEditRyudoKikaku::BitBtn1>,
     true, "select count(*) from HAIGORYUDO", "select count(*) from HAIGORYUDO where ZAIRYONAME='%1'"},
    {"TfrmEditKongoukikaku", "混合物規格名", 32, typeAndPress<TfrmEditKongoukikaku, &TfrmEditKongoukikaku::Button1>,
     true, "select count(*) from KONGOUKIKAKU", "select count(*) from KONGOUKIKAKU where ZAIRYONAME='%1'"},
    {"TfEditGozaiDef", "合材名", 128,
     [](const QString &name, const BeforeSaving &beforeSaving) {
         TfEditGozaiDef w;
         w.show();
         w.ComboBox1->setEditText(name);
         // What a product needs besides its name.
         w.Edit1->setText(QStringLiteral("印刷名"));
         w.ComboBox2->setEditText(QStringLiteral("[0]標準"));
         w.ComboBox3->setEditText(QStringLiteral("安定処理"));
         beforeSaving();
         w.BitBtn1->click();
         return w.ComboBox1->currentText();
     },
     false,
     "select count(*) from GOUZAITOUROKU", "select count(*) from GOUZAITOUROKU where GOUZAIMEI='%1'"},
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

// The one rule of stored names, walked over every register window: a name of blanks alone or with a tab or a line
// end in it is refused with a message and stores nothing; the blanks at a name's ends are no part of it, so " N1 "
// and "N1　" are stored as N1, one row, the second asking before it replaces the first.
TEST_F(StoredNameWindows, BlankNamesAndControlCharactersAreRefusedAndBlanksAtTheEndsDropped)
{
    for (const WindowCase &c : kWindows) {
        SCOPED_TRACE(c.window);
        const auto query = [&](const QString &sql) { return (c.haigou ? haigou(sql) : quality(sql)).toInt(); };
        const auto count = [&] { return query(QString::fromLatin1(c.rows)); };
        for (const QString &name : hostilenames::Refused()) {
            SCOPED_TRACE(name.toStdString());
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            int before = -1;
            c.store(name, [&] { before = count(); });
            EXPECT_FALSE(r.shown().empty()) << "refused without a word";
            EXPECT_EQ(count(), before);
        }
        bool first = true;
        for (const auto &[typed, stored] : hostilenames::PaddedNames()) {
            SCOPED_TRACE(typed.toStdString());
            ScriptedResponder r;
            // The first stores; each other is the same record, and declining to replace it stores nothing.
            r.answerAllWith(first ? platform::mrOk : platform::mrNo);
            int before = -1;
            const QString shown = c.store(typed, [&] { before = count(); });
            EXPECT_EQ(query(QString::fromLatin1(c.named).arg(stored)), 1);
            EXPECT_EQ(count(), first ? before + 1 : before);
            if (first)
                EXPECT_EQ(shown, stored) << "the box shows the name stored";
            else
                EXPECT_EQ(std::any_of(r.shown().begin(), r.shown().end(),
                                      [](const platform::Shown &s) { return s.kind == platform::Shown::Question; }),
                          c.asksOverwrite)
                    << "storing over " << stored.toStdString();
            first = false;
        }
    }
}
