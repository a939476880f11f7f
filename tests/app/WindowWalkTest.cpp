// The walk through every window of the program, on a laptop's 1366 x 768 screen, a desktop's 1600 x 1000 and a
// 1920 x 1080 monitor at a display scale of 150 % (the last in a program started at that scale): the
// windows made at start-up, the step windows of a design run on a real mix, the test windows, the print windows and
// the dialogs. Each keeps the geometry rules of support/WindowGeometry.h and fits the screen's available area with
// its frame. The walk names every window it opens; a last test holds those names against the window classes of
// the source tree, so a window added later is walked or left out here with its reason.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>

#include "app/Application.h"
#include "app/TApplicationWindows.h"
#include "app/TDesignStepWindows.h"
#include "app/TFormSiyouZairyoSentaku.h"
#include "app/TfrmEditTallomere.h"
#include "app/TplOpenDialog.h"
#include "calc/TDesignStepForm.h"
#include "calc/leab/TfLeabMrsSetForm2.h"
#include "calc/marshall/TFormMrs.h"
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
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/print/PageDocument.h"
#include "platform/print/PreviewWindow.h"
#include "print/draw/RyudoCurve.h"
#include "print/frame/TFormSplash.h"
#include "print/leab/TfLeabPrintSet.h"
#include "print/preview/TfInjisentaku.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TPlant.h"
#include "registers/windows/RyudoGraph.h"
#include "registers/windows/TFormSelectSikensya.h"
#include "registers/windows/TFormTenkabutsu.h"
#include "registers/windows/TKoumokuChangeForm.h"
#include "registers/windows/TfKaisituseijyo.h"
#include "registers/windows/TfSikenCyusyutu.h"
#include "registers/windows/TfSiryouitiran.h"
#include "settings/TfHaigoBackUpForm.h"
#include "settings/TfProbar2.h"
#include "settings/TfXMLConvert.h"
#include "settings/TfverForm.h"
#include "app/TfTourokumeta.h"
#include "support/MenuAccelerators.h"
#include "support/TestEnvironment.h"
#include "support/TestScreen.h"
#include "support/WindowGeometry.h"
#include "WindowClasses.h"

namespace {

// The windows each part of the walk opens, by class.
const QStringList kStepWindows = {
    "TFormMokuhyoryudo", "TFormKotuHaigo",   "TFormHijyuhosei",      "TFormSaiTenkaryo",
    "TFormSinAsRyo",     "TfNewRironMax2",   "TFormSaiyohijyu",      "TFormMrs",
    "TFormSimulation",   "TFormSitunai",     "TFormGenbaHaigoSiken", "TFormGHSimulation",
    "TFormMrsZuhyo",     "TFormGenbaHaigoHyo2", "TFormSaisyuGenbaHaigoHyo2", "TFormMrsZuhyoSim",
    "TFormSikenneriChusyutu", "TfSetAsKotuHaigoUnit"};
const QStringList kTestWindows = {
    "TfkotuzaiSikenItiranHyou", "TfNewHuruiwakesiken",  "TfKotuzaiMitudoKyusui", "TfHuruiwakeSikenSim",
    "TfMitudoKyusuiSim",
    "TfMitudokyusuiKankyouSet", "TfHuruiGouseiRyudoSet", "TfSelectData",
    "TfSentakuDeleteForm",      "TfKijiEdit",           "TfDataItiran",          "TfDataItiranMitsudo",
    "TfDatayomikomi",           "TfKoujiItiran",        "TfKoujiTouroku",        "TfTakoujiSansyou",
    "TFormTenkabutsu",          "TfKaisituseijyo"};
const QStringList kPrintWindows = {"TfLeabPrintSet", "TfInjisentaku", "TFormSplash", "PreviewWindow"};
const QStringList kDialogs = {
    "TfSikenCyusyutu", "TfSiryouitiran",  "TFormSelectSikensya", "TfKaishitsuChangeForm", "TfTenkazairyouKoumokuForm",
    "TfAtsuTenkaBackForm", "TFormYoteiIsikoryo", "TfLeabMrsSetForm2", "TFormSiyouZairyoSentaku", "TplOpenDialog",
    "TfHaigoBackUpForm", "TfProbar2", "TfXMLConvert", "TfverForm"};


// Grids that hold more rows or columns than their window shows, by the window's design, and scroll.
// A name followed by ":rows" lets only the rows scroll; the columns show whole.
const std::map<QString, QStringList> kScrollingGrids = {
    // The 95 rows of the thirteen specimen blocks lie in a box that fills the rest of the window and scrolls.
    {"TFormMrs", {"Ad2"}},
    // The stored tests to pick for deletion: one row for each (up to 3000), read by scrolling.
    {"TfSentakuDeleteForm", {"Ad1"}},
    // The old records to convert: up to 200 names, one a row, checked by scrolling through them.
    {"TfXMLConvert", {"Ad1"}},
    // The specimens of four or five conditions, 26 or 32 rows, more than a laptop's screen holds; entered row by
    // row, the cursor moving down as Enter is pressed.
    {"TfAtsuTenkaBackForm", {"Ad1:rows"}},
};

// What a user has entered in a window before looking at it, where the window shows it in boxes and lists that
// start empty: test dates as the calendar and the date lists give them.
void enterDates(QWidget *window, const QStringList &boxes)
{
    for (const QString &name : boxes)
        if (auto *box = window->findChild<QComboBox *>(name))
            box->setEditText(QStringLiteral("2024/04/01"));
}
const std::map<QString, std::function<void(QWidget *)>> kEntries = {
    {"TfMitsudoOverRangeForm",
     [](QWidget *w) { enterDates(w, {"ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7"}); }},
    {"TfNewHuruiwakesiken", [](QWidget *w) { enterDates(w, {"ComboBox3"}); }},
    // The longest name of the gradation specifications the register starts with.
    {"TfEditGozaiDef",
     [](QWidget *w) {
         w->findChild<QComboBox *>(QStringLiteral("ComboBox2"))->setEditText(QStringLiteral("[AA]アスファルト安定処理"));
     }},
    // A compaction tolerance typed and taken back: the results table shows the widest range in its criteria row.
    {"TfLEABMrsSetForm",
     [](QWidget *w) {
         auto *tolerance = w->findChild<QLineEdit *>(QStringLiteral("Edit5"));
         tolerance->setText(QStringLiteral("1.5"));
         tolerance->clear();
     }},
    {"TfSelectData",
     [](QWidget *w) {
         auto *list = w->findChild<QListWidget *>(QStringLiteral("CheckListBox1"));
         for (const char *day : {"2024/04/01:1", "2024/04/01:2", "2024/04/15:1", "2024/05/20:12"}) {
             auto *item = new QListWidgetItem(QString::fromLatin1(day), list);
             item->setCheckState(Qt::Checked);
         }
     }},
};

// What a user enters in a step window of the design run before going on, where the mix file does not hold it.
// The blend: every material of the mix takes a share, the first the rest.
void enterBlend(QWidget *w)
{
    auto *f = static_cast<TFormKotuHaigo *>(w);
    QList<int> cols;
    for (int c = 1; c < f->Ad1->colCount(); ++c)
        if (!f->Ad1->cells(c, 0).isEmpty() && f->Ad1->cells(c, 0) != QStringLiteral("合計"))
            cols << c;
    for (int k = 0; k < cols.size(); ++k)
        f->Ad1->setCells(cols[k], 1, QString::number(k == 0 ? 100 - 5 * (cols.size() - 1) : 5));
    f->CalcGoseiRyudo();
    f->CheckGokei();
}
// The densities used in calculation of the materials the mix file gives none (stone dust, pigment, modifier):
// without them the theoretical maximum density comes out near 12, and no Marshall series can meet the criteria.
void enterDensities(QWidget *w)
{
    auto *f = static_cast<TFormSaiyohijyu *>(w);
    for (int r = 2; r < f->Ad1->rowCount(); ++r)
        if (!f->Ad1->cells(0, r).isEmpty() && f->Ad1->cells(4, r).trimmed().isEmpty())
            f->Ad1->setCells(4, r, QStringLiteral("2.700"));
}
// The asphalt contents of the Marshall series.
void enterAsphaltContents(QWidget *w)
{
    auto *f = static_cast<TFormSinAsRyo *>(w);
    const char *contents[] = {"4.5", "5.0", "5.5", "6.0", "6.5"};
    for (int c = 1; c <= 5; ++c)
        f->Ad1->setCells(c, 1, QString::fromLatin1(contents[c - 1]));
}
// Three specimens for each content of the series, of the air voids a laboratory finds (falling from 6.5 % to
// 2.5 % as the asphalt rises) against the theoretical density the window shows, stability about 9 kN, flow 28 to
// 36.
void enterSpecimens(QWidget *w)
{
    auto *f = static_cast<TFormMrs *>(w);
    if (f->Count != 0)
        return;
    const double voids[] = {6.5, 5.2, 4.1, 3.2, 2.5};
    const double volume = 510.0; // cm3, a specimen 6.3 cm thick
    for (int i = 0; i < 5; ++i) {
        const double theoretical = f->Ad2->cells(8, TFormMrs::MeanRow(i)).toDouble();
        if (theoretical <= 0)
            continue;
        for (int j = 0; j < 3; ++j) {
            const int row = TFormMrs::SpecimenRow(i, j);
            const double air = theoretical * (1 - voids[i] / 100) * (volume + j);
            const double ssd = air + 2.0;
            f->Ad2->setCells(2, row, QStringLiteral("6.35"));
            f->Ad2->setCells(3, row, QString::number(air, 'f', 1));
            f->Ad2->setCells(4, row, QString::number(ssd - volume - j, 'f', 1));
            f->Ad2->setCells(5, row, QString::number(ssd, 'f', 1));
            f->Ad2->setCells(13, row, QString::number(8.8 + 0.2 * j, 'f', 1));
            f->Ad2->setCells(15, row, QString::number(28 + 2 * i));
        }
    }
    f->BitBtn4->click();
}
// The shares of the hot bins and the other weighed materials.
void enterSiteMix(QWidget *w)
{
    auto *f = static_cast<TFormGenbaHaigoSiken *>(w);
    QList<int> cols;
    for (int c = 2; c < f->Ad1->colCount(); ++c)
        if (f->Ad1->colWidths(c) > 0 && !f->Ad1->cells(c, 1).isEmpty())
            cols << c;
    for (int k = 0; k < cols.size(); ++k)
        f->Ad1->setCells(cols[k], 2, QString::number(k == 0 ? 100 - 5 * (cols.size() - 1) : 5));
    f->BitBtn4->click();
    f->CheckGoukei();
}
const std::map<QString, std::function<void(QWidget *)>> kStepEntries = {
    {"TFormKotuHaigo", enterBlend},
    {"TFormSinAsRyo", enterAsphaltContents},
    {"TFormSaiyohijyu", enterDensities},
    {"TFormMrs", enterSpecimens},
    {"TFormGenbaHaigoSiken", enterSiteMix},
};
// The windows of a design run that no step of the walked mix shows, with the reason.
const std::map<QString, QString> kNotAStepOfThisRun = {
    {"TFormSaiTenkaryo", "the recycled-additive step: the mix names neither a recycling agent nor an indirect "
                         "tensile coefficient"},
    {"TfSetAsKotuHaigoUnit", "the blend at the set asphalt content: the mix sets no F/A ratio"},
    {"TFormSimulation", "the numeric Marshall simulation, opened by the Marshall window's button"},
    {"TFormMrsZuhyoSim", "the reverse calculation of the result charts, whose button the chart window keeps hidden"},
    {"TFormGHSimulation", "the site mix simulation settings, opened by the site mix test's button"},
};

// A chart the window shows as a picture lies wholly in view, the sieve labels along its foot included: every
// parent up to the window shows the whole of it (a page larger than its scroll area's view hides what lies beyond).
QStringList chartsOutOfView(QWidget *window)
{
    QStringList problems;
    for (QLabel *chart : window->findChildren<QLabel *>()) {
        if (chart->pixmap().isNull() || !chart->isVisibleTo(window))
            continue;
        QRect shown = chart->rect();
        for (QWidget *w = chart; w != window && w->parentWidget(); w = w->parentWidget())
            shown = shown.translated(w->pos()) & w->parentWidget()->rect();
        if (shown.size() != chart->size())
            problems << QStringLiteral("%1: the chart %2 shows %3 x %4 of its %5 x %6 pixels")
                            .arg(window->objectName(), chart->objectName())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(chart->width())
                            .arg(chart->height());
    }
    return problems;
}

// The walked mix names its modifiers as a laboratory's register does ("SBS改質材P", not the fixture's "SBS"), so
// that the texts built from material names (the new asphalt's rows "改質剤量 SBS改質材P (外割)" and "(内割)", the
// headings of the summary sheet) are checked whole at the length they have in use.
void nameTheModifiersAsALaboratoryDoes(const QString &mixFile)
{
    QFile f(mixFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf16(reinterpret_cast<const char16_t *>(f.readAll().constData() + 2),
                                     (f.size() - 2) / 2);
    f.close();
    ASSERT_TRUE(xml.contains(QStringLiteral("<データ名>SBS</データ名>")));
    xml.replace(QStringLiteral("<データ名>SBS</データ名>"), QStringLiteral("<データ名>SBS改質材P</データ名>"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\xff\xfe", 2);
    f.write(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
}

// Answers every box as a user who reads it and goes on (OK, No to questions) and hands each modal window to a
// handler.
class WalkResponder : public platform::DialogResponder {
public:
    using Handler = std::function<int(QWidget *)>;
    using BoxHandler = std::function<void()>;
    explicit WalkResponder(Handler onWindow, BoxHandler onBox = {})
        : previous_(platform::Dialogs::responder()), onWindow_(std::move(onWindow)), onBox_(std::move(onBox))
    {
        platform::Dialogs::setResponder(this);
    }
    ~WalkResponder() override { platform::Dialogs::setResponder(previous_); }
    int respond(const platform::Shown &shown, QString *) override
    {
        if (shown.kind == platform::Shown::Window)
            return onWindow_ ? onWindow_(shown.window) : platform::mrCancel;
        if (onBox_)
            onBox_();
        if (shown.buttons == platform::Buttons::YesNo || shown.buttons == platform::Buttons::YesNoCancel)
            return platform::mrNo;
        return platform::mrOk;
    }

private:
    platform::DialogResponder *previous_;
    Handler onWindow_;
    BoxHandler onBox_;
};

struct Screen {
    const char *name;
    QSize size;    // in the monitor's pixels
    double scale;  // the display scale
};

class WindowWalk : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override
    {
        // A display scale holds for a whole program: the walk at another scale runs in a program started at it.
        if (testscreen::scale() != GetParam().scale) {
            elsewhere_ = true;
            const QString failed = testscreen::runCurrentTestAtScale(GetParam().scale);
            EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
            return;
        }
        testscreen::setSize(GetParam().size);
        font_ = QApplication::font();
        // The program's own font and Qt's texts in Japanese, as the program sets them at start-up.
        QApplication::setFont(platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
        translator_ = InstallQtTranslations(*qApp);
        // The gradation charts of the step windows, drawn as the program draws them.
        print::InstallRyudoCurveDrawer();
        // The data folders lie as deep as a laboratory's do, so that the boxes and labels that show them are
        // walked with a path longer than they are wide.
        folder_ = testenv::makeFolder(QStringLiteral("home/Documents/KOBRANT/2025年度/第二プラント（アスファルト合材）/配合設計"));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder_);
        WriteSettingString(QStringLiteral("qx09passdata"), folder_);
        ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")),
                                folder_ + QStringLiteral("/標準配合.XGoz")));
        nameTheModifiersAsALaboratoryDoes(folder_ + QStringLiteral("/標準配合.XGoz"));
        WalkResponder r([](QWidget *w) {
            return w->metaObject()->className() == QByteArray("TfFormPlant") ? RegisterFirstPlant()
                                                                              : int(platform::mrOk);
        });
        appWindows().CreateAll();
    }
    void TearDown() override
    {
        if (elsewhere_)
            return;
        owned_.clear();
        appWindows().FreeAll();
        FreePrintHaigoritu();
        SetRyudoCurveDrawer(nullptr);
        SetRyudoCurveLayerDrawer(nullptr);
        if (translator_) {
            QCoreApplication::removeTranslator(translator_);
            delete translator_;
        }
        QApplication::setFont(font_);
        testscreen::restore();
    }

    // The window's rules, its name noted as opened.
    void visit(QWidget *window, const QString &name)
    {
        opened_ << name;
        if (const auto entry = kEntries.find(name); entry != kEntries.end())
            entry->second(window);
        // What showing the window has set going (the layouts it asked for, the scroll bars of its pages) settles
        // before the user looks at it.
        QApplication::processEvents();
        const auto scrolling = kScrollingGrids.find(name);
        // A maximised window is given the screen's available area, less its frame, by the window manager; the test
        // platform gives it a size of its own.
        if (window->windowState() & Qt::WindowMaximized)
            window->resize(window->screen()->availableGeometry().size().shrunkBy(testscreen::kWindowFrame));
        problems_ << WindowGeometryProblems(window, scrolling == kScrollingGrids.end() ? QStringList()
                                                                                        : scrolling->second)
                  << testscreen::FitProblems(window) << chartsOutOfView(window) << MenuAcceleratorProblems(window);
    }
    // Opens the window as the program opens it (a dialog modally through the dialog service, which keeps it on the
    // screen; the main window shown), walks it and closes it again.
    void open(QWidget *window, const QString &name)
    {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (!dialog || dialog->isVisible()) {
            WalkResponder r([](QWidget *) { return int(platform::mrCancel); });
            window->show();
            visit(window, name);
            return;
        }
        bool walked = false;
        WalkResponder r([&](QWidget *shown) {
            if (shown == window && !walked) {
                walked = true;
                visit(window, name);
            }
            return int(platform::mrCancel);
        });
        platform::Dialogs::execModal(dialog);
        if (!walked)
            ADD_FAILURE() << name.toStdString() << " did not open";
    }
    template <class T, class... Args> T *make(Args &&...args)
    {
        auto *w = new T(std::forward<Args>(args)...);
        owned_.emplace_back(w);
        return w;
    }
    template <class T, class... Args> void walk(const QString &name, Args &&...args)
    {
        T *w = make<T>(std::forward<Args>(args)...);
        open(w, name);
    }
    void expectWalked(const QStringList &names)
    {
        QStringList expected = names;
        expected.sort();
        QStringList opened = QStringList(QSet<QString>(opened_.begin(), opened_.end()).values());
        opened.sort();
        EXPECT_EQ(opened, expected);
        EXPECT_TRUE(problems_.isEmpty()) << GetParam().name << ":\n"
                                         << problems_.join(QLatin1Char('\n')).toStdString();
    }

    // The walk ran in a program at the screen's display scale, not here.
    bool elsewhere_ = false;
    QStringList opened_;
    QStringList problems_;
    std::vector<std::unique_ptr<QWidget>> owned_;
    QString folder_;

private:
    QFont font_;
    QTranslator *translator_ = nullptr;
};

} // namespace

// Every window of the start-up list (a window that a later change adds there is walked without further code); one
// of the list that is not there to walk fails the test. The data module first in the list is no window.
TEST_P(WindowWalk, StartupWindows)
{
    if (elsewhere_)
        return;
    QStringList names;
    for (const QString &name : TApplicationWindows::StartupOrder()) {
        if (name == QStringLiteral("TdekiDm"))
            continue;
        QWidget *window = appWindows().windowOf(name);
        if (!window) {
            ADD_FAILURE() << name.toStdString() << " of the start-up list was not made";
            continue;
        }
        names << name;
        open(window, name);
    }
    expectWalked(names);
}

// The step windows of a design run from "データ入力" on a real mix, each as the driver shows it, with what a user
// enters there to go on (the blend ratios, the asphalt contents of the series, the Marshall specimens, the site
// mix ratios), and then left with "次へ＞". The windows that no step of this mix shows are opened on the mix the
// run left, each named with the reason the run passes it by.
TEST_P(WindowWalk, StepWindowsOfADesignRun)
{
    if (elsewhere_)
        return;
    TfrmEditTallomere *main = appWindows().frmEditTallomere();
    {
        WalkResponder r([](QWidget *) { return int(platform::mrOk); });
        main->show();
        main->ComboBox1->setEditText(QStringLiteral("標準配合"));
        main->ComboBox1Click();
    }
    ASSERT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), QStringLiteral("標準配合"));
    // The stone dust and the pigment of the blend have no density in the mix file: the laboratory enters their
    // test values, without which the density correction and every step after it refuse to go on.
    TIPData &mix = PrintHaigoritu().PData;
    for (int j = 0; j < 2; ++j)
        if (!mix.IsikoKikaku[j].ISikoName.isEmpty() && mix.ISikoData[j].Sikenti[0].isEmpty())
            mix.ISikoData[j].Sikenti[0] = QStringLiteral("2.700");
    for (int j = 0; j < 3; ++j)
        if (!mix.GanryoKikaku[j].GanryoName.isEmpty() && mix.GanryoData[j].Sikenti[0].isEmpty())
            mix.GanryoData[j].Sikenti[0] = QStringLiteral("5.100");
    QStringList shownByDriver;
    WalkResponder r([&](QWidget *w) {
        const QString name = QString::fromLatin1(w->metaObject()->className());
        auto *step = qobject_cast<TDesignStepForm *>(w);
        if (!step)
            return int(platform::mrCancel);
        shownByDriver << name;
        if (const auto entry = kStepEntries.find(name); entry != kStepEntries.end())
            entry->second(w);
        visit(w, name);
        step->NextButton->click();
        return int(platform::mrNone);
    });
    main->findChild<QPushButton *>(QStringLiteral("BitBtn4"))->click();
    // Every step of this mix, in the order of the run; the Marshall window three times (the series, the set
    // asphalt content, the plant trial mix).
    EXPECT_EQ(shownByDriver,
              (QStringList{"TFormMokuhyoryudo", "TFormKotuHaigo", "TFormHijyuhosei", "TFormSinAsRyo",
                           "TFormSaiyohijyu", "TfNewRironMax2", "TFormMrs", "TFormMrsZuhyo", "TFormSitunai",
                           "TFormMrs", "TFormGenbaHaigoSiken", "TFormGenbaHaigoHyo2", "TFormSikenneriChusyutu",
                           "TFormMrs", "TFormSaisyuGenbaHaigoHyo2"}));
    // The windows of a run that no step of this mix shows, with the mix as the run left it.
    TDesignStepWindows run(main, true);
    const QList<QWidget *> all = {run.FormMokuhyoryudo,     run.FormKotuHaigo,        run.FormHijyuhosei,
                                  run.FormSaiTenkaryo,      run.FormSinAsRyo,         run.fNewRironMax2,
                                  run.FormSaiyohijyu,       run.FormMrs,              run.FormSimulation,
                                  run.FormSitunai,          run.FormGenbaHaigoSiken,  run.FormGHSimulation,
                                  run.FormMrsZuhyo,         run.FormGenbaHaigoHyo2,   run.FormSaisyuGenbaHaigoHyo2,
                                  run.FormMrsZuhyoSim,      run.FormSikenneriChusyutu, run.fSetAsKotuHaigoUnit};
    QStringList passedBy;
    for (QWidget *w : all) {
        const QString name = QString::fromLatin1(w->metaObject()->className());
        if (shownByDriver.contains(name))
            continue;
        passedBy << name;
        EXPECT_TRUE(kNotAStepOfThisRun.count(name)) << name.toStdString() << " is neither shown by the run nor named";
        open(w, name);
    }
    for (const auto &[name, reason] : kNotAStepOfThisRun)
        EXPECT_TRUE(passedBy.contains(name)) << name.toStdString() << " is shown by the run: " << reason.toStdString();
    // The summary sheet with everything the run filled in.
    visit(main, "TfrmEditTallomere");
    expectWalked(kStepWindows + QStringList{"TfrmEditTallomere"});
}

// The aggregate test windows with their simulations and pick lists, the mixture-product and crusher-run windows.
TEST_P(WindowWalk, TestWindows)
{
    if (elsewhere_)
        return;
    auto *list = make<TfkotuzaiSikenItiranHyou>();
    open(list, "TfkotuzaiSikenItiranHyou");
    auto *sieve = make<TfNewHuruiwakesiken>();
    open(sieve, "TfNewHuruiwakesiken");
    // The simulation windows are windows of their own (no parent), made by their test window.
    open(sieve->SimWindow(), "TfHuruiwakeSikenSim");
    auto *density = make<TfKotuzaiMitudoKyusui>();
    open(density, "TfKotuzaiMitudoKyusui");
    open(density->SimWindow(), "TfMitudoKyusuiSim");
    walk<TfMitudokyusuiKankyouSet>("TfMitudokyusuiKankyouSet");
    walk<TfHuruiGouseiRyudoSet>("TfHuruiGouseiRyudoSet");
    walk<TfSelectData>("TfSelectData");
    walk<TfSentakuDeleteForm>("TfSentakuDeleteForm");
    walk<TfKijiEdit>("TfKijiEdit");
    walk<TfDataItiran>("TfDataItiran");
    walk<TfDataItiranMitsudo>("TfDataItiranMitsudo");
    walk<TfDatayomikomi>("TfDatayomikomi");
    walk<TfKoujiItiran>("TfKoujiItiran");
    walk<TfKoujiTouroku>("TfKoujiTouroku");
    walk<TfTakoujiSansyou>("TfTakoujiSansyou");
    walk<TFormTenkabutsu>("TFormTenkabutsu");
    walk<TfKaisituseijyo>("TfKaisituseijyo");
    expectWalked(kTestWindows);
}

// The print windows that are not made at start-up.
TEST_P(WindowWalk, PrintWindows)
{
    if (elsewhere_)
        return;
    walk<print::leab::TfLeabPrintSet>("TfLeabPrintSet");
    walk<print::TfInjisentaku>("TfInjisentaku");
    walk<TFormSplash>("TFormSplash");
    platform::PageDocument doc;
    walk<platform::PreviewWindow>("PreviewWindow", doc);
    expectWalked(kPrintWindows);
}

// The dialogs that are not made at start-up.
TEST_P(WindowWalk, Dialogs)
{
    if (elsewhere_)
        return;
    walk<TfSikenCyusyutu>("TfSikenCyusyutu");
    walk<TfSiryouitiran>("TfSiryouitiran");
    walk<TFormSelectSikensya>("TFormSelectSikensya");
    walk<TfKaishitsuChangeForm>("TfKaishitsuChangeForm");
    walk<TfTenkazairyouKoumokuForm>("TfTenkazairyouKoumokuForm");
    walk<TfAtsuTenkaBackForm>("TfAtsuTenkaBackForm");
    platform::Grid blend;
    walk<TFormYoteiIsikoryo>("TFormYoteiIsikoryo", nullptr, &blend);
    walk<TfLeabMrsSetForm2>("TfLeabMrsSetForm2");
    walk<TFormSiyouZairyoSentaku>("TFormSiyouZairyoSentaku", appWindows().frmEditTallomere());
    walk<TplOpenDialog>("TplOpenDialog");
    walk<TfHaigoBackUpForm>("TfHaigoBackUpForm");
    walk<TfProbar2>("TfProbar2");
    walk<TfXMLConvert>("TfXMLConvert");
    walk<TfverForm>("TfverForm");
    expectWalked(kDialogs);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowWalk,
                         ::testing::Values(Screen{"1366x768", QSize(1366, 768), 1.0},
                                           Screen{"1600x1000", QSize(1600, 1000), 1.0},
                                           Screen{"1920x1080at150", QSize(1920, 1080), 1.5}),
                         [](const ::testing::TestParamInfo<Screen> &info) {
                             return std::string("Screen") + info.param.name;
                         });

// Every window class of the source tree (a class deriving, directly or not, from the program's window base, a
// dialog or a main window) is walked above or left out with its reason.
TEST(WindowWalkNames, EveryWindowClassIsWalkedOrLeftOut)
{
    QSet<QString> named(kStepWindows.begin(), kStepWindows.end());
    for (const QStringList *list : {&kTestWindows, &kPrintWindows, &kDialogs})
        named.unite(QSet<QString>(list->begin(), list->end()));
    named.unite(QSet<QString>(TApplicationWindows::StartupOrder().begin(), TApplicationWindows::StartupOrder().end()));
    for (const auto &[name, reason] : WindowBaseClasses())
        named.insert(name);
    const QStringList missing = WindowClassesNotIn(named);
    EXPECT_GT(WindowClassesOfSourceTree().size(), 100);
    EXPECT_TRUE(missing.isEmpty()) << "windows neither walked nor left out: " << missing.join(' ').toStdString();
}

// Qt's own dialogs and standard buttons speak Japanese.
TEST(QtTranslations, StandardButtonsSpeakJapanese)
{
    QTranslator *translator = InstallQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("印刷"));
    QCoreApplication::removeTranslator(translator);
    delete translator;
}
