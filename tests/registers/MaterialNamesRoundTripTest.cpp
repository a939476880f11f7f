// Every material register window keeps one rule for the name and the texts beside it: a name padded with blanks
// (half-width or full-width) is the one record of the name without them, and a print name, origin or supplier
// with a control character or longer than its field is refused with a message, never stored or cut.
#include "MaterialWindowTestSupport.h"

#include <QDirIterator>
#include <algorithm>
#include <QRegularExpression>
#include <functional>
#include <memory>

#include "registers/windows/TFormAsfalt.h"
#include "registers/windows/TFormGanryo.h"
#include "registers/windows/TFormIsiko.h"
#include "registers/windows/TFormKaisituzai.h"
#include "registers/windows/TFormSaikotu.h"
#include "registers/windows/TFormSinkotu.h"
#include "registers/windows/TFormTenkazai.h"
#include "registers/windows/TFormTenkazairyo.h"
#include "support/HostileNames.h"

using namespace matwin;

namespace {

// The material register windows, each made fresh.
struct MaterialWindowMaker {
    const char *windowClass;
    std::function<std::unique_ptr<TMaterialWindow>()> make;
};

template <class W> MaterialWindowMaker maker(const char *name)
{
    return {name, [] { return std::unique_ptr<TMaterialWindow>(new W); }};
}

const std::vector<MaterialWindowMaker> &MaterialWindows()
{
    static const std::vector<MaterialWindowMaker> windows = {
        maker<TFormAsfalt>("TFormAsfalt"),   maker<TFormKaisituzai>("TFormKaisituzai"),
        maker<TFormTenkazai>("TFormTenkazai"), maker<TFormIsiko>("TFormIsiko"),
        maker<TFormGanryo>("TFormGanryo"),   maker<TFormTenkazairyo>("TFormTenkazairyo"),
        maker<TFormSaikotu>("TFormSaikotu"), maker<TFormSinkotu>("TFormSinkotu"),
    };
    return windows;
}

// The classes of the source tree that derive from the material window: a window added later is walked too.
QStringList MaterialWindowClassesOfSourceTree()
{
    const QRegularExpression definition(QStringLiteral("\\bclass\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+TMaterialWindow\\b"));
    QStringList classes;
    QDirIterator it(QStringLiteral(KOBRANT_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (auto m = definition.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
            classes << m.next().captured(1);
    }
    classes.sort();
    return classes;
}

using MaterialNames = MaterialWindowFixture;

void typeAndSave(TMaterialWindow &w, const QString &name, const QString &printName = QStringLiteral("印刷"),
                 const QString &origin = {}, const QString &supplier = {})
{
    menu(&w, "NewItem");
    type(w.ComboBox1, name);
    type(w.ComboBox2, QStringLiteral("2024/04/01"));
    type(w.Edit1, printName);
    type(w.Edit2, origin);
    type(w.Edit3, supplier);
    press(&w, "BitBtn1");
}

} // namespace

TEST(MaterialWindowList, HoldsEveryMaterialWindowOfTheSourceTree)
{
    QStringList listed;
    for (const auto &m : MaterialWindows())
        listed << QString::fromLatin1(m.windowClass);
    listed.sort();
    EXPECT_EQ(listed, MaterialWindowClassesOfSourceTree());
}

// " N1 ", "N1　" and "　N1\t" are the material N1: one name in the list, and storing the others over it asks.
TEST_F(MaterialNames, PaddedNamesAreOneRecordInEveryMaterialRegister)
{
    for (const auto &m : MaterialWindows()) {
        SCOPED_TRACE(m.windowClass);
        auto w = m.make();
        w->show();
        bool first = true;
        for (const auto &[typed, stored] : hostilenames::PaddedNames()) {
            SCOPED_TRACE(typed.toStdString());
            ScriptedResponder r;
            r.answerAllWith(platform::mrYes);
            typeAndSave(*w, typed);
            EXPECT_EQ(w->nameText(), stored) << "the box shows the name stored";
            const auto questions = std::count_if(r.shown().begin(), r.shown().end(), [](const platform::Shown &s) {
                return s.kind == platform::Shown::Question;
            });
            EXPECT_EQ(questions, first ? 0 : 1) << "storing over the one record asks, a first store does not";
            first = false;
        }
        menu(w.get(), "NewItem");
        const QStringList names = dropDown(w->ComboBox1);
        EXPECT_EQ(names.count(QStringLiteral("N1")), 1) << names.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(names.size(), 1) << names.join(QLatin1Char('|')).toStdString();
        // Picked back, the record holds the name as stored.
        ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("N1")));
        EXPECT_EQ(w->nameText(), QStringLiteral("N1"));
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("印刷"));
    }
}

// What each text beside the name refuses: a control character a paste brings, a text longer than its record field
// (32 bytes: 16 full-width characters). Nothing is stored; the message names the box.
TEST_F(MaterialNames, TextsBesideTheNameAreRefusedNotCutInEveryMaterialRegister)
{
    const QString longText(17, QChar(0x3042)); // 34 bytes
    const struct {
        int box; // 1 印刷名, 2 産地, 3 納入者
        QString text;
        const char *named;
    } cases[] = {
        {1, longText, "印刷名"},           {1, QStringLiteral("印\t刷"), "印刷名"},
        {2, QStringLiteral("産\n地"), "産地"}, {2, longText, "産地"},
        {3, QStringLiteral("納\t入"), "納入者"}, {3, longText + QStringLiteral("x"), "納入者"},
    };
    for (const auto &m : MaterialWindows()) {
        SCOPED_TRACE(m.windowClass);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            auto w = m.make();
            w->show();
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            typeAndSave(*w, QStringLiteral("M1"), c.box == 1 ? c.text : QStringLiteral("印"),
                        c.box == 2 ? c.text : QString(), c.box == 3 ? c.text : QString());
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_TRUE(r.shown().front().text.contains(QString::fromUtf8(c.named))) << r.shown().front().text.toStdString();
            EXPECT_TRUE(dropDown(w->ComboBox1).isEmpty());
        }
        // The same texts padded are kept without their blanks.
        auto w = m.make();
        w->show();
        ScriptedResponder r;
        r.answerAllWith(platform::mrYes);
        typeAndSave(*w, QStringLiteral("M1"), QStringLiteral("\u3000印刷 "), QStringLiteral(" 産地"), QStringLiteral("納入\u3000"));
        menu(w.get(), "NewItem");
        ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("M1")));
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("印刷"));
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("産地"));
        EXPECT_EQ(w->Edit3->text(), QStringLiteral("納入"));
    }
}
