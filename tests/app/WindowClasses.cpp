/*
 * Reads the class definitions out of the program's headers to learn which windows exist, and holds
 * tables that turn a class name into a live window, so the two can be compared name by name. A
 * walk starts with CreateWindowsOverStandardMix, because the later steps take the main window and
 * others from appWindows(). ForEachWindow then hands over the windows of one set: those already
 * made, those of a design run opened for the walk, or those made on the spot into the caller's
 * list. The last functions decide which controls of a window a person could change or type into.
 */
#include "WindowClasses.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <map>

#include "app/TApplicationWindows.h"
#include "app/TDesignStepWindows.h"
#include "app/TFormSiyouZairyoSentaku.h"
#include "app/TfrmEditTallomere.h"
#include "app/TplOpenDialog.h"
#include "calc/leab/TfLeabMrsSetForm2.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormMrsSim2.h"
#include "calc/marshall/TFormMrsZuhyo.h"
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
#include "support/TestEnvironment.h"

// Works on the text of the headers, not on compiled types: first a map from class to base is
// gathered from all files, then each class is followed upwards. The two passes are needed because
// a class may be read before the header that defines its base. The result is sorted by name and
// has no duplicates, since it comes out of a map keyed by name.
QStringList WindowClassesOfSourceTree()
{
    std::map<QString, QString> baseOf;
    // Catches a definition whose first base is public, with or without "final"; a forward
    // declaration has no colon after the name and does not match. A struct is not matched either,
    // so a window has to be declared with "class" to be found.
    const QRegularExpression definition(QStringLiteral("\\bclass\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+([\\w:]+)"));
    QDirIterator it(QStringLiteral(KOBRANT_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = definition.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            // The namespace of the base is cut off, as the name captured for a class has none:
            // "platform::Form" is stored as "Form". Classes of the same name in two namespaces
            // share one entry, and the one read last stands.
            baseOf[match.captured(1)] = match.captured(2).section(QStringLiteral("::"), -1);
        }
    }
    const QSet<QString> roots = {QStringLiteral("Form"), QStringLiteral("QDialog"), QStringLiteral("QMainWindow")};
    QStringList windows;
    for (const auto &[name, base] : baseOf) {
        QString n = name;
        // With A deriving from B and B from platform::Form, A goes to B, which is no root, then to
        // Form, and is listed. The chain also ends at a class the headers do not define. The limit
        // of ten steps ends a circle, which cut-off namespaces can make: a Grid deriving from
        // other::Grid would be its own base. The count test also keeps the lookup below from
        // adding empty entries to the map being walked.
        for (int depth = 0; depth < 10 && baseOf.count(n); ++depth) {
            n = baseOf[n];
            // Tested after the step up, so a root is not listed for its own name, but is when it
            // derives from another root.
            if (roots.contains(n)) {
                windows << name;
                break;
            }
        }
    }
    return windows;
}

// Compares one way: a class of the tree absent from the given names is returned, while a given
// name the tree does not have goes unnoticed. The names must be bare class names, without a
// namespace.
QStringList WindowClassesNotIn(const QSet<QString> &named)
{
    QStringList missing;
    for (const QString &name : WindowClassesOfSourceTree())
        if (!named.contains(name))
            missing << name;
    return missing;
}

// The keys are spelled as WindowClassesOfSourceTree gives them, so they can be joined to the names
// of the walked windows before the comparison.
const std::map<QString, QString> &WindowBaseClasses()
{
    static const std::map<QString, QString> bases = {
        {"Form", "the base of every window"},
        {"TDesignStepForm", "the base of the step windows, each walked"},
        {"TBlendStepForm", "the base of the blend step windows, each walked"},
        {"TMaterialWindow", "the base of the material windows, each walked at start-up"},
        {"TfListSentaku", "the base of the pick lists, each walked"},
        {"TKoumokuChangeForm", "the base of the two item-name windows, each walked"},
        {"TPathSetForm", "the base of the two data-folder windows, each walked at start-up"},
        {"LeabMrsForm", "the base of the two LEAB Marshall windows, each walked at start-up"},
        {"LeabSimWindow", "the base of the LEAB simulation windows, each walked at start-up"},
        {"OneLeabSimWindow", "the base of the two LEAB simulation windows, each walked at start-up"},
    };
    return bases;
}

// Fills the plant record directly instead of working the controls of the plant window. The record
// is cleared first so that nothing from an earlier plant is stored with this one, and the fields
// must be set before PutData2. The value returned stands for the window's own result when
// FirstPlant passes it on.
int RegisterFirstPlant()
{
    TPlant &p = Plant();
    p.Clear();
    p.PlantData.PlantName = QStringLiteral("第1プラント");
    p.PlantData.Batch = QStringLiteral("2000");
    p.PlantData.Hyojun = QStringLiteral("cbChecked");
    p.PutData2();
    p.Rslt.ZName = p.PlantData.PlantName;
    return platform::mrOk;
}

void CreateWindowsOverStandardMix()
{
    const QString folder = testenv::makeFolder(QStringLiteral("mixdata"));
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    // A failed copy returns from this function at once, before any window is made; the caller
    // itself runs on unless it checks for the failure. QFile::copy does not overwrite, so a file
    // already there under that name fails too.
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")),
                            folder + QStringLiteral("/標準配合.XGoz")));
    // Has to live until CreateAll returns, to answer what is asked meanwhile; the responder set
    // before comes back at the end of the function.
    const FirstPlant plant;
    appWindows().CreateAll();
}

// The lambdas capture nothing and spell out QWidget * as their result, which lets them convert to
// the plain function pointer StepWindow although the fields have the types of the single windows.
// The map goes by class name, so a walk over it does not follow the order of the design steps.
const std::map<QString, StepWindow> &StepWindowsOfRun()
{
    static const std::map<QString, StepWindow> windows = {
        {"TFormMokuhyoryudo", [](TDesignStepWindows &w) -> QWidget * { return w.FormMokuhyoryudo; }},
        {"TFormKotuHaigo", [](TDesignStepWindows &w) -> QWidget * { return w.FormKotuHaigo; }},
        {"TFormHijyuhosei", [](TDesignStepWindows &w) -> QWidget * { return w.FormHijyuhosei; }},
        {"TFormSaiTenkaryo", [](TDesignStepWindows &w) -> QWidget * { return w.FormSaiTenkaryo; }},
        {"TFormSinAsRyo", [](TDesignStepWindows &w) -> QWidget * { return w.FormSinAsRyo; }},
        {"TfNewRironMax2", [](TDesignStepWindows &w) -> QWidget * { return w.fNewRironMax2; }},
        {"TFormSaiyohijyu", [](TDesignStepWindows &w) -> QWidget * { return w.FormSaiyohijyu; }},
        {"TFormMrs", [](TDesignStepWindows &w) -> QWidget * { return w.FormMrs; }},
        {"TFormSimulation", [](TDesignStepWindows &w) -> QWidget * { return w.FormSimulation; }},
        {"TFormSitunai", [](TDesignStepWindows &w) -> QWidget * { return w.FormSitunai; }},
        {"TFormGenbaHaigoSiken", [](TDesignStepWindows &w) -> QWidget * { return w.FormGenbaHaigoSiken; }},
        {"TFormGHSimulation", [](TDesignStepWindows &w) -> QWidget * { return w.FormGHSimulation; }},
        {"TFormMrsZuhyo", [](TDesignStepWindows &w) -> QWidget * { return w.FormMrsZuhyo; }},
        {"TFormGenbaHaigoHyo2", [](TDesignStepWindows &w) -> QWidget * { return w.FormGenbaHaigoHyo2; }},
        {"TFormSaisyuGenbaHaigoHyo2", [](TDesignStepWindows &w) -> QWidget * { return w.FormSaisyuGenbaHaigoHyo2; }},
        {"TFormMrsZuhyoSim", [](TDesignStepWindows &w) -> QWidget * { return w.FormMrsZuhyoSim; }},
        {"TFormSikenneriChusyutu", [](TDesignStepWindows &w) -> QWidget * { return w.FormSikenneriChusyutu; }},
        {"TfSetAsKotuHaigoUnit", [](TDesignStepWindows &w) -> QWidget * { return w.fSetAsKotuHaigoUnit; }},
        // Made at start-up, shown only by the Marshall step of a run.
        {"TFormMrsSim2", [](TDesignStepWindows &) -> QWidget * { return appWindows().FormMrsSim2(); }},
    };
    return windows;
}

// Each call of a maker builds a new window. The two simulation windows are reached through the
// test window that has them: that test window goes into the list, and the pointer returned is its
// SimWindow(). A growing list moves the owning pointers but not the windows, so pointers returned
// earlier stay good while the list keeps its entries.
const std::map<QString, WindowMaker> &WindowsMadeWhereUsed()
{
    static const std::map<QString, WindowMaker> made = {
        {"TfkotuzaiSikenItiranHyou", [](OwnedWindows &o) { return makeOwned<TfkotuzaiSikenItiranHyou>(o); }},
        {"TfNewHuruiwakesiken", [](OwnedWindows &o) { return makeOwned<TfNewHuruiwakesiken>(o); }},
        {"TfHuruiwakeSikenSim",
         [](OwnedWindows &o) { return static_cast<TfNewHuruiwakesiken *>(makeOwned<TfNewHuruiwakesiken>(o))->SimWindow(); }},
        {"TfKotuzaiMitudoKyusui", [](OwnedWindows &o) { return makeOwned<TfKotuzaiMitudoKyusui>(o); }},
        {"TfMitudoKyusuiSim",
         [](OwnedWindows &o) { return static_cast<TfKotuzaiMitudoKyusui *>(makeOwned<TfKotuzaiMitudoKyusui>(o))->SimWindow(); }},
        {"TfMitudokyusuiKankyouSet", [](OwnedWindows &o) { return makeOwned<TfMitudokyusuiKankyouSet>(o); }},
        {"TfHuruiGouseiRyudoSet", [](OwnedWindows &o) { return makeOwned<TfHuruiGouseiRyudoSet>(o); }},
        {"TfSelectData", [](OwnedWindows &o) { return makeOwned<TfSelectData>(o); }},
        {"TfSentakuDeleteForm", [](OwnedWindows &o) { return makeOwned<TfSentakuDeleteForm>(o); }},
        {"TfKijiEdit", [](OwnedWindows &o) { return makeOwned<TfKijiEdit>(o); }},
        {"TfDataItiran", [](OwnedWindows &o) { return makeOwned<TfDataItiran>(o); }},
        {"TfDataItiranMitsudo", [](OwnedWindows &o) { return makeOwned<TfDataItiranMitsudo>(o); }},
        {"TfDatayomikomi", [](OwnedWindows &o) { return makeOwned<TfDatayomikomi>(o); }},
        {"TfKoujiItiran", [](OwnedWindows &o) { return makeOwned<TfKoujiItiran>(o); }},
        {"TfKoujiTouroku", [](OwnedWindows &o) { return makeOwned<TfKoujiTouroku>(o); }},
        {"TfTakoujiSansyou", [](OwnedWindows &o) { return makeOwned<TfTakoujiSansyou>(o); }},
        {"TFormTenkabutsu", [](OwnedWindows &o) { return makeOwned<TFormTenkabutsu>(o); }},
        {"TfKaisituseijyo", [](OwnedWindows &o) { return makeOwned<TfKaisituseijyo>(o); }},
        {"TfLeabPrintSet", [](OwnedWindows &o) { return makeOwned<print::leab::TfLeabPrintSet>(o); }},
        {"TfInjisentaku", [](OwnedWindows &o) { return makeOwned<print::TfInjisentaku>(o); }},
        {"TFormSplash", [](OwnedWindows &o) { return makeOwned<TFormSplash>(o); }},
        {"TfSikenCyusyutu", [](OwnedWindows &o) { return makeOwned<TfSikenCyusyutu>(o); }},
        {"TfSiryouitiran", [](OwnedWindows &o) { return makeOwned<TfSiryouitiran>(o); }},
        {"TFormSelectSikensya", [](OwnedWindows &o) { return makeOwned<TFormSelectSikensya>(o); }},
        {"TfKaishitsuChangeForm", [](OwnedWindows &o) { return makeOwned<TfKaishitsuChangeForm>(o); }},
        {"TfTenkazairyouKoumokuForm", [](OwnedWindows &o) { return makeOwned<TfTenkazairyouKoumokuForm>(o); }},
        {"TfAtsuTenkaBackForm", [](OwnedWindows &o) { return makeOwned<TfAtsuTenkaBackForm>(o); }},
        {"TFormYoteiIsikoryo",
         [](OwnedWindows &o) {
             // The form works with a grid it is given, so the grid gets a parent of its own in the
             // same list: the holder deletes it, and it is not left without an owner.
             QWidget *holder = makeOwned<QWidget>(o);
             return makeOwned<TFormYoteiIsikoryo>(o, nullptr, new platform::Grid(holder));
         }},
        {"TfLeabMrsSetForm2", [](OwnedWindows &o) { return makeOwned<TfLeabMrsSetForm2>(o); }},
        {"TFormSiyouZairyoSentaku",
         [](OwnedWindows &o) { return makeOwned<TFormSiyouZairyoSentaku>(o, appWindows().frmEditTallomere()); }},
        {"TplOpenDialog", [](OwnedWindows &o) { return makeOwned<TplOpenDialog>(o); }},
        {"TfHaigoBackUpForm", [](OwnedWindows &o) { return makeOwned<TfHaigoBackUpForm>(o); }},
        {"TfProbar2", [](OwnedWindows &o) { return makeOwned<TfProbar2>(o); }},
        {"TfXMLConvert", [](OwnedWindows &o) { return makeOwned<TfXMLConvert>(o); }},
        {"TfverForm", [](OwnedWindows &o) { return makeOwned<TfverForm>(o); }},
    };
    return made;
}

// Needs the main window, so the start-up windows must have been made. FirstPlant stands until the
// step windows are built and is gone when the caller gets them; boxes shown during the walk go to
// the responder set before.
std::unique_ptr<TDesignStepWindows> OpenRunOverStandardMix()
{
    TfrmEditTallomere *main = appWindows().frmEditTallomere();
    const FirstPlant plant;
    main->show();
    main->ComboBox1->setEditText(QStringLiteral("標準配合"));
    // Setting the text of the box does not amount to a person's choice in the list, so the handler
    // is called by hand to open the mix.
    main->ComboBox1Click();
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value: with the
    // wrong mix the test fails, but the run is still made.
    EXPECT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), QStringLiteral("標準配合"));
    return std::make_unique<TDesignStepWindows>(main, true);
}

void ForEachWindow(WindowSet set, OwnedWindows &owned, const std::function<void(QWidget *)> &walk)
{
    switch (set) {
    case WindowSet::Startup:
        for (const QString &name : TApplicationWindows::StartupOrder())
            if (QWidget *window = appWindows().windowOf(name))
                walk(window);
        break;
    case WindowSet::StepsOfRun: {
        // The run is destroyed at the end of this case, so walk must not keep the pointers it gets
        // here.
        const std::unique_ptr<TDesignStepWindows> run = OpenRunOverStandardMix();
        for (const auto &[name, window] : StepWindowsOfRun())
            walk(window(*run));
        appWindows().frmEditTallomere()->hide();
        break;
    }
    case WindowSet::MadeWhereUsed:
        // Each window is made just before its walk and stays in owned afterwards, so the caller
        // decides how long it lives.
        for (const auto &[name, make] : WindowsMadeWhereUsed())
            walk(make(owned));
        break;
    }
}

// Climbs from the widget to the top and turns every stack on the way to the page it came from, so
// nested tabs are all opened, the innermost first. With null only the waiting events are run.
void BringForward(QWidget *widget)
{
    for (QWidget *w = widget; w && w->parentWidget(); w = w->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget())) {
            // A QTabWidget keeps its pages in a stack of its own. The page is chosen through the
            // tab widget, so that the tab bar and the page change together.
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
            else
                stack->setCurrentWidget(w);
        }
    QApplication::processEvents();
}

// Letters only, without spaces, as GoogleTest requires of the names of parameterised tests.
const char *WindowSetName(WindowSet set)
{
    switch (set) {
    case WindowSet::Startup:
        return "StartupWindows";
    case WindowSet::StepsOfRun:
        return "StepWindows";
    case WindowSet::MadeWhereUsed:
        return "WindowsMadeWhereUsed";
    }
    return "";
}

// A control on a page that is not in front is not visible and so does not count; call BringForward
// first. A disabled parent rules out its controls as well, and a control in another top-level
// window, such as an opened list, belongs to that window.
bool ChangeableByHand(QWidget *w, QWidget *window)
{
    return w->window() == window && w->isVisible() && w->isEnabled() && !platform::UnsavedEntries::IsNotAnEntry(w);
}

bool TakesTyping(QWidget *w, QWidget *window)
{
    if (!ChangeableByHand(w, window))
        return false;
    // The line edit inside an editable list box or a spin box, and an editor inside a grid, would
    // otherwise be counted beside the control they belong to. The search starts at the parent, so
    // the list box, spin box or grid itself is not ruled out.
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<platform::Grid *>(p))
            return false;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly();
    // A list box with a fixed choice is changeable by hand but takes no typing, so it gives false
    // here.
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->isEditable();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return !m->isReadOnly();
    if (auto *m = qobject_cast<QTextEdit *>(w))
        return !m->isReadOnly();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return !s->isReadOnly();
    // Check boxes, buttons and labels come down to here and give false.
    return qobject_cast<platform::Grid *>(w) != nullptr;
}
