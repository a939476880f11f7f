// Closing every window that holds entries, as a person does: the window opened as the program opens it, an entry
// typed through the window system, then Escape, the close box and the window's closing button. Each of them asks
// before the entry is dropped (the question answered so that the window stays, with the entry) or keeps the entry
// (the window, opened again, still shows it). Then one entry of every kind the window has (a box, a list box typed
// into or chosen from, a cell, a tick) is made in turn, and closing asks before dropping each. Unchanged, a window
// closes at once, asking nothing. Every window class of the source tree is closed here or named, with the reason,
// among the windows that hold no entries, which are opened too to see that nothing in them takes typing.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtDebug>
#include <functional>
#include <map>
#include <set>
#include <memory>

#include "WindowClasses.h"
#include "app/TApplicationWindows.h"
#include "app/TDesignStepWindows.h"
#include "app/TFormSiyouZairyoSentaku.h"
#include "app/TfrmEditTallomere.h"
#include "app/TplOpenDialog.h"
#include "calc/leab/TfLeabMrsSetForm2.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormMrsZuhyo.h"
#include "calc/marshall/TFormMrsSim2.h"
#include "calc/marshall/TFormMrsZuhyoSim.h"
#include "calc/marshall/TFormSimulation.h"
#include "calc/mix/TFormHijyuhosei.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "calc/mix/TFormMokuhyoryudo.h"
#include "calc/mix/TFormSaiTenkaryo.h"
#include "calc/mix/TFormSaiyohijyu.h"
#include "calc/mix/TFormSinAsRyo.h"
#include "calc/mix/TFormSitunai.h"
#include "calc/mix/TFormYoteiIsikoryo.h"
#include "calc/mix/TfAtsuTenkaBackForm.h"
#include "calc/mix/TfNewRironMax2.h"
#include "calc/mix/TfSetAsKotuHaigoUnit.h"
#include "calc/sitemix/TFormGHSimulation.h"
#include "calc/sitemix/TFormGenbaHaigoHyo2.h"
#include "calc/sitemix/TFormGenbaHaigoSiken.h"
#include "calc/sitemix/TFormSaisyuGenbaHaigoHyo2.h"
#include "calc/sitemix/TFormSikenneriChusyutu.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/AddShikenPickLists.h"
#include "labtests/TfHuruiGouseiRyudoSet.h"
#include "labtests/TfHuruiwakeSikenSim.h"
#include "labtests/TfKijiEdit.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfMitudoKyusuiSim.h"
#include "labtests/TfMitudokyusuiKankyouSet.h"
#include "labtests/TfNewHuruiwakesiken.h"
#include "labtests/TfSelectData.h"
#include "labtests/TfSentakuDeleteForm.h"
#include "labtests/TfTestPickLists.h"
#include "labtests/TfkotuzaiSikenItiranHyou.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "platform/print/PageDocument.h"
#include "platform/print/PreviewWindow.h"
#include "print/frame/TFormSplash.h"
#include "print/leab/TfLeabPrintSet.h"
#include "print/preview/TfInjisentaku.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TPlant.h"
#include "registers/windows/TFormSelectSikensya.h"
#include "registers/windows/TFormSinkotu.h"
#include "registers/windows/TFormTenkabutsu.h"
#include "registers/windows/TKoumokuChangeForm.h"
#include "registers/windows/TfKaisituseijyo.h"
#include "registers/windows/TfSikenCyusyutu.h"
#include "registers/windows/TfSiryouitiran.h"
#include "settings/TfHaigoBackUpForm.h"
#include "settings/TfProbar2.h"
#include "settings/TfXMLConvert.h"
#include "settings/TfverForm.h"
#include "support/GridInput.h"
#include "support/TestEnvironment.h"
#include "support/TestScreen.h"

namespace {

// Window classes that hold no entry of the user's, or none that closing could drop, with the reason. Each that is
// made above is opened as the others are, and nothing in it may take typing; a base is opened as its windows.
const std::map<QString, QString> kClosingNoEntries = {
    {"Form", "the base of every window"},
    {"TDesignStepForm", "the base of the step windows, each closed here"},
    {"TBlendStepForm", "the base of the blend step windows, each closed here"},
    {"TMaterialWindow", "the base of the material windows, each closed here"},
    {"TfListSentaku", "the base of the pick lists, each named here"},
    {"TKoumokuChangeForm", "the base of the two item-name windows, each closed here"},
    {"TPathSetForm", "the base of the two data-folder windows, each closed here"},
    {"LeabMrsForm", "the base of the two LEAB Marshall windows, each closed here"},
    {"LeabSimWindow", "the base of the LEAB simulation windows, each closed here"},
    {"OneLeabSimWindow", "the base of the two LEAB simulation windows, each closed here"},
    {"TdekiDm", "the data module, no window"},
    {"TFormselect", "a list to pick data from"},
    {"Tfmeta", "the notice that a save is done"},
    {"TfTourokumeta", "the notice that a registration is under way"},
    {"TAbortForm", "the progress of a long command, with its 中断"},
    {"TfProbar2", "a progress bar"},
    {"TFormSplash", "the progress of building a print"},
    {"TFormKeisanRei", "a calculation example to read"},
    {"TFormMrsZoomGraph", "an enlarged Marshall chart to look at"},
    {"TfGouzaiConverter", "the product converter: a list of old products to carry over"},
    {"TfDefGozaiSentakuForm", "a list to pick a product from"},
    {"TfPlantBetuDataForm", "a list to pick a plant's data from"},
    {"TfCyokinSetForm", "one bin to pick: closing leaves the setting as it is"},
    {"TfrmEditRyudoRage", "a stored range to look at: its identifier picks one, its cells take no typing nor paste"},
    {"TfDataItiran", "a list to pick a test from"},
    {"TfDataItiranMitsudo", "a list to pick a density test from"},
    {"TfDatayomikomi", "a list to pick a stored sheet from"},
    {"TfKoujiItiran", "a list to pick a project from"},
    {"TfTakoujiSansyou", "a list to pick another project's test from"},
    {"TfSelectData", "a list to tick the dates to print"},
    {"TfSentakuDeleteForm", "a list to tick the tests to delete"},
    {"TfXMLConvert", "a list to tick the old records to convert"},
    {"TfHotbinKoujiNameIkatsuHenkou", "a list to tick the tests a project picked from the register is given to"},
    {"TfSiryouitiran", "a list to pick a sample name from"},
    {"TfInjisentaku", "a choice of what to print"},
    {"TplOpenDialog", "a list to pick a file to open"},
    {"TfverForm", "the version to read"},
    {"PreviewWindow", "a preview to look at and print"},
};

// Windows whose entries are no data of the user's but what a command asks for (a name to make, a day or a tester
// to pick, a page to preview): closing leaves the command, and asks nothing even with something typed.
const std::map<QString, QString> kClosingQueries = {
    {"TfSetName", "the name of what \"作成\" makes"},
    {"TfCalender", "a date to pick"},
    {"TFormSelectSikensya", "a tester to pick"},
    {"TfSelectHandOverPlant", "the plants to hand over"},
    {"TfHaigoBackUpForm", "the folder a backup is written to"},
    {"TfHuruiGouseiRyudoSet", "a combined gradation to pick"},
    {"TFormPrev", "the page and zoom of a preview"},
    {"TfPrevgamen", "the page and zoom of a preview"},
};

// Windows whose entries are not typed: how a person changes one, and how it reads.
struct ChangedEntry {
    std::function<void(QWidget *)> change;
    std::function<QString(QWidget *)> read;
};
const std::map<QString, ChangedEntry> kChangedEntries = {
    // The mix's name is what a pick of another mix replaces, and the material boxes show picks: the 粒度規格's
    // name typed into instead.
    {"TFormSiyouZairyoSentaku",
     {[](QWidget *w) {
          auto *box = w->findChild<QComboBox *>(QStringLiteral("ComboBox2"));
          box->setFocus();
          QTest::keyClicks(box->lineEdit(), QStringLiteral("12"));
      },
      [](QWidget *w) { return w->findChild<QComboBox *>(QStringLiteral("ComboBox2"))->currentText(); }}},
    // The print order of the tests: the first moved down.
    {"TfSikenCyusyutu",
     {[](QWidget *w) {
          auto *list = w->findChild<TDragListView *>(QStringLiteral("ListView1"));
          list->setCurrentItem(list->topLevelItem(0));
          QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("BitBtn2")), Qt::LeftButton);
      },
      [](QWidget *w) { return w->findChild<TDragListView *>(QStringLiteral("ListView1"))->Captions().join('|'); }}},
};

// Names the windows of a design run, as the run's windows hold them.
const std::map<QString, StepWindow> &kClosingStepWindows = StepWindowsOfRun();

// Windows the program shows without a modal run, beside their owner: the owner, and the owner's command that shows
// the window. The owner is run as the program runs it, the window opened by that command.
struct ModelessShowing {
    std::function<QWidget *(QWidget *window)> owner;
    std::function<void(QWidget *owner)> open;
    // The command hands values over into the window, to be stored there: they are changed entries at once.
    bool handsOverEntries = false;
};
std::function<void(QWidget *)> clickOn(const char *button)
{
    return [button](QWidget *owner) {
        QTest::mouseClick(owner->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    };
}
std::function<void(QWidget *)> menuCommand(const char *action)
{
    return [action](QWidget *owner) { owner->findChild<QAction *>(QLatin1String(action))->trigger(); };
}
QWidget *ownerWidget(QWidget *window) { return static_cast<platform::Form *>(window)->owningWindow(); }
QWidget *marshallWindow(QWidget *) { return TDesignStepWindows::current()->FormMrs; }
const std::map<QString, ModelessShowing> kModelessWindows = {
    {"TfHuruiwakeSikenSim", {ownerWidget, clickOn("BitBtn7")}},
    {"TfMitudoKyusuiSim", {ownerWidget, clickOn("Button1")}},
    {"TFormSimulation", {marshallWindow, clickOn("BitBtn6")}},
    {"TFormMrsSim2", {marshallWindow, clickOn("BitBtn7")}},
};

// The windows that are made where they are used (test windows, print windows, dialogs), made as they are there.
using Owned = OwnedWindows;
const std::map<QString, WindowMaker> &closingMadeWindows() { return WindowsMadeWhereUsed(); }

// A PreviewWindow needs its document to live as long as it does.
struct PreviewWithDocument {
    platform::PageDocument doc;
    std::unique_ptr<platform::PreviewWindow> window = std::make_unique<platform::PreviewWindow>(doc);
};

// --- typing an entry, as a person does ----------------------------------------------------------------------------

// An entry control the user has typed into, and where: a box of the window, or a cell of one of its grids.
struct TypedEntry {
    QPointer<QWidget> control;
    int col = -1;
    int row = -1;
    QString typed;
    QString before; // what it showed before it was typed
    std::function<QString()> read; // an entry that is not typed

    QString value() const
    {
        if (read)
            return read();
        if (!control)
            return QStringLiteral("(control gone)");
        if (auto *g = qobject_cast<platform::Grid *>(control))
            return g->cells(col, row);
        if (auto *c = qobject_cast<QComboBox *>(control))
            return c->currentText();
        if (auto *e = qobject_cast<QLineEdit *>(control))
            return e->text();
        if (auto *m = qobject_cast<QPlainTextEdit *>(control))
            return m->toPlainText();
        if (auto *m = qobject_cast<QTextEdit *>(control))
            return m->toPlainText();
        if (auto *s = qobject_cast<QAbstractSpinBox *>(control))
            return s->text();
        if (auto *b = qobject_cast<QAbstractButton *>(control))
            return b->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
        return {};
    }
    QString where() const
    {
        if (!control)
            return {};
        return col < 0 ? control->objectName()
                       : QStringLiteral("%1(%2, %3)").arg(control->objectName()).arg(col).arg(row);
    }
    // Where a key the person presses now goes: the control, or the grid's open cell.
    QWidget *focus() const
    {
        if (auto *g = qobject_cast<platform::Grid *>(control))
            if (QLineEdit *e = gridinput::editor(*g))
                return e;
        if (auto *c = qobject_cast<QComboBox *>(control); c && c->lineEdit())
            return c->lineEdit();
        return control;
    }
};

// Types "12" into the first entry of the window that takes it: the boxes and grids in the window's order, a grid's
// cells row by row. Empty when none takes it.
TypedEntry typeIntoShown(QWidget *window, const std::function<bool(QWidget *)> &wanted = {})
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!TakesTyping(w, window) || (wanted && !wanted(w)))
            continue;
        TypedEntry entry;
        entry.control = w;
        if (auto *g = qobject_cast<platform::Grid *>(w)) {
            int tries = 0;
            for (int r = g->fixedRows(); r < g->rowCount() && tries < 24; ++r)
                for (int c = g->fixedCols(); c < g->colCount() && tries < 24; ++c) {
                    if (g->rowHeights(r) <= 0 || g->colWidths(c) <= 0)
                        continue;
                    g->setCurrentCell(c, r);
                    if (g->col() != c || g->row() != r)
                        continue;
                    ++tries;
                    const QString before = g->cells(c, r);
                    g->setFocus();
                    gridinput::type(*g, QStringLiteral("12"));
                    gridinput::key(*g, Qt::Key_Return);
                    if (g->cells(c, r) != before) {
                        entry.col = c;
                        entry.row = r;
                        entry.before = before;
                        entry.typed = g->cells(c, r);
                        return entry;
                    }
                }
            continue;
        }
        const QString before = entry.value();
        w->setFocus();
        QTest::keyClicks(entry.focus(), QStringLiteral("12"));
        if (entry.value() != before) {
            entry.typed = entry.value();
            entry.before = before;
            return entry;
        }
    }
    return {};
}

// Tries attempt on the page shown and then, as a person turns to them, on the window's other tabs; the first entry
// it makes, or none.
TypedEntry onAnyPage(QWidget *window, const std::function<TypedEntry()> &attempt)
{
    TypedEntry entry = attempt();
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        for (int page = 0; !entry.control && page < tabs->count(); ++page)
            if (tabs->window() == window && tabs->isVisible() && tabs->isTabEnabled(page)) {
                tabs->setCurrentIndex(page);
                entry = attempt();
            }
    return entry;
}

// Every page of the window's tabs looked at in turn, as a person does before leaving it: showing a page is no entry.
void lookAtEveryPage(QWidget *window)
{
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        if (tabs->window() == window && tabs->isVisible())
            for (int page = 0; page < tabs->count(); ++page)
                if (tabs->isTabEnabled(page) && tabs->isTabVisible(page)) {
                    tabs->setCurrentIndex(page);
                    QCoreApplication::processEvents();
                }
}

// The first check box of the page shown ticked or cleared (with radios, else the first radio button not chosen
// chosen).
TypedEntry tickShown(QWidget *window, bool radios)
{
    for (QAbstractButton *box : window->findChildren<QAbstractButton *>()) {
        const bool radio = radios && qobject_cast<QRadioButton *>(box) && !box->isChecked();
        if ((!qobject_cast<QCheckBox *>(box) && !radio) || !ChangeableByHand(box, window))
            continue;
        TypedEntry entry;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        entry.control = box;
        entry.typed = entry.value();
        return entry;
    }
    return {};
}

// Another item of the first list box of the page shown that takes no typing chosen, as a person chooses it with
// the arrow keys.
TypedEntry chooseShown(QWidget *window)
{
    for (QComboBox *c : window->findChildren<QComboBox *>()) {
        if (c->isEditable() || c->count() < 2 || !ChangeableByHand(c, window))
            continue;
        TypedEntry entry;
        entry.control = c;
        const QString before = entry.value();
        c->setFocus();
        QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
        if (entry.value() != before) {
            entry.typed = entry.value();
            return entry;
        }
    }
    return {};
}

// The first entry of the window that takes typing, on any of its pages; else the first check box ticked or
// cleared, or the first radio button not chosen chosen.
TypedEntry typeAnEntry(QWidget *window)
{
    TypedEntry entry = onAnyPage(window, [window] { return typeIntoShown(window); });
    if (!entry.control)
        entry = tickShown(window, true);
    return entry;
}

// The kinds of entry a window may hold, each made as a person makes it on any page of the window: one of each
// kind the window has is made in turn, and closing must ask before dropping it.
struct EntryKind {
    const char *what;
    std::function<TypedEntry(QWidget *window)> make;
};
template <class... Controls> std::function<bool(QWidget *)> oneOf()
{
    return [](QWidget *w) { return (qobject_cast<Controls *>(w) || ...); };
}
const std::vector<EntryKind> &entryKinds()
{
    static const std::vector<EntryKind> kinds = {
        {"a box typed into",
         [](QWidget *window) {
             return onAnyPage(window, [window] {
                 return typeIntoShown(window, oneOf<QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox>());
             });
         }},
        {"a list box typed into",
         [](QWidget *window) {
             return onAnyPage(window, [window] { return typeIntoShown(window, oneOf<QComboBox>()); });
         }},
        {"a list box's choice",
         [](QWidget *window) { return onAnyPage(window, [window] { return chooseShown(window); }); }},
        {"a cell below the titles",
         [](QWidget *window) {
             return onAnyPage(window, [window] { return typeIntoShown(window, oneOf<platform::Grid>()); });
         }},
        {"a check box ticked",
         [](QWidget *window) { return onAnyPage(window, [window] { return tickShown(window, false); }); }},
    };
    return kinds;
}

// A value of the record shown rather than what picks it (a name, a date, a number chosen from a list): a cell of
// its grids, else a box that is no list, else any entry as typeAnEntry types it.
TypedEntry typeRecordValue(QWidget *window)
{
    for (const auto &wanted : {std::function<bool(QWidget *)>([](QWidget *w) {
                                   return qobject_cast<platform::Grid *>(w) != nullptr;
                               }),
                               std::function<bool(QWidget *)>([](QWidget *w) {
                                   return !qobject_cast<QComboBox *>(w) && !qobject_cast<QAbstractSpinBox *>(w);
                               })})
        if (TypedEntry entry = typeIntoShown(window, wanted); entry.control)
            return entry;
    return typeAnEntry(window);
}

// The window's closing button: a visible button, or an item of its menus, saying "閉じる", "キャンセル" or "終了".
std::function<void()> closingButton(QWidget *window)
{
    const auto closes = [](QString text) {
        text.remove(QLatin1Char('&'));
        return text.startsWith(QStringLiteral("閉じる")) || text.startsWith(QStringLiteral("キャンセル")) ||
               text.startsWith(QStringLiteral("終了"));
    };
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->window() == window && b->isVisible() && b->isEnabled() && closes(b->text()))
            return [b] { QTest::mouseClick(b, Qt::LeftButton); };
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *menu : bar->actions())
            if (menu->menu())
                for (QAction *a : menu->menu()->actions())
                    if (a->isEnabled() && closes(a->text()))
                        return [a] { a->trigger(); };
    return {};
}

// --- commands that show another record in place of the entries ---------------------------------------------------

// A pick the user makes: the control it is made in (null for a menu command), and the making.
struct ReplacingPick {
    QPointer<QWidget> control;
    QString before; // what the control showed before
    QString shown() const
    {
        if (auto *c = qobject_cast<QComboBox *>(control.data()))
            return c->currentText();
        if (auto *s = qobject_cast<QAbstractSpinBox *>(control.data()))
            return s->text();
        if (auto *e = qobject_cast<QLineEdit *>(control.data()))
            return e->text();
        if (auto *l = qobject_cast<QTreeWidget *>(control.data()))
            return l->currentItem() ? l->currentItem()->text(0) : QString();
        return {};
    }
};
using PickMaker = std::function<ReplacingPick(QWidget *window)>;

// Another item picked from the list of a box: the list opened (and refilled from its register, which holds little in
// a test's databases, so an item is added) and the item chosen.
PickMaker listPick(const char *box)
{
    return [box](QWidget *w) {
        auto *c = w->findChild<QComboBox *>(QLatin1String(box));
        if (!c)
            return ReplacingPick{};
        ReplacingPick pick{c, c->currentText()};
        c->showPopup();
        c->hidePopup();
        c->addItem(QStringLiteral("別の記録%1").arg(c->count()));
        const int index = c->count() - 1;
        c->setCurrentIndex(index);
        emit c->activated(index);
        return pick;
    };
}

// A date picked for the name shown, where a date alone loads nothing: a name given first when there is none.
PickMaker datePickForName(const char *nameBox, const char *dateBox)
{
    return [nameBox, pickDate = listPick(dateBox)](QWidget *w) {
        if (auto *name = w->findChild<QComboBox *>(QLatin1String(nameBox)); name && name->currentText().isEmpty())
            name->setEditText(QStringLiteral("添加材料A"));
        return pickDate(w);
    };
}

// The spinner turned one up.
PickMaker spinPick(const char *box)
{
    return [box](QWidget *w) {
        auto *s = w->findChild<QSpinBox *>(QLatin1String(box));
        if (!s)
            return ReplacingPick{};
        ReplacingPick pick{s, s->text()};
        s->setFocus();
        QTest::keyClick(s, s->value() < s->maximum() ? Qt::Key_Up : Qt::Key_Down);
        return pick;
    };
}

// Another number typed into the box that picks the set shown, the entry ended with Return.
PickMaker numberTyped(const char *box)
{
    return [box](QWidget *w) {
        auto *e = w->findChild<QLineEdit *>(QLatin1String(box));
        if (!e)
            return ReplacingPick{};
        ReplacingPick pick{e, e->text()};
        e->setFocus();
        e->end(false);
        QTest::keyClicks(e, QStringLiteral("7"));
        QTest::keyClick(e, Qt::Key_Return);
        return pick;
    };
}

// Another row of the list clicked.
PickMaker rowPick(const char *list)
{
    return [list](QWidget *w) {
        auto *l = w->findChild<QTreeWidget *>(QLatin1String(list));
        if (!l)
            return ReplacingPick{};
        new QTreeWidgetItem(l, {QStringLiteral("9%1").arg(l->topLevelItemCount()), QStringLiteral("別の工事")});
        ReplacingPick pick{l, l->currentItem() ? l->currentItem()->text(0) : QString()};
        l->setCurrentItem(l->topLevelItem(l->topLevelItemCount() - 1));
        return pick;
    };
}

// A button that empties the window or shows other values in place of the entries ("初期化", "すべて消去"), pressed.
PickMaker commandButton(const char *button)
{
    return [button](QWidget *w) {
        auto *b = w->findChild<QPushButton *>(QLatin1String(button));
        if (!b)
            return ReplacingPick{};
        ReplacingPick pick{b, QString()};
        b->click();
        return pick;
    };
}

// The tab that holds w turned to, as a person turns to it before typing there.
void turnToPageOf(QWidget *w)
{
    for (QWidget *page = w; page && page->parentWidget(); page = page->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
            if (const int index = tabs->indexOf(page); index >= 0)
                tabs->setCurrentIndex(index);
}

// A box typed into ("12" added to what it shows), then the button pressed that fills it with other values: the
// box is what the question is about and what キャンセル must keep.
PickMaker typedThenPressed(const char *box, const char *button)
{
    return [box, button](QWidget *w) {
        auto *e = w->findChild<QLineEdit *>(QLatin1String(box));
        auto *b = w->findChild<QPushButton *>(QLatin1String(button));
        if (!e || !b)
            return ReplacingPick{};
        turnToPageOf(e);
        e->setFocus();
        e->end(false);
        QTest::keyClicks(e, QStringLiteral("12"));
        ReplacingPick pick{e, e->text()};
        QTest::mouseClick(b, Qt::LeftButton);
        return pick;
    };
}

// The picks and commands that show another record, or other values, in each window, beside its menu commands
// "新規…" that every window is tried with. Each is made with an entry typed: it asks first, and キャンセル keeps the
// entry and the pick where it was.
const std::map<QString, std::vector<std::pair<const char *, PickMaker>>> &replacingPicks()
{
    static const std::map<QString, std::vector<std::pair<const char *, PickMaker>>> picks = {
        {"TFormAsfalt", {{"name", listPick("ComboBox1")}, {"date", listPick("ComboBox2")}}},
        {"TFormGanryo", {{"name", listPick("ComboBox1")}}},
        {"TFormIsiko", {{"name", listPick("ComboBox1")}, {"date", listPick("ComboBox2")}}},
        {"TFormKaisituzai", {{"name", listPick("ComboBox1")}, {"date", listPick("ComboBox2")}}},
        {"TFormSaikotu", {{"name", listPick("ComboBox1")}, {"date", listPick("ComboBox2")}}},
        {"TFormSinkotu", {{"name", listPick("ComboBox1")}, {"date", listPick("ComboBox2")}}},
        {"TFormTenkazai", {{"name", listPick("ComboBox1")}, {"date", listPick("ComboBox2")}}},
        {"TFormTenkazairyo", {{"name", listPick("ComboBox1")}, {"date", datePickForName("ComboBox1", "ComboBox2")}}},
        {"TFormTenkabutsu", {{"name", listPick("ComboBox1")}, {"date", listPick("ComboBox2")}}},
        {"TfKaisituseijyo", {{"name", listPick("ComboBox1")}}},
        {"TFormEditRyudoKikaku", {{"name", listPick("ComboBox1")}}},
        {"TfrmEditKongoukikaku", {{"name", listPick("ComboBox1")}}},
        {"TfRyudokikakuSave", {{"name", listPick("ComboBox1")}}},
        {"TfFormPlant", {{"name", listPick("ComboBox1")}}},
        {"TfEditGozaiDef", {{"product", listPick("ComboBox1")}}},
        {"TfSiryoutouroku", {{"sample", listPick("ComboBox1")}}},
        {"TfrmEditHotbinHaigoritu", {{"number", numberTyped("Edit1")}}},
        {"TfNewHuruiwakesiken", {{"sample", listPick("ComboBox2")}, {"day", listPick("ComboBox3")},
                                 {"number", listPick("ComboBox6")}}},
        {"TfHuruiwakeSikenSim", {{"number", spinPick("UpDown1")}}},
        {"TfKotuzaiMitudoKyusui", {{"sample", listPick("ComboBox1")}, {"day", listPick("ComboBox2")}}},
        {"TfMitudoKyusuiSim", {{"number", spinPick("UpDown1")}}},
        {"TfkotuzaiSikenItiranHyou", {{"material", listPick("ComboBox1")}, {"day", listPick("ComboBox2")}}},
        {"TfKoujiTouroku", {{"project", rowPick("ListView1")}}},
        {"TfAtsuTenkaBackForm", {{"name", listPick("ComboBox1")}}},
        {"TFormSimulation", {{"simulation", listPick("ComboBox1")}}},
        {"TFormGHSimulation", {{"simulation", listPick("ComboBox1")}}},
        {"TfEditKaisya", {{"初期化", commandButton("BitBtn1")}}},
        {"TFormSiyouZairyoSentaku", {{"mix", listPick("ComboBox1")}, {"すべて消去", commandButton("BitBtn1")}}},
        {"TfrmEditTallomere", {{"入力値再取得", typedThenPressed("Edit54", "Button37")}}},
    };
    return picks;
}

// The menu commands of window that empty it for a new record: "新規", "新規作成".
QList<QAction *> newRecordCommands(QWidget *window)
{
    QList<QAction *> found;
    for (QAction *a : window->findChildren<QAction *>()) {
        QString text = a->text();
        text.remove(QLatin1Char('&'));
        if (text.startsWith(QStringLiteral("新規")) && a->isEnabled() && !a->menu())
            found << a;
    }
    return found;
}

// --- the responder -------------------------------------------------------------------------------------------------

// Hands the window under test to a handler and answers everything else: another window with Cancel, a notice with
// OK, a question so that the window stays (No to a Yes/No question, Cancel to a choice), or, once the test has
// done with the window, so that it closes without storing (Yes to a Yes/No question, the middle button of a choice).
class ClosingResponder : public platform::DialogResponder {
public:
    ClosingResponder() : previous_(platform::Dialogs::responder()) { platform::Dialogs::setResponder(this); }
    ~ClosingResponder() override { platform::Dialogs::setResponder(previous_); }

    QWidget *target = nullptr;
    std::function<int()> onTarget;
    bool discarding = false;
    QStringList questions; // the questions asked, in order

    int respond(const platform::Shown &shown, QString *) override
    {
        if (shown.kind == platform::Shown::Window)
            return shown.window == target && onTarget ? onTarget() : int(platform::mrCancel);
        if (shown.kind == platform::Shown::Input)
            return platform::mrCancel;
        if (shown.kind != platform::Shown::Question)
            return platform::mrOk;
        questions << shown.text;
        const bool yesNo = shown.buttons == platform::Buttons::YesNo;
        if (discarding)
            return yesNo ? platform::mrYes : platform::mrNo;
        return yesNo ? platform::mrNo : platform::mrCancel;
    }

private:
    platform::DialogResponder *previous_;
};


class WindowClosing : public ::testing::Test {
protected:
    void SetUp() override
    {
        testscreen::setSize(QSize(1366, 768));
        // The plant window at start-up: a plant registered, as a first start asks.
        CreateWindowsOverStandardMix();
    }

    // The main window shown first, as at a start, where the plant is registered: a start refused there leaves a
    // main window that closes asking nothing.
    void startMainWindow()
    {
        const FirstPlant plant;
        TfrmEditTallomere *main = appWindows().frmEditTallomere();
        main->show();
        main->hide();
    }
    void TearDown() override
    {
        owned_.clear();
        preview_.reset();
        appWindows().FreeAll();
        FreePrintHaigoritu();
        testscreen::restore();
    }

    // The mix the step windows work on, opened in the main window.
    void openMix()
    {
        TfrmEditTallomere *main = appWindows().frmEditTallomere();
        ClosingResponder r;
        main->show();
        main->ComboBox1->setEditText(QStringLiteral("標準配合"));
        main->ComboBox1Click();
        ASSERT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), QStringLiteral("標準配合"));
    }

    // Shows the window as the program does (a dialog modally, through the dialog service; a window the program
    // shows without a modal run by its owner's command, the owner run as the program runs it) and runs step while
    // it is shown; false when it did not show.
    bool shown(QWidget *window, ClosingResponder &r, const std::function<int()> &step)
    {
        if (const auto modeless = modeless_.find(window); modeless != modeless_.end()) {
            const ModelessShowing &showing = modeless->second;
            QWidget *owner = showing.owner(window);
            bool ran = false;
            const bool ownerShown = showDirectly(owner, r, [&] {
                showing.open(owner);
                if (!window->isVisible())
                    return int(platform::mrCancel);
                ran = true;
                step();
                // The owner ends as the person ends it, once the step has closed the window it opened.
                r.discarding = true;
                testscreen::pressCloseBox(owner);
                r.discarding = false;
                return int(platform::mrNone);
            });
            return ownerShown && ran;
        }
        return showDirectly(window, r, step);
    }
    static bool showDirectly(QWidget *window, ClosingResponder &r, const std::function<int()> &step)
    {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (!dialog) {
            window->show();
            step();
            return true;
        }
        bool ran = false;
        r.target = window;
        r.onTarget = [&] {
            ran = true;
            return step();
        };
        platform::Dialogs::execModal(dialog);
        r.onTarget = nullptr;
        return ran;
    }

    // Closes the window, its entries dropped (a main window, which closing would end, is hidden).
    static int closeDiscarding(QWidget *window, ClosingResponder &r)
    {
        r.discarding = true;
        testscreen::pressCloseBox(window);
        r.discarding = false;
        if (window->isVisible() && qobject_cast<QMainWindow *>(window))
            window->hide();
        return int(platform::mrNone);
    }

    // A window whose entries are what a command asks for: with an entry typed, Escape closes it at once.
    void checkQuery(QWidget *window, const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        closed_ << name;
        ClosingResponder r;
        ASSERT_TRUE(shown(window, r, [&] {
            const TypedEntry entry = typeAnEntry(window);
            if (!entry.control) {
                problems_ << name + QStringLiteral(": no entry takes typing; name it among the windows without entries");
                return int(platform::mrCancel);
            }
            QTest::keyClick(entry.focus(), Qt::Key_Escape);
            if (window->isVisible())
                testscreen::pressCloseBox(window);
            if (window->isVisible() || !r.questions.isEmpty())
                problems_ << name + QStringLiteral(": a query did not close at once: ") + r.questions.join('|');
            return int(platform::mrNone);
        })) << "did not open";
    }

    void checkWindow(QWidget *window, const QString &name)
    {
        if (const auto modeless = kModelessWindows.find(name); modeless != kModelessWindows.end())
            modeless_[window] = modeless->second;
        if (kClosingQueries.count(name))
            checkQuery(window, name);
        else
            check(window, name);
    }

    // The whole check of one window.
    void check(QWidget *window, const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        closed_ << name;
        ClosingResponder r;
        if (qEnvironmentVariableIsSet("CLOSING_DEBUG")) {
            QStringList texts;
            for (QPushButton *b : window->findChildren<QPushButton *>())
                if (b->window() == window)
                    texts << b->text();
            qWarning().noquote() << "WIN" << name << window->windowTitle() << texts.join('/');
        }
        // Unchanged, every page looked at, the close box closes the window at once; with values handed over, it
        // asks first.
        if (const auto modeless = modeless_.find(window);
            modeless != modeless_.end() && modeless->second.handsOverEntries) {
            ASSERT_TRUE(shown(window, r, [&] {
                testscreen::pressCloseBox(window);
                if (r.questions.isEmpty() || !window->isVisible())
                    problems_ << name + QStringLiteral(": closing dropped the values handed over without asking");
                r.discarding = true;
                testscreen::pressCloseBox(window);
                r.discarding = false;
                return int(platform::mrNone);
            })) << "did not open";
        } else
        ASSERT_TRUE(shown(window, r, [&] {
            lookAtEveryPage(window);
            testscreen::pressCloseBox(window);
            if (window->isVisible() && !qobject_cast<QMainWindow *>(window))
                problems_ << name + QStringLiteral(": unchanged, the close box did not close it");
            if (!r.questions.isEmpty())
                problems_ << name + QStringLiteral(": unchanged, closing asked: ") + r.questions.join(QLatin1Char('|'));
            return int(platform::mrNone);
        })) << "did not open";
        r.questions.clear();

        TypedEntry entry;
        const char *const stages[] = {"Escape", "the close box", "the closing button"};
        int stage = 0;
        bool failed = false;
        const auto report = [&](const QString &what) {
            problems_ << QStringLiteral("%1: %2").arg(name, what);
            failed = true;
        };
        bool droppedAtClosing = false;
        while (stage < 3 && !failed) {
            const bool ran = shown(window, r, [&] {
                if (!entry.control) {
                    if (const auto changed = kChangedEntries.find(name); changed != kChangedEntries.end()) {
                        changed->second.change(window);
                        entry.control = window;
                        entry.read = [window, read = changed->second.read] { return read(window); };
                        entry.typed = entry.value();
                    } else {
                        entry = typeAnEntry(window);
                    }
                    if (!entry.control) {
                        report(QStringLiteral("no entry takes typing; name the window among those without entries"));
                        return int(platform::mrCancel);
                    }
                } else if (entry.value() != entry.typed) {
                    report(QStringLiteral("%1 closed it without asking and dropped %2 (\"%3\" is now \"%4\")")
                               .arg(QLatin1String(stages[stage - 1]), entry.where(), entry.typed, entry.value()));
                    return int(platform::mrCancel);
                }
                for (; stage < 3; ++stage) {
                    const int asked = r.questions.size();
                    switch (stage) {
                    case 0:
                        QTest::keyClick(entry.focus(), Qt::Key_Escape);
                        break;
                    case 1:
                        testscreen::pressCloseBox(window);
                        break;
                    default:
                        if (const auto press = closingButton(window))
                            press();
                        else if (!kWithoutClosingButton.count(name)) {
                            QStringList texts;
                            for (QPushButton *b : window->findChildren<QPushButton *>())
                                texts << b->objectName() + "=" + b->text() + (b->isVisible() ? "" : "(hidden)");
                            report(QStringLiteral("no closing button found: ") + texts.join(' '));
                        }
                        break;
                    }
                    if (qEnvironmentVariableIsSet("CLOSING_DEBUG"))
                        qWarning().noquote() << "DBG" << name << entry.where() << stages[stage]
                                             << (r.questions.size() > asked ? r.questions.last() : QStringLiteral("-"))
                                             << window->isVisible();
                    if (!window->isVisible()) {
                        if (r.questions.size() > asked)
                            report(QStringLiteral("%1 asked, was told to stay, and closed")
                                       .arg(QLatin1String(stages[stage])));
                        ++stage;
                        return int(platform::mrNone);
                    }
                    if (entry.value() != entry.typed)
                        report(QStringLiteral("%1 kept the window but dropped %2").arg(QLatin1String(stages[stage]),
                                                                                      entry.where()));
                }
                // Done with the window: closed without storing.
                const int asked = r.questions.size();
                r.discarding = true;
                testscreen::pressCloseBox(window);
                r.discarding = false;
                droppedAtClosing = r.questions.size() > asked;
                if (window->isVisible() && qobject_cast<QMainWindow *>(window))
                    window->hide();
                return int(platform::mrNone);
            });
            if (!ran) {
                report(QStringLiteral("did not open again"));
                break;
            }
        }
        if (failed)
            return;
        // Dropped at the last closing: the next showing does not show the entry as if it were stored. (The main
        // window's closing ends the program; some windows are made afresh for each opening.)
        if (droppedAtClosing && !entry.read && entry.before != entry.typed && !qobject_cast<QMainWindow *>(window) &&
            !kMadeForEachOpening.count(name))
            shown(window, r, [&] {
                if (entry.value() == entry.typed)
                    problems_ << QStringLiteral("%1: dropped at closing, %2 shows \"%3\" again at the next showing")
                                     .arg(name, entry.where(), entry.typed);
                return closeDiscarding(window, r);
            });
        checkReplacing(window, name, r);
        checkEntryKinds(window, name, r);
        checkOwnerClosing(window, name, r);
    }

    // A window shown without a modal run, with an entry typed, while its owner is closed: the owner asks (through
    // the window's own question), and キャンセル keeps both windows and the entry; or the owner closes the window
    // too, asking nothing, only when the window keeps the entry for its next showing.
    void checkOwnerClosing(QWidget *window, const QString &name, ClosingResponder &r)
    {
        const auto modeless = modeless_.find(window);
        if (modeless == modeless_.end())
            return;
        QWidget *owner = modeless->second.owner(window);
        TypedEntry entry;
        bool keptHidden = false;
        const bool ran = showDirectly(owner, r, [&] {
            modeless->second.open(owner);
            entry = typeAnEntry(window);
            if (!entry.control) {
                problems_ << name + QStringLiteral(": opened by its owner, no entry takes typing");
                return int(platform::mrCancel);
            }
            const int asked = r.questions.size();
            testscreen::pressCloseBox(owner);
            if (r.questions.size() == asked) {
                keptHidden = !owner->isVisible();
                if (owner->isVisible())
                    problems_ << name + QStringLiteral(": its owner, closed, neither closed nor asked");
                else if (window->isVisible())
                    problems_ << name + QStringLiteral(": its owner closed and left it shown");
                return int(platform::mrNone);
            }
            if (!owner->isVisible() || !window->isVisible())
                problems_ << name + QStringLiteral(": its owner asked about %1, was told to stay, and closed")
                                        .arg(entry.where());
            else if (entry.value() != entry.typed)
                problems_ << name + QStringLiteral(": its owner asked, was told to stay, and dropped %1 (\"%2\" is "
                                                   "now \"%3\")")
                                        .arg(entry.where(), entry.typed, entry.value());
            r.discarding = true;
            testscreen::pressCloseBox(owner);
            r.discarding = false;
            if (owner->isVisible() || window->isVisible())
                problems_ << name + QStringLiteral(": its owner, told to drop the entries, did not close both");
            return int(platform::mrNone);
        });
        if (!ran)
            problems_ << name + QStringLiteral(": its owner did not open");
        if (keptHidden)
            shown(window, r, [&] {
                if (entry.value() != entry.typed)
                    problems_ << name + QStringLiteral(": its owner closed it and dropped %1 without asking (\"%2\" "
                                                       "is now \"%3\")")
                                            .arg(entry.where(), entry.typed, entry.value());
                r.discarding = true;
                testscreen::pressCloseBox(window);
                r.discarding = false;
                return int(platform::mrNone);
            });
    }

    // One entry of each kind the window has, made in turn on the window shown afresh: the close box asks, and
    // キャンセル keeps the window and the entry; or, asking nothing, the window keeps the entry for its next showing.
    void checkEntryKinds(QWidget *window, const QString &name, ClosingResponder &r)
    {
        const auto leave = [&] { return closeDiscarding(window, r); };
        for (const EntryKind &kind : entryKinds()) {
            const QString what = QLatin1String(kind.what);
            if (kEntryKindsNotAsked.count({name, what}))
                continue;
            TypedEntry entry;
            QString made;
            bool keptHidden = false;
            const bool ran = shown(window, r, [&] {
                entry = kind.make(window);
                if (!entry.control)
                    return int(platform::mrCancel);
                const int asked = r.questions.size();
                testscreen::pressCloseBox(window);
                made = QStringLiteral("%1 (%2)").arg(what, entry.where());
                if (qEnvironmentVariableIsSet("CLOSING_DEBUG"))
                    qWarning().noquote() << "KIND" << name << made << r.questions.size() - asked << window->isVisible();
                if (r.questions.size() == asked && !window->isVisible()) {
                    keptHidden = true;
                    return int(platform::mrNone);
                }
                if (r.questions.size() == asked)
                    problems_ << QStringLiteral("%1: closing dropped %2 without asking").arg(name, made);
                else if (!window->isVisible())
                    problems_
                        << QStringLiteral("%1: closing asked about %2, was told to stay, and closed").arg(name, made);
                else if (entry.value() != entry.typed)
                    problems_ << QStringLiteral("%1: closing, answered キャンセル, dropped %2 (\"%3\" is now \"%4\")")
                                     .arg(name, made, entry.typed, entry.value());
                return leave();
            });
            if (ran && keptHidden)
                shown(window, r, [&] {
                    if (entry.value() != entry.typed)
                        problems_ << QStringLiteral("%1: closing dropped %2 without asking (\"%3\" is now \"%4\")")
                                         .arg(name, made, entry.typed, entry.value());
                    return leave();
                });
            if (!ran)
                problems_ << QStringLiteral("%1: did not open for %2").arg(name, what);
        }
    }

    // A window named as holding no entries, opened as the program opens it: nothing in it takes typing.
    void checkNothingTakesTyping(QWidget *window, const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        ClosingResponder r;
        r.discarding = true;
        const bool ran = shown(window, r, [&] {
            if (const TypedEntry entry = onAnyPage(window, [window] { return typeIntoShown(window); }); entry.control)
                problems_ << QStringLiteral("%1 is named as holding no entries, but %2 takes typing")
                                 .arg(name, entry.where());
            window->hide();
            return int(platform::mrCancel);
        });
        if (!ran)
            problems_ << name + QStringLiteral(": a window named as holding no entries did not open");
    }

    // Every command that shows another record in place of the entries (the window's "新規…" and its picks), made
    // with a value of the record typed: it asks, and キャンセル keeps the value and the pick where it was.
    void checkReplacing(QWidget *window, const QString &name, ClosingResponder &r)
    {
        const auto picks = replacingPicks().find(name);
        const bool hasPicks = picks != replacingPicks().end();
        if (!hasPicks && newRecordCommands(window).isEmpty())
            return;
        const bool ran = shown(window, r, [&] {
            TypedEntry entry;
            if (const auto changed = kChangedEntries.find(name); changed != kChangedEntries.end()) {
                changed->second.change(window);
                entry.control = window;
                entry.read = [window, read = changed->second.read] { return read(window); };
                entry.typed = entry.value();
            } else {
                entry = typeRecordValue(window);
            }
            if (!entry.control) {
                problems_ << name + QStringLiteral(": no value of a record takes typing");
                return int(platform::mrCancel);
            }
            const auto expectAsked = [&](const QString &command, int asked, const ReplacingPick &pick) {
                if (r.questions.size() == asked)
                    problems_ << QStringLiteral("%1: %2 replaced %3 without asking").arg(name, command, entry.where());
                if (entry.value() != entry.typed)
                    problems_ << QStringLiteral("%1: %2, answered キャンセル, dropped %3 (\"%4\" is now \"%5\")")
                                     .arg(name, command, entry.where(), entry.typed, entry.value());
                if (pick.control && pick.shown() != pick.before)
                    problems_ << QStringLiteral("%1: %2, answered キャンセル, left the pick at \"%3\", not \"%4\"")
                                     .arg(name, command, pick.shown(), pick.before);
                if (!window->isVisible())
                    problems_ << QStringLiteral("%1: %2, answered キャンセル, closed the window").arg(name, command);
            };
            for (QAction *command : newRecordCommands(window)) {
                const int asked = r.questions.size();
                command->trigger();
                expectAsked(command->text().remove(QLatin1Char('&')), asked, {});
            }
            if (hasPicks)
                for (const auto &[what, make] : picks->second) {
                    const int asked = r.questions.size();
                    const ReplacingPick pick = make(window);
                    if (!pick.control) {
                        problems_ << QStringLiteral("%1: no %2 to pick").arg(name, QString::fromUtf8(what));
                        continue;
                    }
                    expectAsked(QStringLiteral("picking another ") + QString::fromUtf8(what), asked, pick);
                }
            r.discarding = true;
            testscreen::pressCloseBox(window);
            r.discarding = false;
            return int(platform::mrNone);
        });
        if (!ran)
            problems_ << name + QStringLiteral(": did not open for the commands that replace its entries");
    }

    void checkNames(const QStringList &names)
    {
        EXPECT_TRUE(problems_.isEmpty()) << problems_.join(QLatin1Char('\n')).toStdString();
        QStringList expected = names, closed = QStringList(QSet<QString>(closed_.begin(), closed_.end()).values());
        expected.sort();
        closed.sort();
        EXPECT_EQ(closed, expected);
    }

    // Windows whose only closing controls are Escape and the close box, with the reason.
    static inline const std::map<QString, QString> kWithoutClosingButton = {
        {"TFormMrsZuhyo", "the chart step keeps its \"閉じる\" hidden: the steps end from the other windows"},
        {"Tfkankyouset", "its one button, \"ＯＫ\", stores the folders"},
        {"TfrmEditHotbinHaigoritu", "its one button stores the ratios"},
        {"TfHotbinHenkan", "its one button, \"転　記\", hands the table over"},
        {"TfGenbaKetaSet", "its one button, \"OK\", stores the decimals"},
        {"TFormRangeYSet", "its one button, \"設定\", stores the ranges"},
        {"TFormMrsZuhyoSim", "its one button, \"OK\", takes the result"},
        {"TFormYoteiIsikoryo", "its one button, \"採用\", takes the amount"},
    };

    // Windows the program makes afresh each time it opens them, so that no showing follows a closing.
    static inline const std::set<QString> kMadeForEachOpening = {"TfLeabMrsSetForm2"};

    // Kinds of entry a window holds that closing drops without asking, with the reason.
    static inline const std::map<std::pair<QString, QString>, QString> kEntryKindsNotAsked = {
    };

    // Windows shown without a modal run, by the owner that shows them.
    std::map<QWidget *, ModelessShowing> modeless_;
    Owned owned_;
    std::unique_ptr<PreviewWithDocument> preview_;
    QStringList closed_;
    QStringList problems_;
};

} // namespace

// The windows made at start-up, the main window first.
TEST_F(WindowClosing, StartupWindows)
{
    startMainWindow();
    QStringList names;
    for (const QString &name : TApplicationWindows::StartupOrder()) {
        // The theoretical maximum density window is closed among the step windows, on a mix.
        if (kClosingStepWindows.count(name))
            continue;
        QWidget *window = appWindows().windowOf(name);
        if (kClosingNoEntries.count(name)) {
            if (window) // the data module is no window
                checkNothingTakesTyping(window, name);
            continue;
        }
        ASSERT_NE(window, nullptr) << name.toStdString();
        names << name;
        checkWindow(window, name);
    }
    checkNames(names);
}

// The windows of a design run, each on the mix a run works on.
TEST_F(WindowClosing, StepWindows)
{
    openMix();
    TDesignStepWindows run(appWindows().frmEditTallomere(), true);
    QStringList names;
    for (const auto &[name, window] : kClosingStepWindows) {
        if (kClosingNoEntries.count(name)) {
            checkNothingTakesTyping(window(run), name);
            continue;
        }
        names << name;
        checkWindow(window(run), name);
    }
    checkNames(names);
}

// The test windows, the print windows and the dialogs that are made where they are used.
TEST_F(WindowClosing, WindowsMadeWhereUsed)
{
    QStringList names;
    for (const auto &[name, make] : closingMadeWindows()) {
        if (kClosingNoEntries.count(name)) {
            checkNothingTakesTyping(make(owned_), name);
            continue;
        }
        names << name;
        checkWindow(make(owned_), name);
    }
    preview_ = std::make_unique<PreviewWithDocument>();
    if (kClosingNoEntries.count(QStringLiteral("PreviewWindow"))) {
        checkNothingTakesTyping(preview_->window.get(), QStringLiteral("PreviewWindow"));
    } else {
        names << QStringLiteral("PreviewWindow");
        checkWindow(preview_->window.get(), QStringLiteral("PreviewWindow"));
    }
    checkNames(names);
}

// The windows the test list shows beside itself: the sieve test of a picked row and the new-aggregate register a
// result is handed to, each closed as above with the list as their owner.
TEST_F(WindowClosing, WindowsShownBesideTheTestList)
{
    auto *list = static_cast<TfkotuzaiSikenItiranHyou *>(makeOwned<TfkotuzaiSikenItiranHyou>(owned_));
    const std::pair<const char *, ModelessShowing> showings[] = {
        {"TfNewHuruiwakesiken", {ownerWidget, menuCommand("F2")}},
        {"TFormSinkotu", {ownerWidget, clickOn("BitBtn4"), true}},
    };
    QStringList names;
    for (const auto &[name, showing] : showings) {
        // Made by its first showing.
        ClosingResponder r;
        r.discarding = true;
        showDirectly(list, r, [&] {
            showing.open(list);
            testscreen::pressCloseBox(list);
            return int(platform::mrNone);
        });
        QWidget *window = name == QStringLiteral("TFormSinkotu") ? static_cast<QWidget *>(list->SinkotuWindow())
                                                                 : list->HuruiWindow();
        ASSERT_NE(window, nullptr) << name;
        modeless_[window] = showing;
        names << QLatin1String(name);
        check(window, QLatin1String(name));
    }
    checkNames(names);
}

// Every window class of the source tree is closed above or named among the windows without entries.
TEST(WindowClosingNames, EveryWindowClassIsClosedOrNamed)
{
    QSet<QString> named(TApplicationWindows::StartupOrder().begin(), TApplicationWindows::StartupOrder().end());
    for (const auto &[name, window] : kClosingStepWindows)
        named.insert(name);
    for (const auto &[name, make] : closingMadeWindows())
        named.insert(name);
    named.insert(QStringLiteral("PreviewWindow"));
    for (const auto &[name, reason] : kClosingNoEntries)
        named.insert(name);
    const QStringList missing = WindowClassesNotIn(named);
    EXPECT_TRUE(missing.isEmpty()) << "windows neither closed nor named: " << missing.join(' ').toStdString();
}
